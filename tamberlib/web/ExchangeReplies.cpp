/*
 * Turns backend replies that have passed the envelope check into exchange records, currency ids
 * and status words. Each reply reader looks at the envelope's status first, then at the kinds of
 * the JSON members it needs, and only then copies values. ReadExchangeDetailsReply chooses between
 * two body forms, while ReadCreateExchangeReply works on a copy of the record that replaces the
 * caller's one only after the partner payload is accepted. Partner ids travel as 64-bit numbers
 * made by PackExchangeId. Nothing is kept between calls.
 */
#include "web/ExchangeReplies.h"

#include "codec/AmountText.h"
#include "codec/AssetIds.h"
#include "codec/BinaryCodecs.h"
#include "codec/DeviceTypeIds.h"
#include "codec/HashByAlgorithm.h"
#include "codec/JsonBody.h"
#include "codec/JsonTextMap.h"
#include "currency/ExchangeVerification.h"
#include "web/ReplyJson.h"

#include <tamberlib/StatusWords.h>

#include <algorithm>
#include <cstring>
#include <limits>

namespace tamber {

namespace {

// A plain cast would turn a value above 2^63 - 1 negative, so that a very late time would look
// long past; 2^64 - 1 becomes 2^63 - 1 instead.
int64_t ClampedTime(uint64_t value)
{
    return static_cast<int64_t>(std::min<uint64_t>(value, std::numeric_limits<int64_t>::max()));
}

// Only a to z change, whatever the locale, so the bytes of UTF-8 characters beyond ASCII stay as
// they are. ReadConversions uses it for its map keys: "btc" and "BTC" end up under the same one.
std::string UpperAscii(std::string text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// An amount member that is a text holding an amount in smallest units; nothing when it is missing,
// of another kind or no number, so that a malformed amount is never shown as 0.
std::optional<uint256_t> AmountMember(const rapidjson::Value& object, const char* name)
{
    const rapidjson::Value* value = StringValueMember(object, name);
    return value ? ReadAmount(std::string_view(value->GetString(), value->GetStringLength())) : std::nullopt;
}

// The largest 256-bit value, 2^256 - 1. As the largest amount of a conversion it means that there
// is no limit.
const uint256_t kAllBits(~uint64_t(0), ~uint64_t(0), ~uint64_t(0), ~uint64_t(0));

// The records of the conversions form: partners with their supported conversions.
void ReadConversions(
    const rapidjson::Value& partners, const exchangeDetailsRequestS& request, ExchangeDetailsMap* result)
{
    for (const rapidjson::Value& partner : partners.GetArray()) {
        if (!partner.IsObject())
            continue;
        const rapidjson::Value* id = StringValueMember(partner, "exchangeId");
        const rapidjson::Value* name = StringValueMember(partner, "exchangeName");
        const rapidjson::Value* conversions = ArrayMember(partner, "supportedConversions");
        // Without these three members no record can be built, so the partner is left out with all
        // its conversions; the other partners are still read.
        if (!id || !name || !conversions)
            continue;
        const uint64_t partnerId = PackExchangeId(JsonText(*id));
        for (const rapidjson::Value& conversion : conversions->GetArray()) {
            if (!conversion.IsObject())
                continue;
            const rapidjson::Value* from = StringValueMember(conversion, "fromCurrency");
            const rapidjson::Value* to = StringValueMember(conversion, "toCurrency");
            const std::optional<uint256_t> toAmount = AmountMember(conversion, "toAmount");
            const std::optional<uint256_t> minAmount = AmountMember(conversion, "minAmountFrom");
            const rapidjson::Value* signature = StringValueMember(conversion, "signatureType");
            const std::optional<uint32_t> txType = Uint32Member(conversion, "txType");
            // A largest amount that is a text but no number makes the conversion as unusable as
            // a missing smallest one; only its absence means "no limit".
            const bool maxGiven = StringValueMember(conversion, "maxAmountFrom") != nullptr;
            const std::optional<uint256_t> maxAmount = AmountMember(conversion, "maxAmountFrom");
            // One unusable conversion is passed over alone, and its partner's other conversions
            // stay.
            if (!from || !to || !toAmount || !minAmount || !signature || !txType || (maxGiven && !maxAmount))
                continue;
            exchangeDetailsS record;
            record.exchangeId = partnerId;
            record.nameOrOfferId = JsonText(*name);
            // The sent amount is the one that was asked for; the reply supplies only the received
            // amount and the limits.
            record.fromAmount = request.fromAmount;
            record.toAmount = *toAmount;
            record.minAmountFrom = *minAmount;
            record.maxAmountFrom = maxAmount.value_or(kAllBits);
            // No expiry is read from a conversion, so the record carries the time of the request.
            record.validUntil = request.now;
            record.txType = static_cast<int32_t>(*txType);
            record.signatureType = ExchangeSignatureType(JsonText(*signature));
            (*result)[UpperAscii(JsonText(*from))][UpperAscii(JsonText(*to))].push_back(std::move(record));
        }
    }
}

// The one record of the offer form; false when the body lacks what an offer needs.
bool ReadOffer(
    const rapidjson::Value& body, const exchangeDetailsRequestS& request, ExchangeDetailsMap* result)
{
    // Only the presence of "offerId" matters at this point, so a number passes too; its text is
    // taken further down. "amountFrom" must be there as well, but its value is not read.
    const rapidjson::Value* offerId = JsonMember(body, "offerId");
    const std::optional<uint256_t> amountTo = AmountMember(body, "amountTo");
    const std::optional<uint64_t> validUntil = Uint64Member(body, "validUntil");
    const rapidjson::Value* signature = StringValueMember(body, "signatureType");
    const std::optional<uint32_t> txType = Uint32Member(body, "txType");
    if (!offerId || !JsonMember(body, "amountFrom") || !amountTo || !validUntil || !signature || !txType)
        return false;
    exchangeDetailsS record;
    record.exchangeId = request.exchangeId;
    record.txType = static_cast<int32_t>(*txType);
    // Only an offer of txType 1 with a text id hands that id on; otherwise the field keeps its
    // initial value and the offer is still accepted.
    if (record.txType == 1 && offerId->IsString())
        record.nameOrOfferId = JsonText(*offerId);
    record.fromAmount = request.fromAmount;
    record.toAmount = *amountTo;
    // An offer has no range of amounts: with the smallest at 2^256 - 1 and the largest at 0, no
    // amount lies between them.
    record.minAmountFrom = kAllBits;
    record.maxAmountFrom = uint256_t(0);
    record.validUntil = ClampedTime(*validUntil);
    record.signatureType = ExchangeSignatureType(JsonText(*signature));
    // The keys are the first currencies of the request exactly as written, not put into upper case
    // as in ReadConversions. An empty list gives an empty key, which spares front() from being
    // called on an empty vector.
    const std::string from = request.fromCurrencies.empty() ? std::string() : request.fromCurrencies.front();
    const std::string to = request.toCurrencies.empty() ? std::string() : request.toCurrencies.front();
    (*result)[from][to].push_back(std::move(record));
    return true;
}

// The partner payload of a deposit reply (kind 4 when there is none to take).
exchangeSigInfoS DepositPayload(const rapidjson::Value& body, const createExchangeRequestS& request)
{
    exchangeSigInfoS payload;
    // Starting with the unknown kind means that an early return hands back a payload which names
    // no partner, and ReadCreateExchangeReply refuses that for anything but a fiat purchase.
    payload.sigType = EST_unknown;
    payload.sigDestMultiplier = request.sigDestMultiplier;
    walletTypeE destination = static_cast<walletTypeE>(0xFFFFFFFF);
    const bool known = ParseAssetId(request.toCurrency, &destination, nullptr, nullptr);
    // Stored before the result of the parse is looked at, so the destination type is filled in on
    // the early return too.
    payload.sigDestType = static_cast<uint32_t>(destination);
    if (!known)
        return payload;
    const rapidjson::Value* provided = JsonMember(body, "providedSignature");
    if (!provided)
        return payload;
    payload.sigType = ExchangeSignatureType(TextOrEmpty(body, "signatureType"));
    // A kind beyond the last partner has no signature format to read here; the kind itself is
    // handed back for the caller to judge.
    if (payload.sigType > EST_changeHero)
        return payload;
    // The object check comes before the lookup, so a "providedSignature" that is a text or a
    // number is treated like one without its two members.
    const rapidjson::Value* signature
        = provided->IsObject() ? StringValueMember(*provided, "signature") : nullptr;
    const rapidjson::Value* message
        = provided->IsObject() ? StringValueMember(*provided, "binaryPayload") : nullptr;
    if (!signature || !message) {
        // The kind was already set from the reply; it has to be taken back, or a payload without
        // data would still name a partner.
        payload.sigType = EST_unknown;
        return payload;
    }
    // The signature comes first and the message second; swapping them would change the bytes that
    // are verified later.
    const std::vector<uint8_t> bytes
        = WriteCompactSizeList({ JsonText(*signature), JsonText(*message) }, true);
    // The buffer has a fixed size, so the copy stops at whichever of the two is shorter.
    std::memcpy(payload.sigData, bytes.data(), std::min(bytes.size(), sizeof payload.sigData));
    return payload;
}

// True only when the text begins with "FIAT" in capitals: "FIATUSD" counts, "XFIAT" and "fiatusd"
// do not. A true result makes ReadCreateExchangeReply skip the payload check and keep no bundle,
// so widening this test widens both exceptions.
bool IsFiatPurchase(const std::string& fromCurrency)
{
    return fromCurrency.rfind("FIAT", 0) == 0;
}

// Takes the first 8 digest bytes as a number with the lowest byte first. The loop runs from byte 7
// down, so byte 0 is shifted in last and ends lowest: a digest starting 01 02 and then six zero
// bytes gives 0x0201.
uint64_t BundleHash(const std::string& bundle)
{
    uint8_t digest[32] = {};
    HashByAlgorithm(0, reinterpret_cast<const uint8_t*>(bundle.data()), bundle.size(), digest, sizeof digest);
    uint64_t hash = 0;
    for (int i = 7; i >= 0; --i)
        hash = hash << 8 | digest[i];
    return hash;
}

} // namespace

// Only the first 8 bytes count, so longer texts that begin alike get the same number. "ab" becomes
// 0x61 | 0x62 << 8 = 0x6261, and an empty text gives 0.
uint64_t PackExchangeId(std::string_view text)
{
    uint64_t id = 0;
    const size_t length = std::min<size_t>(text.size(), 8);
    // The cast to an unsigned byte comes before the widening; where char is signed, a byte of 0x80
    // or more would otherwise be sign-extended and set all the bits above it.
    for (size_t i = 0; i < length; ++i)
        id |= uint64_t(static_cast<uint8_t>(text[i])) << (8 * i);
    return id;
}

// Undoes PackExchangeId for texts of up to 8 bytes without a zero byte: 0x6261 gives "ab" again,
// and 0 gives the empty text.
std::string ExchangeIdText(uint64_t id)
{
    std::string text;
    for (int i = 0; i < 8; ++i) {
        const char c = static_cast<char>((id >> (8 * i)) & 0xFF);
        if (c == 0)
            break;
        text += c;
    }
    return text;
}

uint16_t ReadExchangeDetailsReply(
    const backendReplyS& reply, const exchangeDetailsRequestS& request, ExchangeDetailsMap* result)
{
    const rapidjson::Value* body = reply.body;
    bool partial = false;
    if (reply.status != EC_NO_ERROR) {
        // A partial answer comes with an error code and is read all the same.
        const rapidjson::Value* errorCode
            = reply.document.IsObject() ? JsonMember(reply.document, "errorCode") : nullptr;
        const rapidjson::Value* responseBody
            = reply.document.IsObject() ? JsonMember(reply.document, "responseBody") : nullptr;
        // All of these must hold for a partial answer; otherwise the mapped status goes back and
        // the caller's map is not touched.
        if (!errorCode || !errorCode->IsInt64() || errorCode->GetInt64() != kPartialExchangeAnswer
            || !responseBody || !responseBody->IsObject())
            return reply.status;
        // The body of a partial answer is taken from the document itself, because the envelope was
        // read as a failure.
        body = responseBody;
        partial = true;
    }
    if (!body || !body->IsObject())
        return EC_WRONG_CHECKSUM;
    // Cleared only after the exits above, so a failed request leaves the caller's earlier offers
    // in place. ReadOffer adds its record only after its own checks, so a wrong offer leaves the
    // map empty.
    result->clear();
    // The presence of "exchangeDetails" selects the form. When it is there but no array, the reply
    // is refused and not tried as an offer.
    if (const rapidjson::Value* partners = JsonMember(*body, "exchangeDetails")) {
        if (!partners->IsArray())
            return EC_WRONG_CHECKSUM;
        ReadConversions(*partners, request, result);
    } else if (!ReadOffer(*body, request, result)) {
        return EC_WRONG_CHECKSUM;
    }
    return partial ? EC_PREVIOUS_COMMAND_NOT_COMPLETED : EC_NO_ERROR;
}

// Works only while the caller's text is still in the buffer: a successful ReadCreateExchangeReply
// replaces the payload of its record, so the order id has to be fetched before that call.
std::string DeviceExchangeOrderId(const exchangeSigInfoS& info)
{
    const char* text = reinterpret_cast<const char*>(info.sigData);
    // The length is bounded because a text that fills the whole buffer has no zero byte after it.
    const TextMap members = JsonTextToStringMap(std::string_view(text, strnlen(text, sizeof info.sigData)));
    const auto found = members.find("deviceTxId");
    return found == members.end() ? std::string() : found->second;
}

uint16_t ReadCreateExchangeReply(const backendReplyS& reply, const createExchangeRequestS& request,
    exchangeTransactionS* record, std::optional<std::string>* bundle)
{
    // Reset before any check, so no failure can leave the bundle of an earlier exchange with the
    // caller.
    bundle->reset();
    if (reply.status != EC_NO_ERROR)
        return reply.status;
    const rapidjson::Value* body = reply.body;
    if (!body || !body->IsObject())
        return EC_WRONG_CHECKSUM;
    const rapidjson::Value* signatureType = StringValueMember(*body, "signatureType");
    if (!signatureType)
        return EC_WRONG_CHECKSUM;

    // Everything is written to this copy, so each return with an error leaves the caller's record
    // as it was. Members that are not assigned below keep their former values.
    exchangeTransactionS updated = *record;
    // A link partner gives its destination as a text, a deposit partner as an object, so the
    // signature type has to be known before "destination" is read.
    if (JsonText(*signatureType) == "URL_REF1") {
        const rapidjson::Value* destination = StringValueMember(*body, "destination");
        if (!destination)
            return EC_WRONG_CHECKSUM;
        updated.depositAddress = JsonText(*destination);
        updated.exchangeSigInfo.sigType = EST_refLink1;
        // A zero first byte is enough to make the buffer read as an empty text in
        // DeviceExchangeOrderId; the bytes behind it stay.
        updated.exchangeSigInfo.sigData[0] = 0;
        // The deposit members are emptied one by one, since the copy may still hold those of an
        // earlier registration.
        updated.depositExtraId.clear();
        updated.exchangeTxString.clear();
        updated.kycAddress.clear();
        updated.expectedTo = uint256_t(0);
        updated.validUntil = 0;
        updated.bundleHash = 0;
        updated.kycRequired = false;
        *record = std::move(updated);
        return EC_NO_ERROR;
    }

    const rapidjson::Value* destination = ObjectMember(*body, "destination");
    const std::optional<uint64_t> validUntil = Uint64Member(*body, "validUntil");
    const rapidjson::Value* kycRequired = JsonMember(*body, "kycRequired");
    const rapidjson::Value* txString = StringValueMember(*body, "exchangeTxString");
    const rapidjson::Value* txBundle = StringValueMember(*body, "txInfoBundle");
    // The amount to expect is 0 when it is not written as a text; a text that is no amount is
    // a malformed reply, not an amount of 0.
    const bool expectedText = StringValueMember(*body, "expectedTo") != nullptr;
    const std::optional<uint256_t> expectedTo = AmountMember(*body, "expectedTo");
    // "expectedTo" must be present in some form: the number 5 is accepted and counts as 0, while
    // the text "abc" ends here.
    if (!JsonMember(*body, "expectedTo") || !JsonMember(*body, "providedSignature") || !destination
        || !validUntil || !kycRequired || !kycRequired->IsBool() || !txString || !txBundle
        || (expectedText && !expectedTo))
        return EC_WRONG_CHECKSUM;
    const rapidjson::Value* publicAddress = StringValueMember(*destination, "publicAddress");
    // The member has to exist, but its kind is judged only when it is copied.
    const rapidjson::Value* extraId = JsonMember(*destination, "extraId");
    if (!publicAddress || !extraId)
        return EC_WRONG_CHECKSUM;

    // Assigned to the copy before it is verified; a refusal below drops the copy and with it the
    // payload.
    updated.exchangeSigInfo = DepositPayload(*body, request);
    // The deposit is signed against this payload: one that names no partner, or whose signature
    // does not verify, would let any address and amount through.
    if (!IsFiatPurchase(request.fromCurrency)
        && (updated.exchangeSigInfo.sigType > EST_changeHero
            || !VerifyExchangeInfo(&updated.exchangeSigInfo, uint256_t(1), nullptr)))
        return EC_INVALID_SIGNATURE;

    updated.expectedTo = expectedTo.value_or(uint256_t(0));
    updated.depositAddress = JsonText(*publicAddress);
    // A text is taken as it is, and an unsigned number such as 42 becomes "42". Other kinds, null
    // among them, clear the field so that no extra id of an earlier deposit remains.
    if (extraId->IsString())
        updated.depositExtraId = JsonText(*extraId);
    else if (extraId->IsUint64())
        updated.depositExtraId = std::to_string(extraId->GetUint64());
    else
        updated.depositExtraId.clear();
    updated.validUntil = ClampedTime(*validUntil);
    const std::string bundleText = JsonText(*txBundle);
    // The hash covers the same text that is handed out as the bundle, with no reformatting in
    // between; a change to either text would make the two differ.
    updated.bundleHash = BundleHash(bundleText);
    updated.kycRequired = kycRequired->GetBool();
    // This member is optional: without it the record keeps the address it had before the call.
    if (const rapidjson::Value* kycAddress = StringValueMember(*body, "kycAddress"))
        updated.kycAddress = JsonText(*kycAddress);
    updated.exchangeTxString = JsonText(*txString);
    *record = std::move(updated);
    // Set last, after the record has been replaced, so a bundle is handed out only together with a
    // successful result.
    if (!IsFiatPurchase(request.fromCurrency))
        *bundle = bundleText;
    return EC_NO_ERROR;
}

uint16_t ReadExchangeSentReply(const backendReplyS& reply)
{
    if (reply.status != EC_NO_ERROR)
        return reply.status;
    if (!reply.body || !reply.body->IsString())
        return EC_WRONG_CHECKSUM;
    // The comparison is exact, so "ok" counts as another text.
    return JsonText(*reply.body) == "OK" ? EC_NO_ERROR : EC_WRONG_DATA;
}

uint16_t ReadExchangeCurrencyIdsReply(const backendReplyS& reply, std::vector<std::string>* ids)
{
    if (reply.status != EC_NO_ERROR)
        return reply.status;
    if (!reply.body || reply.body->IsNull())
        return EC_WRONG_CHECKSUM;
    if (!reply.body->IsArray())
        return EC_NO_ERROR;
    // Only an array gets this far, so the other answers leave the caller's former ids in place.
    ids->clear();
    for (const rapidjson::Value& id : reply.body->GetArray()) {
        if (!id.IsString())
            return EC_BAD_CURRENCY;
        ids->push_back(JsonText(id));
    }
    return EC_NO_ERROR;
}

// A failed request and a reply without usable records both give an empty list; a caller who must
// tell them apart has to look at the status of the reply.
std::vector<metaTransactionDetailS> ReadMetaTransactionsReply(const backendReplyS& reply)
{
    std::vector<metaTransactionDetailS> records;
    if (reply.status != EC_NO_ERROR || !reply.body || !reply.body->IsArray())
        return records;
    for (const rapidjson::Value& element : reply.body->GetArray()) {
        if (!element.IsObject())
            continue;
        const rapidjson::Value* kind = StringValueMember(element, "txType");
        const rapidjson::Value* details = ObjectMember(element, "txDetails");
        // Other kinds of transaction may share the array and are passed over without an error.
        if (!kind || JsonText(*kind) != "Exchange" || !details)
            continue;
        const std::optional<uint64_t> timestamp = Uint64Member(*details, "timestamp");
        const std::optional<uint32_t> status = Uint32Member(*details, "status");
        const std::optional<uint32_t> txType = Uint32Member(*details, "txType");
        // The two transaction ids need only be present, not be texts, so an exchange that has null
        // for its payout id is still listed.
        bool complete = timestamp && status && txType && JsonMember(*details, "payinTxId")
            && JsonMember(*details, "payoutTxId");
        for (const char* name : { "exchangeTxString", "exchangeId", "fromCurrency", "toCurrency",
                 "fromAmount", "toAmount", "kycAddress" })
            complete = complete && StringValueMember(*details, name);
        for (const char* name : { "fromAddress", "toAddress", "refundAddress" })
            complete = complete && ObjectMember(*details, name);
        // All members are checked before a record is begun, so no half-filled one can enter the
        // list. The loop over the addresses relies on this when it dereferences ObjectMember
        // without a test of its own.
        if (!complete)
            continue;
        metaTransactionDetailS record;
        record.recordKind = 0;
        record.status = *status;
        record.timestamp = *timestamp;
        // The list gets its full length first, because the assignments below go by index and do
        // not make it grow.
        record.fields.assign(MTF_count, std::string());
        auto& f = record.fields;
        f[MTF_fromCurrency] = TextOrEmpty(*details, "fromCurrency");
        f[MTF_toCurrency] = TextOrEmpty(*details, "toCurrency");
        f[MTF_fromAmount] = TextOrEmpty(*details, "fromAmount");
        f[MTF_toAmount] = TextOrEmpty(*details, "toAmount");
        f[MTF_payinTxId] = TextOrEmpty(*details, "payinTxId");
        f[MTF_payoutTxId] = TextOrEmpty(*details, "payoutTxId");
        const char* addresses[3] = { "fromAddress", "toAddress", "refundAddress" };
        for (int i = 0; i < 3; ++i) {
            const rapidjson::Value& address = *ObjectMember(*details, addresses[i]);
            // The step of 2 needs the address and extra id constants to alternate, in the order
            // from, to, refund: for i = 2 the refund address goes to MTF_fromAddress + 4.
            // Reordering those constants would put addresses into the wrong fields without an
            // error.
            f[MTF_fromAddress + 2 * i] = TextOrEmpty(address, "publicAddress");
            f[MTF_fromExtraId + 2 * i] = TextOrEmpty(address, "extraId");
        }
        f[MTF_exchangeTxString] = TextOrEmpty(*details, "exchangeTxString");
        f[MTF_exchangeId] = TextOrEmpty(*details, "exchangeId");
        f[MTF_txType] = std::to_string(*txType);
        f[MTF_kycAddress] = TextOrEmpty(*details, "kycAddress");
        records.push_back(std::move(record));
    }
    return records;
}

} // namespace tamber
