#pragma once
// KtValue: the amount object of the interface. It holds one amount (KtAmount) in a coin's
// smallest unit and the coin's multiplier (smallest units per coin), shows the amount as text
// with a locale's separators, cut to a number of decimal places, reads typed text back, and does
// the 256-bit arithmetic and comparisons that QML cannot.
//
// Text never fails loudly: a zero multiplier shows "Illegal multiplier" and a NaN numberDouble,
// a zero divisor in div() gives the empty amount, and text that is not a number reads as a VALID
// ZERO. Callers must check: text a user typed or a scanned payload gave is validated by its field
// (digits, the locale's separators, one decimal separator) before it is parsed here, and a zero
// amount is never generated, signed or sent. (In a French locale the group separator is a narrow
// no-break space: "1 234,5" typed with a plain space reads as the valid zero.)
//
// Negative amounts (bit 255 set) are formatted and compared as their unsigned two's complement;
// code that shows signed amounts tests isNegative and formats the absolute value.
//
// Lives on the GUI thread.

#include <QDebug>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "types/KtAmount.h"

#include <cstdint>

class KtValue : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(KtAmount number READ number WRITE setNumber NOTIFY numberChanged)
    Q_PROPERTY(quint64 number64 READ number64 WRITE setNumber64 NOTIFY numberChanged)
    Q_PROPERTY(int num32 READ num32 WRITE setNum32 NOTIFY numberChanged)
    Q_PROPERTY(double numberDouble READ numberDouble NOTIFY numberChanged)
    Q_PROPERTY(KtAmount multiplier READ multiplier WRITE setMultiplier NOTIFY multiplierChanged)
    Q_PROPERTY(QString string READ string WRITE setString NOTIFY stringChanged)
    Q_PROPERTY(QString hexString READ hexString NOTIFY stringChanged)
    Q_PROPERTY(QString stringMultiplied READ stringMultiplied WRITE setStringMultiplied NOTIFY numberChanged)
    Q_PROPERTY(int decimals READ decimals WRITE setDecimals NOTIFY decimalsChanged)
    Q_PROPERTY(QString separator READ separator WRITE setSeparator NOTIFY separatorChanged)
    Q_PROPERTY(
        QString groupSeparator READ groupSeparator WRITE setGroupSeparator NOTIFY groupSeparatorChanged)
    Q_PROPERTY(bool trim READ trim WRITE setTrim NOTIFY trimChanged)
    Q_PROPERTY(bool isCutMsd READ isCutMsd NOTIFY isCutMsdChanged)
    Q_PROPERTY(int multPlaces READ multPlaces NOTIFY multiplierChanged)
    Q_PROPERTY(bool showGroupSeparator READ showGroupSeparator WRITE setShowGroupSeparator NOTIFY
            showGroupSeparatorChanged)
    Q_PROPERTY(bool isPartial READ isPartial NOTIFY isPartialChanged)
    Q_PROPERTY(bool isValid READ isValid NOTIFY isValidChanged)
    Q_PROPERTY(bool isNegative READ isNegative NOTIFY isNegativeChanged)
    Q_PROPERTY(bool isZero READ isZero NOTIFY isZeroChanged)

