/*
 * Builds JSON requests for the backend, sends them and checks the envelope around each reply.
 * BackendRequestBody composes the body, Post or PostAsync sends it, and both pass the answer to
 * ReadBackendEnvelope, which sets a status and, on success, a pointer to the "responseBody" value.
 * BackendAmount, BackendCount and BackendText then take typed fields out of such an object. The
 * constructor prepares the host, the URL prefix of each chain and the other services that
 * DelegateFor can name for an operation.
 */
#include "web/WebServiceHalvern.h"

#include "codec/AmountText.h"
#include "codec/JsonBody.h"
#include "codec/JsonText.h"
#include "codec/WalletTypeCodes.h"
#include "currency/CurrencyGroestlCoin.h"
#include "web/BackendError.h"
#include "web/EvmReplyCheck.h"
#include "web/ExplorerReplyText.h"
#include "web/HttpAsioClient.h"
#include "web/Providers.h"

#include <tamberlib/BackendSettings.h>
#include <tamberlib/LibraryVersionSettings.h>
#include <tamberlib/StatusWords.h>
#include <tamberlib/WebServiceTypes.h>

#include <cstdlib>
#include <cstring>

namespace tamber {

namespace {

// The exact codes the backend answers; a code not listed (a testnet code among them) is refused.
const std::set<walletTypeE>& BackendTypes()
{
    // Built on the first call and then shared. C++ makes this initialization safe across threads,
    // and the returned reference stays valid for the rest of the program.
    static const std::set<walletTypeE> types = [] {
        std::set<walletTypeE> set;
        for (uint32_t code : {
                 0u, 1u, 3u, 4u, 5u, 8u, // Bitcoin family
                 6u, 7u, // XRP, Stellar
                 0x60000u, 0xC0000u, 0xE0000u, // EOS, Velas, Cardano
                 0x100000u, 0x101000u, // Polkadot, Kusama
                 0x1000000u, 0x1006000u, 0x1007000u, // Ethereum, Cronos, Avalanche
                 0x140000u, // Crypto.org
                 0x120000u, 0x121000u, // Solana, Velas native
                 0x23000000u, 0x2B000000u, 0x23006000u, 0x23007000u, 0x220C0000u, 0x260E0000u,
                 0x28120000u, 0x28121000u, // tokens
             })
            set.insert(static_cast<walletTypeE>(code));
        return set;
    }();
    return types;
}

// Packs the first two parts of a version into one comparable number: "2.71.3" gives 2 * 10000 + 71
// = 20071, and "2" gives 20000. Later parts are ignored, and a part that is not a number makes the
// result 0. The order of versions holds as long as the second part stays below 10000.
uint64_t VersionNumber(const std::string& version)
{
    const size_t first = version.find('.');
    const size_t second = first == std::string::npos ? std::string::npos : version.find('.', first + 1);
    const auto major = DecimalUint64(version.substr(0, first));
    // For "2.71.3" the dots are at 1 and 4, so the second part starts at 2 and has 4 - 1 - 1 = 2
    // characters. The length is computed only when there is a second dot, since npos must not
    // enter the subtraction.
    const auto minor = first == std::string::npos
        ? std::optional<uint64_t>(0)
        : DecimalUint64(version.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1));
    return major && minor ? *major * 10000 + *minor : 0;
}

// DelegateFor clears this bit so that a testnet code is compared as its main network: 0x41006000
// becomes 0x01006000.
constexpr uint32_t kTestnetBit = 0x40000000;

bool IsXrp(walletTypeE type)
{
    return type == WT_ripple || baseType(type) == 0x40000;
}

} // namespace

// ---- Request bodies -------------------------------------------------------------------------

void BackendRequestBody::Name(std::string_view name)
{
    // The text itself shows whether a member came before; no counter is kept. More than the
    // opening character, other than a bare "{ ", means a comma is due. Plain gives
    // {"a":"x","b":"y"}, and SpacedOpen gives { "a":"x", "b":"y"}.
    if (text_.size() > 1 && text_ != "{ ")
        text_ += layout_ == BackendBodyLayout::Plain ? "," : ", ";
    else if (text_.size() == 1 && layout_ == BackendBodyLayout::SpacedOpen)
        text_ += ' ';
    text_ += '"';
    text_ += JsonStringContents(name);
    // The text now ends in a colon, so the caller must append a value before the next Name.
    text_ += "\":";
}

