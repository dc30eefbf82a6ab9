// Making a transaction: the currency's data copied into the parameter objects, generation, the
// speed-up of an own pending transaction, signing, broadcasting and the check of a planned
// transaction. The library does the work on its workers; its answers come back as signals.

#include "models/KtTransactions.h"

#include "models/KtCurrencies.h"
#include "models/KtCurrencyDetails.h"
#include "models/KtDelegatedReps.h"
#include "models/KtTransactionParameters.h"
#include "models/KtWallets.h"
#include "models/TransactionDecoding.h"
#include "types/AddressRules.h"
#include "types/FullTypeText.h"
#include "types/SettingsKeyParts.h"
#include "types/WalletTypeTable.h"

#include <algorithm>
#include <limits>

namespace {

// Sent to the library with each broadcast or speed-up request. The speed-up word is the first part
// of the string built by speedupContext; kSendContext goes as it is with SendTransaction.
const QString kSpeedupContext = QStringLiteral("txSpeedup");
const QString kSendContext = QStringLiteral("KtTransactions");
// Used by fillCurrencyParameters whenever no positive chain id can be read from the currency's
// network text.
constexpr qlonglong kChainIdNotGiven = 2147483647;
// Roles of the KtDelegatedReps model as generatedRecord uses them: the first finds the row holding
// the chosen representative's key, the second reads the id stored in the record.
constexpr int kDelegatedRepKeyRole = 267;
constexpr int kDelegatedRepIdRole = 257;

// Decides which parameter object is filled before generation and which one is read back for the
// record. A family with no case in fillCurrencyParameters gets no currency data at all.
enum class Family { Bitcoin, Ripple, Stellar, Eos, Bnb, Tron, Cardano, Polkadot, Solana, CryptoOrg, Evm, Other };

Family familyOf(KtInfo::WalletTypeE walletType)
{
    const quint32 type = quint32(walletType);
    // These two are told apart by their exact value and must be tested before the masked switch,
    // which sees only part of the number and could not single them out.
    if (type == KtInfo::WT_ripple)
        return Family::Ripple;
    if (type == KtInfo::WT_stellar)
        return Family::Stellar;
    // The mask keeps bits 17 to 24, so types that differ only in other bits share a family:
    // 0x60003 masks to 0x60000 and is Eos. A type with none of these bits set masks to 0 and
    // counts as Bitcoin.
    switch (type & 0x1FE0000u) {
    case 0:
        return Family::Bitcoin;
    case 0x60000:
        return Family::Eos;
    case 0x80000:
        return Family::Bnb;
    case 0xA0000:
        return Family::Tron;
    case 0xE0000:
        return Family::Cardano;
    case 0x100000:
        return Family::Polkadot;
    case 0x120000:
        return Family::Solana;
    case 0x140000:
        return Family::CryptoOrg;
    // Three masked values share one family because their transactions are all described by the
    // same Ethereum parameter object.
    case 0xC0000:
    case 0x1000000:
    case 0x1020000:
        return Family::Evm;
    default:
        return Family::Other;
    }
}

QString evmAddress(const QString &address)
{
    // Lowercasing comes first so that an upper-case "0X" is cut off too: "0XAB12" and "ab12" both
    // give "ab12". The sender and destination of an EVM record go through here and so have one
    // form.
    const QString lower = address.toLower();
    return lower.startsWith(QLatin1String("0x")) ? lower.mid(2) : lower;
}

QString speedupContext(const QString &source, uchar device, bool skip)
{
    // Packs what is needed to go on with the speed-up once the details are there. Device 1 without
    // skipping gives "txSpeedup", the escaped source, "1" and "false", joined by ";;". The source
    // is the one free text among the parts, hence the escaping; a change in the order or number of
    // parts must be matched wherever the context is read.
    return QStringList{kSpeedupContext, escapeKeyPart(source), QString::number(device), skip ? QStringLiteral("true") : QStringLiteral("false")}.join(
        QStringLiteral(";;"));
}

chosenInputS chosenOf(const txInputS &in)
{
    // Turns an input of a stored transaction into the form the Bitcoin parameters take; inputOf
    // goes the other way. The output index changes between signed and unsigned on the way, and
    // kind and flag are the same value under two names.
    return chosenInputS{in.txid, int(in.outputIndex), in.amount, in.address, in.kind};
}

txInputS inputOf(const chosenInputS &in)
{
    txInputS out;
    out.txid = in.txId;
    out.outputIndex = quint32(in.outputIndex);
    out.amount = in.amount;
    out.address = in.address;
    out.kind = in.flag;
    return out;
}

} // namespace

