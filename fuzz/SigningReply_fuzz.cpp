// Replies of the signing commands, read by both protocol generations: the signed bytes come back
// only with 0x9000, and the output is untouched otherwise.
#include "device/SigningRequest.h"

#include <tamberlib/StatusWords.h>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<uint8_t> reply(data, data + size);
    for (bool binary : { false, true }) {
        std::vector<uint8_t> out{ 0x5A };
        const uint16_t status = tamber::ReadSignedReply(reply, binary, out);
        if (status != EC_NO_ERROR && out != std::vector<uint8_t>{ 0x5A })
            __builtin_trap();
        if (status == EC_NO_ERROR && binary && out.size() > size)
            __builtin_trap();
    }
    return 0;
}
