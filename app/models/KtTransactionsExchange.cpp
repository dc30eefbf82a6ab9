// The transaction list's exchanges: estimates and offers asked of the partners, exchange orders
// signed on the device and registered with the backend, the orders kept until their deposit is
// broadcast, and the backend's exchange records, to which the history rows of deposits and payouts
// are linked.
//
// The device's signature of an order waits for the user: it runs on a bridge worker, one order at
// a time in the order the offers came, and the list goes on with the order's registration when the
// signature is back.

#include "models/KtTransactions.h"

#include "models/KtCurrencies.h"
#include "models/KtFiatCurrencies.h"
#include "models/KtWallets.h"
#include "types/AddressRules.h"
#include "types/FullTypeText.h"
#include "types/WalletTypeTable.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

// Clears bits 17 to 24 of a wallet type and keeps the others. The cleared bits are those the base
// type is read from, so what remains of a fiat wallet type can be compared with a FiatTypeE.
constexpr quint32 kFiatBaseBits = 0xFE01FFFF;

// Marks the raw number Valid whatever it is, zero included, so that a zero from the backend stays
// apart from the plain KtAmount() sent where there is no amount.
KtAmount validAmount(const uint256_t &value)
{
    KtAmount a;
    a.value = value;
    a.state = KtAmount::Valid;
    return a;
}

KtAmount idAmount(quint64 id)
{
    return KtAmount(std::uint64_t(id));
}

// "12345-2" gives "12345"; an id without a dash comes back whole, and one that starts with a dash
// gives an empty string.
QString cutAtDash(const QString &id)
{
    const qsizetype dash = id.indexOf(QLatin1Char('-'));
    return dash < 0 ? id : id.left(dash);
}

// The result of currencyMultiplier is not looked at: without a currency list, m goes back as it
// was constructed.
uint256_t multiplierOf(const KtCurrencies *currencies, KtInfo::WalletTypeE type)
{
    uint256_t m;
    if (currencies)
        currencies->currencyMultiplier(type, &m);
    return m;
}

} // namespace

// ---- requests ----

int KtTransactions::findExchangeRequest(KtInfo::WalletTypeE fromType, KtInfo::WalletTypeE toType, const KtAmount &amount) const
{
    // Requests are appended, so of two with the same types and amount the older is found first.
    // The exchangeID takes no part in the match, hence the amount has to come back from the
    // backend exactly as it was sent.
    for (int i = 0; i < exchangeRequests.size(); ++i) {
        const ExchangeRequest &r = exchangeRequests.at(i);
        if (r.fromType == fromType && r.toType == toType && r.fromAmount == amount)
            return i;
    }
    return -1;
}

// Answers an offer that cannot go on. The addresses come from the remembered request; with a null
// request they are sent empty. The flag after the amount is true, which marks the signal as the
// answer to an offer and not to an estimate.
void KtTransactions::emitOfferFailure(KtInfo::ErrorCodeE err, const QString &exchangeID, KtInfo::WalletTypeE ft, KtInfo::WalletTypeE tt,
                                      const KtAmount &fromAmount, const ExchangeRequest *request)
{
    emit exchangeDetailsFilled(err, exchangeID, ft, QString(), request ? request->fromPublicID : QString(), tt, QString(),
                               request ? request->toPublicID : QString(), request ? request->refundPublicID : QString(), fromAmount, true, QString(),
                               QString(), KtAmount(), KtAmount(), QString(), now(), false, QString());
}

