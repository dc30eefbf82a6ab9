#pragma once
// The exchange requests' reply readers: free functions over a reply that has passed the backend
// envelope (web/WebServiceHalvern.h), so that they run without a network.

#include "web/WebServiceHalvern.h"

#include <tamberlib/exchangeDetailsS.h>
#include <tamberlib/exchangeTransactionS.h>
#include <tamberlib/metaTransactionDetailS.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tamber {

// Source currency -> target currency -> records in reply order.
using ExchangeDetailsMap
    = std::unordered_map<std::string, std::unordered_map<std::string, std::vector<exchangeDetailsS>>>;

// A partner id: up to 8 characters, the first in the lowest byte, zero bytes after the text.
uint64_t PackExchangeId(std::string_view text);
// The characters up to the first zero byte or the eighth byte.
std::string ExchangeIdText(uint64_t id);

// The backend's error code that marks a partial exchange-details answer.
inline constexpr int64_t kPartialExchangeAnswer = 2001;

// What an exchange-details request asked for; the reply reader needs it for its records.
struct exchangeDetailsRequestS {
    const std::vector<std::string>& fromCurrencies;
    const std::vector<std::string>& toCurrencies;
    const uint256_t& fromAmount;
    uint64_t exchangeId;
    int64_t now; // seconds since 1970: the time of a conversion record
};

// A reply read with BackendBodyCheck::Object. 0x9000, 0x91CA for a partial answer (the map is
// filled all the same), another status on failure (the map untouched unless the body's form was
// wrong, when it is already cleared).
uint16_t ReadExchangeDetailsReply(
    const backendReplyS& reply, const exchangeDetailsRequestS& request, ExchangeDetailsMap* result);

// What a registration request named, for reading its reply.
struct createExchangeRequestS {
    const std::string& fromCurrency;
    const std::string& toCurrency;
    const uint256_t& sigDestMultiplier;
    const uint256_t& fromAmount; // smallest units of the sent currency
};

// Fills the record from a registration reply. A deposit reply must carry a partner payload that
// verifies (0x9D1A otherwise), except for a purchase with fiat money, where the wallet sends no
// deposit; the record is changed only on 0x9000. bundle receives the "txInfoBundle" text to keep
// for the deposit notice, nothing when none is to be kept (a link partner, a fiat purchase).
uint16_t ReadCreateExchangeReply(const backendReplyS& reply, const createExchangeRequestS& request,
    exchangeTransactionS* record, std::optional<std::string>* bundle);

// The deposit notice's reply: "OK" 0x9000, another text 0x6A80, no text 0x6602.
uint16_t ReadExchangeSentReply(const backendReplyS& reply);

// The partner's currency ids: an array of texts (ids replaced; a non-text element ends with
// 0x9407, keeping the ones before it); null 0x6602; another value 0x9000 with ids untouched.
uint16_t ReadExchangeCurrencyIdsReply(const backendReplyS& reply, std::vector<std::string>* ids);

// Exchange records of an array reply (read with BackendBodyCheck::Array); elements that are not
// complete exchange records are skipped.
std::vector<metaTransactionDetailS> ReadMetaTransactionsReply(const backendReplyS& reply);

// The device's exchange order id that the caller put into the payload buffer as a JSON object
// text ("deviceTxId"); empty when there is none.
std::string DeviceExchangeOrderId(const exchangeSigInfoS& info);

} // namespace tamber
