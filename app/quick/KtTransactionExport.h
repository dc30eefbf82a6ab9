#pragma once
// The text of the transactions export file: one line of 17 quoted fields per row of a transaction
// list, after the header line, each line ended by LF. Built here rather than in QML, since a history
// holds tens of thousands of rows and the screen waits for the text. The screen gives what it
// translates or shows itself: the header, the status texts and the type text of a record.

#include <QAbstractItemModel>
#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class KtTransactionExport : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The rows to write, in their order (a transaction list or a proxy of one).
    Q_PROPERTY(QAbstractItemModel* model READ model WRITE setModel NOTIFY modelChanged)
    // The multipliers of the amounts and of the fees (KtAmount values).
    Q_PROPERTY(QVariant amountMultiplier MEMBER amountMultiplier_ NOTIFY amountMultiplierChanged)
    Q_PROPERTY(QVariant feeMultiplier MEMBER feeMultiplier_ NOTIFY feeMultiplierChanged)
    // The status column's texts of a finished, a pending and any other record.
    Q_PROPERTY(QStringList statusTexts MEMBER statusTexts_ NOTIFY statusTextsChanged)
    // The exchange's received amount when its target currency is not defined.
    Q_PROPERTY(QString missingTokenText MEMBER missingTokenText_ NOTIFY missingTokenTextChanged)
    // function(status, transactionDirection, transactionType, amount text, exchangeInfo): the type
    // column's text. Without an exchange the text may depend only on the status, direction and type,
    // and is asked once for each of them.
    Q_PROPERTY(QJSValue typeText READ typeText WRITE setTypeText NOTIFY typeTextChanged)
    // The type column's text of a send another transaction of its nonce replaced (it paid nothing);
    // empty: the type text above.
    Q_PROPERTY(QString replacedText MEMBER replacedText_ NOTIFY replacedTextChanged)
    // function(amount): the amount column's text of an NFT's transfer, whose amount is the token's
    // id and no value of the currency; without it, the id is written as an amount.
    Q_PROPERTY(QJSValue nftIdText READ nftIdText WRITE setNftIdText NOTIFY nftIdTextChanged)

public:
    explicit KtTransactionExport(QObject* parent = nullptr);

    QAbstractItemModel* model() const { return model_; }
    void setModel(QAbstractItemModel* model);
    QJSValue typeText() const { return typeText_; }
    void setTypeText(const QJSValue& function);
    QJSValue nftIdText() const { return nftIdText_; }
    void setNftIdText(const QJSValue& function);

    // The file's text: the header's fields, then every row of the model.
    Q_INVOKABLE QString text(const QStringList& header) const;

    // text as one quoted field, quotes doubled; a text that a spreadsheet would run as a formula
    // (starting with "=", "+", "-", "@", a tab or a carriage return) gets an apostrophe in front.
    static void appendField(QString& line, const QString& text);

signals:
    void modelChanged();
    void amountMultiplierChanged();
    void feeMultiplierChanged();
    void statusTextsChanged();
    void missingTokenTextChanged();
    void typeTextChanged();
    void replacedTextChanged();
    void nftIdTextChanged();

private:
    QPointer<QAbstractItemModel> model_;
    QVariant amountMultiplier_;
    QVariant feeMultiplier_;
    QStringList statusTexts_;
    QString missingTokenText_;
    QJSValue typeText_;
    QString replacedText_;
    QJSValue nftIdText_;
};
