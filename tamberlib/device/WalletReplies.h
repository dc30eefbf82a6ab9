#pragma once
// Reading the replies of the wallet, PIN, identity and exchange-order commands. Each answers
// 0x9000, 0x6602 when the reply is not JSON, or 0x6A80 when the member it needs is absent or of
// another kind; outputs are written only with 0x9000 (the status bits also with 0xFFFF).

#include "device/DeviceCore.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tamber {

// "wallet" rewritten to the program's form; 0x6A80 also for an address the rules cannot read.
uint16_t ReadWalletAddress(
    DeviceCore* core, uint32_t walletType, const std::vector<uint8_t>& reply, std::string& address);

// "neededSize", an unsigned number.
uint16_t ReadNeededSize(const std::vector<uint8_t>& reply, uint64_t& needed);

// "userData" (Base58, decoded), "extraFields" as compact JSON (empty when absent), "passId" (low 8
// bits of an unsigned number, else 0).
uint16_t ReadUserData(const std::vector<uint8_t>& reply, std::vector<uint8_t>& userData,
    std::string& extraFields, uint8_t& passId);

// The status bits of the reply's root object; 0xFFFF (with 0x6A80) for an incomplete one.
uint16_t ReadWalletStatus(const std::vector<uint8_t>& reply, uint16_t& status);

// "MaxInputs": an unsigned number, as 32 bits.
uint16_t ReadMaxInputs(const std::vector<uint8_t>& reply, uint32_t& maxInputs);

// "deviceID": Base58 text, decoded.
uint16_t ReadDeviceId(const std::vector<uint8_t>& reply, std::vector<uint8_t>& id);

// "exchangeTransactionID": a text.
uint16_t ReadExchangeTransactionId(const std::vector<uint8_t>& reply, std::string& id);

} // namespace tamber
