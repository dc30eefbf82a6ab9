// Stored custom endpoints: any text is read without failing, and what is handed to the library is
// always a known service type, four explorer and three node fields without control characters,
// each address empty or a secure one (plain http only to this machine).
#include "models/CustomEndpoint.h"

#include <cstdlib>
#include <string>

namespace {

bool clean(const QString& text)
{
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u == 0x7F || (u >= 0x80 && u < 0xA0))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString value = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    customEndpointS endpoint;
    const CustomEndpointVerdict verdict = parseCustomEndpoint(value, &endpoint);
    if (verdict == CustomEndpointVerdict::Empty && !value.isEmpty())
        std::abort();
    if (verdict != CustomEndpointVerdict::Usable) {
        if (endpoint.serviceType != KtInfo::WS_err_webServiceType || !endpoint.explorer.isEmpty())
            std::abort();
        return 0;
    }
    if (endpoint.serviceType < KtInfo::WS_blockCypher || endpoint.serviceType > KtInfo::WS_SolScan)
        std::abort();
    if (endpoint.explorer.size() != 4 || endpoint.node.size() != 3 || !endpoint.explorer[3].isEmpty())
        std::abort();
    for (const QString& field : endpoint.explorer + endpoint.node)
        if (!clean(field))
            std::abort();
    for (const QString& address : {endpoint.explorer[0], endpoint.node[0]})
        if (!address.isEmpty() && !isUsableEndpointAddress(address))
            std::abort();
    return 0;
}