// Three paths start here. Fiat orders are created at once, without the device. Estimates are asked
// and answered without being remembered. Offers are remembered in exchangeRequests, then go
// through onExchangeDetailsFilled, the signing queue and onExchangeTransactionFilled, which
// removes the request.
void KtTransactions::getExchangeDetails(uchar device, const QString &exchangeID, KtInfo::WalletTypeE fromType, const QString &fromPublicID,
                                        KtInfo::WalletTypeE toType, const QString &toPublicID, KtAmount fromAmount,
                                        KtInfo::ExchangeOfferTypeE offerType, bool getOffer, const QString &refundPublicID)
{
    fromAmount.state = KtAmount::Valid;
    // Captures by reference, so the signal carries the amount as it stands at the moment of the
    // refusal.
    auto refuse = [&] {
        emit exchangeDetailsFilled(KtInfo::EC_WRONG_PARAMETER_VALUE, exchangeID, fromType, QString(), fromPublicID, toType, QString(), toPublicID,
                                   refundPublicID, fromAmount, getOffer, QString(), QString(), KtAmount(), KtAmount(), QString(), now(), false, QString());
    };
    if (baseType(quint32(fromType)) == KtInfo::BT_fiat) {
        // Buying with fiat: the amount in the selected fiat's terms, then the order at once.
        const auto paidIn = KtInfo::FiatTypeE(quint32(fromType) & kFiatBaseBits);
        // When the fiat paid in is the selected one, or there is no fiat model, the amount is
        // passed on as it was entered.
        if (fiat && paidIn != fiat->fiatCurrency()) {
            const KtAmount paid = fiat->currencyValue(toType, paidIn, 0);
            // This price is the divisor below, so a zero is refused along with an invalid price.
            const KtAmount selected = fiat->currencyValue(toType, fiat->fiatCurrency(), 0);
            // Without both prices there is no amount to send.
            if (!paid.isValid() || !selected.isValid() || selected.value == uint256_t()) {
                refuse();
                return;
            }
            // With 100 entered, a price of 50 in the fiat paid in and 40 in the selected one, the
            // order is for 100 * 50 / 40 = 125. Multiplying first matters with whole numbers: 50 /
            // 40 taken first would be 1 and leave 100.
            fromAmount = validAmount(fromAmount.value * paid.value / selected.value);
        }
        KtInfo::cetParametersS params;
        params.exchangeID = exchangeID;
        params.fromCurrency = KtInfo::walletTypeWithAddressS(fromType);
        params.toCurrency = currencies ? currencies->typeWithAddress(toType) : KtInfo::walletTypeWithAddressS(toType);
        params.fromAmount = fromAmount.value;
        params.toAddress = wallets ? wallets->convertAddressToRole(toType, toPublicID, QStringLiteral("displayName")) : toPublicID;
        params.refundAddress = refundPublicID;
        params.fromMultiplier = multiplierOf(currencies, fromType);
        params.toMultiplier = multiplierOf(currencies, toType);
        if (lib)
            lib->CreateExchangeTransaction(params);
        // No request is kept for a fiat order, so its answer must be handled in
        // onExchangeTransactionFilled before the lookup there, which would find nothing.
        return;
    }
    const KtInfo::walletTypeWithAddressS from = currencies ? currencies->typeWithAddress(fromType) : KtInfo::walletTypeWithAddressS();
    const KtInfo::walletTypeWithAddressS to = currencies ? currencies->typeWithAddress(toType) : KtInfo::walletTypeWithAddressS();
    // A type of -1 stands for a currency that has no usable entry. An empty exchangeID is refused
    // here because onExchangeDetailsFilled drops such answers without a signal, and the caller
    // would wait for nothing.
    if (from.walletType == KtInfo::WalletTypeE(-1) || to.walletType == KtInfo::WalletTypeE(-1) || exchangeID.isEmpty()) {
        refuse();
        return;
    }
    // Appended before the backend is asked, so that the answer finds it. It keeps what the answer
    // does not bring back: the device, the three addresses and the offer type.
    if (getOffer)
        exchangeRequests.append({device, exchangeID, fromType, fromPublicID, toType, toPublicID, fromAmount, refundPublicID, offerType});
    if (lib)
        lib->ExchangeDetails({from}, {to}, fromAmount, offerType, exchangeID, getOffer);
}

