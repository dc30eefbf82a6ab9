// Device-data replies: the id of an added item and the item list.
#include "device/DeviceDataReply.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<uint8_t> reply(data, data + size);
    uint32_t id = 0;
    tamber::ReadDeviceDataId(reply, id);
    std::vector<deviceDataItemS> items;
    tamber::ReadDeviceDataList(reply, items);
    for (const deviceDataItemS& item : items)
        if (item.type != 0 || item.data.empty())
            __builtin_trap();
    return 0;
}
