#include "web/EvmChainList.h"

#include "codec/JsonBody.h"
#include "codec/JsonRead.h"
#include "web/ReplyJson.h"
#include "web/WebServiceHalvern.h"

#include <tamberlib/StatusWords.h>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace tamber {

namespace {

bool IsString(const rapidjson::Value* value)
{
    return value && value->IsString();
}

// One network; false when a required member is missing or of the wrong type.
bool ReadNetwork(const rapidjson::Value& element, evmChainInfoS& out)
{
    const rapidjson::Value* name = JsonMember(element, "name");
    const rapidjson::Value* shortName = JsonMember(element, "shortName");
    const rapidjson::Value* chainId = JsonMember(element, "chainId");
    const rapidjson::Value* decimals = JsonMember(element, "decimals");
    const rapidjson::Value* testnet = JsonMember(element, "testnet");
    const rapidjson::Value* rpc = JsonMember(element, "rpc");
    // A chain id is a whole number; one that is fractional or beyond 64 signed bits names no
    // network and the element goes like any other malformed one.
    if (!IsString(name) || !IsString(shortName) || !chainId || !chainId->IsInt64() || !decimals
        || !decimals->IsUint() || !testnet || !testnet->IsBool() || !rpc || !rpc->IsArray())
        return false;
    out.name = JsonText(*name);
    out.shortName = JsonText(*shortName);
    out.chainId = chainId->GetInt64();
    out.decimals = decimals->GetUint();
    out.testnet = testnet->GetBool();
    const rapidjson::Value* status = JsonMember(element, "status");
    out.status = status && status->IsInt() ? status->GetInt() : 0;
    for (const rapidjson::Value& url : rpc->GetArray())
        if (url.IsString())
            out.rpc.push_back(JsonText(url));
    const rapidjson::Value* explorers = JsonMember(element, "explorer");
    if (explorers && explorers->IsArray()) {
        for (const rapidjson::Value& explorer : explorers->GetArray()) {
            const rapidjson::Value* explorerName = JsonMember(explorer, "name");
            const rapidjson::Value* url = JsonMember(explorer, "url");
            if (IsString(explorerName) && IsString(url))
                out.explorer.emplace_back(JsonText(*explorerName), JsonText(*url));
        }
    }
    return true;
}

} // namespace

bool EvmChainListBody(std::string_view filter, std::string& body)
{
    if (filter.empty()) {
        body = "{}";
        return true;
    }
    // The filter travels as one JSON value: it is read and written back token by token, so that
    // no text of the caller's can add members or end the object.
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    if (!ReadJsonEvents(WithoutByteOrderMark(filter), writer, JsonUtf8::Checked) || !writer.IsComplete())
        return false;
    body
        = BackendRequestBody().Raw("testnets", std::string_view(buffer.GetString(), buffer.GetSize())).Json();
    return true;
}

uint16_t ReadEvmChainList(int32_t verifyError, const std::vector<char>& body, std::vector<evmChainInfoS>& out)
{
    out.clear();
    backendReplyS reply;
    ReadBackendEnvelope(verifyError, body, reply);
    if (reply.status != EC_NO_ERROR)
        return reply.status;
    if (!reply.body->IsArray())
        return EC_WRONG_CHECKSUM;
    for (const rapidjson::Value& element : reply.body->GetArray()) {
        evmChainInfoS network;
        if (ReadNetwork(element, network))
            out.push_back(std::move(network));
    }
    return EC_NO_ERROR;
}

uint16_t ReadDebugLogReply(int32_t verifyError, const std::vector<char>& body, std::string& answer)
{
    answer.clear();
    backendReplyS reply;
    ReadBackendEnvelope(verifyError, body, reply);
    if (reply.status == EC_SECURED_TRANSMISSION_NOT_SUPPORTED || !reply.document.IsObject())
        return reply.status;
    const rapidjson::Value* errorCode = JsonMember(reply.document, "errorCode");
    const rapidjson::Value* text = JsonMember(reply.document, "responseBody");
    if (!errorCode || !text)
        return reply.status;
    // A failure carries the backend's text as well.
    if (text->IsString())
        answer = JsonText(*text);
    return reply.status;
}

} // namespace tamber