void KtTransactions::onExchangeDetailsFilled(KtInfo::ErrorCodeE err, QList<KtInfo::walletTypeWithAddressS> from, QList<KtInfo::walletTypeWithAddressS> to,
                                             KtAmount fromAmount, QString exchangeID, bool isOffer, QList<KtInfo::fullExchangeDetailsS> details)
{
    if (exchangeID.isEmpty() || from.size() != 1 || to.size() != 1)
        return;
    // Requests are stored under the caller's types, so the currencies of the answer are mapped
    // back to those types before the lookup.
    const KtInfo::WalletTypeE ft = currencies ? currencies->findCurrency(from.first()) : from.first().walletType;
    const KtInfo::WalletTypeE tt = currencies ? currencies->findCurrency(to.first()) : to.first().walletType;
    // An estimate ends here: it has no request to remove and nothing to sign. An empty list of
    // details is sent on as an amount that was not set.
    if (!isOffer) {
        const KtAmount expected = details.isEmpty() ? KtAmount() : validAmount(details.first().toAmount);
        emit exchangeDetailsFilled(err, exchangeID, ft, QString(), QString(), tt, QString(), QString(), QString(), fromAmount, false, QString(), QString(),
                                   expected, KtAmount(), QString(), now(), false, QString());
        return;
    }
    const int k = findExchangeRequest(ft, tt, fromAmount);
    if (k < 0) {
        emitOfferFailure(KtInfo::EC_WRONG_PARAMETER_VALUE, exchangeID, ft, tt, fromAmount, nullptr);
        return;
    }
    // A copy, since the entry is removed below while its addresses are still needed for the
    // failure signal.
    const ExchangeRequest request = exchangeRequests.at(k);
    // A success without an offer has nothing to sign: the device is not asked.
    if (err != KtInfo::EC_NO_ERROR || details.isEmpty()) {
        exchangeRequests.removeAt(k);
        // The backend's own error is passed on; a success with an empty list is turned into
        // EC_WRONG_DATA, so that the receiver does not take it for an offer.
        emitOfferFailure(err != KtInfo::EC_NO_ERROR ? err : KtInfo::EC_WRONG_DATA, exchangeID, ft, tt, fromAmount, &request);
        return;
    }
    // Of several details the first one's offer is signed. The request stays in exchangeRequests
    // meanwhile, because onExchangeTransactionFilled looks it up again once the order is
    // registered.
    signingQueue.append({request, from.first(), to.first(), fromAmount, exchangeID, details.first().offerId, ft, tt});
    startNextSigning();
}

// Starts the head of the queue unless an order is already with the device. It is called when an
// order is queued and again when one is done, so the queue empties itself one order at a time.
void KtTransactions::startNextSigning()
{
    if (signingBusy || signingQueue.isEmpty())
        return;
    signingBusy = true;
    // Copied because continueSigning removes the head of the queue and goes on using the order it
    // was given. The entry itself stays queued while the device is asked.
    const exchangeSigningS signing = signingQueue.first();
    // Without a bridge the order takes the same path as a failed signature: an empty id, the
    // failure signal, then the next order.
    if (!lib) {
        continueSigning(signing, QString());
        return;
    }
    // The worker may outlive the list, so it captures the bridge and this guarded pointer, not the
    // list itself.
    QPointer<KtTransactions> self(this);
    KtLib *bridge = lib;
    // The answer is taken on the GUI thread, where the list lives and is destroyed (the bridge has
    // a thread of its own): a list destroyed meanwhile gets nothing.
    auto resume = [self, signing](const QString &orderId) {
        // Posted to the application object, which does not depend on the list being alive. The
        // pointer is tested inside the queued call, on the thread that destroys the list, so the
        // list cannot go away between the test and the use.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, signing, orderId] {
                if (self)
                    self->continueSigning(signing, orderId);
            },
            Qt::QueuedConnection);
    };
    // Both callbacks end in resume, the second with an empty id. An outcome that did not reach
    // continueSigning would leave signingBusy set, and no later order would be started.
    bridge->launchWorker(
        QStringLiteral("CreateExchangeTransactionID"),
        [bridge, signing, resume](ObjThread *thread) {
            bridge->beginWorker(thread);
            const ExchangeRequest &r = signing.request;
            const QString orderId = bridge->CreateExchangeTransactionID(r.device, signing.exchangeID, signing.from, signing.to, signing.fromAmount,
                                                                        r.fromPublicID, r.toPublicID, r.refundPublicID);
            resume(orderId);
            bridge->endWorker(thread);
        },
        [resume](KtInfo::ErrorCodeE) { resume(QString()); });
}

