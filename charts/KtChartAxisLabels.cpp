// The label texts of value axes: which values are labelled and how the printf-like label format
// turns a value into text, in the chart's locale or as C's printf writes it.
#include "ChartDefaults.h"
#include "KtChartAxisElement.h"
#include "KtChartPresenter.h"
#include "KtValueAxis.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// A format parsed once for all the values of one axis.
struct LabelFormat {
    // Empty when the format could not be used. formatParsed then returns an empty text for each
    // value, so a bad format blanks the labels but still gives one per tick.
    QString conversion;
    QByteArray printable; // the format as printed (not localized)
    int precision = 6;
    QString prefix;
    QString suffix;
};

// Widths and precisions above this are refused: the text would run to millions of characters.
constexpr int kMaxFieldDigits = 3;

// The captures are prefix, precision, conversion and suffix: "T %.1f K" gives "T ", 1, f and " K".
// The prefix cannot hold a percent sign and the precision is required, so "%d" does not match
// while "%.0d" does.
const QRegularExpression& localizedPattern()
{
    static const QRegularExpression pattern(QStringLiteral("^([^%]*)%\\.(\\d+)([defgiEG])(.*)$"));
    return pattern;
}

// Casting a double that is out of the integer's range is undefined in C++, so such values are
// clamped and NaN becomes 0.
qint64 toSigned(qreal value)
{
    if (std::isnan(value))
        return 0;
    // The largest qint64 has no exact double: the literal rounds up to 2^63, so >= also catches
    // that value, which no longer fits.
    if (value >= 9223372036854775807.0)
        return std::numeric_limits<qint64>::max();
    if (value <= -9223372036854775808.0)
        return std::numeric_limits<qint64>::min();
    return qint64(value);
}

quint64 toUnsigned(qreal value)
{
    // Negative values do not wrap around: -5 is printed as 0.
    if (std::isnan(value) || value <= 0)
        return 0;
    if (value >= 18446744073709551615.0)
        return std::numeric_limits<quint64>::max();
    return quint64(value);
}

bool isIntegerConversion(char c)
{
    // strchr also matches the terminating zero, so callers must rule out '\0' first.
    return std::strchr("dicuoxX", c) != nullptr;
}

// The argument type must match the conversion in printable, or asprintf reads it wrongly: long
// long for d and i, int for c, unsigned long long for u, o, x and X, double for the rest.
QString formatParsed(const LabelFormat& format, qreal value, bool localizeNumbers, const QLocale& locale)
{
    if (format.conversion.size() != 1)
        return QString();
    const char c = format.conversion.at(0).toLatin1();
    switch (c) {
    case 'd':
    case 'i':
    case 'c':
        // Localized, c is written as a number just like d, and the precision is ignored. Fractions
        // are cut, not rounded: 2.9 gives 2.
        if (localizeNumbers)
            return format.prefix + locale.toString(qlonglong(toSigned(value))) + format.suffix;
        if (format.printable.isEmpty())
            return QString();
        if (c == 'c') {
            const qint64 v = toSigned(value);
            // The c conversion takes an int, so 3000000000 becomes 2147483647 here.
            const int narrow = v > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                : v < std::numeric_limits<int>::min()                 ? std::numeric_limits<int>::min()
                                                                      : int(v);
            return QString::asprintf(format.printable.constData(), narrow);
        }
        return QString::asprintf(format.printable.constData(), qlonglong(toSigned(value)));
    case 'u':
    case 'o':
    case 'x':
    case 'X':
        // These conversions have no localized form: parseFormat leaves printable empty when
        // localizing, which ends here with an empty text.
        if (format.printable.isEmpty())
            return QString();
        return QString::asprintf(format.printable.constData(), qulonglong(toUnsigned(value)));
    case 'f':
    case 'F':
    case 'e':
    case 'E':
    case 'g':
    case 'G':
        if (localizeNumbers)
            return format.prefix + locale.toString(double(value), c, format.precision) + format.suffix;
        if (format.printable.isEmpty())
            return QString();
        return QString::asprintf(format.printable.constData(), double(value));
    default:
        return QString();
    }
}

