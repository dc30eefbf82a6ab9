#include "codec/JsonRead.h"

namespace tamber {

std::string_view WithoutByteOrderMark(std::string_view text)
{
    static constexpr unsigned char kMark[3] = { 0xEF, 0xBB, 0xBF };
    size_t start = 0;
    for (unsigned char mark : kMark)
        if (start < text.size() && static_cast<unsigned char>(text[start]) == mark)
            ++start;
    return text.substr(start);
}

JsonReadResult ReadJson(std::string_view text, rapidjson::Document& document, JsonUtf8 utf8)
{
    JsonReadResult result;
    // The document collects the events on a stack of its own and takes the value only when the
    // reading succeeded; on failure that stack is emptied.
    auto read = [&](rapidjson::Document& target) {
        result = ReadJsonEvents(text, target, utf8);
        return result.Ok();
    };
    document.SetNull();
    document.Populate(read);
    return result;
}

} // namespace tamber