// Second half of the signing, back on the GUI thread. An empty orderId means the device gave no
// signature; otherwise the order is registered with the backend, whose answer arrives in
// onExchangeTransactionFilled.
void KtTransactions::continueSigning(const exchangeSigningS &signing, const QString &orderId)
{
    // The finished order is the head of the queue, since one runs at a time and new ones are added
    // at the end.
    if (!signingQueue.isEmpty())
        signingQueue.removeFirst();
    // Cleared before the signal and the call at the end, as startNextSigning returns at once while
    // it is set.
    signingBusy = false;
    const ExchangeRequest &r = signing.request;
    if (orderId.isEmpty()) {
        // After a failed signature no registration follows that would take the request out, so it
        // is removed here. It is found by its value, as the list may have changed since the order
        // was queued.
        exchangeRequests.removeOne(r);
        emitOfferFailure(KtInfo::EC_WRONG_DATA, signing.exchangeID, signing.ft, signing.tt, signing.fromAmount, &r);
    } else if (lib) {
        KtInfo::cetParametersS params;
        params.exchangeID = signing.exchangeID;
        params.fromCurrency = signing.from;
        params.toCurrency = signing.to;
        params.fromAmount = signing.fromAmount.value;
        const QString role = QStringLiteral("displayName");
        params.fromAddress = wallets ? wallets->convertAddressToRole(signing.from.walletType, r.fromPublicID, role) : r.fromPublicID;
        params.toAddress = wallets ? wallets->convertAddressToRole(signing.to.walletType, r.toPublicID, role) : r.toPublicID;
        // A refund comes back in the currency that was paid, so its address is converted with the
        // from type, not the to type.
        params.refundAddress = wallets ? wallets->convertAddressToRole(signing.from.walletType, r.refundPublicID, role) : r.refundPublicID;
        // The offer chosen by the partner's answer and the id the order was signed under travel
        // together; the backend gets both in one call.
        params.offerId = signing.offerId;
        params.deviceTxId = orderId;
        params.fromMultiplier = multiplierOf(currencies, signing.ft);
        params.toMultiplier = multiplierOf(currencies, signing.tt);
        lib->CreateExchangeTransaction(params);
    }
    // Reached after a success and after a failure alike, so one refused order does not hold up
    // those behind it.
    startNextSigning();
}

