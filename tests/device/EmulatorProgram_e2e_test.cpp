// The emulator program (kettara_emulatord) as scripts and program tests start it: seeded wallets
// have the same addresses on every run, and a bad command line ends it with status 2. Its control
// socket unplugs and plugs the device in again, counts requests and serves further devices, as a
// host reaching it through the hidapi stand-in sees.

#include "device/DeviceModuleHW.h"
#include "fakehid/FakeHid.h"

#include <tamberlib/StatusWords.h>

#include <hidapi/hidapi.h>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

struct EmulatorRun {
    int status = -1; // the exit status, or -1 when it was still running and was stopped
    std::string out; // what it wrote to stdout
};

// Starts the emulator with args; when it has printed `lines` lines, or ends, or 10 s pass, it is
// stopped (by its pid) and its output returned.
EmulatorRun RunEmulator(const std::vector<std::string>& args, int lines)
{
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0)
        return {};
    std::vector<std::string> all = { KETTARA_EMULATORD };
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    EmulatorRun run;
    if (spawned != 0) {
        close(out[0]);
        return run;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    bool ended = false;
    while (std::count(run.out.begin(), run.out.end(), '\n') < lines && std::chrono::steady_clock::now() < deadline) {
        pollfd p{ out[0], POLLIN, 0 };
        if (poll(&p, 1, 100) != 1)
            continue;
        char buffer[512];
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n <= 0) {
            ended = true;
            break;
        }
        run.out.append(buffer, size_t(n));
    }
    close(out[0]);
    int status = 0;
    if (!ended && waitpid(pid, &status, WNOHANG) == 0) {
        kill(pid, SIGTERM);
        waitpid(pid, &status, 0);
        return run;
    }
    if (ended)
        waitpid(pid, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -2;
    return run;
}

class EmulatorProgramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/kettara-emulatord-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string Socket(const std::string& name) const { return dir + "/" + name; }

    std::string dir;
};

TEST_F(EmulatorProgramTest, SeededWalletsHaveTheSameAddressesOnEveryRun)
{
    const std::vector<std::string> options
        = { "--wallets", "BitCoin1,Ethereum,Ripple01", "--pin", "1234", "--seed", "kettara-run" };
    auto args = options;
    args.push_back(Socket("a.sock"));
    const EmulatorRun first = RunEmulator(args, 3);
    args = options;
    args.push_back(Socket("b.sock"));
    args.push_back(Socket("b.control"));
    const EmulatorRun second = RunEmulator(args, 3);
    EXPECT_EQ(first.status, -1) << "it should keep running until stopped";
    EXPECT_EQ(second.status, -1);
    EXPECT_EQ(std::count(first.out.begin(), first.out.end(), '\n'), 3) << first.out;
    EXPECT_EQ(first.out, second.out);
    EXPECT_EQ(first.out.rfind("wallet BitCoin1 1", 0), 0u) << first.out;
    EXPECT_NE(first.out.find("\nwallet Ethereum "), std::string::npos);
    EXPECT_NE(first.out.find("\nwallet Ripple01 r"), std::string::npos);

    // Another seed, other keys; no seed, random keys.
    const EmulatorRun other = RunEmulator({ "--wallets", "BitCoin1,Ethereum,Ripple01", "--seed", "another", Socket("c.sock") }, 3);
    const EmulatorRun random1 = RunEmulator({ "--wallets", "Ethereum", Socket("d.sock") }, 1);
    const EmulatorRun random2 = RunEmulator({ "--wallets", "Ethereum", Socket("e.sock") }, 1);
    EXPECT_EQ(std::count(other.out.begin(), other.out.end(), '\n'), 3);
    EXPECT_NE(other.out, first.out);
    EXPECT_EQ(random1.out.rfind("wallet Ethereum ", 0), 0u);
    EXPECT_NE(random1.out, random2.out);
}

