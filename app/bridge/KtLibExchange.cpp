// KtLib: exchanges through the partners behind the maker's backend (offers and partner details,
// the exchange order the device signs, the registration that gives the deposit and the partner's
// signed payload, kept in the exchange-record cache) and the token search.

#include "bridge/AssetIdTexts.h"
#include "bridge/CompletionHandlers.h"
#include "bridge/ExchangeTexts.h"
#include "bridge/GrowingCall.h"
#include "bridge/KtLib.h"
#include "types/FullTypeText.h"

#include <QCoreApplication>
#include <QHash>
#include <QThread>

#include <algorithm>
#include <iterator>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Room for offers on the first try. ExchangeDetails enlarges it once if the library answers that
// it is too short.
constexpr uint32_t kDetailRecords = 128;
constexpr uint32_t kOrderIdSize = 256;
constexpr size_t kDecodedSize = 1024;
// A record is dropped when the next exchange is created more than this long after it.
constexpr qint64 kRecordLifetimeMs = 300 * 1000;
// Compared with the family number that tokensFromLibrary cuts out of a wallet-type code. A code
// with 0x120000 in those bits gives 9.
constexpr int kSolanaFamily = 9;
constexpr uint32_t kUnsupportedSolanaToken = 3;

QString hexNumber(quint32 value)
{
    return QStringLiteral("%1").arg(value, 1, 16);
}

QStringList fullTypeTexts(const QList<KtInfo::walletTypeWithAddressS>& types)
{
    QStringList texts;
    for (const KtInfo::walletTypeWithAddressS& type : types)
        texts.append(fullTypeString(type));
    return texts;
}

// The currencies the library is asked about, by their upper-cased asset identifiers: the library
// writes a pair's currencies back upper-cased, a token's contract address included, so a
// currency that was asked about comes back as the caller's own record.
using AskedCurrencies = QHash<QString, KtInfo::walletTypeWithAddressS>;

// Returns the identifiers for the library in their own case and adds each currency to asked under
// its upper-cased identifier. The map is added to and not cleared, so one map can collect both
// sides of a pair.
QByteArray assetIdList(const QList<KtInfo::walletTypeWithAddressS>& types, AskedCurrencies* asked)
{
    QStringList ids;
    for (const KtInfo::walletTypeWithAddressS& type : types) {
        const QString id = assetIdQString(type);
        ids.append(id);
        asked->insert(id.toUpper(), type);
    }
    return ids.join(QLatin1Char(',')).toLatin1();
}

KtInfo::walletTypeWithAddressS currencyFromLibrary(const std::string& id, const AskedCurrencies& asked)
{
    // A currency that was not asked about is parsed from its identifier instead. If that fails,
    // the wallet type is the error type, which detailsFromLibrary uses to leave the offer out.
    const auto found = asked.constFind(QString::fromStdString(id).toUpper());
    return found != asked.constEnd() ? found.value() : typeFromAssetId(id);
}

// The offers and details that name two known currencies, in the library's order.
QList<KtInfo::fullExchangeDetailsS> detailsFromLibrary(
    const std::vector<pairExchangeDetailS>& records, size_t count, const AskedCurrencies& asked)
{
    QList<KtInfo::fullExchangeDetailsS> details;
    // The count comes from the library and the vector may be shorter, so the smaller of the two is
    // the limit: a count of 200 with 128 records reads 128.
    for (size_t i = 0; i < std::min(count, records.size()); ++i) {
        const pairExchangeDetailS& record = records[i];
        KtInfo::fullExchangeDetailsS item;
        item.from = currencyFromLibrary(record.fromCurrency, asked);
        item.to = currencyFromLibrary(record.toCurrency, asked);
        // Both sides must be known, so the result can hold fewer offers than the library returned,
        // and positions in the two lists need not match.
        if (item.from.walletType == KtInfo::WT_err_walletType || item.to.walletType == KtInfo::WT_err_walletType)
            continue;
        item.fromAmount = record.fromAmount;
        item.toAmount = record.toAmount;
        // Both limits apply to the amount given, not to the amount received.
        item.minAmount = record.minAmountFrom;
        item.maxAmount = record.maxAmountFrom;
        item.exchangeID = exchangeServiceText(record.exchangeId);
        item.offerId = QString::fromStdString(record.nameOrOfferId);
        item.offerType = record.txType;
        item.sigType = record.signatureType;
        details.append(item);
    }
    return details;
}

