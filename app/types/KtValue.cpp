#include "types/KtValue.h"

#include "types/Multipliers.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace {

// Powers of ten above this one exceed every 256-bit value.
constexpr int kLargestPowerOfTen = 77;

const uint256_t kZero;

// The value as a double: exactly the conversion of the low word when the value fits 64 bits.
double toDouble(const uint256_t& v)
{
    if (v.upper() == Unsigned128() && v.lower().upper() == 0)
        return static_cast<double>(v.low64());
    const long double word = 18446744073709551616.0L; // 2^64
    long double d = static_cast<long double>(v.upper().upper());
    d = d * word + static_cast<long double>(v.upper().lower());
    d = d * word + static_cast<long double>(v.lower().upper());
    d = d * word + static_cast<long double>(v.lower().lower());
    return static_cast<double>(d);
}

bool fitsOneWord(const uint256_t& v)
{
    return v.upper() == Unsigned128() && v.lower().upper() == 0;
}

// The next decimal digit of r / m (r < m): the digit of 10 r / m, with r left as 10 r mod m.
// The product 10 r is never formed, so a multiplier above 2^256 / 10 gives its digits as well.
int nextDigit(uint256_t& r, const uint256_t& m)
{
    const uint256_t rest = m - r; // adding r to t reaches m exactly when t >= m - r
    uint256_t t;
    int digit = 0;
    for (int i = 0; i < 10; ++i) {
        if (t >= rest) {
            t -= rest;
            ++digit;
        } else {
            t += r;
        }
    }
    r = t;
    return digit;
}

// The number of group separators that the integer digits get.
size_t groupCount(std::string_view whole, const QString* groupSeparator)
{
    if (groupSeparator == nullptr || groupSeparator->isEmpty() || whole.size() <= 3)
        return 0;
    return (whole.size() - 1) / 3;
}

QChar* put(QChar* out, std::string_view digits)
{
    for (const char c : digits)
        *out++ = QLatin1Char(c);
    return out;
}

QChar* put(QChar* out, const QString& text)
{
    return std::copy(text.cbegin(), text.cend(), out);
}

// The integer digits, grouped in threes from the right when a group separator is given, then,
// when separator is given, the separator, the fraction digits and zeros more: built at its final
// length.
QString assemble(std::string_view whole, const QString* groupSeparator, const QString* separator,
    std::string_view fraction, size_t zeros)
{
    const size_t groups = groupCount(whole, groupSeparator);
    size_t length = whole.size() + (groups ? groups * size_t(groupSeparator->size()) : 0);
    if (separator != nullptr)
        length += size_t(separator->size()) + fraction.size() + zeros;
    QString text(static_cast<qsizetype>(length), Qt::Uninitialized);
    QChar* out = text.data();
    if (groups == 0) {
        out = put(out, whole);
    } else {
        const size_t first = whole.size() - groups * 3;
        out = put(out, whole.substr(0, first));
        for (size_t i = first; i < whole.size(); i += 3) {
            out = put(out, *groupSeparator);
            out = put(out, whole.substr(i, 3));
        }
    }
    if (separator != nullptr) {
        out = put(out, *separator);
        out = put(out, fraction);
        std::fill_n(out, zeros, QLatin1Char('0'));
    }
    return text;
}

