#pragma once
// The library's core object, one per process: the device table (hardware devices found at start or
// plugged in later, and view-only devices), the USB notifier, the notification callback towards the
// program, the log level and option byte of the library start, and the web requests in flight; its
// Providers part owns the currency rules and the web-service clients.

#include "core/CoreNotifications.h"
#include "core/DeviceTable.h"
#include "device/DeviceCore.h"
#include "platform/USBNotifications.h"
#include "web/Providers.h"
#include "web/WebServiceHalvern.h"

#include <tamberlib/currencyExtraInfoS.h>
#include <tamberlib/exchangeSigInfoS.h>
#include <tamberlib/generateTransactionParameters.h>
#include <tamberlib/transactionDataS.h>
#include <tamberlib/unspentOutputS.h>

#include <tamberlib/cryptoFiatDetailS.h>
#include <tamberlib/deviceDataBlockS.h>
#include <tamberlib/exchangeDetailsS.h>
#include <tamberlib/exchangeSigInfoS.h>
#include <tamberlib/exchangeTransactionS.h>
#include <tamberlib/metaTransactionDetailS.h>
#include <tamberlib/pairExchangeDetailS.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tamber {

class Wallet : public CoreNotifications, public Providers, public DeviceCore {
public:
    // The notifier is the platform's unless one is given.
    Wallet(uint8_t instanceId, std::unique_ptr<USBNotifications> notifier = nullptr);
    ~Wallet() override;
    Wallet(const Wallet&) = delete;
    Wallet& operator=(const Wallet&) = delete;

    using CoreNotifications::Log;

    void SetOption(uint8_t option) { option_ = option; }
    uint8_t Option() const { return option_; }

    // Starts the HTTP client and the notifier and asks for the backend's endpoint list: 0, or 2
    // (HTTP client), 3 (no notifier), 4 (the notifier refused its handler).
    int Init(uintptr_t reserved);
    // Rebuilds the device table from the stored view-only devices and the maker's HID devices,
    // without callbacks.
    void EnumerateDevices();
    void RemoveAllDevices();
    uint8_t LowestFreeDeviceId() const { return devices_.LowestFreeId(); }
    // The notifier's handler: arrival, removal and change of a HID device.
    void OnDeviceChange(uint32_t kind, const char* path);
    // Stops the notifier, closes every device's channels, silences the callback for good and
    // cancels the web requests in flight.
    void Finish();

    DeviceTable::DevicePtr Device(uint8_t id) const { return devices_.Find(id); }
    const DeviceTable& Devices() const { return devices_; }
    firmwareVersionS FirmwareVersion(uint8_t device);

    // The address in the form of another address type of its chain (tl_AddressToType).
    uint16_t AddressToType(uint8_t device, walletTypeE type, const char* address, uint8_t addressType,
        char* out, uint16_t* length, uintptr_t extra);
    // The key bytes of a private key text: the chain's own form (say WIF), else hexadecimal (an
    // optional "0x"); empty when it is no key of the type. The caller wipes the answer.
    std::vector<uint8_t> PrivateKeyBytes(walletTypeE type, const std::string& key);
    // Extra fields that a wallet may carry: none (null or empty text), or a JSON object of one or
    // more text members that the type's rules accept.
    bool ExtraFieldsValid(walletTypeE type, const char* extraFields);
    // A wallet made on the device from a private key text (tl_ImportWallet); the key's text and
    // bytes are wiped once used.
    uint16_t ImportWallet(uint8_t device, walletTypeE type, const uint8_t* password, uint16_t passwordLength,
        const uint8_t* userData, uint16_t userDataLength, const char* privateKey, uint16_t privateKeyLength,
        char* address, uint16_t* addressLength, const char* extraFields);
    // A wallet's user data followed by its extra fields (tl_WalletUserData).
    uint16_t WalletUserData(uint8_t device, walletTypeE type, const char* address, uint8_t* buffer,
        uint16_t* totalLength, uint16_t* userDataLength, uint8_t* passId);

    // DeviceCore
    std::optional<std::string> AddressForType(
        uint32_t walletType, const std::string& address, uint8_t targetType, const char* extra) override;

