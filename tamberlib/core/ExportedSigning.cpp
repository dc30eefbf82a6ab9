// The exported functions of signing, input checks, exchange orders, device data lists and the
// wallet types' rules, each in the frame of ExportFrame.h.

#include "core/ExportFrame.h"
#include "currency/Currency.h"

#include <tamberlib/AddressTypes.h>
#include <tamberlib/TamberLib.h>

#include <limits>

using namespace tamber;

TL_EXPORT uint16_t tl_SignTransactionData(uint8_t device, uint32_t walletType, const char* wallet,
    const uint8_t* password, uint16_t passwordLength, const std::vector<uint8_t>* unsignedTransaction,
    std::vector<uint8_t>* signedTransaction, const uint64_t multiplier[4], const char* ticker,
    const exchangeSigInfoS* exchange)
{
    // The lambda leaves the module unnamed: signing goes through the core by device id, and
    // WithDevice serves here to make sure there is a module for that id. The other device exports
    // below work the same way.
    return WithDevice(device, [&](Wallet& core, DeviceModule&) -> uint16_t {
        // An array parameter is a pointer, so it can be null, and all four words are read next.
        if (!multiplier)
            return EC_WRONG_PARAMETER_VALUE;
        // The array is handed over back to front, with multiplier[0] as the last argument: { 7, 0,
        // 0, 0 } becomes uint256_t(0, 0, 0, 7).
        const uint256_t amount(multiplier[3], multiplier[2], multiplier[1], multiplier[0]);
        return core.SignTransactionData(device, walletTypeE(walletType), wallet, password, passwordLength,
            unsignedTransaction, signedTransaction, amount, ticker, exchange);
    });
}

TL_EXPORT uint16_t tl_SignData(uint8_t device, uint32_t walletType, uint8_t signDataType, const char* wallet,
    const uint8_t* password, uint16_t passwordLength, const std::vector<uint8_t>* data,
    std::vector<uint8_t>* signature, std::vector<uint8_t>* publicKey)
{
    return WithDevice(device, [&](Wallet& core, DeviceModule&) {
        return core.SignData(device, walletTypeE(walletType), signDataType, wallet, password, passwordLength,
            data, signature, publicKey);
    });
}

TL_EXPORT uint16_t tl_IsInputValid(uint8_t device, uint32_t walletType, uint8_t inputType, const char* input)
{
    return WithDevice(device, [&](Wallet& core, DeviceModule&) {
        return core.IsInputValid(device, walletTypeE(walletType), inputType, input);
    });
}

TL_EXPORT uint16_t tl_CreateExchangeTransactionID(uint8_t device, uint64_t exchangeId,
    const char* fromCurrency, const char* toCurrency, const uint64_t fromAmount[4], const char* fromAddress,
    const char* toAddress, const char* refundAddress, char* out, uint32_t* outLength)
{
    return WithDevice(device, [&](Wallet& core, DeviceModule&) {
        // fromAmount goes on as the caller's pointer to four words; unlike multiplier above, it is
        // not turned into a uint256_t here.
        return core.CreateExchangeTransactionID(device, exchangeId, fromCurrency, toCurrency, fromAmount,
            fromAddress, toAddress, refundAddress, out, outLength);
    });
}

TL_EXPORT uint16_t tl_DeviceDataList(
    uint8_t device, uint8_t dataType, deviceDataBlockS* out, uint64_t* length)
{
    return WithDevice(device,
        [&](Wallet& core, DeviceModule&) { return core.DeviceDataList(device, dataType, out, length); });
}

TL_EXPORT uint16_t tl_DecodeTransaction(uint8_t device, uint32_t walletType, const uint8_t* data,
    uint32_t length, uint8_t isSigned, transactionDataS* out)
{
    return WithDevice(device, [&](Wallet& core, DeviceModule&) -> uint16_t {
        if (!out)
            return EC_WRONG_PARAMETER_VALUE;
        // A type without a currency gives EC_CONDITIONS_NOT_SATISFIED, which keeps it apart from
        // data the currency cannot decode, reported as EC_WRONG_DATA.
        Currency* coin = core.FindCurrency(walletTypeE(walletType));
        if (!coin)
            return EC_CONDITIONS_NOT_SATISFIED;
        return coin->DecodeTransaction(data, length, isSigned != 0, out) ? EC_NO_ERROR : EC_WRONG_DATA;
    });
}

TL_EXPORT uint16_t tl_TransactionSize(
    uint8_t device, uint32_t walletType, const transactionSizeParameters* parameters, int32_t* size)
{
    return WithDevice(device, [&](Wallet& core, DeviceModule&) -> uint16_t {
        if (!size || !parameters)
            return EC_WRONG_PARAMETER_VALUE;
        Currency* coin = core.FindCurrency(walletTypeE(walletType));
        // A type without a currency is EC_RECORD_NOT_FOUND here, but EC_CONDITIONS_NOT_SATISFIED
        // in tl_DecodeTransaction and tl_TransactionIdFromData, so callers cannot test for one
        // common code.
        if (!coin)
            return EC_RECORD_NOT_FOUND;
        const uint32_t answer = coin->TransactionSize(parameters);
        // The currency answers unsigned and the caller's size is signed: 250 is passed on as 250,
        // while 2147483648 would turn negative in the cast and so ends as size 0 with an error.
        // The earlier error returns leave *size alone.
        if (answer > uint32_t(std::numeric_limits<int32_t>::max())) {
            // Counts too large to size (Currency::kSizeOutOfRange).
            *size = 0;
            return EC_WRONG_PARAMETER_VALUE;
        }
        *size = int32_t(answer);
        return EC_NO_ERROR;
    });
}

TL_EXPORT uint16_t tl_TransactionIdFromData(
    uint32_t walletType, const uint8_t* data, uint32_t length, char* out, uint32_t* outLength)
{
    // Works on the bytes alone, so no device has to be present.
    return WithCore([&](Wallet& core) -> uint16_t {
        if (!data || !outLength)
            return EC_WRONG_PARAMETER_VALUE;
        Currency* coin = core.FindCurrency(walletTypeE(walletType));
        if (!coin)
            return EC_CONDITIONS_NOT_SATISFIED;
        return coin->TransactionIdFromData(data, length, out, outLength);
    });
}

TL_EXPORT uint8_t tl_AddressType(uint8_t device, uint32_t walletType, const char* address)
{
    // The result is an address type and not a status. A library that is not initialised, a null
    // address, an unknown device and a type without a currency all give AT_errType, and the caller
    // cannot tell them apart.
    return Guarded<uint8_t>(AT_errType, [&]() -> uint8_t {
        Wallet* core = InitialisedCore();
        // The core is tested first because Device is called on it. The device only has to exist;
        // the address itself is judged by the currency.
        if (!core || !address || !core->Device(device))
            return AT_errType;
        Currency* coin = core->FindCurrency(walletTypeE(walletType));
        return coin ? coin->AddressType(address) : uint8_t(AT_errType);
    });
}
