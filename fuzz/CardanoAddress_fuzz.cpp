// Cardano raw address bytes (Byron CBOR above all) and address texts from any input: the
// classifier and the attribute reader must never fail badly, and a classified address must
// write to a text that decodes to the same bytes and type.
#include "currency/CurrencyCardano.h"

#include <tamberlib/AddressTypes.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static tamber::CurrencyCardano networks[2]
        = { tamber::CurrencyCardano(false), tamber::CurrencyCardano(true) };
    const std::vector<uint8_t> raw(data, data + size);
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::map<uint64_t, std::vector<uint8_t>> attributes;
    const auto after = tamber::CurrencyCardano::ParseByronAttributes(data, data + size, attributes);
    if (after && (*after < data || *after > data + size))
        abort();
    for (tamber::CurrencyCardano& cardano : networks) {
        const uint8_t type = cardano.ClassifyCardanoAddress(raw);
        if (type != AT_errType) {
            const tamber::CurrencyCardano::DecodedAddress back
                = cardano.DecodeCardanoAddress(cardano.FormatCardanoAddress(raw));
            if (back.type != type || back.raw != raw)
                abort();
        }
        const std::string c = text.c_str(); // the rules read texts up to their first NUL
        const uint8_t textType = cardano.AddressType(c.c_str());
        const std::string valid = cardano.ValidatedAddress(c.c_str());
        if ((textType == AT_errType) != valid.empty())
            abort();
        for (uint8_t target : { uint8_t(15), uint8_t(16), uint8_t(17), uint8_t(18) }) {
            const std::string converted = cardano.AddressForType(c, target, nullptr);
            if (!converted.empty() && cardano.AddressType(converted.c_str()) != target)
                abort();
        }
    }
    return 0;
}