// ---- currency data ----

void KtTransactions::fillCurrencyParameters(KtInfo::WalletTypeE walletType)
{
    // Copies address, multiplier and ticker from the currency list into the family's own parameter
    // object. It overwrites what is there, except where the Tron and EVM cases hold back, so
    // values set by hand for the other families survive only if the caller skips this step.
    if (!parameters || !currencies)
        return;
    const QString address = currencies->currencyAddress(walletType);
    const KtAmount multiplier = KtAmount(currencies->currencyMultiplier(walletType));
    const QString ticker = currencies->currencyTicker(walletType);
    switch (familyOf(walletType)) {
    case Family::Cardano:
        parameters->cardano()->setCurrencyAddress(address);
        parameters->cardano()->setMultiplier(multiplier);
        parameters->cardano()->setCurrencyTicker(ticker);
        break;
    case Family::CryptoOrg:
        parameters->cryptoOrg()->setCurrencyAddress(address);
        parameters->cryptoOrg()->setMultiplier(multiplier);
        parameters->cryptoOrg()->setCurrencyTicker(ticker);
        break;
    case Family::Solana:
        parameters->solana()->setCurrencyAddress(address);
        parameters->solana()->setMultiplier(multiplier);
        parameters->solana()->setCurrencyTicker(ticker);
        break;
    case Family::Bnb:
        parameters->bnb()->setCurrencyAddress(address);
        break;
    case Family::Tron: {
        TPTron *t = parameters->tron();
        // With the defaults switched off, the address, multiplier and ticker all stay as they were
        // set.
        if (!t->useCurrencyDefaults())
            break;
        // An address already present wins over the currency's own, while the multiplier and ticker
        // below are replaced each time.
        if (!address.isEmpty() && t->currencyAddress().isEmpty())
            t->setCurrencyAddress(address);
        t->setMultiplier(multiplier);
        t->setCurrencyTicker(ticker);
        break;
    }
    case Family::Evm: {
        TPEthereum *e = parameters->ethereum();
        // Leaving here also skips the chain id at the end of this case, so whoever switches the
        // defaults off has to set the chain id as well.
        if (!e->useCurrencyDefaults())
            break;
        if (!address.isEmpty() && e->currencyAddress().isEmpty())
            e->setCurrencyAddress(address);
        e->setMultiplier(multiplier);
        e->setCurrencyTicker(ticker);
        // Only a user-added network names its chain; for every other the library takes the
        // chain's own id (a chain id of 0 or -1 would sign for no chain).
        bool ok = false;
        // The network text must parse as a positive number: "137" gives chain 137, while an empty
        // text, a word or "0" gives kChainIdNotGiven. As ok starts out false, a type that is not
        // in the currency list ends the same way.
        const qlonglong chain = currencies->indexOfType(walletType) >= 0 ? currencies->typeWithAddress(walletType).network.toLongLong(&ok) : 0;
        e->setChainId(ok && chain > 0 ? chain : kChainIdNotGiven);
        break;
    }
    default:
        break;
    }
}

// ---- generation, signing, sending ----

void KtTransactions::generateTransaction(uchar device, KtInfo::WalletTypeE walletType, const QString &sourcePublicID, const QString &password,
                                         const KtAmount &exchangeTransactionID, bool skipAutoParameters)
{
    if (!skipAutoParameters)
        fillCurrencyParameters(walletType);
    // Runs even when the automatic parameters are skipped. It has to stay ahead of the library
    // call, which is handed the parameter object as it stands at that moment.
    applyNonceFloor(walletType, sourcePublicID);
    if (lib)
        lib->GenerateTransaction(device, walletType, sourcePublicID, password, parameters, exchangeTransactionID.low64());
}

// Same preparation as generateTransaction, but without a password or exchange id, as nothing is
// signed here. The result passes through onUnsignedTransactionGenerated, where the answer to a
// speed-up is checked before it is passed on.
void KtTransactions::generateUnsignedTransaction(uchar device, KtInfo::WalletTypeE walletType, const QString &sourcePublicID, bool skipAutoParameters)
{
    if (!skipAutoParameters)
        fillCurrencyParameters(walletType);
    applyNonceFloor(walletType, sourcePublicID);
    if (lib)
        lib->GenerateUnsignedTransaction(device, walletType, sourcePublicID, parameters);
}