    // ---- Chain queries, unsigned and device-signed transaction generation, network information ----
    // The unsigned transaction of one wallet type from the caller's parameters, with every field
    // the caller left open completed from the web services (and the device where a chain needs
    // it); the values chosen are written back into parameters (tl_GenerateUnsignedTransaction).
    uint16_t GenerateUnsignedTransaction(uint8_t device, walletTypeE type, std::vector<uint8_t>* transaction,
        const char* from, generateTransactionParameters* parameters);
    // The unsigned transaction, then signed by the device in place (tl_GenerateTransaction).
    uint16_t GenerateTransaction(uint8_t device, walletTypeE type, std::vector<uint8_t>* data, const char* from,
        const uint8_t* password, uint16_t passwordLength, generateTransactionParameters* parameters,
        const exchangeSigInfoS* exchange);
    // The preparations of the two families that choose inputs; the build's status is the answer.
    uint16_t PrepareBitcoinFamily(uint8_t device, walletTypeE type, std::vector<uint8_t>* transaction,
        const char* from, generateTransactionParameters* parameters, Currency* coin);
    uint16_t PrepareCardano(uint8_t device, walletTypeE type, std::vector<uint8_t>* transaction,
        const char* from, generateTransactionParameters* parameters, Currency* coin);
    // Fresh network information of one wallet type, waited for on the caller's thread: the
    // answer's status (a refused request's at once, 0x6401 when no answer comes in time, 0x6A88
    // when the answer holds no record of the type).
    uint16_t awaitedCurrencyInfo(walletTypeE type, currencyExtraInfoS* record);
    // The maker's signed description of a token of the type's chain (empty when there is none or
    // it does not verify); canTransfer (may be null): the token may be moved to another chain.
    uint16_t SignedTokenBlob(walletTypeE type, const std::string& token, std::vector<uint8_t>* blob, bool* canTransfer);
    // Network information of wallet types (tl_CurrencyInfo): cached answers at once on the
    // caller's thread, the rest through the services; callback may therefore run several times.
    uint16_t CurrencyInfo(const std::vector<walletTypeE>& types, CurrencyInfoReplyFunction callback, bool fresh,
        uint8_t flag);
    // Whether an address or account exists on the type's chain (tl_AddressExists).
    uint16_t AddressExists(walletTypeE type, const char* address, bool* exists);
    // Unspent outputs of comma-separated addresses; the same question within the same second is
    // answered from the last answer.
    uint16_t UnspentTransactions(
        walletTypeE type, const char* addresses, std::vector<unspentOutputS>* out, uint8_t flag, char* provider);
    // Raw transactions of comma-separated ids; *length: capacity in, needed length out.
    uint16_t RawTransactions(walletTypeE type, const char* ids, uint8_t* out, uint64_t* length, char* provider);
    // One transaction's details; answers younger than 15 seconds for the same type are reused.
    uint16_t TransactionDetails(walletTypeE type, const char* id, transactionDataS* out, char* provider);
    // The fee the chain asks for the transaction the parameters describe (completed in place).
    uint16_t FeeForTransaction(uint8_t device, walletTypeE type, const char* wallet,
        generateTransactionParameters* parameters, uint256_t* fee);
    // Seconds since 1970 for the chain-query and network-information caches; tests replace it.
    std::function<int64_t()> chainQueryClock;

    // ---- Bitcoin-family input selection and Cardano preparation ----
    // The wallet's address in every address form that the device lists for the wallet type,
    // by address-type code; empty when the device does not answer.
    std::map<uint8_t, std::string> WalletAddressForms(uint8_t device, walletTypeE type, const std::string& address);

