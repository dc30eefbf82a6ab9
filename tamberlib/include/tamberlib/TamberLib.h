#pragma once
// The library interface: the functions that libtamberlib.so exports (unmangled, C linkage with C++
// parameter types; the program and the library are built by one compiler and standard library),
// and the kinds and records of the program's callback.
//
// Every function runs on the caller's thread. Unless stated otherwise a function answers a status
// word (ErrorCodeE): 0x6985 before a successful tl_Init, 0x6AF0 for an unknown device id or a
// missing required pointer, 0x6700 when a caller's capacity is smaller than the answer (the needed
// count is written back first; grow and call again). No exception leaves a function.

#include <tamberlib/StatusWords.h>
#include <tamberlib/availableSpaceS.h>
#include <tamberlib/eraseResultS.h>
#include <tamberlib/firmwareVersionS.h>

#include <cstdint>
#include <string>
#include <vector>

#define TL_EXPORT extern "C" __attribute__((visibility("default")))

// Kinds of the program's callback.
enum callbackMsgE : uint32_t {
    CBM_DeviceAdded = 0, // data: the one-byte device id
    CBM_DeviceRemoved = 1, // data: the one-byte device id
    CBM_DeviceListChanged = 2, // data: the device path text (NUL-terminated, may be empty)
    CBM_LogLine = 3, // data: a logLineS
};

// The data of a log line; valid only during the callback.
struct logLineS {
    int32_t level; // DebugLevelE, 0 to 5
    const char* text;
};

// The program's callback: called on the thread where the event happens; it must not block.
typedef void (*tlCallbackF)(void* context, uint32_t kind, void* data);

// tl_Init results (a plain int, not a status word).
enum tlInitResultE : int {
    TLI_Ok = 0,
    TLI_HttpClient = 2, // the HTTP client could not start
    TLI_NoNotifier = 3, // there is no USB notifier
    TLI_NotifierRefused = 4, // the USB notifier could not register
    TLI_NoCore = 10, // the library failed at load (no instance id, no core)
};

// Registers the callback (when not null), stores the option byte (non-zero: device calls wait for
// the user's answer inside the library) and the log level, starts the HTTP client and the USB
// notifier, and builds the device table (no callbacks for the devices found; ask tl_Devices).
TL_EXPORT int tl_Init(
    tlCallbackF callback, void* context, uint8_t option, int32_t logLevel, uintptr_t reserved);
// Stops the USB notifier, closes every device channel, cancels the web requests in flight and
// silences the callback: nothing is called back after tl_Finish returns.
TL_EXPORT void tl_Finish();
// The ids of every device in the table, hardware and view-only; *count: capacity in, number out.
TL_EXPORT uint16_t tl_Devices(uint8_t* ids, uint8_t* count);
// Cancels the device operation that waits for the user; nothing when the device is unknown.
TL_EXPORT void tl_TerminateCurrentAction(uint8_t device);

// Device information. Not initialised: all zero but protoMajor 1, protoMinor 2; an unknown device
// also has viewOnly 1.
TL_EXPORT firmwareVersionS tl_FirmwareVersion(uint8_t device);
// Not initialised or unknown device: both values 0.
TL_EXPORT availableSpaceS tl_AvailableSpace(uint8_t device);
TL_EXPORT uint16_t tl_ExchangeSignatureTypes(uint8_t device, int32_t* types, uint16_t* count);
TL_EXPORT uint16_t tl_WalletTypes(uint8_t device, uint32_t* types, uint16_t* count);
TL_EXPORT uint16_t tl_WalletAddressTypes(
    uint8_t device, uint32_t walletType, uint8_t* addressTypes, uint16_t* count);
TL_EXPORT uint16_t tl_SavedWalletTypes(uint8_t device, uint32_t* types, uint16_t* count);

// Further channels to one device. tl_CurrentChannel: -1 when not initialised or unknown.
TL_EXPORT uint16_t tl_GenerateChannel(uint8_t device, int32_t* channel);
TL_EXPORT int32_t tl_CurrentChannel(uint8_t device);
TL_EXPORT uint16_t tl_SelectChannel(uint8_t device, int32_t channel);
TL_EXPORT uint16_t tl_TerminateChannel(uint8_t device, int32_t channel);

