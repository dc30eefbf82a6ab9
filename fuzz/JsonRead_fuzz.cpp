// Any text read as JSON from outside: it is read within the nesting limit or refused, never
// deeper, whether into a document or as events; what is read writes back compactly as the text a
// writer of the events makes, and that text reads again.
#include "codec/JsonRead.h"
#include "codec/JsonText.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    rapidjson::Document document;
    const tamber::JsonReadResult result = tamber::ReadJson(text, document);
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    const tamber::JsonReadResult events = tamber::ReadJsonEvents(text, writer);
    // The writer stops the events at a number it cannot write (see below): the reading then ends
    // before any nesting past that point is seen.
    const bool stoppedByTheWriter = events.code == rapidjson::kParseErrorTermination && !events.tooDeep;
    if ((events.tooDeep && !result.tooDeep) || (!stoppedByTheWriter && events.tooDeep != result.tooDeep)
        || (events.Ok() && !result.Ok()))
        std::abort();
    if (!result) {
        if (!document.IsNull() || result.offset > size)
            std::abort();
        return 0;
    }
    // The writer refuses what JSON cannot write (a number beyond a double's range reads as
    // infinity), and then stops the events.
    if (!events)
        return 0;
    const std::string compact = tamber::CompactJson(document);
    if (compact != std::string_view(buffer.GetString(), buffer.GetSize()))
        std::abort();
    // Read again (a number's last digit may differ: rapidjson's default parse rounds decimals).
    rapidjson::Document again;
    if (!tamber::ReadJson(compact, again) || again.GetType() != document.GetType())
        std::abort();
    return 0;
}