void KtTransactions::onExchangeTransactionFilled(KtInfo::ErrorCodeE err, KtInfo::fullExchangeTransactionS offer)
{
    const KtInfo::WalletTypeE tt = currencies ? currencies->findCurrency(offer.toCurrency) : offer.toCurrency.walletType;
    const KtAmount fromAmount = validAmount(offer.fromAmount);
    const KtAmount expected = validAmount(offer.expectedTo);
    const KtAmount id = idAmount(offer.exchangeTransactionID);
    // Fiat orders have no remembered request, so the signal is filled from the offer alone. Its
    // offer flag is false and the order text is left empty.
    if (baseType(quint32(offer.fromCurrency.walletType)) == KtInfo::BT_fiat) {
        emit exchangeDetailsFilled(err, offer.exchangeID, offer.fromCurrency.walletType, offer.fromTypeExchange, offer.fromAddress, tt, offer.toTypeExchange,
                                   offer.toAddress, offer.refundAddress, fromAmount, false, offer.destinationAddress, offer.destinationExtraId, expected, id,
                                   QString(), offer.validUntil, offer.kycRequired, offer.kycAddress);
        return;
    }
    const KtInfo::WalletTypeE ft = currencies ? currencies->findCurrency(offer.fromCurrency) : offer.fromCurrency.walletType;
    const int k = findExchangeRequest(ft, tt, fromAmount);
    // With no request to match, the order is not kept for a deposit; the signal reports the error
    // with the addresses the backend gave.
    if (k < 0) {
        emit exchangeDetailsFilled(KtInfo::EC_WRONG_PARAMETER_VALUE, offer.exchangeID, ft, offer.fromTypeExchange, offer.fromAddress, tt,
                                   offer.toTypeExchange, offer.toAddress, offer.refundAddress, fromAmount, true, offer.destinationAddress,
                                   offer.destinationExtraId, expected, id, QString(), offer.validUntil, offer.kycRequired, offer.kycAddress);
        return;
    }
    // Taken out on success and on error alike: this answer is the last use of the request.
    const ExchangeRequest request = exchangeRequests.takeAt(k);
    if (err == KtInfo::EC_NO_ERROR) {
        // The order has no deposit hash yet and cannot be linked to a row, so it waits in
        // createdExchanges under the backend's number until completeCreatedExchange gets the hash.
        // Its wallet type is the paying side's.
        ExchangeRecord record;
        record.walletType = ft;
        record.status = KtInfo::ETS_Waiting;
        record.timeStamp = now();
        record.fromType = ft;
        record.toType = tt;
        record.amountFrom = fromAmount;
        record.amountTo = expected;
        record.fromAddress = offer.fromAddress;
        record.toAddress = offer.toAddress;
        record.refundAddress = offer.refundAddress;
        record.toID = offer.toExtraId;
        record.refundID = offer.refundExtraId;
        record.exchangeTxId = offer.exchangeTxString;
        record.exchangeId = offer.exchangeID;
        record.offerType = request.offerType;
        record.kycAddress = offer.kycAddress;
        createdExchanges.insert(offer.exchangeTransactionID, record);
    }
    // The id, addresses and amount are those of the request, so the caller gets back the very
    // strings it passed to getExchangeDetails.
    emit exchangeDetailsFilled(err, request.exchangeID, ft, offer.fromTypeExchange, request.fromPublicID, tt, offer.toTypeExchange, request.toPublicID,
                               request.refundPublicID, request.fromAmount, true, offer.destinationAddress, offer.destinationExtraId, expected, id,
                               offer.exchangeTxString, offer.validUntil, offer.kycRequired, offer.kycAddress);
}

// Turns a waiting order into a record that rows can be linked to, once its deposit has a hash. An
// unknown number does nothing, and neither does a second call for the same one, as the first
// erased the entry.
void KtTransactions::completeCreatedExchange(quint64 exchangeTransactionID, const QString &txHash)
{
    const auto found = createdExchanges.constFind(exchangeTransactionID);
    if (found == createdExchanges.constEnd())
        return;
    // Copied before the erase, which makes the iterator unusable.
    ExchangeRecord record = found.value();
    createdExchanges.erase(found);
    record.payinTxId = txHash;
    // The hash under which exchangeRecordIndex lists the record and linkRowToExchange finds the
    // deposit's row.
    record.txHash = txHash;
    {
        // upsertExchangeRecord takes no lock itself; its caller must hold this one. The block ends
        // it before the rows are linked.
        QMutexLocker lock(&exchangeMutex);
        upsertExchangeRecord(record, record.fromAddress);
    }
    relinkExchangeRows(false, {});
}

// ---- the backend's records ----

