// The update server's release list: any body reads without crashing, and what it reads keeps its
// calendar fields in range and its notes made of whole CR LF terminated pieces.
#include "core/UpdateReply.h"

#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<char> body(data, data + size);
    const std::optional<tamber::updateReleaseS> release = tamber::ReadUpdateReply(body);
    if (!release)
        return 0;
    if (!release->any
        && (release->major || release->minor || release->revision || !release->path.empty()
            || !release->notes.empty()))
        std::abort();
    if (release->month > 12 || release->day > 31 || (release->month == 0) != (release->day == 0))
        std::abort();
    if (!release->notes.empty() && release->notes.compare(release->notes.size() - 2, 2, "\r\n") != 0)
        std::abort();
    return 0;
}
