// The exported functions of transaction generation, chain queries and network information.

#include "core/ExportFrame.h"

#include <tamberlib/TamberLib.h>

using namespace tamber;

TL_EXPORT uint16_t tl_GenerateUnsignedTransaction(uint8_t device, uint32_t walletType,
    std::vector<uint8_t>* transaction, const char* wallet, generateTransactionParameters* parameters)
{
    // Building a transaction needs a device, although the work is done by the core. parameters is
    // not const, here and in the two functions below, so callers should not count on it being
    // unchanged afterwards.
    return WithDevice(device, [&](Wallet& core, DeviceModule&) -> uint16_t {
        return core.GenerateUnsignedTransaction(
            device, walletTypeE(walletType), transaction, wallet, parameters);
    });
}

TL_EXPORT uint16_t tl_GenerateTransaction(uint8_t device, uint32_t walletType,
    std::vector<uint8_t>* transaction, const char* wallet, const uint8_t* password, uint16_t passwordLength,
    generateTransactionParameters* parameters, const exchangeSigInfoS* exchange)
{
    // Differs from tl_GenerateUnsignedTransaction in what it takes: the wallet's password and the
    // exchange data go along with the same parameters.
    return WithDevice(device, [&](Wallet& core, DeviceModule&) -> uint16_t {
        return core.GenerateTransaction(device, walletTypeE(walletType), transaction, wallet, password,
            passwordLength, parameters, exchange);
    });
}

TL_EXPORT uint16_t tl_FeeForTransaction(uint8_t device, uint32_t walletType, const char* wallet,
    generateTransactionParameters* parameters, uint256_t* fee)
{
    // Takes the same parameters as the generating calls but no transaction vector; the answer is
    // the 256-bit value behind fee.
    return WithDevice(device, [&](Wallet& core, DeviceModule&) -> uint16_t {
        return core.FeeForTransaction(device, walletTypeE(walletType), wallet, parameters, fee);
    });
}

TL_EXPORT uint16_t tl_UnspentTransactions(uint32_t walletType, const char* addresses,
    std::vector<unspentOutputS>* out, uint8_t flag, char* provider)
{
    // The chain queries from here on need no device and run in WithCore.
    return WithCore([&](Wallet& core) -> uint16_t {
        return core.UnspentTransactions(walletTypeE(walletType), addresses, out, flag, provider);
    });
}

TL_EXPORT uint16_t tl_RawTransactions(
    uint32_t walletType, const char* ids, uint8_t* out, uint64_t* length, char* provider)
{
    return WithCore([&](Wallet& core) -> uint16_t {
        return core.RawTransactions(walletTypeE(walletType), ids, out, length, provider);
    });
}

TL_EXPORT uint16_t tl_TransactionDetails(
    uint32_t walletType, const char* transactionId, transactionDataS* out, char* provider)
{
    return WithCore([&](Wallet& core) -> uint16_t {
        return core.TransactionDetails(walletTypeE(walletType), transactionId, out, provider);
    });
}

TL_EXPORT uint16_t tl_CurrencyInfo(const std::vector<walletTypeE>& types,
    std::function<void(uint16_t, const std::unordered_map<walletTypeE, currencyExtraInfoS>&)> callback,
    uint8_t flag)
{
    return WithCore([&](Wallet& core) -> uint16_t {
        if (!callback)
            return EC_WRONG_PARAMETER_VALUE; // the answer could reach no one
        // The third argument is fixed to false, so callers of this export have no say in it; only
        // flag is theirs to choose.
        return core.CurrencyInfo(types, std::move(callback), false, flag);
    });
}

TL_EXPORT uint16_t tl_AddressExists(int32_t walletType, const char* address, void* result)
{
    // result is an untyped pointer but must point to a bool. The cast from void* checks nothing,
    // so a caller that passes an int gets only the bytes of a bool written.
    return WithCore([&](Wallet& core) -> uint16_t {
        // The type arrives signed and goes through uint32_t first: -2147483647 becomes 0x80000001.
        // That matches the signed form in which tl_AddProvider returns a new type.
        return core.AddressExists(walletTypeE(uint32_t(walletType)), address, static_cast<bool*>(result));
    });
}