BackendRequestBody& BackendRequestBody::Text(std::string_view name, std::string_view value)
{
    Name(name);
    text_ += '"';
    text_ += JsonStringContents(value);
    text_ += '"';
    return *this;
}

// Sends the values as one text, not as a JSON array: {"a", "", "b"} becomes "a,b". Empty values
// are dropped so that no doubled comma appears, and a list with nothing left still writes the
// member, with an empty text.
BackendRequestBody& BackendRequestBody::List(std::string_view name, const std::vector<std::string>& values)
{
    std::string joined;
    for (const std::string& value : values) {
        if (value.empty())
            continue;
        if (!joined.empty())
            joined += ',';
        joined += value;
    }
    return Text(name, joined);
}

// The value goes in unescaped, so it must already be one complete JSON value; a text would need
// its own quotes.
BackendRequestBody& BackendRequestBody::Raw(std::string_view name, std::string_view json)
{
    Name(name);
    text_ += json;
    return *this;
}

// ---- Reply envelope -------------------------------------------------------------------------

namespace {

// The status the HTTPS engine gives a request that got no reply.
constexpr int32_t kNoReplyStatus = 408;

} // namespace

bool IsServerError(int32_t httpStatus)
{
    return httpStatus >= 500 && httpStatus <= 599;
}

// The caller must set reply.httpStatus first, because two of the decisions below read it. The
// checks run from the outside in: the connection, the JSON, the shape of "responseBody", the error
// code, the HTTP status.
void ReadBackendEnvelope(int32_t verifyError, const std::vector<char>& body, backendReplyS& reply,
    char* providerName, BackendBodyCheck check)
{
    // Stays null on every path except the successful last one. There it points into
    // reply.document, so it is valid only as long as that document is.
    reply.body = nullptr;
    if (verifyError != 0) {
        reply.status = EC_SECURED_TRANSMISSION_NOT_SUPPORTED;
        return;
    }
    // No answer came at all (the engine's 408 without a body: no connection, a timeout, a reply
    // cut off): the server could not be reached, which an answer that does not read is not.
    if (reply.httpStatus == kNoReplyStatus && body.empty()) {
        reply.status = EC_SERVICE_NOT_AVAILABLE;
        return;
    }
    // The verdict for the early returns that follow: a body that is no JSON object, lacks one of
    // the two members, or has the wrong kind of "responseBody".
    reply.status = EC_WRONG_CHECKSUM;
    if (!ParseReplyJson(body, reply.document) || !reply.document.IsObject())
        return;
    const rapidjson::Value* errorCode = JsonMember(reply.document, "errorCode");
    const rapidjson::Value* responseBody = JsonMember(reply.document, "responseBody");
    if (!errorCode || !responseBody)
        return;
    // Comes before the error code is read, so under NotNull a reply with an error code and a null
    // "responseBody" ends as EC_WRONG_CHECKSUM and the code is not mapped.
    if ((check == BackendBodyCheck::Object && !responseBody->IsObject())
        || (check == BackendBodyCheck::Array && !responseBody->IsArray())
        || (check == BackendBodyCheck::NotNull && responseBody->IsNull()))
        return;
    // Any integer here, 0 included, goes through mapBackendError and leaves body null. The
    // function goes on towards success only with a value that is not an integer, such as null. An
    // integer code also takes precedence over a 5xx status, which is tested further down.
    if (errorCode->IsInt64()) {
        reply.status = mapBackendError(errorCode->GetInt64());
        return;
    }
    if (errorCode->IsUint64()) { // above the signed range: no known code
        reply.status = EC_WRONG_CHECKSUM;
        return;
    }
    // The buffer must have room for 128 bytes. It is filled before the server-error test, so a
    // name can be present although the status reports a failure.
    if (providerName) {
        const rapidjson::Value* metadata = JsonMember(reply.document, "metadata");
        if (metadata && metadata->IsObject()) {
            if (auto name = JsonString(*metadata, "providedBy"))
                CopyToBuffer(providerName, 128, *name);
        }
    }
    // A server error is never a success, whatever its body holds.
    if (IsServerError(reply.httpStatus)) {
        reply.status = EC_SERVICE_NOT_AVAILABLE;
        return;
    }
    reply.status = EC_NO_ERROR;
    reply.body = responseBody;
}

