// The parameter block of a transaction from the families' records, and the values the library
// wrote back. Texts go to the library in Latin-1; a text that does not fit its field is refused,
// except a ticker, which the device only shows and which is cut to its field.

#include "bridge/TransactionParameters.h"
#include "types/AddressRules.h"
#include "types/ByteEncoders.h"
#include "types/WalletTypeTable.h"

#include <tamberlib/EthCallE.h>

#include <cstring>
#include <string>

namespace {

// Bits 17 to 24 of a wallet type, compared as one field in parameterFamily().
constexpr quint32 kParametersFamilyMask = 0x1FE0000;
// Bits 25 to 28; a type with any of them set has a call of ETHC_None packed as a token transfer.
constexpr quint32 kTokenKindBits = 0x1E000000;
constexpr uint64_t kAllBits = ~0ull;

// Text into a fixed field with its terminator: false when it does not fit.
template <size_t N> bool putText(char (&field)[N], const QString& text)
{
    const QByteArray bytes = text.toLatin1();
    // One place is kept for the terminator: a field of 4 takes "abc" and refuses "abcd". An inner
    // zero is refused too, since a reader of the field would stop there and see a shorter text. On
    // refusal the field is left as it was.
    if (size_t(bytes.size()) > N - 1 || bytes.contains('\0'))
        return false;
    std::memcpy(field, bytes.constData(), size_t(bytes.size()));
    field[bytes.size()] = '\0';
    return true;
}

// Text into a fixed field, cut to fit.
template <size_t N> void putCutText(char (&field)[N], const QString& text)
{
    QByteArray bytes = text.toLatin1();
    const qsizetype zero = bytes.indexOf('\0');
    // Nothing after an inner zero could be read back, so the cut starts there. The length limit
    // comes next: "USDT" in a field of 4 becomes "USD".
    if (zero >= 0)
        bytes.truncate(zero);
    const size_t length = std::min(size_t(bytes.size()), N - 1);
    std::memcpy(field, bytes.constData(), length);
    field[length] = '\0';
}

// Text into one of the caller's arrays, zero-terminated; the pointer to its data.
const char* putArrayText(QByteArray* array, const QString& text)
{
    *array = text.toLatin1();
    // The pointer holds only until the array is changed or destroyed. Each text of one block
    // therefore needs an array of its own, and the array must live as long as the block.
    return array->constData(); // a QByteArray's data is always zero-terminated
}

void putAmount(uint64_t (&words)[4], const KtAmount& amount)
{
    putAmountWords(words, amount.value);
}

KtAmount lowAmount(uint64_t value)
{
    return KtAmount(value);
}

// Only digits in pairs pass: "0x0a" is refused for its x and "abc" for its odd length. The empty
// text passes.
bool isHexText(const QString& text)
{
    for (QChar c : text)
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F')))
            return false;
    return text.size() % 2 == 0;
}

// Hexadecimal bytes into a field of N bytes (the rest zero): false when the text is no
// hexadecimal or holds more bytes than the field.
template <size_t N> bool putHexBytes(uint8_t (&field)[N], const QString& text)
{
    // No text is a valid value: the field keeps the zeros that pack() put there.
    if (text.isEmpty())
        return true;
    if (!isHexText(text))
        return false;
    const std::vector<uint8_t> bytes = fromHexString(text.toStdString());
    // Fewer bytes than N are accepted and fill the start of the field; the tail is not written
    // here and stays zero from pack()'s clearing.
    if (bytes.size() > N)
        return false;
    std::memcpy(field, bytes.data(), bytes.size());
    return true;
}

bool has32Bytes(const std::vector<uint8_t>& bytes)
{
    return bytes.size() == 32;
}

// The call of an Ethereum-family or Tron transaction: the selector, the call data (in array)
// and whether a ticker goes with it.
struct callS {
    uint32_t selector = 0;
    const uint8_t* data = nullptr;
    uint32_t length = 0;
    bool token = false;
};

// Chooses by the call function what goes into *array: the caller's own call data, the currency's
// address as text, or nothing. The result points into *array, so pack() passes a member that
// outlives the call.
callS packCall(quint32 walletType, KtInfo::EthCallE callFunction, const QByteArray& customData,
    const QString& currencyAddress, QByteArray* array)
{
    callS call;
    call.selector = uint32_t(callFunction);
    switch (uint32_t(callFunction)) {
    case ETHC_None:
        // Without a token kind this is a plain coin transfer: no data, no ticker. With one, the
        // same ETHC_None means a token transfer and goes on to take the currency's address.
        if (!(walletType & kTokenKindBits))
            return call;
        call.selector = ETHC_Transfer;
        break;
    // A call known only by its bytes: they go in unchanged and token stays false, so no ticker is
    // packed with them.
    case ETHC_Unknown:
        *array = customData;
        call.data = reinterpret_cast<const uint8_t*>(array->constData());
        call.length = uint32_t(array->size());
        return call;
    case ETHC_Transfer:
    case ETHC_Approve:
    case ETHC_TransferOut:
    case ETHC_TransferFrom:
        break;
    case ETHC_SafeTransferFrom:
        // For contracts on this list the safe transfer is replaced by the plain one; the address
        // is packed the same way in both cases.
        if (isTransferNftContract(currencyAddress))
            call.selector = ETHC_Transfer;
        break;
    // Any other selector is passed on alone, with a null pointer, length 0 and no ticker.
    default:
        return call;
    }
    *array = currencyAddress.toLatin1();
    // For token calls the data is the contract's address in Latin-1 characters, not encoded call
    // bytes.
    call.data = reinterpret_cast<const uint8_t*>(array->constData());
    call.length = uint32_t(array->size());
    call.token = true;
    return call;
}

} // namespace

