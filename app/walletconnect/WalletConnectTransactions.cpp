// The transaction requests of a dApp: an EVM transaction, a Tron raw transaction or a Solana
// transaction is decoded by the library and written into the chain's transaction-parameter object,
// which the send screen then shows; a call to a token contract first looks the token up with the
// maker's backend, on a worker thread so that the GUI thread never waits for the network.

#include "walletconnect/WalletConnectBase.h"

#include "bridge/KtLib.h"
#include "bridge/ObjThread.h"
#include "models/KtCurrencies.h"
#include "models/KtTransactionParameters.h"
#include "types/ByteEncoders.h"
#include "types/FullTypeText.h"
#include "types/KtAmount.h"
#include "types/WalletTypeTable.h"

#include <QJsonArray>

#ifndef Q_MOC_RUN
#include <tamberlib/tokenSearchS.h>
#include <tamberlib/transactionDataS.h>
#endif

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

// Bits 17 to 24 of a wallet type, the part compared with the chain family constants; the bits
// outside them do not affect that comparison.
constexpr quint32 kFamilyMask = 0x1FE0000;
// Call data follows, not a whole transaction: the library's tag 0xFEED0002, little-endian.
const QByteArray kCallDataTag = QByteArray::fromHex("0200edfe");

// A member's text; a member of another JSON type counts as absent (empty).
QString textOf(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isString() ? value.toString() : QString();
}

QString withoutHexPrefix(const QString &text)
{
    // Only a lower-case "0x" is dropped: "0xab" becomes "ab", while "0Xab" stays as it is.
    return text.startsWith(QLatin1String("0x")) ? text.mid(2) : text;
}

// A number as a dApp writes it: "0x" and hex digits, or decimal; anything else is 0.
KtAmount amountOf(const QString &text)
{
    // The view points into the temporary std::string, which lives until the end of this full
    // expression. Splitting the line so that the view is stored first would leave it dangling.
    return KtAmount(uint256_t(std::string_view(text.toStdString())));
}

QByteArray bytesOf(const std::vector<uint8_t> &bytes)
{
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size()));
}

std::vector<std::vector<uint8_t>> hexList(const std::string &joined)
{
    // One entry per comma-separated part, in the order of the text: "01ff,02" gives {01 ff} and
    // {02}.
    std::vector<std::vector<uint8_t>> out;
    for (const std::string &part : splitString(joined, ','))
        out.push_back(fromHexString(part));
    return out;
}

// The bytes of a JSON array of byte values; false for any element that is not a whole number
// from 0 to 255.
bool byteArrayOf(const QJsonArray &array, std::vector<uint8_t> &out)
{
    out.clear();
    out.reserve(size_t(array.size()));
    for (const QJsonValue &element : array) {
        if (!element.isDouble())
            return false;
        const double d = element.toDouble();
        // The range is tested first, because converting a double outside int's range is undefined.
        // The negated form also turns NaN away. 255 passes, 256 fails the range, and 12.5 fails
        // because int(12.5) is 12. On failure, out keeps the elements read so far, so callers must
        // not use it.
        if (!(d >= 0 && d <= 255) || d != double(int(d)))
            return false;
        out.push_back(uint8_t(int(d)));
    }
    return true;
}

// 10 to the power of the decimals, modulo 2^256 (0 from 256 decimals on).
uint256_t powerOfTen(uint32_t decimals)
{
    // 10^256 contains the factor 2^256, so the wrapped result is exactly 0 from there on, and the
    // early return also bounds the loop for a huge count in the answer. 6 decimals give 1000000;
    // up to 77 the power fits in 256 bits, and from 78 on it wraps.
    if (decimals >= 256)
        return uint256_t(0);
    uint256_t m(1);
    for (uint32_t i = 0; i < decimals; ++i)
        m = m * uint256_t(10);
    return m;
}