TEST_F(EmulatorProgramTest, ABadCommandLineExitsWithTwo)
{
    const std::string sock = Socket("x.sock");
    const std::vector<std::vector<std::string>> cases = {
        {},                                           // no socket
        { sock, sock + "c", sock + "d" },             // three sockets
        { "--colour", "red", sock },                  // an unknown option
        { sock, "--wallets" },                        // an option without its value
        { "--wallets", "Short", sock },               // not an 8-character type id
        { "--wallets", "BitCoin1,,Ethereum", sock },  // an empty id in the list
    };
    for (const auto& args : cases) {
        std::string shown;
        for (const auto& a : args)
            shown += a + " ";
        EXPECT_EQ(RunEmulator(args, 1000).status, 2) << shown; // to its end, whatever it prints first
    }
}

// A running emulator with its control socket, stopped by its pid at the end.
class RunningEmulator {
public:
    RunningEmulator(const std::string& device, const std::string& control)
        : control_(control)
    {
        std::vector<std::string> all = { KETTARA_EMULATORD, device, control };
        std::vector<char*> argv;
        for (auto& a : all)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
            pid_ = -1;
        // Until the control socket takes a connection: its file comes with bind(), a moment before
        // the emulator listens, and a command sent then would be refused.
        for (int i = 0; i < 1000 && pid_ > 0 && !Listening(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ~RunningEmulator()
    {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    // One command line and its answer.
    std::string Run(const std::string& line) const
    {
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        std::string answer;
        if (Connect(fd)) {
            const std::string out = line + "\n";
            if (write(fd, out.data(), out.size()) == ssize_t(out.size())) {
                char c;
                pollfd p{ fd, POLLIN, 0 };
                while (poll(&p, 1, 10000) > 0 && read(fd, &c, 1) == 1 && c != '\n')
                    answer += c;
            }
        }
        close(fd);
        return answer;
    }

private:
    bool Connect(int fd) const
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, control_.c_str(), control_.size());
        return connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    bool Listening() const
    {
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const bool connected = Connect(fd);
        close(fd);
        return connected;
    }

    std::string control_;
    pid_t pid_ = -1;
};

// The device paths the hidapi stand-in lists now.
std::set<std::string> Listed()
{
    std::set<std::string> paths;
    hid_device_info* devices = hid_enumerate(0, 0);
    for (const hid_device_info* d = devices; d; d = d->next)
        paths.insert(d->path);
    hid_free_enumeration(devices);
    return paths;
}

// Waits up to 3 s until path is listed (or no longer listed).
bool WaitListed(const std::string& path, bool listed)
{
    for (int i = 0; i < 300; ++i) {
        if (Listed().count(path) == (listed ? 1u : 0u))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// The emulator's connections share its output: a connection just closed is given up by the
// server within 50 ms, and until then it may take a reply meant for the next one.
void LetTheConnectionGo()
{
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
}

// The identifier a device reports, read over a new connection; empty when it cannot be read.
std::vector<uint8_t> IdOf(const std::string& path)
{
    std::vector<uint8_t> id;
    {
        tamber::DeviceModuleHW device(nullptr, nullptr, nullptr, path, 1);
        if (!device.Ready() || device.DeviceID(&id) != EC_NO_ERROR)
            id.clear();
    }
    LetTheConnectionGo();
    return id;
}

// The device's own name (its user data), read over a new connection; "?" when it cannot be read.
std::string NameOf(const std::string& path)
{
    std::string name = "?";
    {
        tamber::DeviceModuleHW device(nullptr, nullptr, nullptr, path, 1);
        uint8_t buffer[256];
        uint16_t total = sizeof buffer, length = 0;
        if (device.Ready() && device.WalletUserData(uint32_t(-1), "", buffer, &total, &length, nullptr) == EC_NO_ERROR)
            name.assign(reinterpret_cast<const char*>(buffer), length);
    }
    LetTheConnectionGo();
    return name;
}

class EmulatorControlTest : public EmulatorProgramTest {
protected:
    void SetUp() override
    {
        EmulatorProgramTest::SetUp();
        first = Socket("first.sock");
        second = Socket("second.sock");
        setenv("KETTARA_FAKEHID_SOCKET", (first + ":" + second).c_str(), 1);
        emulator = std::make_unique<RunningEmulator>(first, Socket("control"));
        ASSERT_TRUE(std::filesystem::exists(Socket("control")));
        ASSERT_EQ(hid_init(), 0);
    }
    void TearDown() override
    {
        emulator.reset();
        fakehid::RemoveAllDevices();
        unsetenv("KETTARA_FAKEHID_SOCKET");
        EmulatorProgramTest::TearDown();
    }

    std::string first, second;
    std::unique_ptr<RunningEmulator> emulator;
};

TEST_F(EmulatorControlTest, UnpluggedTheDeviceIsGoneAndItsHandlesFail)
{
    // The second socket named in the environment serves nothing yet: that device is not listed.
    EXPECT_EQ(Listed(), std::set<std::string>{ "fakehid:socket" });
    const std::vector<uint8_t> id = IdOf("fakehid:socket");
    ASSERT_FALSE(id.empty());

    tamber::DeviceModuleHW open(nullptr, nullptr, nullptr, "fakehid:socket", 1);
    ASSERT_TRUE(open.Ready());
    EXPECT_EQ(emulator->Run("unplug"), "ok");
    EXPECT_TRUE(WaitListed("fakehid:socket", false));
    std::vector<uint8_t> read;
    EXPECT_NE(open.DeviceID(&read), EC_NO_ERROR) << "a handle opened before the unplug";
    EXPECT_TRUE(IdOf("fakehid:socket").empty()) << "nothing to open while unplugged";
    EXPECT_EQ(emulator->Run("unplug"), "ok") << "unplugging twice changes nothing";

    EXPECT_EQ(emulator->Run("replug"), "ok");
    EXPECT_TRUE(WaitListed("fakehid:socket", true));
    EXPECT_EQ(IdOf("fakehid:socket"), id) << "the same device came back";
    EXPECT_NE(open.DeviceID(&read), EC_NO_ERROR) << "the old handle stays dead, as a removed device's";
}

TEST_F(EmulatorControlTest, RequestsAreCountedPerCommandUntilCleared)
{
    EXPECT_EQ(emulator->Run("requests 52"), "0");
    ASSERT_FALSE(IdOf("fakehid:socket").empty());
    ASSERT_FALSE(IdOf("fakehid:socket").empty());
    EXPECT_EQ(emulator->Run("requests 52"), "2");
    EXPECT_EQ(emulator->Run("requests 51"), "0");
    // Counts survive an unplug: they are the device's.
    emulator->Run("unplug");
    emulator->Run("replug");
    EXPECT_EQ(emulator->Run("requests 52"), "2");
    EXPECT_EQ(emulator->Run("requests clear"), "ok");
    EXPECT_EQ(emulator->Run("requests 52"), "0");
}

TEST_F(EmulatorControlTest, AHeldCommandIsAnsweredLateWithoutTheUser)
{
    const std::vector<uint8_t> id = IdOf("fakehid:socket");
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(emulator->Run("hold 52 1500"), "ok");
    std::vector<uint8_t> late;
    std::atomic<bool> answered{ false };
    const auto start = std::chrono::steady_clock::now();
    std::thread reader([&] {
        late = IdOf("fakehid:socket");
        answered = true;
    });
    // Busy meanwhile, and nothing waits for the user: a confirmation finds nothing to answer.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_FALSE(answered.load());
    EXPECT_EQ(emulator->Run("pending"), "0");
    EXPECT_NE(emulator->Run("confirm"), "ok");
    reader.join();
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500));
    EXPECT_EQ(late, id);

    EXPECT_EQ(emulator->Run("hold 52 0"), "ok");
    EXPECT_EQ(IdOf("fakehid:socket"), id);
    for (const char* bad : { "hold", "hold 52", "hold 52 -1", "hold 152 10", "hold 52 70000" })
        EXPECT_EQ(emulator->Run(bad).rfind("error", 0), 0u) << bad;
}

TEST_F(EmulatorControlTest, ASecondDeviceIsServedBesideTheFirst)
{
    EXPECT_EQ(emulator->Run("adddevice " + second), "2");
    ASSERT_TRUE(WaitListed("fakehid:socket2", true));
    EXPECT_EQ(Listed(), (std::set<std::string>{ "fakehid:socket", "fakehid:socket2" }));
    const std::vector<uint8_t> one = IdOf("fakehid:socket"), two = IdOf("fakehid:socket2");
    ASSERT_FALSE(two.empty());
    EXPECT_NE(one, two) << "each device has its own identifier";

    EXPECT_EQ(emulator->Run("on 2 deviceid 0102030405"), "ok");
    EXPECT_EQ(emulator->Run("on 2 name Second Kettara"), "ok");
    EXPECT_EQ(IdOf("fakehid:socket2"), (std::vector<uint8_t>{ 1, 2, 3, 4, 5 }));
    EXPECT_EQ(NameOf("fakehid:socket2"), "Second Kettara");
    EXPECT_EQ(IdOf("fakehid:socket"), one) << "the first device is untouched";
    EXPECT_EQ(NameOf("fakehid:socket"), "");
    EXPECT_EQ(emulator->Run("on 2 requests 52"), "2");
    EXPECT_EQ(emulator->Run("requests 52"), "2");
    EXPECT_EQ(emulator->Run("on 1 requests 52"), "2");

    EXPECT_EQ(emulator->Run("on 2 unplug"), "ok");
    EXPECT_TRUE(WaitListed("fakehid:socket2", false));
    EXPECT_EQ(Listed(), std::set<std::string>{ "fakehid:socket" });
    EXPECT_EQ(emulator->Run("on 2 replug"), "ok");
    EXPECT_TRUE(WaitListed("fakehid:socket2", true));
}

TEST_F(EmulatorControlTest, ALockedDeviceNamesItselfWhenToldTo)
{
    ASSERT_EQ(emulator->Run("name Kettara Grün"), "ok");
    EXPECT_EQ(NameOf("fakehid:socket"), "Kettara Grün");
    const std::vector<uint8_t> id = IdOf("fakehid:socket");
    ASSERT_FALSE(id.empty());
    ASSERT_EQ(emulator->Run("pin 1234"), "ok");
    // At the start a locked device keeps its name and its identifier to itself, as a set-up
    // device does.
    EXPECT_EQ(NameOf("fakehid:socket"), "?");
    EXPECT_TRUE(IdOf("fakehid:socket").empty());
    EXPECT_EQ(emulator->Run("namelocked on"), "ok");
    EXPECT_EQ(NameOf("fakehid:socket"), "Kettara Grün");
    EXPECT_TRUE(IdOf("fakehid:socket").empty());
    // Told to, it gives its identifier while locked too; its name as namelocked says.
    EXPECT_EQ(emulator->Run("idlocked on"), "ok");
    EXPECT_EQ(IdOf("fakehid:socket"), id);
    EXPECT_EQ(emulator->Run("namelocked off"), "ok");
    EXPECT_EQ(NameOf("fakehid:socket"), "?");
    EXPECT_EQ(IdOf("fakehid:socket"), id);
    EXPECT_EQ(emulator->Run("idlocked off"), "ok");
    EXPECT_TRUE(IdOf("fakehid:socket").empty());
    // Unlocked, it gives both.
    EXPECT_EQ(emulator->Run("pin"), "ok");
    EXPECT_EQ(NameOf("fakehid:socket"), "Kettara Grün");
    EXPECT_EQ(IdOf("fakehid:socket"), id);
    EXPECT_EQ(emulator->Run("namelocked maybe").rfind("error", 0), 0u);
    EXPECT_EQ(emulator->Run("idlocked maybe").rfind("error", 0), 0u);
}

// Before the device has read a signing request there is no last one to tell (the message-signing
// suite of the program reads the kind and the bytes of real ones).
TEST_F(EmulatorControlTest, NoSigningRequestYetIsNone)
{
    EXPECT_EQ(emulator->Run("signings"), "0");
    EXPECT_EQ(emulator->Run("lastsigning"), "none");
}

TEST_F(EmulatorControlTest, BadDeviceCommandsAreRefused)
{
    const std::vector<std::string> lines = {
        "on 2 pending",          // no second device yet
        "on 0 pending",          // devices count from 1
        "on pending",            // no number
        "requests",              // no command
        "requests 1ff",          // not a command byte
        "requests xyz",          // not hex
        "adddevice",             // no socket
    };
    for (const std::string& line : lines)
        EXPECT_EQ(emulator->Run(line).rfind("error", 0), 0u) << line;
    EXPECT_EQ(emulator->Run("pending"), "0") << "the control still answers";
}

} // namespace
