/*
 * Lets another process steer emulated devices through a Unix stream socket, with one text line per
 * command and one line per answer. The accept thread serves one connection at a time: it reads a
 * line, Run picks the device and RunOn carries out the command on that device's emulator, stores
 * and hooks. Device 1 is handed in by the caller, while devices added later are owned here and get
 * a control socket of their own. Answers are "ok", a value, "timeout" or a line beginning with
 * "error". Commands run on the accept thread, so one that blocks also holds up the clients after
 * it.
 */
#include "emulator/EmulatorControl.h"

#include "codec/TextCodecs.h"
#include "emulator/ChainSigners.h"

#include <openssl/sha.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <vector>

namespace emu {

namespace {

// Both ends belong to the range: 0x20 and 0x25 are image commands, 0x26 is not.
constexpr uint8_t kImageCommandsFirst = 0x20, kImageCommandsLast = 0x25;
constexpr size_t kMaxDeviceIdBytes = 255;

// Reads byte by byte because nothing is buffered between calls: bytes taken past the newline would
// be lost to the next command. True only for a line that ended in a newline, so a last line cut
// off by the end of the stream is dropped. The 5 seconds apply to each byte, not to the whole
// line.
bool ReadLine(int fd, std::string& line)
{
    line.clear();
    char c;
    // The longest line accepted has 4095 characters and its newline; at 4096 characters the loop
    // ends and the caller closes the connection.
    while (line.size() < 4096) {
        pollfd p{ fd, POLLIN, 0 };
        if (::poll(&p, 1, 5000) <= 0)
            return false;
        if (::read(fd, &c, 1) != 1)
            return false;
        if (c == '\n')
            return true;
        line += c;
    }
    return false;
}

} // namespace

// The parts are wired to one emulator, and signing gets the store of commands, so wallets added
// through the control commands are the ones it is given to work with.
EmulatorControl::OwnedDevice::OwnedDevice(const std::string& socketPath)
    : commands(emulator)
    , signing(emulator, commands.SharedStore())
    , images(emulator, commands)
    , server(emulator, socketPath)
{
    // As the program's first device: tolerant, and keeping no records until "log clear".
    emulator.SetStrict(false);
    emulator.SetRecording(false);
}

EmulatorControl::EmulatorControl(Emulator& emulator, DeviceCommands& commands, ImageCommands& images,
    std::string socketPath, SigningCommands* signing)
    : socketPath_(std::move(socketPath))
{
    // Registered before anything can fail and before the thread starts, so number 1 is always this
    // device and AcceptLoop never sees an empty list.
    devices_.push_back(Device{ emulator, commands, images, signing });
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path needs room for its terminating zero, which the zeroed address supplies; a longer
    // path leaves the object without a socket or a thread.
    if (socketPath_.size() >= sizeof address.sun_path)
        return;
    // The unlink that follows removes a socket file left at this path, since bind fails when the
    // name already exists.
    std::memcpy(address.sun_path, socketPath_.c_str(), socketPath_.size());
    ::unlink(socketPath_.c_str());
    listenFd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listenFd_ < 0)
        return;
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listenFd_, 8) != 0) {
        ::close(listenFd_);
        // The destructor closes and unlinks only for a descriptor of 0 or more, so -1 keeps it
        // from closing this one a second time.
        listenFd_ = -1;
        return;
    }
    // Started last, because the thread uses the listening descriptor and the device list at once.
    acceptThread_ = std::thread([this] { AcceptLoop(); });
}

EmulatorControl::~EmulatorControl()
{
    // The order matters: the flag ends the loop, the join waits for it, and only then is the
    // descriptor closed that the thread polls. A connection being served is finished first, so the
    // join can outlast the 100 ms of the accept poll.
    stopping_ = true;
    if (acceptThread_.joinable())
        acceptThread_.join();
    if (listenFd_ >= 0) {
        ::close(listenFd_);
        ::unlink(socketPath_.c_str());
    }
}

