// The backend's endpoint-list reply: envelope, entries and their signatures.
#include "codec/SignedTokenRecord.h"
#include "web/EndpointList.h"

#include <tamberlib/StatusWords.h>

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    tamber::EndpointListMap out;
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    const uint16_t status = tamber::ReadEndpointList(0, body, tamber::TokenSigningKey(), out);
    if (status != EC_NO_ERROR && !out.empty())
        std::abort(); // a failed reply carries no entries
    // Nothing forged verifies: entries can only come from a real signature.
    if (!out.empty())
        std::abort();
    tamber::EndpointListMap untrusted;
    if (tamber::ReadEndpointList(1, body, tamber::TokenSigningKey(), untrusted)
            != EC_SECURED_TRANSMISSION_NOT_SUPPORTED
        || !untrusted.empty())
        std::abort();
    return 0;
}
