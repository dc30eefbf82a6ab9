// The exported functions that reach the service selected for a wallet type, and those of the
// provider table, each in the frame of ExportFrame.h.

#include "core/AddressList.h"
#include "core/ExportFrame.h"
#include "currency/BroadcastLimits.h"
#include "web/webServiceSettingS.h"

#include <tamberlib/TamberLib.h>

#include <limits>

using namespace tamber;

namespace {

// Null and "" count as the same missing text, which lets the argument checks below cover both with
// one call.
bool Empty(const char* text)
{
    return !text || !*text;
}

// body(service, type) with the service selected for the type: 0x6AF0 when the function's own
// argument checks failed (argumentsOk false), then 0x6A88 when no service serves the type.
template <typename Body> uint16_t WithService(uint32_t walletType, bool argumentsOk, Body&& body) noexcept
{
    // The caller works out argumentsOk beforehand, but it is reported inside the frame, so
    // whatever WithCore itself refuses comes before a parameter error. The template is noexcept:
    // an exception that got past WithCore would end the program.
    return WithCore([&](Wallet& core) -> uint16_t {
        if (!argumentsOk)
            return EC_WRONG_PARAMETER_VALUE;
        // The service is looked up anew for each call and used within the same frame, so a call
        // works with the service selected at that moment.
        WebService* service = core.FindService(walletTypeE(walletType));
        if (!service)
            return EC_REFERENCED_DATA_NOT_FOUND;
        return body(*service, walletTypeE(walletType));
    });
}

} // namespace

TL_EXPORT uint16_t tl_WalletBalance(uint32_t walletType, const std::vector<std::string>& addresses,
    const std::string& contract, tlBalanceDoneF done)
{
    // done is tested while the arguments are built, and the lambda that moves it runs later,
    // inside the frame. The lambda holds a reference, so the test still sees the full completion.
    return WithService(walletType, bool(done), [&](WebService& service, walletTypeE type) {
        return service.Balance(type, addresses, contract, std::move(done));
    });
}

TL_EXPORT uint16_t tl_SpenderBalance(uint32_t walletType, const char* addresses, balanceReply* out,
    uint32_t count, const char* contract, const char* spender)
{
    // out is an array of count entries, so a count of 0 leaves no room for an answer and is
    // refused like a null pointer.
    const bool argumentsOk = out && count != 0 && !Empty(addresses);
    return WithService(walletType, argumentsOk, [&](WebService& service, walletTypeE type) {
        // A null contract or spender is optional and becomes an empty string, so the service does
        // not have to handle null for them.
        return service.SpenderBalance(
            type, SplitAddressList(addresses), out, count, contract ? contract : "", spender ? spender : "");
    });
}

TL_EXPORT uint16_t tl_Transactions(uint32_t walletType, const char* addresses,
    std::vector<transactionDataS>* out, const char* cursor, std::string* nextCursor)
{
    // Only out and the addresses are required; cursor and nextCursor go to the service as they
    // came, null included.
    return WithService(walletType, out && !Empty(addresses), [&](WebService& service, walletTypeE type) {
        return service.CachedTransactions(type, SplitAddressList(addresses), out, cursor, nextCursor);
    });
}

TL_EXPORT uint16_t tl_TransactionStatus(
    uint32_t walletType, const char* ids, uint8_t* statuses, uint32_t count)
{
    return WithService(walletType, statuses && !Empty(ids), [&](WebService& service, walletTypeE type) {
        return service.TransactionStatus(type, SplitAddressList(ids), statuses, count);
    });
}

TL_EXPORT uint16_t tl_OutboundTransactionsCount(uint32_t walletType, const char* address, uint64_t* count)
{
    return WithService(walletType, count && !Empty(address), [&](WebService& service, walletTypeE type) {
        return service.OutboundTransactionsCount(type, address, count);
    });
}

TL_EXPORT uint16_t tl_VerifyAddress(
    uint32_t walletType, const char* addresses, int32_t* results, uint32_t count)
{
    const bool argumentsOk = results && count != 0 && !Empty(addresses);
    return WithService(walletType, argumentsOk, [&](WebService& service, walletTypeE type) {
        // AddressVerifiedE values fit both widths; the caller's array is int32.
        static_assert(sizeof(int32_t) == sizeof(uint32_t));
        // The cast gives the service the caller's own array, without a copy. The language allows
        // an int32_t to be written through its unsigned counterpart, and the assertion above
        // guards the width.
        return service.VerifyAddress(
            type, SplitAddressList(addresses), reinterpret_cast<uint32_t*>(results), count);
    });
}

