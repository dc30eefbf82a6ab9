// Replies of the wallet, PIN, identity and exchange-order commands.
#include "device/WalletReplies.h"

#include <tamberlib/WalletListEntry.h>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<uint8_t> reply(data, data + size);
    std::string text;
    tamber::ReadWalletAddress(nullptr, 0, reply, text);
    // The Velas family without rules: never an empty address with success.
    if (tamber::ReadWalletAddress(nullptr, 0xC0000, reply, text) == 0x9000)
        __builtin_trap();
    uint64_t needed = 0;
    tamber::ReadNeededSize(reply, needed);
    std::vector<uint8_t> bytes;
    uint8_t passId = 0;
    tamber::ReadUserData(reply, bytes, text, passId);
    uint16_t status = 0;
    if (tamber::ReadWalletStatus(reply, status) == 0x9000 && status > 7)
        __builtin_trap();
    uint32_t inputs = 0;
    tamber::ReadMaxInputs(reply, inputs);
    tamber::ReadDeviceId(reply, bytes);
    tamber::ReadExchangeTransactionId(reply, text);
    return 0;
}
