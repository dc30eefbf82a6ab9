#pragma once
// The core's table of devices: ids 1 to 254, each a shared device object, so that a device taken
// out of the table lives on until the last call that uses it returns. Every access takes the
// table's lock; the lock is never held while a device is called.

#include "device/DeviceModule.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace tamber {

template <typename Device> class BasicDeviceTable {
public:
    using DevicePtr = std::shared_ptr<Device>;
    static constexpr uint8_t kFirstId = 1;
    static constexpr uint8_t kLastId = 254;

    DevicePtr Find(uint8_t id) const
    {
        std::lock_guard lock(lock_);
        auto found = devices_.find(id);
        return found == devices_.end() ? nullptr : found->second;
    }

    // Enters the device under the lowest free id and answers it; 0 (and nothing entered) when all
    // ids are taken.
    uint8_t Insert(DevicePtr device)
    {
        if (!device)
            return 0;
        std::lock_guard lock(lock_);
        const uint8_t id = LowestFreeIdLocked();
        if (id != 0)
            devices_.emplace(id, std::move(device));
        return id;
    }

    // Takes the device out of the table; null when the id is not there.
    DevicePtr Remove(uint8_t id)
    {
        std::lock_guard lock(lock_);
        auto found = devices_.find(id);
        if (found == devices_.end())
            return nullptr;
        DevicePtr device = std::move(found->second);
        devices_.erase(found);
        return device;
    }

    // Takes every device out; the caller drops them (outside the lock).
    std::vector<DevicePtr> Clear()
    {
        std::lock_guard lock(lock_);
        std::vector<DevicePtr> removed;
        for (auto& entry : devices_)
            removed.push_back(std::move(entry.second));
        devices_.clear();
        return removed;
    }

    // The lowest id not in the table, 0 when all are taken.
    uint8_t LowestFreeId() const
    {
        std::lock_guard lock(lock_);
        return LowestFreeIdLocked();
    }

    // The ids and devices in id order.
    std::vector<std::pair<uint8_t, DevicePtr>> Snapshot() const
    {
        std::lock_guard lock(lock_);
        return { devices_.begin(), devices_.end() };
    }

    size_t Size() const
    {
        std::lock_guard lock(lock_);
        return devices_.size();
    }

private:
    uint8_t LowestFreeIdLocked() const
    {
        uint8_t id = kFirstId;
        for (const auto& entry : devices_) {
            if (entry.first != id)
                break;
            if (id == kLastId)
                return 0;
            ++id;
        }
        return id;
    }

    mutable std::mutex lock_;
    std::map<uint8_t, DevicePtr> devices_;
};

using DeviceTable = BasicDeviceTable<DeviceModule>;

} // namespace tamber