    // ---- Signing with its check, firmware update and update check, input checks, exchange orders, device data lists ----
    // The device signs unsignedTransaction into signedTransaction (may be the same vector) after
    // the user confirmed it; the family's rules parse both forms and every recipient, amount and
    // compared text must agree, else 0x9D1A. A signed answer that fails the check (0x9D1A, or a
    // signed form that does not parse: 0x6A80) is cleared, so nothing unchecked can be broadcast.
    // exchange may be null; multiplier is in smallest units per coin.
    uint16_t SignTransactionData(uint8_t device, walletTypeE type, const char* wallet, const uint8_t* password,
        uint16_t passwordLength, const std::vector<uint8_t>* unsignedTransaction,
        std::vector<uint8_t>* signedTransaction, const uint256_t& multiplier, const char* ticker,
        const exchangeSigInfoS* exchange);
    // Data signed by the device as signDataType (SignDataTypeE) asks; a Cardano answer is split into
    // the signature and the public key (publicKey may be null).
    uint16_t SignData(uint8_t device, walletTypeE type, uint8_t signDataType, const char* wallet,
        const uint8_t* password, uint16_t passwordLength, const std::vector<uint8_t>* data,
        std::vector<uint8_t>* signature, std::vector<uint8_t>* publicKey);

    // Asks the update server (url, or the built-in one: its release check, or its "/alerts" when
    // alerts is non-zero) about component (null: the device firmware) at version (may be null; out:
    // the newest release). notes/notesLength: the release notes (or the alert text) and the
    // buffer's capacity in, the needed size out. *path: the newest release's download address as a
    // copy the caller releases with free(), or null. 0x6996 when the newest release differs.
    uint16_t UpdateCheck(char** path, const char* component, firmwareVersionS* version, char* notes,
        uint32_t* notesLength, const char* url, uint8_t alerts);
    // Streams a firmware image into the device; a null image fetches the newest release from the
    // update server first. The image's length and checksum blocks are checked before anything is
    // sent; the device checks the rest.
    uint16_t UpdateFirmware(uint8_t device, const uint8_t* image, uint32_t length);

    // Whether input (InputTypeE) is a destination address, a private key or a token id of the type:
    // 0x9000 valid, 0x6A80 not.
    uint16_t IsInputValid(uint8_t device, walletTypeE type, uint8_t inputType, const char* input);
    // The device's id of an exchange order; fromAmount is four words, least significant first.
    uint16_t CreateExchangeTransactionID(uint8_t device, uint64_t exchangeId, const char* fromCurrency,
        const char* toCurrency, const uint64_t fromAmount[4], const char* fromAddress, const char* toAddress,
        const char* refundAddress, char* out, uint32_t* outLength);
    // The device's data items of one kind laid out in one buffer (deviceDataBlockS); *length: the
    // capacity in bytes in, the needed size out.
    uint16_t DeviceDataList(uint8_t device, uint8_t dataType, deviceDataBlockS* out, uint64_t* length);

    // ---- Rates, market data and fees ----
    // Answers of the rate service are reused for 120 seconds; a failed request keeps what was
    // cached. The codes the rate service knows (kind 0 crypto, any other kind fiat), upper case,
    // joined with ","; *length: capacity in, the text's length with its NUL out.
    uint16_t ExchangeSupportedCurrencies(int32_t kind, char* out, uint32_t* length);
    // Market data of the comma-separated codes in the fiat ids: one record per code, in order; a
    // fiat the service did not answer is absent from the record's map.
    uint16_t ExchangeFiatValue(const char* codes, const std::vector<int32_t>& fiats, std::vector<cryptoFiatValuesS>* out);
    // The market capitalisation of a code in a fiat currency.
    uint16_t ExchangeMarketCap(const char* code, int32_t fiat, uint64_t* out);
    // The clock of these caches in seconds (monotonic by default); tests replace it before use.
    void SetRatesClock(std::function<int64_t()> clock) { ratesClock_ = std::move(clock); }