// The address written in the form of another address type of its chain (AddressTypeE); extra is
// the rule's further text (a Solana token's mint address) or 0. *outLength: capacity in, the
// length with the NUL out. 0x6A83 when the type has no rules or the address has no such form.
TL_EXPORT uint16_t tl_AddressToType(uint8_t device, uint32_t walletType, const char* address,
    uint8_t newAddressType, char* out, uint16_t* outLength, uintptr_t extra);

// ---- Wallets ----
// Passwords and PINs are a byte pointer and a length, read during the call only. Outputs with a
// length take the capacity in and give the needed length out. The functions that change what a
// device stores (tl_GenerateWallet, tl_ImportWallet, tl_SetWalletUserData, tl_SetWalletStatus,
// tl_RemoveWallet, tl_CopyWalletToType, tl_Restore) mark every other process changed on success.

// The wallets of the types as packed WalletListEntry records; details: bit 0 user data, bit 1
// extra fields, bit 2 status (0xFFFFFFFF all); *outSize in bytes.
TL_EXPORT uint16_t tl_WalletsOfTypes(uint8_t device, const uint32_t* types, uint16_t typeCount,
    uint32_t details, uint8_t* out, uint32_t* outSize);
// A wallet made by the device; the address is written with its NUL. extraFields: null, empty or a
// JSON object of text members the type's rules accept (else 0x6AF0). A token type makes a wallet
// of its network. Give the address room for the whole answer before asking: a Velas-family address
// needs 41 bytes, and a smaller capacity (0x6700) or a null address with a non-zero capacity
// (0x6AF0) is refused before the device makes anything, so a retry never makes a second wallet.
// A capacity of 0 asks only for the needed size.
TL_EXPORT uint16_t tl_GenerateWallet(uint8_t device, uint32_t walletType, const uint8_t* password,
    uint16_t passwordLength, const uint8_t* userData, uint16_t userDataLength, char* address,
    uint16_t* addressLength, const char* extraFields);
// A wallet from a private key text (the chain's own form, else hexadecimal with an optional "0x";
// at least 16 characters): 0x6AF0 when it is no key of the type or the extra fields are invalid.
TL_EXPORT uint16_t tl_ImportWallet(uint8_t device, uint32_t walletType, const uint8_t* password,
    uint16_t passwordLength, const uint8_t* userData, uint16_t userDataLength, const char* privateKey,
    uint16_t privateKeyLength, char* address, uint16_t* addressLength, const char* extraFields);
// The wallet's user data followed by its extra fields text; *outLength: capacity in, the whole
// length out; *userDataLength: the user data's part. Type -1 and an empty wallet: the device's own.
TL_EXPORT uint16_t tl_WalletUserData(uint8_t device, uint32_t walletType, const char* wallet, uint8_t* out,
    uint16_t* outLength, uint16_t* userDataLength, uint8_t* passId);
TL_EXPORT uint16_t tl_SetWalletUserData(uint8_t device, uint32_t walletType, const char* wallet,
    const uint8_t* userData, uint16_t userDataLength, const char* extraFields);
// Status bits: 1 hidden, 2 secure, 4 backed up; 0xFFFF when the device's answer was incomplete.
TL_EXPORT uint16_t tl_WalletStatus(uint8_t device, uint32_t walletType, const char* wallet, uint16_t* status);
// Sets the bits selected by mask to those of status.
TL_EXPORT uint16_t tl_SetWalletStatus(
    uint8_t device, uint32_t walletType, const char* wallet, uint16_t status, uint16_t mask);
TL_EXPORT uint16_t tl_RemoveWallet(uint8_t device, uint32_t walletType, const char* wallet,
    const uint8_t* password, uint16_t passwordLength);
// A null or empty wallet text changes or checks the device's own password (wallet type 0).
TL_EXPORT uint16_t tl_ChangeWalletPassword(uint8_t device, uint32_t walletType, const char* wallet,
    const uint8_t* oldPassword, uint16_t oldLength, const uint8_t* newPassword, uint16_t newLength);
TL_EXPORT uint16_t tl_CheckWalletPassword(uint8_t device, uint32_t walletType, const char* wallet,
    const uint8_t* password, uint16_t passwordLength);
// The copy's address is written without a NUL.
TL_EXPORT uint16_t tl_CopyWalletToType(uint8_t device, uint32_t walletType, uint32_t newWalletType,
    const char* wallet, const uint8_t* password, uint16_t passwordLength, char* newAddress,
    uint16_t* newAddressLength);
