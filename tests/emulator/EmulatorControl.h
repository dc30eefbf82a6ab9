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
//   pending                  the number of requests waiting for the user
//   wait COUNT MS            waits until COUNT requests wait ("ok", or "timeout")
//   pin [TEXT]               sets the global PIN (locks the device); no text clears it
//   deviceid HEX             sets the identifier the device reports (1 to 255 bytes)
//   pad BYTES                adds a data item of that many bytes (large backups)
//   reset                    refuses every waiting request, auto-resolve off, an empty store
//   savedtypes [ID...]       the wallet-type ids (8 characters, "BitCoin1") that hold wallets
//   addresstypes ID [AT...]  the address-type ids ("PubKeyHa") of a wallet type; none: refused
//   exchangesigs [NAME...]   the exchange partners' signature names ("CHANGE01") the device accepts
//   log clear                forgets the requests so far and records those that follow (the
//                            emulator records nothing before)
//   log                      the command bytes (hex) of the requests since the last "log clear",
//                            comma-separated in arrival order; empty when there were none
//   delay MS                 the next reply becomes readable only after MS milliseconds
//   order                    the number of exchange orders signed, then the last one's members
//                            as NAME=VALUE in name order, separated by blanks

#include "emulator/DeviceCommands.h"
#include "emulator/Emulator.h"
#include "emulator/ImageCommands.h"

#include <atomic>
#include <string>
#include <thread>

namespace emu {

class EmulatorControl {
public:
    EmulatorControl(Emulator& emulator, DeviceCommands& commands, ImageCommands& images, std::string socketPath);
    ~EmulatorControl();
    EmulatorControl(const EmulatorControl&) = delete;
    EmulatorControl& operator=(const EmulatorControl&) = delete;

    bool Listening() const { return listenFd_ >= 0; }
    // One command line, as the socket runs it; its answer without the line end.
    std::string Run(const std::string& line);

private:
    void AcceptLoop();

    Emulator& emulator_;
    DeviceCommands& commands_;
    ImageCommands& images_;
    std::string socketPath_;
    int listenFd_ = -1;
    std::atomic<bool> stopping_{ false };
    std::thread acceptThread_;
};

} // namespace emu
