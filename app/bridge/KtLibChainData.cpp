// KtLib: data about addresses and transactions from the web services behind the library: unspent
// outputs, history, transaction details and status, address checks, fiat values, allowances,
// sent-transaction counts and the rate service's currencies.

#include "bridge/AssetIdTexts.h"
#include "bridge/CompletionHandlers.h"
#include "bridge/GrowingCall.h"
#include "bridge/KtLib.h"
#include "types/FullTypeText.h"
#include "types/WalletTypeTable.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

// The services' names fill at most this many bytes.
constexpr size_t kSourceInfoSize = 128;
// Room for the comma-separated currency list on the first try, 16384 bytes. The list is fetched
// through callGrowing, so this is a starting size and not a limit on the list.
constexpr qsizetype kSupportedCurrenciesSize = 0x4000;

// A wallet-type code in log lines: lower-case hexadecimal, no prefix.
QString hexType(quint32 code)
{
    // The field width of 1 adds no padding: 0 gives "0" and 0x1A2B gives "1a2b".
    return QStringLiteral("%1").arg(code, 1, 16);
}

// Web-service calls get the code as typeWithoutTokenIndex leaves it, while the signals and log
// lines keep the caller's full code. Answers can therefore be matched to requests by the code the
// caller used.
quint32 libraryType(quint32 code)
{
    return quint32(typeWithoutTokenIndex(code));
}

QString sourceText(const char* buffer)
{
    // The scan stops after 128 bytes, so a name that fills the buffer without a terminating zero
    // is still read within the array. Callers pass a zeroed array of that size, and one the
    // library leaves alone gives an empty text.
    return QString::fromUtf8(buffer, qsizetype(qstrnlen(buffer, kSourceInfoSize)));
}

// Equal means equal in all seven fields compared here. A field added to transactionIoS must be
// added here too if it should keep two records apart in the history.
bool sameParty(const transactionIoS& a, const transactionIoS& b)
{
    return a.address == b.address && a.amount == b.amount && a.detail == b.detail && a.note == b.note
        && a.flag == b.flag && a.index == b.index && a.addressType == b.addressType;
}

// Lists are compared position by position, so the same parties in another order count as
// different. Two empty lists are equal.
bool sameParties(const std::vector<transactionIoS>& a, const std::vector<transactionIoS>& b)
{
    // The sizes must agree first, because the loop indexes b with positions taken from a.
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!sameParty(a[i], b[i]))
            return false;
    return true;
}

// The history without the records that repeat an earlier kept one (same id, inputs and outputs).
// An EOS account lists one record per action under the transaction's id: there a repeat is dropped
// only when its size figure differs from the earlier record's, and kept when it is equal.
QList<transactionDataS> distinctHistory(const std::vector<transactionDataS>& records, bool eosFamily)
{
    // Each record is compared only with those already kept, so the first of a group survives and
    // the library's order is preserved. Take three records alike in id and parties with sizes 10,
    // 10 and 12: an EOS account keeps the first two and drops the third, other types keep only the
    // first.
    QList<transactionDataS> kept;
    for (const transactionDataS& record : records) {
        bool drop = false;
        for (const transactionDataS& earlier : kept) {
            // The id alone is not enough: records that share an id but differ in an input or
            // output are both kept.
            if (earlier.hash != record.hash || !sameParties(earlier.inputs, record.inputs)
                || !sameParties(earlier.outputs, record.outputs))
                continue;
            // Under EOS rules the kept records of one id with the same parties share one size,
            // since a record with another size is dropped as soon as it meets the first of them.
            if (!eosFamily || earlier.size != record.size) {
                drop = true;
                break;
            }
        }
        if (!drop)
            kept.append(record);
    }
    return kept;
}

// The library's four named states become three of the bridge's: a transaction that does not exist
// and one of unknown state are reported alike.
KtInfo::TransactionStatusE statusOfByte(uint8_t value)
{
    switch (value) {
    case TXS_inBlockchain:
        return KtInfo::TS_Finished;
    case TXS_inMempool:
        return KtInfo::TS_Pending;
    case TXS_nonExistant:
    case TXS_unknown:
        return KtInfo::TS_NonExistant;
    // A byte with no case above is reported as rejected, so a new library state needs its own case
    // here to be shown as something else.
    default:
        return KtInfo::TS_Rejected;
    }
}

} // namespace

