#pragma once
// Small member checks shared by the readers of the backend's token, naming and staking replies.

#include "codec/JsonBody.h"

#include <rapidjson/document.h>

#include <initializer_list>
#include <string>

namespace tamber {

// True when the value is an object holding every named member, of any JSON type.
inline bool HasMembers(const rapidjson::Value& object, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        if (!JsonMember(object, name))
            return false;
    return true;
}

// The member's text when it is a string; empty otherwise.
inline std::string TextOrEmpty(const rapidjson::Value& object, const char* name)
{
    return JsonString(object, name).value_or(std::string());
}

} // namespace tamber
