#pragma once
// Driving the whole program in a benchmark: a process whose frames are reported by the preloaded
// frame hook (KETTARA_EVERY_FRAME_FD), its processor time and resident memory, its main window
// found and typed into with xdotool, the settings of a returning user, and the unlock.

#include "startup/ProgramProfile.h"

#include <dirent.h>
#include <poll.h>

#include <cstdio>
#include <fstream>
#include <mutex>
#include <sstream>
#include <utility>

namespace kbench {

using Clock = std::chrono::steady_clock;
constexpr int kFramesFd = 101;
constexpr double kSlot = 0.1;
constexpr double kAroundFrame = 0.3;

// Nanoseconds the process's threads have spent on a processor.
inline long long ProcessorTime(pid_t pid)
{
    long long total = 0;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* dir = opendir(tasks.c_str());
    if (!dir)
        return -1;
    while (dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        std::ifstream file(tasks + "/" + entry->d_name + "/schedstat");
        long long ns = 0;
        if (file >> ns)
            total += ns;
    }
    closedir(dir);
    return total;
}

// Bytes of the process's resident memory (VmRSS), or -1.
inline long long ResidentBytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stoll(line.substr(6)) * 1024;
    }
    return -1;
}

// Runs a program; records when it draws.
class DrawingProcess {
public:
    // With a command descriptor (commandFd >= 0), the program reads what writeCommand writes from
    // its descriptor commandFd and answers one byte per command on commandFd + 1 (readReply); both
    // are named to it in KETTARA_COMMAND_FD and KETTARA_REPLY_FD.
    DrawingProcess(const ProgramProfile& profile, const std::string& program, const std::string& preload,
        int commandFd = -1)
    {
        int frames[2];
        if (pipe2(frames, O_CLOEXEC) != 0)
            return;
        std::vector<std::pair<int, int>> handed{ { frames[1], kFramesFd } };
        std::vector<std::string> extra{ "KETTARA_EVERY_FRAME_FD=" + std::to_string(kFramesFd) };
        int commands[2] = { -1, -1 };
        int replies[2] = { -1, -1 };
        if (commandFd >= 0 && pipe2(commands, O_CLOEXEC) == 0 && pipe2(replies, O_CLOEXEC) == 0) {
            handed.push_back({ commands[0], commandFd });
            handed.push_back({ replies[1], commandFd + 1 });
            commands_ = commands[1];
            replies_ = replies[0];
            extra.push_back("KETTARA_COMMAND_FD=" + std::to_string(commandFd));
            extra.push_back("KETTARA_REPLY_FD=" + std::to_string(commandFd + 1));
        }
        pid_ = ProgramProfile::spawn(program, profile.environment(preload, extra), handed);
        close(frames[1]);
        for (int fd : { commands[0], replies[1] }) {
            if (fd >= 0)
                close(fd);
        }
        reader_ = std::thread([this, fd = frames[0]] {
            char buffer[64];
            while (true) {
                const ssize_t got = read(fd, buffer, sizeof buffer);
                if (got <= 0)
                    break;
                std::lock_guard lock(mutex_);
                for (ssize_t i = 0; i < got; ++i)
                    frames_.push_back(Clock::now());
            }
            close(fd);
        });
    }
    ~DrawingProcess()
    {
        for (int fd : { commands_, replies_ }) {
            if (fd >= 0)
                close(fd);
        }
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (reader_.joinable())
            reader_.join();
    }

    pid_t pid() const { return pid_; }

    // One line to the program's command descriptor.
    bool writeCommand(const std::string& line) const
    {
        const std::string text = line + "\n";
        return commands_ >= 0 && write(commands_, text.data(), text.size()) == ssize_t(text.size());
    }

    // The program's answer to a command within ms; 0 when none came.
    char readReply(int ms) const
    {
        pollfd p{ replies_, POLLIN, 0 };
        char reply = 0;
        if (replies_ < 0 || poll(&p, 1, ms) != 1 || read(replies_, &reply, 1) != 1)
            return 0;
        return reply;
    }

    size_t frameCount()
    {
        std::lock_guard lock(mutex_);
        return frames_.size();
    }

    // When the process drew its last frame (the clock's start before the first).
    Clock::time_point lastFrame()
    {
        std::lock_guard lock(mutex_);
        return frames_.empty() ? Clock::time_point() : frames_.back();
    }