// Shared by the queued operations. One worker serves the queue's requests through serve, and if
// the worker fails, fail answers those still waiting. The queue is captured by reference and must
// outlive the worker; serve and fail are copied into the callbacks, so the caller's lambdas may go
// out of scope at once.
template <typename Request, typename Serve, typename Fail>
void KtLib::startDrain(const char* name, CoalescingQueue<Request>& queue, Serve serve, Fail fail)
{
    launchWorker(
        QString::fromLatin1(name),
        [this, &queue, serve](ObjThread* thread) {
            // beginWorker and endWorker bracket the drain, so the queue is served only between the
            // two.
            beginWorker(thread);
            queue.drain(finishing, serve);
            endWorker(thread);
        },
        [&queue, fail](KtInfo::ErrorCodeE err) {
            // takeAll hands over the waiting requests, and each gets its own error signal. Without
            // this, callers whose requests were queued behind the failing worker would wait for an
            // answer that does not come.
            for (const Request& request : queue.takeAll())
                fail(request, err);
        });
}

// ---- queued operations ----

void KtLib::UnspentTransactions(KtInfo::WalletTypeE walletType, const QString& sourcePublicID, bool includeUnconfirmed)
{
    // Once the library is finishing, the request is dropped here without a signal.
    if (isFinishing())
        return;
    const unspentRequestS request{ walletType, sourcePublicID, includeUnconfirmed };
    // The comparison tells the queue which requests are the same. It leaves out
    // includeUnconfirmed, so two requests for one address that differ only in that flag count as
    // one. A true result is the cue to start a worker.
    const bool start = unspentQueue.put(request, [](const unspentRequestS& a, const unspentRequestS& b) {
        return a.walletType == b.walletType && a.sourcePublicID == b.sourcePublicID;
    });
    if (start)
        startDrain(
            "UnspentTransactions", unspentQueue, [this](const unspentRequestS& r) { serveUnspent(r); },
            [this](const unspentRequestS& r, KtInfo::ErrorCodeE err) {
                emit unspentTransactionsFilled(err, r.walletType, r.sourcePublicID, {}, QString());
            });
}

void KtLib::serveUnspent(const unspentRequestS& request)
{
    char source[kSourceInfoSize] = {};
    std::vector<unspentOutputS> outputs;
    // The byte array is a named local because the library gets a bare pointer into it, which must
    // stay valid for the whole call.
    const QByteArray address = request.sourcePublicID.toLatin1();
    const uint16_t status = api.UnspentTransactions(
        libraryType(request.walletType), address.constData(), &outputs, uint8_t(request.includeUnconfirmed), source);
    // Filled only on success. With any other status the signal carries an empty list, so the
    // receiver must read the status to tell a failure from an address without unspent outputs.
    QList<unspentTxS> list;
    if (status == KtInfo::EC_NO_ERROR)
        for (const unspentOutputS& output : outputs) {
            unspentTxS tx;
            tx.txId = QString::fromStdString(output.txHash);
            tx.outputIndex = int(output.index);
            tx.amount = uint256_t(output.amount.low64());
            // Each library output becomes a record of its own with exactly one entry in outputs.
            // That entry only names the address and has amount 0; the value is in tx.amount.
            tx.outputs.append({ uint256_t(0), QString::fromStdString(output.address) });
            tx.addressType = output.addressType;
            list.append(tx);
        }
    emit unspentTransactionsFilled(
        KtInfo::ErrorCodeE(status), request.walletType, request.sourcePublicID, list, sourceText(source));
    completion::report(this, status != KtInfo::EC_NO_ERROR, status, quint32(request.walletType),
        QStringLiteral("Unspent transactions failed for %1 : %2")
            .arg(hexType(quint32(request.walletType)), request.sourcePublicID));
}

void KtLib::Transactions(const KtInfo::walletTypeWithAddressS& walletType, const QStringList& sourcePublicID)
{
    if (isFinishing())
        return;
    const transactionsRequestS request{ walletType, sourcePublicID };
    const bool start = transactionsQueue.put(request, [](const transactionsRequestS& a, const transactionsRequestS& b) {
        // The address lists are compared in order, so the same addresses listed differently make a
        // separate request.
        return a.walletType == b.walletType && a.sourcePublicID == b.sourcePublicID;
    });
    if (start)
        startDrain(
            "Transactions", transactionsQueue, [this](const transactionsRequestS& r) { serveTransactions(r); },
            [this](const transactionsRequestS& r, KtInfo::ErrorCodeE err) {
                emit transactionsFilled(err, r.walletType, r.sourcePublicID, {}, QString());
            });
}

