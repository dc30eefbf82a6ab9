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

#include <atomic>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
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
    // answer's status (a refused request's at once, 0x6401 when no answer comes in time).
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
    // One transaction's details; answers younger than 15 seconds are reused.
    uint16_t TransactionDetails(walletTypeE type, const char* id, transactionDataS* out, char* provider);
    // The fee the chain asks for the transaction the parameters describe (completed in place).
    uint16_t FeeForTransaction(uint8_t device, walletTypeE type, const char* wallet,
        generateTransactionParameters* parameters, uint256_t* fee);
    // (end of block)

    // ---- Bitcoin-family input selection and Cardano preparation ----
    // The wallet's address in every address form that the device lists for the wallet type,
    // by address-type code; empty when the device does not answer.
    std::map<uint8_t, std::string> WalletAddressForms(uint8_t device, walletTypeE type, const std::string& address);
    // (end of block)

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
    // (end of block)

    // ---- Rates, market data and fees ----
    // (end of block)

    // ---- Exchange offers and transactions ----
    // (end of block)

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
    // (end of block)

    // ---- View-only devices, signed lists, EVM chain list, debug logs ----
    // (end of block)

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
    struct unspentCacheS {
        std::mutex lock;
        walletTypeE type{};
        std::string addresses;
        uint8_t flag = 0;
        uint32_t providerId = 0;
        int64_t second = -1;
        std::vector<unspentOutputS> outputs;
    } unspentCache_;
    struct detailsCacheS {
        std::mutex lock;
        std::list<std::pair<int64_t, transactionDataS>> entries;
    } detailsCache_;
    struct currencyInfoCacheS {
        std::mutex lock;
        std::map<walletTypeE, std::pair<int64_t, currencyExtraInfoS>> records;
    } currencyInfoCache_;
    // (end of block)

    // ---- members: Bitcoin-family input selection and Cardano preparation ----
    // (end of block)

    // ---- members: Signing with its check, firmware update and update check, input checks, exchange orders, device data lists ----
    // (end of block)

    // ---- members: Rates, market data and fees ----
    // (end of block)

    // ---- members: Exchange offers and transactions ----
    // (end of block)

    // ---- members: Token search, NFT holdings, staking information, provider removal ----
    // (end of block)

    // ---- members: View-only devices, signed lists, EVM chain list, debug logs ----
    // (end of block)
};

} // namespace tamber
