// KtLib: transactions. Generation from the send flow's parameters, signing on the device (of a
// generated transaction, of bytes built before, of data), size estimates, decoding, ids, and the
// broadcast with the exchange partner's notice.

#include "bridge/KtLib.h"
#include "bridge/SecretBytes.h"
#include "types/WalletTypeTable.h"

#include <tamberlib/transactionSizeParameters.h>

#include <QMetaObject>
#include <QPointer>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// The room the library writes a transaction into.
constexpr size_t kTransactionCapacity = 5 * 1024 * 1024;
// Selects bits 17 to 24 of a wallet type, the part transactionWalletType compares with the family
// constants.
constexpr quint32 kTransactionFamilyMask = 0x1FE0000;
constexpr quint32 kVelasEvm = 0xC0000;
// Selects bits 25 to 29 of a wallet type. TransactionSize tests bit 29 (0x20000000) by itself
// first; kTrc10 has that bit set and lies wholly inside this mask.
constexpr quint32 kTransactionKindMask = 0x3E000000;
constexpr quint32 kTrc10 = 0x2E000000;
// The 32 characters a ticker may have at most, plus the closing NUL.
constexpr size_t kTickerField = 33;

QString hexText(quint64 value)
{
    return QStringLiteral("%1").arg(value, 1, 16);
}

// The wallet type a generation names: the network for the EVM families and Tron (the token
// travels in the parameters), else the type without its token index.
quint32 transactionWalletType(quint32 code)
{
    // Masking removes the bits outside the family, so a token of one of these networks matches the
    // same constant as the network itself.
    const quint32 family = code & kTransactionFamilyMask;
    if (family == KtInfo::BT_ethereum || family == KtInfo::BT_ethereumCustom || family == KtInfo::BT_tron
        || family == kVelasEvm)
        return quint32(parentType(code));
    return quint32(typeWithoutTokenIndex(code));
}

// The ticker the device shows, at most max characters of 8-bit text.
std::vector<char> tickerField(const QString& ticker, qsizetype max)
{
    // The field starts zeroed and callers pass a max of 8 or 32, so at least one of the 33 bytes
    // stays NUL after the copy. With max 8, "LONGTICKER" becomes "LONGTICK".
    std::vector<char> field(kTickerField, '\0');
    QByteArray bytes = ticker.toLatin1().left(max);
    // Text after an embedded NUL is dropped, so the rest of the field is zeros and not leftover
    // characters.
    const qsizetype zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    std::memcpy(field.data(), bytes.constData(), size_t(bytes.size()));
    return field;
}

QByteArray bytesOf(const std::vector<uint8_t>& v)
{
    return QByteArray(reinterpret_cast<const char*>(v.data()), qsizetype(v.size()));
}

// The transaction a generation or signing answers: none after a failure, when the library may
// still hold the unsigned bytes in its output (a signing the user refused), which must never pass
// for a signed transaction.
QByteArray answeredTransaction(uint16_t status, const std::vector<uint8_t>& v)
{
    return status == KtInfo::EC_NO_ERROR ? bytesOf(v) : QByteArray();
}

std::vector<uint8_t> vectorOf(const QByteArray& a)
{
    return std::vector<uint8_t>(a.begin(), a.end());
}

// The reason a network gave for refusing a broadcast: the text the library wrote over the signed
// bytes (up to its NUL); empty when it wrote none. The library has no more room for it than the
// transaction's length; it cuts a longer text between two characters and ends it with "…" itself,
// so a text that fills the room exactly is the whole reason.
QString refusalReason(const QByteArray& sent, const std::vector<uint8_t>& buffer)
{
    // A buffer with the same size and bytes as what was sent means no reason was written. The size
    // has to be compared first, because std::equal reads as many elements from sent as buffer has.
    if (buffer.size() == size_t(sent.size())
        && std::equal(
            buffer.begin(), buffer.end(), sent.begin(), [](uint8_t a, char b) { return a == uint8_t(b); }))
        return QString();
    // Without a NUL the search ends at buffer.end() and the whole buffer is the text. A buffer of
    // 'n', 'o', 0, 7 gives "no".
    const auto end = std::find(buffer.begin(), buffer.end(), uint8_t(0));
    return QString::fromUtf8(reinterpret_cast<const char*>(buffer.data()), qsizetype(end - buffer.begin()))
        .simplified();
}

