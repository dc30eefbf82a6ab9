/*
 * Answers the firmware, backup, restore and card commands of the emulated device, with the card's
 * files held in memory. The constructor registers handlers that lead to Answer, which either
 * starts an operation or takes an image. Firmware updates and host restores need two requests: a
 * confirmed start message marks the channel in the awaiting map, and the next request of that
 * command on the channel carries the image. Changes that depend on the user run in a callback once
 * the reply is confirmed. One lock guards the state, the awaiting map and the recorded violations.
 */
#include "emulator/ImageCommands.h"

#include "emulator/Base58.h"
#include "emulator/RequestScanner.h"

#include "codec/TextCodecs.h"

#include <openssl/sha.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <ctime>

namespace emu {

namespace {

constexpr uint16_t kOk = 0x9000;
// The most image bytes one block carries; CheckFirstBlock derives the expected block count from
// it.
constexpr size_t kBlock = 7424;

// Does no bounds check: the caller must know that at + 4 lies within the data.
uint32_t Le32At(const std::vector<uint8_t>& d, size_t at)
{
    return uint32_t(d[at]) | uint32_t(d[at + 1]) << 8 | uint32_t(d[at + 2]) << 16 | uint32_t(d[at + 3]) << 24;
}

void AppendLe32(std::vector<uint8_t>& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(uint8_t(v >> (8 * i)));
}

// A block is tag, length and content, both numbers little-endian, so 4 bytes of content take 12 in
// the image.
void AppendBlock(std::vector<uint8_t>& out, uint32_t tag, const std::vector<uint8_t>& bytes)
{
    AppendLe32(out, tag);
    AppendLe32(out, uint32_t(bytes.size()));
    out.insert(out.end(), bytes.begin(), bytes.end());
}

// The first 4 bytes of SHA-256(SHA-256(bytes)).
std::vector<uint8_t> CheckValue(const uint8_t* bytes, size_t length)
{
    uint8_t digest[32];
    SHA256(bytes, length, digest);
    SHA256(digest, sizeof digest, digest);
    return { digest, digest + 4 };
}

// Whether the bytes from `from` on are the spaces that pad the data to whole cipher blocks.
bool OnlyPadding(const std::vector<uint8_t>& data, size_t from)
{
    return from <= data.size() && data.size() - from < 16
        && std::all_of(data.begin() + long(from), data.end(), [](uint8_t b) { return b == ' '; });
}

// The length an image states at its start: the length block of a firmware image, or 4 + L + 4 of
// a host backup image; 0 when the bytes do not say.
size_t StatedLength(uint8_t command, const std::vector<uint8_t>& data)
{
    // The total in the length block counts the whole image, this 12-byte block included.
    if (command == ImageCommands::kUpdateFirmware)
        return data.size() >= 12 && Le32At(data, 0) == kImageLengthTag && Le32At(data, 4) == 4
            ? Le32At(data, 8)
            : 0;
    // The stored length counts neither itself nor the check value, so 100 bytes of backup data
    // state 108. It is widened before the addition, so that a huge length does not wrap where
    // size_t has 64 bits.
    return data.size() >= 4 ? size_t(Le32At(data, 0)) + 8 : 0;
}

bool SafeCardName(const std::string& name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    // The cast matters where char is signed: bytes of 0x80 and above, as in UTF-8 names, would
    // otherwise be negative and count as control characters.
    return std::none_of(name.begin(), name.end(),
        [](char c) { return c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20; });
}

// The status of a card operation before it starts: no card, a card it cannot read, or none.
uint16_t CardProblem(const ImageState& state)
{
    if (!state.cardPresent)
        return 0x6985;
    return state.cardReadable ? 0 : 0x6983;
}

// The time as 14 digits in UTC, yyyyMMddhhmmss, the form CardBackupFileName cuts apart; a clock
// set by the test wins over the real one.
std::string Now(const ImageState& state)
{
    if (!state.clock.empty())
        return state.clock;
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[16];
    std::strftime(text, sizeof text, "%Y%m%d%H%M%S", &parts);
    return text;
}

std::vector<uint8_t> Bytes(const rapidjson::StringBuffer& buffer)
{
    return { buffer.GetString(), buffer.GetString() + buffer.GetSize() };
}

} // namespace

std::vector<uint8_t> FirmwareImage(uint8_t major, uint8_t minor, uint16_t revision, size_t codeLength)
{
    std::vector<uint8_t> code(codeLength);
    // The second term shifts the pattern by one every 256 bytes, where i * 131 alone would repeat:
    // code[0] is 0 and code[256] is 1.
    for (size_t i = 0; i < codeLength; ++i)
        code[i] = uint8_t(i * 131 + (i >> 8));
    // The length and version blocks take 12 bytes each, the code block 8 plus its content and the
    // checksum block 12, so 1000 bytes of code make an image of 1044. The length block comes
    // first, so the total has to be known before anything is appended.
    const size_t total = 12 + 12 + 8 + codeLength + 12;
    std::vector<uint8_t> image;
    image.reserve(total);
    std::vector<uint8_t> length;
    AppendLe32(length, uint32_t(total));
    AppendBlock(image, kImageLengthTag, length);
    AppendBlock(image, kImageVersionTag, { major, minor, uint8_t(revision), uint8_t(revision >> 8) });
    AppendBlock(image, kImageCodeTag, code);
    // The check value covers all the blocks before it but not its own header, the same range
    // InstallFirmware checks.
    AppendBlock(image, kImageChecksumTag, CheckValue(image.data(), image.size()));
    return image;
}

std::vector<uint8_t> HostBackupImage(const std::vector<uint8_t>& backupData)
{
    std::vector<uint8_t> image;
    image.reserve(backupData.size() + 8);
    AppendLe32(image, uint32_t(backupData.size()));
    image.insert(image.end(), backupData.begin(), backupData.end());
    const std::vector<uint8_t> check = CheckValue(backupData.data(), backupData.size());
    image.insert(image.end(), check.begin(), check.end());
    return image;
}

// The stamp needs at least 8 characters, or substr throws. "20240131123456" without a name gives
// "bkp_20240131_123456.kbk".
std::string CardBackupFileName(const std::string& name, const std::string& stamp)
{
    // Put together in one allocation: GCC 12 misreads `"literal" + text` as an overlapping copy
    // (-Wrestrict).
    std::string file = tamber::ConcatStrings({ "bkp_", stamp.substr(0, 8), "_", stamp.substr(8, 6) });
    if (!name.empty()) {
        file += '_';
        file += Base58({ name.begin(), name.end() });
    }
    file += ".kbk";
    return file;
}

bool ValidTimeStamp(const std::string& stamp)
{
    // With 14 digits assured, none of the stoi calls below can throw.
    if (stamp.size() != 14
        || !std::all_of(stamp.begin(), stamp.end(), [](char c) { return std::isdigit(uint8_t(c)); }))
        return false;
    std::tm parts{};
    parts.tm_year = std::stoi(stamp.substr(0, 4)) - 1900;
    parts.tm_mon = std::stoi(stamp.substr(4, 2)) - 1;
    parts.tm_mday = std::stoi(stamp.substr(6, 2));
    parts.tm_hour = std::stoi(stamp.substr(8, 2));
    parts.tm_min = std::stoi(stamp.substr(10, 2));
    parts.tm_sec = std::stoi(stamp.substr(12, 2));
    // timegm carries impossible fields over instead of refusing them: 30 February 2023 becomes 2
    // March. Comparing with the fields asked for catches that.
    const std::tm asked = parts;
    const std::time_t t = timegm(&parts);
    return t != std::time_t(-1) && parts.tm_year == asked.tm_year && parts.tm_mon == asked.tm_mon
        && parts.tm_mday == asked.tm_mday && parts.tm_hour == asked.tm_hour && parts.tm_min == asked.tm_min
        && parts.tm_sec == asked.tm_sec;
}

// What the registered handlers share. Answer and CheckFirstBlock take the lock themselves; the
// functions Answer calls and the onConfirmed changes run with it held and must not take it again,
// since std::mutex is not recursive.
struct ImageCommands::Shared {
    explicit Shared(const DeviceCommands& deviceCommands)
        : commands(deviceCommands)
        , store(deviceCommands.SharedStore())
    {
    }

