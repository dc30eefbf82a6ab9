// The reader of decimal amount texts, on any bytes. The first byte picks the places (its value
// modulo 128) and whether a point is refused (from 128 on); the rest is the text. The oracle test
// of amount texts reads this target's corpus against decimal arithmetic; here the reader is held to
// what must be true of any answer: the point rule, the integer type's own reading of plain digits,
// and the amount written back by FormatAmount reading as the same amount.
#include "codec/AmountText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const unsigned places = data[0] % 128u;
    const tamber::AmountPoint point
        = data[0] >= 128 ? tamber::AmountPoint::refused : tamber::AmountPoint::allowed;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::optional<uint256_t> amount = tamber::ReadDecimalAmount(text, places, point);
    const bool hasPoint = text.find('.') != std::string_view::npos;
    if (point == tamber::AmountPoint::refused) {
        if (hasPoint ? amount.has_value()
                     : amount != tamber::ReadDecimalAmount(text, places, tamber::AmountPoint::allowed))
            std::abort();
    }
    if (!amount)
        return 0;
    // Plain digits that fit in 77 of them are whole units the integer type reads the same way.
    if (places == 0 && !hasPoint && text.find_first_not_of('0') != std::string_view::npos
        && text.size() - text.find_first_not_of('0') <= 77 && uint256_t(text) != *amount)
        std::abort();
    if (places <= 77) {
        const std::string written = tamber::FormatAmount(*amount, tamber::PowerOfTen(places), "");
        if (tamber::ReadDecimalAmount(written, places, tamber::AmountPoint::allowed) != amount)
            std::abort();
    }
    return 0;
}
