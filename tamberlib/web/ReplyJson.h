#pragma once
// Typed member lookups in the JSON replies of node services, the numbers and texts read from them,
// and the texts inserted into their request bodies.

#include "codec/JsonBody.h"

#include <rapidjson/document.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tamber {

// Parses a reply body (a leading byte-order mark skipped); false for an empty or unparsable body.
bool ParseReplyJson(std::string_view body, rapidjson::Document& document);

// The text as JSON string content, without the quotes (JsonQuoted of codec/JsonBody.h).
std::string JsonStringContent(std::string_view text);

// The "result" object of a reply that came without a certificate error, with an HTTP status below
// 300 and a body that parses; else null.
const rapidjson::Value* AcceptedResult(
    int32_t verifyError, int32_t httpStatus, std::string_view body, rapidjson::Document& document);

// The member when it is a string / an object / an array, else null (also for a non-object).
const rapidjson::Value* StringValueMember(const rapidjson::Value& object, const char* name);
const rapidjson::Value* ObjectMember(const rapidjson::Value& object, const char* name);
const rapidjson::Value* ArrayMember(const rapidjson::Value& object, const char* name);
// The member when it is a number without fraction or exponent in 0 .. 2^64-1.
std::optional<uint64_t> Uint64Member(const rapidjson::Value& object, const char* name);
// The text of a string value (embedded NUL bytes kept); empty for any other value.
std::string JsonText(const rapidjson::Value& value);

// Reads the decimal digits at the start of a text: no leading digit gives 0, a value beyond 64
// bits gives 2^64-1. Blanks and signs are not digits.
uint64_t LeadingDecimal(std::string_view text);

// Copies a text into a caller's buffer of room bytes: at most room - 1 bytes and a NUL. Nothing
// for a null buffer or no room. True when the whole text fitted.
bool CopyToBuffer(std::string_view text, char* buffer, uint64_t room);
bool CopyToBuffer(std::string_view text, uint8_t* buffer, uint64_t room);

} // namespace tamber
