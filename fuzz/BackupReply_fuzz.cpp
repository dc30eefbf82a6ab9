// Replies of the backup commands: the host backup image (length, data, check value) and the
// per-name answers of an erase.
#include "device/BackupReply.h"

#include <tamberlib/StatusWords.h>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<uint8_t> reply(data, data + size);
    const size_t image = tamber::HostBackupImageLength(reply);
    if (image != 0 && (image < 8 || image > size))
        __builtin_trap();
    std::vector<eraseResultS> results{ { "stale", 1 } };
    const uint16_t status = tamber::ReadEraseResults(reply, results);
    if (status != EC_NO_ERROR && (results.size() != 1 || results[0].name != "stale"))
        __builtin_trap();
    return 0;
}
