#pragma once
// The table of the processes of one user that have the library loaded, in POSIX shared memory:
// each process holds one entry {instance id 1..254, changed flag, process id and start time}. Joins,
// leaves and marks take a cross-process lock (flock on the shared-memory file); a join first
// reclaims the entries of processes that ended without leaving (killed or crashed).

#include <cstdint>
#include <string>
#include <sys/types.h>
#include <vector>

namespace tamber {

class InstanceTable {
public:
    static constexpr uint8_t kMaxInstances = 254;

    enum class Source { None, Opened, Created, Private };

    struct Entry {
        uint8_t id = 0;
        bool changed = false;
        pid_t pid = 0;
    };

    // The shared-memory name of the current user's table.
    static std::string DefaultName();

    explicit InstanceTable(std::string name = DefaultName());
    ~InstanceTable(); // leaves
    InstanceTable(const InstanceTable&) = delete;
    InstanceTable& operator=(const InstanceTable&) = delete;

    // Obtains the table (the shared one, else a private block) and takes the lowest free id.
    // False when no id is free: the process then has no table.
    bool Join();
    // Removes this process's entry and releases the table.
    void Leave();
    // Sets the changed flag of every other process's entry.
    void MarkOtherInstancesChanged();

    uint8_t Id() const { return id_; }
    Source Obtained() const { return source_; }
    bool Present() const { return table_ != nullptr; }
    // The entries in table order (for inspection).
    std::vector<Entry> Entries() const;
    // The entries of the shared table of that name, read without joining it; empty when there is none.
    static std::vector<Entry> Read(const std::string& name);

private:
    struct Layout;
    class Guard;

    bool OpenShared();
    void Release();

    std::string name_;
    Layout* table_ = nullptr;
    int fd_ = -1;
    Source source_ = Source::None;
    uint8_t id_ = 0;
};

} // namespace tamber
