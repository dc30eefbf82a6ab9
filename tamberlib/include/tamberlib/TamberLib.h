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
#include <tamberlib/firmwareVersionS.h>

#include <cstdint>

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
