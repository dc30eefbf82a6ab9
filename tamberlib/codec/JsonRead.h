#pragma once
// The one way JSON from outside is read (call arguments, files, device and web replies, imports):
// iteratively, so that no input can exhaust the stack, with arrays and objects nested at most
// kJsonDepthLimit levels deep, every number a finite double (a number beyond a double's range is
// refused as too big), and as one whole text. Every rapidjson parse of such text in the library
// and the program goes through ReadJson or ReadJsonEvents.
//
// Free functions without state, safe on any thread; none throws.

#include "codec/JsonDepthGuard.h"

#include <rapidjson/document.h>
#include <rapidjson/error/error.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <cstddef>
#include <string_view>

namespace tamber {

// Whether a text's strings must be valid UTF-8.
enum class JsonUtf8 { Unchecked, Checked };

struct JsonReadResult {
    // rapidjson's error code (kParseErrorTermination when the nesting went too deep or the
    // caller's handler stopped the reading, kParseErrorNumberTooBig for a number beyond a
    // double's range) and the byte offset where the reading stopped.
    rapidjson::ParseErrorCode code = rapidjson::kParseErrorNone;
    size_t offset = 0;
    // The text nested deeper than kJsonDepthLimit.
    bool tooDeep = false;

    bool Ok() const { return code == rapidjson::kParseErrorNone; }
    explicit operator bool() const { return Ok(); }
};

// Reads one JSON text (white space around the value allowed, nothing else; a NUL byte is never
// part of one) as events for a rapidjson handler, such as a writer. The handler may have seen
// events of a text that is then refused.
template <typename Handler>
JsonReadResult ReadJsonEvents(std::string_view text, Handler& handler, JsonUtf8 utf8 = JsonUtf8::Unchecked)
{
    rapidjson::MemoryStream stream(text.data(), text.size());
    JsonDepthGuard<Handler> guard(handler);
    rapidjson::Reader reader;
    constexpr unsigned kFlags = rapidjson::kParseIterativeFlag;
    const rapidjson::ParseResult parsed = utf8 == JsonUtf8::Checked
        ? reader.Parse<kFlags | rapidjson::kParseValidateEncodingFlag>(stream, guard)
        : reader.Parse<kFlags>(stream, guard);
    JsonReadResult result{ guard.TooBig() ? rapidjson::kParseErrorNumberTooBig : parsed.Code(),
        parsed.Offset(), guard.TooDeep() };
    // The reader takes a NUL byte for the end of the text and would ignore whatever follows it.
    if (result.Ok() && stream.Tell() != text.size())
        result = { rapidjson::kParseErrorDocumentRootNotSingular, stream.Tell(), false };
    return result;
}

// The text after a leading UTF-8 byte-order mark, for files and replies that may carry one: each
// of its bytes EF, BB, BF in turn is passed over when it is the next byte.
std::string_view WithoutByteOrderMark(std::string_view text);

// Reads one JSON text as ReadJsonEvents does into document, which is null unless it succeeds.
// Only the answer tells the outcome: document.HasParseError() is not set here.
JsonReadResult ReadJson(
    std::string_view text, rapidjson::Document& document, JsonUtf8 utf8 = JsonUtf8::Unchecked);

} // namespace tamber