void putAmountWords(uint64_t (&words)[4], const uint256_t& v)
{
    // The value 2^64 + 5 gives the words 5, 1, 0, 0.
    words[0] = v.lower().lower();
    words[1] = v.lower().upper();
    words[2] = v.upper().lower();
    words[3] = v.upper().upper();
}

int parameterFamily(quint32 walletType)
{
    const KtInfo::BaseTypeE family = baseType(walletType);
    switch (family) {
    case KtInfo::BT_bitcoin:
    case KtInfo::BT_stellar:
    case KtInfo::BT_ripple:
    case KtInfo::BT_eos:
    case KtInfo::BT_bnb:
    case KtInfo::BT_tron:
    case KtInfo::BT_cardano:
    case KtInfo::BT_polkadot:
    case KtInfo::BT_solana:
    case KtInfo::BT_cryptoOrg:
    case KtInfo::BT_ethereum:
    case KtInfo::BT_ethereumCustom:
        return family;
    default:
        // The mask drops the token kind and the low bits, so 0x20C0001 gives 0xC0000 and counts as
        // Ethereum. What matches neither here nor above gets -1, which pack() refuses.
        return (walletType & kParametersFamilyMask) == 0xC0000 ? KtInfo::BT_ethereum : -1;
    }
}

bool solanaMintBytes(const QString& text, QByteArray* mint)
{
    std::vector<uint8_t> bytes;
    // The length must be exact, as pack() copies 32 bytes without a further check. *mint is
    // written only on success.
    if (text.isEmpty() || !decodeBase58(text.toStdString(), bytes) || !has32Bytes(bytes))
        return false;
    *mint = QByteArray(reinterpret_cast<const char*>(bytes.data()), 32);
    return true;
}

PackedParameters::PackedParameters()
{
    std::memset(&block_, 0, sizeof block_);
    std::memset(&output_, 0, sizeof output_);
}