LabelFormat parseFormat(const QString& labelFormat, bool localizeNumbers)
{
    LabelFormat parsed;
    if (localizeNumbers) {
        const QRegularExpressionMatch match = localizedPattern().match(labelFormat);
        if (!match.hasMatch())
            return parsed;
        bool ok = false;
        const int precision = match.capturedView(2).toInt(&ok);
        if (!ok || match.capturedLength(2) > kMaxFieldDigits)
            return parsed;
        parsed.prefix = match.captured(1);
        parsed.precision = precision;
        parsed.conversion = match.captured(3);
        parsed.suffix = match.captured(4);
        return parsed;
    }
    parsed.printable = KtChartAxisElement::printableLabelFormat(labelFormat.toUtf8());
    if (!parsed.printable.isEmpty()) {
        // The conversion is the last character of the one conversion in the printable format.
        for (qsizetype i = 0; i < parsed.printable.size(); ++i) {
            if (parsed.printable.at(i) != '%')
                continue;
            // printableLabelFormat has guaranteed a complete conversion, so neither this
            // look-ahead nor the search below runs past the end. "%%" is skipped as a pair,
            // otherwise its second sign would look like the start of a conversion.
            if (parsed.printable.at(i + 1) == '%') {
                ++i;
                continue;
            }
            qsizetype j = i + 1;
            // Flags, digits, the point and "ll" are not in the set, so for "%5.1f" the search
            // stops at f.
            while (std::strchr("dicuoxXfFeEgG", parsed.printable.at(j)) == nullptr)
                ++j;
            parsed.conversion = QString(QLatin1Char(parsed.printable.at(j)));
            break;
        }
    }
    return parsed;
}

} // namespace

QByteArray KtChartAxisElement::printableLabelFormat(const QByteArray& format)
{
    QByteArray out;
    out.reserve(format.size() + 2);
    int conversions = 0;
    const qsizetype n = format.size();
    const auto digitsAt = [&](qsizetype& j) {
        const qsizetype start = j;
        while (j < n && format.at(j) >= '0' && format.at(j) <= '9')
            ++j;
        return j - start;
    };
    for (qsizetype i = 0; i < n; ++i) {
        const char c = format.at(i);
        if (c == '\0')
            return QByteArray(); // printf would stop here
        if (c != '%') {
            out.append(c);
            continue;
        }
        if (i + 1 < n && format.at(i + 1) == '%') {
            out.append("%%");
            ++i;
            continue;
        }
        qsizetype j = i + 1;
        // 0 is taken as a flag, so leading zeros do not use up the width's three digits. The '\0'
        // test is needed because strchr matches the terminator too.
        while (j < n && std::strchr("-+ #0'", format.at(j)) != nullptr && format.at(j) != '\0')
            ++j;
        if (digitsAt(j) > kMaxFieldDigits)
            return QByteArray();
        if (j < n && format.at(j) == '.') {
            ++j;
            if (digitsAt(j) > kMaxFieldDigits)
                return QByteArray();
        }
        const qsizetype specEnd = j;
        // The length the user wrote is replaced by the one of the type the value is passed as.
        int lengthChars = 0;
        while (j < n && std::strchr("hljztLq", format.at(j)) != nullptr && format.at(j) != '\0') {
            ++j;
            if (++lengthChars > 2)
                return QByteArray();
        }
        if (j >= n)
            return QByteArray();
        const char conversion = format.at(j);
        // A width of "*" is refused here as well; it would make asprintf read an argument that is
        // not passed.
        if (conversion == '\0' || std::strchr("dicuoxXfFeEgG", conversion) == nullptr)
            return QByteArray();
        // Only one value is passed, so a second conversion would have nothing to read.
        if (++conversions > 1)
            return QByteArray();
        // Copies from the percent sign to specEnd, which drops the written length: "%5ld" becomes
        // "%5lld" and "%.1Lf" becomes "%.1f".
        out.append(format.constData() + i, specEnd - i);
        if (isIntegerConversion(conversion) && conversion != 'c')
            out.append("ll");
        out.append(conversion);
        i = j;
    }
    return conversions == 1 ? out : QByteArray();
}

QString KtChartAxisElement::formatValueLabel(const QString& conversion, const QByteArray& format, int precision,
    const QString& prefix, const QString& suffix, qreal value, bool localizeNumbers, const QLocale& locale)
{
    LabelFormat parsed;
    parsed.conversion = conversion;
    parsed.precision = precision;
    parsed.prefix = prefix;
    parsed.suffix = suffix;
    if (!localizeNumbers) {
        // Printed only when the format's one conversion is the one asked for.
        parsed.printable = printableLabelFormat(format);
        // Without this, asking for d with the format "%.2f" would pass an integer where a double
        // is read.
        if (parseFormat(QString::fromUtf8(format), false).conversion != conversion)
            parsed.printable.clear();
    }
    return formatParsed(parsed, value, localizeNumbers, locale);
}

