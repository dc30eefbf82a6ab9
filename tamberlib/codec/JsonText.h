#pragma once
// JSON texts: a text as the contents of a JSON string, and a value written back compactly.

#include <rapidjson/document.h>

#include <optional>
#include <string>
#include <string_view>

namespace tamber {

// The text as the contents of a JSON string: quote, backslash and control characters escaped.
std::string JsonStringContents(std::string_view text);

// The value as compact JSON text: no whitespace between tokens, members in their order, strings
// with their escapes. Written without recursion, whatever the value's depth. Nothing when the value
// holds what JSON cannot write (a number that is not finite, which no text read through
// codec/JsonRead.h holds): never a part of the text.
std::optional<std::string> CompactJson(const rapidjson::Value& value);

} // namespace tamber