    // Seconds from since to the last frame drawn after it that no other frame followed within
    // quietMs (the end of what since started), waiting at most ms; negative when no frame came.
    double untilStill(Clock::time_point since, int quietMs, int ms)
    {
        const auto end = Clock::now() + std::chrono::milliseconds(ms);
        while (Clock::now() < end) {
            const Clock::time_point last = lastFrame();
            if (last > since && Clock::now() - last > std::chrono::milliseconds(quietMs))
                return std::chrono::duration<double>(last - since).count();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return -1;
    }

    // Waits up to ms for the first frame, then until no frame came for quietMs (at most ms in all).
    bool settle(int quietMs, int ms)
    {
        const auto end = Clock::now() + std::chrono::milliseconds(ms);
        while (frameCount() == 0 && Clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        while (Clock::now() < end) {
            const Clock::time_point last = lastFrame();
            if (Clock::now() - last > std::chrono::milliseconds(quietMs))
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return frameCount() > 0;
    }

    struct Figures {
        double corePct = 0;
        double idlePct = 0;
        double framesPerSecond = 0;
        double processorSeconds = 0;
    };

    // Samples the processor time in slots over the seconds.
    Figures measure(double seconds)
    {
        const int slots = int(seconds / kSlot);
        std::vector<long long> at(slots + 1);
        std::vector<Clock::time_point> when(slots + 1);
        at[0] = ProcessorTime(pid_);
        when[0] = Clock::now();
        for (int i = 1; i <= slots; ++i) {
            std::this_thread::sleep_until(when[0]
                + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(i * kSlot)));
            at[i] = ProcessorTime(pid_);
            when[i] = Clock::now();
        }
        std::vector<Clock::time_point> frames;
        {
            std::lock_guard lock(mutex_);
            frames = frames_;
        }
        const auto around
            = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kAroundFrame));
        double idleNs = 0;
        double idleSpan = 0;
        int drawn = 0;
        for (const auto& f : frames)
            drawn += f >= when[0] && f <= when[slots];
        for (int i = 0; i < slots; ++i) {
            bool nearFrame = false;
            for (const auto& f : frames)
                nearFrame = nearFrame || (f >= when[i] - around && f <= when[i + 1] + around);
            if (nearFrame)
                continue;
            idleNs += double(at[i + 1] - at[i]);
            idleSpan += std::chrono::duration<double>(when[i + 1] - when[i]).count();
        }
        const double span = std::chrono::duration<double>(when[slots] - when[0]).count();
        Figures figures;
        figures.processorSeconds = double(at[slots] - at[0]) / 1e9;
        figures.corePct = 100 * figures.processorSeconds / span;
        // Drawing throughout: no time away from a frame, all of it counts.
        figures.idlePct = idleSpan > 0 ? 100 * idleNs / 1e9 / idleSpan : figures.corePct;
        figures.framesPerSecond = drawn / span;
        return figures;
    }

private:
    pid_t pid_ = -1;
    int commands_ = -1;
    int replies_ = -1;
    std::thread reader_;
    std::mutex mutex_;
    std::vector<Clock::time_point> frames_;
};

// xdotool with arguments; its standard output.
inline std::string Xdotool(const std::string& arguments)
{
    std::string output;
    if (FILE* pipe = popen(("xdotool " + arguments + " 2>/dev/null").c_str(), "r")) {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, pipe))
            output += buffer;
        pclose(pipe);
    }
    return output;
}

// The program's main window (the widest visible one titled "Kettara"), or "".
inline std::string MainWindow(int ms)
{
    const auto end = Clock::now() + std::chrono::milliseconds(ms);
    while (Clock::now() < end) {
        std::istringstream ids(Xdotool("search --onlyvisible --name '^Kettara$'"));
        std::string id;
        while (ids >> id) {
            const std::string geometry = Xdotool("getwindowgeometry --shell " + id);
            const auto at = geometry.find("WIDTH=");
            if (at != std::string::npos && std::stoi(geometry.substr(at + 6)) >= 800)
                return id;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return "";
}

// A returning user's settings: the licence accepted, no update check at start (with updateCheck,
// the update check at start of the defaults); with fullHd, the window's last place was at 0, 0 and
// 1920 x 1080 (where clicks at places of that size land).
inline bool StoreSettings(const std::string& dir, bool updateCheck = false, bool fullHd = false)
{
    std::filesystem::create_directories(dir + "/config/HALVERN");
    std::ofstream settings(dir + "/config/HALVERN/Kettara.json");
    settings << R"({ "AppSettings/IsEULAAccepted": { "type": "bool", "value": true })";
    if (!updateCheck)
        settings << R"(, "AppSettings/UpdateCheckOnStart": { "type": "bool", "value": false })";
    if (fullHd)
        settings << R"(, "AppSettings/ScreenDimensions": { "type": "string", "value": )"
                 << R"("{\"x\":0,\"y\":0,\"width\":1920,\"height\":1080,\"maximized\":false}" })";
    settings << " }";
    return bool(settings);
}

constexpr const char* kPassword = "bench password";

// Unlocks the program on its locked screen with kPassword (the device says yes at once) and waits
// for the main screen to settle: the halves part, the wallets and their balances are read (the
// backend is a closed port). False when there was no locked screen.
inline bool UnlockAndSettle(DrawingProcess* program);

// A returning user's profile, one per benchmark run: three wallets on the device behind the global
// password kPassword, the licence accepted, no update check at start.
inline ProgramProfile& ReturningUserProfile()
{
    static ProgramProfile profile(
        { "--wallets", "BitCoin1,Ethereum,Cardano1", "--seed", "bench", "--pin", kPassword });
    static const bool stored = StoreSettings(profile.dir);
    (void)stored;
    return profile;
}

// The same user with the default settings: the update check at start on.
inline ProgramProfile& DefaultSettingsProfile()
{
    static ProgramProfile profile(
        { "--wallets", "BitCoin1,Ethereum,Cardano1", "--seed", "bench", "--pin", kPassword });
    static const bool stored = StoreSettings(profile.dir, true);
    (void)stored;
    return profile;
}

// Unlocks the program's window: the window takes the keyboard (there is no window manager to
// give it), the password field (at 435, 510 of 1920 x 1080) is clicked and the password typed.
inline void TypeGlobalPassword(const std::string& window, const std::string& password)
{
    Xdotool("windowfocus --sync " + window);
    Xdotool("mousemove --window " + window + " 435 510 click 1");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Xdotool("type --delay 30 '" + password + "'");
    Xdotool("key Return");
}

inline bool UnlockAndSettle(DrawingProcess* program)
{
    const std::string window = program ? MainWindow(5000) : "";
    if (window.empty())
        return false;
    TypeGlobalPassword(window, kPassword);
    std::this_thread::sleep_for(std::chrono::seconds(3));
    program->settle(3000, 60000);
    std::this_thread::sleep_for(std::chrono::seconds(2));
    return true;
}

} // namespace kbench
