// Whole images between the library and a hardware device: a firmware image into it, its encrypted
// wallet data out to the host or onto its card, and back in. Firmware transfer and restore open
// with a binary start message and stream the image in blocks under the same command; the others
// are ordinary commands.

#include "device/DeviceModuleHW.h"

#include "codec/JsonBody.h"
#include "codec/TextCodecs.h"
#include "codec/Wipe.h"
#include "device/BackupReply.h"
#include "device/DeviceReply.h"
#include "device/RequestText.h"

#include <tamberlib/BackupType.h>
#include <tamberlib/StatusWords.h>

#include <cstring>
#include <limits>

namespace tamber {

namespace {

constexpr int32_t kFirmwareFirstBlockMs = 20000;
constexpr int32_t kRestoreLastBlockMs = 10000;

const char* BackupKindText(uint8_t kind)
{
    return kind == BT_host ? "host" : "microSD";
}

} // namespace

CommandResult DeviceModuleHW::Transfer(uint8_t command, const std::vector<uint8_t>& start,
    const uint8_t* bytes, size_t length, int32_t firstTimeoutMs, int32_t lastTimeoutMs)
{
    const std::shared_ptr<DevChannel> channel = Channel(CurrentChannel());
    if (!channel || !channel->IsOpen())
        return { EC_COMMAND_NOT_ACCEPTED, {} };
    std::lock_guard lock(channel->ExchangeLock());
    if (channel->HasPendingRequest())
        return { EC_PREVIOUS_COMMAND_NOT_COMPLETED, {} };
    // A request left on the device ends before the transfer, and the transfer's own after it.
    if (!sender.EndAbandonedRequests(*channel))
        return { EC_COMMAND_NOT_ACCEPTED, {} };
    CommandResult result = [&]() -> CommandResult {
        // Counted from the start message to the last block, so that a Close waits for the transfer.
        DevChannel::ActiveOp op(*channel);
        channel->ClearCancel();
        if (!channel->Send(command, start, false, -1))
            return { EC_WRITE_ERROR, {} };
        CommandResult answer = channel->ReceiveWithPoll(DevChannel::kReplyTimeoutMs);
        if (answer.status != EC_NO_ERROR || !bytes)
            return answer;
        return sender.SendBlocks(*channel, command, bytes, length, firstTimeoutMs, lastTimeoutMs);
    }();
    sender.EndAbandonedRequests(*channel);
    return result;
}

uint16_t DeviceModuleHW::UpdateFirmware(const uint8_t* image, uint32_t length)
{
    const std::shared_ptr<DevChannel> channel = Channel(CurrentChannel());
    if (!channel || !channel->IsOpen())
        return EC_COMMAND_NOT_ACCEPTED;
    if (!image || length == 0)
        return EC_WRONG_PARAMETER_VALUE;
    return Transfer(
        kUpdateFirmware, { 0x00 }, image, length, kFirmwareFirstBlockMs, DevChannel::kReplyTimeoutMs)
        .status;
}

uint16_t DeviceModuleHW::Backup(uint8_t kind, uint8_t* buffer, uint32_t* length)
{
    std::string name;
    if (kind == BT_microSD) {
        if (buffer && length)
            name = Base58Encode(buffer, *length, 0);
    } else if (!buffer || !length) {
        return EC_WRONG_PARAMETER_VALUE;
    }
    CommandResult reply = SendCommand(kBackup,
        JoinPieces({ "{ \"type\": \"", BackupKindText(kind), "\", \"name\": \"", name, "\" }" }), {}, true,
        false);
    WipeOnExit<std::vector<uint8_t>> wipeReply(reply.data);
    if (kind == BT_microSD || (reply.status != EC_NO_ERROR && reply.status != EC_WRONG_LENGTH))
        return reply.status;

    const size_t image = HostBackupImageLength(reply.data);
    if (image == 0 || image > std::numeric_limits<uint32_t>::max())
        return EC_WRONG_DATA;
    const uint32_t capacity = *length;
    *length = uint32_t(image);
    if (capacity < image)
        return EC_WRONG_LENGTH;
    std::memcpy(buffer, reply.data.data(), image);
    return EC_NO_ERROR;
}

uint16_t DeviceModuleHW::AvailableBackups(std::vector<std::string>* names)
{
    if (!names)
        return EC_WRONG_PARAMETER_VALUE;
    CommandResult reply = SendCommand(kAvailableBackups, {}, {}, true, false);
    if (reply.status != EC_NO_ERROR)
        return reply.status;
    std::vector<std::string> listed;
    if (const uint16_t status = ReplyTextList(reply.data, "backups", listed); status != EC_NO_ERROR) {
        // The list was emptied before its reply was read.
        names->clear();
        return status;
    }
    *names = std::move(listed);
    return EC_NO_ERROR;
}

uint16_t DeviceModuleHW::Restore(uint8_t kind, const uint8_t* data, uint32_t length)
{
    if (!data)
        return EC_WRONG_PARAMETER_VALUE;
    // The kind, and for a card restore the file name and a terminating zero.
    std::vector<uint8_t> start(kind == BT_microSD ? size_t(length) + 2 : 1, 0x00);
    start[0] = kind;
    if (kind == BT_microSD)
        std::memcpy(start.data() + 1, data, length);
    if (kind != BT_host)
        return Transfer(kRestore, start, nullptr, 0, 0, 0).status;
    return Transfer(kRestore, start, data, length, DevChannel::kReplyTimeoutMs, kRestoreLastBlockMs).status;
}

uint16_t DeviceModuleHW::FormatSDCard()
{
    return SendCommand(kFormatSDCard, {}, {}, false, false).status;
}

uint16_t DeviceModuleHW::EraseBackups(
    const std::vector<std::string>& names, std::vector<eraseResultS>* results)
{
    if (names.empty())
        return EC_NO_ERROR;
    if (!results)
        return EC_WRONG_PARAMETER_VALUE;
    std::vector<std::string> quoted;
    for (const std::string& name : names)
        if (!name.empty())
            quoted.push_back(JsonQuoted(name));
    CommandResult reply = SendCommand(
        kEraseBackups, "{\"backups\":[" + JoinStrings(quoted, ",", false) + "]}", {}, true, false);
    if (reply.status != EC_NO_ERROR && reply.status != EC_WRONG_DATA)
        return reply.status;
    if (const uint16_t status = ReadEraseResults(reply.data, *results); status != EC_NO_ERROR)
        return status;
    return reply.status;
}

} // namespace tamber
