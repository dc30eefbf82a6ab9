// The real libtamberlib.so as a program loads it: in a process of its own, with the hidapi and
// libudev stand-ins preloaded and emulators serving the devices over Unix sockets. The parent test
// runs the emulators and starts this same test program again for each child part
// (LibraryChild.Run, which is skipped when run by itself).

#include "core/LibraryInstance.h"
#include "emulator/DeviceCommands.h"
#include "emulator/EmulatorServer.h"
#include "platform/InstanceTable.h"

#include <tamberlib/TamberLib.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using tamber::InstanceTable;

fs::path ProgramFolder()
{
    return fs::read_symlink("/proc/self/exe").parent_path();
}

fs::path LibraryPath()
{
    return ProgramFolder().parent_path() / "tamberlib" / "libtamberlib.so";
}

fs::path PreloadPath()
{
    return ProgramFolder() / "fakehid" / "libkettara_fakehid_preload.so";
}

bool HasEntryOf(pid_t pid)
{
    const auto entries = InstanceTable::Read(InstanceTable::DefaultName());
    return std::any_of(entries.begin(), entries.end(), [&](const auto& e) { return e.pid == pid; });
}

// ---- the child side -------------------------------------------------------------------------

struct Library {
    void* handle = nullptr;
    decltype(&tl_Init) init = nullptr;
    decltype(&tl_Finish) finish = nullptr;
    decltype(&tl_Devices) devicesList = nullptr;
    decltype(&tl_FirmwareVersion) firmwareVersion = nullptr;
    decltype(&tl_WalletTypes) walletTypes = nullptr;
    decltype(&tl_AvailableSpace) availableSpace = nullptr;
    void (*post)(const char*, const char*) = nullptr;
    void (*add)(const char*, const char*, const char*) = nullptr;
    void (*remove)(const char*) = nullptr;

