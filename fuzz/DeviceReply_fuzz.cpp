// Device replies of the information and wallet-type commands: version, storage and id lists.
#include "device/DeviceReply.h"
#include "device/FirmwareReply.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<uint8_t> reply(data, data + size);
    firmwareVersionS record;
    uint32_t protocol = 0;
    if (tamber::ReadFirmwareReply(reply, record, protocol) && protocol > 255 * 100 + 255)
        __builtin_trap();
    tamber::ReadSpaceReply(reply);
    std::vector<std::string> texts;
    for (const char* member : { "walletTypes", "addressTypes", "hashingAlgorithms" })
        tamber::ReplyTextList(reply, member, texts);
    return 0;
}