// What a generation needs besides the device: the packed block, the exchange signature, the
// password, and the object the chosen values go back to.
struct generationS {
    uchar device = 0xFF;
    KtInfo::WalletTypeE walletType = KtInfo::WT_err_walletType;
    QString sourcePublicID;
    std::shared_ptr<PackedParameters> packed = std::make_shared<PackedParameters>();
    transactionParametersS parameters; // as packed; the chosen values are written into it
    KtInfo::ErrorCodeE packStatus = KtInfo::EC_NO_ERROR;
    exchangeSigInfoS exchange;
    // Stays true when no lookup is made, so only a lookup that failed leads to
    // EC_RECORD_NOT_FOUND.
    bool exchangeFound = true;
    SharedSecret password;
    // A plain pointer that does not keep its object alive. It may be used only while guard, which
    // tracks the QObject behind it, is not null.
    TransactionParameterSource* source = nullptr;
    QPointer<QObject> guard;
};

// A generation's record with the parameters read and packed on the calling thread.
std::shared_ptr<generationS> packedGeneration(uchar device, KtInfo::WalletTypeE walletType,
    const QString& sourcePublicID, TransactionParameterSource* parameters)
{
    // Both closures of a launch capture this one shared record, so a password wiped by either of
    // them is gone for both.
    auto g = std::make_shared<generationS>();
    g->device = device;
    g->walletType = walletType;
    g->sourcePublicID = sourcePublicID;
    g->source = parameters;
    // Remains in place when parameters is null, so the worker reports the missing object through
    // the usual signal and does not call the library.
    g->packStatus = KtInfo::EC_WRONG_PARAMETER_VALUE;
    if (parameters) {
        g->guard = parameters->parametersObject();
        // The record takes its own copy of the values. Changes made to the parameter object after
        // this point do not reach the generation in progress.
        g->parameters = parameters->transactionParameters(quint32(walletType));
        g->packStatus = g->packed->pack(quint32(walletType), g->parameters);
    }
    return g;
}

// Hands values back to a parameter object on its own thread, unless it is gone by then.
void writeBack(TransactionParameterSource* source, const QPointer<QObject>& guard,
    std::function<void(TransactionParameterSource*)> apply)
{
    // The object is read here once; should it go between this read and the posting, the send
    // flow broke its promise to keep it until the answer. A call posted to it is dropped with it.
    QObject* target = guard.data();
    if (!target || !source)
        return;
    // The queued connection runs the call from the event loop of the target's thread, so the
    // worker does not wait for it and the parameter object is not touched from the worker.
    QMetaObject::invokeMethod(
        target,
        [source, guard, apply = std::move(apply)] {
            if (guard)
                apply(source);
        },
        Qt::QueuedConnection);
}

// The values the library chose, back to the generation's parameter object.
void writeBackGenerated(generationS& g)
{
    // Overwrites the record's copy of the parameters with the values found in the packed block.
    // The lambda below captures a copy of the result, because the posted call may run after the
    // generation's record has been released.
    g.packed->generatedValues(quint32(g.walletType), &g.parameters);
    const quint32 type = quint32(g.walletType);
    writeBack(g.source, g.guard, [type, values = g.parameters](TransactionParameterSource* source) {
        source->acceptGeneratedParameters(type, values);
    });
}

} // namespace

// Fills record with the stored exchange signature for a transaction. An id of 0 means no exchange:
// the answer is true, with sigType left at EST_unknown, which callers turn into a null pointer for
// the library. False means that a non-zero id has no stored record.
bool KtLib::exchangeSignature(quint64 exchangeTransactionID, exchangeSigInfoS* record)
{
    *record = exchangeSigInfoS{};
    record->sigType = KtInfo::EST_unknown;
    record->sigDestType = quint32(KtInfo::WT_err_walletType);
    record->sigDestMultiplier = uint256_t(1);
    if (exchangeTransactionID == 0)
        return true;
    exchangeRecordS stored;
    if (!exchangeRecords().find(exchangeTransactionID, &stored)) {
        emit logIt(KtInfo::DL_Warning,
            QStringLiteral("No exchange record for txID %1").arg(hexText(exchangeTransactionID)));
        return false;
    }
    record->sigType = uint32_t(stored.sigType);
    // Copies the smaller of the two sizes, so neither the fixed field nor the payload is overrun.
    // With a shorter payload, the rest of sigData keeps its reset value.
    std::memcpy(record->sigData, stored.payload.constData(),
        std::min(sizeof record->sigData, size_t(stored.payload.size())));
    record->sigDestType = quint32(stored.destType);
    record->sigDestMultiplier = stored.destMultiplier;
    return true;
}

