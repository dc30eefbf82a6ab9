/*
 * Turns a transaction model into comma-separated text: one header line, then one line of 17 quoted
 * fields for each row. text() finds the model's roles by name, reads a row's values into an array
 * and writes them through appendField in a fixed order. The type and NFT texts come from
 * JavaScript functions set by the interface, so they need a QML engine; amounts go through one
 * shared KtQuickValueCrypto. The header names come from the caller and are not checked against the
 * fields, so their order and number have to match those written here.
 */
#include "quick/KtTransactionExport.h"

#include "quick/KtQuickValueCrypto.h"
#include "types/KtAmount.h"
#include "types/KtInfo.h"

#include <QDateTime>
#include <QHash>
#include <QJSEngine>
#include <QLocale>
#include <QVariantMap>

#include <array>

namespace {

KtAmount amountOf(const QVariant& value)
{
    // A missing or unfit value becomes a default KtAmount, so a model without a role does not stop
    // the export.
    return value.canConvert<KtAmount>() ? value.value<KtAmount>() : KtAmount();
}

// The record's roles the file reads, in the order of roleIds below.
enum Column { Status, Direction, Type, Exchange, Amount, From, To, TotalFee, Time, Hash, Memo, Tag, Extra, Columns };
// Each name must stand at the position of its enumerator in Column, since the loops in text() use
// one index for both; Columns comes last and serves as their count.
constexpr std::array<const char*, Columns> kRoleNames = { "status", "transactionDirection", "transactionType",
    "exchangeInfo", "amount", "from", "to", "totalFee", "time", "hash", "memo", "tag", "extraInfo" };

} // namespace

KtTransactionExport::KtTransactionExport(QObject* parent)
    : QObject(parent)
{
}

void KtTransactionExport::setModel(QAbstractItemModel* model)
{
    if (model_ == model)
        return;
    model_ = model;
    emit modelChanged();
}

void KtTransactionExport::setTypeText(const QJSValue& function)
{
    typeText_ = function;
    emit typeTextChanged();
}

void KtTransactionExport::setNftIdText(const QJSValue& function)
{
    nftIdText_ = function;
    emit nftIdTextChanged();
}

// Quotes the text and doubles quotes inside it, so commas and line breaks stay within one field:
// a"b becomes "a""b". A first character that a spreadsheet may take for the start of a formula
// gets an apostrophe before it: =1+1 becomes "'=1+1".
void KtTransactionExport::appendField(QString& line, const QString& text)
{
    line += u'"';
    if (!text.isEmpty()
        && (text[0] == u'=' || text[0] == u'+' || text[0] == u'-' || text[0] == u'@' || text[0] == u'\t'
            || text[0] == u'\r'))
        line += u'\'';
    for (const QChar c : text) {
        if (c == u'"')
            line += u'"';
        line += c;
    }
    line += u'"';
}