// Accepts an amount only as JSON text; a JSON number is refused even if its value would fit. On
// false, *out keeps its old value, so a caller's default survives.
bool BackendAmount(const rapidjson::Value& object, const char* name, uint256_t* out)
{
    const rapidjson::Value* value = JsonMember(object, name);
    if (!value || !value->IsString())
        return false;
    const auto amount = ReadAmount(std::string_view(value->GetString(), value->GetStringLength()));
    if (!amount)
        return false;
    *out = *amount;
    return true;
}

// The same contract as BackendAmount for a 64-bit decimal: the text "42" gives 42, while the bare
// number 42 gives false.
bool BackendCount(const rapidjson::Value& object, const char* name, uint64_t* out)
{
    const rapidjson::Value* value = JsonMember(object, name);
    if (!value || !value->IsString())
        return false;
    const auto count = DecimalUint64(std::string(value->GetString(), value->GetStringLength()));
    if (!count)
        return false;
    *out = *count;
    return true;
}

bool BackendText(const rapidjson::Value& object, const char* name, std::string* out)
{
    auto text = JsonString(object, name);
    if (!text)
        return false;
    *out = std::move(*text);
    return true;
}

// ---- The client -----------------------------------------------------------------------------

WebServiceHalvern::WebServiceHalvern(LogFunction log, RegisterRequestFunction registerRequest,
    UnregisterRequestFunction unregisterRequest, Providers* core, const WebServiceSettingsMap&,
    const WebServiceSettingsMap&)
    : WebService(WS_halvern, "Halvern", std::move(log), std::move(registerRequest), std::move(unregisterRequest),
        core, {}, {})
    , host_(Host())
{
    // The two settings maps are ignored and the base class gets empty ones; the supported types
    // come from the fixed set above instead.
    ReplaceSupportedTypes(BackendTypes());
    currencies_.emplace(WT_groestlCoin, std::make_unique<CurrencyGroestlCoin>());
    // Looked up once, during construction, so these services must already be registered in core by
    // then.
    if (core) {
        ripple_ = core->FindServiceById(WS_rippleApi);
        subScan_ = core->FindServiceById(WS_subscan);
        solScan_ = core->FindServiceById(WS_SolScan);
        etherScan_ = core->FindServiceById(WS_EtherScan);
    }
    // Stored without the scheme, which ChainUrl puts in front, and with a closing slash, so a
    // method name can follow directly. host_ is set in the initializer list, before this loop
    // reads it.
    for (const auto& [code, ticker] : nativeTickerMap())
        chainUrls_[code] = host_ + "/api-live/blockChain/" + ticker + "/";
    apiVersion_ = VersionNumber(KETTARA_LIBRARY_VERSION);
}

WebServiceHalvern::~WebServiceHalvern()
{
    // Done in the destructor's body because the members still exist at this point; they are
    // destroyed right after it.
    FinishSideRequests();
}

// A non-empty environment variable wins over the built-in host, and an empty one counts as not
// set. The value is copied at once, since the pointer from getenv can become invalid when the
// environment changes. The client keeps the result from its construction, so later changes have no
// effect on it.
std::string WebServiceHalvern::Host()
{
    const char* host = std::getenv("KETTARA_BACKEND_HOST");
    return host && *host ? std::string(host) : std::string(KETTARA_BACKEND_HOST);
}

// The path must come without a leading slash, as the prefix already ends with one.
std::string WebServiceHalvern::BackendUrl(std::string_view path) const
{
    return "https://" + host_ + "/api-live/" + std::string(path);
}

// Returns an empty text for a type without a ticker, so a caller has to test for that before
// sending.
std::string WebServiceHalvern::ChainUrl(walletTypeE type, std::string_view method) const
{
    const auto found = chainUrls_.find(type);
    if (found == chainUrls_.end())
        return {};
    return "https://" + found->second + std::string(method);
}

