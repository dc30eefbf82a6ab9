#pragma once
// The update server's answer to a release check: a JSON array of release records, newest first.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tamber {

struct updateReleaseS {
    bool any = false; // the answer held at least one record
    // The newest release: its version and calendar date (0 where absent).
    uint8_t major = 0, minor = 0;
    uint16_t revision = 0;
    uint8_t day = 0, month = 0;
    uint16_t year = 0;
    std::string path; // its download address, empty when absent
    std::string notes; // every record's release notes, each followed by CR LF
};

// Nothing when the body is not JSON (an optional UTF-8 byte-order mark before it is skipped), or
// when the array's first record is no object holding "major" and "minor" as whole numbers from 0 to
// 255 and "revision" as one from 0 to 65535. A root that is no array, or an empty one, gives a
// record with any false.
std::optional<updateReleaseS> ReadUpdateReply(const std::vector<char>& body);

} // namespace tamber