QVariantList tokensFromLibrary(const std::vector<tokenSearchResultS>& records, const std::string& kindId)
{
    QVariantList tokens;
    for (const tokenSearchResultS& record : records) {
        const KtInfo::walletTypeWithAddressS parsed = tokenFromSearchText(record.contractAddress, kindId);
        if (parsed.walletType == KtInfo::WT_err_walletType)
            continue;
        // The mask selects bits 17 to 24 and the shift brings them down to a number from 0 to 255:
        // 0x120000 becomes 9.
        const int family = int((quint32(parsed.walletType) & 0x1FE0000u) >> 17);
        QVariantMap token;
        token.insert(QStringLiteral("contractAddress"), parsed.address);
        token.insert(QStringLiteral("name"), QString::fromStdString(record.name));
        token.insert(QStringLiteral("shortName"), QString::fromStdString(record.shortName));
        token.insert(QStringLiteral("decimals"), uint(record.decimals));
        token.insert(QStringLiteral("isDeprecated"), record.isDeprecated);
        // An unsupported token stays in the list and is only marked. The type number counts for
        // this only within the Solana family; the same number elsewhere leaves the token
        // supported.
        token.insert(QStringLiteral("supported"), !(family == kSolanaFamily && record.type == kUnsupportedSolanaToken));
        token.insert(QStringLiteral("type"), int(record.type));
        // Empty parts are skipped, so an empty text gives an empty list and not a list with one
        // empty string.
        token.insert(QStringLiteral("canTransferTo"),
            QString::fromStdString(record.canTransferTo).split(QLatin1Char(','), Qt::SkipEmptyParts));
        tokens.append(token);
    }
    return tokens;
}

} // namespace

void KtLib::ExchangeDetails(const QList<KtInfo::walletTypeWithAddressS>& from,
    const QList<KtInfo::walletTypeWithAddressS>& to, const KtAmount& fromAmount, KtInfo::ExchangeOfferTypeE offerType,
    const QString& exchangeID, bool getOffer)
{
    launch(
        "ExchangeDetails",
        [this, from, to, fromAmount, offerType, exchangeID, getOffer] {
            const QStringList fromTexts = fullTypeTexts(from);
            const QStringList toTexts = fullTypeTexts(to);
            // Both sides fill the same map, because the library's reply may be resolved against
            // either of them.
            AskedCurrencies asked;
            const QByteArray fromJoined = assetIdList(from, &asked);
            const QByteArray toJoined = assetIdList(to, &asked);
            const quint64 service = exchangeServiceId(exchangeID);
            std::vector<pairExchangeDetailS> records(kDetailRecords);
            uint32_t count = kDetailRecords;
            // count is captured by reference and works both ways: it goes in as the room available
            // and comes back as the library's number. records.data() is read anew on each call,
            // which the second attempt needs because resizing may move the array.
            auto ask = [&] {
                return api.ExchangeDetails(fromJoined.constData(), toJoined.constData(), fromAmount.value,
                    int32_t(offerType), service, uint8_t(getOffer), records.data(), &count);
            };
            uint16_t status = ask();
            // Too little room is answered with the number needed, so the array takes that size and
            // the question is asked once more. If the second answer is an error too, it is
            // reported as it is.
            if (status == KtInfo::EC_WRONG_LENGTH) {
                records.resize(count);
                status = ask();
            }
            // A rate limit still brings usable offers, so it counts as delivered: they are passed
            // on with that status, and no failure is reported.
            const bool delivered = status == KtInfo::EC_NO_ERROR || status == KtInfo::EC_PREVIOUS_COMMAND_NOT_COMPLETED;
            const QList<KtInfo::fullExchangeDetailsS> details
                = delivered ? detailsFromLibrary(records, count, asked) : QList<KtInfo::fullExchangeDetailsS>();
            emit exchangeDetailsFilled(
                KtInfo::ErrorCodeE(status), from, to, fromAmount, exchangeID, getOffer, details);
            const quint32 type = from.isEmpty() ? quint32(KtInfo::WT_err_walletType) : quint32(from.first().walletType);
            completion::report(this, !delivered, status, type,
                QStringLiteral("Exchange details failed with error %1 for %2 to %3")
                    .arg(hexNumber(status), fromTexts.join(QLatin1Char(',')), toTexts.join(QLatin1Char(','))));
        },
        [this, from, to, fromAmount, exchangeID, getOffer](KtInfo::ErrorCodeE err) {
            emit exchangeDetailsFilled(err, from, to, fromAmount, exchangeID, getOffer, {});
        });
}