    bool Load()
    {
        handle = ::dlopen(LibraryPath().c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return false;
        init = reinterpret_cast<decltype(init)>(::dlsym(handle, "tl_Init"));
        finish = reinterpret_cast<decltype(finish)>(::dlsym(handle, "tl_Finish"));
        devicesList = reinterpret_cast<decltype(devicesList)>(::dlsym(handle, "tl_Devices"));
        firmwareVersion = reinterpret_cast<decltype(firmwareVersion)>(::dlsym(handle, "tl_FirmwareVersion"));
        walletTypes = reinterpret_cast<decltype(walletTypes)>(::dlsym(handle, "tl_WalletTypes"));
        availableSpace = reinterpret_cast<decltype(availableSpace)>(::dlsym(handle, "tl_AvailableSpace"));
        post = reinterpret_cast<decltype(post)>(::dlsym(RTLD_DEFAULT, "kettara_fakeudev_post"));
        add = reinterpret_cast<decltype(add)>(::dlsym(RTLD_DEFAULT, "kettara_fakehid_add_socket_device"));
        remove = reinterpret_cast<decltype(remove)>(::dlsym(RTLD_DEFAULT, "kettara_fakehid_remove_device"));
        return init && finish && devicesList && firmwareVersion && walletTypes && availableSpace && post
            && add && remove;
    }
    void Unload()
    {
        if (handle)
            ::dlclose(handle);
        handle = nullptr;
    }
};

struct Heard {
    std::mutex lock;
    std::condition_variable changed;
    std::vector<std::pair<uint32_t, int>> events; // kind, device id
    bool WaitFor(size_t count)
    {
        std::unique_lock l(lock);
        return changed.wait_for(l, std::chrono::seconds(20), [&] { return events.size() >= count; });
    }
};

void Hear(void* context, uint32_t kind, void* data)
{
    if (kind != CBM_DeviceAdded && kind != CBM_DeviceRemoved)
        return;
    auto* heard = static_cast<Heard*>(context);
    std::lock_guard l(heard->lock);
    heard->events.emplace_back(kind, *static_cast<uint8_t*>(data));
    heard->changed.notify_all();
}

// KETTARA_TEST_SOCKETS: "path=socket;path=socket..."; the last one is plugged in later.
std::vector<std::pair<std::string, std::string>> SocketDevices()
{
    std::vector<std::pair<std::string, std::string>> devices;
    std::stringstream list(std::getenv("KETTARA_TEST_SOCKETS") ? std::getenv("KETTARA_TEST_SOCKETS") : "");
    std::string item;
    while (std::getline(list, item, ';'))
        if (auto eq = item.find('='); eq != std::string::npos)
            devices.emplace_back(item.substr(0, eq), item.substr(eq + 1));
    return devices;
}

void RunDevicesPart()
{
    Library lib;
    ASSERT_TRUE(lib.Load()) << ::dlerror();
    EXPECT_TRUE(HasEntryOf(::getpid()));
    auto devices = SocketDevices();
    ASSERT_GE(devices.size(), 2u);
    const auto late = devices.back();
    devices.pop_back();
    for (const auto& [path, socket] : devices)
        lib.add(path.c_str(), socket.c_str(), "Halvern");
    lib.add("/dev/hidraw-keyboard", late.second.c_str(), "Keyboards Ltd");

    uint8_t count = 0;
    EXPECT_EQ(lib.devicesList(nullptr, &count), EC_CONDITIONS_NOT_SATISFIED);
    Heard heard;
    ASSERT_EQ(lib.init(&Hear, &heard, 1, 0, 0), 0);
    EXPECT_EQ(lib.devicesList(nullptr, &count), EC_WRONG_LENGTH);
    ASSERT_EQ(count, devices.size());
    std::vector<uint8_t> ids(count);
    ASSERT_EQ(lib.devicesList(ids.data(), &count), EC_NO_ERROR);
    for (size_t i = 0; i < ids.size(); ++i)
        EXPECT_EQ(ids[i], i + 1);
    EXPECT_EQ(lib.firmwareVersion(1).major, 3);
    EXPECT_EQ(lib.availableSpace(1).free, 1200000u);
    uint16_t typeCount = 1;
    uint32_t one = 0;
    EXPECT_EQ(lib.walletTypes(1, &one, &typeCount), EC_WRONG_LENGTH);
    std::vector<uint32_t> types(typeCount);
    EXPECT_EQ(lib.walletTypes(1, types.data(), &typeCount), EC_NO_ERROR);
    EXPECT_EQ(typeCount, 4);

    // Plugged in: kind 0 with the next id; a keyboard plugged in is not opened.
    lib.post("add", "/dev/hidraw-keyboard");
    lib.add(late.first.c_str(), late.second.c_str(), "Halvern");
    lib.post("add", late.first.c_str());
    ASSERT_TRUE(heard.WaitFor(1));
    // Unplugged: kind 1 with its id; then the first device, whose id is reused by the next arrival.
    lib.remove(late.first.c_str());
    lib.post("remove", late.first.c_str());
    ASSERT_TRUE(heard.WaitFor(2));
    lib.post("remove", devices[0].first.c_str());
    ASSERT_TRUE(heard.WaitFor(3));
    lib.post("add", late.first.c_str()); // gone: not opened
    lib.add(late.first.c_str(), late.second.c_str(), "Halvern");
    lib.post("add", late.first.c_str());
    ASSERT_TRUE(heard.WaitFor(4));
    const int n = int(devices.size());
    {
        std::lock_guard l(heard.lock);
        EXPECT_THAT(heard.events,
            ::testing::ElementsAre(
                std::pair{ 0u, n + 1 }, std::pair{ 1u, n + 1 }, std::pair{ 1u, 1 }, std::pair{ 0u, 1 }));
    }

    lib.finish();
    lib.post("remove", late.first.c_str());
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    {
        std::lock_guard l(heard.lock);
        EXPECT_EQ(heard.events.size(), 4u);
    }
    lib.Unload();
    EXPECT_FALSE(HasEntryOf(::getpid()));
}

// Loads the library, says so on the ready descriptor, and keeps it loaded until the wait
// descriptor closes.
void RunHoldPart()
{
    Library lib;
    ASSERT_TRUE(lib.Load()) << ::dlerror();
    ASSERT_EQ(lib.init(nullptr, nullptr, 1, 0, 0), 0);
    const int ready = std::atoi(std::getenv("KETTARA_CHILD_READY_FD"));
    const int wait = std::atoi(std::getenv("KETTARA_CHILD_WAIT_FD"));
    const char byte = 1;
    ASSERT_EQ(::write(ready, &byte, 1), 1);
    char sink;
    while (::read(wait, &sink, 1) > 0) { }
    lib.finish();
    lib.Unload();
}

// Loads the library with a view-only device of its own, says so, and on each byte from the parent
// changes what the device stores (which marks every other process changed) and says so again.
void RunMarkPart()
{
    Library lib;
    ASSERT_TRUE(lib.Load()) << ::dlerror();
    const auto initCopy
        = reinterpret_cast<decltype(&tl_InitViewOnlyDevice)>(::dlsym(lib.handle, "tl_InitViewOnlyDevice"));
    const auto setUserData
        = reinterpret_cast<decltype(&tl_SetWalletUserData)>(::dlsym(lib.handle, "tl_SetWalletUserData"));
    ASSERT_TRUE(initCopy && setUserData);
    ASSERT_EQ(lib.init(nullptr, nullptr, 1, 0, 0), 0);
    uint8_t copy = 0;
    ASSERT_EQ(initCopy("copy-" + std::to_string(::getpid()), {}, { 1, 2, 3 }, &copy), EC_NO_ERROR);
    const int ready = std::atoi(std::getenv("KETTARA_CHILD_READY_FD"));
    const int wait = std::atoi(std::getenv("KETTARA_CHILD_WAIT_FD"));
    char byte = 1;
    ASSERT_EQ(::write(ready, &byte, 1), 1);
    while (::read(wait, &byte, 1) == 1) {
        const uint8_t name[] = { 'c', 'h', 'a', 'n', 'g', 'e', 'd' };
        ASSERT_EQ(setUserData(copy, uint32_t(-1), "", name, sizeof name, nullptr), EC_NO_ERROR);
        ASSERT_EQ(::write(ready, &byte, 1), 1);
    }
    lib.finish();
    lib.Unload();
}

TEST(LibraryChild, Run)
{
    const char* part = std::getenv("KETTARA_LIBRARY_CHILD");
    if (!part)
        GTEST_SKIP() << "runs as a child of the SharedLibrary tests";
    if (std::string(part) == "devices")
        RunDevicesPart();
    else if (std::string(part) == "hold")
        RunHoldPart();
    else if (std::string(part) == "mark")
        RunMarkPart();
    else
        FAIL() << "unknown part " << part;
}

// ---- the parent side ------------------------------------------------------------------------

struct Child {
    pid_t pid = -1;
    int readyFd = -1; // read end
    int waitFd = -1; // write end: closing it lets a holding child go

