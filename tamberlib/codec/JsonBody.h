#pragma once
// Reading JSON bodies from devices and services: one document after an optional UTF-8 byte-order
// mark (each of its bytes EF, BB, BF in turn skipped when it is the next byte), members looked up by exact
// name.

#include <rapidjson/document.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tamber {

// Parses the body (through ReadJson of codec/JsonRead.h: no nesting beyond kJsonDepthLimit); false
// when it is not one JSON document, and the document is null then.
bool ParseJsonBody(const char* data, size_t length, rapidjson::Document& document);
bool ParseJsonBody(const std::vector<char>& body, rapidjson::Document& document);
bool ParseJsonBody(const std::vector<uint8_t>& body, rapidjson::Document& document);

// The member of that name, or null (also when the value is not an object).
const rapidjson::Value* JsonMember(const rapidjson::Value& object, const char* name);

// The member as text, or nothing when it is absent or not a string.
std::optional<std::string> JsonString(const rapidjson::Value& object, const char* name);

// The text as a JSON string literal, quotes included, escaped as JSON requires (for request
// bodies written by hand).
std::string JsonQuoted(std::string_view text);

} // namespace tamber