// Runs on the caller's thread and returns its result directly, with no worker and no signal. Being
// on the GUI thread only causes a warning; the call then goes ahead.
QString KtLib::CreateExchangeTransactionID(uchar device, const QString& exchangeID,
    const KtInfo::walletTypeWithAddressS& fromCurrency, const KtInfo::walletTypeWithAddressS& toCurrency,
    const KtAmount& fromAmount, const QString& fromAddress, const QString& toAddress, const QString& refundAddress)
{
    // The device shows the order and waits for the user: a caller on the GUI thread freezes the
    // interface until then.
    if (const QCoreApplication* app = QCoreApplication::instance(); app && QThread::currentThread() == app->thread())
        emit logIt(KtInfo::DL_Warning,
            QStringLiteral("CreateExchangeTransactionID called on the GUI thread: it waits for the device"));
    const QByteArray from = assetIdQString(fromCurrency).toLatin1();
    const QByteArray to = assetIdQString(toCurrency).toLatin1();
    const QByteArray fromText = fromAddress.toLatin1();
    const QByteArray toText = toAddress.toLatin1();
    const QByteArray refundText = refundAddress.toLatin1();
    const quint64 service = exchangeServiceId(exchangeID);
    // The amount travels as four 64-bit words, 256 bits in all, instead of as the amount type
    // itself.
    uint64_t amount[4];
    AmountToWords(fromAmount.value, amount);
    std::vector<char> buffer(kOrderIdSize, 0);
    const uint16_t status = callGrowing<char, uint32_t>(buffer, [&](char* out, uint32_t* length) {
        return api.CreateExchangeTransactionID(device, service, from.constData(), to.constData(), amount,
            fromText.constData(), toText.constData(), refundText.constData(), out, length);
    });
    // An empty text is the caller's only sign of failure, whether the user refused or the device
    // reported an error; the status is not passed on.
    if (status != KtInfo::EC_NO_ERROR)
        return QString();
    return QString::fromLatin1(buffer.data(), qsizetype(buffer.size()));
}

void KtLib::CreateExchangeTransaction(const KtInfo::cetParametersS& params)
{
    launch(
        "CreateExchangeTransaction",
        [this, params] {
            KtInfo::fullExchangeTransactionS answer;
            // The answer extends the request's type, so this assignment copies the request into
            // it. The receiver gets its own parameters back with the result, and after an error
            // the remaining fields keep their defaults.
            static_cast<KtInfo::cetParametersS&>(answer) = params;
            const uint16_t status = registerExchange(params, &answer);
            emit exchangeTransactionFilled(KtInfo::ErrorCodeE(status), answer);
            completion::report(this, status != KtInfo::EC_NO_ERROR, status, quint32(params.fromCurrency.walletType),
                QStringLiteral("Create exchange transaction failed for %1 %2")
                    .arg(fullTypeString(params.fromCurrency), fullTypeString(params.toCurrency)));
        },
        [this, params](KtInfo::ErrorCodeE err) {
            KtInfo::fullExchangeTransactionS answer;
            static_cast<KtInfo::cetParametersS&>(answer) = params;
            emit exchangeTransactionFilled(err, answer);
        });
}