    // Waits for the exit and answers the exit code (-signal when killed).
    int Wait()
    {
        if (waitFd >= 0)
            ::close(waitFd);
        waitFd = -1;
        int status = 0;
        if (pid <= 0 || ::waitpid(pid, &status, 0) != pid)
            return -1000;
        pid = -1;
        if (readyFd >= 0)
            ::close(readyFd);
        readyFd = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }
    bool WaitReady()
    {
        char byte;
        return ::read(readyFd, &byte, 1) == 1;
    }
    bool Tell()
    {
        const char byte = 1;
        return ::write(waitFd, &byte, 1) == 1;
    }
};

Child Start(const std::string& part, const std::vector<std::string>& extra = {})
{
    int ready[2], wait[2];
    if (::pipe(ready) != 0 || ::pipe(wait) != 0)
        return {};
    // The parent's ends stay out of children started later, so that each child sees its own
    // wait descriptor close.
    ::fcntl(ready[0], F_SETFD, FD_CLOEXEC);
    ::fcntl(wait[1], F_SETFD, FD_CLOEXEC);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (entry.rfind("LD_PRELOAD=", 0) == 0 || entry.rfind("ASAN_OPTIONS=", 0) == 0
            || entry.rfind("KETTARA_FAKEHID_SOCKET=", 0) == 0)
            continue;
        env.push_back(entry);
    }
    const char* asan = std::getenv("ASAN_OPTIONS");
    // The stand-ins come before the sanitizer runtime in the load order; that is intended here. The
    // library's process-wide objects (the HTTP client) are made once and kept for the process, and
    // unloading the library would show them as leaks: the leak check runs in the in-process tests.
    env.push_back(std::string("ASAN_OPTIONS=") + (asan ? std::string(asan) + ":" : "")
        + "verify_asan_link_order=0:detect_leaks=0");
    env.push_back("LD_PRELOAD=" + PreloadPath().string());
    env.push_back("KETTARA_LIBRARY_CHILD=" + part);
    env.push_back("KETTARA_CHILD_READY_FD=" + std::to_string(ready[1]));
    env.push_back("KETTARA_CHILD_WAIT_FD=" + std::to_string(wait[0]));
    env.insert(env.end(), extra.begin(), extra.end());
    std::vector<char*> envp;
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    const std::string program = fs::read_symlink("/proc/self/exe").string();
    std::string filter = "--gtest_filter=LibraryChild.Run";
    char* argv[] = { const_cast<char*>(program.c_str()), filter.data(), nullptr };

    Child child;
    child.pid = ::fork();
    if (child.pid == 0) {
        ::close(ready[0]);
        ::close(wait[1]);
        ::execve(program.c_str(), argv, envp.data());
        ::_exit(127);
    }
    ::close(ready[1]);
    ::close(wait[0]);
    child.readyFd = ready[0];
    child.waitFd = wait[1];
    return child;
}

// An emulator of firmware 3 on a Unix socket.
struct SocketDevice {
    explicit SocketDevice(const std::string& socket)
        : server(emulator, socket)
    {
        emulator.SetStrict(false);
        commands.State()->major = 3;
    }
    emu::Emulator emulator;
    emu::DeviceCommands commands{ emulator };
    emu::EmulatorServer server;
};

