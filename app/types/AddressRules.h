#pragma once
// Rules on addresses and contracts that depend on the chain.

#include <QString>

#include <cstdint>
#include <string>

// The address in the case in which it is compared and stored: unchanged for the Solana family
// (Solana, Velas native and their tokens), whose Base58 addresses are case-sensitive; upper case
// for every other type.
std::string normalizeCaseForType(uint32_t code, const std::string& text);
QString normalizeCaseForType(uint32_t code, const QString& text);

// The non-fungible contracts whose tokens move with the plain transfer call (40 hex digits,
// no "0x"; compared after lower-casing).
bool isTransferNftContract(const std::string& address);
bool isTransferNftContract(const QString& address);