void KtLib::GenerateTransaction(uchar device, KtInfo::WalletTypeE walletType, const QString& sourcePublicID,
    const QString& password, TransactionParameterSource* parameters, qulonglong exchangeTransactionID)
{
    // While finishing, the call returns without launching anything, and no transactionGenerated
    // signal follows. A caller must not count on an answer in that state.
    if (isFinishing())
        return;
    auto g = packedGeneration(device, walletType, sourcePublicID, parameters);
    g->password = SecretBytes::fromText(password);
    // The lookup is skipped after a failed pack, so the packing error is the one reported and no
    // warning about a missing record is logged.
    if (g->packStatus == KtInfo::EC_NO_ERROR)
        g->exchangeFound = exchangeSignature(exchangeTransactionID, &g->exchange);
    launch(
        "GenerateTransaction",
        [this, g] {
            std::vector<uint8_t> out;
            uint16_t status = g->packStatus;
            // Checked only when packing succeeded, which gives the pack status priority. Either
            // error skips the library call but still passes through the wipe and the signal below.
            if (status == KtInfo::EC_NO_ERROR && !g->exchangeFound)
                status = KtInfo::EC_RECORD_NOT_FOUND;
            if (status == KtInfo::EC_NO_ERROR) {
                // Reserves 5,242,880 bytes but leaves the size at 0, so whatever out contains
                // afterwards was put there by the call.
                out.reserve(kTransactionCapacity);
                // Needs to be a named variable: constData() points into it, and the bytes must
                // outlive the library call.
                const QByteArray from = g->sourcePublicID.toLatin1();
                // A null pointer stands for a send with no exchange, the case where
                // exchangeSignature left sigType at EST_unknown.
                const exchangeSigInfoS* exchange
                    = g->exchange.sigType == KtInfo::EST_unknown ? nullptr : &g->exchange;
                status = api.GenerateTransaction(g->device, transactionWalletType(quint32(g->walletType)),
                    &out, from.constData(), g->password->data(), g->password->length16(), g->packed->block(),
                    exchange);
            }
            // Outside the status checks on purpose of order: the password is cleared whether the
            // library succeeded, failed or was not called, and before any slot runs.
            g->password->wipe();
            // The write-back is queued before the signal goes out, so a receiver on the parameter
            // object's thread that is reached by a queued connection finds the chosen values
            // already in place.
            if (status == KtInfo::EC_NO_ERROR)
                writeBackGenerated(*g);
            // The signal names the caller's full wallet type, not the reduced one given to the
            // library, so a receiver can still tell which token was meant.
            emit transactionGenerated(KtInfo::ErrorCodeE(status), g->device, g->walletType,
                answeredTransaction(status, out), g->sourcePublicID);
        },
        [this, g](KtInfo::ErrorCodeE err) {
            g->password->wipe();
            emit transactionGenerated(err, g->device, g->walletType, QByteArray(), g->sourcePublicID);
        });
}

void KtLib::GenerateUnsignedTransaction(uchar device, KtInfo::WalletTypeE walletType,
    const QString& sourcePublicID, TransactionParameterSource* parameters)
{
    if (isFinishing())
        return;
    // The same path as GenerateTransaction without a password or an exchange signature, so the
    // record's password stays unset and must not be touched in these closures.
    auto g = packedGeneration(device, walletType, sourcePublicID, parameters);
    launch(
        "GenerateUnsignedTransaction",
        [this, g] {
            std::vector<uint8_t> out;
            uint16_t status = g->packStatus;
            if (status == KtInfo::EC_NO_ERROR) {
                out.reserve(kTransactionCapacity);
                const QByteArray from = g->sourcePublicID.toLatin1();
                status = api.GenerateUnsignedTransaction(g->device,
                    transactionWalletType(quint32(g->walletType)), &out, from.constData(),
                    g->packed->block());
            }
            if (status == KtInfo::EC_NO_ERROR)
                writeBackGenerated(*g);
            emit unsignedTransactionGenerated(KtInfo::ErrorCodeE(status), g->device, g->walletType,
                answeredTransaction(status, out), g->sourcePublicID);
        },
        [this, g](KtInfo::ErrorCodeE err) {
            emit unsignedTransactionGenerated(err, g->device, g->walletType, QByteArray(), g->sourcePublicID);
        });
}