void KtTransactions::onMetaTransactionsFilled(KtInfo::ErrorCodeE err, KtInfo::walletTypeWithAddressS, QStringList,
                                              QList<KtInfo::metaTransactionS> filledTransactions)
{
    if (err == KtInfo::EC_NO_ERROR) {
        // Held until after relinkExchangeRows, so the record numbers in "changed" stay true while
        // rows are matched with them. This is the case in which exchangeRecordIndex finds the
        // mutex taken.
        QMutexLocker lock(&exchangeMutex);
        QList<int> changed;
        for (const KtInfo::metaTransactionS &element : std::as_const(filledTransactions)) {
            const QStringList &v = element.details;
            // The fields are read by position up to 15, so a list of another length is skipped. An
            // empty field 4 is skipped too: it is the deposit's hash, without which no row can be
            // found.
            if (element.kind != 0 || v.size() != 16 || v.at(4).isEmpty())
                continue;
            ExchangeRecord r;
            r.status = element.status;
            r.timeStamp = element.time;
            r.fromTypeFull = fullTypeFromString(v.at(0));
            r.toTypeFull = fullTypeFromString(v.at(1));
            r.fromType = currencies ? currencies->findCurrency(r.fromTypeFull) : KtInfo::WalletTypeE(-1);
            r.toType = currencies ? currencies->findCurrency(r.toTypeFull) : KtInfo::WalletTypeE(-1);
            r.amountFrom = amountOfRecordText(v.at(2));
            r.amountTo = amountOfRecordText(v.at(3));
            // Brought to the letter case of its type, as the hashes of the rows are, because the
            // index compares them exactly.
            r.payinTxId = normalizeCaseForType(quint32(r.fromType), v.at(4));
            r.payoutTxId = normalizeCaseForType(quint32(r.toType), v.at(5));
            r.fromAddress = v.at(6);
            r.fromID = v.at(7);
            r.toAddress = v.at(8);
            r.toID = v.at(9);
            r.refundAddress = v.at(10);
            r.refundID = v.at(11);
            r.exchangeTxId = v.at(12);
            r.exchangeId = v.at(13);
            bool ok = false;
            const int offerType = v.at(14).toInt(&ok);
            // A text that is no number gives 0; "2" gives 2.
            r.offerType = ok ? offerType : 0;
            r.kycAddress = v.at(15);

            // Polkadot-family rows are matched by their second id, the hash before the "-".
            auto ownId = [](const ExchangeRecord &rec, const QString &id) {
                return baseType(quint32(rec.walletType)) == KtInfo::BT_polkadot ? cutAtDash(id) : id;
            };
            ExchangeRecord payin = r;
            // Set before ownId is called, which reads the record's wallet type to decide whether
            // the id is cut.
            payin.walletType = r.fromType;
            payin.txHash = ownId(payin, r.payinTxId);
            int c = upsertExchangeRecord(payin, r.fromAddress);
            // One exchange can touch two rows, the deposit and the payout, so it is stored as up
            // to two records that differ in wallet type and hash.
            if (!r.payoutTxId.isEmpty()) {
                // A refund is paid in the currency that was sent and to the refund address. For an
                // exchange of Bitcoin to Ethereum that was refunded, the second record is a
                // Bitcoin one.
                const bool refunded = r.status == KtInfo::ETS_Refunded;
                ExchangeRecord payout = r;
                payout.walletType = refunded ? r.fromType : r.toType;
                payout.txHash = ownId(payout, r.payoutTxId);
                const int d = upsertExchangeRecord(payout, refunded ? r.refundAddress : r.toAddress);
                if (c == -1)
                    c = d;
            }
            if (c != -1)
                changed.append(c);
        }
        if (!changed.isEmpty())
            relinkExchangeRows(false, changed);
    }
    lowerRefreshCount();
}

// Adds or replaces a record and returns its number, or -1 when there is nothing to show anew. A
// record is the same one if wallet type, hash and exchangeTxId agree. Call it with exchangeMutex
// held.
int KtTransactions::upsertExchangeRecord(const ExchangeRecord &record, const QString &address)
{
    for (int k = 0; k < exchangeRecords.size(); ++k) {
        ExchangeRecord &stored = exchangeRecords[k];
        if (stored.walletType != record.walletType || stored.txHash != record.txHash || stored.exchangeTxId != record.exchangeTxId)
            continue;
        // The status and the two types decide whether the record counts as changed. With all three
        // equal the stored one stays as it is and no row is repainted.
        if (stored.status == record.status && stored.fromType == record.fromType && stored.toType == record.toType)
            return -1;
        // Replaced in its place, as rows keep the record's number in exchangeIndex.
        stored = record;
        return k;
    }
    // Only the records of the device's own wallets are kept.
    if (!wallets || wallets->findAddress(record.walletType, address) < 0)
        return -1;
    exchangeRecords.append(record);
    return int(exchangeRecords.size()) - 1;
}

