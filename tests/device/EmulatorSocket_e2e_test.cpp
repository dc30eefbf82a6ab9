// The library against an emulator reached over a Unix socket, as a program in another process
// reaches it through the preloaded hidapi stand-in.

#include "device/CommandSender.h"

#include "emulator/EmulatorServer.h"
#include "fakehid/FakeHid.h"
#include "support/Random.h"

#include <tamberlib/StatusWords.h>

#include <hidapi/hidapi.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <thread>

namespace {

using tamber::CommandResult;
using tamber::CommandSender;
using tamber::DevChannel;

class SocketTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        emulator.SetHandler(0x05, [](const emu::Request& r) { return emu::Reply{ 0x9000, r.data }; });
        ASSERT_TRUE(server.Listening());
    }
    void TearDown() override { EXPECT_THAT(emulator.Violations(), ::testing::IsEmpty()); }

    emu::Emulator emulator;
    emu::EmulatorServer server{ emulator, "/tmp/kettara-emulator-" + std::to_string(::getpid()) + ".sock" };
    CommandSender sender;
};

TEST_F(SocketTest, CommandsLongRepliesAndBusyRequests)
{
    const std::string path = "socket-device";
    fakehid::AddSocketDevice(path, server.SocketPath());
    {
        DevChannel channel(nullptr, nullptr);
        ASSERT_TRUE(sender.Connect(channel, path, 1, nullptr));

        const auto data = ktest::RandomBytes(9000);
        const std::string json(data.begin(), data.end());
        CommandResult result = sender.SendCommand(&channel, 0x05, json, {}, true, false);
        EXPECT_EQ(result.status, EC_NO_ERROR);
        EXPECT_EQ(result.data.size(), 9008u);
        EXPECT_TRUE(std::equal(data.begin(), data.end(), result.data.begin()));

        emulator.SetHandler(0x06, [](const emu::Request&) {
            return emu::Reply{ 0x9000, { 'o', 'k' }, true };
        });
        auto waiting = std::async(
            std::launch::async, [&] { return sender.SendCommand(&channel, 0x06, "{}", {}, true, false); });
        ASSERT_TRUE(emulator.WaitForPending(1, 10000));
        emulator.Confirm();
        result = waiting.get();
        EXPECT_EQ(result.status, EC_NO_ERROR);
        EXPECT_EQ(result.data.at(0), 'o');
    }
    // The closing message crosses the socket and is handled on the server's thread.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (emulator.OpenChannels() != 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(emulator.OpenChannels(), 0u);
    fakehid::RemoveDevice(path);
}

TEST_F(SocketTest, DeviceNamedByTheEnvironment)
{
    ::setenv("KETTARA_FAKEHID_SOCKET", server.SocketPath().c_str(), 1);
    ASSERT_EQ(hid_init(), 0);
    hid_device_info* devices = hid_enumerate(0, 0);
    std::string found;
    for (hid_device_info* d = devices; d; d = d->next)
        if (d->manufacturer_string && std::wstring(d->manufacturer_string) == L"Halvern")
            found = d->path;
    hid_free_enumeration(devices);
    ::unsetenv("KETTARA_FAKEHID_SOCKET");
    ASSERT_EQ(found, "fakehid:socket");

    DevChannel channel(nullptr, nullptr);
    ASSERT_TRUE(sender.Connect(channel, found, 1, nullptr));
    EXPECT_EQ(sender.SendCommand(&channel, 0x05, "{\"a\":1}", {}, true, false).status, EC_NO_ERROR);
    channel.Close();
    fakehid::RemoveDevice(found);
}

// A device that restarts makes its socket again at the same path, often within the stand-in's look
// at it: the new socket is told from the old one even where the file system gives it the same inode.
TEST(SocketIdentity, ASocketMadeAgainAtOnceIsAnotherOne)
{
    const std::string socketPath = "/tmp/kettara-emulator-again-" + std::to_string(::getpid()) + ".sock";
    fakehid::SocketIdentity before, after;
    {
        emu::Emulator emulator;
        emu::EmulatorServer server(emulator, socketPath);
        ASSERT_TRUE(server.Listening());
        ASSERT_TRUE(fakehid::SocketPresent(socketPath, &before));
    }
    EXPECT_FALSE(fakehid::SocketPresent(socketPath, &after));
    EXPECT_EQ(after, fakehid::SocketIdentity{});
    // The removal takes the file system's clock past the first socket's making.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    emu::Emulator emulator;
    emu::EmulatorServer server(emulator, socketPath);
    ASSERT_TRUE(server.Listening());
    ASSERT_TRUE(fakehid::SocketPresent(socketPath, &after));
    EXPECT_NE(after, before);
    EXPECT_NE(after, fakehid::SocketIdentity{});
}

// A real other process: the child serves the emulator, the test talks to it over the socket.
TEST(SocketProcess, EmulatorInAnotherProcess)
{
    const std::string socketPath = "/tmp/kettara-emulator-child-" + std::to_string(::getpid()) + ".sock";
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        emu::Emulator emulator;
        emulator.SetHandler(0x05, [](const emu::Request& r) { return emu::Reply{ 0x9000, r.data }; });
        emu::EmulatorServer server(emulator, socketPath);
        if (!server.Listening())
            ::_exit(1);
        for (;;)
            ::pause();
    }
    const std::string path = "child-device";
    fakehid::AddSocketDevice(path, socketPath);
    {
        DevChannel channel(nullptr, nullptr);
        CommandSender sender;
        bool connected = false;
        for (int attempt = 0; attempt < 50 && !connected; ++attempt) {
            connected = sender.Connect(channel, path, 1, nullptr);
            if (!connected)
                ::usleep(50000);
        }
        ASSERT_TRUE(connected);
        const std::string json = "{\"across\":\"processes\"}";
        const CommandResult result = sender.SendCommand(&channel, 0x05, json, {}, true, false);
        EXPECT_EQ(result.status, EC_NO_ERROR);
        EXPECT_EQ(
            std::string(result.data.begin(), result.data.end()), json + std::string(32 - json.size(), ' '));
    }
    fakehid::RemoveDevice(path);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::unlink(socketPath.c_str());
}

} // namespace
