#pragma once
// The command set of a device, answered from the state a device keeps: the firmware version, the
// storage figures, the lists of algorithms, exchange partners, supported and saved wallet types, and
// the address types of each wallet type. Requests are checked against their exact forms; replies
// can be bent per command (status, byte-order mark, not JSON, a member left out or of another kind).

#include "emulator/Emulator.h"
#include "emulator/WalletStore.h"

#include <rapidjson/document.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace emu {

struct DeviceState {
    std::string type = "KT-1";
    int64_t major = 1, minor = 2, revision = 300;
    std::string protoVer = "1.1";
    std::string date = "2024-05-07";
    uint64_t freeSpace = 1200000, completeSpace = 4000000;
    std::vector<std::string> pkProtocols{ "ECDSAsec", "ED25519s" };
    std::vector<std::string> hashingAlgorithms{ "SHA2_256", "RIPEM160", "KECCA256", "BLAKE2B_" };
    std::vector<std::string> symmetricalAlgorithms{ "AES256_1" };
    std::vector<std::string> exchangeSignatures{ "CHANGE01", "CHGNOW01" };
    std::vector<std::string> walletTypes{ "BitCoin1", "Ethereum", "Ripple01", "Stellar1" };
    std::vector<std::string> savedWalletTypes{ "BitCoin1" };
    // Address-type ids per wallet-type id; a type without an entry is answered 0x6A88.
    std::map<std::string, std::vector<std::string>> addressTypes{
        { "BitCoin1", { "PubKeyHa", "ScriptHa", "WPubKeyH" } },
        { "Ethereum", { "PubKeyHa" } },
    };
    // The clock the host set last (its date and time texts).
    std::optional<std::string> clockDate, clockTime;

    // ---- Wallet, PIN, identity, display, exchange-order and device-data commands ----
    // Commands that wait for the user's answer on the device (busy until Confirm or Refuse); the
    // device queries above (wallet and address types ...) wait so too when listed.
    std::set<uint8_t> askUser;
    // The wallet list in the older form (bare addresses); a device that refuses a list request naming
    // more than one type with 0x6A80.
    bool olderWalletList = false;
    bool oneTypePerList = false;
    // The answer to the input-capacity question.
    int64_t maxInputs = 12;
    // What the device showed on its screen, in order ("address:" or "key:" and the wallet's address,
    // then "|" and the extra information when there was some).
    std::vector<std::string> screen;
    int rngReseeds = 0;
    // While the global PIN is not entered, a set-up device keeps its name to itself and refuses its
    // identifier (0x6982); a device without a PIN gives both. With nameWhileLocked it answers its
    // own user data (its name) while locked, as a view-only device does; with idWhileLocked it gives
    // its identifier while locked, as no set-up device does (a device unlike the ones the program
    // is written for, which must still not take it for a new one).
    bool nameWhileLocked = false;
    bool idWhileLocked = false;
    // The members of the last exchange order, and the ids the device gives orders.
    std::map<std::string, std::string> lastExchangeOrder;
    int exchangeOrders = 0;
    // ---- end of wallet commands ----
};

// How the next replies of one command are bent.
struct ReplyKnob {
    int times = 1; // replies it applies to; -1 for every reply
    uint16_t status = 0x9000; // another status answers without data
    bool byteOrderMark = false;
    bool notJson = false;
    std::string dropMember; // left out of the reply
    std::string mistypeMember; // given a value of another kind (a text becomes a number, else a text)
    std::optional<std::string> text; // the reply's data as given, with the command's own status
};

class DeviceCommands {
public:
    static constexpr uint8_t kFirmwareVersion = 0x00, kAvailableSpace = 0x01, kPkProtocols = 0x02,
                             kHashing = 0x03, kSymmetric = 0x04, kWalletTypes = 0x05,
                             kSavedWalletTypes = 0x06, kAddressTypes = 0x12, kExchangeSignatures = 0x13,
                             kSetDateTime = 0x50;
    // ---- Wallet, PIN, identity, display, exchange-order and device-data commands ----
    static constexpr uint8_t kWalletsOfTypes = 0x07, kGenerateWallet = 0x08, kRemoveWallet = 0x09,
                             kChangePassword = 0x0A, kWalletUserData = 0x0B, kSetWalletUserData = 0x0C,
                             kMaxInputs = 0x0D, kWalletStatus = 0x0E, kSetWalletStatus = 0x0F,
                             kImportWallet = 0x30, kCopyWallet = 0x31, kDisplayAddress = 0x32,
                             kDisplayPrivateKey = 0x33, kExchangeOrder = 0x34, kCheckPassword = 0x35,
                             kExtraData = 0x41, kEnterPin = 0x51, kDeviceId = 0x52, kResetSeed = 0x53,
                             kForgetPin = 0x54, kDataList = 0x70, kDataAdd = 0x71, kDataRemove = 0x72;
    // ---- end of wallet commands ----

    // Installs the handlers of the command set on the emulator.
    explicit DeviceCommands(Emulator& emulator);

    // The state, to read or change between commands (under the returned lock).
    struct Access {
        std::unique_lock<std::mutex> lock;
        DeviceState& state;
        DeviceState* operator->() { return &state; }
    };
    Access State();
    void SetKnob(uint8_t command, const ReplyKnob& knob);
    // Requests whose form was wrong.
    std::vector<std::string> Violations() const;
    void ClearViolations();

    // Wallet store: the wallets, the device's user data and identifier, the global PIN and the
    // device data items, shared by every command handler (it has its own lock).
    WalletStore& Store() { return *store_; }
    std::shared_ptr<WalletStore> SharedStore() const { return store_; }

    // The binary items (command 0x41) that follow a command whose JSON part was accepted go to the
    // action a handler set here; a 0x41 without one is answered 0x6985.
    using ExtraDataAction = std::function<Reply(const std::map<uint32_t, std::vector<uint8_t>>& items)>;
    void ExpectExtraData(ExtraDataAction action);

private:
    struct Shared {
        mutable std::mutex lock;
        DeviceState state;
        std::map<uint8_t, ReplyKnob> knobs;
        std::vector<std::string> violations;
        ExtraDataAction extraData; // see ExpectExtraData
    };
    // The reply of a command: the knob set for it applied to the document (null: status only).
    static Reply Finish(Shared& shared, uint8_t command, uint16_t status, rapidjson::Document* d);
    void InstallWalletCommands(Emulator& emulator);

    std::shared_ptr<Shared> shared_;
    std::shared_ptr<WalletStore> store_ = std::make_shared<WalletStore>();
};

} // namespace emu