// Signs bytes that were built earlier. The parameters are not packed again: they supply only the
// multiplier and ticker, and for Bitcoin they receive the inputs read out of the decoded bytes.
// The result arrives through transactionGenerated, the same signal a generation uses.
void KtLib::SignTransactionData(uchar device, KtInfo::WalletTypeE walletType, const QByteArray& data,
    const QString& sourcePublicID, const QString& password, TransactionParameterSource* parameters,
    qulonglong exchangeTransactionID, const uint256_t& defaultMultiplier)
{
    if (isFinishing())
        return;
    const quint32 code = quint32(walletType);
    // The unit the device shows, from the parameters of the family, read here.
    uint256_t multiplier = defaultMultiplier;
    QString ticker;
    // Leaves one byte for the NUL in the 33-byte ticker field; the EVM families below lower it to
    // 8.
    qsizetype tickerMax = 32;
    quint32 deviceType = quint32(typeWithoutTokenIndex(code));
    const KtInfo::BaseTypeE family = baseType(code);
    // Without a parameter object, or for a family with no case below, defaultMultiplier and an
    // empty ticker remain. The values are copied on the calling thread, and the worker gets only
    // the copies.
    if (parameters) {
        const transactionParametersS p = parameters->transactionParameters(code);
        switch (family) {
        case KtInfo::BT_ethereum:
        case KtInfo::BT_ethereumCustom:
            multiplier = p.ethereum.multiplier.value;
            ticker = p.ethereum.currencyTicker;
            tickerMax = 8;
            break;
        case KtInfo::BT_cardano:
            multiplier = p.cardano.multiplier.value;
            ticker = p.cardano.currencyTicker;
            break;
        case KtInfo::BT_solana:
            multiplier = p.solana.multiplier.value;
            ticker = p.solana.currencyTicker;
            break;
        case KtInfo::BT_tron:
            multiplier = p.tron.multiplier.value;
            ticker = p.tron.currencyTicker;
            break;
        default:
            break;
        }
    }
    // The EVM families replace the type set above with that of their network row; other families
    // keep the type without its token index.
    if (family == KtInfo::BT_ethereum || family == KtInfo::BT_ethereumCustom)
        deviceType = quint32(networkRowType(code));
    SharedSecret pass = SecretBytes::fromText(password);
    // Taken before the launch, so the worker can later see whether the object has gone without
    // touching the parameters pointer.
    QPointer<QObject> guard = parameters ? parameters->parametersObject() : nullptr;
    const std::vector<char> tickerText = tickerField(ticker, tickerMax);
    launch(
        "SignTransactionData",
        [this, device, walletType, data, sourcePublicID, pass, parameters, guard, exchangeTransactionID,
            multiplier, tickerText, deviceType, family] {
            exchangeSigInfoS exchange;
            // The lookup runs on the worker here, so a missing record is answered by the signal.
            // This early return has to wipe the password itself, since it never reaches the wipe
            // after the signing.
            if (!exchangeSignature(exchangeTransactionID, &exchange)) {
                pass->wipe();
                emit transactionGenerated(
                    KtInfo::EC_RECORD_NOT_FOUND, device, walletType, QByteArray(), sourcePublicID);
                return;
            }
            const quint32 code = quint32(walletType);
            const std::vector<uint8_t> unsignedBytes = vectorOf(data);
            transactionDataS decoded;
            // Decodes the bytes as unsigned (the 0 argument) to learn their inputs. The status is
            // kept apart from the signing status: a failed decoding neither stops the signing nor
            // appears in the signal, it only prevents the write-back below.
            const uint16_t decodeStatus = api.DecodeTransaction(device, quint32(typeWithoutTokenIndex(code)),
                unsignedBytes.data(), uint32_t(unsignedBytes.size()), 0, &decoded);
            std::vector<uint8_t> out;
            out.reserve(kTransactionCapacity);
            // Four 64-bit words, enough for the 256-bit multiplier.
            uint64_t words[4];
            putAmountWords(words, multiplier);
            const QByteArray from = sourcePublicID.toLatin1();
            const uint16_t status = api.SignTransactionData(device, deviceType, from.constData(),
                pass->data(), pass->length16(), &unsignedBytes, &out, words, tickerText.data(),
                exchange.sigType == KtInfo::EST_unknown ? nullptr : &exchange);
            pass->wipe();
            // Depends on the decoding and not on the signing, so the inputs of a Bitcoin
            // transaction go back to the parameter object even when the signing returned an error.
            if (decodeStatus == KtInfo::EC_NO_ERROR && family == KtInfo::BT_bitcoin) {
                QList<chosenInputS> inputs;
                for (const transactionIoS& in : decoded.inputs)
                    inputs.append(chosenInputS{ QString::fromStdString(in.detail), int(in.index), in.amount,
                        QString::fromStdString(in.address), in.addressType });
                writeBack(parameters, guard,
                    [inputs](TransactionParameterSource* source) { source->acceptChosenInputs(inputs); });
            }
            emit transactionGenerated(KtInfo::ErrorCodeE(status), device, walletType,
                answeredTransaction(status, out), sourcePublicID);
        },
        [this, device, walletType, sourcePublicID, pass](KtInfo::ErrorCodeE err) {
            pass->wipe();
            emit transactionGenerated(err, device, walletType, QByteArray(), sourcePublicID);
        });
}

