#pragma once
// Rules on addresses and contracts that depend on the chain.

#include <QString>

#include <cstdint>
#include <string>

// The transaction id in the form in which it is compared, stored and shown: unchanged for the
// Solana family (Solana, Velas native and their tokens), whose Base58 ids are case-sensitive; upper
// case for every other type, an EVM id of "0x" and 64 hex digits without its "0x".
std::string normalizeCaseForType(uint32_t code, const std::string& text);
QString normalizeCaseForType(uint32_t code, const QString& text);

// The non-fungible contracts whose tokens move with the plain transfer call (40 hex digits,
// no "0x"; compared after lower-casing).
bool isTransferNftContract(const std::string& address);
bool isTransferNftContract(const QString& address);