// Both branches find the lowest tick not below min. With min 3 and interval 5, anchor 20 goes back
// trunc(17 / 5) = 3 steps to 5, and anchor 0 goes up ceil(3 / 5) = 1 step, also to 5.
qreal KtChartAxisElement::firstDynamicTickValue(qreal min, qreal interval, qreal anchor)
{
    if (anchor > min)
        return anchor - std::trunc((anchor - min) / interval) * interval;
    return std::ceil((min - anchor) / interval) * interval + anchor;
}

QList<qreal> KtChartAxisElement::steppedValues(qreal first, qreal max, qreal step)
{
    QList<qreal> values;
    // The negated comparison refuses a NaN step too.
    if (!(step > 0) || !std::isfinite(step) || !std::isfinite(first) || !std::isfinite(max))
        return values;
    const qreal span = (max - first) / step;
    if (span > kMaxDynamicValues)
        return values;
    for (int k = 0;; ++k) {
        // Multiplying keeps rounding errors from adding up over the steps. The fuzzy test saves
        // the end tick: 3 * 0.1 comes out slightly above 0.3 and still counts.
        const qreal v = first + k * step;
        if (!(v <= max) && !chartFuzzyEqual(v, max))
            break;
        // A span of exactly 1000 passes the test above but holds 1001 values, such as 0 to 1000 in
        // steps of 1, and gives an empty list.
        if (values.size() == kMaxDynamicValues)
            return QList<qreal>();
        values.append(v);
    }
    return values;
}

QList<qreal> KtChartAxisElement::dynamicTickValues(qreal min, qreal max, qreal interval, qreal anchor)
{
    // Tested before the call because firstDynamicTickValue divides by the interval.
    if (!(interval > 0) || !std::isfinite(interval))
        return QList<qreal>();
    return steppedValues(firstDynamicTickValue(min, interval, anchor), max, interval);
}

QStringList KtChartAxisElement::valueLabels(qreal min, qreal max, int tickCount, int tickType,
    const QString& labelFormat, qreal tickInterval, qreal tickAnchor) const
{
    const bool localize = m_presenter != nullptr && m_presenter->localizeNumbers();
    return valueLabels(min, max, tickCount, tickType, labelFormat, tickInterval, tickAnchor, localize,
        m_presenter != nullptr ? m_presenter->locale() : QLocale());
}

QStringList KtChartAxisElement::valueLabels(qreal min, qreal max, int tickCount, int tickType,
    const QString& labelFormat, qreal tickInterval, qreal tickAnchor, bool localizeNumbers, const QLocale& locale)
{
    QStringList labels;
    // Negated so that a NaN bound gives no labels either. The tick count must be at least 1 for
    // dynamic ticks too.
    if (!(max > min) || tickCount < 1)
        return labels;

    QList<qreal> values;
    constexpr int ticksDynamic = 0;
    if (tickType == ticksDynamic) {
        values = dynamicTickValues(min, max, tickInterval, tickAnchor);
    } else {
        values.reserve(tickCount);
        // From 0 to 10 with 5 ticks this gives 0, 2.5, 5, 7.5 and 10. A single tick sits at min,
        // which avoids dividing by zero.
        for (int i = 0; i < tickCount; ++i)
            values.append(tickCount > 1 ? i * (max - min) / (tickCount - 1) + min : min);
    }
    labels.reserve(values.size());

    if (labelFormat.isEmpty()) {
        const qreal step = (max - min) / (tickCount > 1 ? tickCount - 1 : 1);
        const qreal magnitude = std::floor(std::log10(step));
        // A step of the type's extremes still gives a precision in the int range.
        const int n = std::isfinite(magnitude) ? int(std::clamp(magnitude, -400.0, 400.0)) : 0;
        // One decimal more than the step's leading digit needs: 0 to 1 with 5 ticks has step 0.25,
        // magnitude -1 and precision 2, while a step of 25 gives precision 1.
        const int precision = std::max(-n, 0) + 1;
        for (qreal v : std::as_const(values))
            labels.append(
                localizeNumbers ? locale.toString(double(v), 'f', precision) : QString::number(v, 'f', precision));
        return labels;
    }

    const LabelFormat format = parseFormat(labelFormat, localizeNumbers);
    for (qreal v : std::as_const(values))
        labels.append(formatParsed(format, v, localizeNumbers, locale));
    return labels;
}

QStringList KtChartAxisElement::valueAxisLabels() const
{
    const auto* axis = qobject_cast<const KtValueAxis*>(m_axis);
    if (axis == nullptr)
        return QStringList();
    return valueLabels(axis->min(), axis->max(), axis->tickCount(), axis->tickType(), axis->labelFormat(),
        axis->tickInterval(), axis->tickAnchor());
}
