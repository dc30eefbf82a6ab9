// kettara_emulatord SOCKET: runs the development device emulator on a Unix socket until stopped.
// A program reaches it with the preloaded hidapi stand-in and KETTARA_FAKEHID_SOCKET=SOCKET.

#include "emulator/DeviceCommands.h"
#include "emulator/EmulatorServer.h"
#include "emulator/ImageCommands.h"
#include "emulator/SigningCommands.h"

#include <csignal>
#include <cstdio>
#include <thread>

namespace {
volatile std::sig_atomic_t stop = 0;
void OnSignal(int)
{
    stop = 1;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s SOCKET\n", argv[0]);
        return 2;
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    emu::Emulator emulator;
    emulator.SetStrict(false);
    emulator.SetRecording(false);
    emu::DeviceCommands commands(emulator);
    emu::SigningCommands signing(emulator, commands.SharedStore());
    emu::ImageCommands images(emulator, commands);
    emu::EmulatorServer server(emulator, argv[1]);
    if (!server.Listening()) {
        std::fprintf(stderr, "cannot listen on %s\n", argv[1]);
        return 1;
    }
    while (!stop)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return 0;
}
