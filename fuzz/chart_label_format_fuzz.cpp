// Axis label formats as a screen or its data may write them. Byte 0 chooses the localized path and
// the locale, bytes 1 to 8 are the value (an IEEE double, so NaN and infinities come too), the rest
// is the format in UTF-8. Nothing may crash or reach undefined behaviour; a label that is not
// localized is either empty or Qt's printf of the rewritten format with the value in the type of its
// conversion, and the labels of an axis are the labels of their values.
#include "KtChartAxisElement.h"

#include <QLocale>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

char conversionOf(const QByteArray& printable)
{
    for (qsizetype i = 0; i + 1 < printable.size(); ++i) {
        if (printable.at(i) != '%')
            continue;
        if (printable.at(i + 1) == '%') {
            ++i;
            continue;
        }
        for (qsizetype j = i + 1; j < printable.size(); ++j)
            if (std::strchr("dicuoxXfFeEgG", printable.at(j)) != nullptr)
                return printable.at(j);
    }
    return 0;
}

qlonglong clampSigned(double v)
{
    if (std::isnan(v))
        return 0;
    if (v >= 9223372036854775807.0)
        return std::numeric_limits<qlonglong>::max();
    if (v <= -9223372036854775808.0)
        return std::numeric_limits<qlonglong>::min();
    return qlonglong(v);
}

QString printed(const QByteArray& printable, char conversion, double value)
{
    switch (conversion) {
    case 'd':
    case 'i':
        return QString::asprintf(printable.constData(), clampSigned(value));
    case 'c':
        return QString::asprintf(printable.constData(),
            int(std::clamp<qlonglong>(
                clampSigned(value), std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
    case 'u':
    case 'o':
    case 'x':
    case 'X': {
        qulonglong u = 0;
        if (!std::isnan(value) && value > 0)
            u = value >= 18446744073709551615.0 ? std::numeric_limits<qulonglong>::max() : qulonglong(value);
        return QString::asprintf(printable.constData(), u);
    }
    default:
        return QString::asprintf(printable.constData(), value);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 9)
        return 0;
    static const QLocale locales[] = { QLocale::c(), QLocale(QStringLiteral("de_DE")),
        QLocale(QStringLiteral("en_US")), QLocale(QStringLiteral("fr_FR")) };
    const bool localized = data[0] & 1;
    const QLocale& locale = locales[(data[0] >> 1) % 4];
    double value;
    std::memcpy(&value, data + 1, sizeof value);
    const QByteArray format(reinterpret_cast<const char*>(data + 9), qsizetype(size - 9));
    const QString text = QString::fromUtf8(format);

    // One label straight from the format, as the axis prints one.
    const QByteArray printable = KtChartAxisElement::printableLabelFormat(format);
    const char conversion = conversionOf(printable);
    const QString conversionText = conversion != 0 ? QString(QLatin1Char(conversion)) : QString();
    const QString label = KtChartAxisElement::formatValueLabel(
        conversionText, format, 6, QString(), QString(), value, localized, locale);
    if (!localized && (printable.isEmpty() ? !label.isEmpty() : label != printed(printable, conversion, value)))
        std::abort();

    // An axis from the value over a span that the doubles can hold: three fixed ticks, and dynamic
    // ticks every quarter of the span.
    const double span = std::max(10.0, std::abs(value) * 1e-6);
    if (std::isfinite(value) && std::isfinite(value + span)) {
        const QStringList fixed
            = KtChartAxisElement::valueLabels(value, value + span, 3, 1, text, 0, 0, localized, locale);
        if (fixed.size() != 3)
            std::abort();
        // The first tick is the value itself (a negative zero becomes a zero on the way).
        if (!localized && !format.isEmpty() && format == text.toUtf8()
            && fixed.at(0)
                != KtChartAxisElement::formatValueLabel(
                    conversionText, format, 6, QString(), QString(), 0.0 + value, false, locale))
            std::abort();
        const QStringList dynamic
            = KtChartAxisElement::valueLabels(value, value + span, 3, 0, text, span / 4, value, localized, locale);
        if (dynamic.size() != 5)
            std::abort();
    }
    return 0;
}