void KtLib::SignData(uchar device, KtInfo::WalletTypeE walletType, const QByteArray& srcData,
    const QString& sourcePublicID, const QString& password, KtInfo::SignDataTypeE dataType)
{
    SharedSecret pass = SecretBytes::fromText(password);
    launch(
        "SignData",
        [this, device, walletType, srcData, sourcePublicID, pass, dataType] {
            const std::vector<uint8_t> source = vectorOf(srcData);
            std::vector<uint8_t> signature, publicKey;
            const QByteArray from = sourcePublicID.toLatin1();
            // The outputs are separate vectors for the signature and the public key, and the type
            // passes through parentType, so the device call names the parent and the signal keeps
            // the caller's walletType.
            const uint16_t status
                = api.SignData(device, quint32(parentType(quint32(walletType))), uint8_t(dataType),
                    from.constData(), pass->data(), pass->length16(), &source, &signature, &publicKey);
            pass->wipe();
            // Both outputs are replaced by empty arrays on any error, so bytes left in them by a
            // failed call are not mistaken for a signature or key.
            const bool ok = status == KtInfo::EC_NO_ERROR;
            emit dataSigned(KtInfo::ErrorCodeE(status), device, walletType,
                ok ? bytesOf(signature) : QByteArray(), ok ? bytesOf(publicKey) : QByteArray(),
                sourcePublicID, dataType);
        },
        [this, device, walletType, sourcePublicID, pass, dataType](KtInfo::ErrorCodeE err) {
            pass->wipe();
            emit dataSigned(err, device, walletType, QByteArray(), QByteArray(), sourcePublicID, dataType);
        });
}