void KtTransactions::signTransactionData(uchar device, KtInfo::WalletTypeE walletType, const QByteArray &data, const QString &sourcePublicID,
                                         const QString &password, const KtAmount &exchangeTransactionID)
{
    if (!lib)
        return;
    // The library is given the wallet's public address here rather than the public ID that
    // generation takes. Without a wallet list the ID is passed on unchanged.
    const QString address = wallets ? wallets->convertAddressToRole(walletType, sourcePublicID, QStringLiteral("publicAddress")) : sourcePublicID;
    // Without a currency list the multiplier is zero.
    const uint256_t multiplier = currencies ? currencies->currencyMultiplier(walletType) : uint256_t();
    lib->SignTransactionData(device, walletType, data, address, password, parameters, exchangeTransactionID.low64(), multiplier);
}

void KtTransactions::sendTransaction(KtInfo::WalletTypeE walletType, const QByteArray &data, const KtAmount &exchangeTransactionID, bool testOnly,
                                     const QString &replacingTxHash)
{
    // Emptied before each send, so that a reason left by an earlier one is not taken for this
    // one's.
    lastRefusal.clear();
    QString id;
    // The id is worked out from the signed data, before any answer from the network. If that
    // fails, no broadcast is noted in the ledger, but the transaction is still sent below.
    if (lib && lib->TransactionIdFromData(walletType, data, &id) == KtInfo::EC_NO_ERROR && !id.isEmpty()) {
        // From here on it may reach the network: its nonce is held until the answer tells.
        QMutexLocker lock(&cacheMutex);
        // A test run does not hold the nonce. The id is normalized just as in
        // onTransactionGenerated, so that both steps reach the same ledger entry.
        if (!testOnly)
            ledger.startBroadcast(normalizeCaseForType(quint32(walletType), id));
    }
    if (lib)
        lib->SendTransaction(walletType, data, exchangeTransactionID.low64(), testOnly, replacingTxHash, kSendContext);
}

// ---- speed-up ----

void KtTransactions::generateUnsignedSpeedupTransaction(uchar device, KtInfo::WalletTypeE walletType, const QString &txHash, bool skipAutoParameters)
{
    // This answer stands if no sent row has the hash, or if its sender is not among the wallets.
    // Otherwise the family's prepare method decides: Bitcoin can be generated at once, while EVM
    // needs the transaction's details first.
    KtInfo::ErrorCodeE status = KtInfo::EC_RECORD_NOT_FOUND;
    QString source;
    QList<txInputS> replacedInputs;
    {
        // The lock covers the whole block because found points into rows, which must not change
        // while it is in use. Only the copies in source and replacedInputs are used afterwards,
        // and the lock is gone before the library is called or a signal is emitted, so a slot may
        // take the mutex itself.
        QMutexLocker lock(&modelMutex);
        const transactionRowS *found = nullptr;
        for (const transactionRowS &row : std::as_const(rows)) {
            if (row.walletType == walletType && row.transactionDirection == KtInfo::TD_Sent && row.hash == txHash) {
                found = &row;
                break;
            }
        }
        const int walletRow = found && wallets ? wallets->findAddress(walletType, found->from) : -1;
        if (walletRow >= 0) {
            source = wallets->data(wallets->index(walletRow, 0), KtWallets::kPublicAddressRole).toString();
            const Family family = familyOf(walletType);
            // Only EVM and Bitcoin have a way to replace a waiting transaction here, and the row
            // itself must allow it.
            if (!found->canSpeedup || (family != Family::Evm && family != Family::Bitcoin))
                status = KtInfo::EC_COMMAND_NOT_ALLOWED;
            else if (family == Family::Evm)
                status = prepareEvmSpeedup(*found);
            else
                status = prepareBitcoinSpeedup(*found, source, &replacedInputs);
        }
    }
    switch (status) {
    // Only the Bitcoin path arrives here, since prepareEvmSpeedup does not return this code.
    case KtInfo::EC_NO_ERROR:
        if (!skipAutoParameters)
            fillCurrencyParameters(walletType);
        // Noted before the request goes out, so that the answer finds its entry in
        // onUnsignedTransactionGenerated and can be compared with the replaced inputs.
        speedupChecks.append({device, walletType, source, replacedInputs});
        if (lib)
            lib->GenerateUnsignedTransaction(device, walletType, source, parameters);
        break;
    // Not a failure here but the sign from prepareEvmSpeedup that the details must be fetched. No
    // signal goes out at this point.
    case KtInfo::EC_CONDITIONS_NOT_SATISFIED:
        // The currency's data go in before the details are asked for; the replaced transaction's
        // chain id stays (the details step sets it, its nonce and destination again).
        if (!skipAutoParameters && parameters) {
            const qlonglong chain = parameters->ethereum()->chainId();
            fillCurrencyParameters(walletType);
            parameters->ethereum()->setChainId(chain);
        }
        if (lib)
            lib->TransactionDetails(walletType, txHash, speedupContext(source, device, skipAutoParameters));
        break;
    default:
        // The caller gets its answer on the usual signal with empty data. The source is empty too
        // if the row or its wallet was not found.
        emit unsignedTransactionGenerated(status, device, walletType, QByteArray(), source);
        break;
    }
}