TL_EXPORT uint16_t tl_MaxInputsForOutputs(
    uint8_t device, uint32_t walletType, uint32_t outputs, uint32_t* maxInputs);

// ---- Backup and restore (BackupTypeE: 0 host image, 1 the device's card) ----
// Target 0: buffer receives the image, *length its capacity in and the image's length out.
// Target 1: buffer and *length are an optional display name of the backup on the card.
TL_EXPORT uint16_t tl_Backup(uint8_t device, uint8_t target, uint8_t* buffer, uint32_t* length);
TL_EXPORT uint16_t tl_AvailableBackups(uint8_t device, std::vector<std::string>* names);
// Source 0: data is a host backup image; source 1: the name of a backup on the card.
TL_EXPORT uint16_t tl_Restore(uint8_t device, uint8_t source, const uint8_t* data, uint32_t length);
TL_EXPORT uint16_t tl_FormatSDCard(uint8_t device);
TL_EXPORT uint16_t tl_EraseBackups(
    uint8_t device, const std::vector<std::string>* names, std::vector<eraseResultS>* results);

// ---- Global PIN, identity and display ----
TL_EXPORT uint16_t tl_EnterGlobalPin(uint8_t device, const uint8_t* pin, uint16_t pinLength);
// The key is shown on the device's screen; nothing of it comes back.
TL_EXPORT uint16_t tl_DisplayPrivateKey(uint8_t device, uint32_t walletType, const char* wallet,
    const uint8_t* password, uint16_t passwordLength);
TL_EXPORT uint16_t tl_DeviceID(uint8_t device, std::vector<uint8_t>* id);
TL_EXPORT uint16_t tl_ResetRNGSeed(uint8_t device);
TL_EXPORT uint16_t tl_ForgetGlobalPin(uint8_t device);
TL_EXPORT uint16_t tl_DisplayAddress(
    uint8_t device, uint32_t walletType, const char* address, const char* extraInfo);

// ---- Device data (an item's kind, its bytes and the id the device gives it) ----
TL_EXPORT uint16_t tl_DeviceDataAdd(
    uint8_t device, uint8_t dataType, const uint8_t* data, uint32_t length, uint32_t* id);
TL_EXPORT uint16_t tl_DeviceDataRemove(uint8_t device, uint8_t dataType, uint32_t id);

// ---- Chain queries, unsigned and device-signed transaction generation, network information ----
#include <tamberlib/WalletTypes.h>
#include <tamberlib/currencyExtraInfoS.h>
#include <tamberlib/exchangeSigInfoS.h>
#include <tamberlib/generateTransactionParameters.h>
#include <tamberlib/transactionDataS.h>
#include <tamberlib/uint256_t.h>
#include <tamberlib/unspentOutputS.h>

#include <functional>
#include <unordered_map>

// Builds the unsigned transaction of wallet (an address of walletType on the device) from the
// parameters; every field left open (all bits set) is completed from the web services and written
// back, with every other value the generation chose.
TL_EXPORT uint16_t tl_GenerateUnsignedTransaction(uint8_t device, uint32_t walletType,
    std::vector<uint8_t>* transaction, const char* wallet, generateTransactionParameters* parameters);
// As tl_GenerateUnsignedTransaction, then has the device sign it (the user confirms on the
// device): transaction receives the signed transaction. exchange may be null.
TL_EXPORT uint16_t tl_GenerateTransaction(uint8_t device, uint32_t walletType, std::vector<uint8_t>* transaction,
    const char* wallet, const uint8_t* password, uint16_t passwordLength, generateTransactionParameters* parameters,
    const exchangeSigInfoS* exchange);
// The fee the chain's service asks for the transaction the parameters describe (the parameters
// are completed as for tl_GenerateUnsignedTransaction). Only the Solana family's services answer.
TL_EXPORT uint16_t tl_FeeForTransaction(uint8_t device, uint32_t walletType, const char* wallet,
    generateTransactionParameters* parameters, uint256_t* fee);
// Unspent outputs of comma-separated addresses; provider: a 128-byte buffer for the name of the
// provider that answered, or null (not written when the answer came from the one-second cache).
TL_EXPORT uint16_t tl_UnspentTransactions(
    uint32_t walletType, const char* addresses, std::vector<unspentOutputS>* out, uint8_t flag, char* provider);