// Fills the part of the size parameters that belongs to the wallet's family and asks the library
// on the calling thread. Two results come back by different routes: the fee size through a pointer
// inside the parameters, the size through the call's last argument.
KtInfo::ErrorCodeE KtLib::TransactionSize(uchar device, KtInfo::WalletTypeE walletType, uint numInputs,
    uint numOutputs, bool signedData, const QList<KtInfo::AddressTypeE>& inputTypes,
    const QList<KtInfo::AddressTypeE>& outputTypes, const KtAmount& amount,
    KtInfo::DelegationTaskE delegation, uint* feeSize, int* signedSize)
{
    // The address types are narrowed to one byte each. p will hold bare pointers into these
    // vectors, so they must neither change nor go out of scope before the library call returns.
    std::vector<uint8_t> ins, outs;
    for (KtInfo::AddressTypeE t : inputTypes)
        ins.push_back(uint8_t(t));
    for (KtInfo::AddressTypeE t : outputTypes)
        outs.push_back(uint8_t(t));
    const quint32 code = quint32(walletType);
    // Points at the caller's own variable, which the library can fill through p. A null feeSize is
    // passed on as null, and a family with no case below does not get the pointer at all.
    uint32_t* fee = reinterpret_cast<uint32_t*>(feeSize);
    transactionSizeParameters p;
    // Zeroing first means that a field the chosen case does not set reaches the library as 0 or
    // null.
    std::memset(&p, 0, sizeof p);
    switch (int(baseType(code))) {
    case KtInfo::BT_bitcoin:
        p.bitcoin.numInputs = numInputs;
        p.bitcoin.numOutputs = numOutputs;
        p.bitcoin.signedData = signedData;
        // data() on an empty vector may return a non-null pointer, so an empty list is turned into
        // null explicitly.
        p.bitcoin.inputTypes = ins.empty() ? nullptr : ins.data();
        p.bitcoin.outputTypes = outs.empty() ? nullptr : outs.data();
        p.bitcoin.virtualSize = fee;
        break;
    case KtInfo::BT_cardano:
        p.cardano.numInputs = numInputs;
        p.cardano.numOutputs = numOutputs;
        p.cardano.delegation = uint32_t(delegation);
        p.cardano.signedData = signedData;
        p.cardano.inputTypes = ins.empty() ? nullptr : ins.data();
        p.cardano.outputTypes = outs.empty() ? nullptr : outs.data();
        p.cardano.feeSize = fee;
        break;
    case KtInfo::BT_stellar:
        // For Stellar the two counts change meaning: numInputs is the number of signatures and
        // numOutputs the number of operations.
        p.stellar.numSignatures = numInputs;
        p.stellar.numOperations = numOutputs;
        p.stellar.signedData = signedData;
        p.stellar.size = fee;
        break;
    case KtInfo::BT_ripple:
    case KtInfo::BT_eos: // no arm of its own: the same two fields
        p.ripple.signedData = signedData;
        p.ripple.size = fee;
        break;
    case KtInfo::BT_tron: {
        // Without bit 0x20000000 the kind is 0, whatever the other kind bits say. Kind bits of
        // 0x2E000000 equal kTrc10 and give contractKind 3, 0x20000000 alone gives 1, and a cleared
        // bit gives 0.
        const quint32 kind = (code & 0x20000000) ? code & kTransactionKindMask : 0;
        p.tron.signedData = signedData;
        p.tron.contractKind = kind == 0 ? 0 : kind == kTrc10 ? 3 : 1;
        p.tron.size = fee;
        break;
    }
    case KtInfo::BT_solana:
        p.solana.signedData = signedData;
        // Tests the same bit as the Tron case, reduced to a yes or no.
        p.solana.tokenTransfer = (code & 0x20000000) ? 1 : 0;
        p.solana.size = fee;
        break;
    case KtInfo::BT_bnb: // no arm of its own: the fee size first, as in Crypto.org's
    case KtInfo::BT_cryptoOrg:
        p.cryptoOrg.size = fee;
        break;
    case KtInfo::BT_polkadot:
        p.polkadot.amount = amount.low64();
        p.polkadot.size = fee;
        break;
    default:
        break;
    }
    int32_t size = 0;
    const uint16_t status = api.TransactionSize(device, quint32(typeWithoutTokenIndex(code)), &p, &size);
    // Written on failure as well, when it is 0 unless the library changed it, so the returned
    // status decides whether the number counts.
    if (signedSize)
        *signedSize = size;
    return KtInfo::ErrorCodeE(status);
}

KtInfo::ErrorCodeE KtLib::DecodeTransaction(uchar device, KtInfo::WalletTypeE walletType,
    const QByteArray& inputData, bool isSigned, transactionDataS* outputData)
{
    transactionDataS decoded;
    const uint16_t status = api.DecodeTransaction(device, quint32(typeWithoutTokenIndex(quint32(walletType))),
        reinterpret_cast<const uint8_t*>(inputData.constData()), uint32_t(inputData.size()), isSigned ? 1 : 0,
        &decoded);
    // The result is moved out whatever the status, replacing the caller's earlier contents; after
    // an error it holds what the library left in decoded. A null outputData leaves only the
    // status.
    if (outputData)
        *outputData = std::move(decoded);
    return KtInfo::ErrorCodeE(status);
}

