// A reply read with rapidjson's recursive parse, which the check of JSON reads must catch.
#include <rapidjson/document.h>

bool ReadReply(const char* text)
{
    rapidjson::Document document;
    document.Parse(text);
    return !document.HasParseError();
}
