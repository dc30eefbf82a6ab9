// Any text read as JSON from outside: it is read within the nesting limit, with finite numbers
// only, or refused, whether into a document or as events, both at the same place for the same
// reason; what is read writes back compactly as the text a writer of the events makes, and that
// text reads again.
#include "codec/JsonRead.h"
#include "codec/JsonText.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Every number of the value is finite (walked by a stack of its own: the value may nest deep).
bool AllFinite(const rapidjson::Value& root)
{
    std::vector<const rapidjson::Value*> open{ &root };
    while (!open.empty()) {
        const rapidjson::Value* value = open.back();
        open.pop_back();
        if (value->IsDouble() && !std::isfinite(value->GetDouble()))
            return false;
        if (value->IsArray())
            for (const rapidjson::Value& element : value->GetArray())
                open.push_back(&element);
        else if (value->IsObject())
            for (rapidjson::SizeType i = 0; i < value->MemberCount(); ++i)
                open.push_back(&(value->MemberBegin() + i)->value);
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    rapidjson::Document document;
    const tamber::JsonReadResult result = tamber::ReadJson(text, document);
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    const tamber::JsonReadResult events = tamber::ReadJsonEvents(text, writer);
    // The writer takes every event the reader passes on: both readings end alike.
    if (events.code != result.code || events.offset != result.offset || events.tooDeep != result.tooDeep)
        std::abort();
    if (!result) {
        if (!document.IsNull() || result.offset > size)
            std::abort();
        return 0;
    }
    if (!AllFinite(document))
        std::abort();
    const std::optional<std::string> compact = tamber::CompactJson(document);
    if (!compact || *compact != std::string_view(buffer.GetString(), buffer.GetSize()))
        std::abort();
    // Read again (a number's last digit may differ: rapidjson's default parse rounds decimals).
    rapidjson::Document again;
    if (!tamber::ReadJson(*compact, again) || again.GetType() != document.GetType())
        std::abort();
    return 0;
}
