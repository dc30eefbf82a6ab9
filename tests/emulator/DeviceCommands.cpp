#include "emulator/DeviceCommands.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <regex>

namespace emu {

namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

// The request text without the spaces that padded it to whole blocks.
std::string RequestText(const Request& request)
{
    std::string text(request.data.begin(), request.data.end());
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

void TextArray(rapidjson::Document& d, const char* name, const std::vector<std::string>& texts)
{
    rapidjson::Value list(rapidjson::kArrayType);
    for (const auto& t : texts)
        list.PushBack(rapidjson::Value(t.c_str(), d.GetAllocator()), d.GetAllocator());
    d.AddMember(rapidjson::Value(name, d.GetAllocator()), list, d.GetAllocator());
}

void Text(rapidjson::Document& d, const char* name, const std::string& text)
{
    d.AddMember(rapidjson::Value(name, d.GetAllocator()), rapidjson::Value(text.c_str(), d.GetAllocator()),
        d.GetAllocator());
}

void Number(rapidjson::Document& d, const char* name, int64_t value)
{
    d.AddMember(rapidjson::Value(name, d.GetAllocator()), rapidjson::Value(value), d.GetAllocator());
}

// The reply document of a command from the state; the status for a command the state refuses.
uint16_t Answer(uint8_t command, const std::string& text, DeviceState& s, const WalletStore& store,
    rapidjson::Document& d, std::vector<std::string>& violations)
{
    d.SetObject();
    const auto expectEmpty = [&] {
        if (!text.empty())
            violations.push_back("command " + std::to_string(command) + " with data \"" + text + "\"");
    };
    switch (command) {
    case DeviceCommands::kFirmwareVersion:
        expectEmpty();
        Text(d, "type", s.type);
        Number(d, "major", s.major);
        Number(d, "minor", s.minor);
        Number(d, "revision", s.revision);
        Text(d, "protoVer", s.protoVer);
        Text(d, "date", s.date);
        return 0x9000;
    case DeviceCommands::kAvailableSpace:
        expectEmpty();
        d.AddMember("free", rapidjson::Value(s.freeSpace), d.GetAllocator());
        d.AddMember("complete", rapidjson::Value(s.completeSpace), d.GetAllocator());
        return 0x9000;
    case DeviceCommands::kPkProtocols:
        expectEmpty();
        TextArray(d, "pkProtocols", s.pkProtocols);
        return 0x9000;
    case DeviceCommands::kHashing:
        expectEmpty();
        TextArray(d, "hashingAlgorithms", s.hashingAlgorithms);
        return 0x9000;
    case DeviceCommands::kSymmetric:
        expectEmpty();
        TextArray(d, "symmetricalAlgorithms", s.symmetricalAlgorithms);
        return 0x9000;
    case DeviceCommands::kExchangeSignatures:
        expectEmpty();
        TextArray(d, "exchangeSignatures", s.exchangeSignatures);
        return 0x9000;
    case DeviceCommands::kWalletTypes:
        expectEmpty();
        TextArray(d, "walletTypes", s.walletTypes);
        return 0x9000;
    case DeviceCommands::kSavedWalletTypes: {
        expectEmpty();
        // The types a test named, then those that hold wallets in the store.
        std::vector<std::string> saved = s.savedWalletTypes;
        for (const std::string& type : store.SavedTypes())
            if (std::find(saved.begin(), saved.end(), type) == saved.end())
                saved.push_back(type);
        TextArray(d, "savedWalletTypes", saved);
        return 0x9000;
    }
    case DeviceCommands::kAddressTypes: {
        static const std::regex form(R"re(\{ "type": "([\x21-\x7E]{8})" \})re");
        std::smatch match;
        if (!std::regex_match(text, match, form)) {
            violations.push_back("address-type request \"" + text + "\"");
            return 0x6A80;
        }
        auto entry = s.addressTypes.find(match[1]);
        if (entry == s.addressTypes.end())
            return 0x6A88;
        TextArray(d, "addressTypes", entry->second);
        return 0x9000;
    }
    case DeviceCommands::kSetDateTime: {
        static const std::regex form(R"re(\{"date":"(\d{4}-\d{2}-\d{2})", "time":"(\d{2}:\d{2}:\d{2})"\})re");
        std::smatch match;
        if (!std::regex_match(text, match, form)) {
            violations.push_back("clock request \"" + text + "\"");
            return 0x6A80;
        }
        s.clockDate = match[1];
        s.clockTime = match[2];
        return 0x9000;
    }
    default:
        return 0x6D00;
    }
}

void Mistype(rapidjson::Document& d, const std::string& name)
{
    auto member = d.FindMember(name.c_str());
    if (member == d.MemberEnd())
        return;
    if (member->value.IsString())
        member->value.SetInt(7);
    else
        member->value.SetString("x");
}

} // namespace

DeviceCommands::DeviceCommands(Emulator& emulator)
    : shared_(std::make_shared<Shared>())
{
    for (uint8_t command : { kFirmwareVersion, kAvailableSpace, kPkProtocols, kHashing, kSymmetric,
             kWalletTypes, kSavedWalletTypes, kAddressTypes, kExchangeSignatures, kSetDateTime }) {
        emulator.ExpectReplyMarker(command, command != kSetDateTime);
        emulator.SetHandler(command, [shared = shared_, store = store_, command](const Request& request) {
            std::lock_guard lock(shared->lock);
            rapidjson::Document d;
            const uint16_t status
                = Answer(command, RequestText(request), shared->state, *store, d, shared->violations);
            Reply reply = Finish(
                *shared, command, status, status != 0x9000 || command == kSetDateTime ? nullptr : &d);
            if (status != 0x9000 || !shared->state.askUser.count(command))
                return reply;
            // Held like a wallet command the user must confirm: the answer comes with the confirmation.
            OnConfirm([answer = reply]() { return answer; });
            return Reply{ 0x9000, {}, true };
        });
    }
    // Wallet, PIN, identity, display, exchange-order and device-data commands.
    InstallWalletCommands(emulator);
}

Reply DeviceCommands::Finish(Shared& shared, uint8_t command, uint16_t status, rapidjson::Document* d)
{
    ReplyKnob knob;
    if (auto found = shared.knobs.find(command); found != shared.knobs.end()) {
        knob = found->second;
        if (found->second.times > 0 && --found->second.times == 0)
            shared.knobs.erase(found);
    }
    if (knob.status != 0x9000)
        return Reply{ knob.status, {}, false };
    if (knob.text)
        return Reply{ status, std::vector<uint8_t>(knob.text->begin(), knob.text->end()), false };
    if (!d)
        return Reply{ status, {}, false };
    if (!knob.dropMember.empty() && d->IsObject())
        d->RemoveMember(knob.dropMember.c_str());
    if (!knob.mistypeMember.empty() && d->IsObject())
        Mistype(*d, knob.mistypeMember);
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    d->Accept(writer);
    std::string text(buffer.GetString(), buffer.GetSize());
    if (knob.notJson)
        text = "{\"" + text;
    if (knob.byteOrderMark)
        text = "\xEF\xBB\xBF" + text;
    return Reply{ status, std::vector<uint8_t>(text.begin(), text.end()), false };
}

DeviceCommands::Access DeviceCommands::State()
{
    return { std::unique_lock(shared_->lock), shared_->state };
}

void DeviceCommands::SetKnob(uint8_t command, const ReplyKnob& knob)
{
    std::lock_guard lock(shared_->lock);
    shared_->knobs[command] = knob;
}

std::vector<std::string> DeviceCommands::Violations() const
{
    std::lock_guard lock(shared_->lock);
    return shared_->violations;
}

void DeviceCommands::ClearViolations()
{
    std::lock_guard lock(shared_->lock);
    shared_->violations.clear();
}

} // namespace emu
