// Amount texts typed by the user or read from a scanned payload. The first byte chooses the
// multiplier (10^0 ... 10^24, or 7) and the separators (those of English, German or French
// texts); the rest is the text in UTF-8. Parsing never fails and always gives a valid amount;
// with a power of ten, the amount shown with all places reads back to itself, and text in
// smallest units without separators reads as the integer reader reads it.
#include "types/KtValue.h"
#include "types/Multipliers.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    static const char16_t* const kSeparators[][2] = { { u".", u"," }, { u",", u"." }, { u",", u"\u202F" } };
    const unsigned choice = data[0];
    const unsigned power = choice % 26; // 25 stands for the multiplier 7
    const auto& separators = kSeparators[(choice / 26) % 3];
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    KtValue value;
    value.setMultiplier(KtAmount(power == 25 ? uint256_t(7) : powerOfTen(int(power))));
    value.setSeparator(QString::fromUtf16(separators[0]));
    value.setGroupSeparator(QString::fromUtf16(separators[1]));

    const KtAmount amount = value.stringToMultiplied(text);
    const KtAmount units = value.multipliedFromMultipliedString(text);
    if (!amount.isValid() || !units.isValid())
        std::abort();
    if (power != 25) {
        value.setNumber(amount);
        if (value.stringToMultiplied(value.string()) != amount)
            std::abort();
    }
    if (!text.contains(value.separator()) && !text.contains(value.groupSeparator())) {
        const QByteArray utf8 = text.toUtf8();
        if (units.value != uint256_t(std::string_view(utf8.constData(), size_t(utf8.size()))))
            std::abort();
    }
    return 0;
}