// The raw transactions of comma-separated ids; *length: capacity in, bytes needed out.
TL_EXPORT uint16_t tl_RawTransactions(
    uint32_t walletType, const char* ids, uint8_t* out, uint64_t* length, char* provider);
// One transaction's details (answers of the last 15 seconds are reused, whatever the wallet type);
// 0x6A83 when the service knows no transaction of that id.
TL_EXPORT uint16_t tl_TransactionDetails(
    uint32_t walletType, const char* transactionId, transactionDataS* out, char* provider);
// Network information of wallet types. callback runs at once on the caller's thread for the types
// answered from the 120-second cache and once more per answering service on the HTTP thread.
// flag non-zero: EVM chains are answered from the library's own chain ids.
TL_EXPORT uint16_t tl_CurrencyInfo(const std::vector<walletTypeE>& types,
    std::function<void(uint16_t, const std::unordered_map<walletTypeE, currencyExtraInfoS>&)> callback,
    uint8_t flag);
// Whether an address or account exists on walletType's chain; result: a bool.
TL_EXPORT uint16_t tl_AddressExists(int32_t walletType, const char* address, void* result);

// ---- Signing with its check, firmware update and update check, input checks, exchange orders, device data lists ----
#include <tamberlib/deviceDataBlockS.h>
#include <tamberlib/exchangeSigInfoS.h>
#include <tamberlib/transactionDataS.h>
#include <tamberlib/transactionSizeParameters.h>

// Signing after the user confirmed on the device. The transaction's rules read the unsigned and
// the signed form; 0x9D1A when any recipient, amount or compared text differs, 0x6A80 when either
// form does not read, and in both cases signedTransaction is left empty so nothing unchecked can be
// broadcast. multiplier: smallest units per coin as four words, least significant first. exchange
// (may be null) carries the exchange partner's signed order.
TL_EXPORT uint16_t tl_SignTransactionData(uint8_t device, uint32_t walletType, const char* wallet,
    const uint8_t* password, uint16_t passwordLength, const std::vector<uint8_t>* unsignedTransaction,
    std::vector<uint8_t>* signedTransaction, const uint64_t multiplier[4], const char* ticker,
    const exchangeSigInfoS* exchange);
// Data (a message, typed data) signed as signDataType (SignDataTypeE) asks. A Cardano answer gives
// the signature and the public key (publicKey may be null; other families leave it alone).
TL_EXPORT uint16_t tl_SignData(uint8_t device, uint32_t walletType, uint8_t signDataType, const char* wallet,
    const uint8_t* password, uint16_t passwordLength, const std::vector<uint8_t>* data,
    std::vector<uint8_t>* signature, std::vector<uint8_t>* publicKey);

// Streams a firmware image into the device (null: the newest release from the update server, when
// it is newer than the device's). The image's length and checksum blocks are checked first; the
// device checks the rest. Marks the other processes changed on success.
TL_EXPORT uint16_t tl_UpdateFirmware(uint8_t device, const uint8_t* image, uint32_t length);
// Asks the update server over verified HTTPS (0x6385 when the certificate does not verify or the
// address is no https address; 0x9789 for an empty or failed answer) about component (null: the
// device firmware) at *version (may be null; out: the newest release and its date). url: null for
// the built-in server. alerts non-zero: notes receives the alert text as it came, without a NUL.
// Otherwise notes receives the release notes with a NUL (both may be null; *notesLength: capacity
// in, needed size out), and *path the newest release's download address as a copy the caller
// releases with free() (null when the server lists no release). 0x9000 when *version already is
// the newest, 0x6996 when another release is the newest.
TL_EXPORT uint16_t tl_UpdateCheck(char** path, const char* component, firmwareVersionS* version, char* notes,
    uint32_t* notesLength, const char* url, uint8_t alerts);

// 0x9000 when input (InputTypeE) is valid for the wallet type, 0x6A80 when not; 0x6985 when the
// type has no rules for an address or token check.
TL_EXPORT uint16_t tl_IsInputValid(uint8_t device, uint32_t walletType, uint8_t inputType, const char* input);
// The device makes and signs an exchange order and answers its id (written without a NUL).
// exchangeId: the partner's 8-character id, first character in the lowest byte; fromAmount: four
// words, least significant first; the three addresses may be null (sent empty).
TL_EXPORT uint16_t tl_CreateExchangeTransactionID(uint8_t device, uint64_t exchangeId,
    const char* fromCurrency, const char* toCurrency, const uint64_t fromAmount[4], const char* fromAddress,
    const char* toAddress, const char* refundAddress, char* out, uint32_t* outLength);
