#pragma once
// Reading the JSON replies of device commands: one document after an optional UTF-8 byte-order
// mark, members looked up by exact name in the root object.

#include <rapidjson/document.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tamber {

// Parses the reply data; false when it is not one JSON document.
bool ParseDeviceReply(const std::vector<uint8_t>& data, rapidjson::Document& document);

// The root's member of that name, or null (also when the root is not an object).
const rapidjson::Value* ReplyMember(const rapidjson::Value& root, const char* name);

// The low 64 bits of an integer member; nothing when the member is absent or no integer.
std::optional<uint64_t> IntegerMember(const rapidjson::Value& root, const char* name);

// The texts of the array member name, in order; elements that are not texts are skipped.
// 0x6602 when the data is not JSON, 0x6A80 when the member is absent or not an array.
uint16_t ReplyTextList(const std::vector<uint8_t>& data, const char* name, std::vector<std::string>& texts);

} // namespace tamber
