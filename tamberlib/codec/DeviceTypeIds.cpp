#include "codec/DeviceTypeIds.h"

namespace tamber {

namespace {

struct ExchangeSigId {
    const char* id;
    ExchangeSigTypeE type;
};

constexpr ExchangeSigId kExchangeSigIds[] = {
    { "CHANGE01", EST_changelly },
    { "CHGNOW01", EST_changeNow },
    { "CHGHER01", EST_changeHero },
    { "URL_REF1", EST_refLink1 },
};

} // namespace

ExchangeSigTypeE ExchangeSignatureType(const std::string& id)
{
    for (const ExchangeSigId& row : kExchangeSigIds)
        if (id == row.id)
            return row.type;
    return EST_unknown;
}

std::string ExchangeSignatureId(uint32_t code)
{
    for (const ExchangeSigId& row : kExchangeSigIds)
        if (code == row.type)
            return row.id;
    return {};
}

uint8_t CertificateType(const std::string& id)
{
    return id == "CERT0000" ? 0 : 1;
}

} // namespace tamber