// Copies destination, chain and call from the waiting transaction, and above all its nonce: an
// account's nonce can be used only once, so a second transaction with the same nonce competes with
// the first instead of paying again.
KtInfo::ErrorCodeE KtTransactions::prepareEvmSpeedup(const transactionRowS &row)
{
    if (!parameters)
        return KtInfo::EC_COMMAND_NOT_ALLOWED;
    TPEthereum *e = parameters->ethereum();
    e->setDestination(row.to);
    e->setNonce(KtAmount(std::uint64_t(row.nonce)));
    e->setChainId(qlonglong(row.chainId));
    e->setCallFunction(KtInfo::EthCallE(row.function));
    // The details of the transaction come first.
    return KtInfo::EC_CONDITIONS_NOT_SATISFIED;
}

// Keeps all inputs of the replaced transaction and adds further outputs until amount and fee are
// covered. Both must already be set in the Bitcoin parameters. With amount 50000 and fee 2000,
// 52000 is needed; inputs worth 51000 fall short, one more output of 3000 brings 54000, and the
// loop ends. The caller holds modelMutex, as row points into the model.
KtInfo::ErrorCodeE KtTransactions::prepareBitcoinSpeedup(const transactionRowS &row, const QString &source, QList<txInputS> *replaced)
{
    if (!parameters)
        return KtInfo::EC_COMMAND_NOT_ALLOWED;
    TPBitcoin *b = parameters->bitcoin();
    // With no outputs known for this source the list is empty, and the original inputs have to
    // cover everything.
    QList<KtLib::unspentTxS> available = replacementCandidates(row, source, unspentOutputs.value(source));
    const KtAmount needed = b->amount() + b->fee();
    QList<txInputS> inputs = row.inputs;
    if (inputs.isEmpty())
        return KtInfo::EC_NO_INFORMATION_GIVEN;
    uint256_t sum;
    for (const txInputS &in : std::as_const(inputs)) {
        // An input without its transaction id cannot be named in the replacement, so one such
        // input stops the speed-up.
        if (in.txid.isEmpty())
            return KtInfo::EC_NO_INFORMATION_GIVEN;
        sum += in.amount;
    }
    *replaced = inputs;
    // The replaced inputs were copied just before this loop, so outputs added here do not count
    // later as proof that the original is being replaced. Candidates are taken in list order, not
    // by size.
    while (sum < needed.value && !available.isEmpty()) {
        const KtLib::unspentTxS u = available.takeFirst();
        txInputS in;
        in.txid = u.txId;
        in.outputIndex = quint32(u.outputIndex);
        in.amount = u.amount;
        in.kind = quint8(u.addressType & 0xFF);
        inputs.append(in);
        sum += u.amount;
    }
    // Reached with the candidates used up. A sum exactly equal to the need is enough.
    if (sum < needed.value)
        return KtInfo::EC_CANDIDATE_AMOUNT_TOO_LOW;
    // The parameters are written only after the last possible refusal, so a failed attempt leaves
    // the destination, change address and inputs as they were.
    b->setDestination(row.to);
    b->setChangeAddress(QString());
    QList<chosenInputS> chosen;
    for (const txInputS &in : std::as_const(inputs))
        chosen.append(chosenOf(in));
    b->setInputs(chosen);
    return KtInfo::EC_NO_ERROR;
}