// The device's data items of one kind as a deviceDataBlockS in out; *length: capacity in bytes in,
// the needed size out.
TL_EXPORT uint16_t tl_DeviceDataList(uint8_t device, uint8_t dataType, deviceDataBlockS* out, uint64_t* length);

// The rules of a wallet type, asked directly. tl_DecodeTransaction: 0x6985 when the type has no
// rules, 0x6A80 when the bytes do not decode. tl_TransactionSize: 0x6A83 when the type has no
// rules. tl_TransactionIdFromData needs no device. tl_AddressType answers the AddressTypeE of the
// address, 24 when it is none, the type has no rules, the device is unknown or the library is not
// initialised.
TL_EXPORT uint16_t tl_DecodeTransaction(uint8_t device, uint32_t walletType, const uint8_t* data,
    uint32_t length, uint8_t isSigned, transactionDataS* out);
TL_EXPORT uint16_t tl_TransactionSize(
    uint8_t device, uint32_t walletType, const transactionSizeParameters* parameters, int32_t* size);
TL_EXPORT uint16_t tl_TransactionIdFromData(
    uint32_t walletType, const uint8_t* data, uint32_t length, char* out, uint32_t* outLength);
TL_EXPORT uint8_t tl_AddressType(uint8_t device, uint32_t walletType, const char* address);

// ---- Rates, market data and fees ----
// Answers of the maker's rate service are reused for 120 seconds; a failed request keeps what was
// held. Codes are asset identifiers ("BTC", "FIAT~USD", ...), compared in upper case; fiat ids
// are FiatTypeE values.
#include <tamberlib/WalletTypes.h>
#include <tamberlib/cryptoFiatDetailS.h>
#include <tamberlib/minMaxFeesS.h>

#include <functional>
#include <unordered_map>

// The codes the rate service knows, upper case and joined with ",": kind 0 crypto, any other kind
// fiat. *length: capacity in, the text's length with its NUL out (0x6700 when smaller). 0x9789
// when no list could be fetched.
TL_EXPORT uint16_t tl_ExchangeSupportedCurrencies(int32_t kind, char* out, uint32_t* length);
// Market data of the comma-separated codes (pieces trimmed) in the fiat ids: one record per piece,
// in order (a piece given twice gets two records); a fiat the service did not answer for a code is
// absent from its record's map. 0x9789 when the supported lists are not available.
TL_EXPORT uint16_t tl_ExchangeFiatValue(
    const char* codes, const std::vector<int32_t>& fiats, std::vector<cryptoFiatValuesS>* out);
// The market capitalisation of a code (shorter than 256 characters) in a fiat currency: 0x6A88
// for an unknown fiat id, 0x9789 when the service gave none for the code. A failed request is
// not repeated within 120 seconds.
TL_EXPORT uint16_t tl_ExchangeMarketCap(const char* code, int32_t fiat, uint64_t* out);
// Fee levels of the wallet types' chains (user-added networks from their selected clients, the
// rest from the backend). The completion runs on the HTTP client's thread with the merged answer;
// an empty completion is refused with 0x6AF0.
TL_EXPORT uint16_t tl_MinMaxFees(const std::vector<walletTypeE>& types,
    std::function<void(uint16_t status, const std::unordered_map<walletTypeE, minMaxFeesS>& fees)> completion);

// ---- Exchange offers and transactions ----
#include <tamberlib/exchangeSigInfoS.h>
#include <tamberlib/exchangeTransactionS.h>
#include <tamberlib/metaTransactionDetailS.h>
#include <tamberlib/pairExchangeDetailS.h>
#include <tamberlib/uint256_t.h>

#include <functional>

// Exchange partner ids are 8-character texts packed into a uint64_t, first character in the
// lowest byte; currencies are asset identifiers ("BTC", "FIAT~EUR", "ETH~ERC20~<contract>").

// Offers and conversions for every pair of the comma-separated lists: without an exchange id the
// partners and conversions (answers reused for 120 s), with one the partner's offer (offer 1) or
// conversion details. *count: capacity in, number of records out. 0x91CA: a partial answer, with
// its records.
TL_EXPORT uint16_t tl_ExchangeDetails(const char* fromCurrencies, const char* toCurrencies,
    const uint256_t& fromAmount, int32_t txType, uint64_t exchangeId, uint8_t offer, pairExchangeDetailS* out,
    uint32_t* count);
