// Fee recommendations and network parameters from the backend's rates API.
#include "web/WebServiceHalvern.h"

#include "codec/JsonBody.h"
#include "codec/JsonText.h"
#include "codec/TextCodecs.h"
#include "codec/WalletTypeCodes.h"
#include "web/RateReplyNumbers.h"
#include "web/ReplyJson.h"
#include "web/WebServiceSolScan.h"

#include <tamberlib/StatusWords.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <unordered_set>

namespace tamber {

namespace {

// Asks the backend for fee levels and network parameters by chain code, and turns the answers into
// records keyed by wallet type. Both requests reduce the wanted types to a list of distinct codes
// and post it asynchronously; the callback then runs the matching reader and passes on its status
// and map. The way back from code to type differs: fees are filed under the chain's own type,
// found from the code alone, while network records are filed under the type the caller asked with.
// Elements that cannot be used are skipped without failing the whole answer.
constexpr uint32_t kTestnetBit = 0x40000000;

// The backend code of a type's chain, or empty.
std::string ChainCode(walletTypeE type)
{
    // The lookup goes through the parent type, so a token yields the code of the chain it lives
    // on.
    const auto& tickers = nativeTickerMap();
    const auto found = tickers.find(parentType(type));
    return found == tickers.end() ? std::string() : found->second;
}

// The wallet type a code names when nothing else tells: the chain's own row (no token bits).
std::optional<walletTypeE> ChainOfCode(std::string_view code)
{
    // Built once, on the first call, by turning the ticker table around. Rows with token or custom
    // bits are left out, so a code cannot lead to a token type.
    static const std::unordered_map<std::string, walletTypeE> chains = [] {
        std::unordered_map<std::string, walletTypeE> map;
        for (const auto& [type, ticker] : nativeTickerMap()) {
            if ((type & (WTM_kind | WTM_customFlag)) != 0)
                continue;
            auto [entry, added] = map.emplace(ticker, type);
            // When several chains share a ticker the smallest type value wins, which makes the
            // result independent of the order in which the table is walked. Types 5 and 9 with one
            // ticker give 5 either way.
            if (!added && type < entry->second)
                entry->second = type;
        }
        return map;
    }();
    const auto found = chains.find(std::string(code));
    if (found == chains.end())
        return std::nullopt;
    return found->second;
}

// The request body of both operations.
std::string CryptoBody(const std::vector<std::string>& codes)
{
    return "{ \"crypto\":\"" + JsonStringContents(JoinStrings(codes, ",", true)) + "\"}";
}

// A string member read as decimal text.
void DecimalMember(const rapidjson::Value& object, const char* name, uint64_t& field)
{
    // A missing member leaves the field as it was, which is zero in a fresh record, so absent and
    // zero look the same to the caller.
    if (const rapidjson::Value* value = StringValueMember(object, name))
        field = DecimalText(JsonText(*value));
}

// The counterpart of DecimalMember for members read as unsigned integers; here too the field keeps
// its value when nothing can be read.
void UnsignedMember(const rapidjson::Value& object, const char* name, uint64_t& field)
{
    if (const auto value = Uint64Member(object, name))
        field = *value;
}

// Hex text decoded into a fixed field: false (the record is dropped) when it holds more bytes.
bool HexField(const rapidjson::Value& object, const char* name, uint8_t* field, size_t size, uint32_t* used)
{
    // An absent member is no error: the field and the used length keep their values and the record
    // is kept.
    const rapidjson::Value* value = StringValueMember(object, name);
    if (!value)
        return true;
    const std::vector<uint8_t> bytes = HexDecode(JsonText(*value));
    if (bytes.size() > size)
        return false;
    // Shorter data fills the front of the field and leaves the rest alone: 20 bytes in a 32-byte
    // field leave the last 12 as they were. Where the true length matters, the caller passes used.
    std::copy(bytes.begin(), bytes.end(), field);
    if (used)
        *used = uint32_t(bytes.size());
    return true;
}

// The network record of one reply element for type; nothing when the element must be skipped.
std::optional<currencyExtraInfoS> NetworkRecord(const rapidjson::Value& element, walletTypeE type)
{
    // Everything starts at zero, so members the backend leaves out, and parameters of other chain
    // families, read as zero.
    currencyExtraInfoS record{};
    DecimalMember(element, "minAccountBalance", record.minAccountBalance);
    DecimalMember(element, "accountCreationFee", record.accountCreationFee);
    DecimalMember(element, "baseFee", record.baseFee);
    UnsignedMember(element, "headBlockTime", record.headBlockTime);
    UnsignedMember(element, "headBlockNumber", record.headBlockNumber);
    UnsignedMember(element, "minSendAmount", record.minSendAmount);
    const uint32_t base = baseType(type);
    if (const rapidjson::Value* id = StringValueMember(element, "headBlockId32")) {
        std::vector<uint8_t> bytes;
        // Solana writes its block ids in Base58, the other chains here in hex. Text that is not
        // valid Base58 drops the whole record.
        if (base == BT_solana) {
            if (!Base58Decode(std::string_view(id->GetString(), id->GetStringLength()), bytes, 0))
                return std::nullopt;
        } else {
            bytes = HexDecode(JsonText(*id));
        }
        // An id longer than the field drops the record instead of being cut, because a shortened
        // block id would name no block.
        if (bytes.size() > sizeof record.headBlockId)
            return std::nullopt;
        std::copy(bytes.begin(), bytes.end(), record.headBlockId);
    }
    if (const rapidjson::Value* network = StringValueMember(element, "networkId")) {
        // A longer text is cut to the field.
        const size_t length = std::min<size_t>(network->GetStringLength(), sizeof record.networkId - 1);
        std::memcpy(record.networkId, network->GetString(), length);
    }
    // Only the part of family that belongs to the type's base is filled, so a reader of the record
    // must choose the part by the same base type.
    switch (base) {
    case BT_eos: {
        auto& eos = record.family.eos;
        DecimalMember(element, "eosRamPriceKB", eos.eosRamPriceKB);
        DecimalMember(element, "eosCpuPriceMS", eos.eosCpuPriceMS);
        DecimalMember(element, "eosNetPriceKB", eos.eosNetPriceKB);
        UnsignedMember(element, "recommendedRAM", eos.recommendedRAM);
        UnsignedMember(element, "recommendedCPU", eos.recommendedCPU);
        UnsignedMember(element, "recommendedNetwork", eos.recommendedNetwork);
        break;
    }
    case BT_cardano: {
        auto& cardano = record.family.cardano;
        UnsignedMember(element, "keyDeposit", cardano.keyDeposit);
        UnsignedMember(element, "poolDeposit", cardano.poolDeposit);
        UnsignedMember(element, "minPoolCost", cardano.minPoolCost);
        UnsignedMember(element, "curEpoch", cardano.curEpoch);
        break;
    }
    case BT_polkadot: {
        auto& polkadot = record.family.polkadot;
        // A version that does not fit 32 bits is ignored and specVersion stays 0, where a plain
        // cast would turn 4294967297 into 1.
        if (const auto runtimeVersion = Uint64Member(element, "specVersion");
            runtimeVersion && *runtimeVersion <= std::numeric_limits<uint32_t>::max())
            polkadot.specVersion = uint32_t(*runtimeVersion);
        if (const rapidjson::Value* fee = StringValueMember(element, "weightFee"))
            polkadot.weightFee = SignedDecimalText32(JsonText(*fee));
        // Either value being too long for its field drops the record. The runtime data can be
        // shorter than its field, so its length is recorded as well.
        if (!HexField(element, "genesisHash", polkadot.genesisHash, sizeof polkadot.genesisHash, nullptr)
            || !HexField(element, "runtimeData", polkadot.runtimeData, sizeof polkadot.runtimeData,
                &polkadot.runtimeDataLength))
            return std::nullopt;
        break;
    }
    case BT_ethereum:
    case BT_ethereumCustom:
        // The relay fee is read for BSC only. Masking the testnet bit lets its main and test
        // networks both match.
        if ((uint32_t(parentType(type)) & ~kTestnetBit) == WT_bsc)
            DecimalMember(element, "relayFee", record.family.evm.relayFee);
        break;
    default:
        break;
    }
    return record;
}

} // namespace

uint16_t WebServiceHalvern::ReadFeeRecommendations(
    const backendReplyS& reply, std::unordered_map<walletTypeE, minMaxFeesS>* out)
{
    // Cleared before the status is looked at, so a failed answer never leaves older fees in the
    // map.
    out->clear();
    if (reply.status != EC_NO_ERROR || !reply.body)
        return reply.status;
    for (const rapidjson::Value& element : reply.body->GetArray()) {
        const rapidjson::Value* tag = StringValueMember(element, "tag");
        const rapidjson::Value* fees = ObjectMember(element, "fees");
        if (!tag || !fees)
            continue;
        const rapidjson::Value* levels[3] = { StringValueMember(*fees, "min"),
            StringValueMember(*fees, "avg"), StringValueMember(*fees, "max") };
        // All three levels are required: an element with min and max but no avg is skipped, so no
        // partly filled entry reaches the caller.
        if (!levels[0] || !levels[1] || !levels[2])
            continue;
        // The key is the chain's own type and not the type asked for: a caller who asked with a
        // token must look up the result under its chain.
        const auto type = ChainOfCode(std::string_view(tag->GetString(), tag->GetStringLength()));
        if (!type)
            continue;
        (*out)[*type] = minMaxFeesS{ DecimalText(JsonText(*levels[0])), DecimalText(JsonText(*levels[1])),
            DecimalText(JsonText(*levels[2])) };
    }
    return EC_NO_ERROR;
}

uint16_t WebServiceHalvern::ReadCurrencyInfo(const backendReplyS& reply,
    const std::unordered_map<std::string, walletTypeE>& codeTypes, CurrencyInfoMap* out)
{
    out->clear();
    // This status alone is passed on as it is; the other failures become EC_WRONG_CHECKSUM below.
    if (reply.status == EC_SECURED_TRANSMISSION_NOT_SUPPORTED)
        return reply.status;
    // Any error code, a known one included, is a malformed answer here.
    const rapidjson::Value* errorCode = reply.body ? JsonMember(reply.document, "errorCode") : nullptr;
    // A good answer must carry errorCode with the value null. A missing member counts as a failure
    // just like a set one.
    if (reply.status != EC_NO_ERROR || !errorCode || !errorCode->IsNull())
        return EC_WRONG_CHECKSUM;
    for (const rapidjson::Value& element : reply.body->GetArray()) {
        const rapidjson::Value* currency = StringValueMember(element, "currency");
        if (!currency)
            continue;
        // Codes that were not asked for are ignored. If the backend repeats a code, the last
        // usable element wins.
        const auto found = codeTypes.find(JsonText(*currency));
        if (found == codeTypes.end())
            continue;
        if (auto record = NetworkRecord(element, found->second))
            (*out)[found->second] = *record;
    }
    return EC_NO_ERROR;
}

// The types may repeat or include several tokens of one chain, as each code is sent once: two
// tokens of one chain and the chain itself make a single code. Types without a code are left out
// silently. reply must hold a function, since it is called without a check.
uint16_t WebServiceHalvern::MinMaxFees(const std::vector<walletTypeE>& types, FeesReplyFunction reply)
{
    std::vector<std::string> codes;
    std::unordered_set<std::string> listed;
    for (walletTypeE type : types) {
        std::string code = ChainCode(type);
        if (!code.empty() && listed.insert(code).second)
            codes.push_back(std::move(code));
    }
    requestOptionsS options;
    // The reader walks the body with GetArray, which requires an array, so the check is asked for
    // here.
    options.check = BackendBodyCheck::Array;
    return PostAsync(
        BackendUrl("rates/feeRecommendation"), CryptoBody(codes),
        [reply = std::move(reply)](backendReplyS& answer) {
            std::unordered_map<walletTypeE, minMaxFeesS> fees;
            const uint16_t status = ReadFeeRecommendations(answer, &fees);
            reply(status, fees);
        },
        options);
}

uint16_t WebServiceHalvern::CurrencyInfo(
    const std::vector<walletTypeE>& types, CurrencyInfoReplyFunction reply)
{
    if (types.size() == 1) {
        const walletTypeE chain = parentType(types.front());
        if ((uint32_t(chain) & ~kTestnetBit) == BT_solana && HasTypeSettings(chain)) {
            if (auto* solana = dynamic_cast<WebServiceSolScan*>(solScan_))
                solana->CurrencyInfo(types, reply);
        }
    }
    std::vector<std::string> codes;
    std::unordered_map<std::string, walletTypeE> codeTypes;
    for (walletTypeE type : types) {
        std::string code = ChainCode(type);
        // The first type with a given code claims it, and the record comes back under that type;
        // later types with the same code add nothing. emplace gets a copy of code because the
        // string is moved into the list right after.
        if (!code.empty() && codeTypes.emplace(code, type).second)
            codes.push_back(std::move(code));
    }
    requestOptionsS options;
    options.check = BackendBodyCheck::Array;
    return PostAsync(
        BackendUrl("rates/CryptoInfoBatch"), CryptoBody(codes),
        [reply = std::move(reply), codeTypes = std::move(codeTypes)](backendReplyS& answer) {
            CurrencyInfoMap records;
            const uint16_t status = ReadCurrencyInfo(answer, codeTypes, &records);
            reply(status, records);
        },
        options);
}

} // namespace tamber
