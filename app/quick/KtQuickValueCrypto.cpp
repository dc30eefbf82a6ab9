/*
 * Caches a flag and a display text derived from the amount, and holds the work back until QML has
 * completed the object. Before that a text change only sets stale_, and a getter remakes both
 * values on demand, without signals. Afterwards changes go through refresh, which signals what
 * differs.
 */
#include "quick/KtQuickValueCrypto.h"

#include <algorithm>

KtQuickValueCrypto::KtQuickValueCrypto(QObject *parent)
    : KtValue(parent)
{
    setTrim(true);
    setDecimals(std::min(8, multPlaces()));
    // Connected last, so text changes from the two settings above do not reach amountTextChanged.
    connect(this, &KtValue::stringChanged, this, &KtQuickValueCrypto::amountTextChanged);
}

void KtQuickValueCrypto::setCallerDecimals(int decimals)
{
    decimalsSet_ = true;
    setDecimals(decimals);
}

bool KtQuickValueCrypto::isOffset() const
{
    if (stale_)
        remake();
    return isOffset_;
}

QString KtQuickValueCrypto::stringMinFormatted() const
{
    if (stale_)
        remake();
    return stringMinFormatted_;
}

QString KtQuickValueCrypto::repeatZeroes(int times) const
{
    return QString(std::max(times, 0), u'0');
}

// With 8 or more places, seven zeroes and a 1 follow the separator, as in 0.00000001; with 4
// places it is 0.0001.
QString KtQuickValueCrypto::calculateStringMinFormatted(double num) const
{
    // The separator the amount's own text uses: the locale's, as Globals.localizedDecimal is.
    if (isCutMsd() && num > 0)
        return QStringLiteral("&lt;0") + separator() + repeatZeroes(std::min(8, multPlaces()) - 1) + u'1';
    return string();
}

void KtQuickValueCrypto::componentComplete()
{
    complete_ = true;
    if (stale_)
        refresh();
}

void KtQuickValueCrypto::amountTextChanged()
{
    if (!decimalsSet_ && decimals() != std::min(8, multPlaces())) {
        // Signals the text again, which makes the texts.
        setDecimals(std::min(8, multPlaces()));
        return;
    }
    if (complete_)
        refresh();
    else
        stale_ = true;
}

void KtQuickValueCrypto::remake() const
{
    isOffset_ = isCutMsd() && number64() > 0;
    stringMinFormatted_ = calculateStringMinFormatted(double(number64()));
    stale_ = false;
}

void KtQuickValueCrypto::refresh()
{
    const bool offset = isOffset_;
    const QString text = stringMinFormatted_;
    // Both new values are in place before either signal is sent.
    remake();
    if (isOffset_ != offset)
        emit isOffsetChanged();
    if (stringMinFormatted_ != text)
        emit stringMinFormattedChanged();
}