    // ---- Exchange offers and transactions ----
    // Offers and supported conversions for every pair of the comma-separated currency lists
    // (upper-cased). Without an exchange id, answers of the backend are reused for 120 seconds
    // (same amount, an offer of txType among them); a pair the backend had nothing for is not
    // asked again. *count: capacity in, number of records out. 0x91CA with results for a partial
    // answer.
    uint16_t ExchangeDetails(const char* fromCurrencies, const char* toCurrencies, const uint256_t& fromAmount,
        int32_t txType, uint64_t exchangeId, uint8_t offer, pairExchangeDetailS* out, uint32_t* count);
    // Registers an exchange with the backend, which fills the record (a null fromAddress is sent
    // as empty text).
    uint16_t CreateExchangeTransaction(uint64_t exchangeId, const char* fromCurrency, const char* toCurrency,
        const uint256_t& fromAmount, const char* fromAddress, const char* address, const char* toExtraId,
        const char* refundAddress, const char* refundExtraId, const char* offerId, const uint256_t& sigDestMultiplier,
        exchangeTransactionS* record);
    // The partner payload's texts joined with ";;" after its signature verified (value: the
    // multiplier of the sent currency); empty text for a payload without signature. A payload
    // that does not verify answers 0x9D1A. *length: capacity in, text length out (no NUL).
    uint16_t DecodeExchangeInfo(const exchangeSigInfoS& info, const uint256_t& value, char* out, uint64_t* length);
    // The partner's ids of the comma-separated currencies, joined with ","; no NUL written.
    uint16_t ExchangeCurrencyID(uint64_t exchangeId, const char* currencies, char* out, uint32_t* length);
    uint16_t ExchangeTransactionSent(uint64_t bundleHash);
    uint16_t MetaTransactions(const std::string& currency, const std::vector<std::string>& addresses,
        std::function<void(uint16_t, const std::vector<metaTransactionDetailS>&)> reply);
    // The clock of the exchange-details cache and of the backend's exchange records (seconds since
    // 1970); tests replace it.
    void SetExchangeClock(std::function<int64_t()> clock);

    // ---- Token search, NFT holdings, staking information, provider removal ----
    // Tokens of a family (query: its TokenTypeId text) by contract, holder or part of the name,
    // appended to results. A BNB Beacon Chain or Solana holder search asks the chain's service
    // first; the backend then describes the contracts found (a Solana testnet search ends there).
    uint16_t TokenSearch(const char* query, const tokenSearchFilterS* request, std::vector<tokenSearchResultS>* results);
    // The NFTs that the comma-separated addresses hold; *count: capacity in records in, the number
    // of holdings out. Solana and Cardano holdings are made from the chain's token search.
    uint16_t WalletNftBalance(walletTypeE type, const char* addresses, nftHoldingS* out, uint64_t* count);
    // Cardano stake pools, delegated representatives (a null id: all of them) and the staking
    // state of comma-separated addresses, from the backend; done is called once on the HTTP event
    // thread when the request was started (0x9000), else never.
    uint16_t StakePoolInfo(walletTypeE type, const char* poolId, WebServiceHalvern::StakePoolReplyFunction done);
    uint16_t DrepInfo(walletTypeE type, const char* drepId, WebServiceHalvern::DrepReplyFunction done);
    uint16_t WalletStakingInfo(
        walletTypeE type, const char* addresses, WebServiceHalvern::WalletStakingReplyFunction done);
    // Removes the user's provider of the type (its built-in settings return) and forgets the
    // type's cached network record.
    uint16_t RemoveProvider(walletTypeE type);

    // ---- View-only devices, signed lists, EVM chain list, debug logs ----

    // View-only devices share the device table (ids 1 to 254, lowest free first) with the hardware
    // devices; entering one calls back kind 0, taking one out kind 1. A full table refuses the
    // device (0x910E) and enters nothing.
    // A (locked) device of that name, read from its file when there is one.
    uint16_t AddViewOnlyDevice(const std::string& name, uint8_t* deviceId);
    // Deletes the device's file and takes the device out of the table: 0x6AF0 unknown id, 0x6A80 a
    // hardware device, 0x6501 the file could not be deleted (the device stays).
    uint16_t RemoveViewOnlyDevice(uint8_t deviceId);
    // Makes the view-only device of that name (the first in the table, else a new one) a fresh copy
    // with this identifier and no wallets, unlocked, with the new password.
    uint16_t InitViewOnlyDevice(const std::string& name, const std::vector<uint8_t>& newPassword,
        const std::vector<uint8_t>& uniqueId, uint8_t* deviceId);

