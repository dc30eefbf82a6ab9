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
// (end of block)

// ---- Bitcoin-family input selection and Cardano preparation ----
// (end of block)

// ---- Signing with its check, firmware update and update check, input checks, exchange orders, device data lists ----
// (end of block)

// ---- Rates, market data and fees ----
// (end of block)

// ---- Exchange offers and transactions ----
// (end of block)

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
// (end of block)

// ---- View-only devices, signed lists, EVM chain list, debug logs ----
// (end of block)