public:
    explicit KtValue(QObject* parent = nullptr);

    const KtAmount& number() const { return number_; }
    void setNumber(const KtAmount& number);
    quint64 number64() const { return number_.low64(); }
    void setNumber64(quint64 number);
    // The low 32 bits as a signed int; writing sign-extends the int to 64 bits.
    int num32() const { return static_cast<int>(static_cast<std::uint32_t>(number_.low64())); }
    void setNum32(int number);
    // The amount in coins; NaN when the multiplier is zero.
    double numberDouble() const;

    const KtAmount& multiplier() const { return multiplier_; }
    void setMultiplier(const KtAmount& multiplier);

    QString string() const { return multipliedToString(number_); }
    void setString(const QString& text);
    // Lower-case hexadecimal digits, an even number of them ("00" for zero).
    QString hexString() const;
    // Decimal digits of the value in smallest units ("0" for zero).
    QString stringMultiplied() const;
    void setStringMultiplied(const QString& text);

    int decimals() const { return decimals_; }
    void setDecimals(int decimals);
    const QString& separator() const { return separator_; }
    void setSeparator(const QString& separator);
    const QString& groupSeparator() const { return groupSeparator_; }
    void setGroupSeparator(const QString& groupSeparator);
    bool trim() const { return trim_; }
    void setTrim(bool trim);
    bool showGroupSeparator() const { return showGroupSeparator_; }
    void setShowGroupSeparator(bool show);

    // The amount is below one unit of the last place shown (decimals set). A zero amount counts
    // as below, so code that shows "less than" also tests that the amount is above zero.
    bool isCutMsd() const { return isCutMsd_; }
    int multPlaces() const { return multPlaces_; }

    bool isPartial() const { return number_.state == KtAmount::Partial; }
    bool isValid() const { return number_.state == KtAmount::Valid; }
    bool isNegative() const;
    bool isZero() const { return number_.value == uint256_t(); }

    // The arithmetic leaves the object unchanged. With another amount the states combine (valid
    // when both are valid, empty when both are empty, partial otherwise); with a 64-bit number
    // the result is valid when the number is. div() by zero gives the empty amount.
    Q_INVOKABLE KtAmount add(const KtAmount& newVal) const;
    Q_INVOKABLE KtAmount add64(quint64 newVal) const;
    Q_INVOKABLE KtAmount sub(const KtAmount& newVal) const;
    Q_INVOKABLE KtAmount sub(quint64 newVal) const;
    Q_INVOKABLE KtAmount mul(const KtAmount& newVal) const;
    Q_INVOKABLE KtAmount mul(quint64 newVal) const;
    Q_INVOKABLE KtAmount div(const KtAmount& newVal) const;
    Q_INVOKABLE KtAmount div(quint64 newVal) const;
    // 1, 0 or -1 as the number is above, equal to or below newVal; unsigned values, no states.
    Q_INVOKABLE int compare(const KtAmount& newVal) const;
    Q_INVOKABLE int compare(quint64 newVal) const;

    // The amount in coins with this object's multiplier, decimals, separators and flags.
    Q_INVOKABLE QString multipliedToString(const KtAmount& multiplied) const;
    // Text in coins to a valid amount: group separators dropped, fraction digits beyond the
    // multiplier's places cut (never rounded). Not a number: the valid zero (see above).
    Q_INVOKABLE KtAmount stringToMultiplied(const QString& text) const;
    // Text in smallest units to a valid amount: group separators dropped, cut at the separator.
    Q_INVOKABLE KtAmount multipliedFromMultipliedString(const QString& text) const;

    // The low 64 bits of the number; two KtValues order by it and print as it.
    operator quint64() const { return number64(); }
    // Equal numbers and equal multipliers, values and states.
    friend bool operator==(const KtValue& a, const KtValue& b)
    {
        return a.number_ == b.number_ && a.multiplier_ == b.multiplier_;
    }

signals:
    void numberChanged();
    void stringChanged();
    void decimalsChanged();
    void multiplierChanged();
    void separatorChanged();
    void groupSeparatorChanged();
    void trimChanged();
    void isCutMsdChanged();
    void showGroupSeparatorChanged();
    void isPartialChanged();
    void isValidChanged();
    void isNegativeChanged();
    void isZeroChanged();

private:
    void storeNumber(KtAmount&& number);
    void emitNumberSignals();
    void updateMultiplierPlaces();
    void updateCutStep();
    void updateCutFlag();
    QString trimmed(QString text) const;

    KtAmount number_;
    KtAmount multiplier_;
    int multPlaces_ = 8;
    int decimals_ = -1;
    // 10^(multPlaces - decimals), or 0 when decimals is -1 or exceeds the places.
    uint256_t cutStep_;
    bool isCutMsd_ = false;
    QString separator_;
    QString groupSeparator_;
    bool trim_ = true;
    bool showGroupSeparator_ = true;
    // The places shown when decimals is -1: the decimal digits of the multiplier, less one.
    int multiplierDecimals_ = 8;
    // The multiplier is 10^multiplierPower_ (-1 when it is no power of ten): the text of such a
    // multiplier's amounts is cut from the amount's own decimal digits.
    int multiplierPower_ = 8;
};

inline QDebug operator<<(QDebug debug, const KtValue& value)
{
    return debug << static_cast<quint64>(value);
}