QList<KtLib::unspentTxS> KtTransactions::replacementCandidates(
    const transactionRowS& row, const QString& source, QList<KtLib::unspentTxS> available) const
{
    // A replacement cannot spend the change of the transaction it replaces, and a node takes no
    // replacement that adds an input not yet in a block: nor an output of another's transaction
    // still waiting, nor those of the wallet's other sends still waiting.
    available.removeIf([&row](const KtLib::unspentTxS& u) {
        // The second test drops outputs the replaced transaction already spends. They enter
        // through row.inputs, and taking them again would list the same output twice and count its
        // amount twice.
        return u.txId.compare(row.hash, Qt::CaseInsensitive) == 0
            || std::any_of(row.inputs.cbegin(), row.inputs.cend(), [&u](const txInputS& in) {
                   return in.txid == u.txId && in.outputIndex == quint32(u.outputIndex);
               });
    });
    // A list with the waiting outputs came with the outputs in blocks: those alone join (an own
    // send's record may read waiting until its next status round after it was mined).
    const auto inBlocks = blockOutputs.constFind(source);
    // An entry that is present but empty still counts: it says that nothing is in a block, and
    // every candidate goes. Only a source without an entry falls back to the ledger below.
    if (inBlocks != blockOutputs.constEnd()) {
        available.removeIf([&inBlocks](const KtLib::unspentTxS& u) {
            return std::none_of(inBlocks->cbegin(), inBlocks->cend(), [&u](const KtLib::unspentTxS& b) {
                return b.txId.compare(u.txId, Qt::CaseInsensitive) == 0 && b.outputIndex == u.outputIndex;
            });
        });
        return available;
    }
    // Taken while generateUnsignedSpeedupTransaction already holds modelMutex. Code that needs
    // both must keep this order, modelMutex before cacheMutex, or two threads can block each
    // other.
    QMutexLocker cache(&cacheMutex);
    available.removeIf([this, &row](const KtLib::unspentTxS& u) {
        // An output whose transaction is not in the ledger stays in the list, since nothing here
        // marks it as waiting.
        const auto record = ledger.records.constFind(normalizeCaseForType(quint32(row.walletType), u.txId));
        return record != ledger.records.constEnd() && record->status == KtInfo::TS_Pending;
    });
    return available;
}

void KtTransactions::onUnsignedTransactionGenerated(KtInfo::ErrorCodeE err, uchar device, KtInfo::WalletTypeE walletType, QByteArray data,
                                                    QString sourcePublicID)
{
    // A replace-by-fee must spend at least one output of the transaction it replaces, or it is a
    // second payment: the library may pick other inputs of those it was given.
    for (qsizetype i = 0; i < speedupChecks.size(); ++i) {
        // A copy, because the entry is removed from the list below while its replaced inputs are
        // still needed.
        const speedupCheckS check = speedupChecks.at(i);
        // The answer carries no request number, so device, type and source identify it, and the
        // oldest matching entry is used.
        if (check.device != device || check.walletType != walletType || check.source != sourcePublicID)
            continue;
        // Removed before the error is looked at. Otherwise a failed generation would leave its
        // entry behind, and a later ordinary transaction from the same source would be measured
        // against it.
        speedupChecks.removeAt(i);
        if (err != KtInfo::EC_NO_ERROR)
            break;
        transactionDataS decoded;
        // Stays false if the data cannot be decoded, so a transaction that could not be checked is
        // refused like one that spends none of the old inputs.
        bool spendsReplaced = false;
        if (lib && lib->DecodeTransaction(device, walletType, data, false, &decoded) == KtInfo::EC_NO_ERROR) {
            for (const transactionIoS &in : decoded.inputs) {
                // For an input, detail holds the id of the transaction being spent. Id and output
                // index must both match, as one transaction can have several outputs.
                const QString id = QString::fromStdString(in.detail);
                for (const txInputS &r : check.replaced)
                    spendsReplaced = spendsReplaced || (r.txid.compare(id, Qt::CaseInsensitive) == 0 && quint32(in.index) == r.outputIndex);
            }
        }
        if (!spendsReplaced) {
            // The data is withheld, so the receiver has nothing to sign.
            emit unsignedTransactionGenerated(KtInfo::EC_CANDIDATE_AMOUNT_TOO_LOW, device, walletType, QByteArray(), sourcePublicID);
            return;
        }
        break;
    }
    emit unsignedTransactionGenerated(err, device, walletType, data, sourcePublicID);
}

