// Chain questions to the web service selected for a wallet type: unspent outputs (answered from
// the last answer within the same second), raw transactions, transaction details (answers younger
// than 15 seconds for the same wallet type are reused) and the fee of a transaction before it is signed.

#include "codec/TextCodecs.h"
#include "core/Wallet.h"
#include "currency/Currency.h"
#include "web/WebService.h"

#include <tamberlib/StatusWords.h>

#include <ctime>
#include <limits>

namespace tamber {
namespace {

constexpr int64_t kDetailsLifetime = 15; // seconds

} // namespace

int64_t Wallet::CacheSeconds() const
{
    return chainQueryClock ? chainQueryClock() : int64_t(std::time(nullptr));
}

uint16_t Wallet::UnspentTransactions(
    walletTypeE type, const char* addresses, std::vector<unspentOutputS>* out, uint8_t flag, char* provider)
{
    WebService* service = FindService(type);
    if (service == nullptr)
        return EC_REFERENCED_DATA_NOT_FOUND;
    if (out == nullptr || addresses == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    const std::string text(addresses);
    {
        std::lock_guard<std::mutex> hold(unspentCache_.lock);
        const auto& c = unspentCache_;
        if (c.second == CacheSeconds() && c.type == type && c.addresses == text && c.flag == flag
            && c.providerId == service->ProviderId()) {
            *out = c.outputs;
            return EC_NO_ERROR;
        }
    }
    const uint16_t status
        = service->UnspentTransactions(type, SplitString(text, ',', true), out, flag != 0, provider);
    if (status != EC_NO_ERROR)
        return status;
    std::lock_guard<std::mutex> hold(unspentCache_.lock);
    unspentCache_.type = type;
    unspentCache_.addresses = text;
    unspentCache_.flag = flag;
    unspentCache_.providerId = service->ProviderId();
    unspentCache_.second = CacheSeconds();
    unspentCache_.outputs = *out;
    return EC_NO_ERROR;
}

uint16_t Wallet::RawTransactions(walletTypeE type, const char* ids, uint8_t* out, uint64_t* length, char*)
{
    if (ids == nullptr || *ids == '\0' || length == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    WebService* service = FindService(type);
    if (service == nullptr)
        return EC_REFERENCED_DATA_NOT_FOUND;
    const uint64_t capacity = out == nullptr ? 0 : *length;
    uint32_t room = uint32_t(std::min<uint64_t>(capacity, std::numeric_limits<uint32_t>::max()));
    const uint16_t status = service->RawTransactions(type, SplitString(ids, ',', false), out, &room);
    if (status != EC_NO_ERROR && status != EC_WRONG_LENGTH)
        return status;
    const uint64_t needed = room;
    const uint64_t held = *length;
    *length = needed;
    if (held < needed)
        return EC_WRONG_LENGTH;
    if (out == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    return status;
}

uint16_t Wallet::TransactionDetails(walletTypeE type, const char* id, transactionDataS* out, char* provider)
{
    if (id == nullptr || *id == '\0' || out == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    WebService* service = FindService(type);
    if (service == nullptr)
        return EC_REFERENCED_DATA_NOT_FOUND;
    const std::string wanted(id);
    bool found = false;
    {
        const int64_t now = CacheSeconds();
        std::lock_guard<std::mutex> hold(detailsCache_.lock);
        for (auto entry = detailsCache_.entries.begin(); entry != detailsCache_.entries.end();) {
            if (now - entry->second > kDetailsLifetime) {
                entry = detailsCache_.entries.erase(entry);
                continue;
            }
            if (entry->type == type && entry->record.hash == wanted) {
                *out = entry->record;
                found = true;
            }
            ++entry;
        }
    }
    if (found)
        return EC_NO_ERROR;
    const uint16_t status = service->TransactionDetails(type, wanted, out, provider);
    if (status != EC_NO_ERROR)
        return status;
    std::lock_guard<std::mutex> hold(detailsCache_.lock);
    detailsCache_.entries.push_back({ CacheSeconds(), type, *out });
    return EC_NO_ERROR;
}

uint16_t Wallet::FeeForTransaction(uint8_t device, walletTypeE type, const char* wallet,
    generateTransactionParameters* parameters, uint256_t* fee)
{
    WebService* service = FindService(type);
    Currency* coin = FindCurrency(type);
    if (service == nullptr || coin == nullptr || fee == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    if (!coin->HasTransactionParser())
        return EC_INS_NOT_SUPPORTED;
    std::vector<uint8_t> bytes;
    uint16_t status = GenerateUnsignedTransaction(device, type, &bytes, wallet, parameters);
    if (status != EC_NO_ERROR)
        return status;
    parsedTransactionS parsed;
    const uint32_t consumed = coin->ParseTransaction(
        bytes.data(), uint32_t(bytes.size()), &parsed, false, nullptr, uint256_t(1), nullptr);
    if (consumed == 0)
        return EC_WRONG_DATA;
    if (consumed < bytes.size())
        bytes.resize(consumed);
    uint64_t answer = 0;
    status = service->FeeForMessage(type, bytes, &answer);
    if (status == EC_NO_ERROR)
        *fee = uint256_t(answer);
    return status;
}

} // namespace tamber