KtInfo::ErrorCodeE KtLib::TransactionIdFromData(
    KtInfo::WalletTypeE walletType, const QByteArray& data, QString* transactionID)
{
    const quint32 type = quint32(typeWithoutTokenIndex(quint32(walletType)));
    // No room at first, but never a null buffer, which some rules refuse instead of asking for room.
    std::vector<char> buffer(1, '\0');
    // A length of 0 makes the first call a question about size. If the answer is EC_WRONG_LENGTH
    // with length 65, the buffer grows to 65 bytes and the call is repeated once.
    uint32_t length = 0;
    const auto* bytes = reinterpret_cast<const uint8_t*>(data.constData());
    uint16_t status = api.TransactionIdFromData(type, bytes, uint32_t(data.size()), buffer.data(), &length);
    if (status == KtInfo::EC_WRONG_LENGTH) {
        buffer.assign(length, '\0');
        status = api.TransactionIdFromData(type, bytes, uint32_t(data.size()), buffer.data(), &length);
    }
    QString id;
    if (status == KtInfo::EC_NO_ERROR) {
        // Caps the reported length at the buffer, then drops trailing NULs, so it does not matter
        // whether the library counted the terminator: a length of 65 with a closing NUL gives a
        // 64-character id.
        size_t n = std::min<size_t>(length, buffer.size());
        while (n > 0 && buffer[n - 1] == '\0')
            --n;
        id = QString::fromUtf8(buffer.data(), qsizetype(n));
    }
    // After an error the caller's string is overwritten with an empty one, so an earlier id does
    // not linger.
    if (transactionID)
        *transactionID = id;
    return KtInfo::ErrorCodeE(status);
}

void KtLib::SendTransaction(KtInfo::WalletTypeE walletType, const QByteArray& data,
    qulonglong exchangeTransactionID, bool testOnly, const QString& replacingTxHash, const QString& context)
{
    launch(
        "SendTransaction",
        [this, walletType, data, exchangeTransactionID, testOnly, replacingTxHash, context] {
            // The library writes the service's reply text into the buffer: it gets a copy.
            std::vector<uint8_t> buffer = vectorOf(data);
            const quint32 code = quint32(walletType);
            const uint16_t status = api.SendTransaction(
                quint32(typeWithoutTokenIndex(code)), buffer.data(), buffer.size(), testOnly ? 1 : 0);
            // The refusal text is sent before transactionSent, so a receiver of both already has
            // the reason when the failure arrives. With no text, only the status tells what
            // happened.
            if (status != KtInfo::EC_NO_ERROR) {
                const QString reason = refusalReason(data, buffer);
                if (!reason.isEmpty())
                    emit broadcastRefused(walletType, reason, context);
            }
            // Hands back data, the signed bytes as the caller gave them, and not buffer, which may
            // hold a reply text by now.
            emit transactionSent(KtInfo::ErrorCodeE(status), walletType, data, exchangeTransactionID,
                testOnly, replacingTxHash, context);
            // A failed broadcast ends here: the exchange partner is not told, and the exchange
            // record stays stored.
            if (status != KtInfo::EC_NO_ERROR) {
                emit networkStatus(
                    KtInfo::NS_Failed, KtInfo::ErrorCodeE(status), QString(), KtInfo::WT_err_walletType);
                emit logIt(
                    KtInfo::DL_Warning, QStringLiteral("Send transaction failed for %1").arg(hexText(code)));
                return;
            }
            emit networkStatus(KtInfo::NS_OK, KtInfo::EC_NO_ERROR, QString(), KtInfo::WT_err_walletType);
            if (exchangeTransactionID == 0)
                return;
            // Reached only after a successful broadcast with a non-zero exchange id. An error here
            // does not change the result already given by transactionSent; it shows only as a
            // network status and a log line. The record is removed after a successful notice only,
            // so it can still be found if the notice failed.
            const uint16_t told = api.ExchangeTransactionSent(exchangeTransactionID);
            if (told == KtInfo::EC_NO_ERROR) {
                emit networkStatus(KtInfo::NS_OK, KtInfo::EC_NO_ERROR, QString(), KtInfo::WT_err_walletType);
                exchangeRecords().remove(exchangeTransactionID);
            } else {
                emit networkStatus(KtInfo::NS_Failed, KtInfo::ErrorCodeE(told), QString(), walletType);
                emit logIt(KtInfo::DL_Warning,
                    QStringLiteral("ExchangeTransactionSent failed for txID %1")
                        .arg(hexText(exchangeTransactionID)));
            }
        },
        [this, walletType, data, exchangeTransactionID, testOnly, replacingTxHash, context](
            KtInfo::ErrorCodeE err) {
            // Repeats the request's own arguments, so the receiver can match the answer. Unlike a
            // failed broadcast, this path emits no networkStatus and logs nothing.
            emit transactionSent(
                err, walletType, data, exchangeTransactionID, testOnly, replacingTxHash, context);
        });
}