// Registers the exchange with the device's order, copies the partner's reply into answer, then
// decodes the signed payload and stores it in the cache. It works in the caller's thread, and
// answer must already hold the request, as only the reply's fields are written here.
uint16_t KtLib::registerExchange(const KtInfo::cetParametersS& params, KtInfo::fullExchangeTransactionS* answer)
{
    exchangeTransactionS record;
    // These values stand for a payload that has not come yet; those the library does not overwrite
    // reach the cache as they are.
    record.exchangeSigInfo.sigType = EST_unknown;
    record.exchangeSigInfo.sigDestType = 0xFFFFFFFFu;
    record.exchangeSigInfo.sigDestMultiplier = uint256_t(1);
    std::memset(record.exchangeSigInfo.sigData, 0, sizeof record.exchangeSigInfo.sigData);
    // sigData is used in both directions: it carries the device's order in and the partner's
    // signed payload out. The size passed here is the room the copy below has, and an empty result
    // ends the call before the service is asked.
    const QByteArray order = deviceTxIdPayload(params.deviceTxId, int(sizeof record.exchangeSigInfo.sigData));
    if (order.isEmpty())
        return KtInfo::EC_WRONG_PARAMETER_VALUE;
    std::memcpy(record.exchangeSigInfo.sigData, order.constData(), size_t(order.size()));

    const QByteArray from = assetIdQString(params.fromCurrency).toLatin1();
    const QByteArray to = assetIdQString(params.toCurrency).toLatin1();
    // The positions matter, since the call below picks the texts by index: from, to, its extra id,
    // refund, its extra id, offer. The array also keeps the bytes alive while the library reads
    // them.
    const QByteArray texts[6] = { params.fromAddress.toLatin1(), params.toAddress.toLatin1(),
        params.toExtraId.toLatin1(), params.refundAddress.toLatin1(), params.refundExtraId.toLatin1(),
        params.offerId.toLatin1() };
    const uint16_t status = api.CreateExchangeTransaction(exchangeServiceId(params.exchangeID), from.constData(),
        to.constData(), params.fromAmount, texts[0].constData(), texts[1].constData(), texts[2].constData(),
        texts[3].constData(), texts[4].constData(), texts[5].constData(), params.toMultiplier, &record);
    if (status != KtInfo::EC_NO_ERROR)
        return status;

    answer->exchangeTransactionID = record.bundleHash;
    answer->exchangeTxString = QString::fromStdString(record.exchangeTxString);
    answer->expectedTo = record.expectedTo;
    answer->destinationAddress = QString::fromStdString(record.depositAddress);
    answer->destinationExtraId = QString::fromStdString(record.depositExtraId);
    // The library gives seconds since the epoch, read here as UTC.
    answer->validUntil = QDateTime::fromSecsSinceEpoch(record.validUntil, Qt::UTC);
    answer->kycRequired = record.kycRequired;
    answer->kycAddress = QString::fromStdString(record.kycAddress);

    const exchangeSigInfoS& payload = record.exchangeSigInfo;
    // Clearing old records, decoding and storing happen in one update. The lambda uses local
    // variables and answer by reference, so it must run before update returns.
    exchangeRecords_.update([&](ExchangeRecordCache::Records& records, const QDateTime& now) {
        // erase returns the next position, so the loop steps forward itself only when it keeps a
        // record. A record aged exactly 300000 ms stays; one of 300001 ms goes.
        for (auto it = records.begin(); it != records.end();)
            it = it->created.msecsTo(now) > kRecordLifetimeMs ? records.erase(it) : std::next(it);
        std::vector<char> decodedText(kDecodedSize, 0);
        const uint16_t decodeStatus = callGrowing<char, uint64_t>(decodedText, [&](char* out, uint64_t* length) {
            return api.DecodeExchangeInfo(payload, params.fromMultiplier, out, length);
        });
        exchangeRecordS entry;
        // A payload that cannot be decoded does not undo the registration: the record is still
        // stored, with its decoded part empty, and the two exchange types in answer are left as
        // they were.
        if (decodeStatus == KtInfo::EC_NO_ERROR) {
            const decodedExchangeS decoded
                = decodedExchangeText(QByteArray(decodedText.data(), qsizetype(decodedText.size())));
            entry.decoded = decoded.parts;
            answer->fromTypeExchange = decoded.fromTypeExchange;
            answer->toTypeExchange = decoded.toTypeExchange;
        }
        // Id 0 names no exchange: a deposit without one must never find a record.
        if (record.bundleHash == 0)
            return;
        entry.created = now;
        entry.sigType = int(payload.sigType);
        // The whole fixed-size array is copied, including zeros after the payload, so the cached
        // bytes do not depend on record, which ends with this method.
        entry.payload = QByteArray(reinterpret_cast<const char*>(payload.sigData), qsizetype(sizeof payload.sigData));
        entry.destType = int(payload.sigDestType);
        entry.destMultiplier = payload.sigDestMultiplier;
        records.insert(record.bundleHash, entry);
    });
    // Still success at this point: the decoding has a status of its own, which is not returned.
    return status;
}

void KtLib::TokenSearch(const KtInfo::fullCustomTypeS& type, const QStringList& contractAddress,
    const QStringList& addresses, const QString& nameContains, bool internalCall)
{
    launch(
        "TokenSearch",
        [this, type, contractAddress, addresses, nameContains, internalCall] {
            const quint32 code = quint32(type.type) | quint32(type.kind);
            // kindId is used twice, to tell the library which network and kind to search and to
            // parse the contract addresses it returns. The key made next serves only the log line.
            const std::string kindId = tokenKindIdText(code, type.network.toStdString());
            const std::string key = typeKeyString(code, type.network.toStdString());
            const QByteArray contracts = contractAddress.join(QLatin1Char(',')).toLatin1();
            const QByteArray holders = addresses.join(QLatin1Char(',')).toUtf8();
            const QByteArray name = nameContains.toUtf8();
            tokenSearchFilterS filter;
            // The filter holds bare pointers into the three byte arrays above, so those must stay
            // named locals until the search has returned.
            filter.contractAddress = contracts.constData();
            filter.address = holders.constData();
            filter.nameContains = name.constData();
            filter.signedBlob = false;
            std::vector<tokenSearchResultS> records;
            const uint16_t status = api.TokenSearch(kindId.c_str(), &filter, &records);
            const QVariantList tokens
                = status == KtInfo::EC_NO_ERROR ? tokensFromLibrary(records, kindId) : QVariantList();
            emit tokenSearchFilled(KtInfo::ErrorCodeE(status), type, tokens, internalCall);
            completion::report(this, completion::serviceFailed(status), status, quint32(KtInfo::WT_err_walletType),
                QStringLiteral("Token search failed for %1 : %2 - %3 : %4")
                    .arg(QString::fromStdString(key), contractAddress.join(QLatin1Char(',')),
                        addresses.join(QLatin1Char(',')), nameContains));
        },
        [this, type, internalCall](KtInfo::ErrorCodeE err) { emit tokenSearchFilled(err, type, {}, internalCall); });
}