QString KtTransactionExport::text(const QStringList& header) const
{
    QString out;
    auto endLine = [&out](QString& line) {
        out += line;
        out += u'\n';
        line.clear();
    };
    QString line;
    for (qsizetype i = 0; i < header.size(); ++i) {
        if (i > 0)
            line += u',';
        appendField(line, header.at(i));
    }
    endLine(line);
    if (!model_)
        return out;

    const QHash<int, QByteArray> names = model_->roleNames();
    std::array<int, Columns> roles{};
    // A role the model lacks gets -1, and its values are then read as invalid variants.
    for (int c = 0; c < Columns; ++c)
        roles[c] = names.key(QByteArray(kRoleNames[c]), -1);

    // One value object formats every amount. Held as while QML sets it up, it makes its texts only
    // when they are read.
    KtQuickValueCrypto value;
    value.classBegin();
    auto formatted = [&value](const KtAmount& amount, const KtAmount& multiplier) {
        value.setMultiplier(multiplier);
        value.setNumber(amount);
        return value.stringMinFormatted();
    };
    const KtAmount amountMultiplier = amountOf(amountMultiplier_);
    const KtAmount feeMultiplier = amountOf(feeMultiplier_);
    const QLocale locale;
    // Null when this object does not belong to a JavaScript engine. Types then stay empty, except
    // for replaced transactions, and NFT rows show a formatted amount.
    QJSEngine* engine = qjsEngine(this);
    const bool canAskType = engine && typeText_.isCallable();
    // statusTexts_ is read by position: 0 finished, 1 pending, 2 any other status. A list that is
    // too short gives an empty field.
    auto status = [this](int code) {
        const int i = code == KtInfo::TS_Finished ? 0 : code == KtInfo::TS_Pending ? 1 : 2;
        return i < statusTexts_.size() ? statusTexts_.at(i) : QString();
    };
    QHash<quint64, QString> typeTexts;

    const int rows = model_->rowCount();
    // 400 characters a row is an estimate that spares repeated growth; longer rows still fit, as
    // the string grows when needed.
    out.reserve(out.size() + qsizetype(rows) * 400);
    std::array<QVariant, Columns> v;
    for (int row = 0; row < rows; ++row) {
        const QModelIndex at = model_->index(row, 0);
        for (int c = 0; c < Columns; ++c)
            v[c] = roles[c] >= 0 ? model_->data(at, roles[c]) : QVariant();
        const KtAmount amount = amountOf(v[Amount]);
        const QVariantMap exchange = v[Exchange].toMap();
        const bool isExchange = v[Exchange].isValid() && !v[Exchange].isNull();
        const int statusCode = v[Status].toInt();

        const bool replaced = v[Extra].toMap().value(QStringLiteral("replaced")).toBool();
        const bool nft = v[Type].toInt() == KtInfo::TT_TransferFunction && engine && nftIdText_.isCallable();
        QString type;
        if (replaced && !replacedText_.isEmpty()) {
            type = replacedText_;
        } else if (canAskType) {
            auto ask = [&] {
                // Shares the value object with formatted(), which sets multiplier and number again
                // on each call, so nothing set here carries over.
                value.setMultiplier(amountMultiplier);
                value.setNumber(amount);
                const QJSValue answer = typeText_.call({ engine->toScriptValue(v[Status]),
                    engine->toScriptValue(v[Direction]), engine->toScriptValue(v[Type]),
                    QJSValue(value.string()), engine->toScriptValue(v[Exchange]) });
                return answer.isUndefined() || answer.isNull() ? QString() : answer.toString();
            };
            if (isExchange) {
                // Asked anew for each exchange, because the function is also given the exchange
                // record, which the cache key does not cover.
                type = ask();
            } else {
                // Status takes the top 16 bits, direction the middle 32 and type the low 16: 1, 2
                // and 3 give 0x0001000000020003. The unsigned casts keep a negative number from
                // spreading its sign bits into the neighbouring parts.
                const quint64 key = (quint64(quint16(statusCode)) << 48)
                    | (quint64(quint32(v[Direction].toInt())) << 16) | quint64(quint16(v[Type].toInt()));
                auto found = typeTexts.constFind(key);
                if (found == typeTexts.cend())
                    found = typeTexts.insert(key, ask());
                type = *found;
            }
        }
        const QDateTime time = v[Time].toDateTime();

        appendField(line, type);
        line += u',';
        appendField(line, v[From].toString());
        line += u',';
        appendField(line, v[To].toString());
        line += u',';
        appendField(line,
            nft ? nftIdText_.call({ engine->toScriptValue(v[Amount]) }).toString() : formatted(amount, amountMultiplier));
        line += u',';
        appendField(line, formatted(amountOf(v[TotalFee]), feeMultiplier));
        line += u',';
        appendField(
            line, v[Time].isValid() ? locale.toString(time.toLocalTime(), QLocale::ShortFormat) : QString());
        line += u',';
        appendField(line, v[Hash].toString());
        line += u',';
        appendField(line, v[Memo].toString());
        line += u',';
        appendField(line, status(statusCode));
        line += u',';
        // Both branches write seven fields and end with a comma, which keeps the tag in the last
        // column for either kind of row.
        if (isExchange) {
            const auto text
                = [&exchange](const char* key) { return exchange.value(QLatin1String(key)).toString(); };
            const auto amountIn
                = [&exchange](const char* key) { return amountOf(exchange.value(QLatin1String(key))); };
            appendField(line, text("fromTicker"));
            line += u',';
            appendField(line, text("toTicker"));
            line += u',';
            appendField(line, text("fromAddress"));
            line += u',';
            appendField(line, text("toAddress"));
            line += u',';
            appendField(line, formatted(amountIn("amountFrom"), amountIn("fromMultiplier")));
            line += u',';
            // Without a known wallet type for the receiving side the amount is not formatted, and
            // missingTokenText_ takes its place.
            appendField(line,
                exchange.value(QStringLiteral("toType")).toInt() == KtInfo::WT_err_walletType
                    ? missingTokenText_
                    : formatted(amountIn("amountTo"), amountIn("toMultiplier")));
            line += u',';
            appendField(line, text("exchangeTxId"));
            line += u',';
        } else {
            line += QLatin1String(R"("","","","","","","",)");
        }
        appendField(line, v[Tag].toString());
        endLine(line);
    }
    return out;
}
