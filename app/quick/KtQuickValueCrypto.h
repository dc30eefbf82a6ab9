#pragma once
// The root of the interface's crypto amount text: the amount type, trimmed, at most 8 decimals, with
// the less-than text of an amount above zero too small to show in its decimals. Kept here rather than
// as QML bindings, since amount texts are made by the hundred in list delegates; the QML type sets
// the selected currency's multiplier.

#include "types/KtValue.h"

#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

class KtQuickValueCrypto : public KtValue, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // min(8, multPlaces), following the multiplier, until a caller sets decimals of its own.
    Q_PROPERTY(int decimals READ decimals WRITE setCallerDecimals NOTIFY decimalsChanged)
    // The amount is above zero and below one unit of the last decimal shown.
    Q_PROPERTY(bool isOffset READ isOffset NOTIFY isOffsetChanged)
    // calculateStringMinFormatted(number64), following every change of the amount's text.
    Q_PROPERTY(QString stringMinFormatted READ stringMinFormatted NOTIFY stringMinFormattedChanged)

public:
    explicit KtQuickValueCrypto(QObject *parent = nullptr);

    void setCallerDecimals(int decimals);

    bool isOffset() const;
    QString stringMinFormatted() const;

    // times characters "0"; none for times 0 or less.
    Q_INVOKABLE QString repeatZeroes(int times) const;
    // "&lt;0" with the separator, min(8, multPlaces) - 1 zeros and a 1 when the amount is cut and num
    // is above zero; string otherwise.
    Q_INVOKABLE QString calculateStringMinFormatted(double num) const;

    // While QML sets the object up (its multiplier, decimals and amount one after the other), the
    // texts are made when first read, once; from completion on, each change makes them at once and
    // signals what changed.
    void classBegin() override { complete_ = false; }
    void componentComplete() override;

signals:
    void isOffsetChanged();
    void stringMinFormattedChanged();

private:
    // Every change that can alter the texts (amount, multiplier, decimals, separators, trim) is
    // followed by stringChanged, after the cut flag has been updated; a new multiplier's decimals are
    // set first.
    void amountTextChanged();
    // The texts made again into the cache (a stale cache on reading).
    void remake() const;
    // The texts made again, with the signals of those that changed.
    void refresh();

    mutable bool isOffset_ = false;
    mutable QString stringMinFormatted_;
    mutable bool stale_ = true;
    bool complete_ = true;
    bool decimalsSet_ = false;
};
