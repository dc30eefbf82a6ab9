// The wallet, PIN, identity, display, exchange-order and device-data commands of the emulated
// device, answered from its wallet store. Requests are checked against their exact forms; wallets
// are found by type and address, passwords checked against their digests, a locked device refuses,
// full storage is reported, and commands the state lists in askUser wait for the user, changing
// nothing when refused.
#include "emulator/DeviceCommands.h"
#include "emulator/ItemBlock.h"

#include "codec/TextCodecs.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <openssl/rand.h>
#include <openssl/sha.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <regex>

namespace emu {

namespace {

// Status of success. It is also the only status after which the handler runs an effect or waits
// for the user; any other status ends the command with the state its body left.
constexpr uint16_t kOk = 0x9000;
// Answered when publicIDSize is too small for the new address; this reply carries data, the
// neededSize member.
constexpr uint16_t kWrongLength = 0x6700;
constexpr uint16_t kSecurity = 0x6982; // locked, or a wrong password
// The command does not fit the device's present state: a PIN entered when none is set, or binary
// items that no action waits for.
constexpr uint16_t kConditions = 0x6985;
// The request has the wrong form, a member belongs to another protocol version, or a decoded value
// has the wrong size.
constexpr uint16_t kWrongData = 0x6A80;
// No wallet, or no data item, answers to the type and the address or ID given.
constexpr uint16_t kNotFound = 0x6A83;
// Besides a type missing from state.walletTypes, this answers a copy to a type whose curve differs
// from the wallet's.
constexpr uint16_t kUnknownType = 0x6A88;
constexpr uint16_t kExists = 0x6A8A;
constexpr uint16_t kFull = 0x910E;

// Pieces of the request forms.
const std::string kId = R"([\x21\x23-\x7E]{8})";
// The digit 0 and the letters I, O and l are left out, as Base58 has none of them. The star lets
// an empty text match, so a value that must not be empty needs a check of its own after the form
// check.
const std::string kB58 = "[1-9A-HJ-NP-Za-km-z]*";
// A JSON string with its quotes: escaped pairs are allowed, while bare quotes, backslashes and
// control characters are not. The pattern sees the escaped text, whereas Member returns the
// unescaped one.
const std::string kStr = R"("(?:[^"\\\x00-\x1f]|\\.)*")";

// Accepts both the plain and the hashed member, with no space after the colon. Which of the two is
// right depends on the protocol version, and PasswordOf judges that later, so the form check alone
// does not settle it.
std::string Password(const std::string& name)
{
    return "(?:\"" + name + "\":\"" + kB58 + "\"|\"" + name + "Hash\":\"" + kB58 + "\")";
}

// Trailing spaces are dropped because Form compares the whole text, and a space after the closing
// brace would make it fail. A request of nothing but spaces becomes empty, which the commands
// without a request accept.
std::string Text(const Request& request)
{
    std::string text(request.data.begin(), request.data.end());
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

// Turns the version text into one comparable number, major times 100 plus minor: "1.1" gives 101
// and "1" gives 100. A text that does not start with a number gives 0, which the callers treat as
// the older protocol because it is below 101. The minor part is taken modulo 256, so "1.256" also
// gives 100.
uint32_t ProtocolOf(const DeviceState& s)
{
    const auto dot = s.protoVer.find('.');
    try {
        const uint32_t major = uint32_t(std::stoul(s.protoVer.substr(0, dot)));
        const uint32_t minor
            = dot == std::string::npos ? 0 : uint32_t(std::stoul(s.protoVer.substr(dot + 1)));
        return major * 100 + minor % 256;
    } catch (...) {
        return 0;
    }
}

// A missing member and one that is not a string both read as an empty text. Callers that must tell
// these from an empty string rely on Form or HasMember. The length is passed on, so a zero
// character inside the string does not cut it short.
std::string Member(const rapidjson::Value& v, const char* name)
{
    auto m = v.FindMember(name);
    return m != v.MemberEnd() && m->value.IsString()
        ? std::string(m->value.GetString(), m->value.GetStringLength())
        : std::string();
}

// The decoder's result is not looked at: the callers have matched the text against kB58 first, and
// those that need a certain length, such as 32 bytes for a key, check the size themselves.
std::vector<uint8_t> Decoded(const std::string& base58)
{
    std::vector<uint8_t> bytes;
    tamber::Base58Decode(base58, bytes, 0);
    return bytes;
}

// An empty vector gives an empty text without asking the encoder, so a wallet without user data is
// reported with an empty member.
std::string Encoded(const std::vector<uint8_t>& bytes)
{
    return bytes.empty() ? std::string() : tamber::Base58Encode(bytes.data(), bytes.size(), 0);
}

std::string Compact(const rapidjson::Value& v)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    v.Accept(writer);
    return std::string(buffer.GetString(), buffer.GetSize());
}

// The digest the request's password member stands for, in the form the protocol version asks for.
std::optional<Digest> PasswordOf(const rapidjson::Value& request, const std::string& name, uint32_t protocol,
    std::vector<std::string>& violations)
{
    // From protocol 101 on the hashed member is required, below it the plain one. A plain password
    // at 101, or a hash at 100, is recorded as a violation and gives nothing, which the callers
    // answer with kWrongData.
    const bool hashed = request.HasMember((name + "Hash").c_str());
    if (hashed != (protocol >= 101)) {
        violations.push_back("password member \"" + name + "\" in the form of another protocol version");
        return std::nullopt;
    }
    Digest digest{};
    if (hashed) {
        const std::vector<uint8_t> bytes = Decoded(Member(request, (name + "Hash").c_str()));
        // The pattern admits Base58 text of any length, so the size is checked here before the
        // copy into the fixed array, which would otherwise be overrun or only partly filled.
        if (bytes.size() != digest.size()) {
            violations.push_back("password digest of " + std::to_string(bytes.size()) + " bytes");
            return std::nullopt;
        }
        std::copy(bytes.begin(), bytes.end(), digest.begin());
    } else {
        // The digest is taken over the Base58 text as it stands, not over the bytes it decodes to.
        // That makes it equal to the digest a newer host sends for the same password, so a stored
        // digest serves both forms.
        const std::string text = Member(request, name.c_str());
        SHA256(reinterpret_cast<const uint8_t*>(text.data()), text.size(), digest.data());
    }
    return digest;
}

// The name is copied into the document's allocator because it comes as a plain pointer, not as a
// literal RapidJSON could refer to. The value is moved in, so it must have been made with the same
// document's allocator.
void Add(rapidjson::Document& d, const char* name, rapidjson::Value value)
{
    d.AddMember(rapidjson::Value(name, d.GetAllocator()), value, d.GetAllocator());
}

// Copies the text into the allocator of d, so the value may outlive the string it came from. It
// must end up in d or in a value that shares its allocator.
rapidjson::Value TextValue(const std::string& text, rapidjson::Document& d)
{
    return rapidjson::Value(text.c_str(), rapidjson::SizeType(text.size()), d.GetAllocator());
}

// Bit 1 is hidden, bit 2 is secure and bit 4 is backedUp; the members are written in another order
// than the bits. Bits 5, for example, give hidden 1, backedUp 1, secure 0. The set command uses
// the same bits, so the two must change together.
rapidjson::Value StatusObject(uint16_t bits, rapidjson::Document& d)
{
    rapidjson::Value status(rapidjson::kObjectType);
    status.AddMember("hidden", (bits & 1) ? 1 : 0, d.GetAllocator());
    status.AddMember("backedUp", (bits & 4) ? 1 : 0, d.GetAllocator());
    status.AddMember("secure", (bits & 2) ? 1 : 0, d.GetAllocator());
    return status;
}

// The binary item block of command 0x41; nothing when it is malformed.
std::optional<Items> ReadItems(const std::vector<uint8_t>& data)
{
    Items items;
    std::string problem;
    if (!ParseItemBlock(data, items, problem))
        return std::nullopt;
    return items;
}

} // namespace

// Sets what the next binary item block is handed to, replacing an action still waiting. The
// kExtraData handler takes it out when a block arrives, so one call serves one block. It takes the
// shared lock, so code that already runs under that lock sets the field directly instead.
void DeviceCommands::ExpectExtraData(ExtraDataAction action)
{
    std::lock_guard lock(shared_->lock);
    shared_->extraData = std::move(action);
}

// Registers one handler per command, nearly all through install, which does the common work:
// reading the JSON, refusing while locked, waiting for the user and finishing the reply. A body
// checks the request and returns an Outcome; a change that must wait for confirmation goes into
// its effect, not into the body. Since effects can run after the handler has returned, they
// capture copies of the wallet and values they need, and nothing from Call.
void DeviceCommands::InstallWalletCommands(Emulator& emulator)
{
    using Document = rapidjson::Document;
    // Everything a command handler gets: the request's text and JSON, and the device's state.
    struct Call {
        // The members are references to locals of the handler or to the shared state, so a Call is
        // good only while its handler runs and holds the lock.
        const std::string& text;
        Document& request;
        DeviceState& state;
        WalletStore& store;
        Document& reply;
        std::vector<std::string>& violations;
        uint32_t protocol;
        // Records the problem with the request's text and returns false, so that a check can
        // return it directly. It does not choose the status; the body still has to return one.
        bool Violation(const std::string& what) const
        {
            violations.push_back(what + ": \"" + text + "\"");
            return false;
        }
        // The form check: the whole text must be the pattern.
        bool Form(const std::string& pattern) const
        {
            // The match covers spacing and member order too, so a request that is equal JSON but
            // written differently is refused. Bodies rely on this when they read members without
            // checking their presence or kind again.
            if (std::regex_match(text, std::regex(pattern)))
                return true;
            return Violation("request of another form");
        }
        bool Supported(const std::string& typeId) const
        {
            return std::find(state.walletTypes.begin(), state.walletTypes.end(), typeId)
                != state.walletTypes.end();
        }
    };
    // What a handler answers: a status, a reply document or not, and for the commands that wait for
    // the user, what happens once the user confirmed.
    struct Outcome {
        // Not explicit and with defaults, so a body can return a bare status in braces. The effect
        // is considered only with kOk; withData also counts with an error, as the neededSize
        // answer needs.
        Outcome(uint16_t s = kOk, bool data = false, std::function<void()> effect = nullptr)
            : status(s)
            , withData(data)
            , onConfirm(std::move(effect))
        {
        }
        uint16_t status;
        bool withData;
        std::function<void()> onConfirm;
    };
    using Body = std::function<Outcome(Call&)>;

    // The flags say, in order, whether the reply marker is expected, whether a locked device
    // refuses before the body runs, and whether the command takes no request at all. A command
    // that must work on a locked device, or that decides this itself, passes false for
    // lockedRefuses.
    const auto install = [&](uint8_t command, bool marker, bool lockedRefuses, bool emptyRequest, Body body) {
        emulator.ExpectReplyMarker(command, marker);
        emulator.SetHandler(command,
            [shared = shared_, store = store_, command, lockedRefuses, emptyRequest, body](
                const Request& request) {
                std::lock_guard lock(shared->lock);
                const std::string text = Text(request);
                Document json, reply;
                reply.SetObject();
                if (emptyRequest) {
                    // Data sent with such a command is recorded as a violation, but the command
                    // still runs, on an empty object.
                    if (!text.empty())
                        shared->violations.push_back(
                            "command " + std::to_string(command) + " with data \"" + text + "\"");
                    json.SetObject();
                } else if (json.Parse(text.c_str(), text.size()).HasParseError() || !json.IsObject()) {
                    shared->violations.push_back("request that is no JSON object: \"" + text + "\"");
                    return Finish(*shared, command, kWrongData, nullptr);
                }
                // Checked after parsing, so a request that is no JSON object gets kWrongData even
                // from a locked device, while a JSON object of the wrong form gets kSecurity, as
                // the body is not reached.
                if (lockedRefuses && store->Locked())
                    return Finish(*shared, command, kSecurity, nullptr);
                Call call{ text, json, shared->state, *store, reply, shared->violations,
                    ProtocolOf(shared->state) };
                Outcome outcome = body(call);
                if (outcome.status == kOk && shared->state.askUser.count(command)) {
                    // Busy now; the effect and the reply come once the user confirmed.
                    auto data = outcome.withData ? std::optional<std::string>(Compact(reply)) : std::nullopt;
                    // The reply is kept as text because the document it was built in ends with
                    // this handler. The guard above ends then too, so the effect takes the lock
                    // itself. When the user refuses, this function is not what answers, and the
                    // effect is left undone.
                    OnConfirm([shared, effect = outcome.onConfirm, data]() {
                        std::lock_guard again(shared->lock);
                        if (effect)
                            effect();
                        Reply done{ kOk, {}, false };
                        if (data)
                            done.data.assign(data->begin(), data->end());
                        return done;
                    });
                    Reply busy = Finish(*shared, command, kOk, outcome.withData ? &reply : nullptr);
                    busy.waitForUser = true;
                    return busy;
                }
                // Without a wait the effect runs here, still under the handler's lock, so an
                // effect must not take that lock itself in either case.
                if (outcome.status == kOk && outcome.onConfirm)
                    outcome.onConfirm();
                return Finish(*shared, command, outcome.status, outcome.withData ? &reply : nullptr);
            });
    };

    // Finds the wallet a request names (type and wallet members) and checks its password member.
    const auto walletWithPassword
        = [](Call& c, const char* passwordName, std::optional<StoredWallet>& wallet) {
              // The checks run in a fixed order that decides which status a request with several
              // mistakes gets: type, wallet, form of the password member, then the password. The
              // wallet is filled in before the password is compared, so callers must look at the
              // status before they use it. A null passwordName skips the password.
              const std::string type = Member(c.request, "type");
              if (!c.Supported(type))
                  return kUnknownType;
              wallet = c.store.Find(type, Member(c.request, "wallet"));
              if (!wallet)
                  return kNotFound;
              if (passwordName) {
                  const std::optional<Digest> digest
                      = PasswordOf(c.request, passwordName, c.protocol, c.violations);
                  if (!digest)
                      return kWrongData;
                  if (*digest != wallet->passwordDigest)
                      return kSecurity;
              }
              return kOk;
          };

    // The requests that name a wallet and carry its password: { "type", "wallet", password }.
    const auto passwordRequest = [walletWithPassword](Call& c, std::optional<StoredWallet>& wallet) {
        // The form is checked first, since the lookup that follows reads missing members as empty
        // texts.
        if (!c.Form(
                "\\{ \"type\": \"" + kId + "\", \"wallet\": " + kStr + ", " + Password("password") + " \\}"))
            return kWrongData;
        return walletWithPassword(c, "password", wallet);
    };

    // Creation and import. A new wallet's key is drawn once and kept until a wallet is made with
    // it, so a request refused as too small is answered with the size of the wallet that the retry
    // then makes.
    struct DrawnKeys {
        // A lock of its own for the drawn keys. It is taken inside the handler's lock and released
        // before the body returns, so the order is the same for every command that uses it.
        std::mutex lock;
        std::map<std::string, SecretKey> byType;
    };
    const auto drawn = std::make_shared<DrawnKeys>();
    // Builds the body for either command; they differ in the privateKey member and in where the
    // key comes from, and share the checks and the effect.
    const auto create = [store = store_, drawn](bool import) {
        return [store, drawn, import](Call& c) -> Outcome {
            const std::string pattern = "\\{ \"type\": \"" + kId + "\", " + Password("password")
                + ", \"userData\": \"" + kB58 + "\", " + (import ? "\"privateKey\": \"" + kB58 + "\", " : "")
                + "\"publicIDSize\": \"\\d{1,9}\"(, \"extraFields\":\\{.*\\})? \\}";
            if (!c.Form(pattern))
                return { kWrongData };
            const std::string type = Member(c.request, "type");
            if (!c.Supported(type))
                return { kUnknownType };
            const std::optional<Digest> password
                = PasswordOf(c.request, "password", c.protocol, c.violations);
            if (!password)
                return { kWrongData };
            std::optional<SecretKey> key;
            if (import) {
                const std::vector<uint8_t> bytes = Decoded(Member(c.request, "privateKey"));
                if (bytes.size() != 32)
                    return { kWrongData };
                key.emplace();
                std::copy(bytes.begin(), bytes.end(), key->begin());
            } else {
                // The key stays here under its type, so a second request for that type finds the
                // same one and therefore the same address. Without that, the retry could get an
                // address of another length than the size just reported.
                std::lock_guard lock(drawn->lock);
                auto kept = drawn->byType.find(type);
                if (kept == drawn->byType.end())
                    kept = drawn->byType.emplace(type, RandomSecret(CurveOf(type))).first;
                key = kept->second;
            }
            const std::string address = AddressOf(type, *key);
            // The pattern allows at most nine digits, so the conversion can neither fail nor
            // overflow.
            const size_t capacity = std::stoul(Member(c.request, "publicIDSize"));
            if (address.empty())
                return { kWrongData };
            // One more than the address length is needed. An address of 34 characters with
            // publicIDSize 34 is answered with neededSize 35, and a retry with 35 passes this
            // check with the same drawn key.
            if (capacity < address.size() + 1) {
                // Judged before anything is made: the wallet does not exist after this answer.
                Add(c.reply, "neededSize", rapidjson::Value(uint64_t(address.size() + 1)));
                return { kWrongLength, true };
            }
            // Full storage is judged before a duplicate, so importing a wallet that already exists
            // into a full store gives kFull. The copy command has these two checks the other way
            // round.
            if (c.store.Count() >= c.store.Capacity())
                return { kFull };
            if (c.store.Find(type, address))
                return { kExists };
            std::string extra;
            if (auto m = c.request.FindMember("extraFields"); m != c.request.MemberEnd()) {
                if (!m->value.IsObject())
                    return { kWrongData };
                extra = Compact(m->value);
            }
            if (!import) {
                // All checks have passed, so the drawn key is given up and the next generation for
                // this type draws another. The earlier returns leave it in place for a retry.
                std::lock_guard lock(drawn->lock);
                drawn->byType.erase(type);
            }
            Add(c.reply, "wallet", TextValue(address, c.reply));
            std::vector<uint8_t> userData = Decoded(Member(c.request, "userData"));
            // The address is already in the reply, while the wallet is added by the effect. The
            // effect holds copies of the key, digest and user data, as the request is gone by the
            // time a waiting user confirms.
            return { kOk, true, [store, type, key, password, userData, extra] {
                        store->Add(type, key, *password, userData, extra);
                    } };
        };
    };
    install(kGenerateWallet, true, true, false, create(false));
    install(kImportWallet, true, true, false, create(true));

    install(kRemoveWallet, false, true, false, [store = store_, passwordRequest](Call& c) -> Outcome {
        std::optional<StoredWallet> wallet;
        if (const uint16_t status = passwordRequest(c, wallet); status != kOk)
            return { status };
        // The wallet is copied into the effect and removed by type and address, so nothing refers
        // to the local optional after the body returns.
        return { kOk, false, [store, w = *wallet] { store->Remove(w.typeId, w.address); } };
    });

    install(kChangePassword, false, true, false, [store = store_, walletWithPassword](Call& c) -> Outcome {
        if (!c.Form("\\{ \"type\": \"" + kId + "\", \"wallet\": " + kStr + ", " + Password("oldPassword")
                + ", " + Password("newPassword") + " \\}"))
            return { kWrongData };
        // The form still demands a type here, but the type is not looked at when the wallet is
        // empty.
        if (Member(c.request, "wallet").empty()) {
            // No wallet: the device's global password and PIN. The old one must match the PIN set,
            // when there is one; the new one takes its place once the user confirmed.
            const std::optional<Digest> old = PasswordOf(c.request, "oldPassword", c.protocol, c.violations);
            const std::optional<Digest> fresh
                = PasswordOf(c.request, "newPassword", c.protocol, c.violations);
            // Both members are read before either is judged, so each one in the wrong form leaves
            // its own violation.
            if (!old || !fresh)
                return { kWrongData };
            if (!c.store.GlobalPinIs(*old))
                return { kSecurity };
            return { kOk, false, [store, digest = *fresh] { store->ChangeGlobalPin(digest); } };
        }
        std::optional<StoredWallet> wallet;
        if (const uint16_t status = walletWithPassword(c, "oldPassword", wallet); status != kOk)
            return { status };
        // The new password is read after the old one has been accepted, so a wrong old password is
        // answered kSecurity whatever the form of the new one.
        const std::optional<Digest> fresh = PasswordOf(c.request, "newPassword", c.protocol, c.violations);
        if (!fresh)
            return { kWrongData };
        return { kOk, false, [store, w = *wallet, digest = *fresh] {
                    // A new password id: what was remembered of the old password no longer applies.
                    store->Update(w.typeId, w.address, [&](StoredWallet& s) {
                        s.passwordDigest = digest;
                        ++s.passId;
                    });
                } };
    });

    // The status of the common check is the whole answer; nothing is changed and no data is
    // returned.
    install(kCheckPassword, false, true, false, [passwordRequest](Call& c) -> Outcome {
        std::optional<StoredWallet> wallet;
        return { passwordRequest(c, wallet) };
    });

    install(kCopyWallet, true, true, false, [store = store_, walletWithPassword](Call& c) -> Outcome {
        if (!c.Form("\\{ \"type\": \"" + kId + "\", \"newType\": \"" + kId + "\", \"wallet\": " + kStr + ", "
                + Password("password") + " \\}"))
            return { kWrongData };
        std::optional<StoredWallet> wallet;
        if (const uint16_t status = walletWithPassword(c, "password", wallet); status != kOk)
            return { status };
        const std::string newType = Member(c.request, "newType");
        // The copy uses the same secret key, which makes sense only on the same curve; a type of
        // another curve is refused as if unknown.
        if (!c.Supported(newType) || CurveOf(newType) != CurveOf(wallet->typeId))
            return { kUnknownType };
        const std::string address = AddressOf(newType, wallet->key);
        if (c.store.Find(newType, address))
            return { kExists };
        if (c.store.Count() >= c.store.Capacity())
            return { kFull };
        Add(c.reply, "wallet", TextValue(address, c.reply));
        return { kOk, true, [store, w = *wallet, newType] {
                    // The copy takes over the key, password digest, user data and extra fields.
                    // The status bits and password id of the original are not handed to Add.
                    store->Add(newType, w.key, w.passwordDigest, w.userData, w.extraFields);
                } };
    });

    install(kWalletUserData, true, false, false, [](Call& c) -> Outcome {
        const std::string type = Member(c.request, "type"), address = Member(c.request, "wallet");
        // The locked case is decided here, as install was told not to refuse. With nameWhileLocked
        // set, a locked device still gives its own data, asked for with empty type and address,
        // but no wallet's. This comes before the form check, so a malformed request for a wallet
        // gets kSecurity while locked.
        if (c.store.Locked() && !(c.state.nameWhileLocked && type.empty() && address.empty()))
            return { kSecurity };
        if (!c.Form("\\{ \"type\": \"(" + kId + ")?\", \"wallet\": " + kStr + " \\}"))
            return { kWrongData };
        std::vector<uint8_t> userData;
        std::string extra;
        std::optional<uint8_t> passId;
        if (type.empty() && address.empty()) {
            userData = c.store.DeviceUserData();
            extra = c.store.DeviceExtraFields();
            passId = c.store.DevicePassId();
        } else {
            // The type is not checked against the supported ones, so an unknown type ends in
            // kNotFound here rather than kUnknownType.
            const std::optional<StoredWallet> wallet = c.store.Find(type, address);
            if (!wallet)
                return { kNotFound };
            userData = wallet->userData;
            extra = wallet->extraFields;
            passId = wallet->passId;
        }
        Add(c.reply, "userData", TextValue(Encoded(userData), c.reply));
        if (!extra.empty()) {
            // The stored text is parsed again so that it appears as a JSON object and not as a
            // quoted string. The value is then copied into the reply, as the local document ends
            // with this block.
            Document fields(&c.reply.GetAllocator());
            fields.Parse(extra.c_str());
            Add(c.reply, "extraFields", rapidjson::Value(fields, c.reply.GetAllocator()));
        }
        if (passId)
            Add(c.reply, "passId", rapidjson::Value(unsigned(*passId)));
        return { kOk, true };
    });

    install(kSetWalletUserData, false, true, false, [store = store_](Call& c) -> Outcome {
        if (!c.Form("\\{ \"type\": \"(" + kId + ")?\", \"wallet\": " + kStr + ", \"userData\": \"" + kB58
                + "\"(, \"extraFields\":\\{.*\\})? \\}"))
            return { kWrongData };
        const std::string type = Member(c.request, "type"), address = Member(c.request, "wallet");
        std::vector<uint8_t> userData = Decoded(Member(c.request, "userData"));
        std::string extra;
        // Without extraFields the text stays empty, and the effect stores it as it is: leaving the
        // member out clears the wallet's earlier extra fields.
        if (auto m = c.request.FindMember("extraFields"); m != c.request.MemberEnd())
            extra = Compact(m->value);
        if (type.empty() && address.empty())
            return { kOk, false, [store, userData, extra] { store->SetDeviceUserData(userData, extra); } };
        // The wallet is looked up before any wait, so a request for an unknown one fails at once
        // and the user is not asked.
        if (!c.store.Find(type, address))
            return { kNotFound };
        return { kOk, false, [store, type, address, userData, extra] {
                    store->Update(type, address, [&](StoredWallet& w) {
                        w.userData = userData;
                        w.extraFields = extra;
                    });
                } };
    });

    install(kWalletStatus, true, true, false, [walletWithPassword](Call& c) -> Outcome {
        if (!c.Form("\\{ \"type\": \"" + kId + "\", \"wallet\": " + kStr + " \\}"))
            return { kWrongData };
        std::optional<StoredWallet> wallet;
        if (const uint16_t status = walletWithPassword(c, nullptr, wallet); status != kOk)
            return { status };
        rapidjson::Value status = StatusObject(wallet->status, c.reply);
        // The three members are moved to the top level of the reply, which therefore has no inner
        // status object, unlike the entries of the wallet list.
        for (auto& m : status.GetObject())
            c.reply.AddMember(
                rapidjson::Value(m.name, c.reply.GetAllocator()), m.value, c.reply.GetAllocator());
        return { kOk, true };
    });

    install(kSetWalletStatus, false, true, false, [store = store_, walletWithPassword](Call& c) -> Outcome {
        static const std::string piece = " \"(hidden|backedUp|secure)\": [01]";
        if (!c.Form("\\{ \"type\": \"" + kId + "\", \"wallet\": " + kStr + ", \"status\": \\{ (" + piece
                + ",)*" + piece + " \\} \\}"))
            return { kWrongData };
        std::optional<StoredWallet> wallet;
        if (const uint16_t status = walletWithPassword(c, nullptr, wallet); status != kOk)
            return { status };
        const rapidjson::Value& status = c.request["status"];
        // Named bits are sorted into those to set and those to clear; a bit not named is in
        // neither and keeps its value.
        uint16_t set = 0, clear = 0;
        for (const auto& [name, bit] : { std::pair{ "hidden", 1 }, { "backedUp", 4 }, { "secure", 2 } })
            if (auto m = status.FindMember(name); m != status.MemberEnd())
                (m->value.GetInt() ? set : clear) |= uint16_t(bit);
        return { kOk, false, [store, w = *wallet, set, clear] {
                    // Applied to the status at the time of the effect. With status 5, a request
                    // for secure 1 and hidden 0 gives set 2 and clear 1, so 5 becomes 7 and then
                    // 6: backedUp and secure.
                    store->Update(w.typeId, w.address,
                        [&](StoredWallet& s) { s.status = uint16_t((s.status | set) & ~clear); });
                } };
    });

    install(kWalletsOfTypes, true, true, false, [](Call& c) -> Outcome {
        if (!c.Form("\\{ \"type\": \"" + kId + "(," + kId
                + ")*\"(, \"details\": \"[A-Za-z]+(,[A-Za-z]+)*\")?\\}"))
            return { kWrongData };
        const std::vector<std::string> asked = tamber::SplitString(Member(c.request, "type"), ',', false);
        // AllTypes has eight characters like a type id, so the form lets it through. A device that
        // lists one type at a time refuses it, and a list of several, here.
        if (c.state.oneTypePerList && (asked.size() > 1 || asked[0] == "AllTypes"))
            return { kWrongData };
        std::vector<std::string> types;
        // AllTypes is replaced by the types the store has wallets saved under. Repeats are kept,
        // so a type named twice has its wallets listed twice.
        for (const std::string& type : asked)
            if (type == "AllTypes")
                for (const std::string& saved : c.store.SavedTypes())
                    types.push_back(saved);
            else
                types.push_back(type);
        const std::vector<std::string> details
            = tamber::SplitString(Member(c.request, "details"), ',', false);
        // The word all stands for every detail; without a details member none is wanted and an
        // entry has just type, address and passId.
        const auto wants = [&](const char* what) {
            return std::find(details.begin(), details.end(), what) != details.end()
                || std::find(details.begin(), details.end(), "all") != details.end();
        };
        rapidjson::Value list(rapidjson::kArrayType);
        auto& a = c.reply.GetAllocator();
        for (const std::string& type : types)
            for (const StoredWallet& w : c.store.Wallets(type)) {
                // The older form is an object whose wallets member holds bare address texts, so
                // the details asked for have no effect on it.
                if (c.state.olderWalletList) {
                    list.PushBack(TextValue(w.address, c.reply), a);
                    continue;
                }
                rapidjson::Value entry(rapidjson::kObjectType);
                entry.AddMember("type", TextValue(w.typeId, c.reply), a);
                entry.AddMember("address", TextValue(w.address, c.reply), a);
                entry.AddMember("passId", unsigned(w.passId), a);
                if (wants("status"))
                    entry.AddMember("status", StatusObject(w.status, c.reply), a);
                if (wants("userData"))
                    entry.AddMember("userData", TextValue(Encoded(w.userData), c.reply), a);
                if (wants("extraFields") && !w.extraFields.empty()) {
                    Document fields(&a);
                    fields.Parse(w.extraFields.c_str());
                    entry.AddMember("extraFields", rapidjson::Value(fields, a), a);
                }
                list.PushBack(entry, a);
            }
        if (c.state.olderWalletList) {
            c.reply.AddMember("wallets", list, a);
        } else {
            // In the newer form the reply itself is the array, so it is changed from the object
            // install made. The entries can be moved over because the list was built with the
            // reply's own allocator.
            c.reply.SetArray();
            for (auto& entry : list.GetArray())
                c.reply.PushBack(entry, a);
        }
        return { kOk, true };
    });

    install(kMaxInputs, false, true, false, [](Call& c) -> Outcome {
        if (!c.Form("\\{ \"type\": \"" + kId + "\", \"outputs\": [1-9][0-9]* \\}"))
            return { kWrongData };
        if (!c.Supported(Member(c.request, "type")))
            return { kUnknownType };
        // The answer is the number set in the device's state; the outputs member is checked for
        // its form but does not change it.
        Add(c.reply, "MaxInputs", rapidjson::Value(c.state.maxInputs));
        return { kOk, true };
    });

    install(kEnterPin, false, false, false, [store = store_](Call& c) -> Outcome {
        if (!c.Form("\\{ " + Password("password") + " \\}"))
            return { kWrongData };
        const std::optional<Digest> digest = PasswordOf(c.request, "password", c.protocol, c.violations);
        if (!digest)
            return { kWrongData };
        // Without a PIN set there is nothing to compare, so this is told apart from a wrong PIN.
        if (!c.store.HasGlobalPin())
            return { kConditions };
        if (!c.store.GlobalPinIs(*digest))
            return { kSecurity };
        // Unlocked once the user confirmed: a refused or given-up wait leaves the device locked.
        return { kOk, false, [store, entered = *digest] { store->EnterPin(entered); } };
    });

    install(kForgetPin, false, false, true, [](Call& c) -> Outcome {
        c.store.ForgetPin();
        return { kOk };
    });

    install(kDeviceId, true, false, true, [](Call& c) -> Outcome {
        // Decided here since install does not refuse this command while locked: the state says
        // whether the id may be read then.
        if (c.store.Locked() && !c.state.idWhileLocked)
            return { kSecurity };
        Add(c.reply, "deviceID", TextValue(Encoded(c.store.DeviceId()), c.reply));
        return { kOk, true };
    });

    install(kResetSeed, false, true, true, [](Call& c) -> Outcome {
        // Counted in the state instead of reseeding anything, so the number of requests can be
        // read from there.
        ++c.state.rngReseeds;
        return { kOk };
    });

    install(kDisplayPrivateKey, false, true, false, [store = store_, passwordRequest](Call& c) -> Outcome {
        std::optional<StoredWallet> wallet;
        if (const uint16_t status = passwordRequest(c, wallet); status != kOk)
            return { status };
        // The screen entry is made at once, before any confirmation, and holds the address, not
        // the key. The change of the wallet's status waits for the effect.
        c.state.screen.push_back("key:" + wallet->address);
        // A key that was shown is no longer secure, as on the device.
        return { kOk, false, [store, w = *wallet] {
                    store->Update(w.typeId, w.address, [](StoredWallet& s) { s.status = uint16_t(s.status & ~2u); });
                } };
    });

    install(kDisplayAddress, false, true, false, [](Call& c) -> Outcome {
        if (!c.Form("\\{ \"type\": \"" + kId + "\", \"address\": " + kStr + "(, \"extraInfo\":" + kStr
                + ")? \\}"))
            return { kWrongData };
        if (!c.Supported(Member(c.request, "type")))
            return { kUnknownType };
        // Put together in one allocation, as GCC 12 misreads `"literal" + text` (-Wrestrict).
        std::string shown = tamber::ConcatStrings({ "address:", Member(c.request, "address") });
        if (c.request.HasMember("extraInfo")) {
            // The extra text follows a bar: address abc with extraInfo xyz is shown as
            // address:abc|xyz. An empty extraInfo still leaves the bar, as the member's presence
            // decides.
            shown += '|';
            shown += Member(c.request, "extraInfo");
        }
        c.state.screen.push_back(shown);
        return { kOk };
    });

    install(kExchangeOrder, true, true, false, [](Call& c) -> Outcome {
        if (!c.Form("\\{ \"exchangeID\": " + kStr + ", \"fromCurrency\": " + kStr + ", \"toCurrency\": "
                + kStr + ", \"fromAmount\": \"(0|[1-9][0-9]*)\", \"fromAddress\": " + kStr
                + ", \"toAddress\": " + kStr + ", \"refundAddress\": " + kStr + " \\}"))
            return { kWrongData };
        // Emptied first so that the map holds the members of the latest order alone. The form has
        // made sure that every member is a string, which is what Member can read.
        c.state.lastExchangeOrder.clear();
        for (const auto& m : c.request.GetObject())
            c.state.lastExchangeOrder[m.name.GetString()] = Member(c.request, m.name.GetString());
        uint8_t random[10];
        RAND_bytes(random, sizeof random);
        // Ten random bytes give an id of 20 hex digits, new for each order.
        const std::string id = tamber::HexEncode(std::vector<uint8_t>(random, random + sizeof random), true);
        ++c.state.exchangeOrders;
        Add(c.reply, "exchangeTransactionID", TextValue(id, c.reply));
        return { kOk, true };
    });

    install(kDataAdd, true, true, false, [store = store_, shared = shared_](Call& c) -> Outcome {
        if (!c.Form("\\{ \"type\": \"" + kId + "\", (\"dataBinaryID\":0|\"data\":\"" + kB58 + "\") \\}"))
            return { kWrongData };
        const std::string kind = Member(c.request, "type");
        // From protocol 101 on the request must carry dataBinaryID, below it the data itself; the
        // form accepts either, so the version is checked separately.
        if (c.request.HasMember("dataBinaryID") != (c.protocol >= 101)) {
            c.Violation("data member in the form of another protocol version");
            return { kWrongData };
        }
        // Gives the bytes as a quoted and escaped JSON string, which the list command parses
        // again. The bytes a"b, for instance, are kept as "a\"b" with the outer quotes.
        const auto stored = [](const std::vector<uint8_t>& bytes) {
            // The device keeps the bytes and lists them as a text.
            Document d;
            d.SetString(reinterpret_cast<const char*>(bytes.data()), rapidjson::SizeType(bytes.size()),
                d.GetAllocator());
            return Compact(d);
        };
        if (c.protocol >= 101) {
            // The data follows as binary item 0; the id comes with that exchange.
            shared->extraData = [store, kind, stored](const std::map<uint32_t, std::vector<uint8_t>>& items) {
                auto item = items.find(0);
                if (item == items.end())
                    return Reply{ kWrongData, {}, false };
                const std::string id = std::to_string(store->AddItem(kind, stored(item->second)));
                // Written by hand, as the action returns a finished Reply and has no reply
                // document; an id of 7 gives {"ID":7}.
                const std::string text = "{\"ID\":" + id + "}";
                return Reply{ kOk, std::vector<uint8_t>(text.begin(), text.end()), false };
            };
            return { kOk };
        }
        const uint32_t id = c.store.AddItem(kind, stored(Decoded(Member(c.request, "data"))));
        Add(c.reply, "ID", rapidjson::Value(id));
        return { kOk, true };
    });

    // The binary items travel as the command's data (not JSON): a handler of its own.
    emulator.ExpectReplyMarker(kExtraData, false);
    // Skips what install does for the others: no JSON, no check for a locked device and no wait
    // for the user.
    emulator.SetHandler(kExtraData, [shared = shared_](const Request& request) {
        std::lock_guard lock(shared->lock);
        // The action is taken out before the block is read, so a malformed block uses it up too
        // and the command that expected the data must be sent again.
        ExtraDataAction action = std::exchange(shared->extraData, nullptr);
        if (!action)
            return Reply{ kConditions, {}, false };
        // Decryption padding: the block's own lengths say where it ends.
        std::optional<Items> items = ReadItems(request.data);
        if (!items) {
            shared->violations.push_back("a malformed binary item block");
            return Reply{ kWrongData, {}, false };
        }
        // Runs under the shared lock, so an action must not call anything that takes it, such as
        // ExpectExtraData.
        return action(*items);
    });

    install(kDataRemove, false, true, false, [](Call& c) -> Outcome {
        if (!c.Form("\\{ \"type\": \"" + kId + "\", \"ID\": (0|[1-9][0-9]*) \\}"))
            return { kWrongData };
        // The type here is a kind of data item and not a wallet type, so it is not checked against
        // the supported wallet types.
        return { c.store.RemoveItem(Member(c.request, "type"), c.request["ID"].GetUint()) ? kOk : kNotFound };
    });

    install(kDataList, true, true, false, [](Call& c) -> Outcome {
        if (!c.Form("\\{ \"type\": \"" + kId + "\" \\}"))
            return { kWrongData };
        // Made an array before the loop, so a type without items gives an empty array and success,
        // not an error.
        c.reply.SetArray();
        auto& a = c.reply.GetAllocator();
        for (const DataItem& item : c.store.Items(Member(c.request, "type"))) {
            rapidjson::Value entry(rapidjson::kObjectType);
            entry.AddMember("ID", item.id, a);
            entry.AddMember("type", TextValue(item.kindId, c.reply), a);
            Document data(&a);
            // The stored text is JSON, so it is parsed and put in as a value; adding it as a text
            // would quote and escape it a second time.
            data.Parse(item.data.c_str());
            entry.AddMember("data", rapidjson::Value(data, a), a);
            c.reply.PushBack(entry, a);
        }
        return { kOk, true };
    });
}

} // namespace emu