// Fills the one arm that parameterFamily() names and checks every field before deciding. The block
// then points into output_, inputs_, the three text arrays and solana_, so this object must
// outlive the library's use of the block, and another pack() ends the use of the earlier pointers.
KtInfo::ErrorCodeE PackedParameters::pack(quint32 walletType, const transactionParametersS& p)
{
    // A block can be packed again: without this, values of the earlier transaction, or those the
    // library wrote back, would remain in fields the new one does not set.
    std::memset(&block_, 0, sizeof block_);
    std::memset(&output_, 0, sizeof output_);
    bool fits = true;
    auto head = [&fits](auto& arm, const QString& destination, const KtAmount& amount) {
        // The put comes before "&& fits" so that it runs even after an earlier misfit, while a
        // false once set stays false. The same order is used for every checked field below.
        fits = putText(arm.destination, destination) && fits;
        putAmount(arm.amount, amount);
    };
    switch (parameterFamily(walletType)) {
    case KtInfo::BT_bitcoin: {
        const tpBitcoinS& t = p.bitcoin;
        auto& b = block_.bitcoin;
        // The destination and amount go into a separate output record, because this arm takes a
        // list of outputs; here the list has one entry.
        head(output_, t.destination, t.amount);
        b.outputs = &output_;
        b.outputCount = 1;
        b.fee = t.fee.low64();
        b.fetchPreviousTransactions = 1;
        b.changeAddress = putArrayText(&first_, t.changeAddress);
        // The vector gets its full size before its data pointer is taken below; growing it
        // afterwards could move the records and leave the block pointing at freed memory.
        inputs_.assign(size_t(t.inputs.size()), unspentInputS{});
        for (qsizetype i = 0; i < t.inputs.size(); ++i) {
            const chosenInputS& in = t.inputs[i];
            unspentInputS& record = inputs_[size_t(i)];
            // Clears the record so that fields not assigned below reach the library as zero.
            std::memset(&record, 0, sizeof record);
            fits = putText(record.txid, in.txId) && fits;
            record.vout = in.outputIndex;
            record.amount = in.amount.low64();
            fits = putText(record.address, in.address) && fits;
            record.addressType = in.flag;
        }
        // With no chosen inputs the block gets a null pointer and a count of 0.
        b.inputs = inputs_.empty() ? nullptr : inputs_.data();
        b.inputCount = inputs_.size();
        break;
    }
    case KtInfo::BT_stellar: {
        const tpStellarS& t = p.stellar;
        auto& b = block_.stellar;
        head(b, t.destination, t.amount);
        b.fee = t.fee.low64();
        b.nonce = t.nonce.low64();
        b.createDestination = t.createDestination;
        // A text passed by pointer has no length limit here, so unlike one copied into a fixed
        // field it cannot make pack() fail.
        b.memo = putArrayText(&first_, t.memo);
        break;
    }
    case KtInfo::BT_ripple: {
        const tpRippleS& t = p.ripple;
        auto& b = block_.ripple;
        head(b, t.destination, t.amount);
        b.fee = t.fee.low64();
        b.nonce = t.nonce.low64();
        b.destinationTag = putArrayText(&first_, t.destinationTag);
        break;
    }
    case KtInfo::BT_eos: {
        const tpEosS& t = p.eos;
        auto& b = block_.eos;
        head(b, t.destination, t.amount);
        // Three texts are in use at once, hence three arrays: sharing one would leave an earlier
        // pointer on the wrong text or on freed memory.
        b.destinationOwner = putArrayText(&first_, t.destinationOwner);
        b.destinationActive = putArrayText(&second_, t.destinationActive);
        b.netStake = t.netStake;
        b.cpuStake = t.cpuStake;
        b.ramBytesValue = t.ramBytesValue;
        b.ramValue = t.ramValue;
        b.expiration = t.expiration.low64();
        b.refBlockNum = t.refBlockNum;
        b.refBlockPrefix = t.refBlockPrefix.low64();
        b.memo = putArrayText(&third_, t.memo);
        break;
    }
    case KtInfo::BT_bnb: {
        const tpBnbS& t = p.bnb;
        auto& b = block_.bnb;
        head(b, t.destination, t.amount);
        b.accountNumber = t.accountNumber.low64();
        b.nonce = t.nonce.low64();
        b.memo = putArrayText(&first_, t.memo);
        b.networkId = putArrayText(&second_, t.networkId);
        b.callFunction = uint32_t(t.callFunction);
        // The record carries no expiry; the field goes in with all bits set each time.
        b.expireTime = kAllBits;
        fits = putText(b.currencyAddress, t.currencyAddress) && fits;
        b.sourceNum = t.sourceNum;
        break;
    }
    case KtInfo::BT_tron: {
        const tpTronS& t = p.tron;
        auto& b = block_.tron;
        head(b, t.destination, t.amount);
        b.timeStamp = int64_t(t.timeStamp.low64());
        b.expiration = int64_t(t.expiration.low64());
        b.refBlockBytes = t.refBlockBytes;
        const uint64_t hash = t.refBlockHash.low64();
        // The hash is held as a number and copied byte for byte as it lies in memory;
        // generatedValues() copies it back the same way, so the round trip keeps it. The field
        // must not be longer than the 8 bytes of the source.
        std::memcpy(b.refBlockHash, &hash, sizeof b.refBlockHash);
        const callS call = packCall(walletType, t.callFunction, t.customData, t.currencyAddress, &first_);
        b.customData = call.data;
        b.customDataLength = call.length;
        putAmount(b.multiplier, t.multiplier);
        // Without a token call the ticker field stays empty, even if the record holds a ticker.
        if (call.token)
            putCutText(b.currencyTicker, t.currencyTicker);
        b.callFunction = call.selector;
        b.feeLimit = t.feeLimit;
        break;
    }
    case KtInfo::BT_ethereum:
    case KtInfo::BT_ethereumCustom: {
        const tpEthereumS& t = p.ethereum;
        auto& b = block_.evm;
        head(b, t.destination, t.amount);
        b.gasLimit = t.gasLimit.low64();
        b.gasPrice = t.gasPrice.low64();
        // The record has no priority fee, so -1 goes in each time.
        b.priorityFee = -1;
        b.nonce = int64_t(t.nonce.low64());
        const callS call = packCall(walletType, t.callFunction, t.customData, t.currencyAddress, &first_);
        b.customData = call.data;
        b.customDataLength = call.length;
        b.chainId = t.chainId;
        putAmount(b.multiplier, t.multiplier);
        if (call.token)
            putCutText(b.currencyTicker, t.currencyTicker);
        b.callFunction = call.selector;
        b.nonceFloor = t.nonceFloor;
        break;
    }
    case KtInfo::BT_cardano: {
        const tpCardanoS& t = p.cardano;
        auto& b = block_.cardano;
        head(output_, t.destination, t.amount);
        b.outputs = &output_;
        b.outputCount = 1;
        b.fee = t.fee.low64();
        b.ttl = t.ttl;
        b.changeAddress = putArrayText(&first_, t.changeAddress);
        // Unlike the Bitcoin arm, no chosen inputs are passed on.
        b.inputs = nullptr;
        b.inputCount = 0;
        b.delegation = uint32_t(t.delegation);
        b.withdrawAmount = t.withdrawAmount.low64();
        // A hash that is not hexadecimal or too long refuses the whole transaction; an empty one
        // leaves zeros.
        fits = putHexBytes(b.poolHash, t.poolHash) && fits;
        fits = putHexBytes(b.delegatedRep, t.delegatedRep) && fits;
        fits = putText(b.currencyAddress, t.currencyAddress) && fits;
        b.multiplier = t.multiplier.low64();
        putCutText(b.currencyTicker, t.currencyTicker);
        break;
    }
    case KtInfo::BT_polkadot: {
        const tpPolkadotS& t = p.polkadot;
        auto& b = block_.polkadot;
        head(b, t.destination, t.amount);
        b.type = uint8_t(t.type);
        b.tip = t.tip.low64();
        b.era = t.era;
        b.nonce = int64_t(t.nonce.low64());
        break;
    }
    case KtInfo::BT_solana: {
        const tpSolanaS& t = p.solana;
        auto& b = block_.solana;
        head(b, t.destination, t.amount);
        uint8_t type = uint8_t(t.type);
        if (!t.currencyAddress.isEmpty()) {
            QByteArray mint;
            if (!solanaMintBytes(t.currencyAddress, &mint)) {
                fits = false;
            } else {
                std::memcpy(b.currencyAddress, mint.constData(), 32);
                // A mint of 32 zero bytes (in Base58, thirty-two "1" characters) stands for the
                // coin and keeps the record's type. Any other mint forces a token transfer,
                // whatever type was set.
                if (mint.count('\0') != 32)
                    type = KtInfo::SF_TransferToken;
            }
        }
        if (!t.refBlockHash.isEmpty()) {
            const std::string text = t.refBlockHash.toStdString();
            std::vector<uint8_t> hash;
            // Base58 is tried first. The 64 digits of a hexadecimal hash cannot pass for it: read
            // as Base58 they would give about 47 bytes, not 32, or fail on a 0.
            if (!decodeBase58(text, hash) || !has32Bytes(hash))
                hash = fromHexString(text);
            // A text that yields no 32 bytes leaves the hash zero and does not count as a misfit.
            if (has32Bytes(hash))
                std::memcpy(b.refBlockHash, hash.data(), 32);
        }
        b.type = type;
        b.multiplier = t.multiplier.low64();
        putCutText(b.currencyTicker, t.currencyTicker);
        // Copied before any pointer is taken, since the record belongs to the caller and may be
        // gone when the library reads the block. Empty lists go in as null.
        solana_ = t.prepared;
        b.instructions = solana_.instructions.empty() ? nullptr : &solana_.instructions;
        b.signatures = solana_.signatures.empty() ? nullptr : &solana_.signatures;
        b.staticKeys = solana_.staticKeys.empty() ? nullptr : &solana_.staticKeys;
        b.numRequiredSignatures = solana_.header[0];
        b.numReadonlySigned = solana_.header[1];
        b.numReadonlyUnsigned = solana_.header[2];
        b.lookupTables = solana_.lookupTables.empty() ? nullptr : &solana_.lookupTables;
        break;
    }
    case KtInfo::BT_cryptoOrg: {
        const tpCryptoOrgS& t = p.cryptoOrg;
        auto& b = block_.cryptoOrg;
        head(b, t.destination, t.amount);
        b.feeAmount = t.gasPrice.low64();
        b.gasLimit = t.gasLimit.low64();
        fits = putText(b.denomination, t.currencyAddress) && fits;
        b.sequence = t.nonce.low64();
        fits = putText(b.memo, t.memo) && fits;
        b.timeoutHeight = t.timeOutBlock.low64();
        // The record has no account number, so all bits are set, as with the BNB arm's expireTime.
        b.accountNumber = kAllBits;
        break;
    }
    default:
        fits = false;
        break;
    }
    if (!fits) {
        // A refused block must not be used half filled; clearing it also drops its pointers into
        // the arrays, which keep their contents.
        std::memset(&block_, 0, sizeof block_);
        return KtInfo::EC_WRONG_PARAMETER_VALUE;
    }
    return KtInfo::EC_NO_ERROR;
}

