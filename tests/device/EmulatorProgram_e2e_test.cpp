// The emulator program (kettara_emulatord) as scripts and program tests start it: seeded wallets
// have the same addresses on every run, and a bad command line ends it with status 2.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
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

} // namespace
