#include "device/DeviceModuleHW.h"

#include "codec/DeviceTypeIds.h"
#include "codec/HashByAlgorithm.h"
#include "device/AddressTypeIds.h"
#include "device/CountedCopy.h"
#include "device/DeviceReply.h"
#include "device/FirmwareReply.h"
#include "device/WalletTypeIds.h"

#include <tamberlib/StatusWords.h>

#include <algorithm>

namespace tamber {

namespace {

using IdTable = std::vector<std::pair<std::string, uint8_t>>;

const IdTable& PublicKeyProtocolIds()
{
    static const IdTable table{ { "ECDSAsec", 0 }, { "ED25519s", 1 } };
    return table;
}

const IdTable& HashingAlgorithmIds()
{
    static const IdTable table = [] {
        IdTable t;
        for (const HashingAlgorithmName& row : HashingAlgorithmNames)
            t.emplace_back(row.name, row.id);
        return t;
    }();
    return table;
}

const IdTable& SymmetricAlgorithmIds()
{
    static const IdTable table{ { "AES256_1", 0 } };
    return table;
}

// The codes of the texts that name a wallet type, in order; unknown ids dropped.
std::vector<uint32_t> WalletTypeCodes(const std::vector<std::string>& ids)
{
    std::vector<uint32_t> codes;
    for (const std::string& id : ids) {
        const int32_t code = walletTypeFromName(id.c_str());
        if (code != -1)
            codes.push_back(uint32_t(code));
    }
    return codes;
}

} // namespace

DeviceModuleHW::DeviceModuleHW(DeviceCore* coreObject, LogFunction logFunction, UsbNotifier* usbNotifier,
    const std::string& devicePath, uint8_t option, const DeviceIdentity& identity,
    const LocalTimeFunction& localTime)
    : DeviceModule(std::move(logFunction), coreObject, devicePath, false)
    , notifier(usbNotifier)
    , sender(identity)
{
    std::shared_ptr<DevChannel> first = MakeChannel();
    channels.emplace(0, first);
    channelOrder.push_back(0);
    if (!identity.known) {
        Log(1, "this build was given no device key (KETTARA_DEVICE_PUBLIC_KEY): no device is opened");
        return;
    }
    if (!Connect(*first, option, nullptr)) {
        Log(1, "the device did not answer the channel set-up");
        return;
    }
    SendCommand(
        kSetDateTime, DateTimeCommandText(localTime ? localTime() : SystemLocalTime()), {}, false, true);
    ready = true;
}

DeviceModuleHW::~DeviceModuleHW()
{
    CloseChannels();
}

std::shared_ptr<DevChannel> DeviceModuleHW::MakeChannel() const
{
    return std::make_shared<DevChannel>(log, notifier);
}

bool DeviceModuleHW::Connect(DevChannel& channel, uint8_t option, const HandlePair* shared)
{
    if (sender.Connect(channel, path, option, shared))
        return true;
    // A channel whose handshake failed never carries a command: the device did not prove its key.
    channel.Close();
    return false;
}

std::shared_ptr<DevChannel> DeviceModuleHW::Channel(int32_t number) const
{
    std::lock_guard lock(channelsLock);
    auto found = channels.find(number);
    return found == channels.end() ? nullptr : found->second;
}

CommandResult DeviceModuleHW::SendCommand(
    uint8_t command, std::string json, const BinaryItems& extra, bool replyMarker, bool direct)
{
    const std::shared_ptr<DevChannel> channel = Channel(selectedChannel);
    return sender.SendCommand(channel.get(), command, std::move(json), extra, replyMarker, direct);
}

void DeviceModuleHW::CloseChannels()
{
    // Taken out under the lock, closed outside it, newest first (channel 0 owns the handle the
    // others share). A call still using a channel keeps it alive and finds it closed.
    std::vector<std::shared_ptr<DevChannel>> closing;
    {
        // A channel being made is entered first (and closed here), or never: after this no
        // channel is made, as a new one would share the handle that channel 0 closes.
        std::lock_guard generating(generateLock);
        channelsClosed = true;
        std::lock_guard lock(channelsLock);
        for (auto number = channelOrder.rbegin(); number != channelOrder.rend(); ++number) {
            auto found = channels.find(*number);
            if (found != channels.end())
                closing.push_back(std::move(found->second));
        }
        channels.clear();
        channelOrder.clear();
    }
    for (const auto& channel : closing)
        channel->Close();
}

void DeviceModuleHW::TerminateCurrentAction()
{
    const std::shared_ptr<DevChannel> channel = Channel(selectedChannel);
    if (channel && channel->IsOpen())
        channel->RequestCancel();
}

void DeviceModuleHW::SetWaitForUser(uint8_t option)
{
    if (const std::shared_ptr<DevChannel> channel = Channel(selectedChannel))
        channel->SetWaitForUser(option != 0);
}

firmwareVersionS DeviceModuleHW::FirmwareVersion()
{
    std::lock_guard lock(cacheLock);
    if (firmwareVersion.major || firmwareVersion.minor || firmwareVersion.revision)
        return firmwareVersion;
    CommandResult reply = SendCommand(kFirmwareVersion, {}, {}, true, true);
    if (reply.status != EC_NO_ERROR) {
        firmwareVersion = firmwareVersionS{};
        return firmwareVersion;
    }
    uint32_t protocol = 0;
    if (!ReadFirmwareReply(reply.data, firmwareVersion, protocol))
        return firmwareVersionS{};
    // A failed query leaves the protocol version as it was: only a version reply changes it.
    sender.SetProtocolVersion(protocol);
    return firmwareVersion;
}

availableSpaceS DeviceModuleHW::AvailableSpace()
{
    CommandResult reply = SendCommand(kAvailableSpace, {}, {}, true, false);
    if (reply.status != EC_NO_ERROR)
        return {};
    return ReadSpaceReply(reply.data);
}

uint16_t DeviceModuleHW::FetchTextList(uint8_t command, const char* member, std::vector<std::string>& texts)
{
    CommandResult reply = SendCommand(command, {}, {}, true, false);
    if (reply.status != EC_NO_ERROR)
        return reply.status;
    return ReplyTextList(reply.data, member, texts);
}

uint16_t DeviceModuleHW::CachedIdList(uint8_t command, const char* member, const IdTable& table,
    std::vector<uint8_t>& cache, uint8_t* ids, uint16_t* count)
{
    if (!count)
        return EC_WRONG_PARAMETER_VALUE;
    std::lock_guard lock(cacheLock);
    if (cache.empty()) {
        std::vector<std::string> texts;
        if (const uint16_t status = FetchTextList(command, member, texts); status != EC_NO_ERROR)
            return status;
        for (const std::string& text : texts) {
            auto row
                = std::find_if(table.begin(), table.end(), [&](const auto& r) { return r.first == text; });
            if (row != table.end())
                cache.push_back(row->second);
        }
    }
    return CopyCounted(cache, ids, count);
}

uint16_t DeviceModuleHW::PublicKeyProtocols(uint8_t* ids, uint16_t* count)
{
    return CachedIdList(
        kPublicKeyProtocols, "pkProtocols", PublicKeyProtocolIds(), publicKeyProtocols, ids, count);
}

uint16_t DeviceModuleHW::HashingAlgorithms(uint8_t* ids, uint16_t* count)
{
    return CachedIdList(
        kHashingAlgorithms, "hashingAlgorithms", HashingAlgorithmIds(), hashingAlgorithms, ids, count);
}

uint16_t DeviceModuleHW::SymmetricAlgorithms(uint8_t* ids, uint16_t* count)
{
    return CachedIdList(kSymmetricAlgorithms, "symmetricalAlgorithms", SymmetricAlgorithmIds(),
        symmetricAlgorithms, ids, count);
}

std::vector<int32_t> DeviceModuleHW::ExchangeSignatureTypes()
{
    std::lock_guard lock(cacheLock);
    if (exchangeSignatureTypes.empty()) {
        CommandResult reply = SendCommand(kExchangeSignatures, {}, {}, true, false);
        std::vector<std::string> texts;
        if (reply.status == EC_NO_ERROR
            && ReplyTextList(reply.data, "exchangeSignatures", texts) == EC_NO_ERROR)
            for (const std::string& text : texts)
                if (const ExchangeSigTypeE type = ExchangeSignatureType(text); type != EST_unknown)
                    exchangeSignatureTypes.push_back(int32_t(type));
    }
    return exchangeSignatureTypes;
}

uint16_t DeviceModuleHW::WalletTypes(uint32_t* types, uint16_t* count)
{
    if (!count)
        return EC_WRONG_PARAMETER_VALUE;
    std::lock_guard lock(cacheLock);
    if (walletTypesCache.empty()) {
        std::vector<std::string> ids;
        if (const uint16_t status = FetchTextList(kWalletTypes, "walletTypes", ids); status != EC_NO_ERROR)
            return status;
        walletTypesCache = WalletTypeCodes(ids);
    }
    return CopyCounted(walletTypesCache, types, count);
}

uint16_t DeviceModuleHW::WalletAddressTypes(uint32_t walletType, uint8_t* types, uint16_t* count)
{
    if (!count)
        return EC_WRONG_PARAMETER_VALUE;
    std::lock_guard lock(cacheLock);
    auto entry = addressTypesCache.find(walletType);
    if (entry == addressTypesCache.end()) {
        const std::string id = walletTypeName(int32_t(walletType));
        if (id.empty())
            return EC_WRONG_PARAMETER_VALUE;
        CommandResult reply
            = SendCommand(kWalletAddressTypes, "{ \"type\": \"" + id + "\" }", {}, true, false);
        if (reply.status != EC_NO_ERROR) {
            // A device that does not know the command or the type: every wallet has address type 2.
            const uint16_t capacity = *count;
            *count = 1;
            if (capacity == 0)
                return EC_WRONG_LENGTH;
            if (!types)
                return EC_WRONG_PARAMETER_VALUE;
            types[0] = kDefaultAddressType;
            addressTypesCache[walletType].push_back(kDefaultAddressType);
            return EC_NO_ERROR;
        }
        std::vector<std::string> ids;
        if (const uint16_t status = ReplyTextList(reply.data, "addressTypes", ids); status != EC_NO_ERROR)
            return status;
        std::vector<uint8_t> codes;
        for (const std::string& text : ids)
            if (const uint8_t code = AddressTypeFromId(text); code != kInvalidAddressType)
                codes.push_back(code);
        if (codes.empty()) {
            *count = 0;
            return EC_NO_ERROR;
        }
        entry = addressTypesCache.emplace(walletType, std::move(codes)).first;
    }
    return CopyCounted(entry->second, types, count);
}

uint16_t DeviceModuleHW::SavedWalletTypes(uint32_t* types, uint16_t* count)
{
    if (!count)
        return EC_WRONG_PARAMETER_VALUE;
    std::vector<std::string> ids;
    if (const uint16_t status = FetchTextList(kSavedWalletTypes, "savedWalletTypes", ids);
        status != EC_NO_ERROR)
        return status;
    return CopyCounted(WalletTypeCodes(ids), types, count);
}

uint16_t DeviceModuleHW::GenerateChannel(int32_t* channel)
{
    if (!channel)
        return EC_WRONG_PARAMETER_VALUE;
    std::lock_guard generating(generateLock);
    if (channelsClosed)
        return EC_COMMAND_NOT_ACCEPTED;
    int32_t number = 0;
    {
        std::lock_guard lock(channelsLock);
        uint32_t largest = 0;
        for (const auto& entry : channels)
            largest = std::max(largest, uint32_t(entry.first));
        number = channels.empty() ? 0 : int32_t(largest + 1);
    }
    // Connected before it is entered, so that no command reaches it during the handshake.
    std::shared_ptr<DevChannel> created = MakeChannel();
    const std::shared_ptr<DevChannel> first = Channel(0);
    const HandlePair* shared = first ? first->SharedHandle() : nullptr;
    const uint8_t option = first && first->WaitForUser() ? 1 : 0;
    const bool connected = Connect(*created, option, shared);
    {
        std::lock_guard lock(channelsLock);
        channels.emplace(number, std::move(created));
        channelOrder.push_back(number);
    }
    if (!connected)
        return EC_COMMAND_NOT_ACCEPTED;
    *channel = number;
    return EC_NO_ERROR;
}

uint16_t DeviceModuleHW::SelectChannel(int32_t channel)
{
    std::lock_guard lock(channelsLock);
    if (!channels.count(channel))
        return EC_UNKNOWN_CHANNEL;
    selectedChannel = channel;
    return EC_NO_ERROR;
}

uint16_t DeviceModuleHW::TerminateChannel(int32_t channel)
{
    if (channel == 0)
        return EC_UNKNOWN_CHANNEL;
    std::shared_ptr<DevChannel> closing;
    {
        std::lock_guard lock(channelsLock);
        auto found = channels.find(channel);
        if (found == channels.end())
            return EC_UNKNOWN_CHANNEL;
        closing = std::move(found->second);
        channels.erase(found);
        channelOrder.erase(std::find(channelOrder.begin(), channelOrder.end(), channel));
        if (selectedChannel == channel)
            selectedChannel = 0;
    }
    closing->Close();
    return EC_NO_ERROR;
}

} // namespace tamber