// ---- linking ----

KtTransactions::ExchangeRecordIndex KtTransactions::exchangeRecordIndex() const
{
    const bool locked = exchangeMutex.tryLock(); // held further up this thread's calls otherwise
    ExchangeRecordIndex index;
    index.reserve(exchangeRecords.size());
    for (int k = 0; k < exchangeRecords.size(); ++k) {
        const QPair<quint32, QString> key(quint32(exchangeRecords.at(k).walletType), exchangeRecords.at(k).txHash);
        // Where records share a type and a hash, the first keeps the key; a plain insert would let
        // the last one win.
        if (!index.contains(key))
            index.insert(key, k);
    }
    if (locked)
        exchangeMutex.unlock();
    return index;
}

// Builds the index for a single row. Loops build it once and use the other overload, or they would
// walk all records for every row.
QList<int> KtTransactions::linkRowToExchange(transactionRowS &row, const QList<int> &changed) const
{
    const ExchangeRecordIndex index = exchangeRecordIndex();
    return linkRowToExchange(row, changed, &index);
}

// Changes the row and returns the roles that changed; telling the views is left to the caller. A
// transfer with a record becomes an exchange, a linked exchange takes over the record's status,
// and anything else loses its link.
QList<int> KtTransactions::linkRowToExchange(transactionRowS &row, const QList<int> &changed, const ExchangeRecordIndex *recordIndex) const
{
    if (row.transactionType == KtInfo::TT_Transfer) {
        // Must agree with the hash stored by onMetaTransactionsFilled, which for Polkadot is the
        // part before the dash.
        const QString key = baseType(quint32(row.walletType)) == KtInfo::BT_polkadot ? row.secondaryHash : row.hash;
        const int k = recordIndex->value({quint32(row.walletType), key}, -1);
        if (k >= 0 && k < exchangeRecords.size()) {
            row.exchangeIndex = k;
            row.transactionType = KtInfo::TT_Exchange;
            row.exchangeStatus = exchangeRecords.at(k).status;
            return {TransactionTypeRole, ExchangeInfoRole};
        }
    } else if (row.transactionType == KtInfo::TT_Exchange && row.exchangeIndex >= 0 && row.exchangeIndex < exchangeRecords.size()) {
        const qint32 status = exchangeRecords.at(row.exchangeIndex).status;
        // A record can change while its status stays the same, for instance in its types;
        // "changed" makes such rows repaint too.
        if (status != row.exchangeStatus || changed.contains(row.exchangeIndex)) {
            row.exchangeStatus = status;
            return {ExchangeInfoRole};
        }
        return {};
    }
    // Also reached by an exchange row whose number is outside the list: it loses the link but
    // keeps its transaction type.
    row.exchangeIndex = -1;
    row.exchangeStatus = KtInfo::ETS_Invalid;
    return {};
}

void KtTransactions::relinkExchangeRows(bool modelLocked, const QList<int> &changed)
{
    Q_UNUSED(modelLocked); // the model mutex is recursive: taken here either way
    QMutexLocker lock(&modelMutex);
    const ExchangeRecordIndex index = exchangeRecordIndex();
    // Rows are gathered by role, so that each role is announced once for its rows: if rows 2 and 5
    // are newly linked, both roles list 2 and 5.
    QMap<int, QList<int>> changes;
    for (int i = 0; i < rows.size(); ++i) {
        for (int role : linkRowToExchange(rows[i], changed, &index))
            changes[role].append(i);
    }
    emitRoleChanges(changes);
}

QList<ExchangeRecord> KtTransactions::exchangeRecordList() const
{
    return exchangeRecords;
}
