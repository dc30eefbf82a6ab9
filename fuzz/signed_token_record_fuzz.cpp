// Signed token records arrive from the maker's backend. Random bytes never carry a valid
// signature, so the payload reader is also fed the input directly.
#include "codec/SignedTokenRecord.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<uint8_t> bytes(data, data + size);
    (void)tamber::VerifySignedBlob(bytes);
    tamber::signedTokenInfoS info;
    (void)tamber::ReadTokenRecord(bytes, info);
    (void)tamber::ParseSignedTokenInfo(bytes, info);
    return 0;
}
