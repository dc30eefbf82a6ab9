#include "web/ReplyJson.h"

#include <cstring>
#include <limits>

namespace tamber {

bool ParseReplyJson(std::string_view body, rapidjson::Document& document)
{
    document.SetNull();
    return !body.empty() && ParseJsonBody(body.data(), body.size(), document);
}

bool ParseReplyJson(const std::vector<char>& body, rapidjson::Document& document)
{
    return ParseReplyJson(std::string_view(body.data(), body.size()), document);
}

bool StringMember(const rapidjson::Value& object, const char* name, std::string& out)
{
    const rapidjson::Value* member = JsonMember(object, name);
    if (!member || !member->IsString())
        return false;
    out.assign(member->GetString(), member->GetStringLength());
    return true;
}

namespace {

// The member when it exists and holds a T (an integer that fits, for the integer types).
template <typename T> bool TypedMember(const rapidjson::Value& object, const char* name, T& out)
{
    const rapidjson::Value* member = JsonMember(object, name);
    if (!member || !member->Is<T>())
        return false;
    out = member->Get<T>();
    return true;
}

} // namespace

bool Uint64Member(const rapidjson::Value& object, const char* name, uint64_t& out)
{
    return TypedMember(object, name, out);
}

bool Int64Member(const rapidjson::Value& object, const char* name, int64_t& out)
{
    return TypedMember(object, name, out);
}

bool Uint32Member(const rapidjson::Value& object, const char* name, uint32_t& out)
{
    return TypedMember(object, name, out);
}

bool Int32Member(const rapidjson::Value& object, const char* name, int32_t& out)
{
    return TypedMember(object, name, out);
}

std::optional<std::string_view> StringMember(const rapidjson::Value& object, const char* name)
{
    const rapidjson::Value* member = JsonMember(object, name);
    if (!member || !member->IsString())
        return std::nullopt;
    return std::string_view(member->GetString(), member->GetStringLength());
}

bool HasMembers(const rapidjson::Value& object, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        if (!JsonMember(object, name))
            return false;
    return true;
}

std::string TextOrEmpty(const rapidjson::Value& object, const char* name)
{
    return JsonString(object, name).value_or(std::string());
}

std::string JsonStringContent(std::string_view text)
{
    const std::string quoted = JsonQuoted(text);
    return quoted.substr(1, quoted.size() - 2);
}

const rapidjson::Value* AcceptedResult(
    int32_t verifyError, int32_t httpStatus, std::string_view body, rapidjson::Document& document)
{
    if (verifyError != 0 || httpStatus >= 300 || !ParseReplyJson(body, document))
        return nullptr;
    return ObjectMember(document, "result");
}

const rapidjson::Value* StringValueMember(const rapidjson::Value& object, const char* name)
{
    const rapidjson::Value* v = JsonMember(object, name);
    return v && v->IsString() ? v : nullptr;
}

const rapidjson::Value* ObjectMember(const rapidjson::Value& object, const char* name)
{
    const rapidjson::Value* v = JsonMember(object, name);
    return v && v->IsObject() ? v : nullptr;
}

const rapidjson::Value* ArrayMember(const rapidjson::Value& object, const char* name)
{
    const rapidjson::Value* v = JsonMember(object, name);
    return v && v->IsArray() ? v : nullptr;
}

std::optional<uint64_t> Uint64Member(const rapidjson::Value& object, const char* name)
{
    const rapidjson::Value* v = JsonMember(object, name);
    if (!v || !v->IsUint64())
        return std::nullopt;
    return v->GetUint64();
}

std::optional<int64_t> Int64Member(const rapidjson::Value& object, const char* name)
{
    const rapidjson::Value* v = JsonMember(object, name);
    if (!v || !v->IsInt64())
        return std::nullopt;
    return v->GetInt64();
}

std::optional<uint32_t> Uint32Member(const rapidjson::Value& object, const char* name)
{
    const rapidjson::Value* v = JsonMember(object, name);
    if (!v || !v->IsUint())
        return std::nullopt;
    return v->GetUint();
}

std::string JsonText(const rapidjson::Value& value)
{
    if (!value.IsString())
        return {};
    return std::string(value.GetString(), value.GetStringLength());
}

uint64_t LeadingDecimal(std::string_view text)
{
    constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();
    uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            break;
        const auto digit = static_cast<uint64_t>(c - '0');
        if (value > (kMax - digit) / 10)
            return kMax;
        value = value * 10 + digit;
    }
    return value;
}

bool CopyToBuffer(std::string_view text, char* buffer, uint64_t room)
{
    if (!buffer || room == 0)
        return false;
    const uint64_t n = text.size() < room - 1 ? text.size() : room - 1;
    if (n)
        std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return n == text.size();
}

bool CopyToBuffer(std::string_view text, uint8_t* buffer, uint64_t room)
{
    return CopyToBuffer(text, reinterpret_cast<char*>(buffer), room);
}

} // namespace tamber
