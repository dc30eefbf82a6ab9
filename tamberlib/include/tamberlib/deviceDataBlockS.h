#pragma once
// The device's data items of one kind as tl_DeviceDataList lays them out in the caller's buffer:
// this header, then count item records, then the items' bytes one after the other. Every pointer
// points into the same buffer.

#include <cstdint>

struct deviceDataEntryS {
    uint8_t type; // kind code: 0 a certificate
    uint32_t id; // the id the device gave the item
    const uint8_t* data; // the item's bytes inside the buffer
    uint32_t length; // their number
};

struct deviceDataBlockS {
    uint64_t count;
    deviceDataEntryS* items; // the first item record, right after this header
};