void KtLib::serveTransactions(const transactionsRequestS& request)
{
    const quint32 code = quint32(request.walletType.walletType);
    // All addresses go to the library in one call as a comma-separated text, which also serves the
    // log line below.
    const QString joined = request.sourcePublicID.join(QLatin1Char(','));
    const QByteArray addresses = joined.toLatin1();
    const QByteArray contract = request.walletType.address.toLatin1();
    std::vector<transactionDataS> records;
    std::string source;
    const uint16_t status
        = api.Transactions(libraryType(code), addresses.constData(), &records, contract.constData(), &source);
    QList<transactionDataS> list;
    // A rate limit still passes on whatever records came with it, next to its status. Any other
    // error gives an empty list.
    if (status == KtInfo::EC_NO_ERROR || status == KtInfo::EC_PREVIOUS_COMMAND_NOT_COMPLETED)
        list = distinctHistory(records, baseType(code) == KtInfo::BT_eos);
    // The source as the library names it: a rate limit is the status's to tell, in words the list
    // makes as they are shown.
    emit transactionsFilled(KtInfo::ErrorCodeE(status), request.walletType, request.sourcePublicID, list,
        QString::fromStdString(source));
    // A user-added network's explorer often has no history service: only its rate limit counts.
    const bool userNetwork = baseType(code) == KtInfo::BT_ethereumCustom;
    // A service that does not support history is not a failure on any network. For a user-added
    // network a general error is not reported either, while a rate limit is; elsewhere both are.
    const bool failed = status != KtInfo::EC_NO_ERROR && status != KtInfo::EC_INS_NOT_SUPPORTED
        && (!userNetwork || status == KtInfo::EC_PREVIOUS_COMMAND_NOT_COMPLETED);
    completion::report(this, failed, status, code,
        QStringLiteral("Transactions history failed for %1 : %2").arg(hexType(code), joined));
}

void KtLib::TransactionDetails(KtInfo::WalletTypeE walletType, const QString& txID, const QString& context)
{
    if (isFinishing())
        return;
    const detailsRequestS request{ walletType, txID, context };
    const bool start = detailsQueue.put(request, [](const detailsRequestS& a, const detailsRequestS& b) {
        // The context is part of the comparison because the answer carries it back: two callers
        // asking for one transaction under different contexts must each get their own signal.
        return a.walletType == b.walletType && a.txID == b.txID && a.context == b.context;
    });
    if (start)
        startDrain(
            "TransactionDetails", detailsQueue, [this](const detailsRequestS& r) { serveDetails(r); },
            [this](const detailsRequestS& r, KtInfo::ErrorCodeE err) {
                emit transactionDetailsFilled(err, r.walletType, r.txID, transactionDataS(), QString(), r.context);
            });
}

void KtLib::serveDetails(const detailsRequestS& request)
{
    char source[kSourceInfoSize] = {};
    transactionDataS record;
    const QByteArray id = request.txID.toLatin1();
    const uint16_t status
        = api.TransactionDetails(libraryType(quint32(request.walletType)), id.constData(), &record, source);
    // The record is passed on whatever the status is, so after an error it holds only what the
    // call left in it. Receivers must check the status before using it.
    emit transactionDetailsFilled(
        KtInfo::ErrorCodeE(status), request.walletType, request.txID, record, sourceText(source), request.context);
    completion::report(this, completion::serviceFailed(status), status, quint32(request.walletType),
        QStringLiteral("Transaction details failed for %1 : %2").arg(hexType(quint32(request.walletType)), request.txID));
}

void KtLib::ExchangeFiatValue(
    const QList<KtInfo::walletTypeWithAddressS>& walletTypes, const QList<KtInfo::FiatTypeE>& fiatID)
{
    // An empty type list ends here without a signal, so a caller must not wait for one.
    if (isFinishing() || walletTypes.isEmpty())
        return;
    // No comparison is passed here, unlike in the other queued operations, so a request is not
    // matched against those already waiting.
    if (fiatQueue.putAlways(fiatRequestS{ walletTypes, fiatID }))
        startDrain(
            "ExchangeFiatValue", fiatQueue, [this](const fiatRequestS& r) { serveFiat(r); },
            [this](const fiatRequestS&, KtInfo::ErrorCodeE err) {
                // Both signals are sent, in the same order as in serveFiat, so a listener to
                // either one gets its answer.
                emit exchangeFiatValueFilled(err, {});
                emit exchangeCurrencyInfoFilled(err, {});
            });
}

