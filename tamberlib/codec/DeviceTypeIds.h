#pragma once
// The 8-character ids by which a device lists the exchange partners and certificate kinds it knows.

#include <tamberlib/ExchangeSigType.h>

#include <cstdint>
#include <string>

namespace tamber {

// "CHANGE01", "CHGNOW01", "CHGHER01", "URL_REF1" (compared exactly); anything else EST_unknown.
ExchangeSigTypeE ExchangeSignatureType(const std::string& id);
// The id of a partner code, read from the same table; empty for a code that has none.
std::string ExchangeSignatureId(uint32_t code);

// "CERT0000" gives 0, anything else 1.
uint8_t CertificateType(const std::string& id);

} // namespace tamber
