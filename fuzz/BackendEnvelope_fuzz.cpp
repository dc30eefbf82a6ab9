// The maker backend's reply envelope: any body gives a status, a body only with success, of the
// JSON type the operation asked for, and a provider name that is always terminated.
#include "web/WebServiceHalvern.h"

#include <tamberlib/StatusWords.h>

#include <cstdlib>
#include <cstring>

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<char> body(data, data + size);
    using tamber::BackendBodyCheck;
    for (BackendBodyCheck check :
        { BackendBodyCheck::Any, BackendBodyCheck::Object, BackendBodyCheck::Array, BackendBodyCheck::NotNull }) {
        tamber::backendReplyS reply;
        char provider[128];
        std::memset(provider, 'x', sizeof provider);
        tamber::ReadBackendEnvelope(0, body, reply, provider, check);
        Check((reply.status == EC_NO_ERROR) == (reply.body != nullptr));
        Check(std::memchr(provider, 0, sizeof provider) != nullptr || provider[0] == 'x');
        if (!reply.body)
            continue;
        Check(check != BackendBodyCheck::Object || reply.body->IsObject());
        Check(check != BackendBodyCheck::Array || reply.body->IsArray());
        Check(check != BackendBodyCheck::NotNull || !reply.body->IsNull());
    }
    tamber::backendReplyS refused;
    tamber::ReadBackendEnvelope(1, body, refused);
    Check(refused.status == EC_SECURED_TRANSMISSION_NOT_SUPPORTED && !refused.body);
    return 0;
}