void KtLib::serveFiat(const fiatRequestS& request)
{
    // kept and ids grow together, so position i means the same currency in both and in the
    // library's reply. With three types of which the second has no identifier, two identifiers are
    // sent and the second reply record belongs to the third type. A skipped type is simply absent
    // from the results.
    QList<KtInfo::walletTypeWithAddressS> kept;
    QStringList ids;
    for (const KtInfo::walletTypeWithAddressS& type : request.walletTypes) {
        const QString id = assetIdQString(type);
        if (id.isEmpty())
            continue;
        kept.append(type);
        ids.append(id);
    }
    const QByteArray codes = ids.join(QLatin1Char(',')).toLatin1();
    std::vector<int32_t> fiats;
    for (KtInfo::FiatTypeE fiat : request.fiatID)
        fiats.push_back(int32_t(fiat));
    std::vector<cryptoFiatValuesS> records;
    const uint16_t status = api.ExchangeFiatValue(codes.constData(), fiats, &records);
    QList<QPair<QPair<KtInfo::WalletTypeE, KtInfo::FiatTypeE>, KtInfo::CurrencyValuesS>> values;
    QHash<KtInfo::walletTypeWithAddressS, cryptoFiatDetailS> info;
    // Records are matched to currencies by position alone, so the reply is used only when the
    // counts agree. Otherwise both results stay empty while the status is passed on as it came.
    if (status == KtInfo::EC_NO_ERROR && records.size() == size_t(kept.size()))
        for (qsizetype i = 0; i < kept.size(); ++i) {
            const cryptoFiatValuesS& record = records[size_t(i)];
            info.insert(kept[i], record);
            for (KtInfo::FiatTypeE fiat : request.fiatID) {
                const auto found = record.fiatValues.find(::FiatTypeE(uint32_t(fiat)));
                // A fiat currency the service gave no value for is left out rather than reported
                // as zero. Two types and three fiats with one value missing give five entries.
                if (found == record.fiatValues.end())
                    continue;
                KtInfo::CurrencyValuesS value;
                value.currentValue = uint256_t(found->second.fiatMilUnits);
                value.min24h = uint256_t(found->second.min24hMilUnits);
                value.max24h = uint256_t(found->second.max24hMilUnits);
                values.append({ { kept[i].walletType, fiat }, value });
            }
        }
    emit exchangeFiatValueFilled(KtInfo::ErrorCodeE(status), values);
    emit exchangeCurrencyInfoFilled(KtInfo::ErrorCodeE(status), info);
    // With no usable type there is no first entry to read, so the error type stands in for it in
    // the report.
    const quint32 first = kept.isEmpty() ? quint32(KtInfo::WT_err_walletType) : quint32(kept.first().walletType);
    completion::report(this, completion::serviceFailed(status), status, first,
        QStringLiteral("Exchange fiat value failed for %1 : %2 - %3 : %4")
            .arg(kept.isEmpty() ? QString() : fullTypeString(kept.first()))
            .arg(kept.size())
            .arg(request.fiatID.isEmpty() ? QString() : hexType(quint32(request.fiatID.first())))
            .arg(request.fiatID.size()));
}

// ---- one worker per call ----