    // DeviceCore: what a view-only device asks of the currency rules.
    std::vector<uint32_t> SupportedWalletTypes() override;
    bool HasCurrencyRules(uint32_t walletType) override;
    bool ExtraFieldsValid(uint32_t walletType, const TextMap& fields) override;
    std::optional<std::vector<uint8_t>> WalletAddressTypes(uint32_t walletType) override;

protected:
    LogFunction DeviceLog();
    // A hardware device object for path; null when it does not open, does not tell its version.
    DeviceTable::DevicePtr OpenHardwareDevice(const std::string& path);

private:
    static void DeviceChangeHandler(void* context, uint32_t kind, const char* path);

    DeviceTable devices_;
    // Keeps the rebuilding of the table and the arrivals and removals apart.
    std::mutex changeLock_;
    std::unique_ptr<USBNotifications> notifier_;
    std::atomic<uint8_t> option_{ 1 };

    // ---- members: Chain queries, unsigned and device-signed transaction generation, network information ----
    int64_t CacheSeconds() const;
    struct unspentCacheS {
        std::mutex lock;
        walletTypeE type{};
        std::string addresses;
        uint8_t flag = 0;
        uint32_t providerId = 0;
        int64_t second = -1;
        std::vector<unspentOutputS> outputs;
    } unspentCache_;
    struct detailsEntryS {
        int64_t second = 0;
        walletTypeE type{}; // the same id on two chains is two entries
        transactionDataS record;
    };
    struct detailsCacheS {
        std::mutex lock;
        std::list<detailsEntryS> entries;
    } detailsCache_;
    struct currencyInfoCacheS {
        std::mutex lock;
        std::map<walletTypeE, std::pair<int64_t, currencyExtraInfoS>> records;
    } currencyInfoCache_;

    // ---- members: Signing with its check, firmware update and update check, input checks, exchange orders, device data lists ----
    // The last release check's answer per component: the system and platform it was asked for and
    // the newest release's download address.
    struct updateEntryS {
        std::string os;
        std::string platform;
        std::string path;
    };
    // The release check itself; *path receives the download address, or nothing when the server
    // listed no release (left alone for alerts and failures).
    uint16_t CheckForUpdate(std::optional<std::string>* path, const char* component, firmwareVersionS* version, char* notes,
        uint32_t* notesLength, const char* url, uint8_t alerts);
    std::mutex updateLock_;
    std::map<std::string, updateEntryS> updates_;

    // ---- members: Rates, market data and fees ----
    struct supportedListS {
        std::vector<std::string> codes;
        int64_t fetched = 0;
    };
    struct cachedFiatValueS {
        int64_t fetched = 0;
        fiatValueS value;
    };
    struct marketCapsS {
        bool tried = false;
        int64_t attempted = 0;
        std::unordered_map<std::string, uint64_t> caps;
    };
    int64_t RatesNow() const;
    // Fetches the list of a kind (0 crypto, 1 fiat) unless a fresh one is held; supportedLock_ held.
    void RefreshSupportedList(int kind);
    std::function<int64_t()> ratesClock_;
    std::mutex supportedLock_;
    std::map<int, supportedListS> supported_;
    std::mutex ratesLock_;
    std::map<std::pair<std::string, int32_t>, cachedFiatValueS> fiatValues_;
    std::map<std::string, cryptoFiatValuesS> marketFigures_; // fiat maps left empty
    std::mutex marketCapLock_;
    std::map<std::string, marketCapsS> marketCaps_; // by fiat ISO letters

    // ---- members: Exchange offers and transactions ----
    int64_t ExchangeNow();
    // Behind exchangeCacheLock_, never held during a request: upper-case from-currency ->
    // upper-case to-currency -> the backend's records (an empty list: it had none).
    std::mutex exchangeCacheLock_;
    std::unordered_map<std::string, std::unordered_map<std::string, std::vector<exchangeDetailsS>>> exchangeCache_;
    std::function<int64_t()> exchangeClock_;
};

} // namespace tamber
