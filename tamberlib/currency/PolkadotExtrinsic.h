#pragma once
// The one extrinsic layout of the Polkadot family that the library writes and reads: a transfer
// as the unsigned signing payload or as a signed version-4 extrinsic, followed by the library's
// trailer (tag 0xFEED0001, the compact length of the call table and the table).

#include "currency/polkadotExtrinsicS.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tamber {

// The bytes of the record (payloadLength is set), or an empty list for an empty call or a signed
// record whose signer is not 32 bytes or whose signature is not 65.
std::vector<uint8_t> EncodeExtrinsic(polkadotExtrinsicS& extrinsic);

// Reads an unsigned payload or (isSigned) a signed extrinsic with an optional trailer.
bool ParseExtrinsic(const uint8_t* data, size_t length, polkadotExtrinsicS& extrinsic, bool isSigned);

} // namespace tamber