void KtLib::TransactionStatus(KtInfo::WalletTypeE walletType, const QStringList& txID)
{
    launch(
        "TransactionStatus",
        [this, walletType, txID] {
            // Duplicates go first, which leaves at most one empty id, so a single removeOne clears
            // them all: "a", "", "a", "" becomes "a", "" and then "a". The ids, the joined text
            // and the status bytes must agree in number and order.
            QStringList ids = txID;
            ids.removeDuplicates();
            ids.removeOne(QString());
            const QString joined = ids.join(QLatin1Char(','));
            const QByteArray text = joined.toLatin1();
            // One byte per id, in the order of the ids. The library is told the count, and the
            // bytes are read back by position.
            std::vector<uint8_t> statuses(size_t(ids.size()), 0);
            const uint16_t status = api.TransactionStatus(
                libraryType(quint32(walletType)), text.constData(), statuses.data(), uint32_t(statuses.size()));
            QHash<QString, KtInfo::TransactionStatusE> stats;
            if (status == KtInfo::EC_NO_ERROR) {
                // Solana ids are base58, where case matters, so they stay as given. Ids of other
                // types become upper-case keys, and receivers must look them up that way: "0xab"
                // is found under "0XAB".
                const bool solana = baseType(quint32(walletType)) == KtInfo::BT_solana;
                for (qsizetype i = 0; i < ids.size(); ++i)
                    stats.insert(solana ? ids[i] : ids[i].toUpper(), statusOfByte(statuses[size_t(i)]));
            }
            emit transactionStatusFilled(KtInfo::ErrorCodeE(status), walletType, stats);
            completion::report(this, status != KtInfo::EC_NO_ERROR, status, quint32(walletType),
                QStringLiteral("Transaction status failed for %1 : %2").arg(hexType(quint32(walletType)), joined));
        },
        [this, walletType](KtInfo::ErrorCodeE err) { emit transactionStatusFilled(err, walletType, {}); });
}

void KtLib::AddressExists(
    KtInfo::WalletTypeE walletType, const QString& sourcePublicID, bool explicitCall, bool internalCall)
{
    launch(
        "AddressExists",
        [this, walletType, sourcePublicID, explicitCall, internalCall] {
            // Holds false until the library says otherwise. After an error it is no statement
            // about the address, so the status must be read with it. The two call flags do not
            // affect the check; they are only handed back in the signal.
            bool exists = false;
            const QByteArray address = sourcePublicID.toLatin1();
            const uint16_t status
                = api.AddressExists(int32_t(libraryType(quint32(walletType))), address.constData(), &exists);
            emit addressExistsFilled(
                KtInfo::ErrorCodeE(status), walletType, sourcePublicID, exists, explicitCall, internalCall);
            completion::report(this, status != KtInfo::EC_NO_ERROR, status, quint32(walletType),
                QStringLiteral("Address exists failed for %1 %2").arg(hexType(quint32(walletType)), sourcePublicID));
        },
        [this, walletType, sourcePublicID, explicitCall, internalCall](KtInfo::ErrorCodeE err) {
            emit addressExistsFilled(err, walletType, sourcePublicID, false, explicitCall, internalCall);
        });
}

void KtLib::AddressesVerify(KtInfo::WalletTypeE walletType, const QList<QMap<QString, QString>>& addresessData)
{
    launch(
        "AddressVerify",
        [this, walletType, addresessData] {
            std::vector<int32_t> results(size_t(addresessData.size()), 0);
            QStringList items;
            QStringList accounts;
            // Only EOS accounts are written into the text and into accounts. For other types both
            // stay empty, and so does the result, even on success.
            if (baseType(quint32(walletType)) == KtInfo::BT_eos)
                for (const QMap<QString, QString>& record : addresessData) {
                    // One item is account:owner:active. A missing key gives an empty field, so the
                    // separators stay in place: an account "acc" with owner "K1" and no active key
                    // becomes "acc:K1:".
                    items.append(QStringList{ record.value(QStringLiteral("account")),
                        record.value(QStringLiteral("owner")), record.value(QStringLiteral("active")) }
                            .join(QLatin1Char(':')));
                    accounts.append(record.value(QStringLiteral("account")));
                }
            const QString joined = items.join(QLatin1Char(','));
            const QByteArray text = joined.toUtf8();
            const uint16_t status = api.VerifyAddress(
                libraryType(quint32(walletType)), text.constData(), results.data(), uint32_t(results.size()));
            QHash<QString, KtInfo::AddressVerifiedE> verified;
            // accounts and results both follow the order of the records, so result i belongs to
            // account i. If an account appears twice, its later result is the one kept.
            if (status == KtInfo::EC_NO_ERROR)
                for (qsizetype i = 0; i < accounts.size(); ++i)
                    verified.insert(accounts[i], KtInfo::AddressVerifiedE(results[size_t(i)]));
            emit addressVerifiedFilled(KtInfo::ErrorCodeE(status), walletType, verified);
            completion::report(this, status != KtInfo::EC_NO_ERROR, status, quint32(walletType),
                QStringLiteral("Address Verified failed for %1 %2").arg(hexType(quint32(walletType)), joined));
        },
        [this, walletType](KtInfo::ErrorCodeE err) { emit addressVerifiedFilled(err, walletType, {}); });
}

