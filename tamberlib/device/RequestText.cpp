#include "device/RequestText.h"

#include "codec/JsonRead.h"

#include <rapidjson/document.h>

namespace tamber {

bool IsJsonObjectText(std::string_view text)
{
    rapidjson::Document document;
    return ReadJson(text, document, JsonUtf8::Checked) && document.IsObject();
}

std::string JoinPieces(std::initializer_list<std::string_view> pieces)
{
    size_t size = 0;
    for (std::string_view piece : pieces)
        size += piece.size();
    std::string text;
    text.reserve(size);
    for (std::string_view piece : pieces)
        text += piece;
    return text;
}

} // namespace tamber
