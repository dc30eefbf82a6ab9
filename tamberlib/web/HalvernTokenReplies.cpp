/*
 * Builds the JSON request texts for token search, token details and naming calls, and turns the
 * replies into records. A search reply is read in one call that answers a status word. The
 * asynchronous replies take two steps: AsyncReplyList checks the envelope and yields an array,
 * which then goes to the reader for its kind; those readers call GetArray without a check of their
 * own, so a null list must not reach them. Elements lacking a needed member are skipped rather
 * than failing the whole reply, and records are appended to what the caller's vector already
 * holds.
 */
#include "web/HalvernTokenReplies.h"

#include "codec/AssetIds.h"
#include "codec/JsonBody.h"
#include "codec/JsonText.h"
#include "codec/TextCodecs.h"
#include "web/ReplyJson.h"

#include <tamberlib/StatusWords.h>

#include <algorithm>

namespace tamber {

namespace {

constexpr int64_t kNothingFound = 1400;
// Taken from the record's own array, so the length check in ReadTokenSearchReply follows the field
// if its size changes.
constexpr size_t kSignedBlobRoom = sizeof(tokenSearchResultS::signedBlob);

// Leaves out a null or empty value, so an unset filter field does not appear in the request at
// all. The leading comma means the body must already hold a first member. Only the value is
// escaped; the name is written as given and must be a plain literal.
void AppendMember(std::string& body, const char* name, const char* value)
{
    if (!value || !*value)
        return;
    body += ", \"";
    body += name;
    body += "\":\"";
    body += JsonStringContents(value);
    body += '"';
}

// Elements that are not strings are dropped: from ["a", 5, "b"] only a and b are joined. The
// caller must have checked that the value is an array.
std::string JoinedStrings(const rapidjson::Value& array)
{
    std::vector<std::string> pieces;
    for (const auto& element : array.GetArray())
        if (element.IsString())
            pieces.emplace_back(element.GetString(), element.GetStringLength());
    return JoinStrings(pieces, ",", true);
}

// A token of a search reply; false for an element that is skipped.
bool ReadToken(const rapidjson::Value& element, tokenSearchResultS& token)
{
    // The presence check comes first because element["decimals"] below needs the member to exist;
    // RapidJSON asserts on a missing one.
    if (!element.IsObject() || !HasMembers(element, { "name", "shortName", "decimals" }))
        return false;
    auto contract = JsonString(element, "contractAddress");
    const rapidjson::Value& decimals = element["decimals"];
    // The contract address and the decimals must have the right type, while a name of another type
    // does not drop the token. A negative or fractional decimals value is not a Uint, so that
    // token is skipped.
    if (!contract || !decimals.IsUint())
        return false;
    token.contractAddress = std::move(*contract);
    token.name = TextOrEmpty(element, "name");
    token.shortName = TextOrEmpty(element, "shortName");
    token.decimals = decimals.GetUint();
    const rapidjson::Value* deprecated = JsonMember(element, "isDeprecated");
    // Only a literal JSON true counts; a missing member, 1 or "true" leaves the token not
    // deprecated.
    token.isDeprecated = deprecated && deprecated->IsTrue();
    if (const rapidjson::Value* chains = JsonMember(element, "canTransferTo"); chains && chains->IsArray())
        token.canTransferTo = JoinedStrings(*chains);
    if (const rapidjson::Value* type = JsonMember(element, "type"); type && type->IsUint())
        token.type = type->GetUint();
    return true;
}

// An address of the naming services' replies without its "0x". Their addresses are of every chain:
// a text without "0x" is kept as it stands (a Bitcoin address can have an odd number of characters);
// a text with "0x" and an odd number of digits names no address and gives empty text.
std::string NamedAddress(const std::string& text)
{
    // The prefix test is case-sensitive, so a text starting with "0X" is returned unchanged.
    if (text.size() >= 2 && text[0] == '0' && text[1] == 'x')
        return StripHexPrefix(text);
    return text;
}

} // namespace

std::string TokenSearchBody(const std::string& typeText, const tokenSearchFilterS& filter)
{
    // The type is written even when empty, which gives the optional members something to follow
    // with their comma. With only nameContains set to "ab" and the type "T", the result is {
    // "type":"T", "nameContains":"ab"}.
    std::string body = "{ \"type\":\"" + JsonStringContents(typeText) + '"';
    AppendMember(body, "contractAddress", filter.contractAddress);
    AppendMember(body, "address", filter.address);
    AppendMember(body, "nameContains", filter.nameContains);
    if (filter.signedBlob)
        body += ", \"signedBlob\": true";
    return body + "}";
}

uint16_t ReadTokenSearchReply(const backendReplyS& reply, std::vector<tokenSearchResultS>* found)
{
    if (reply.status != EC_NO_ERROR) {
        // For this status the document is not consulted, so an errorCode of 1400 in it cannot turn
        // the failure into an empty success.
        const rapidjson::Value* code = reply.status == EC_SECURED_TRANSMISSION_NOT_SUPPORTED
            ? nullptr
            : JsonMember(reply.document, "errorCode");
        if (code && code->IsInt() && code->GetInt() == kNothingFound) {
            found->clear();
            return EC_NO_ERROR;
        }
        return reply.status;
    }
    if (!reply.body || !reply.body->IsArray())
        return EC_WRONG_CHECKSUM;
    for (const auto& element : reply.body->GetArray()) {
        tokenSearchResultS token;
        if (!ReadToken(element, token))
            continue;
        // The blob is optional: a token without one is still appended. The length is checked
        // before the copy because the target is a fixed array; 192 bytes fit, 193 end the reading,
        // and the token they belong to is not appended.
        if (auto blob = JsonString(element, "signedBlob")) {
            const std::vector<uint8_t> bytes = HexDecode(*blob);
            if (bytes.size() > kSignedBlobRoom)
                return EC_WRONG_LENGTH;
            std::copy(bytes.begin(), bytes.end(), token.signedBlob);
            token.signedBlobLength = uint32_t(bytes.size());
        }
        found->push_back(std::move(token));
    }
    return EC_NO_ERROR;
}

// Each contract becomes one object whose ids are a single joined string, not a JSON array. The
// contract is sent as an asset id, which ReadTokenDetails takes apart again in the reply. An empty
// list gives {"tokenList": []}.
std::string TokenDetailsBody(walletTypeE type, const WebServiceHalvern::TokenContractList& contracts)
{
    std::string body = "{\"tokenList\": [";
    for (size_t i = 0; i < contracts.size(); ++i) {
        if (i)
            body += ',';
        body += "{\"contract\":\"" + JsonStringContents(AssetId(type, contracts[i].first, ""))
            + "\", \"tokens\":\"" + JsonStringContents(JoinStrings(contracts[i].second, ",", true)) + "\"}";
    }
    return body + "]}";
}

// The list name goes into the text unescaped, so it has to be a plain member name; the values are
// joined first and escaped as one string.
std::string NamingBody(
    const std::string& crypto, const char* listName, const std::vector<std::string>& values)
{
    return "{ \"crypto\":\"" + JsonStringContents(crypto) + "\", \"" + listName + "\":\""
        + JsonStringContents(JoinStrings(values, ",", true)) + "\"}";
}

const rapidjson::Value* AsyncReplyList(const backendReplyS& reply, uint16_t* status)
{
    *status = reply.status;
    if (reply.status == EC_SECURED_TRANSMISSION_NOT_SUPPORTED)
        return nullptr;
    // A null body is a broken reply whatever the error code says.
    const rapidjson::Value* body = JsonMember(reply.document, "responseBody");
    // Tested before the general status check, so a null body replaces whatever status the envelope
    // gave, success included. It applies only when an errorCode member is present as well.
    if (body && body->IsNull() && JsonMember(reply.document, "errorCode")) {
        *status = EC_WRONG_CHECKSUM;
        return nullptr;
    }
    if (reply.status != EC_NO_ERROR)
        return nullptr;
    // A null result can come with EC_NO_ERROR, so callers must test the pointer and not just the
    // status.
    return reply.body && reply.body->IsArray() ? reply.body : nullptr;
}

void ReadTokenDetails(const rapidjson::Value& list, std::vector<nftTokenInfoReplyS>& records)
{
    for (const auto& element : list.GetArray()) {
        if (!element.IsObject()
            || !HasMembers(
                element, { "name", "description", "imageUrl", "projectUrl", "sourceInfo", "items" }))
            continue;
        auto contract = JsonString(element, "contract");
        if (!contract)
            continue;
        nftTokenInfoReplyS record;
        walletTypeE type = WT_err_walletType;
        std::string part;
        // Replies may name the contract by asset id or by bare address: the parsed part is stored
        // when the text parses as an asset id, otherwise the text is stored as received.
        record.contract = ParseAssetId(*contract, &type, &part, nullptr) ? part : *contract;
        record.name = TextOrEmpty(element, "name");
        record.description = TextOrEmpty(element, "description");
        record.imageUrl = TextOrEmpty(element, "imageUrl");
        record.projectUrl = TextOrEmpty(element, "projectUrl");
        record.sourceInfo = TextOrEmpty(element, "sourceInfo");
        const rapidjson::Value& items = element["items"];
        // If items is present but not an array, the record is still kept, with an empty item list.
        if (items.IsArray()) {
            for (const auto& item : items.GetArray()) {
                if (!item.IsObject() || !HasMembers(item, { "id", "name", "description", "imageUrl" }))
                    continue;
                // The values are positional, so their order must match the fields of the item
                // type. An item's sourceInfo is not among the members required above and may come
                // out empty.
                record.items.push_back(
                    { TextOrEmpty(item, "id"), TextOrEmpty(item, "name"), TextOrEmpty(item, "description"),
                        TextOrEmpty(item, "imageUrl"), TextOrEmpty(item, "sourceInfo") });
            }
        }
        records.push_back(std::move(record));
    }
}

void ReadResolvedNames(const rapidjson::Value& list, std::vector<std::pair<std::string, std::string>>& pairs)
{
    for (const auto& element : list.GetArray()) {
        auto crypto = JsonString(element, "crypto");
        auto name = JsonString(element, "name");
        auto address = JsonString(element, "address");
        // All three texts must be present, though crypto is only checked and not stored. A
        // malformed "0x" address still yields a pair, with an empty address beside the name.
        if (crypto && name && address)
            pairs.emplace_back(std::move(*name), NamedAddress(*address));
    }
}

void ReadResolvedAddresses(const rapidjson::Value& list, std::vector<resolveAddressS>& records)
{
    for (const auto& element : list.GetArray()) {
        auto name = JsonString(element, "name");
        auto address = JsonString(element, "address");
        auto provider = JsonString(element, "provider");
        if (!name || !address || !provider)
            continue;
        resolveAddressS record;
        record.address = NamedAddress(*address);
        record.name = std::move(*name);
        // The provider is matched by its exact text; any other value keeps the record and marks it
        // NP_unknown.
        record.provider = *provider == "UNSTDOM1" ? NP_unstoppableDomains
            : *provider == "ENS____1"             ? NP_ethereumNameService
                                                  : NP_unknown;
        records.push_back(std::move(record));
    }
}

} // namespace tamber
