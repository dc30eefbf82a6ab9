#include "platform/InstanceTable.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <mutex>
#include <new>
#include <sstream>

namespace tamber {

namespace {

constexpr uint32_t kMagic = 0x4B544954; // "KTIT"
constexpr uint32_t kVersion = 1;

// A process's start time in clock ticks since boot (field 22 of /proc/PID/stat), 0 when unknown.
uint64_t ProcessStartTime(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(in, line))
        return 0;
    const size_t end = line.rfind(')'); // the command name may hold spaces and parentheses
    if (end == std::string::npos)
        return 0;
    std::istringstream fields(line.substr(end + 1));
    std::string field;
    // Fields after the name start at 3 (state); the start time is field 22.
    for (int number = 3; number <= 22; ++number)
        if (!(fields >> field))
            return 0;
    return std::strtoull(field.c_str(), nullptr, 10);
}

std::mutex& ProcessLock()
{
    static std::mutex lock;
    return lock;
}

} // namespace

struct InstanceTable::Layout {
    struct Slot {
        uint8_t id;
        uint8_t changed;
        uint8_t reserved[2];
        int32_t pid;
        uint64_t startTime;
    };
    uint32_t magic;
    uint32_t version;
    // Entries up to the first whose id is 0; at most 254 are in use, with the terminator after them.
    Slot slots[kMaxInstances + 1];
};

// Holds the process's lock and, for a shared table, the cross-process lock.
class InstanceTable::Guard {
public:
    explicit Guard(int fd)
        : lock_(ProcessLock())
        , fd_(fd)
    {
        if (fd_ >= 0)
            while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) { }
    }
    ~Guard()
    {
        if (fd_ >= 0)
            ::flock(fd_, LOCK_UN);
    }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

private:
    std::lock_guard<std::mutex> lock_;
    int fd_;
};

std::string InstanceTable::DefaultName()
{
    return "/Shared_TamberUSB." + std::to_string(::geteuid());
}

InstanceTable::InstanceTable(std::string name)
    : name_(std::move(name))
{
}

InstanceTable::~InstanceTable()
{
    Leave();
}

bool InstanceTable::OpenShared()
{
    bool created = true;
    int fd = ::shm_open(name_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0 && errno == EEXIST) {
        created = false;
        fd = ::shm_open(name_.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC, 0);
    }
    if (fd < 0)
        return false;
    while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) { }
    struct stat info { };
    bool usable = ::fstat(fd, &info) == 0
        && S_ISREG(info.st_mode)
        // A table that another user made or may write is not ours to trust.
        && info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
    if (usable && info.st_size < off_t(sizeof(Layout)))
        usable = ::ftruncate(fd, sizeof(Layout)) == 0;
    void* view
        = usable ? ::mmap(nullptr, sizeof(Layout), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0) : MAP_FAILED;
    if (view != MAP_FAILED) {
        auto* layout = static_cast<Layout*>(view);
        if (layout->magic == 0 && layout->version == 0) {
            // New or left half-made by a process that ended while creating it: empty.
            std::memset(layout, 0, sizeof(Layout));
            layout->magic = kMagic;
            layout->version = kVersion;
        }
        if (layout->magic != kMagic || layout->version != kVersion) {
            ::munmap(view, sizeof(Layout));
            view = MAP_FAILED;
        }
    }
    ::flock(fd, LOCK_UN);
    if (view == MAP_FAILED) {
        ::close(fd);
        return false;
    }
    table_ = static_cast<Layout*>(view);
    fd_ = fd;
    source_ = created ? Source::Created : Source::Opened;
    return true;
}

bool InstanceTable::Join()
{
    if (table_)
        return id_ != 0;
    if (!OpenShared()) {
        table_ = new (std::nothrow) Layout{};
        if (!table_)
            return false;
        table_->magic = kMagic;
        table_->version = kVersion;
        source_ = Source::Private;
    }
    {
        Guard guard(fd_);
        auto& slots = table_->slots;
        // Reclaim the entries of processes that are gone.
        size_t kept = 0;
        size_t used = 0;
        while (used < kMaxInstances && slots[used].id != 0)
            ++used;
        for (size_t i = 0; i < used; ++i) {
            const pid_t pid = slots[i].pid;
            const bool exists = pid > 0 && (::kill(pid, 0) == 0 || errno == EPERM);
            const bool same
                = exists && (slots[i].startTime == 0 || ProcessStartTime(pid) == slots[i].startTime);
            if (same)
                slots[kept++] = slots[i];
        }
        for (size_t i = kept; i < used; ++i)
            slots[i] = {};
        used = kept;

        for (unsigned candidate = 1; candidate <= kMaxInstances && used < kMaxInstances; ++candidate) {
            bool taken = false;
            for (size_t i = 0; i < used && !taken; ++i)
                taken = slots[i].id == candidate;
            if (taken)
                continue;
            const pid_t self = ::getpid();
            slots[used] = { uint8_t(candidate), 0, {}, self, ProcessStartTime(self) };
            slots[used + 1] = {};
            id_ = uint8_t(candidate);
            break;
        }
    }
    if (id_ == 0) {
        Release();
        return false;
    }
    return true;
}

void InstanceTable::Leave()
{
    if (!table_)
        return;
    if (id_ != 0) {
        Guard guard(fd_);
        auto& slots = table_->slots;
        size_t i = 0;
        while (i < kMaxInstances && slots[i].id != 0 && slots[i].id != id_)
            ++i;
        // Later entries move down by one, the terminator included.
        if (i < kMaxInstances && slots[i].id == id_) {
            for (; i < kMaxInstances && slots[i].id != 0; ++i)
                slots[i] = slots[i + 1];
        }
        id_ = 0;
    }
    Release();
}

void InstanceTable::Release()
{
    if (!table_)
        return;
    if (source_ == Source::Private)
        delete table_;
    else
        ::munmap(table_, sizeof(Layout));
    table_ = nullptr;
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    source_ = Source::None;
    id_ = 0;
}

void InstanceTable::MarkOtherInstancesChanged()
{
    if (!table_ || id_ == 0)
        return;
    Guard guard(fd_);
    for (auto& slot : table_->slots) {
        if (slot.id == 0)
            break;
        if (slot.id != id_)
            slot.changed = 1;
    }
}

namespace {

template <typename Layout, typename Entry> std::vector<Entry> ListEntries(const Layout& table)
{
    std::vector<Entry> entries;
    for (const auto& slot : table.slots) {
        if (slot.id == 0)
            break;
        entries.push_back({ slot.id, slot.changed != 0, pid_t(slot.pid) });
    }
    return entries;
}

} // namespace

std::vector<InstanceTable::Entry> InstanceTable::Entries() const
{
    if (!table_)
        return {};
    Guard guard(fd_);
    return ListEntries<Layout, Entry>(*table_);
}

std::vector<InstanceTable::Entry> InstanceTable::Read(const std::string& name)
{
    const int fd = ::shm_open(name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC, 0);
    if (fd < 0)
        return {};
    std::vector<Entry> entries;
    struct stat info { };
    if (::fstat(fd, &info) == 0 && info.st_size >= off_t(sizeof(Layout))) {
        void* view = ::mmap(nullptr, sizeof(Layout), PROT_READ, MAP_SHARED, fd, 0);
        if (view != MAP_FAILED) {
            Guard guard(fd);
            const auto* table = static_cast<const Layout*>(view);
            if (table->magic == kMagic && table->version == kVersion)
                entries = ListEntries<Layout, Entry>(*table);
            ::munmap(view, sizeof(Layout));
        }
    }
    ::close(fd);
    return entries;
}

} // namespace tamber