// Registers an exchange with the partner. fromAddress may be null; toExtraId, refundExtraId and
// offerId may be null or empty; refundAddress may be empty. The record's exchangeSigInfo.sigData
// may carry {"deviceTxId": "<the device's exchange order id>"}. 0x9D1A when the partner's signed
// payload for the deposit is missing or does not verify.
TL_EXPORT uint16_t tl_CreateExchangeTransaction(uint64_t exchangeId, const char* fromCurrency,
    const char* toCurrency, const uint256_t& fromAmount, const char* fromAddress, const char* address,
    const char* toExtraId, const char* refundAddress, const char* refundExtraId, const char* offerId,
    const uint256_t& sigDestMultiplier, exchangeTransactionS* record);
// The texts of a partner's payload joined with ";;" once its signature verified; value is the
// multiplier of the sent currency. A payload without signature gives empty text; one that does not
// verify 0x9D1A. *length: capacity in, text length out; no NUL is written.
TL_EXPORT uint16_t tl_DecodeExchangeInfo(
    const exchangeSigInfoS& info, const uint256_t& value, char* out, uint64_t* length);
// The partner's own ids of the comma-separated currencies, joined with ","; no NUL is written.
TL_EXPORT uint16_t tl_ExchangeCurrencyID(uint64_t exchangeId, const char* currencies, char* out, uint32_t* length);
// Tells the backend that the deposit of a registered exchange (its record's bundleHash) was sent:
// 0x6AF0 for a key this process did not register or already reported.
TL_EXPORT uint16_t tl_ExchangeTransactionSent(uint64_t bundleHash);
// The exchange records of the addresses; reply runs once on the HTTP thread after 0x9000.
TL_EXPORT uint16_t tl_MetaTransactions(const std::string& currency, const std::vector<std::string>& addresses,
    void* reserved, std::function<void(uint16_t, const std::vector<metaTransactionDetailS>&)> reply);

// ---- Token search, NFT holdings, staking information, provider removal ----
// Asynchronous functions take their completion by value: when the answer is 0x9000 it is called
// once, later, on the HTTP client's thread (it must not call a blocking tl_ function from there);
// any other answer means it is never called.
#include <tamberlib/nftHoldingLayouts.h>
#include <tamberlib/nftTokenInfoReplyS.h>
#include <tamberlib/resolveAddressS.h>
#include <tamberlib/stakingRecordsS.h>
#include <tamberlib/tokenSearchS.h>

#include <functional>
#include <utility>

using tlStakePoolDoneF = std::function<void(uint16_t status, const std::vector<stakePoolInfoS>& pools)>;
using tlDrepDoneF = std::function<void(uint16_t status, const std::vector<dRepInfoS>& representatives)>;
using tlWalletStakingDoneF = std::function<void(uint16_t status, const std::vector<walletStakingInfoS>& states)>;
using tlTokenDetailsDoneF = std::function<void(uint16_t status, const std::vector<nftTokenInfoReplyS>& tokens)>;
using tlResolveNameDoneF
    = std::function<void(uint16_t status, const std::vector<std::pair<std::string, std::string>>& nameAddress)>;
using tlResolveAddressDoneF = std::function<void(uint16_t status, const std::vector<resolveAddressS>& names)>;

// Tokens of a family (query: its text, say "ETH~ERC20") by contract, holder or part of the name,
// appended to results (pass an empty list). 0x6AF0 for a null argument.
TL_EXPORT uint16_t tl_TokenSearch(
    const char* query, const tokenSearchFilterS* request, std::vector<tokenSearchResultS>* results);
// The NFTs that the comma-separated addresses hold; *count: capacity in records in, the number of
// holdings out. Solana and Cardano holdings have the layouts of nftHoldingLayouts.h.
TL_EXPORT uint16_t tl_WalletNftBalance(
    uint32_t walletType, const char* addresses, nftHoldingS* out, uint64_t* count);
