// kettara_emulatord SOCKET [CONTROL]: runs the development device emulator on a Unix socket until
// stopped. A program reaches it with the preloaded hidapi stand-in and KETTARA_FAKEHID_SOCKET=SOCKET;
// a test plays the user over the control socket CONTROL (EmulatorControl.h).

#include "emulator/DeviceCommands.h"
#include "emulator/EmulatorControl.h"
#include "emulator/EmulatorServer.h"
#include "emulator/ImageCommands.h"
#include "emulator/SigningCommands.h"

#include <csignal>
#include <memory>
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
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s SOCKET [CONTROL]\n", argv[0]);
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
    std::unique_ptr<emu::EmulatorControl> control;
    if (argc == 3) {
        control = std::make_unique<emu::EmulatorControl>(emulator, commands, images, argv[2]);
        if (!control->Listening()) {
            std::fprintf(stderr, "cannot listen on %s\n", argv[2]);
            return 1;
        }
    }
    while (!stop)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return 0;
}
