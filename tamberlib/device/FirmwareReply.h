#pragma once
// Reading a device's firmware-version and storage replies.

#include <tamberlib/availableSpaceS.h>
#include <tamberlib/firmwareVersionS.h>

#include <cstdint>
#include <string_view>
#include <vector>

namespace tamber {

// A decimal number read the way a string-to-int conversion does (leading white space and a sign
// allowed, reading stops at the first non-digit); no digits or outside the int32 range gives 0.
int32_t LeadingInteger(std::string_view text);

// Fills record and protocolVersion (major x 100 + minor) from the reply to the version query.
// False, with both untouched, when the data is not JSON or a member is absent or of another kind
// ("type", "protoVer", "date" texts; "major", "minor", "revision" integers).
bool ReadFirmwareReply(const std::vector<uint8_t>& data, firmwareVersionS& record, uint32_t& protocolVersion);

// The "free" and "complete" figures of the storage reply; {0, 0} unless both are unsigned integers.
availableSpaceS ReadSpaceReply(const std::vector<uint8_t>& data);

} // namespace tamber