// ---- the signed transaction ----

void KtTransactions::onTransactionGenerated(KtInfo::ErrorCodeE err, uchar device, KtInfo::WalletTypeE walletType, QByteArray data, QString sourcePublicID)
{
    QString id;
    if (err == KtInfo::EC_NO_ERROR && lib && lib->TransactionIdFromData(walletType, data, &id) == KtInfo::EC_NO_ERROR && !id.isEmpty()) {
        id = normalizeCaseForType(quint32(walletType), id);
        // Built from the parameter objects as they are now, not from the signed data, so they must
        // still hold what this transaction was generated with. It is done before the lock, as it
        // needs nothing from the cache.
        const StoredTransaction record = generatedRecord(walletType, sourcePublicID);
        QMutexLocker lock(&cacheMutex);
        ledger.addSigned(id, record); // listed once it is sent
    }
    // Emitted whether or not a record was stored. The record is in the ledger and the lock
    // released by then, so a slot that sends at once finds the entry.
    emit transactionGenerated(err, device, walletType, data, sourcePublicID);
}

StoredTransaction KtTransactions::generatedRecord(KtInfo::WalletTypeE walletType, const QString &sourcePublicID) const
{
    StoredTransaction r;
    r.fullType = fullTypeString(currencies ? currencies->typeWithAddress(walletType) : KtInfo::walletTypeWithAddressS(walletType));
    r.time = now();
    r.from = sourcePublicID;
    r.status = KtInfo::TS_Pending;
    // Stays 1 for families whose fee is a total. CryptoOrg and EVM store the gas limit as fee and
    // the gas price here, so fee times price is the full cost in either case: 21000 at a price of
    // 5 is 105000.
    r.feePrice = 1;
    r.transactionType = KtInfo::TT_Transfer;
    // Without parameters the record still has type, time, sender and status.
    if (!parameters)
        return r;
    // For the families whose fee is not taken from their parameters (Bnb, Tron and Solana). The
    // currency's average is an estimate, and 0 if the currency is not listed.
    auto avgFee = [this, walletType]() -> quint64 {
        const int row = currencies ? currencies->indexOfType(walletType) : -1;
        return row >= 0 ? currencies->data(currencies->index(row, 0), KtCurrencies::AvgFeeRole).value<KtAmount>().low64() : 0;
    };
    switch (familyOf(walletType)) {
    case Family::Bitcoin: {
        const TPBitcoin *b = parameters->bitcoin();
        r.to = b->destination();
        r.amount = b->amount();
        r.fee = b->fee().low64();
        for (const chosenInputS &in : b->inputs())
            r.inputs.append(inputOf(in));
        break;
    }
    case Family::Stellar: {
        const TPStellar *s = parameters->stellar();
        r.to = s->destination();
        r.amount = s->amount();
        r.fee = s->fee().low64();
        r.memo = s->memo();
        break;
    }
    case Family::Ripple: {
        const TPRipple *x = parameters->ripple();
        r.to = x->destination();
        r.amount = x->amount();
        r.fee = x->fee().low64();
        r.memo = x->destinationTag();
        break;
    }
    case Family::Eos: {
        const TPEos *e = parameters->eos();
        r.to = e->destination();
        r.amount = e->amount();
        r.fee = 0;
        r.memo = e->memo();
        r.netStake = e->netStake();
        r.cpuStake = e->cpuStake();
        r.ramBytesValue = e->ramBytesValue();
        r.ramValue = e->ramValue();
        // The first match names the transaction, although several values may be set: a new account
        // comes before its stakes, and net before CPU before RAM. The sign gives the direction, so
        // a net stake of 5 is NetStake and -5 is NetUnstake. All the values are in the record
        // whatever type is chosen.
        if (!e->destinationOwner().isEmpty())
            r.transactionType = KtInfo::TT_CreateAccount;
        else if (e->netStake() != 0)
            r.transactionType = e->netStake() > 0 ? KtInfo::TT_NetStake : KtInfo::TT_NetUnstake;
        else if (e->cpuStake() != 0)
            r.transactionType = e->cpuStake() > 0 ? KtInfo::TT_CpuStake : KtInfo::TT_CpuUnstake;
        else if (e->ramBytesValue() != 0)
            r.transactionType = e->ramBytesValue() > 0 ? KtInfo::TT_BuyRamBytes : KtInfo::TT_SellRam;
        break;
    }
    case Family::Bnb: {
        const TPBnb *b = parameters->bnb();
        r.to = b->destination();
        r.amount = b->amount();
        r.fee = avgFee();
        r.memo = b->memo();
        if (b->callFunction() == KtInfo::BNBC_TransferOut)
            r.transactionType = KtInfo::TT_TransferOut;
        break;
    }
    case Family::Tron: {
        const TPTron *t = parameters->tron();
        r.to = t->destination();
        r.amount = t->amount();
        r.fee = avgFee();
        break;
    }
    case Family::Cardano: {
        const TPCardano *c = parameters->cardano();
        r.to = c->destination();
        r.amount = c->amount();
        r.fee = c->fee().low64();
        r.delegation = qint32(c->delegation());
        r.withdrawAmount = c->withdrawAmount().low64();
        r.delegatedTo = c->poolHash();
        const int row = currencies ? currencies->indexOfType(walletType) : -1;
        if (row >= 0) {
            const QModelIndex index = currencies->index(row, 0);
            // Zero if the currency's extra data has no such entry.
            r.registrationFee = currencies->data(index, KtCurrencies::ExtraInfoRole).toMap().value(QStringLiteral("keyDeposit")).toULongLong();
            const QString rep = c->delegatedRep();
            if (!rep.isEmpty()) {
                bool ok = false;
                // The first two characters are read as a hexadecimal byte: a text starting with
                // "22" gives 34. Text that is not hexadecimal gives 0.
                r.delegatedRepType = rep.left(2).toUInt(&ok, 16);
                if (!ok)
                    r.delegatedRepType = 0;
                auto *reps = qvariant_cast<KtDelegatedReps *>(currencies->data(index, KtCurrencies::DelegatedRepDataRole));
                const int found = reps ? reps->rowOf(kDelegatedRepKeyRole, rep) : -1;
                // The id is filled in only if the representative is in the currency's loaded list;
                // the type above does not depend on it.
                if (found >= 0)
                    r.delegatedRep = reps->data(reps->index(found, 0), kDelegatedRepIdRole).toString();
            }
        }
        break;
    }
    case Family::Polkadot: {
        const TPPolkadot *p = parameters->polkadot();
        r.to = p->destination();
        r.amount = p->amount();
        r.fee = p->tip().low64();
        r.tip = p->tip();
        r.dotNonce = p->nonce().low64();
        r.dotFunction = p->type();
        break;
    }
    case Family::Solana: {
        const TPSolana *s = parameters->solana();
        r.to = s->destination();
        r.amount = s->amount();
        r.fee = avgFee();
        r.solFunction = s->type();
        r.solBlockHash = s->refBlockHash();
        break;
    }
    case Family::CryptoOrg: {
        const TPCryptoOrg *c = parameters->cryptoOrg();
        r.to = c->destination();
        r.amount = c->amount();
        r.fee = c->gasLimit().low64();
        r.feePrice = c->gasPrice().low64();
        r.croNonce = qint64(c->nonce().low64());
        break;
    }
    case Family::Evm: {
        const TPEthereum *e = parameters->ethereum();
        // The destination may be written in another address form, so the library is asked for the
        // AT_PKH one. If it returns nothing, the destination is used as entered.
        const QString to = lib ? lib->AddressToType(lib->currentDevice(), walletType, e->destination(), KtInfo::AT_PKH, QString()) : e->destination();
        // Replaces the sender set at the top with the same bare lower-case form as the
        // destination.
        r.from = evmAddress(sourcePublicID);
        r.to = evmAddress(to.isEmpty() ? e->destination() : to);
        r.amount = e->amount();
        r.fee = e->gasLimit().low64();
        r.feePrice = e->gasPrice().low64();
        r.nonce = qint64(e->nonce().low64());
        r.chainId = e->chainId();
        r.callFunction = e->callFunction();
        r.transactionType = transactionTypeOfCall(e->callFunction());
        // For a token transfer the contract is kept apart, because destination and amount describe
        // the transfer and not the token.
        if (r.transactionType == KtInfo::TT_TransferFunction)
            r.contract = e->currencyAddress();
        break;
    }
    case Family::Other:
        break;
    }
    return r;
}