// Writes a lookup's answer into the chain's parameters. It is a template because the Ethereum and
// Tron objects are filled through setters of the same names. Only the first row counts, and the
// currency type is set on every path, whatever the status.
template <typename Parameters>
void applyTokenAnswer(Parameters *p, quint16 status, const std::vector<tokenSearchResultS> &rows)
{
    KtInfo::CustomizableCurrencyTypeE kind = KtInfo::CCT_Erc20;
    if (status == KtInfo::EC_NO_ERROR) {
        // The multiplier starts at 1, so a successful search without a row clears the ticker and
        // leaves amounts in the token's smallest unit.
        uint256_t m(1);
        if (rows.empty()) {
            p->setCurrencyTicker(QString());
        } else {
            p->setCurrencyTicker(QString::fromStdString(rows.front().shortName));
            m = powerOfTen(rows.front().decimals);
            if (rows.front().type == 2)
                kind = KtInfo::CCT_Erc721;
        }
        p->setMultiplier(KtAmount(std::move(m)));
    }
    p->setCurrencyType(kind);
}

} // namespace

void WalletConnectBase::setUpTransactionRequests()
{
    // The owner is shared with the workers, so its mutex outlives the engine when a search is
    // still running. This must have run before the first lookup, which copies the pointer and
    // starts the timer.
    lookupOwner_ = std::make_shared<LookupOwner>();
    lookupOwner_->engine = this;
    lookupTimer_.setSingleShot(true);
    lookupTimer_.setInterval(kTokenLookupDeadlineMs);
    // Past the time limit the lookup counts as failed; its answer, when it comes, is ignored.
    connect(&lookupTimer_, &QTimer::timeout, this, [this] {
        // Passing the lookup's own generation makes the timeout go through the same completion
        // path as a worker's answer.
        if (lookup_)
            finishTokenLookup(lookup_->generation, 0, {});
    });
}

// Destroys the stored callback without running it. The worker is not stopped; its answer later
// finds no lookup, or one with another generation, and is ignored. Calling this with no lookup
// under way does no harm.
void WalletConnectBase::dropTokenLookup()
{
    lookupTimer_.stop();
    lookup_.reset();
}

// Starts the search and returns at once; done runs later on the GUI thread, from
// finishTokenLookup. Exactly one of eth and tron must be set: eth is tested first, and without it
// tron is used unchecked.
void WalletConnectBase::tokenCurrencyLookup(KtInfo::WalletTypeE walletType, const QString &contract, TPEthereum *eth,
    TPTron *tron, std::function<void()> done)
{
    if (eth) {
        eth->setUseCurrencyDefaults(false);
        eth->setCurrencyAddress(contract);
    } else {
        tron->setUseCurrencyDefaults(false);
        tron->setCurrencyAddress(contract);
    }
    // The chain's type without its token index, combined with CCT_ANY, is the search key; the
    // contract address itself travels in the filter.
    const std::string key
        = typeKeyString(quint32(typeWithoutTokenIndex(quint32(walletType))) | quint32(KtInfo::CCT_ANY), std::string());
    dropTokenLookup();
    // Each lookup gets a new number. If lookup 1 is replaced by lookup 2, a late answer carrying 1
    // no longer matches and cannot fill the parameters of the second request.
    lookup_ = std::make_unique<TokenLookup>(TokenLookup{++lookupGeneration_, eth, tron, std::move(done)});
    const quint64 generation = lookup_->generation;
    if (lib->isFinishing()) {
        // The program is closing: no request reaches the dialog any more.
        dropTokenLookup();
        return;
    }
    lookupTimer_.start();

    // Everything the worker needs is copied here on the GUI thread, so that it never reads the
    // engine's members, which may change or disappear during the search.
    const auto search = lib->libraryFunctions().TokenSearch;
    const QByteArray address = contract.toLatin1();
    const std::shared_ptr<LookupOwner> owner = lookupOwner_;
    // Carries a result from the worker back to the GUI thread. The rows are moved into the queued
    // call, so the two threads share no data, and the generation goes along to be compared on
    // arrival.
    const auto answer = [owner, generation](quint16 status, std::vector<tokenSearchResultS> rows) {
        // Under the lock the engine cannot go away before the answer is queued to it; a queued
        // answer dies with the engine.
        QMutexLocker lock(&owner->mutex);
        if (WalletConnectBase *engine = owner->engine) {
            QMetaObject::invokeMethod(
                engine,
                [engine, generation, status, rows = std::move(rows)] {
                    engine->finishTokenLookup(generation, status, rows);
                },
                Qt::QueuedConnection);
        }
    };
    // A local copy of the pointer lets the worker capture the library bridge without capturing the
    // engine.
    KtLib *bridge = lib;
    lib->launchWorker(
        QStringLiteral("WcTokenLookup"),
        [bridge, search, key, address, answer](ObjThread *thread) {
            // The begin and end calls frame the whole job, so the answer is queued before the
            // worker reports its end.
            bridge->beginWorker(thread);
            tokenSearchFilterS filter;
            // The address is the closure's own copy, so its characters stay valid for the whole
            // search.
            filter.contractAddress = address.constData();
            std::vector<tokenSearchResultS> rows;
            const uint16_t status = search(key.c_str(), &filter, &rows);
            answer(status, std::move(rows));
            bridge->endWorker(thread);
        },
        [answer](KtInfo::ErrorCodeE err) { answer(quint16(err), {}); });
}

