#pragma once
// The kinds of data items a device keeps, and reading its replies about them.

#include <tamberlib/deviceDataItemS.h>

#include <cstdint>
#include <vector>

namespace tamber {

// The 8-character id under which a kind travels, or null for a kind code the device has not.
const char* DeviceDataKindId(uint8_t kind);

// The "ID" of an add reply: 0x6602 not JSON, 0x6A80 absent or no unsigned 32-bit number.
uint16_t ReadDeviceDataId(const std::vector<uint8_t>& reply, uint32_t& id);

// The items of a list reply, in order, items of unknown kinds skipped. 0x6602 not JSON and 0x6A80
// a root that is no array leave items as they were; an element without a 32-bit "ID", a text
// "type" or a "data" member ends the list with 0x6A80, keeping the items read before it.
uint16_t ReadDeviceDataList(const std::vector<uint8_t>& reply, std::vector<deviceDataItemS>& items);

} // namespace tamber
