#pragma once
// A flat JSON object of texts (a wallet's extra fields) and back.

#include <string>
#include <string_view>
#include <unordered_map>

namespace tamber {

using TextMap = std::unordered_map<std::string, std::string>;

// Reads one complete JSON text (white space around it and a leading UTF-8 byte-order mark allowed,
// nothing else after it) whose root
// is an object: each member's name maps to its value, a name seen again replacing the earlier
// value. String values are taken as their text, numbers, booleans and null as their JSON text;
// members whose value is an object or an array are left out. Empty text, a parse error or another
// root gives an empty map.
TextMap JsonTextToStringMap(std::string_view text);

// { "key": "value", "key2": "value2" } in the map's iteration order, with the double quote, the
// backslash and the control characters below 0x20 escaped. An empty map gives empty text.
std::string StringMapToJsonText(const TextMap& map);

} // namespace tamber
