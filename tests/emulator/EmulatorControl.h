#pragma once
// The control socket of a running emulator (kettara_emulatord SOCKET CONTROL): a test in another
// process plays the user and sets the device up over it. One text line per command, one line back
// ("ok", a number, or "error ..."):
//
//   confirm                  the oldest request waiting for the user gets its reply
//   refuse [STATUS]          ... or is refused (hex status, default 6982)
//   ask COMMAND on|off       whether the command (hex byte) waits for the user
//   auto POLLS [STATUS]      the next waiting requests answer by themselves after POLLS polls
//                            (refused with STATUS when given); auto -1 switches it off
//   unplug                   the device is unplugged: its socket goes away and its connections
//                            close, so a host sees it removed and its open handles fail; an
//                            entered global PIN is forgotten (locked again)
//   replug                   ... and plugged in again, the same device (store, id, settings)
//   requests COMMAND         how many requests of the command (hex byte) came in since the start or
//                            the last "requests clear" (counted whether "log" records or not)
//   requests clear           starts every count again from 0
//   adddevice SOCKET         another emulated device beside this one (its own store, a device id
//                            of its own, the development secrets), served on SOCKET; answers its
//                            number (2, 3, ...)
//   on DEVICE COMMAND ...    runs COMMAND on the device of that number (1: the first, which every
//                            command without "on" addresses)
//   pending                  the number of requests waiting for the user
//   unanswered               the number of requests the device holds: waiting for the user, or
//                            answered and not yet fetched by the host (a closed channel or a new
//                            session on it drops its requests)
//   wait COUNT MS            waits until COUNT requests wait ("ok", or "timeout")
//   pin [TEXT]               sets the global PIN (locks the device); no text clears it
//   locked                   "yes" while the device waits for its global PIN, else "no"
//   name [TEXT]              sets the device's own name (its user data; the rest of the line, may
//                            hold blanks); no text clears it
//   deviceid HEX             sets the identifier the device reports (1 to 255 bytes)
//   namelocked on|off        on: while the global PIN is not entered the device answers its own
//                            name, as a view-only device does; off (the start): it keeps its name
//                            to itself (0x6982), as a set-up device does
//   idlocked on|off          on: while the global PIN is not entered the device gives its
//                            identifier, as no set-up device does; off (the start): it refuses it
//                            (0x6982). Without a global PIN the device gives both either way
//   pad BYTES                adds a data item of that many bytes (large backups)
//   clock yyyyMMddhhmmss     the device's clock stands at that time (UTC) from now on: card
//                            backups are named "bkp_<yyyyMMdd>_<hhmmss>[_<Base58 name>].kbk"
//   card on|off|unreadable   a card in the device, none (0x6985), or one it cannot read (0x6983;
//                            a format makes it usable)
//   card remove FILE         takes that backup off the card
//   backupstatus HEX         the status a host backup answers with its image (9000 at start)
//   backupimage              the length of the host backup image the device would hand out now
//                            and its SHA-256 (hex), separated by a blank
//   version MAJOR.MINOR.REVISION   the firmware version the device reports from now on (a host
//                            may keep the one it read when it opened the device)
//   latency MS               every reply from now on is readable MS milliseconds after it is
//                            made (a slow device); latency 0 switches it off
//   reset                    refuses every waiting request, auto-resolve off, an empty store
//   addwallet ID STATUS [NAME [EXTRA]]
//                            adds a wallet of a wallet-type id with status bits (hex: 1 hidden,
//                            2 secure, 4 backed up), a name ("-": none), extra fields (compact
//                            JSON) and an empty password; answers its address
//   capacity WALLETS         how many wallets the store holds at most (64 at start)
//   savedtypes [ID...]       the wallet-type ids (8 characters, "BitCoin1") that hold wallets
//   addresses ID             the addresses of the wallets of a wallet-type id, comma-separated in
//                            the order they were made; empty when it holds none
//   userdata ID ADDRESS      the user data (a wallet's name as the host wrote it) of the wallet of
//                            that wallet-type id and address, in hex; "none" when it holds none
//   types [ID...]            the wallet-type ids the device supports (its "walletTypes"; at start
//                            BitCoin1, Ethereum, Ripple01 and Stellar1)
//   addresstypes ID [AT...]  the address-type ids ("PubKeyHa") of a wallet type; none: refused
//   exchangesigs [NAME...]   the exchange partners' signature names ("CHANGE01") the device accepts
//   log clear                forgets the requests so far and records those that follow (the
//                            emulator records nothing before)
//   log                      the command bytes (hex) of the requests since the last "log clear",
//                            comma-separated in arrival order; empty when there were none
//   delay MS                 the next reply becomes readable only after MS milliseconds
//   hold COMMAND MS          every request of the command (hex byte) is answered MS milliseconds
//                            after it came, busy meanwhile, without the user (a device slow to
//                            answer it); hold COMMAND 0 switches it off
//   release COMMAND          the requests of the command a hold keeps busy now are answered at
//                            their next poll; answers how many
//   order                    the number of exchange orders signed, then the last one's members
//                            as NAME=VALUE in name order, separated by blanks
//   shown                    what the device showed last on its screen ("address:" or "key:" and
//                            the wallet's address, then "|" and the extra information when there
//                            was some); "none" before it showed anything
//   wallet TYPE HEXKEY [PASSWORD]
//                            adds a wallet of the 8-character type id with that secret key and the
//                            password (one word; empty when left out); answers its address as the
//                            device shows it
//   signer plain|bitcoin|evm|cardano|chains|unreadable
//                            how transactions are signed: the bytes and their signature (plain),
//                            or as the chain wants them (ChainSigners.h; evm also signs data as
//                            an EVM wallet does; chains signs each chain's as it wants, data as
//                            evm); unreadable: as the signer chosen before, the reply then cut in
//                            its middle, so that it does not read (the next "signer" undoes it)
//   signings                 the number of signing requests the device has read
//   lastsigning              the last of them: its data-signing kind's id ("SDTBTPKH"; "-" for a
//                            transaction), a blank and its bytes in hex; "none" before the first
//   tamper HEX               the bytes HEX, where a request first holds them, get their last
//                            byte's low bit flipped before the signer chosen last signs (an
//                            amount or recipient the user did not confirm); "signer" undoes it

