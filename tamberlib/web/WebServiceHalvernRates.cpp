// Market rates and the currency lists of the backend's rates API. These replies come without the
// backend's envelope: the document is the data.
#include "web/WebServiceHalvern.h"

#include "codec/AssetIds.h"
#include "codec/JsonBody.h"
#include "codec/JsonText.h"
#include "codec/TextCodecs.h"
#include "web/HttpAsioClient.h"
#include "web/RateReplyNumbers.h"
#include "web/ReplyJson.h"

#include <tamberlib/StatusWords.h>

#include <cctype>
#include <cstring>

namespace tamber {

namespace {

constexpr int kTimeoutSecs = 15;

// The checks every rate reply passes before its shape is looked at; 0x9000 with the document.
uint16_t ReadRateReply(int32_t verifyError, const std::vector<char>& body, rapidjson::Document& document)
{
    if (verifyError != 0)
        return EC_SECURED_TRANSMISSION_NOT_SUPPORTED;
    if (body.empty())
        return EC_WRONG_CHECKSUM;
    // A plain-text rejection.
    if (body.size() >= 7 && EqualsNoCase(std::string_view(body.data(), 7), "Invalid"))
        return EC_RECORD_NOT_FOUND;
    if (!ParseReplyJson(body, document))
        return EC_WRONG_CHECKSUM;
    return EC_NO_ERROR;
}

std::optional<FiatTypeE> FiatOfLetters(std::string_view letters)
{
    for (const fiatCodeS& row : fiatCodeTable)
        if (letters == row.iso)
            return FiatTypeE(row.code);
    return std::nullopt;
}

// One history list: replaced when the member is present; points with both numbers, in order.
void ReadHistory(const rapidjson::Value& history, const char* name, std::vector<fiatHistoryPointS>& points)
{
    const rapidjson::Value* list = JsonMember(history, name);
    if (!list)
        return;
    points.clear();
    if (!list->IsArray())
        return;
    for (const rapidjson::Value& point : list->GetArray()) {
        if (!point.IsObject())
            continue;
        const auto value = Uint64Member(point, "fiatMilUnits");
        const auto updated = Uint64Member(point, "updated");
        if (value && updated)
            points.push_back({ *value, *updated });
    }
}

// One element of "to" into the record's fiat map; false when it is malformed.
bool ReadFiatEntry(const rapidjson::Value& entry, cryptoFiatDetailS& record)
{
    if (!entry.IsObject())
        return false;
    const rapidjson::Value* units = JsonMember(entry, "fiatMilUnits");
    const rapidjson::Value* letters = StringValueMember(entry, "toFiat");
    if (!units || !(units->IsNull() || units->IsUint64()) || !letters)
        return false;
    const auto fiat = FiatOfLetters(std::string_view(letters->GetString(), letters->GetStringLength()));
    if (!fiat)
        return false;
    auto value = [&]() -> fiatValueS& { return record.fiatValues[*fiat]; };
    if (units->IsUint64())
        value().fiatMilUnits = units->GetUint64();
    if (const auto low = Uint64Member(entry, "min24hMilUnits"))
        value().min24hMilUnits = *low;
    if (const auto high = Uint64Member(entry, "max24hMilUnits"))
        value().max24hMilUnits = *high;
    if (const rapidjson::Value* history = ObjectMember(entry, "history")) {
        static constexpr const char* kLists[] = { "day", "week", "month", "year" };
        for (size_t i = 0; i < 4; ++i) {
            if (!JsonMember(*history, kLists[i]))
                continue;
            fiatValueS& target = value();
            std::vector<fiatHistoryPointS>* lists[]
                = { &target.historyDay, &target.historyWeek, &target.historyMonth, &target.historyYear };
            ReadHistory(*history, kLists[i], *lists[i]);
        }
    }
    return true;
}

template <class T> struct marketFieldS {
    const char* name;
    T cryptoFiatDetailS::*field;
};

// The members of a list that read as T; other values leave their field as it was.
template <class T, size_t N, class Read>
void ReadMarketFields(
    const rapidjson::Value& object, const marketFieldS<T> (&fields)[N], Read read, cryptoFiatDetailS& record)
{
    for (const marketFieldS<T>& f : fields)
        if (const std::optional<T> value = read(object, f.name))
            record.*f.field = *value;
}

constexpr marketFieldS<int64_t> kChanges[] = {
    { "milPercent1h", &cryptoFiatDetailS::milPercent1h },
    { "milPercent24h", &cryptoFiatDetailS::milPercent24h },
    { "milPercent7d", &cryptoFiatDetailS::milPercent7d },
    { "milPercent30d", &cryptoFiatDetailS::milPercent30d },
    { "milPercentBtc24h", &cryptoFiatDetailS::milPercentBtc24h },
};

constexpr marketFieldS<uint64_t> kExtraInfo[] = {
    { "milTradingVol24h", &cryptoFiatDetailS::milTradingVol24h },
    { "totalSupply", &cryptoFiatDetailS::totalSupply },
    { "circulatingSupply", &cryptoFiatDetailS::circulatingSupply },
    { "milBtcValue", &cryptoFiatDetailS::milBtcValue },
};

} // namespace

uint16_t WebServiceHalvern::ReadSupportedCurrencies(
    int32_t verifyError, const std::vector<char>& body, std::vector<std::string>* currencies)
{
    rapidjson::Document document;
    if (const uint16_t status = ReadRateReply(verifyError, body, document); status != EC_NO_ERROR)
        return status;
    const rapidjson::Value* list = document.IsObject() ? ArrayMember(document, "currencies") : nullptr;
    if (!list)
        return EC_WRONG_CHECKSUM;
    currencies->clear();
    for (const rapidjson::Value& code : list->GetArray())
        if (code.IsString())
            currencies->push_back(JsonText(code));
    return EC_NO_ERROR;
}

uint16_t WebServiceHalvern::ReadFiatValues(int32_t verifyError, const std::vector<char>& body,
    const std::vector<std::string>& codes, std::vector<cryptoFiatDetailS>* out)
{
    rapidjson::Document document;
    if (const uint16_t status = ReadRateReply(verifyError, body, document); status != EC_NO_ERROR)
        return status;
    out->resize(codes.size());
    for (cryptoFiatDetailS& record : *out)
        record.fiatValues.clear();
    if (!document.IsArray())
        return EC_WRONG_CHECKSUM;
    for (const rapidjson::Value& element : document.GetArray()) {
        if (!element.IsObject())
            return EC_WRONG_CHECKSUM;
        const rapidjson::Value* from = StringValueMember(element, "from");
        const rapidjson::Value* to = ArrayMember(element, "to");
        const rapidjson::Value* changes = ObjectMember(element, "changes");
        if (!from || !to || !changes)
            return EC_WRONG_CHECKSUM;
        const int32_t index
            = FindString(codes, std::string_view(from->GetString(), from->GetStringLength()), true);
        if (index < 0)
            return EC_WRONG_CHECKSUM;
        cryptoFiatDetailS& record = (*out)[size_t(index)];
        for (const rapidjson::Value& entry : to->GetArray())
            if (!ReadFiatEntry(entry, record))
                return EC_WRONG_CHECKSUM;
        ReadMarketFields(
            *changes, kChanges, [](const rapidjson::Value& o, const char* n) { return Int64Member(o, n); },
            record);
        if (const rapidjson::Value* extra = ObjectMember(element, "extraInfo"))
            ReadMarketFields(
                *extra, kExtraInfo,
                [](const rapidjson::Value& o, const char* n) { return Uint64Member(o, n); }, record);
    }
    return EC_NO_ERROR;
}

uint16_t WebServiceHalvern::ReadMarketCaps(
    int32_t verifyError, const std::vector<char>& body, std::unordered_map<std::string, uint64_t>* out)
{
    rapidjson::Document document;
    if (const uint16_t status = ReadRateReply(verifyError, body, document); status != EC_NO_ERROR)
        return status;
    if (!document.IsObject())
        return EC_WRONG_CHECKSUM;
    for (const auto& member : document.GetObject()) {
        if (!member.value.IsString())
            return EC_WRONG_CHECKSUM;
        const auto value = LeadingDecimalNumber(JsonText(member.value));
        if (!value)
            return EC_WRONG_CHECKSUM;
        std::string name = JsonText(member.name);
        for (char& c : name)
            c = char(std::toupper(static_cast<unsigned char>(c)));
        (*out)[name] = *value;
    }
    return EC_NO_ERROR;
}

uint16_t WebServiceHalvern::ExchangeSupportedCurrencies(bool fiat, std::vector<std::string>* currencies)
{
    if (!currencies)
        return EC_WRONG_PARAMETER_VALUE;
    const auto reply
        = HttpAsioClient::OpenUrlSync(BackendUrl(fiat ? "rates/SupportedFiat" : "rates/SupportedCrypto"),
            std::string(), std::string(), kTimeoutSecs);
    const uint16_t status = ReadSupportedCurrencies(reply.verifyError, reply.body, currencies);
    if (status == EC_NO_ERROR && IsServerError(reply.status)) {
        currencies->clear();
        return EC_SERVICE_NOT_AVAILABLE;
    }
    return status;
}

uint16_t WebServiceHalvern::ExchangeFiatValue(const std::vector<std::string>& codes,
    const std::vector<FiatTypeE>& fiats, std::vector<cryptoFiatDetailS>* out)
{
    std::vector<std::string> letters;
    for (FiatTypeE fiat : fiats)
        letters.push_back(FiatCodeName(fiat));
    const std::string body = "{ \"fromCrypto\":\"" + JsonStringContents(JoinStrings(codes, ",", true))
        + "\", \"toFiat\":\"" + JsonStringContents(JoinStrings(letters, ",", true)) + "\"}";
    const auto reply = HttpAsioClient::OpenUrlSync(
        BackendUrl("rates/CryptoFiatValueBatch"), body, "application/json", kTimeoutSecs);
    const uint16_t status = ReadFiatValues(reply.verifyError, reply.body, codes, out);
    if (status == EC_NO_ERROR && IsServerError(reply.status)) {
        out->clear();
        return EC_SERVICE_NOT_AVAILABLE;
    }
    return status;
}

uint16_t WebServiceHalvern::ExchangeMarketCap(
    const std::string& fiat, std::unordered_map<std::string, uint64_t>* out)
{
    out->clear();
    const std::string body = "{ \"toFiat\":\"" + JsonStringContents(fiat) + "\"}";
    const auto reply = HttpAsioClient::OpenUrlSync(
        BackendUrl("rates/CryptoMarketCap"), body, "application/json", kTimeoutSecs);
    const uint16_t status = ReadMarketCaps(reply.verifyError, reply.body, out);
    if (status == EC_NO_ERROR && IsServerError(reply.status)) {
        out->clear();
        return EC_SERVICE_NOT_AVAILABLE;
    }
    return status;
}

} // namespace tamber