// Reads the arm the wallet type selects, so it needs the same type that pack() was given. For a
// family without an arm *out stays untouched.
void PackedParameters::generatedValues(quint32 walletType, transactionParametersS* out) const
{
    switch (parameterFamily(walletType)) {
    case KtInfo::BT_bitcoin:
        out->bitcoin.fee = lowAmount(block_.bitcoin.fee);
        break;
    case KtInfo::BT_stellar:
        out->stellar.nonce = lowAmount(block_.stellar.nonce);
        out->stellar.createDestination = block_.stellar.createDestination;
        break;
    case KtInfo::BT_ripple:
        out->ripple.nonce = lowAmount(block_.ripple.nonce);
        break;
    case KtInfo::BT_eos:
        out->eos.expiration = lowAmount(block_.eos.expiration);
        out->eos.refBlockNum = block_.eos.refBlockNum;
        out->eos.refBlockPrefix = lowAmount(block_.eos.refBlockPrefix);
        break;
    case KtInfo::BT_bnb:
        out->bnb.nonce = lowAmount(block_.bnb.nonce);
        out->bnb.accountNumber = lowAmount(block_.bnb.accountNumber);
        break;
    case KtInfo::BT_tron: {
        out->tron.expiration = lowAmount(uint64_t(block_.tron.expiration));
        out->tron.timeStamp = lowAmount(uint64_t(block_.tron.timeStamp));
        out->tron.refBlockBytes = block_.tron.refBlockBytes;
        // Starts from zero so that any bytes the field does not cover are defined.
        uint64_t hash = 0;
        std::memcpy(&hash, block_.tron.refBlockHash, sizeof block_.tron.refBlockHash);
        out->tron.refBlockHash = lowAmount(hash);
        break;
    }
    case KtInfo::BT_cardano:
        out->cardano.ttl = block_.cardano.ttl;
        out->cardano.fee = lowAmount(block_.cardano.fee);
        break;
    case KtInfo::BT_polkadot:
        out->polkadot.nonce = lowAmount(uint64_t(block_.polkadot.nonce));
        break;
    case KtInfo::BT_solana: {
        // The hash always comes back in Base58, even when pack() was given hexadecimal; pack()
        // reads either form, so the result can be packed again.
        const auto& hash = block_.solana.refBlockHash;
        out->solana.refBlockHash
            = QString::fromStdString(encodeBase58(std::vector<uint8_t>(hash, hash + sizeof hash)));
        break;
    }
    case KtInfo::BT_cryptoOrg:
        out->cryptoOrg.nonce = lowAmount(block_.cryptoOrg.sequence);
        out->cryptoOrg.timeOutBlock = lowAmount(block_.cryptoOrg.timeoutHeight);
        break;
    case KtInfo::BT_ethereum:
    case KtInfo::BT_ethereumCustom:
        // Only the nonce comes back for these families; gas values in *out stay as they were.
        out->ethereum.nonce = lowAmount(uint64_t(block_.evm.nonce));
        break;
    default:
        break;
    }
}