// Completes a lookup for either the worker's answer or the time limit. Whichever arrives first
// takes the lookup away, so the other one stops at the generation test and the request signal
// cannot be emitted twice.
void WalletConnectBase::finishTokenLookup(
    quint64 generation, quint16 status, const std::vector<tokenSearchResultS> &rows)
{
    if (!lookup_ || lookup_->generation != generation)
        return;
    if (lib->isFinishing()) {
        // An answer of the library's shutdown (it cancels the search) reaches nobody.
        dropTokenLookup();
        return;
    }
    lookupTimer_.stop();
    // The lookup is moved out before its callback runs. The callback emits a signal whose receiver
    // may finish the request or start another lookup; either would reset the member and destroy
    // the very function being executed. The parameters are filled before the callback, because the
    // receiver reads them.
    const std::unique_ptr<TokenLookup> finished = std::move(lookup_);
    if (finished->eth)
        applyTokenAnswer(finished->eth, status, rows);
    else
        applyTokenAnswer(finished->tron, status, rows);
    finished->done();
}

// Checks and decodes first, then fills the shared Ethereum parameters, then emits the request
// signal, directly or after a token lookup. sendAfter plays no part in the decoding and is only
// passed on with the signal.
bool WalletConnectBase::evmTransactionRequest(const QVariant &sessionId, const QString &topic,
    KtInfo::WalletTypeE walletType, const QJsonValue &params, bool sendAfter)
{
    const quint32 family = quint32(walletType) & kFamilyMask;
    if (!params.isArray()
        || (family != KtInfo::BT_ethereum && family != KtInfo::BT_ethereumCustom && family != KtInfo::WT_velas))
        return false;
    // The parameters must be an array holding exactly one transaction object; a batch of two is
    // refused.
    const QJsonArray list = params.toArray();
    if (list.size() != 1 || !list.at(0).isObject())
        return false;
    const QJsonObject tx = list.at(0).toObject();
    if (!tx.value(QLatin1String("from")).isString() || !lib || !txParams || !currencyModel)
        return false;

    // Everything is checked before the shared parameters are touched: a refused request leaves
    // what the send screen holds as it was.
    const QString walletId = permittedWalletId(walletType, tx.value(QLatin1String("from")).toString());
    if (walletId.isEmpty())
        return false;
    // A missing "data" gives no bytes, so a plain transfer is decoded from the tag alone.
    const QByteArray callData = bytesFromHex(textOf(tx, "data"));
    transactionDataS decoded;
    if (lib->DecodeTransaction(lib->currentDevice(), walletType, kCallDataTag + callData, false, &decoded)
        != KtInfo::EC_NO_ERROR) {
        emit sessionError(tr("Error decoding transaction data"));
        return false;
    }
    // The decoder reports the kind of call as a text in the first input's address field. With no
    // input the text is empty and the request is treated as a plain transfer.
    const std::string kind = decoded.inputs.empty() ? std::string() : decoded.inputs.front().address;
    const bool tokenCall = kind == "ethcApprove" || kind == "ethcTransfer" || kind == "ethcTransferFrom"
        || kind == "ethcSafeTransferFrom";
    const bool transferOut = kind == "ethcTransferOut";
    // Decides whether the second input is read below. An approval needs only the first output, so
    // one input is enough for it; the other token calls and the transfer out also use inputs[1],
    // and the size test keeps that index in range.
    const bool readsSecond = (tokenCall && kind != "ethcApprove") || transferOut;
    if ((readsSecond && decoded.inputs.size() < 2) || ((tokenCall || transferOut) && decoded.outputs.empty())) {
        // The library always gives the call's arguments; without them the call is unreadable.
        emit sessionError(tr("Error decoding transaction data"));
        return false;
    }

    TPEthereum *eth = txParams->ethereum();
    eth->reset();
    // For a token call this is the contract's address for now; it is read back and replaced
    // further down.
    eth->setDestination(withoutHexPrefix(textOf(tx, "to")));
    eth->setCustomData(callData);
    eth->setGasLimit(amountOf(textOf(tx, "gas")));
    eth->setGasPrice(amountOf(textOf(tx, "gasPrice")));
    eth->setAmount(amountOf(textOf(tx, "value")));
    // A request that names no nonce takes the account's next one from the network (the reset's
    // value); 0 would be refused by a node for every account that has sent before.
    const QString nonce = textOf(tx, "nonce");
    if (!nonce.isEmpty())
        eth->setNonce(amountOf(nonce));
    // The chain id is -1 when the model has no row for this wallet type, and 0 when its network id
    // is not a number. A network id of "137" gives 137.
    qlonglong chainId = -1;
    const int row = currencyModel->indexOfType(walletType);
    if (row >= 0) {
        bool number = false;
        chainId = currencyModel->data(currencyModel->index(row, 0), KtCurrencies::NetworkIdRole).toString().toLongLong(&number);
        if (!number)
            chainId = 0;
    }
    eth->setChainId(chainId);
    eth->setCallFunction(KtInfo::ETHC_None);
    eth->setMultiplier(KtAmount(currencyModel->currencyMultiplier(walletType)));
    eth->setCurrencyTicker(currencyModel->currencyTicker(walletType));

    // Filled only for the token calls; a text here sends the request through the lookup.
    QString contract;
    if (kind == "ethcUnknown") {
        // For an unknown or unreadable call, the destination and amount stay those of the
        // transaction itself.
        eth->setCallFunction(KtInfo::ETHC_Unknown);
    } else if (kind == "err_ethCall") {
        eth->setCallFunction(KtInfo::ETHC_errCall);
    } else if (tokenCall) {
        eth->setCallFunction(kind == "ethcApprove"    ? KtInfo::ETHC_Approve
                : kind == "ethcTransfer"              ? KtInfo::ETHC_Transfer
                : kind == "ethcTransferFrom"          ? KtInfo::ETHC_TransferFrom
                                                      : KtInfo::ETHC_SafeTransferFrom);
        // The contract must be taken from the destination before the call's own recipient
        // overwrites it below.
        contract = eth->destination();
        if (readsSecond)
            eth->setCurrencyAddress(QString::fromStdString(decoded.inputs[1].address));
        // The amount inside the call replaces the transaction's "value", which counts the chain's
        // coin and not the token.
        eth->setAmount(KtAmount(uint256_t(decoded.outputs.front().amount)));
        eth->setDestination(QString::fromStdString(decoded.outputs.front().address));
    } else if (transferOut) {
        eth->setCallFunction(KtInfo::ETHC_TransferOut);
        // Here the recipient comes from the first output, but amount and currency address come
        // from the second input. No contract is set, so the signal follows without a lookup.
        eth->setDestination(QString::fromStdString(decoded.outputs.front().address));
        eth->setAmount(KtAmount(uint256_t(decoded.inputs[1].amount)));
        eth->setCurrencyAddress(QString::fromStdString(decoded.inputs[1].address));
    }

    // Captured by value, because after a lookup this runs when the handler and its arguments are
    // long gone.
    auto emitRequest = [this, sessionId, topic, walletType, walletId, sendAfter] {
        emit generateTransactionRequest(sessionId, topic, walletType, walletId, sendAfter);
    };
    if (!contract.isEmpty()) {
        tokenCurrencyLookup(walletType, contract, eth, nullptr, std::move(emitRequest));
        // True means accepted, not yet emitted: the signal follows when the lookup completes.
        return true;
    }
    eth->setCurrencyTicker(currencyModel->currencyTicker(walletType));
    eth->setMultiplier(KtAmount(currencyModel->currencyMultiplier(walletType)));
    eth->setCurrencyType(KtInfo::CCT_None);
    emitRequest();
    return true;
}

