#pragma once
// Reading explorer replies and writing explorer requests: exact integer and calendar texts, URL
// path parts and caller text buffers (the JSON readers are those of web/ReplyJson.h).
//
// Free functions without state, safe on any thread; none throws on bad input.

#include "web/ReplyJson.h"

#include <tamberlib/uint256_t.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tamber {

// A reply body as text.
inline std::string_view BodyText(const std::vector<char>& body)
{
    return std::string_view(body.data(), body.size());
}

// Plain decimal integer texts read exactly: digits only (a leading "-" for the signed form), no
// blanks; nothing when the text is empty, holds another character or does not fit.
std::optional<uint64_t> DecimalUint64(std::string_view text);
std::optional<int64_t> DecimalInt64(std::string_view text);

// A "YYYY-MM-DDTHH:MM:SS" text in seconds since 1970: UTC, or the zone offset that follows the
// seconds and their fraction ("+05:00", "-0330", "+01"; a "Z" or anything else after the seconds is
// read as UTC). Nothing when the text does not begin with a valid calendar time of that form or
// its offset is malformed. The local time zone plays no part.
std::optional<int64_t> UtcCalendarSeconds(std::string_view text);

// The text percent-encoded (every byte but A-Z a-z 0-9 - . _ ~ as "%XX"), so that it stands as one
// path segment or query value; a text of dots only has its dots encoded too, so that no segment
// becomes "." or "..".
std::string UrlPart(std::string_view text);

// The text with its ASCII capitals made small; every other byte stays as it is (whatever the locale).
std::string AsciiLowerCase(std::string text);

// Copies text into a caller's buffer of room bytes: at most room - 1 bytes, then a NUL. Nothing is
// written when the buffer is null or room is 0.
void CopyToBuffer(char* buffer, std::size_t room, std::string_view text);

} // namespace tamber