#include "emulator/DeviceCommands.h"
#include "emulator/Emulator.h"
#include "emulator/EmulatorServer.h"
#include "emulator/ImageCommands.h"
#include "emulator/SigningCommands.h"

#include <atomic>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace emu {

class EmulatorControl {
public:
    // signing: the first device's signing commands, which "signer", "signings" and "lastsigning"
    // reach; without them they answer an error. Commands are taken from the moment this returns.
    EmulatorControl(Emulator& emulator, DeviceCommands& commands, ImageCommands& images,
        std::string socketPath, SigningCommands* signing = nullptr);
    ~EmulatorControl();
    EmulatorControl(const EmulatorControl&) = delete;
    EmulatorControl& operator=(const EmulatorControl&) = delete;

    bool Listening() const { return listenFd_ >= 0; }
    // One command line, as the socket runs it; its answer without the line end.
    std::string Run(const std::string& line);

private:
    // A device the commands reach.
    struct Device {
        Emulator& emulator;
        DeviceCommands& commands;
        ImageCommands& images;
        SigningCommands* signing = nullptr;
        SigningHook signer = hooks::Signed; // the one "signer" chose last
    };
    // A device "adddevice" made, served on its own socket.
    struct OwnedDevice {
        explicit OwnedDevice(const std::string& socketPath);
        Emulator emulator;
        DeviceCommands commands;
        SigningCommands signing;
        ImageCommands images;
        EmulatorServer server;
    };

    void AcceptLoop();
    std::string RunOn(Device& device, const std::string& command, std::istringstream& in);

    std::vector<Device> devices_;
    std::vector<std::unique_ptr<OwnedDevice>> owned_;
    std::string socketPath_;
    int listenFd_ = -1;
    std::atomic<bool> stopping_{ false };
    std::thread acceptThread_;
};

} // namespace emu