// ---- the check of a planned transaction ----

void KtTransactions::checkTransaction(uchar device, KtInfo::WalletTypeE walletType, const QString &sourcePublicID, const KtAmount &amount,
                                      const QString &destinationPublicID, const KtAmount &fee, const KtAmount &feePrice, const QString &changePublicID)
{
    Q_UNUSED(device);
    Q_UNUSED(sourcePublicID);
    Q_UNUSED(changePublicID);
    const int row = currencies ? currencies->indexOfType(walletType) : -1;
    const QModelIndex index = row >= 0 ? currencies->index(row, 0) : QModelIndex();
    // Every later step reads the currency's row, so an unlisted type ends here.
    if (!index.isValid()) {
        emit transactionCheckStatus(KtInfo::TE_unknownCurrency);
        return;
    }
    if (currencies->data(index, KtCurrencies::FeeTypeRole).toUInt() == KtInfo::FT_Fixed) {
        KtAmount total = fee;
        // A valid price of zero means that fee is already the total: fee 12 at price 0 stays 12,
        // while fee 21 at price 2 becomes 42. The overload without a price relies on this.
        const bool zeroPrice = feePrice.isValid() && feePrice.value == uint256_t();
        if (!zeroPrice)
            total = fee * feePrice;
        if (total != currencies->data(index, KtCurrencies::MinFeeRole).value<KtAmount>()) {
            emit transactionCheckStatus(KtInfo::TE_incorrectFixedFee);
            return;
        }
    }
    // Where the currency sets a minimum balance, a payment to an address that does not exist yet
    // has to reach it. Only the network knows whether it exists, so the verdict is left to
    // completeTransactionCheck.
    const KtAmount minimum = currencies->data(index, KtCurrencies::MinAccountBalanceRole).value<KtAmount>();
    if (minimum.value != uint256_t()) {
        // Entered before the question is asked, since an answer for an address not in the list is
        // ignored.
        transactionChecks.append({0, destinationPublicID, amount});
        if (lib)
            lib->AddressExists(walletType, destinationPublicID, false, true);
    }
    // Answers at once only if nothing is waiting, including checks from earlier calls.
    if (transactionChecks.isEmpty())
        emit transactionCheckStatus(KtInfo::TE_noError);
}