void KtLib::SpenderBalance(
    const KtInfo::walletTypeWithAddressS& walletType, const QStringList& sourcePublicID, const QString& spender)
{
    launch(
        "SpenderBalance",
        [this, walletType, sourcePublicID, spender] {
            const quint32 code = quint32(walletType.walletType);
            const QString joined = sourcePublicID.join(QLatin1Char(','));
            const QByteArray addresses = joined.toLatin1();
            const QByteArray contract = walletType.address.toLatin1();
            const QByteArray spenderText = spender.toLatin1();
            // One reply per address, allocated beforehand because the library fills the array in
            // place and is told its length.
            std::vector<balanceReply> records(size_t(sourcePublicID.size()));
            const uint16_t status = api.SpenderBalance(libraryType(code), addresses.constData(), records.data(),
                uint32_t(records.size()), contract.constData(), spenderText.constData());
            QList<balanceReply> list;
            // The list has one entry per address, in the order of sourcePublicID; after an error
            // it is empty.
            if (status == KtInfo::EC_NO_ERROR)
                list = QList<balanceReply>(records.begin(), records.end());
            completion::report(this, status != KtInfo::EC_NO_ERROR, status, code,
                QStringLiteral("Spender balance failed for %1 : %2").arg(fullTypeString(walletType), joined));
            emit spenderBalanceFinished(KtInfo::ErrorCodeE(status), walletType, sourcePublicID, spender, list);
        },
        [this, walletType, sourcePublicID, spender](KtInfo::ErrorCodeE err) {
            emit spenderBalanceFinished(err, walletType, sourcePublicID, spender, {});
        });
}

void KtLib::OutboundTransactionsCount(KtInfo::WalletTypeE walletType, const QString& sourcePublicID)
{
    launch(
        "OutboundTransactionsCount",
        [this, walletType, sourcePublicID] {
            // Zero is also a true answer for an address that has sent nothing, so receivers must
            // read the status before the count.
            uint64_t count = 0;
            const QByteArray address = sourcePublicID.toLatin1();
            const uint16_t status
                = api.OutboundTransactionsCount(libraryType(quint32(walletType)), address.constData(), &count);
            emit outboundTransactionsCountFilled(KtInfo::ErrorCodeE(status), walletType, sourcePublicID, count);
            completion::report(this, status != KtInfo::EC_NO_ERROR, status, quint32(walletType),
                QStringLiteral("Outbound transactions count failed for %1 : %2")
                    .arg(hexType(quint32(walletType)), sourcePublicID));
        },
        [this, walletType, sourcePublicID](KtInfo::ErrorCodeE err) {
            emit outboundTransactionsCountFilled(err, walletType, sourcePublicID, 0);
        });
}

void KtLib::ExchangeSupportedCurrencies(KtInfo::ExchangeCurrencyTypeE currencyType)
{
    launch(
        "ExchangeSupportedCurrencies",
        [this, currencyType] {
            std::vector<char> buffer(size_t(kSupportedCurrenciesSize), 0);
            const uint16_t status = callGrowing<char, uint32_t>(buffer,
                [&](char* p, uint32_t* n) { return api.ExchangeSupportedCurrencies(int32_t(currencyType), p, n); });
            QString text;
            if (status == KtInfo::EC_NO_ERROR) {
                // If the returned length includes the terminating zero, it is taken off here.
                // Otherwise it would become a character at the end of the last currency's name.
                if (!buffer.empty() && buffer.back() == 0)
                    buffer.pop_back();
                text = QString::fromUtf8(buffer.data(), qsizetype(buffer.size()));
            }
            // Splitting an empty text with KeepEmptyParts gives one empty string, not an empty
            // list. An error therefore shows up as a list of size 1, the same shape the failure
            // callback below sends.
            emit exchangeSupportedCurrenciesFilled(
                KtInfo::ErrorCodeE(status), currencyType, text.split(QLatin1Char(','), Qt::KeepEmptyParts));
            completion::report(this, status != KtInfo::EC_NO_ERROR, status, quint32(KtInfo::WT_err_walletType),
                QStringLiteral("Exchange supported currencies failed for %1").arg(hexType(quint32(currencyType))));
        },
        [this, currencyType](KtInfo::ErrorCodeE err) {
            emit exchangeSupportedCurrenciesFilled(err, currencyType, QStringList{ QString() });
        });
}