    std::vector<uint8_t> BackupData() const { return store->Serialize(); }
    uint16_t RestoreData(const std::vector<uint8_t>& data)
    {
        // Counts attempts, so a restore the store refuses is counted too.
        ++state.restores;
        return store->Restore(data) ? kOk : kDamaged;
    }
    void Violation(const std::string& text) { violations.push_back(text); }

    Reply Answer(const Request& request);
    uint16_t CheckFirstBlock(const Request& request);
    Reply InstallFirmware(const std::vector<uint8_t>& data);
    Reply RestoreHostImage(const std::vector<uint8_t>& data);
    Reply Backup(const Request& request);
    Reply RestoreStart(const Request& request);
    Reply List(const Request& request);
    Reply Format(const Request& request);
    Reply Erase(const Request& request);
    // A reply that waits for the user when the command asks the user, and does its change only
    // once the user confirmed.
    Reply Asking(uint8_t command, Reply reply, std::function<void(Shared&)> onConfirmed);

    mutable std::mutex lock;
    // Lets Asking hand out callbacks that do not keep this object alive; the constructor sets it
    // before any handler is registered.
    std::weak_ptr<Shared> self;
    DeviceCommands commands;
    std::shared_ptr<WalletStore> store;
    ImageState state;
    std::map<uint32_t, uint8_t> awaiting; // channel id -> the command whose image comes next
    std::vector<std::string> violations;
};

Reply ImageCommands::Shared::Asking(uint8_t command, Reply reply, std::function<void(Shared&)> onConfirmed)
{
    reply.waitForUser = state.askUser.count(command) != 0;
    // The callback takes the lock itself, so it must run after Answer has returned and released
    // it. A refused request, or one whose device state is already gone, changes nothing.
    if (onConfirmed)
        reply.delivered = [weak = self, onConfirmed](bool confirmed) {
            auto shared = weak.lock();
            if (!shared || !confirmed)
                return;
            std::lock_guard lock(shared->lock);
            onConfirmed(*shared);
        };
    return reply;
}

// Refuses an image early, from its first block. A matching entry stays in awaiting when the block
// passes, because Answer consumes it once the image is complete.
uint16_t ImageCommands::Shared::CheckFirstBlock(const Request& request)
{
    std::lock_guard guard(lock);
    auto expected = awaiting.find(request.channelId);
    if (expected == awaiting.end() || expected->second != request.command) {
        Violation(
            "command " + std::to_string(request.command) + " in several blocks without a start message");
        return kDamaged;
    }
    // The length is compared only while the first block is the only one there; later blocks pass.
    if (request.chunks.size() != 1)
        return kOk;
    // The blocks the host announced must carry the length the image states.
    const size_t blocks = size_t(request.chunks.front().chunksRemaining) + 1;
    const size_t stated = StatedLength(request.command, request.data);
    // The stated length must end within the last announced block: 3 blocks fit 14849 to 22272
    // bytes. At 256 blocks the upper bound is dropped, so longer images pass too. A stated length
    // of 0 never fits.
    const bool fits = stated > (blocks - 1) * kBlock && (blocks == 256 || stated <= blocks * kBlock);
    if (fits)
        return kOk;
    // The channel loses its turn, so the host has to send a new start message before another
    // image.
    awaiting.erase(expected);
    return kDamaged;
}

Reply ImageCommands::Shared::InstallFirmware(const std::vector<uint8_t>& data)
{
    const size_t total = StatedLength(kUpdateFirmware, data);
    // A malformed start gives a total of 0 and is refused here, so the walk below can rely on a
    // complete length block at offset 0.
    if (total < 12 || total > data.size() || !OnlyPadding(data, total))
        return { kDamaged, {}, false };
    std::vector<uint8_t> version;
    // Walks from block to block, starting behind the length block at offset 12. Each step advances
    // by at least the 8 header bytes, so the loop ends at the checksum block or, when there is
    // none, at the bounds checks.
    for (size_t offset = 0;;) {
        const size_t next = offset + 8 + Le32At(data, offset + 4);
        if (next + 8 > total)
            return { kDamaged, {}, false };
        const uint32_t tag = Le32At(data, next);
        const size_t length = Le32At(data, next + 4);
        if (next + 8 + length > total)
            return { kDamaged, {}, false };
        // Only remembered here: the version takes effect after the checksum has matched.
        if (tag == kImageVersionTag && length == 4)
            version.assign(data.begin() + long(next + 8), data.begin() + long(next + 12));
        if (tag == kImageChecksumTag) {
            if (length != 4)
                return { kDamaged, {}, false };
            if (CheckValue(data.data(), next)
                != std::vector<uint8_t>(data.begin() + long(next + 8), data.begin() + long(next + 12)))
                return { kBadChecksum, {}, false };
            break;
        }
        offset = next;
    }
    // Stores the image without the padding that followed it.
    state.installedImage.assign(data.begin(), data.begin() + long(total));
    if (!version.empty()) {
        auto device = commands.State();
        device->major = version[0];
        device->minor = version[1];
        // The revision is little-endian: bytes 5 and 1 give 5 + 256 = 261.
        device->revision = version[2] | version[3] << 8;
    }
    Reply reply{ kOk, {}, false };
    reply.restartMs = state.restartMs;
    // A restart is a power cycle: the device comes back asking for its global PIN again.
    if (state.restartMs >= 0)
        store->ForgetPin();
    return reply;
}

Reply ImageCommands::Shared::RestoreHostImage(const std::vector<uint8_t>& data)
{
    // The smallest image is 8 bytes: a length of 0 and the check value of no data.
    const size_t total = StatedLength(kRestore, data);
    if (total < 8 || total > data.size() || !OnlyPadding(data, total))
        return { kDamaged, {}, false };
    // For 100 bytes of backup data the total is 108: the data lies at 4 to 103 and its check value
    // at 104 to 107.
    if (CheckValue(data.data() + 4, total - 8)
        != std::vector<uint8_t>(data.begin() + long(total - 4), data.begin() + long(total)))
        return { kBadChecksum, {}, false };
    // Does not wait for the user again, since the start message was already confirmed.
    return { RestoreData({ data.begin() + 4, data.begin() + long(total - 4) }), {}, false };
}

Reply ImageCommands::Shared::Backup(const Request& request)
{
    std::string type, nameText;
    RequestScanner r(request.data);
    r.Literal("{ \"type\": ").String(type).Literal(", \"name\": ").String(nameText).Literal(" }");
    const auto name = FromBase58(nameText);
    // A host backup has no file, so a name with it is refused; a card backup may go without one.
    if (!r.End() || (type != "host" && type != "microSD") || !name || (type == "host" && !nameText.empty())) {
        Violation("backup request: " + (r.Ok() ? r.Text() : r.Problem()));
        return { kDamaged, {}, false };
    }
    if (type == "host") {
        std::vector<uint8_t> image = HostBackupImage(BackupData());
        // Flips one bit of the check value, so a host that verifies the image finds a mismatch.
        if (state.corruptCheckValue)
            image.back() ^= 0x01;
        // The image is taken when the request comes, while a card backup is taken from the store
        // at confirmation; the counter covers host backups only.
        return Asking(kBackup, { state.backupStatus, image, false }, [](Shared& s) { ++s.state.backups; });
    }
    if (const uint16_t problem = CardProblem(state))
        return { problem, {}, false };
    const std::string display(name->begin(), name->end());
    // An empty name skips the check, which would refuse it, because the file name then has just
    // the time stamp.
    if (!display.empty() && !SafeCardName(display))
        return { kDamaged, {}, false };
    const std::string file = CardBackupFileName(display, Now(state));
    // Names differ by second and display name, so two backups of the same name within one second
    // collide.
    if (state.card.count(file))
        return { kNameTaken, {}, false };
    if (state.card.size() >= state.cardCapacity)
        return { kCardFull, {}, false };
    return Asking(kBackup, { kOk, {}, false }, [file](Shared& s) { s.state.card[file] = s.BackupData(); });
}

// The first byte chooses the source: 0 announces an image from the host, 1 is followed by a card
// file name and a zero byte. Up to 15 spaces may follow either form.
Reply ImageCommands::Shared::RestoreStart(const Request& request)
{
    const std::vector<uint8_t>& d = request.data;
    if (d.empty()) {
        Violation("a restore start message without data");
        return { kDamaged, {}, false };
    }
    const uint8_t kind = d[0];
    if (kind == 0) {
        if (!OnlyPadding(d, 1))
            Violation("a host restore start message of " + std::to_string(d.size()) + " bytes");
        const uint32_t channelId = request.channelId;
        // The channel is marked only on confirmation; after a refusal the next restore request on
        // it is read as a start message again.
        return Asking(
            kRestore, { kOk, {}, false }, [channelId](Shared& s) { s.awaiting[channelId] = kRestore; });
    }
    if (kind != 1)
        return { kDamaged, {}, false };
    const auto end = std::find(d.begin() + 1, d.end(), uint8_t(0));
    if (end == d.end() || !OnlyPadding(d, size_t(end - d.begin()) + 1)) {
        Violation("a card restore start message without its terminating zero");
        return { kDamaged, {}, false };
    }
    const std::string file(d.begin() + 1, end);
    if (const uint16_t problem = CardProblem(state))
        return { problem, {}, false };
    auto found = state.card.find(file);
    if (found == state.card.end())
        return { kNotFound, {}, false };
    return Asking(kRestore, { kOk, {}, false }, [file](Shared& s) { s.RestoreData(s.state.card[file]); });
}

Reply ImageCommands::Shared::List(const Request& request)
{
    if (!request.data.empty())
        Violation("the backup list asked with data");
    // Unexpected data is recorded for the test but does not stop the answer, and the list never
    // waits for the user.
    if (const uint16_t problem = CardProblem(state))
        return { problem, {}, false };
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
    w.StartObject();
    w.Key("backups");
    w.StartArray();
    for (const auto& entry : state.card)
        w.String(entry.first.c_str(), rapidjson::SizeType(entry.first.size()));
    w.EndArray();
    w.EndObject();
    return { kOk, Bytes(buffer), false };
}

Reply ImageCommands::Shared::Format(const Request& request)
{
    if (!request.data.empty())
        Violation("the card format asked with data");
    // Only a missing card is refused, not an unreadable one, since formatting is what makes that
    // one readable again.
    if (!state.cardPresent)
        return { kNoCard, {}, false };
    return Asking(kFormatSDCard, { kOk, {}, false }, [](Shared& s) {
        s.state.card.clear();
        s.state.cardReadable = true;
    });
}

Reply ImageCommands::Shared::Erase(const Request& request)
{
    std::vector<std::string> names;
    RequestScanner r(request.data);
    r.Literal("{\"backups\":[");
    // An empty list is recognised by its closing bracket before any name is read; it erases
    // nothing and succeeds.
    if (!r.Next("]")) {
        do {
            names.emplace_back();
            r.String(names.back());
        } while (r.Next(",") && r.Literal(",").Ok());
    }
    r.Literal("]}");
    // An empty name anywhere in the list refuses the whole request.
    if (!r.End() || std::count(names.begin(), names.end(), std::string())) {
        Violation("erase request: " + (r.Ok() ? r.Text() : r.Problem()));
        return { kDamaged, {}, false };
    }
    if (const uint16_t problem = CardProblem(state))
        return { problem, {}, false };
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
    bool all = true;
    w.StartArray();
    for (const std::string& name : names) {
        // The statuses describe the card before the erase, so a name given twice is reported as
        // found both times.
        const bool found = state.card.count(name) != 0;
        all = all && found;
        w.StartObject();
        w.Key("name");
        w.String(name.c_str(), rapidjson::SizeType(name.size()));
        w.Key("status");
        w.Uint(found ? kErased : kEraseNotFound);
        w.EndObject();
    }
    w.EndArray();
    // One missing name turns the overall status to kDamaged, yet the found ones are still erased
    // on confirmation: with A on the card and B not, A goes and the reply lists both.
    return Asking(kEraseBackups, { all ? kOk : kDamaged, Bytes(buffer), false }, [names](Shared& s) {
        for (const std::string& name : names)
            s.state.card.erase(name);
    });
}

Reply ImageCommands::Shared::Answer(const Request& request)
{
    std::lock_guard guard(lock);
    const uint8_t command = request.command;
    if (command == kUpdateFirmware || command == kRestore) {
        auto expected = awaiting.find(request.channelId);
        if (expected != awaiting.end() && expected->second == command) {
            // The entry goes before the image is examined, so each start message admits one image,
            // even when that image turns out damaged.
            awaiting.erase(expected);
            return command == kUpdateFirmware ? InstallFirmware(request.data)
                                              : RestoreHostImage(request.data);
        }
        if (request.chunks.size() != 1)
            Violation("a start message in several chunks");
    }
    switch (command) {
    case kUpdateFirmware: {
        // The expected message is a zero byte and 15 spaces; another form is recorded but still
        // answered.
        if (!(request.data.size() == 16 && request.data[0] == 0 && OnlyPadding(request.data, 1)))
            Violation("a firmware start message of " + std::to_string(request.data.size()) + " bytes");
        const uint32_t channelId = request.channelId;
        return Asking(kUpdateFirmware, { kOk, {}, false },
            [channelId](Shared& s) { s.awaiting[channelId] = kUpdateFirmware; });
    }
    case kBackup:
        return Backup(request);
    case kRestore:
        return RestoreStart(request);
    case kAvailableBackups:
        return List(request);
    case kFormatSDCard:
        return Format(request);
    case kEraseBackups:
        return Erase(request);
    default:
        return { 0x6D00, {}, false };
    }
}

ImageCommands::ImageCommands(Emulator& emulator, DeviceCommands& commands)
    : shared_(std::make_shared<Shared>(commands))
{
    // Has to follow make_shared, because no shared pointer exists while Shared is being
    // constructed.
    shared_->self = shared_;
    for (uint8_t command :
        { kUpdateFirmware, kBackup, kRestore, kAvailableBackups, kFormatSDCard, kEraseBackups }) {
        // These are the three commands whose replies can carry data; the others answer with a
        // status alone.
        const bool marker = command == kBackup || command == kAvailableBackups || command == kEraseBackups;
        emulator.ExpectReplyMarker(command, marker);
        // Each handler holds its own shared pointer, so the state outlives this object for as long
        // as the emulator keeps the handlers.
        emulator.SetHandler(
            command, [shared = shared_](const Request& request) { return shared->Answer(request); });
    }
    for (uint8_t command : { kUpdateFirmware, kRestore })
        emulator.SetChunkCheck(
            command, [shared = shared_](const Request& request) { return shared->CheckFirstBlock(request); });
}

ImageCommands::Access ImageCommands::State()
{
    // The lock stays held as long as the returned Access lives. Requests of these commands wait
    // meanwhile, and calling Violations on the same thread would deadlock.
    return { std::unique_lock(shared_->lock), shared_->state };
}

std::vector<uint8_t> ImageCommands::HostImage() const
{
    // Reads only the store, so the check value is correct here even when corruptCheckValue is set.
    return HostBackupImage(shared_->BackupData());
}

std::vector<std::string> ImageCommands::Violations() const
{
    std::lock_guard lock(shared_->lock);
    return shared_->violations;
}

} // namespace emu