TL_EXPORT uint16_t tl_SendTransaction(uint32_t walletType, uint8_t* buffer, uint64_t length, uint8_t flag)
{
    // A buffer longer than any transaction of the chain is refused before a service copies,
    // encodes or parses it (every bound is far below the services' 32-bit length).
    const bool argumentsOk = buffer && length != 0 && length <= LongestBroadcast(walletTypeE(walletType));
    return WithService(walletType, argumentsOk, [&](WebService& service, walletTypeE type) {
        // The narrowing is exact only because the length was bounded first: without that test
        // 0x100000001 would arrive as 1. Any flag other than 0 counts as true.
        return service.SendTransaction(type, buffer, uint32_t(length), flag != 0);
    });
}

// count is room in out on entry and the number of services on return, the same two-step use as in
// tl_Devices: ask with 0, then call again with enough room.
TL_EXPORT uint16_t tl_WebServices(uint32_t walletType, webServiceEntryS* out, uint16_t* count)
{
    return WithCore([&](Wallet& core) -> uint16_t {
        if (!count)
            return EC_WRONG_PARAMETER_VALUE;
        const auto services = core.WebServices(walletTypeE(walletType));
        // Capacity is saved before *count is overwritten. The number written back is capped at
        // 65535, since a plain cast would turn 65537 services into 1.
        const uint16_t capacity = *count;
        *count = uint16_t(std::min<size_t>(services.size(), std::numeric_limits<uint16_t>::max()));
        // Compares with the real size, not the capped one, so the copy loop below cannot run past
        // the room the caller gave.
        if (capacity < services.size())
            return EC_WRONG_LENGTH;
        // With no services out may be null, and the call succeeds with *count 0.
        if (!services.empty() && !out)
            return EC_WRONG_PARAMETER_VALUE;
        for (size_t i = 0; i < services.size(); ++i)
            out[i] = webServiceEntryS{ int32_t(services[i].first), services[i].second };
        return EC_NO_ERROR;
    });
}

TL_EXPORT uint16_t tl_SelectWebService(uint32_t walletType, int32_t providerId)
{
    // The signed id is converted modulo 2^32, so -1 reaches the core as 0xFFFFFFFF.
    return WithCore(
        [&](Wallet& core) { return core.SelectWebService(walletTypeE(walletType), uint32_t(providerId)); });
}

TL_EXPORT uint16_t tl_SetDefaultWebService(uint32_t walletType)
{
    return WithCore([&](Wallet& core) { return core.SetDefaultWebService(walletTypeE(walletType)); });
}

TL_EXPORT uint16_t tl_SetWebServiceInfo(
    uint32_t walletType, uint32_t, const std::string explorerSettings[4], const std::string nodeSettings[3])
{
    return WithCore([&](Wallet& core) -> uint16_t {
        // Array parameters are really pointers: the 4 and 3 in the signature are not enforced, so
        // null is possible, and the caller must supply at least four and three strings. The
        // unnamed number is ignored.
        if (!explorerSettings || !nodeSettings)
            return EC_WRONG_PARAMETER_VALUE;
        const webServiceSettingS explorer{ explorerSettings[0], explorerSettings[1], explorerSettings[2],
            explorerSettings[3] };
        // The node side has three strings, so the fourth field of its setting stays empty.
        const webServiceSettingS node{ nodeSettings[0], nodeSettings[1], nodeSettings[2], {} };
        return core.SetWebServiceInfo(walletTypeE(walletType), -1, explorer, node);
    });
}

TL_EXPORT uint16_t tl_AddProvider(uint32_t parentType, const std::string& ticker, uint64_t chainId,
    const std::string&, const std::string& source, const std::string& endpoint, const std::string& apiKey,
    const std::string& rpcUrl, int32_t* newType)
{
    return WithCore([&](Wallet& core) -> uint16_t {
        if (!newType)
            return EC_WRONG_PARAMETER_VALUE;
        // The new type is received in a local, so *newType is left untouched when the core reports
        // an error. The unnamed string parameter is not used; an empty value goes to the core in
        // its place.
        walletTypeE added{};
        const uint16_t status = core.AddProvider(
            walletTypeE(parentType), ticker, int64_t(chainId), {}, source, endpoint, apiKey, rpcUrl, &added);
        // The type goes through uint32_t and keeps its 32 bits, so a type with the top bit set
        // appears as a negative number. Casting it back to uint32_t gives the type again.
        if (status == EC_NO_ERROR)
            *newType = int32_t(uint32_t(added));
        return status;
    });
}

TL_EXPORT uint16_t tl_CheckProviderInfo(uint32_t baseType, const std::string& nodeUrl,
    const std::string& explorerUrl, const std::string& apiKey, uint64_t* chainId)
{
    return WithCore([&](Wallet& core) {
        return core.CheckProviderInfo(baseType, nodeUrl, explorerUrl, apiKey, chainId);
    });
}
