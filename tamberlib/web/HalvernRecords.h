#pragma once
// Reading the maker backend's history records: one element of a reply's "responseBody" array
// becomes a transactionDataS, with one reading per chain family.

#include <tamberlib/WalletTypes.h>
#include <tamberlib/transactionDataS.h>

#include <rapidjson/document.h>

#include <cstdint>
#include <string_view>

namespace tamber {

class Currency;
class WebService;

// What a reading needs besides the element: the client that labels EVM calls by their data, and
// the Groestlcoin rules that type Groestlcoin addresses (either may be null).
struct recordReadersS {
    const WebService* evmDecoder = nullptr;
    Currency* groestl = nullptr;
};

// The family bits of a code (WTM_family), with the XRP and Stellar coins of family 0 told apart
// (BT_ripple, BT_stellar).
uint32_t BackendFamily(walletTypeE type);

// False when the element is not usable (record unchanged); true with record replaced.
bool ParseTransactionRecord(
    walletTypeE type, const rapidjson::Value& element, transactionDataS* record, const recordReadersS& readers);

// The EOS action readers: the action's "data" object appends its entries to the record; false
// when a required member is missing or of another kind (nothing appended then).
bool ParseEosTransfer(const rapidjson::Value& data, transactionDataS& record);
bool ParseEosNewAccount(const rapidjson::Value& data, transactionDataS& record);
bool ParseEosBuyRam(const rapidjson::Value& data, transactionDataS& record);
bool ParseEosDelegateBw(const rapidjson::Value& data, transactionDataS& record);
bool ParseEosUndelegateBw(const rapidjson::Value& data, transactionDataS& record);
bool ParseEosBuyRamBytes(const rapidjson::Value& data, transactionDataS& record);
bool ParseEosSellRam(const rapidjson::Value& data, transactionDataS& record);

// "txStatus" texts, exact: nonExistant 0, inBlockchain 1, inMempool 2, rejected 3, else 4.
uint8_t txStatusFromText(std::string_view text);
// The backend's address-type number (its low 8 bits) as an AddressTypeE; 0 when it has none.
uint8_t addressTypeFromBackend(uint64_t number);
// EOS action names: transfer 0, newaccount 1, buyram 2, delegatebw 3, undelegatebw 4,
// buyrambytes 5, sellram 6, anything else 7.
int eosActionFromText(std::string_view text);

// Decimal text as the backend's numbers are read: leading blanks skipped, an optional sign (a
// minus negates modulo 2^64), digits up to the first other character; no digits give 0 and a
// value beyond 64 bits the largest 64-bit value.
uint64_t BackendDecimal(std::string_view text);

} // namespace tamber
