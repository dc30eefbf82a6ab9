#pragma once
// The command set of a device, answered from the state a device keeps: the firmware version, the
// storage figures, the lists of algorithms, exchange partners, supported and saved wallet types, and
// the address types of each wallet type. Requests are checked against their exact forms; replies
// can be bent per command (status, byte-order mark, not JSON, a member left out or of another kind).

#include "emulator/Emulator.h"
#include "emulator/WalletStore.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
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
};

// How the next replies of one command are bent.
struct ReplyKnob {
    int times = 1; // replies it applies to; -1 for every reply
    uint16_t status = 0x9000; // another status answers without data
    bool byteOrderMark = false;
    bool notJson = false;
    std::string dropMember; // left out of the reply
    std::string mistypeMember; // given a value of another kind (a text becomes a number, else a text)
};

class DeviceCommands {
public:
    static constexpr uint8_t kFirmwareVersion = 0x00, kAvailableSpace = 0x01, kPkProtocols = 0x02,
                             kHashing = 0x03, kSymmetric = 0x04, kWalletTypes = 0x05,
                             kSavedWalletTypes = 0x06, kAddressTypes = 0x12, kExchangeSignatures = 0x13,
                             kSetDateTime = 0x50;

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

private:
    struct Shared {
        mutable std::mutex lock;
        DeviceState state;
        std::map<uint8_t, ReplyKnob> knobs;
        std::vector<std::string> violations;
    };
    std::shared_ptr<Shared> shared_;
    std::shared_ptr<WalletStore> store_ = std::make_shared<WalletStore>();
};

} // namespace emu
