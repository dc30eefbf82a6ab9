/*
 * Builds the JSON bodies of the staking requests and turns the replies into pool, dRep and wallet
 * records. Each reply reader looks at the status first and then walks the body's array, appending
 * to the caller's vector. A list element of the wrong shape stops the walk with an error code, and
 * records appended before it stay in the vector. A pool or dRep that lacks needed members is only
 * left out. Records are made for Cardano types alone.
 */
#include "web/HalvernStakingReplies.h"

#include "codec/JsonBody.h"
#include "codec/JsonText.h"
#include "codec/TextCodecs.h"
#include "currency/RuleHelpers.h"
#include "web/ReplyJson.h"

#include <tamberlib/StatusWords.h>

#include <cstdlib>

namespace tamber {

namespace {

// Covers bits 17 to 24 of a type code.
constexpr uint32_t kFamilyMask = 0x1FE0000;

bool IsCardano(walletTypeE type)
{
    // Bits outside the mask are ignored, so every code that shares WT_cardano's family bits is
    // accepted.
    return (uint32_t(type) & kFamilyMask) == uint32_t(WT_cardano);
}

bool HasStrings(const rapidjson::Value& object, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        if (!StringValueMember(object, name))
            return false;
    return true;
}

// A decimal count text; 0 when it is no such text.
uint64_t DecimalOrZero(const rapidjson::Value& object, const char* name)
{
    uint64_t value = 0;
    // The value counts only when BackendCount reports success, so a failed reading cannot let a
    // partial number through.
    return BackendCount(object, name, &value) ? value : 0;
}

bool ReadPool(const rapidjson::Value& details, walletTypeE type, stakePoolInfoS& pool)
{
    // RapidJSON's operator[] requires the member to exist, so the presence checks must stay ahead
    // of every details["..."] below. "margin" must also be an integer, while "activeStake" and
    // "saturationLevel" may be of any type.
    if (!IsCardano(type) || !details.IsObject()
        || !HasStrings(details, { "name", "description", "ticker", "id", "hash", "fixedCost", "pledge" })
        || !HasMembers(details, { "margin", "retirement", "activeStake", "saturationLevel" })
        || !details["margin"].IsUint64())
        return false;
    pool.id = TextOrEmpty(details, "id");
    pool.name = TextOrEmpty(details, "name");
    pool.description = TextOrEmpty(details, "description");
    pool.ticker = TextOrEmpty(details, "ticker");
    pool.hash = TextOrEmpty(details, "hash");
    pool.fixedCost = DecimalOrZero(details, "fixedCost");
    pool.margin = details["margin"].GetUint64();
    // The pledge is read as a signed number that stops at the 64-bit limits.
    pool.pledge = SaturatingDecimal(TextOrEmpty(details, "pledge"));
    const rapidjson::Value& retirement = details["retirement"];
    const rapidjson::Value* announced = JsonMember(retirement, "announced");
    const rapidjson::Value* effective = JsonMember(retirement, "effectiveFrom");
    // Both numbers are set together or not at all, so an announcement never stands without its
    // effective epoch.
    if (announced && effective && announced->IsUint() && effective->IsUint()) {
        pool.retirementAnnounced = announced->GetUint();
        pool.retirementEffectiveFrom = effective->GetUint();
    }
    pool.activeStake = DecimalOrZero(details, "activeStake");
    const rapidjson::Value& saturation = details["saturationLevel"];
    // A level that is null, negative or fractional counts as 0 and does not drop the pool.
    pool.saturationLevel = saturation.IsUint64() ? saturation.GetUint64() : 0;
    return true;
}

bool ReadDrep(const rapidjson::Value& value, walletTypeE type, dRepInfoS& drep)
{
    // The descriptive members only have to be present: a null "givenName" or "imageUrl" is read as
    // empty text. The flags and amounts must be integers, as they are read without another test.
    if (!IsCardano(type) || !value.IsObject() || !HasStrings(value, { "id", "hash" })
        || !HasMembers(value,
            { "isScript", "active", "deposit", "amount", "paymentAddress", "givenName", "objectives",
                "motivations", "qualifications", "imageUrl" })
        || !value["isScript"].IsUint() || !value["active"].IsUint() || !value["deposit"].IsUint64()
        || !value["amount"].IsUint64())
        return false;
    drep.id = TextOrEmpty(value, "id");
    // The credential is one flag byte followed by the hash bytes: isScript 1 with the hash "a1b2"
    // gives 01 a1 b2. Any isScript other than 0 counts as 1.
    drep.credential.push_back(value["isScript"].GetUint() != 0 ? 1 : 0);
    const std::vector<uint8_t> hash = HexDecode(TextOrEmpty(value, "hash"));
    drep.credential.insert(drep.credential.end(), hash.begin(), hash.end());
    drep.deposit = value["deposit"].GetUint64();
    drep.paymentAddress = TextOrEmpty(value, "paymentAddress");
    drep.givenName = TextOrEmpty(value, "givenName");
    drep.objectives = TextOrEmpty(value, "objectives");
    drep.motivations = TextOrEmpty(value, "motivations");
    drep.qualifications = TextOrEmpty(value, "qualifications");
    drep.imageUrl = TextOrEmpty(value, "imageUrl");
    drep.amount = value["amount"].GetUint64();
    // Only exactly 1 means active; a 2 would not.
    drep.active = value["active"].GetUint() == 1;
    return true;
}

// A delegation member: an object with a string "poolHash" and a 64-bit integer "epoch".
void ReadDelegation(const rapidjson::Value& delegation, std::string& poolHash, int64_t& epoch)
{
    const rapidjson::Value* hash = StringValueMember(delegation, "poolHash");
    const rapidjson::Value* number = JsonMember(delegation, "epoch");
    // Both targets keep their values unless both members are usable, so a pool hash is never
    // paired with an epoch that was not read.
    if (!hash || !number || !number->IsInt64())
        return;
    poolHash = JsonText(*hash);
    epoch = number->GetInt64();
}

// Fills the record as far as the element allows. Each early return keeps what was set so far, and
// the caller appends the record either way.
void ReadStakingState(const rapidjson::Value& element, walletStakingInfoS& record)
{
    const rapidjson::Value* registered = JsonMember(element, "stakeAddressRegistered");
    if (!registered || !registered->IsBool() || !StringValueMember(element, "stakeReward")
        || !HasMembers(element, { "currentlyDelegatedTo", "nextDelegatedTo", "delegatedRepresentative" }))
        return;
    record.stakeAddressRegistered = registered->GetBool();
    record.stakeReward = DecimalOrZero(element, "stakeReward");
    ReadDelegation(element["currentlyDelegatedTo"], record.currentPoolHash, record.currentEpoch);
    ReadDelegation(element["nextDelegatedTo"], record.nextPoolHash, record.nextEpoch);
    const rapidjson::Value& representative = element["delegatedRepresentative"];
    const rapidjson::Value* kind = JsonMember(representative, "type");
    const rapidjson::Value* hash = JsonMember(representative, "hash");
    if (!kind || !hash || !(kind->IsInt64() || kind->IsUint64()))
        return;
    // The kind is cut to its low byte (257 gives 1) and assign makes it the only byte, ready for
    // the hash to follow as in ReadDrep.
    record.drepCredential.assign(
        1, uint8_t(kind->IsInt64() ? uint64_t(kind->GetInt64()) : kind->GetUint64()));
    // A representative without a hash text keeps the single kind byte as its credential and gets
    // no id.
    if (!hash->IsString())
        return;
    const std::vector<uint8_t> bytes = HexDecode(JsonText(*hash));
    record.drepCredential.insert(record.drepCredential.end(), bytes.begin(), bytes.end());
    // No id for a hash that does not decode: an id of no bytes names no representative.
    if (!bytes.empty())
        record.drepId = EncodeBech32("drep", bytes);
}

} // namespace

// The ticker and the id are escaped, but idName goes in as it is and must be a plain member name.
// With the ticker ADA and an empty id the body is { "crypto":"ADA"}.
std::string StakingRatesBody(const std::string& ticker, const char* idName, const std::string& id)
{
    std::string body = "{ \"crypto\":\"" + JsonStringContents(ticker) + '"';
    if (!id.empty())
        body += std::string(",\"") + idName + "\":\"" + JsonStringContents(id) + '"';
    return body + "}";
}

std::string StakingAddressesBody(const std::vector<std::string>& addresses)
{
    // The addresses travel as one JSON string with commas between them, not as a JSON array.
    return "{ \"address\":\"" + JsonStringContents(JoinStrings(addresses, ",", true)) + "\"}";
}

namespace {

// Walks the {"currency", "details"} elements of a rates list and hands the details of the
// ticker's elements to read; an element without both (details of the JSON type given) stops the
// walk with 0x6A80.
template <typename Read>
uint16_t ForTickerDetails(
    const rapidjson::Value& list, const std::string& ticker, rapidjson::Type detailsType, Read read)
{
    // The caller must have checked that the list is an array.
    for (const auto& element : list.GetArray()) {
        const rapidjson::Value* currency = StringValueMember(element, "currency");
        const rapidjson::Value* details = JsonMember(element, "details");
        // The shape is tested before the ticker, so a malformed element of another coin stops the
        // walk too.
        if (!currency || !details || details->GetType() != detailsType)
            return EC_WRONG_DATA;
        // The walk goes on after a match, so several elements of one ticker all add their records.
        if (JsonText(*currency) == ticker)
            read(*details);
    }
    return EC_NO_ERROR;
}

} // namespace

uint16_t ReadStakePools(const backendReplyS& reply, walletTypeE type, const std::string& ticker,
    std::vector<stakePoolInfoS>& records)
{
    // A successful status with a missing body or one that is no array becomes an error here, so
    // the caller can tell it from an empty pool list.
    if (reply.status != EC_NO_ERROR || !reply.body || !reply.body->IsArray())
        return reply.status == EC_NO_ERROR ? uint16_t(EC_WRONG_CHECKSUM) : reply.status;
    records.reserve(reply.body->Size());
    return ForTickerDetails(
        *reply.body, ticker, rapidjson::kObjectType, [&](const rapidjson::Value& details) {
            stakePoolInfoS pool;
            // A pool that cannot be read is dropped without ending the walk or changing the
            // answer.
            if (ReadPool(details, type, pool))
                records.push_back(std::move(pool));
        });
}

uint16_t ReadDreps(
    const backendReplyS& reply, walletTypeE type, const std::string& ticker, std::vector<dRepInfoS>& records)
{
    if (reply.status != EC_NO_ERROR || !reply.body->IsArray())
        return reply.status;
    records.reserve(reply.body->Size());
    // Unlike the pools, where an element's details are one object, the details here are an array
    // that may hold many dReps.
    return ForTickerDetails(*reply.body, ticker, rapidjson::kArrayType, [&](const rapidjson::Value& details) {
        for (const auto& value : details.GetArray()) {
            dRepInfoS drep;
            if (ReadDrep(value, type, drep))
                records.push_back(std::move(drep));
        }
    });
}

uint16_t ReadWalletStaking(
    const backendReplyS& reply, walletTypeE type, std::vector<walletStakingInfoS>& records)
{
    if (reply.status != EC_NO_ERROR || !reply.body->IsArray())
        return reply.status;
    records.reserve(reply.body->Size());
    for (const auto& element : reply.body->GetArray()) {
        const rapidjson::Value* address = StringValueMember(element, "address");
        if (!address)
            return EC_WRONG_DATA;
        // Tested inside the loop, so an empty array answers 0x9000 for every type.
        if (!IsCardano(type))
            return EC_WRONG_PARAMETER_VALUE;
        walletStakingInfoS record;
        record.address = JsonText(*address);
        ReadStakingState(element, record);
        records.push_back(std::move(record));
    }
    return EC_NO_ERROR;
}

int64_t SaturatingDecimal(const std::string& text)
{
    // strtoll stops at the largest or smallest 64-bit value by itself, so errno is not needed:
    // 9223372036854775808 gives 9223372036854775807. Text without digits gives 0.
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    return int64_t(value);
}

} // namespace tamber