void EmulatorControl::AcceptLoop()
{
    while (!stopping_) {
        pollfd p{ listenFd_, POLLIN, 0 };
        // The short timeout is what lets an idle loop notice stopping_; a blocking accept would
        // keep the destructor waiting for a client.
        if (::poll(&p, 1, 100) <= 0)
            continue;
        const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        std::string line;
        // A client may send several commands over one connection. It ends when the client closes,
        // stays silent for 5 seconds, sends an overlong line or does not take a whole answer.
        while (ReadLine(fd, line)) {
            const std::string answer = Run(line) + "\n";
            if (::write(fd, answer.data(), answer.size()) != ssize_t(answer.size()))
                break;
        }
        ::close(fd);
    }
}

// Splits off the optional "on N" prefix and leaves the rest of the stream to RunOn. "on 2 pending"
// runs "pending" on devices_[1]; plain "pending" goes to device 1.
std::string EmulatorControl::Run(const std::string& line)
{
    std::istringstream in(line);
    std::string command;
    in >> command;
    size_t number = 1;
    if (command == "on") {
        // Numbers count from 1, so 0 has to be refused here: number - 1 would wrap around when the
        // list is indexed below.
        if (!(in >> number) || number < 1 || number > devices_.size())
            return "error on DEVICE COMMAND";
        in >> command;
    }
    if (command == "adddevice") {
        std::string socketPath;
        // The list belongs to the control as a whole, so a prefix naming another device is
        // refused, as in "on 2 adddevice PATH".
        if (number != 1 || !(in >> socketPath))
            return "error adddevice SOCKET";
        auto added = std::make_unique<OwnedDevice>(socketPath);
        // On failure the new device is destroyed on return, and neither list has changed.
        if (!added->server.Listening())
            return "error cannot listen on " + socketPath;
        // Built while added still points to the device. Its references stay valid after the move,
        // because the unique_ptr keeps the object at its address even when owned_ grows.
        Device device{ added->emulator, added->commands, added->images, &added->signing };
        owned_.push_back(std::move(added));
        devices_.push_back(std::move(device));
        // The new size is also the new device's number for "on": the first device added answers
        // "2".
        return std::to_string(devices_.size());
    }
    return RunOn(devices_[number - 1], command, in);
}