// Cardano stake pools and delegated representatives (a null id: all of them).
TL_EXPORT uint16_t tl_StakePoolInfo(uint32_t walletType, const char* poolId, tlStakePoolDoneF done);
TL_EXPORT uint16_t tl_DrepInfo(uint32_t walletType, const char* drepId, tlDrepDoneF done);
// The staking state of comma-separated addresses; 0x6AF0 for a null or empty text.
TL_EXPORT uint16_t tl_WalletStakingInfo(uint32_t walletType, const char* addresses, tlWalletStakingDoneF done);
// Removes the user's provider of the type; its built-in settings and service return.
TL_EXPORT uint16_t tl_RemoveProvider(uint32_t walletType);
// Details of token or NFT collections: (contract address, token ids) pairs.
TL_EXPORT uint16_t tl_TokenDetailsInfo(uint32_t walletType,
    const std::vector<std::pair<std::string, std::vector<std::string>>>& contracts, tlTokenDetailsDoneF done);
// Names to addresses, and addresses to the names held for them, through the naming services.
TL_EXPORT uint16_t tl_ResolveName(
    const std::string& crypto, const std::vector<std::string>& names, tlResolveNameDoneF done);
TL_EXPORT uint16_t tl_ResolveAddress(
    const std::string& crypto, const std::vector<std::string>& addresses, tlResolveAddressDoneF done);

// ---- Chain services and the provider table ----
// The functions with a wallet type reach the service selected for the type's chain (0x6A88 when
// there is none). Comma-separated lists are split at every comma, leading blanks dropped.
#include <tamberlib/AddressVerifiedE.h>
#include <tamberlib/WebServiceTypes.h>
#include <tamberlib/balanceReply.h>
#include <tamberlib/transactionDataS.h>

#include <functional>
#include <unordered_map>

using tlBalanceDoneF
    = std::function<void(uint16_t status, const std::unordered_map<std::string, balanceReply>& balances)>;

// Balances of the addresses (contract: a token's contract, empty for the coin). 0x9000: the request
// is under way and done is called once, later, on the HTTP client's thread; otherwise never. An
// empty completion is 0x6AF0.
TL_EXPORT uint16_t tl_WalletBalance(uint32_t walletType, const std::vector<std::string>& addresses,
    const std::string& contract, tlBalanceDoneF done);
// The allowance that spender holds on each comma-separated owner's tokens of contract, one record
// per owner in the order of the text; count: the number of records of out.
TL_EXPORT uint16_t tl_SpenderBalance(uint32_t walletType, const char* addresses, balanceReply* out,
    uint32_t count, const char* contract, const char* spender);
// The history of comma-separated addresses (answers of the last 15 seconds are reused). cursor: a
// token type's contract (empty or null for the coin); nextCursor receives the answering provider's
// site text. Both may be null.
TL_EXPORT uint16_t tl_Transactions(uint32_t walletType, const char* addresses,
    std::vector<transactionDataS>* out, const char* cursor, std::string* nextCursor);
// One txStatusE byte per comma-separated id; count: the room of statuses.
TL_EXPORT uint16_t tl_TransactionStatus(
    uint32_t walletType, const char* ids, uint8_t* statuses, uint32_t count);
// The number of transactions the address has sent (an account chain's next nonce or sequence).
TL_EXPORT uint16_t tl_OutboundTransactionsCount(uint32_t walletType, const char* address, uint64_t* count);
// One AddressVerifiedE per comma-separated address; count: the room of results.
TL_EXPORT uint16_t tl_VerifyAddress(
    uint32_t walletType, const char* addresses, int32_t* results, uint32_t count);
// Broadcasts the signed transaction in buffer (length bytes, also the room for the answer); where
// the service answers a text (the transaction id, or its error message) it is written to buffer,
// NUL-terminated; a text longer than length - 1 bytes is cut between two UTF-8 characters and ends
// with "…" (U+2026). flag non-zero: the service only decodes it, where it can.
TL_EXPORT uint16_t tl_SendTransaction(uint32_t walletType, uint8_t* buffer, uint64_t length, uint8_t flag);

// The providers that serve the type's chain; *count: capacity in, number of providers out.
TL_EXPORT uint16_t tl_WebServices(uint32_t walletType, webServiceEntryS* out, uint16_t* count);
// Makes provider providerId serve the type's chain: 0x6A88 unknown provider, 0x6AF0 it does not
// serve the chain.
TL_EXPORT uint16_t tl_SelectWebService(uint32_t walletType, int32_t providerId);
// Puts back the provider that serves the type when nothing is chosen (0x6A88 when it has none).
TL_EXPORT uint16_t tl_SetDefaultWebService(uint32_t walletType);
// The user's endpoints for the provider selected for the type: explorer {URL, site text, API key,
// extra text (an EVM chain's id)}, node {URL, site text, API key}. Empty URLs and keys take the
// built-in values. reserved is not read. 0x6AF0 when no provider serves the type.
TL_EXPORT uint16_t tl_SetWebServiceInfo(uint32_t walletType, uint32_t reserved,
    const std::string explorerSettings[4], const std::string nodeSettings[3]);