TEST(SharedLibrary, ExportsOnlyTheInterfaceFunctions)
{
    const std::string command = "nm -D --defined-only " + LibraryPath().string() + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::vector<std::string> names;
    char line[4096];
    while (std::fgets(line, sizeof line, pipe)) {
        std::istringstream fields(line);
        std::string address, type, name;
        if (fields >> address >> type >> name && type != "A")
            names.push_back(name);
    }
    ASSERT_EQ(::pclose(pipe), 0);
    EXPECT_THAT(names, ::testing::Contains("tl_Init"));
    EXPECT_THAT(names, ::testing::Contains("tl_Devices"));
    EXPECT_THAT(names, ::testing::Each(::testing::StartsWith("tl_")));
}

TEST(SharedLibrary, AProgramListsUsesPlugsAndUnplugsDevices)
{
    const std::string base = "/tmp/kettara-lib-" + std::to_string(::getpid());
    std::vector<std::unique_ptr<SocketDevice>> emulators;
    std::string sockets;
    for (int i = 0; i < 3; ++i) {
        emulators.push_back(std::make_unique<SocketDevice>(base + "-" + std::to_string(i) + ".sock"));
        ASSERT_TRUE(emulators.back()->server.Listening());
        sockets += "/dev/hidraw" + std::to_string(40 + i) + "=" + emulators.back()->server.SocketPath() + ";";
    }
    Child child = Start("devices", { "KETTARA_TEST_SOCKETS=" + sockets });
    ASSERT_GT(child.pid, 0);
    EXPECT_EQ(child.Wait(), 0);
}

// The shared memory of this test process and its children: a tmpfs of their own on /dev/shm, so
// that no other program's library on the machine marks the children. False where the system does
// not allow it; the shared table of the user is used then.
bool PrivateSharedMemory()
{
    return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0
        && ::mount("tmpfs", "/dev/shm", "tmpfs", 0, "mode=1777") == 0;
}

TEST(SharedLibrary, TheEntryOfAProcessThatDiedIsReclaimed)
{
    // Alone on its table where the system allows it: any other process that loads the library
    // reclaims the dead child's entry too.
    PrivateSharedMemory();
    Child crashed = Start("hold");
    ASSERT_TRUE(crashed.WaitReady());
    const pid_t crashedPid = crashed.pid;
    EXPECT_TRUE(HasEntryOf(crashedPid));
    ::kill(crashedPid, SIGKILL);
    EXPECT_EQ(crashed.Wait(), -SIGKILL);
    EXPECT_TRUE(HasEntryOf(crashedPid)); // left behind

    Child next = Start("hold");
    ASSERT_TRUE(next.WaitReady());
    EXPECT_FALSE(HasEntryOf(crashedPid));
    EXPECT_TRUE(HasEntryOf(next.pid));
    const pid_t nextPid = next.pid;
    EXPECT_EQ(next.Wait(), 0);
    EXPECT_FALSE(HasEntryOf(nextPid)); // left at unload
}

TEST(SharedLibrary, TwoProcessesMarkEachOtherChanged)
{
    const bool alone = PrivateSharedMemory();
    std::string home = (fs::temp_directory_path() / "kettara-mark-XXXXXX").string();
    ASSERT_NE(::mkdtemp(home.data()), nullptr);
    Child first = Start("mark", { "XDG_DATA_HOME=" + home });
    Child second = Start("mark", { "XDG_DATA_HOME=" + home });
    ASSERT_TRUE(first.WaitReady());
    ASSERT_TRUE(second.WaitReady());
    auto changed = [](const Child& child) {
        for (const auto& entry : InstanceTable::Read(InstanceTable::DefaultName()))
            if (entry.pid == child.pid)
                return int(entry.changed);
        return -1;
    };
    if (alone) {
        EXPECT_EQ(changed(first), 0);
        EXPECT_EQ(changed(second), 0);
    }

    ASSERT_TRUE(first.Tell());
    ASSERT_TRUE(first.WaitReady());
    EXPECT_EQ(changed(second), 1);
    if (alone) {
        EXPECT_EQ(changed(first), 0); // its own flag is left alone
    }

    ASSERT_TRUE(second.Tell());
    ASSERT_TRUE(second.WaitReady());
    EXPECT_EQ(changed(first), 1);
    EXPECT_EQ(changed(second), 1);

    EXPECT_EQ(first.Wait(), 0);
    EXPECT_EQ(second.Wait(), 0);
    std::error_code ignored;
    fs::remove_all(home, ignored);
}

} // namespace