// Expects an "address" and a "transaction" object that itself holds a "transaction" with
// "raw_data_hex". The raw bytes are decoded for display, and the inner object is kept for the
// reply to the request.
bool WalletConnectBase::tronTransactionRequest(
    const QVariant &sessionId, const QString &topic, KtInfo::WalletTypeE walletType, const QJsonValue &params)
{
    if (!params.isObject() || !lib || !txParams || !currencyModel)
        return false;
    const QJsonObject object = params.toObject();
    const QJsonValue wrapper = object.value(QLatin1String("transaction"));
    if (!object.value(QLatin1String("address")).isString() || !wrapper.isObject())
        return false;
    const QJsonValue innerValue = wrapper.toObject().value(QLatin1String("transaction"));
    if (!innerValue.isObject())
        return false;
    const QJsonObject inner = innerValue.toObject();
    if (!inner.value(QLatin1String("raw_data_hex")).isString())
        return false;
    const QString walletId = permittedWalletId(walletType, object.value(QLatin1String("address")).toString());
    if (walletId.isEmpty())
        return false;
    const std::vector<uint8_t> raw = fromHexString(inner.value(QLatin1String("raw_data_hex")).toString().toStdString());
    if (raw.empty())
        return false;

    const QByteArray bytes = bytesOf(raw);
    transactionDataS decoded;
    // The bytes are tried in both of the decoder's modes. The result is emptied between the
    // attempts so that nothing from the first remains, and a second failure clears the outputs, so
    // one test below covers both a failed decoding and one without outputs.
    if (lib->DecodeTransaction(lib->currentDevice(), walletType, bytes, false, &decoded) != KtInfo::EC_NO_ERROR) {
        decoded = transactionDataS();
        if (lib->DecodeTransaction(lib->currentDevice(), walletType, bytes, true, &decoded) != KtInfo::EC_NO_ERROR)
            decoded.outputs.clear();
    }
    if (decoded.outputs.empty()) {
        emit sessionError(tr("Error decoding transaction data"));
        return false;
    }
    const transactionIoS &output = decoded.outputs.front();
    // The first output's index tells the kind of call: 0, 1 and 0xFFFFFFFF are special cases in
    // the switch below, and the larger numbers are function selectors.
    const quint32 kind = quint32(output.index);
    // These must stay the same three selectors as in the switch below, whose shared case reads
    // inputs[1] without testing the size again.
    const bool transferKind = kind == 0x23B872DD || kind == 0x42842E0E || kind == 0xA9059CBB;
    if (transferKind && decoded.inputs.size() < 2) {
        // The library gives a token transfer's arguments; without them the call is unreadable.
        emit sessionError(tr("Error decoding transaction data"));
        return false;
    }

    TPTron *tron = txParams->tron();
    tron->reset();
    tron->setDestination(QString::fromStdString(output.address));
    tron->setAmount(KtAmount(uint256_t(output.amount)));
    // The decoder returns Tron's values in general-purpose fields: confirmations holds the
    // expiration, nonce the reference block hash, feeUnitPrice the reference block bytes and
    // feeUnits the fee limit.
    tron->setTimeStamp(KtAmount(std::uint64_t(decoded.time)));
    tron->setExpiration(KtAmount(std::uint64_t(decoded.confirmations)));
    tron->setRefBlockHash(KtAmount(std::uint64_t(decoded.nonce)));
    tron->setRefBlockBytes(uint(decoded.feeUnitPrice));
    tron->setFeeLimit(qint64(decoded.feeUnits));

    QString contract;
    switch (kind) {
    case 0:
        tron->setCallFunction(KtInfo::ETHC_None);
        break;
    case 1:
        tron->setCallFunction(KtInfo::ETHC_Unknown);
        // For an unknown call the decoder gives the call data as hex text in the note.
        tron->setCustomData(QByteArray::fromHex(QByteArray::fromStdString(output.note)));
        break;
    case 0x095EA7B3:
        tron->setCallFunction(KtInfo::ETHC_Approve);
        contract = QString::fromStdString(output.detail);
        break;
    case 0x23B872DD:
    case 0x42842E0E:
    case 0xA9059CBB:
        // The enumerators are the selectors read as signed 32-bit numbers, so a cast is enough.
        // 0xA9059CBB lies above the signed range and becomes -1459249989.
        tron->setCallFunction(KtInfo::EthCallE(qint32(kind)));
        contract = QString::fromStdString(output.detail);
        tron->setCurrencyAddress(QString::fromStdString(decoded.inputs[1].address));
        break;
    case 0xFFFFFFFF:
        tron->setCallFunction(KtInfo::ETHC_errCall);
        break;
    default:
        // Another selector leaves the call function as the reset set it, and no lookup follows.
        break;
    }

    const QString pendingKey = sessionId.toString() + topic;
    auto emitRequest = [this, sessionId, topic, walletType, walletId, pendingKey, inner] {
        // Stored only when the request really goes out, so a dropped lookup leaves no entry
        // behind, and before the signal, so that a receiver answering at once finds it. A second
        // request with the same id and topic replaces the first.
        pendingTronTransactions.insert(pendingKey, inner);
        emit generateTransactionRequest(sessionId, topic, walletType, walletId, false);
    };
    if (!contract.isEmpty()) {
        tokenCurrencyLookup(walletType, contract, nullptr, tron, std::move(emitRequest));
        return true;
    }
    tron->setCurrencyTicker(currencyModel->currencyTicker(walletType));
    tron->setMultiplier(KtAmount(currencyModel->currencyMultiplier(walletType)));
    tron->setCurrencyType(KtInfo::CCT_None);
    emitRequest();
    return true;
}

