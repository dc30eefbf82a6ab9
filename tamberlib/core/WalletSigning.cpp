// Signing through the device with a check of what came back: the family's rules read the unsigned
// and the signed form, and the signed one is refused when any recipient, amount or compared text
// differs, so a device (or anything between) that signed something else is caught before the
// caller can broadcast it. Before the device is asked, a transaction whose fee price is zero on a
// network where the user pays one is refused, whichever road built it.

#include "core/Wallet.h"

#include "codec/BinaryCodecs.h"
#include "codec/WalletTypeCodes.h"
#include "currency/Currency.h"

#include <tamberlib/ExchangeSigType.h>
#include <tamberlib/StatusWords.h>

#include <algorithm>

namespace tamber {

namespace {

// B's recipient address in the form of A's, so that a change of address form alone is no
// difference. XRP compares both in its address type 2 form; EOS and the EVM families as they are.
void BringToSameForm(
    Currency& coin, uint32_t family, std::string& unsignedAddress, std::string& signedAddress)
{
    if (family == BT_eos || family == BT_ethereum || family == BT_ethereumCustom)
        return;
    if (family == BT_ripple)
        unsignedAddress = coin.AddressForType(unsignedAddress, 2, nullptr);
    signedAddress = coin.AddressForType(signedAddress, coin.AddressType(unsignedAddress.c_str()), nullptr);
}

bool SameTransaction(
    Currency& coin, uint32_t family, const parsedTransactionS& a, const parsedTransactionS& b)
{
    if (a.outputs.size() != b.outputs.size() || a.notices != b.notices || a.warnings != b.warnings)
        return false;
    for (size_t i = 0; i < a.outputs.size(); ++i) {
        std::string unsignedAddress = a.outputs[i].address;
        std::string signedAddress = b.outputs[i].address;
        BringToSameForm(coin, family, unsignedAddress, signedAddress);
        if (unsignedAddress != signedAddress || a.outputs[i].amount != b.outputs[i].amount
            || a.outputs[i].detail != b.outputs[i].detail || a.outputs[i].note != b.outputs[i].note)
            return false;
    }
    return true;
}

// Whether the transaction pays nothing on a network where the user pays a price for its fee: the
// gas price of the EVM networks (for a typed transaction its maximum fee per gas) and the fee of a
// Bitcoin-family transaction (its inputs less its outputs, when it carries the inputs' amounts).
// No fee chosen by anyone is zero there; a fixed or computed fee (Cardano, XRP, Solana ...) and a
// Polkadot tip are the rules' own and are not looked at here.
bool PaysNothingForItsFee(uint32_t family, const parsedTransactionS& transaction)
{
    switch (family) {
    case BT_ethereum:
    case BT_ethereumCustom:
        return transaction.feeUnitPrice == 0;
    case BT_bitcoin:
        return transaction.fee == 0;
    default:
        return false;
    }
}

// The two items of a Cardano data signature: a CBOR array of two byte strings.
bool SplitCardanoSignature(
    const std::vector<uint8_t>& answer, std::vector<uint8_t>& signature, std::vector<uint8_t>& publicKey)
{
    const uint8_t* cursor = answer.data();
    const uint8_t* end = answer.data() + answer.size();
    const CborHead array = CborReadHead(cursor, end);
    if (array.major != 0x80 || array.value != 2)
        return false;
    std::vector<uint8_t>* items[2] = { &signature, &publicKey };
    for (std::vector<uint8_t>* item : items) {
        const CborHead head = CborReadHead(cursor, end);
        if (head.major != 0x40 || head.value > uint64_t(end - cursor))
            return false;
        item->assign(cursor, cursor + head.value);
        cursor += head.value;
    }
    return cursor == end;
}

} // namespace

uint16_t Wallet::SignTransactionData(uint8_t id, walletTypeE type, const char* wallet,
    const uint8_t* password, uint16_t passwordLength, const std::vector<uint8_t>* unsignedTransaction,
    std::vector<uint8_t>* signedTransaction, const uint256_t& multiplier, const char* ticker,
    const exchangeSigInfoS* exchange)
{
    DeviceTable::DevicePtr device = Device(id);
    Currency* coin = FindCurrency(type);
    if (!device || !coin || !unsignedTransaction)
        return EC_WRONG_PARAMETER_VALUE;
    // A transaction the rules cannot read cannot be checked before or after the device signs it:
    // such a family is not signed here, as it is not generated.
    if (!coin->HasTransactionParser())
        return EC_INS_NOT_SUPPORTED;
    if (exchange && exchange->sigType != EST_unknown) {
        const std::vector<int32_t> offered = device->ExchangeSignatureTypes();
        if (std::find(offered.begin(), offered.end(), int32_t(exchange->sigType)) == offered.end())
            return EC_WRONG_PARAMETER_VALUE;
    }
    parsedTransactionS before;
    if (coin->ParseTransaction(unsignedTransaction->data(), uint32_t(unsignedTransaction->size()), &before,
            false, exchange, multiplier, ticker)
        == 0)
        return EC_WRONG_DATA;
    if (PaysNothingForItsFee(baseType(type), before))
        return EC_CANDIDATE_S2_INVALID;
    if (!signedTransaction)
        return EC_WRONG_PARAMETER_VALUE;
    if (signedTransaction != unsignedTransaction)
        *signedTransaction = *unsignedTransaction;

    const uint16_t status = device->GenerateTransaction(
        type, wallet, password, passwordLength, signedTransaction, multiplier, ticker, exchange);
    if (status != EC_NO_ERROR)
        return status;

    parsedTransactionS after;
    const uint32_t consumed = coin->ParseTransaction(signedTransaction->data(),
        uint32_t(signedTransaction->size()), &after, true, nullptr, multiplier, ticker);
    if (consumed == 0) {
        signedTransaction->clear();
        return EC_WRONG_DATA;
    }
    if (consumed < signedTransaction->size())
        signedTransaction->resize(consumed);
    if (!SameTransaction(*coin, baseType(type), before, after)) {
        signedTransaction->clear();
        return EC_INVALID_SIGNATURE;
    }
    return EC_NO_ERROR;
}

uint16_t Wallet::SignData(uint8_t id, walletTypeE type, uint8_t signDataType, const char* wallet,
    const uint8_t* password, uint16_t passwordLength, const std::vector<uint8_t>* data,
    std::vector<uint8_t>* signature, std::vector<uint8_t>* publicKey)
{
    DeviceTable::DevicePtr device = Device(id);
    if (!device || !signature)
        return EC_WRONG_PARAMETER_VALUE;
    std::vector<uint8_t> answer;
    const uint16_t status
        = device->SignData(type, signDataType, wallet, password, passwordLength, data, &answer);
    if (status != EC_NO_ERROR)
        return status;
    if ((uint32_t(type) & WTM_family) != BT_cardano) {
        *signature = std::move(answer);
        return EC_NO_ERROR;
    }
    std::vector<uint8_t> signatureItem, keyItem;
    if (!SplitCardanoSignature(answer, signatureItem, keyItem))
        return EC_WRONG_CHECKSUM;
    *signature = std::move(signatureItem);
    if (publicKey)
        *publicKey = std::move(keyItem);
    return EC_NO_ERROR;
}

} // namespace tamber
