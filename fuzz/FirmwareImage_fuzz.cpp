// Firmware images from a download: the structure check reads any bytes without reading outside
// them, and accepts only images whose first block states their length.
#include "core/FirmwareImageCheck.h"

#include <tamberlib/StatusWords.h>

#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 1u << 20)
        return 0;
    // A copy of exactly the input's size, so a read past its end is caught.
    std::vector<uint8_t> image(data, data + size);
    const uint16_t status = tamber::CheckFirmwareImage(image.data(), uint32_t(image.size()));
    if (status != EC_NO_ERROR && status != EC_WRONG_DATA && status != EC_WRONG_CHECKSUM)
        std::abort();
    if (status == EC_NO_ERROR) {
        uint32_t stated = 0;
        std::memcpy(&stated, image.data() + 8, 4);
        if (size < 24 || stated != size)
            std::abort();
    }
    return 0;
}