// Adds a user's EVM network under an EVM parent type (name is not read; source: the site text;
// endpoint: the explorer URL, empty for the built-in one); its new wallet type goes to newType.
TL_EXPORT uint16_t tl_AddProvider(uint32_t parentType, const std::string& ticker, uint64_t chainId,
    const std::string& name, const std::string& source, const std::string& endpoint,
    const std::string& apiKey, const std::string& rpcUrl, int32_t* newType);
// Tries endpoints before they are added: baseType 0x1000000 or 0x1020000 (EVM; *chainId in: the
// expected chain id, out: the node's), 0x120000 (Solana) or 0x40000 (XRP Ledger). Blocks.
TL_EXPORT uint16_t tl_CheckProviderInfo(uint32_t baseType, const std::string& nodeUrl,
    const std::string& explorerUrl, const std::string& apiKey, uint64_t* chainId);

// ---- View-only devices, signed lists, EVM chain list, debug logs ----

#include <tamberlib/bannersInfoS.h>
#include <tamberlib/evmChainInfoS.h>
#include <tamberlib/signedEventListT.h>

#include <functional>

// View-only devices: copies of a hardware device's public data, kept in files of the user's data
// folder, that answer the device functions under their own ids. They are loaded at tl_Init (no
// callbacks; ask tl_Devices); adding one calls back kind 0, removing one kind 1. A full device
// table refuses a new one with 0x910E.

// A device of that name, locked; a stored device of that name is read (its own password unlocks
// it). Writes no file. 0x6AF0 for a null id.
TL_EXPORT uint16_t tl_AddViewOnlyDevice(const std::string& name, uint8_t* deviceId);
// The names of the stored view-only devices (their files, whether in the table or not).
TL_EXPORT uint16_t tl_ViewOnlyDevices(std::vector<std::string>* names);
// Deletes the device's file and takes it out of the table: 0x6AF0 unknown id, 0x6A80 a hardware
// device, 0x6501 the file could not be deleted (the device stays).
TL_EXPORT uint16_t tl_RemoveViewOnlyDevice(uint8_t deviceId);
// Makes the view-only device of that name (added when there is none) an empty copy with the
// identifier uniqueId and the password newPassword (at most 65535 bytes), unlocked; its id is
// written to deviceId when given. The program then imports the wallets into it.
TL_EXPORT uint16_t tl_InitViewOnlyDevice(const std::string& name, const std::vector<uint8_t>& newPassword,
    const std::vector<uint8_t>& uniqueId, uint8_t* deviceId);

// Lists of the maker's backend. Each function answers 0x9000 once the request is under way and
// calls its completion once, later, on the HTTP client's thread (which a completion must not block
// with a synchronous tl_ call); any other answer means the completion is never called. The signed
// lists hold only the items whose signatures verify against the backend's key built into the
// library.

// The signed event list; application: the program's client identifier.
TL_EXPORT uint16_t tl_FetchEvents(
    const std::string& application, std::function<void(uint16_t status, const signedEventListT& events)> reply);
// The signed banner list; status 0x9301 when the list's own signature fails (the banners that
// verified one by one still come, bundleId is empty).
TL_EXPORT uint16_t tl_FetchBanners(
    const std::string& application, std::function<void(uint16_t status, const bannersInfoS& banners)> reply);
// The catalogue of EVM networks. filter: empty, or one JSON value that the backend receives as
// "testnets" (0x6AF0 when it is not one JSON value).
TL_EXPORT uint16_t tl_EvmChainList(const std::string& filter,
    std::function<void(uint16_t status, const std::vector<evmChainInfoS>& networks)> reply);
// Uploads a debug log (the Base64 text of the compressed log; empty for a test submission) for a
// support ticket; the answer of a 0x9000 reply is the ticket id of the submission.
TL_EXPORT uint16_t tl_SubmitDebugLog(const std::string& ticketId, const std::string& description,
    const std::string& debugLog, std::function<void(uint16_t status, const std::string& answer)> reply);

