#pragma once
// The JSON readers of the web clients: the one parse of a reply body (a leading byte-order mark
// skipped, parsed iteratively so that deep nesting cannot exhaust the stack), typed member lookups
// and the numbers and texts read from them, and the texts inserted into request bodies.
//
// Free functions without state, safe on any thread; none throws on bad input.

#include "codec/JsonBody.h"

#include <rapidjson/document.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tamber {

// Parses a reply body (the byte-order-mark bytes EF, BB, BF each skipped when present) into
// document, which is null unless the parse succeeds; false for an empty or unparsable body.
bool ParseReplyJson(std::string_view body, rapidjson::Document& document);
bool ParseReplyJson(const std::vector<char>& body, rapidjson::Document& document);

// The text as JSON string content, without the quotes (JsonQuoted of codec/JsonBody.h).
std::string JsonStringContent(std::string_view text);

// The "result" object of a reply that came without a certificate error, with an HTTP status below
// 300 and a body that parses; else null.
const rapidjson::Value* AcceptedResult(
    int32_t verifyError, int32_t httpStatus, std::string_view body, rapidjson::Document& document);

// Typed members of a JSON object: true and the value written when the member exists and is of
// that kind; an integer member must be a JSON integer that fits the type (never a string or a
// fraction).
bool StringMember(const rapidjson::Value& object, const char* name, std::string& out);
bool Uint64Member(const rapidjson::Value& object, const char* name, uint64_t& out);
bool Int64Member(const rapidjson::Value& object, const char* name, int64_t& out);
bool Uint32Member(const rapidjson::Value& object, const char* name, uint32_t& out);
bool Int32Member(const rapidjson::Value& object, const char* name, int32_t& out);

// The string member's text, or nothing when the member is absent or no string (also for a
// non-object).
std::optional<std::string_view> StringMember(const rapidjson::Value& object, const char* name);

// True when the value is an object holding every named member, of any JSON type.
bool HasMembers(const rapidjson::Value& object, std::initializer_list<const char*> names);

// The member's text when it is a string; empty otherwise.
std::string TextOrEmpty(const rapidjson::Value& object, const char* name);

// The member when it is a string / an object / an array, else null (also for a non-object).
const rapidjson::Value* StringValueMember(const rapidjson::Value& object, const char* name);
const rapidjson::Value* ObjectMember(const rapidjson::Value& object, const char* name);
const rapidjson::Value* ArrayMember(const rapidjson::Value& object, const char* name);
// The member when it is a number without fraction or exponent in 0 .. 2^64-1 / in the signed
// 64-bit range / in 0 .. 2^32-1.
std::optional<uint64_t> Uint64Member(const rapidjson::Value& object, const char* name);
std::optional<int64_t> Int64Member(const rapidjson::Value& object, const char* name);
std::optional<uint32_t> Uint32Member(const rapidjson::Value& object, const char* name);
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