// Picks the service that takes over an operation for a type; null means that there is none. Some
// choices depend on settings and some do not: for XRP without settings, Transactions still yields
// ripple_, whereas Balance yields null.
WebService* WebServiceHalvern::DelegateFor(DelegatedOperation operation, walletTypeE type) const
{
    const uint32_t base = baseType(type);
    const bool xrp = IsXrp(type);
    const bool solana = base == BT_solana;
    const bool polkadot = (type & WTM_family) == BT_polkadot;
    const uint32_t network = static_cast<uint32_t>(parentType(type)) & ~kTestnetBit;
    const bool cronos = network == WT_cronos;
    const bool erc721 = (type & WTM_kind) == (CCT_Erc721 & WTM_kind) && network == WT_ethereum;
    // A network has settings here when the user (or the endpoint list) configured a provider
    // for it; the explorers' own built-in endpoints do not count.
    const bool configured = HasTypeSettings(parentType(type));
    // Wraps the choices that need settings. Cases that return a service directly, such as
    // FeeForMessage for Solana, apply without them.
    auto when = [configured](WebService* explorer) { return configured ? explorer : nullptr; };
    switch (operation) {
    case DelegatedOperation::Balance:
    case DelegatedOperation::SendTransaction:
    case DelegatedOperation::AddressExists:
        if (xrp)
            return when(ripple_);
        return solana ? when(solScan_) : nullptr;
    case DelegatedOperation::Nonce:
        return xrp ? when(ripple_) : nullptr;
    case DelegatedOperation::FeeForMessage:
        return solana ? solScan_ : nullptr;
    case DelegatedOperation::UnspentTransactions:
    case DelegatedOperation::Transactions:
        if (xrp)
            return ripple_;
        if (solana)
            return when(solScan_);
        if (polkadot)
            return subScan_;
        // Ethereum NFT histories come from the explorer too.
        return cronos || (erc721 && operation == DelegatedOperation::Transactions) ? etherScan_ : nullptr;
    case DelegatedOperation::TransactionDetails:
        if (xrp)
            return when(ripple_);
        if (polkadot)
            return subScan_;
        return cronos ? etherScan_ : nullptr;
    case DelegatedOperation::TransactionStatus:
        if (xrp)
            return when(ripple_);
        if (solana)
            return solScan_;
        return polkadot ? subScan_ : nullptr;
    }
    // Reached only by a value outside the cases listed above.
    return nullptr;
}

backendReplyS WebServiceHalvern::Post(
    const std::string& url, const std::string& body, const requestOptionsS& options) const
{
    backendReplyS reply;
    // A GET carries no body, so options.get is honoured only when the body is empty; otherwise the
    // request goes out with its JSON.
    const bool get = options.get && body.empty();
    auto answer = HttpAsioClient::OpenUrlSync(url, get ? std::string() : body, get ? "" : "application/json",
        options.timeoutSecs, 3, {}, !options.log);
    // Must precede the envelope check, which tells an unreachable server from an unreadable answer
    // by this status.
    reply.httpStatus = answer.status;
    ReadBackendEnvelope(answer.verifyError, answer.body, reply, options.providerName, options.check);
    return reply;
}

// The result tells only whether the request was started; the outcome of the exchange reaches the
// handler. Of the options, just check and log are used here, so timeoutSecs, get and providerName
// have no effect.
uint16_t WebServiceHalvern::PostAsync(const std::string& url, const std::string& body,
    BackendReplyHandler handler, const requestOptionsS& options) const
{
    auto shared = std::make_shared<BackendReplyHandler>(std::move(handler));
    // Copied out because options is a reference that may be gone by the time the reply arrives.
    const BackendBodyCheck check = options.check;
    auto onReply = [shared, check](const AsioReplyS* answer) {
        backendReplyS reply;
        static const std::vector<char> kEmpty;
        // A missing answer is given the 408 status with an empty body, the pair that
        // ReadBackendEnvelope turns into EC_SERVICE_NOT_AVAILABLE. Synchronous and asynchronous
        // callers thus see the same status for an unreachable server.
        reply.httpStatus = answer ? answer->statusCode : 408;
        ReadBackendEnvelope(answer ? answer->verifyError : 0, answer ? answer->body : kEmpty, reply, nullptr, check);
        // An empty handler is allowed and skipped, since calling an empty std::function would
        // throw. The reply is local to this callback, so a handler must copy what it wants to
        // keep, including anything behind reply.body.
        if (*shared)
            (*shared)(reply);
        return true;
    };
    if (!HttpAsioClient::OpenUrlAsync(url, body, std::move(onReply), "application/json", {}, !options.log))
        return EC_CONDITIONS_NOT_SATISFIED;
    return EC_NO_ERROR;
}

} // namespace tamber