// Accepts either a serialized transaction in Base64 or its separate parts. Both ways fill one
// local object, and the shared Solana parameters are touched only after the fee payer has proved
// to be a permitted wallet.
bool WalletConnectBase::solanaTransactionRequest(
    const QVariant &sessionId, const QString &topic, KtInfo::WalletTypeE walletType, const QJsonValue &params)
{
    if (!params.isObject() || !lib || !txParams)
        return false;
    const QJsonObject object = params.toObject();

    solanaPreparedS prepared;
    QString feePayer;
    QString hash;
    // The mere presence of the member decides: a "transaction" that is not a text is read as empty
    // and does not fall back to the separate parts.
    if (object.contains(QLatin1String("transaction"))) {
        const std::vector<uint8_t> serialized = decodeBase64(textOf(object, "transaction").toStdString());
        if (serialized.empty())
            return false;
        const QByteArray bytes = bytesOf(serialized);
        transactionDataS decoded;
        if (lib->DecodeTransaction(lib->currentDevice(), walletType, bytes, false, &decoded) != KtInfo::EC_NO_ERROR) {
            decoded = transactionDataS();
            if (lib->DecodeTransaction(lib->currentDevice(), walletType, bytes, true, &decoded)
                != KtInfo::EC_NO_ERROR) {
                emit sessionError(tr("Error decoding transaction data"));
                return false;
            }
        }
        // A second input carries the message version, and only "v0" is accepted; a message without
        // that input passes.
        if (decoded.inputs.size() > 1 && decoded.inputs[1].address != "v0") {
            emit sessionError(tr("Error decoding transaction data"));
            return false;
        }
        hash = QString::fromStdString(decoded.extraText);
        for (const transactionIoS &entry : decoded.outputs) {
            solanaInstructionS instruction;
            // Each output is one instruction: its address field lists the account keys as
            // comma-separated hex, and its note holds the data as hex.
            for (std::vector<uint8_t> &key : hexList(entry.address))
                instruction.accounts.push_back(solanaAccountS{std::move(key), SAR_ReadOnly});
            instruction.data = fromHexString(entry.note);
            prepared.instructions.push_back(std::move(instruction));
        }
        prepared.signatures = hexList(decoded.hash);
        if (!decoded.inputs.empty())
            prepared.staticKeys = hexList(decoded.inputs.front().address);
        if (decoded.inputs.size() > 1)
            prepared.lookupTables = fromHexString(decoded.inputs[1].note);
        // The first static key of a Solana message is the fee payer, and it is this address that
        // must belong to a permitted wallet.
        if (!prepared.staticKeys.empty())
            feePayer = QString::fromStdString(encodeBase58(prepared.staticKeys.front()));
        // The three header bytes arrive in fee and confirmation fields, and each is cut to its low
        // eight bits.
        prepared.header[0] = uint8_t(decoded.feeUnits);
        prepared.header[1] = uint8_t(decoded.feeUnitPrice);
        prepared.header[2] = uint8_t(decoded.confirmations);
    } else {
        const QJsonValue payer = object.value(QLatin1String("feePayer"));
        const QJsonValue blockhash = object.value(QLatin1String("recentBlockhash"));
        const QJsonValue instructions = object.value(QLatin1String("instructions"));
        if (!payer.isString() || !blockhash.isString() || !instructions.isArray())
            return false;
        feePayer = payer.toString();
        hash = blockhash.toString();
        for (const QJsonValue &value : instructions.toArray()) {
            const QJsonObject item = value.toObject();
            const QJsonValue programId = item.value(QLatin1String("programId"));
            const QJsonValue keys = item.value(QLatin1String("keys"));
            // toObject gives an empty object for any other JSON type, so reading the members
            // before this test is harmless. One malformed instruction refuses the whole request.
            if (!value.isObject() || !programId.isString() || !keys.isArray())
                return false;
            solanaInstructionS instruction;
            const QJsonValue data = item.value(QLatin1String("data"));
            // Data may be missing, which leaves the instruction without data; an array with a bad
            // element refuses the request.
            if (data.isArray() && !byteArrayOf(data.toArray(), instruction.data))
                return false;
            for (const QJsonValue &keyValue : keys.toArray()) {
                const QJsonValue pubkey = keyValue.toObject().value(QLatin1String("pubkey"));
                std::vector<uint8_t> key;
                if (!keyValue.isObject() || !pubkey.isString() || !decodeBase58(pubkey.toString().toStdString(), key))
                    return false;
                instruction.accounts.push_back(solanaAccountS{std::move(key), SAR_ReadOnly});
            }
            std::vector<uint8_t> program;
            if (!decodeBase58(programId.toString().toStdString(), program))
                return false;
            // The program's key goes after the instruction's accounts, as the last entry of the
            // same list.
            instruction.accounts.push_back(solanaAccountS{std::move(program), SAR_ReadOnly});
            prepared.instructions.push_back(std::move(instruction));
        }
        const QJsonValue signatures = object.value(QLatin1String("signatures"));
        if (signatures.isArray()) {
            for (const QJsonValue &element : signatures.toArray()) {
                if (!element.isObject() || !element.toObject().contains(QLatin1String("signature")))
                    continue;
                const QJsonValue signature = element.toObject().value(QLatin1String("signature"));
                if (signature.isNull()) {
                    // A signature still missing: its place is kept.
                    prepared.signatures.emplace_back(64, uint8_t(0));
                    continue;
                }
                const QJsonValue data = signature.toObject().value(QLatin1String("data"));
                if (!signature.isObject() || !data.isArray())
                    continue;
                std::vector<uint8_t> bytes;
                // An element that is no byte refuses the request, whereas an entry without usable
                // signature data is merely passed over.
                if (!byteArrayOf(data.toArray(), bytes))
                    return false;
                if (bytes.size() == 64)
                    prepared.signatures.push_back(std::move(bytes));
            }
        }
        // The separate parts bring no message header, so fixed values are used here.
        prepared.header[0] = 1;
        prepared.header[1] = 0;
        prepared.header[2] = 1;
    }

    // An address outside the permitted wallets ends the request here, before the reset below, so
    // the send screen's values stay as they were.
    const QString walletId = permittedWalletId(walletType, feePayer);
    if (walletId.isEmpty())
        return false;
    TPSolana *solana = txParams->solana();
    solana->reset();
    solana->setRefBlockHash(hash);
    solana->setType(KtInfo::SF_CustomInstructions);
    // With no instruction at all the request is shown as a plain transfer, overriding the type
    // just set.
    if (prepared.instructions.empty())
        solana->setType(KtInfo::SF_Transfer);
    solana->setPrepared(prepared);
    // No token lookup is needed, so the signal goes out before this returns, always as a request
    // to sign without sending.
    emit generateTransactionRequest(sessionId, topic, walletType, walletId, false);
    return true;
}