void KtTransactions::checkTransaction(uchar device, KtInfo::WalletTypeE walletType, const QString &sourcePublicID, const KtAmount &amount,
                                      const QString &destinationPublicID, const KtAmount &fee, const KtAmount &feePrice)
{
    checkTransaction(device, walletType, sourcePublicID, amount, destinationPublicID, fee, feePrice, QString());
}

void KtTransactions::checkTransaction(uchar device, KtInfo::WalletTypeE walletType, const QString &sourcePublicID, const KtAmount &amount,
                                      const QString &destinationPublicID, const KtAmount &fee)
{
    checkTransaction(device, walletType, sourcePublicID, amount, destinationPublicID, fee, KtAmount(std::uint64_t(0)), QString());
}

void KtTransactions::completeTransactionCheck(KtInfo::ErrorCodeE err, KtInfo::WalletTypeE walletType, const QString &address, bool exists)
{
    // Answers for addresses nobody waits for here must not end a check.
    bool matched = false;
    for (const transactionCheckS &c : std::as_const(transactionChecks))
        matched = matched || c.address == address;
    if (!matched)
        return;
    KtInfo::TransactionErrorE status = KtInfo::TE_noError;
    if (err != KtInfo::EC_NO_ERROR) {
        status = KtInfo::TE_errorFetchingData;
    } else if (!exists) {
        // Only a missing destination is held to the minimum. With a minimum of 10, an amount of 4
        // is too low and 10 passes; for an existing address the amount does not matter.
        const int row = currencies ? currencies->indexOfType(walletType) : -1;
        const KtAmount minimum = row >= 0 ? currencies->data(currencies->index(row, 0), KtCurrencies::MinAccountBalanceRole).value<KtAmount>() : KtAmount();
        for (const transactionCheckS &c : std::as_const(transactionChecks)) {
            if (c.address == address && c.amount < minimum)
                status = KtInfo::TE_amountTooLow;
        }
    }
    // One failure ends all waiting checks with a single signal, and answers still on their way
    // then find no entry. A success removes only its own address: with two waiting, the first good
    // answer is silent and the second reports no error.
    if (status != KtInfo::TE_noError)
        transactionChecks.clear();
    else
        transactionChecks.removeIf([&address](const transactionCheckS &c) { return c.address == address; });
    if (transactionChecks.isEmpty())
        emit transactionCheckStatus(status);
}
