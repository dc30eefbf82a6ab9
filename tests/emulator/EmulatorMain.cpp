// kettara_emulatord [--wallets TYPE,...] [--pin TEXT] [--seed TEXT] SOCKET [CONTROL]: runs the
// development device emulator on a Unix socket until stopped. A program reaches it with the
// preloaded hidapi stand-in and KETTARA_FAKEHID_SOCKET=SOCKET; a test plays the user over the
// control socket CONTROL (EmulatorControl.h).
//   --wallets  starts with one wallet (empty password) of each 8-character wallet-type id given
//   --pin      starts with this global PIN set, so the device is locked until it is entered (and
//              keeps its name and identifier to itself meanwhile, as a set-up device does)
//   --seed     derives those wallets' keys from this text (SHA-256 of seed, type id and a counter),
//              so that every run has the same addresses; without it the keys are random
//   --firmware the firmware version the device reports (MAJOR.MINOR.REVISION)

#include "emulator/DeviceCommands.h"
#include "emulator/EmulatorControl.h"
#include "emulator/EmulatorServer.h"
#include "emulator/ImageCommands.h"
#include "emulator/SigningCommands.h"

#include "emulator/WalletKeys.h"

#include <openssl/sha.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {
volatile std::sig_atomic_t stop = 0;
void OnSignal(int)
{
    stop = 1;
}
} // namespace

// The key of the n-th seeded wallet of a type; a key the curve refuses moves on to the next counter.
emu::SecretKey SeededKey(const std::string& seed, const std::string& typeId, uint32_t counter)
{
    emu::SecretKey key{};
    const std::string material = seed + '\0' + typeId + '\0' + std::to_string(counter);
    SHA256(reinterpret_cast<const unsigned char*>(material.data()), material.size(), key.data());
    return key;
}

bool AddWallets(emu::WalletStore& store, const std::string& list, const std::optional<std::string>& seed)
{
    std::stringstream types(list);
    std::string typeId;
    while (std::getline(types, typeId, ',')) {
        if (typeId.size() != 8) {
            std::fprintf(stderr, "not a wallet-type id: %s\n", typeId.c_str());
            return false;
        }
        emu::StoredWallet added;
        emu::WalletStore::AddResult result = emu::WalletStore::AddResult::badKey;
        for (uint32_t counter = 0; counter < 16 && result == emu::WalletStore::AddResult::badKey; ++counter) {
            std::optional<emu::SecretKey> key;
            if (seed)
                key = SeededKey(*seed, typeId, counter);
            result = store.Add(typeId, key, emu::PasswordDigest({}), {}, {}, &added);
        }
        if (result != emu::WalletStore::AddResult::added) {
            std::fprintf(stderr, "cannot add a wallet of type %s\n", typeId.c_str());
            return false;
        }
        std::printf("wallet %s %s\n", typeId.c_str(), added.address.c_str());
    }
    std::fflush(stdout);
    return true;
}

// Sets the firmware version the device reports from "MAJOR.MINOR.REVISION"; false when the text is
// not one.
bool SetFirmware(emu::DeviceCommands& commands, const std::string& text)
{
    int64_t major = 0, minor = 0, revision = 0;
    char dot1 = 0, dot2 = 0, rest = 0;
    std::istringstream parts(text);
    if (!(parts >> major >> dot1 >> minor >> dot2 >> revision) || parts >> rest || dot1 != '.' || dot2 != '.'
        || major < 0 || major > 255 || minor < 0 || minor > 255 || revision < 0 || revision > 65535)
        return false;
    auto state = commands.State();
    state->major = major;
    state->minor = minor;
    state->revision = revision;
    return true;
}

int main(int argc, char** argv)
{
    std::optional<std::string> wallets, pin, seed, firmware;
    std::vector<const char*> positional;
    bool unknown = false;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--wallets") == 0 && hasValue)
            wallets = argv[++i];
        else if (std::strcmp(argv[i], "--pin") == 0 && hasValue)
            pin = argv[++i];
        else if (std::strcmp(argv[i], "--seed") == 0 && hasValue)
            seed = argv[++i];
        else if (std::strcmp(argv[i], "--firmware") == 0 && hasValue)
            firmware = argv[++i];
        else if (std::strncmp(argv[i], "--", 2) == 0)
            unknown = true;
        else
            positional.push_back(argv[i]);
    }
    if (unknown || positional.empty() || positional.size() > 2) {
        std::fprintf(stderr,
            "usage: %s [--wallets TYPE,...] [--pin TEXT] [--seed TEXT] [--firmware A.B.C] SOCKET [CONTROL]\n",
            argv[0]);
        return 2;
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    emu::Emulator emulator;
    emulator.SetStrict(false);
    emulator.SetRecording(false);
    emu::DeviceCommands commands(emulator);
    emu::SigningCommands signing(emulator, commands.SharedStore());
    if (wallets && !AddWallets(commands.Store(), *wallets, seed))
        return 2;
    if (pin)
        commands.Store().SetGlobalPin(std::vector<uint8_t>(pin->begin(), pin->end()));
    if (firmware && !SetFirmware(commands, *firmware)) {
        std::fprintf(stderr, "--firmware wants MAJOR.MINOR.REVISION, not %s\n", firmware->c_str());
        return 2;
    }
    emu::ImageCommands images(emulator, commands);
    emu::EmulatorServer server(emulator, positional[0]);
    if (!server.Listening()) {
        std::fprintf(stderr, "cannot listen on %s\n", positional[0]);
        return 1;
    }
    std::unique_ptr<emu::EmulatorControl> control;
    if (positional.size() == 2) {
        control = std::make_unique<emu::EmulatorControl>(emulator, commands, images, positional[1], &signing);
        if (!control->Listening()) {
            std::fprintf(stderr, "cannot listen on %s\n", positional[1]);
            return 1;
        }
    }
    while (!stop)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return 0;
}