std::string EmulatorControl::RunOn(Device& device, const std::string& command, std::istringstream& in)
{
    // Takes the next word as a hexadecimal number, or the fallback when the line has ended.
    // Callers that require the argument pass a fallback just beyond the valid range, such as 0x100
    // for a command byte, so one range check catches both a missing and an oversized value. A word
    // that is no number makes stoul throw, which ends in "error bad number".
    auto hex = [&](uint32_t fallback) {
        std::string text;
        if (!(in >> text))
            return fallback;
        return uint32_t(std::stoul(text, nullptr, 16));
    };
    try {
        if (command == "confirm") {
            // Checked first so that the client learns that there was nothing to answer; requests
            // kept busy by a hold do not count, as they are not the user's to give.
            if (device.emulator.Pending() == 0)
                return "error nothing waits";
            device.emulator.Confirm();
        } else if (command == "refuse") {
            if (device.emulator.Pending() == 0)
                return "error nothing waits";
            device.emulator.Refuse(uint16_t(hex(0x6982)));
        } else if (command == "ask") {
            const uint8_t code = uint8_t(hex(0x100));
            std::string onOff;
            in >> onOff;
            if (onOff != "on" && onOff != "off")
                return "error ask COMMAND on|off";
            const bool on = onOff == "on";
            if (code >= kImageCommandsFirst && code <= kImageCommandsLast) {
                auto state = device.images.State();
                // The casts to void give both branches one type, since insert and erase return
                // different ones. Repeating "on" or "off" changes nothing.
                on ? void(state->askUser.insert(code)) : void(state->askUser.erase(code));
            } else {
                auto state = device.commands.State();
                on ? void(state->askUser.insert(code)) : void(state->askUser.erase(code));
            }
        } else if (command == "auto") {
            int polls = 0;
            if (!(in >> polls))
                return "error auto POLLS [STATUS]";
            // "auto 3" confirms after three polls, "auto 3 6982" refuses with that status; a
            // missing status becomes 0, which means confirm.
            device.emulator.AutoResolveAfterPolls(polls, uint16_t(hex(0)));
        } else if (command == "unplug") {
            // Without power the device forgets an entered global PIN.
            device.emulator.Unplug();
            device.commands.Store().ForgetPin();
        } else if (command == "replug") {
            device.emulator.Replug();
        } else if (command == "requests") {
            std::string what;
            if (!(in >> what))
                return "error requests COMMAND|clear";
            if (what == "clear") {
                device.emulator.ClearRequestCounts();
                return "ok";
            }
            const unsigned long code = std::stoul(what, nullptr, 16);
            // Checked before narrowing, or 141 would be counted as command 0x41.
            if (code > 0xFF)
                return "error requests COMMAND|clear";
            return std::to_string(device.emulator.RequestCount(uint8_t(code)));
        } else if (command == "pending") {
            return std::to_string(device.emulator.Pending());
        } else if (command == "unanswered") {
            return std::to_string(device.emulator.Unanswered());
        } else if (command == "wait") {
            size_t count = 0;
            int ms = 0;
            if (!(in >> count >> ms))
                return "error wait COUNT MS";
            // Blocks this thread for up to ms milliseconds, so the confirm or refuse that should
            // follow has to come after the answer, not over a second connection meanwhile.
            return device.emulator.WaitForPending(count, ms) ? "ok" : "timeout";
        } else if (command == "pin") {
            std::string text;
            if (in >> text)
                device.commands.Store().SetGlobalPin(std::vector<uint8_t>(text.begin(), text.end()));
            else
                device.commands.Store().SetGlobalPin(std::nullopt);
        } else if (command == "locked") {
            return device.commands.Store().Locked() ? "yes" : "no";
        } else if (command == "namelocked" || command == "idlocked") {
            std::string onOff;
            in >> onOff;
            if (onOff != "on" && onOff != "off")
                return "error " + command + " on|off";
            // The conditional yields the chosen field itself, so the comparison on the right is
            // assigned to that one and the other keeps its value.
            auto state = device.commands.State();
            (command == "namelocked" ? state->nameWhileLocked : state->idWhileLocked) = onOff == "on";
        } else if (command == "name") {
            std::string text;
            // Takes the rest of the line, so a name may contain spaces; with nothing after the
            // command it becomes empty. The extra fields are read back and passed on unchanged.
            std::getline(in >> std::ws, text);
            device.commands.Store().SetDeviceUserData(
                std::vector<uint8_t>(text.begin(), text.end()), device.commands.Store().DeviceExtraFields());
        } else if (command == "deviceid") {
            std::string text;
            if (!(in >> text) || text.size() % 2 != 0 || text.size() > 2 * kMaxDeviceIdBytes)
                return "error deviceid HEX";
            // stoul alone would accept pairs such as "+5", so every character is checked first.
            // "0a1f" then becomes the bytes 0x0a and 0x1f.
            if (!std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c); }))
                return "error deviceid HEX";
            std::vector<uint8_t> id;
            for (size_t i = 0; i < text.size(); i += 2)
                id.push_back(uint8_t(std::stoul(text.substr(i, 2), nullptr, 16)));
            device.commands.Store().SetDeviceId(std::move(id));
        } else if (command == "pad") {
            size_t bytes = 0;
            // The limit is 67108864 bytes. It also stops a negative number, which wraps to a huge
            // value when read into an unsigned type.
            if (!(in >> bytes) || bytes > (64u << 20))
                return "error pad BYTES";
            device.commands.Store().AddItem("PADDING0", std::string(bytes, 'p'));
        } else if (command == "addwallet") {
            std::string type, statusText, name, extra;
            if (!(in >> type >> statusText))
                return "error addwallet ID STATUS [NAME [EXTRA]]";
            in >> name >> extra;
            // A dash holds the place of an empty name, so that EXTRA can still be given after it.
            if (name == "-")
                name.clear();
            StoredWallet added;
            const auto result = device.commands.Store().Add(
                type, std::nullopt, PasswordDigest({}), std::vector<uint8_t>(name.begin(), name.end()), extra, &added);
            if (result != WalletStore::AddResult::added)
                return "error addwallet not added";
            const auto status = uint16_t(std::stoul(statusText, nullptr, 16));
            // Add takes no status, so it is set in a second step, on the wallet found by the
            // address that Add filled in.
            device.commands.Store().Update(type, added.address, [status](StoredWallet& w) { w.status = status; });
            return added.address;
        } else if (command == "clock") {
            std::string stamp;
            if (!(in >> stamp) || !ValidTimeStamp(stamp))
                return "error clock yyyyMMddhhmmss";
            device.images.State()->clock = stamp;
        } else if (command == "card") {
            std::string what, file;
            in >> what;
            auto state = device.images.State();
            // "on" sets present and readable, "unreadable" sets present but not readable, and
            // "off" sets not present while the readable flag goes back to true.
            if (what == "on" || what == "off" || what == "unreadable") {
                state->cardPresent = what != "off";
                state->cardReadable = what != "unreadable";
            } else if (what == "remove" && (in >> file)) {
                if (state->card.erase(file) == 0)
                    return "error no such backup";
            } else {
                return "error card on|off|unreadable|remove FILE";
            }
        } else if (command == "backupimage") {
            const std::vector<uint8_t> image = device.images.HostImage();
            uint8_t digest[SHA256_DIGEST_LENGTH];
            SHA256(image.data(), image.size(), digest);
            std::string hexDigest;
            for (uint8_t byte : digest) {
                static const char* const digits = "0123456789abcdef";
                hexDigest += digits[byte >> 4];
                hexDigest += digits[byte & 15];
            }
            return std::to_string(image.size()) + " " + hexDigest;
        } else if (command == "backupstatus") {
            const uint32_t status = hex(0x10000);
            if (status > 0xFFFF)
                return "error backupstatus HEX";
            device.images.State()->backupStatus = uint16_t(status);
        } else if (command == "capacity") {
            int wallets = 0;
            if (!(in >> wallets) || wallets < 1 || wallets > 10000)
                return "error capacity WALLETS";
            device.commands.Store().SetCapacity(size_t(wallets));
        } else if (command == "version") {
            std::string text;
            int64_t major = 0, minor = 0, revision = 0;
            char dot1 = 0, dot2 = 0;
            // A missing word leaves an empty stream, so it fails the same parse as a malformed
            // version. "1.2.300" gives 1, 2 and 300; only the revision may exceed 255.
            std::istringstream parts(in >> text ? text : std::string());
            if (!(parts >> major >> dot1 >> minor >> dot2 >> revision) || dot1 != '.' || dot2 != '.' || major < 0
                || major > 255 || minor < 0 || minor > 255 || revision < 0 || revision > 65535)
                return "error version MAJOR.MINOR.REVISION";
            auto state = device.commands.State();
            state->major = major;
            state->minor = minor;
            state->revision = revision;
        } else if (command == "latency") {
            int ms = 0;
            if (!(in >> ms) || ms < 0 || ms > 60000)
                return "error latency MS";
            device.emulator.SetReplyLatency(ms);
        } else if (command == "savedtypes") {
            std::vector<std::string> ids;
            for (std::string id; in >> id;)
                ids.push_back(id);
            device.commands.State()->savedWalletTypes = std::move(ids);
        } else if (command == "addresses") {
            std::string type;
            if (!(in >> type))
                return "error addresses ID";
            std::string list;
            // Addresses are joined by commas without blanks; a type without wallets gives an empty
            // line.
            for (const StoredWallet& wallet : device.commands.Store().Wallets(type))
                list += (list.empty() ? "" : ",") + wallet.address;
            return list;
        } else if (command == "userdata") {
            std::string type, address;
            if (!(in >> type >> address))
                return "error userdata ID ADDRESS";
            const std::optional<StoredWallet> wallet = device.commands.Store().Find(type, address);
            if (!wallet)
                return "error userdata no such wallet";
            // The word "none" tells a wallet without user data apart from an empty answer.
            return wallet->userData.empty() ? std::string("none") : tamber::HexEncode(wallet->userData, true);
        } else if (command == "types") {
            // The wallet types the device supports (it creates, copies and lists only those).
            std::vector<std::string> ids;
            // The ids are checked while they are collected, so one of the wrong length leaves the
            // old list in place. No ids at all set an empty list.
            for (std::string id; in >> id;) {
                if (id.size() != 8)
                    return "error types [ID...]";
                ids.push_back(id);
            }
            device.commands.State()->walletTypes = std::move(ids);
        } else if (command == "exchangesigs") {
            std::vector<std::string> names;
            for (std::string name; in >> name;)
                names.push_back(name);
            device.commands.State()->exchangeSignatures = std::move(names);
        } else if (command == "addresstypes") {
            std::string type;
            if (!(in >> type))
                return "error addresstypes ID [AT...]";
            std::vector<std::string> ids;
            for (std::string id; in >> id;)
                ids.push_back(id);
            auto state = device.commands.State();
            // Without ids the entry is removed rather than stored empty, so the type is again one
            // that has no entry.
            if (ids.empty())
                state->addressTypes.erase(type);
            else
                state->addressTypes[type] = std::move(ids);
        } else if (command == "log") {
            std::string what;
            in >> what;
            if (what == "clear") {
                // An added device starts with recording off, so its log stays empty until the
                // first "log clear" turns it on.
                device.emulator.ClearRecords();
                device.emulator.SetRecording(true);
                return "ok";
            }
            if (!what.empty())
                return "error log [clear]";
            std::string list;
            char byte[3];
            for (const Request& request : device.emulator.Requests()) {
                std::snprintf(byte, sizeof byte, "%02x", request.command);
                list += (list.empty() ? "" : ",") + std::string(byte);
            }
            return list;
        } else if (command == "hold") {
            const uint32_t code = hex(0x100);
            int ms = -1;
            // 0 is accepted and ends the hold; the initial -1 is outside the range.
            if (code > 0xFF || !(in >> ms) || ms < 0 || ms > 60000)
                return "error hold COMMAND MS";
            device.emulator.SetCommandHold(uint8_t(code), ms);
        } else if (command == "release") {
            const uint32_t code = hex(0x100);
            if (code > 0xFF)
                return "error release COMMAND";
            return std::to_string(device.emulator.ReleaseHeld(uint8_t(code)));
        } else if (command == "delay") {
            int ms = 0;
            if (!(in >> ms) || ms < 0 || ms > 60000)
                return "error delay MS";
            // Starts from default faults, so the set handed over contains the delay and no other
            // fault.
            Faults faults;
            faults.delayMs = ms;
            device.emulator.SetFaults(faults);
        } else if (command == "order") {
            // Answers the number of orders followed by the fields of the last one, in the form "2
            // name=value name=value".
            auto state = device.commands.State();
            std::string answer = std::to_string(state->exchangeOrders);
            for (const auto& [name, value] : state->lastExchangeOrder)
                answer += " " + name + "=" + value;
            return answer;
        } else if (command == "reset") {
            // Automatic answers are switched off first, then the waiting requests are refused one
            // by one, oldest first, and last the store takes the contents of a newly made one.
            // What State() holds, such as the commands that ask the user, is not touched here.
            device.emulator.AutoResolveAfterPolls(-1);
            while (device.emulator.Pending() > 0)
                device.emulator.Refuse();
            device.commands.Store().Restore(WalletStore().Serialize());
        } else if (command == "shown") {
            auto state = device.commands.State();
            return state->screen.empty() ? std::string("none") : state->screen.back();
        } else if (command == "wallet") {
            std::string typeId, keyText;
            // The key is 64 hexadecimal digits, two for each byte; byte i comes from the digits at
            // 2 * i and 2 * i + 1.
            if (!(in >> typeId >> keyText) || typeId.size() != 8 || keyText.size() != 64
                || !std::all_of(keyText.begin(), keyText.end(), [](unsigned char c) { return std::isxdigit(c); }))
                return "error wallet TYPE HEXKEY";
            SecretKey key{};
            for (size_t i = 0; i < key.size(); ++i)
                key[i] = uint8_t(std::stoul(keyText.substr(2 * i, 2), nullptr, 16));
            // An optional password (one word) for the wallet; none when it is left out.
            std::string password;
            in >> password;
            StoredWallet added;
            if (device.commands.Store().Add(typeId, key,
                    PasswordDigest(std::vector<uint8_t>(password.begin(), password.end())), {}, {}, &added)
                != WalletStore::AddResult::added)
                return "error addwallet not added";
            return added.address;
        } else if (command == "signer") {
            std::string kind;
            in >> kind;
            if (!device.signing)
                return "error no signing commands";
            // The choice is kept in device.signer as well as installed, because "unreadable" wraps
            // the current signer and "tamper" signs through it. An unknown word returns before the
            // hook is set.
            if (kind == "plain")
                device.signer = hooks::Signed;
            else if (kind == "bitcoin")
                device.signer = BitcoinChainSigner();
            else if (kind == "evm")
                device.signer = EvmChainSigner();
            else if (kind == "cardano")
                device.signer = CardanoChainSigner();
            else if (kind == "chains")
                device.signer = EachChainSigner();
            else if (kind == "unreadable")
                device.signer = hooks::Unreadable(device.signer);
            else
                return "error signer plain|bitcoin|evm|cardano|chains|unreadable";
            device.signing->SetHook(device.signer);
        } else if (command == "tamper") {
            std::string text;
            in >> text;
            if (!device.signing)
                return "error no signing commands";
            // An empty pattern has to be refused: the search would match at the start of the data,
            // and the byte to change would lie before it.
            if (text.empty() || text.size() % 2 != 0
                || !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c); }))
                return "error tamper HEX";
            std::vector<uint8_t> wanted;
            for (size_t i = 0; i < text.size(); i += 2)
                wanted.push_back(uint8_t(std::stoul(text.substr(i, 2), nullptr, 16)));
            // Captures its own copies of the pattern and the signer. device.signer itself stays as
            // it was, so a later "signer" command installs a hook without the change.
            device.signing->SetHook([wanted, sign = device.signer](const SignRequest& request) {
                SignRequest changed = request;
                const auto at = std::search(changed.data.begin(), changed.data.end(), wanted.begin(), wanted.end());
                // Only the first match is changed, in the lowest bit of its last byte: with the
                // pattern 0a10, the data 0a 10 is signed as 0a 11. Data without the pattern is
                // signed unchanged.
                if (at != changed.data.end())
                    *(at + std::ptrdiff_t(wanted.size() - 1)) ^= 0x01;
                return sign(changed);
            });
        } else if (command == "signings") {
            if (!device.signing)
                return "error no signing commands";
            return std::to_string(device.signing->Seen().size());
        } else if (command == "lastsigning") {
            if (!device.signing)
                return "error no signing commands";
            const std::vector<SignRequest> seen = device.signing->Seen();
            if (seen.empty())
                return "none";
            const SignRequest& last = seen.back();
            // A dash stands for an empty signature type, so the answer keeps its form of type,
            // blank and data in hexadecimal.
            std::string answer = last.signatureType.empty() ? "-" : last.signatureType;
            answer += ' ';
            char byte[3];
            for (uint8_t b : last.data) {
                std::snprintf(byte, sizeof byte, "%02x", b);
                answer += byte;
            }
            return answer;
        } else {
            return "error unknown command";
        }
    } catch (const std::exception&) {
        // Reached by numbers that stoul rejects, but also by any other standard exception from a
        // command. Caught here, it costs the client an error line; leaving the accept thread, it
        // would end the program.
        return "error bad number";
    }
    // Commands that have no value to report leave the chain and end here.
    return "ok";
}

} // namespace emu