bool hasDigit(const QString& text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The text as the integer reader of uint256_t sees it: decimal digits, or hexadecimal after "0x";
// anything else reads as 0.
uint256_t readInteger(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return uint256_t(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

} // namespace

KtValue::KtValue(QObject* parent)
    : QObject(parent)
    , multiplier_(std::uint64_t(100000000))
    , separator_(QLocale().decimalPoint())
    , groupSeparator_(QLocale().groupSeparator())
{
    // Ownership is the QML engine's default: an object that QML creates is QML's, one that an
    // invokable method returns without a parent becomes QML's. Setting it here would give the
    // object QML data of its own, which the engine replaces (and so leaks) when it creates the
    // object itself.
}

// ---- properties ----

void KtValue::setNumber(const KtAmount& number)
{
    if (number == number_)
        return;
    number_ = number;
    updateCutFlag();
    emitNumberSignals();
}

void KtValue::setNumber64(quint64 number)
{
    setNumber(KtAmount(std::uint64_t(number)));
}

void KtValue::setNum32(int number)
{
    setNumber64(static_cast<quint64>(static_cast<qint64>(number)));
}

double KtValue::numberDouble() const
{
    const uint256_t& m = multiplier_.value;
    if (m == kZero)
        return std::numeric_limits<double>::quiet_NaN();
    const auto [q, r] = divmod(number_.value, m);
    return toDouble(r) / toDouble(m) + toDouble(q);
}

void KtValue::setMultiplier(const KtAmount& multiplier)
{
    if (multiplier == multiplier_)
        return;
    multiplier_ = multiplier;
    updateMultiplierPlaces();
    updateCutStep();
    updateCutFlag();
    emit multiplierChanged();
    emitNumberSignals();
}

void KtValue::setString(const QString& text)
{
    setNumber(stringToMultiplied(text));
}

QString KtValue::hexString() const
{
    return QString::fromLatin1(number_.value.str(16));
}

QString KtValue::stringMultiplied() const
{
    return trimmed(QString::fromLatin1(number_.value.str()));
}

void KtValue::setStringMultiplied(const QString& text)
{
    setNumber(multipliedFromMultipliedString(text));
}

void KtValue::setDecimals(int decimals)
{
    if (decimals == decimals_)
        return;
    decimals_ = decimals;
    updateCutStep();
    updateCutFlag();
    emit decimalsChanged();
    emit stringChanged();
}

void KtValue::setSeparator(const QString& separator)
{
    if (separator == separator_)
        return;
    separator_ = separator;
    emit separatorChanged();
    emit stringChanged();
}

void KtValue::setGroupSeparator(const QString& groupSeparator)
{
    if (groupSeparator == groupSeparator_)
        return;
    groupSeparator_ = groupSeparator;
    emit groupSeparatorChanged();
    emit stringChanged();
}

void KtValue::setTrim(bool trim)
{
    if (trim == trim_)
        return;
    trim_ = trim;
    emit trimChanged();
    emit stringChanged();
}

void KtValue::setShowGroupSeparator(bool show)
{
    if (show == showGroupSeparator_)
        return;
    showGroupSeparator_ = show;
    emit showGroupSeparatorChanged();
    emit stringChanged();
}

bool KtValue::isNegative() const
{
    return (number_.value.upper().upper() >> 63) != 0;
}

// ---- arithmetic ----

KtAmount KtValue::add(const KtAmount& newVal) const
{
    return number_ + newVal;
}

KtAmount KtValue::add64(quint64 newVal) const
{
    return number_ + uint256_t(std::uint64_t(newVal));
}

KtAmount KtValue::sub(const KtAmount& newVal) const
{
    return number_ - newVal;
}

KtAmount KtValue::sub(quint64 newVal) const
{
    return number_ - uint256_t(std::uint64_t(newVal));
}

KtAmount KtValue::mul(const KtAmount& newVal) const
{
    return number_ * newVal;
}

KtAmount KtValue::mul(quint64 newVal) const
{
    return number_ * uint256_t(std::uint64_t(newVal));
}

KtAmount KtValue::div(const KtAmount& newVal) const
{
    if (newVal.value == kZero)
        return KtAmount();
    return number_ / newVal;
}

KtAmount KtValue::div(quint64 newVal) const
{
    if (newVal == 0)
        return KtAmount();
    return number_ / uint256_t(std::uint64_t(newVal));
}

int KtValue::compare(const KtAmount& newVal) const
{
    if (number_.value > newVal.value)
        return 1;
    return number_.value < newVal.value ? -1 : 0;
}

int KtValue::compare(quint64 newVal) const
{
    const uint256_t other(std::uint64_t{ newVal });
    if (number_.value > other)
        return 1;
    return number_.value < other ? -1 : 0;
}

// ---- text ----

QString KtValue::multipliedToString(const KtAmount& multiplied) const
{
    const uint256_t& m = multiplier_.value;
    if (m == kZero)
        return tr("Illegal multiplier");
    const int places = decimals_ == -1 ? multiplierDecimals_ : decimals_;
    const size_t shown = places > 0 ? static_cast<size_t>(places) : 0;

    std::string digits; // the integer digits, and those of the fraction where they come along
    std::string_view whole;
    std::string computed;
    std::string_view fraction; // the digits shown after the separator, then zeros more
    size_t zeros = 0;
    bool remainder = false;
    if (multiplierPower_ >= 0) {
        // m = 10^p: the integer part and the fraction are the amount's own digits, the last p
        // of them (zero-padded) being the fraction; places beyond p are zeros.
        const size_t p = static_cast<size_t>(multiplierPower_);
        digits = multiplied.value.str(10, p + 1);
        whole = std::string_view(digits).substr(0, digits.size() - p);
        remainder = digits.find_first_not_of('0', digits.size() - p) != std::string::npos;
        if (remainder) {
            fraction = std::string_view(digits).substr(digits.size() - p, std::min(shown, p));
            zeros = shown > p ? shown - p : 0;
        }
    } else {
        auto [q, r] = divmod(multiplied.value, m);
        digits = q.str();
        whole = digits;
        remainder = r != kZero;
        if (remainder) {
            computed.reserve(shown);
            if (fitsOneWord(m)) {
                // r < m < 2^64: ten times r fits 128 bits.
                const unsigned __int128 mm = m.low64();
                unsigned __int128 rr = r.low64();
                for (size_t i = 0; i < shown; ++i) {
                    rr *= 10;
                    computed += static_cast<char>('0' + static_cast<int>(rr / mm));
                    rr %= mm;
                }
            } else {
                for (size_t i = 0; i < shown; ++i)
                    computed += static_cast<char>('0' + nextDigit(r, m));
            }
            fraction = computed;
        }
    }

    const QString* group = showGroupSeparator_ ? &groupSeparator_ : nullptr;
    const QString* separator = remainder ? &separator_ : nullptr;
    // Trimming works on the text. Where the separator can stand only before the fraction (it has
    // no digit and is no part of a group separator shown), that is trimming the fraction digits.
    const bool plainSeparator = !separator_.isEmpty() && !hasDigit(separator_)
        && (groupCount(whole, group) == 0 || !groupSeparator_.contains(separator_));
    if (!trim_ || !plainSeparator)
        return trimmed(assemble(whole, group, separator, fraction, zeros));
    if (remainder) {
        const size_t last = fraction.find_last_not_of('0');
        fraction = fraction.substr(0, last == std::string_view::npos ? 0 : last + 1);
        if (fraction.empty())
            fraction = "0";
    }
    return assemble(whole, group, separator, fraction, 0);
}

KtAmount KtValue::stringToMultiplied(const QString& text) const
{
    QString t = text;
    if (!groupSeparator_.isEmpty())
        t.remove(groupSeparator_);
    qsizetype n = 0;
    if (!separator_.isEmpty()) {
        const qsizetype at = t.indexOf(separator_);
        if (at >= 0) {
            t.remove(at, separator_.size());
            n = t.size() - at;
            const qsizetype second = t.indexOf(separator_, at);
            if (second >= 0)
                t.truncate(second);
        }
    }
    const int k = static_cast<int>(std::min<qsizetype>(multPlaces_, n));
    const qsizetype excess = n - k;
    if (excess > kLargestPowerOfTen)
        return KtAmount(uint256_t()); // divided by a power of ten above every 256-bit value
    const uint256_t scale = multiplier_.value / powerOfTen(k);
    return KtAmount(readInteger(t) * scale / powerOfTen(static_cast<int>(excess)));
}

KtAmount KtValue::multipliedFromMultipliedString(const QString& text) const
{
    QString t = text;
    if (!groupSeparator_.isEmpty())
        t.remove(groupSeparator_);
    if (!separator_.isEmpty()) {
        const qsizetype at = t.indexOf(separator_);
        if (at >= 0)
            t.truncate(at);
    }
    return KtAmount(readInteger(t));
}

QString KtValue::trimmed(QString text) const
{
    if (!trim_ || separator_.isEmpty() || !text.contains(separator_))
        return text;
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char('0'))
        --end;
    text.truncate(end);
    if (text.endsWith(separator_))
        text.append(QLatin1Char('0'));
    return text;
}

// ---- derived state ----

void KtValue::emitNumberSignals()
{
    emit numberChanged();
    emit stringChanged();
    emit isPartialChanged();
    emit isValidChanged();
    emit isNegativeChanged();
    emit isZeroChanged();
}

void KtValue::updateMultiplierPlaces()
{
    const uint256_t& m = multiplier_.value;
    // The rounded decimal logarithm (halves away from zero); 0 for a zero multiplier.
    multPlaces_ = m == kZero ? 0 : static_cast<int>(std::llround(std::log(toDouble(m)) / std::log(10.0)));
    multiplierDecimals_ = decimalsOfMultiplier(m);
    multiplierPower_ = m == powerOfTen(multiplierDecimals_) ? multiplierDecimals_ : -1;
}

void KtValue::updateCutStep()
{
    const long long exponent = static_cast<long long>(multPlaces_) - decimals_;
    if (decimals_ == -1 || exponent < 0)
        cutStep_ = uint256_t();
    else if (exponent > kLargestPowerOfTen)
        cutStep_ = uint256_t(~0ull, ~0ull, ~0ull, ~0ull); // above every value but the largest
    else
        cutStep_ = powerOfTen(static_cast<int>(exponent));
}

void KtValue::updateCutFlag()
{
    const bool cut = number_.value < cutStep_;
    if (cut == isCutMsd_)
        return;
    isCutMsd_ = cut;
    emit isCutMsdChanged();
}
