// The update server's release check and alerts, and the firmware update of a device from an image
// the caller gives or the newest release downloaded from the update server. Every request goes
// over a verified HTTPS connection; the device remains the judge of the image's authenticity.

#include "core/FirmwareImageCheck.h"
#include "core/UpdateReply.h"
#include "core/Wallet.h"

#include "codec/JsonText.h"
#include "platform/OsVersion.h"
#include "web/HttpAsioClient.h"
#include "web/HttpAsioClientMulti.h"

#include <tamberlib/StatusWords.h>
#include <tamberlib/UpdateSettings.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <tuple>

namespace tamber {

namespace {

constexpr const char* kFirmwareComponent = "tamber_fmwr_TamberUSB";
constexpr size_t kMaxComponentLength = 128;
constexpr int kTimeoutSecs = 15;

std::string UpdateHost()
{
    const char* host = std::getenv("KETTARA_UPDATE_HOST");
    return host && *host ? std::string(host) : std::string(KETTARA_UPDATE_HOST);
}

bool IsHttps(const std::string& url)
{
    return url.rfind("https://", 0) == 0;
}

std::string VersionText(uint32_t major, uint32_t minor, uint32_t revision)
{
    return std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(revision);
}

std::string UpdateRequest(const std::string& component, const firmwareVersionS* version)
{
    const osVersionS& os = RunningOsVersion();
    return "{ \"component\":\"" + JsonStringContents(component) + "\", \"version\":\""
        + (version ? VersionText(version->major, version->minor, version->revision) : VersionText(0, 0, 0))
        + "\", \"os\":\"" + JsonStringContents(os.os) + "\", \"osVersion\":\""
        + VersionText(os.major, os.minor, os.build) + "\", \"platform\":\"" + JsonStringContents(os.platform)
        + "\", \"type\" : \"since\", \"channel\" : \"release\" }";
}

// The body of a verified HTTPS answer with a success status, or the status word that says why
// there is none.
uint16_t FetchBody(const std::string& url, const std::string& body, std::vector<char>& out)
{
    if (!IsHttps(url))
        return EC_SECURED_TRANSMISSION_NOT_SUPPORTED;
    // Firmware images are the longest replies the library takes.
    HttpAsioClientMulti::BodyLimitScope limit(HttpAsioClientMulti::kMaxLargeBodyBytes);
    HttpAsioClient::SioReplyS reply
        = HttpAsioClient::OpenUrlSync(url, body, body.empty() ? "" : "application/json", kTimeoutSecs);
    if (reply.verifyError != 0)
        return EC_SECURED_TRANSMISSION_NOT_SUPPORTED;
    if (reply.body.empty() || reply.status < 200 || reply.status > 299)
        return EC_SERVICE_NOT_AVAILABLE;
    out = std::move(reply.body);
    return EC_NO_ERROR;
}

} // namespace

uint16_t Wallet::UpdateCheck(char** path, const char* component, firmwareVersionS* version, char* notes,
    uint32_t* notesLength, const char* url, uint8_t alerts)
{
    if (!path)
        return EC_WRONG_PARAMETER_VALUE;
    std::optional<std::string> found;
    const uint16_t status = CheckForUpdate(&found, component, version, notes, notesLength, url, alerts);
    if (alerts || (status != EC_NO_ERROR && status != EC_DATA_MUST_BE_UPDATED))
        return status;
    *path = nullptr;
    if (found) {
        // A copy of the caller's own, so no later check can pull it away while it is read.
        *path = static_cast<char*>(std::malloc(found->size() + 1));
        if (!*path)
            return EC_UNKNOWN;
        std::memcpy(*path, found->c_str(), found->size() + 1);
    }
    return status;
}

uint16_t Wallet::CheckForUpdate(std::optional<std::string>* path, const char* component,
    firmwareVersionS* version, char* notes, uint32_t* notesLength, const char* url, uint8_t alerts)
{
    const std::string name = component ? component : kFirmwareComponent;
    if (name.size() > kMaxComponentLength)
        return EC_WRONG_PARAMETER_VALUE;
    const std::string address
        = url ? std::string(url) : "https://" + UpdateHost() + (alerts ? "/alerts" : "/");
    std::vector<char> body;
    if (const uint16_t status = FetchBody(address, UpdateRequest(name, version), body); status != EC_NO_ERROR)
        return status;

    if (alerts) {
        if (!notesLength)
            return EC_WRONG_PARAMETER_VALUE;
        const uint32_t capacity = *notesLength;
        *notesLength = uint32_t(body.size());
        if (capacity < body.size())
            return EC_WRONG_LENGTH;
        if (!notes)
            return EC_WRONG_PARAMETER_VALUE;
        std::memcpy(notes, body.data(), body.size());
        return EC_NO_ERROR;
    }

    // A reply that is not JSON, or whose newest release has no version read whole, is a failed
    // check: never "up to date".
    const std::optional<updateReleaseS> release = ReadUpdateReply(body);
    if (!release)
        return EC_WRONG_CHECKSUM;
    if (!release->any) {
        *path = std::nullopt;
        if (notesLength)
            *notesLength = 0;
        return EC_NO_ERROR;
    }
    // Only a release newer than the caller's version is an update: an equal one is what it runs,
    // and an older one (a device ahead of the service's release list) is no update either.
    bool upToDate = false;
    if (version) {
        upToDate = std::tuple(release->major, release->minor, release->revision)
            <= std::tuple(version->major, version->minor, version->revision);
        version->major = release->major;
        version->minor = release->minor;
        version->revision = release->revision;
        version->day = release->day;
        version->month = release->month;
        version->year = release->year;
    }
    if (notes && !notesLength)
        return EC_WRONG_PARAMETER_VALUE;
    if (notesLength) {
        const uint32_t capacity = *notesLength;
        *notesLength = uint32_t(release->notes.size() + 1);
        if (notes && capacity < release->notes.size() + 1)
            return EC_WRONG_LENGTH;
        if (notes)
            std::memcpy(notes, release->notes.c_str(), release->notes.size() + 1);
    }
    {
        const osVersionS& os = RunningOsVersion();
        std::lock_guard lock(updateLock_);
        updates_[name] = updateEntryS{ os.os, os.platform, release->path };
    }
    *path = release->path;
    return upToDate ? EC_NO_ERROR : EC_DATA_MUST_BE_UPDATED;
}

uint16_t Wallet::UpdateFirmware(uint8_t id, const uint8_t* image, uint32_t length)
{
    DeviceTable::DevicePtr device = Device(id);
    if (!device)
        return EC_WRONG_PARAMETER_VALUE;
    std::vector<char> downloaded;
    if (!image) {
        firmwareVersionS version = device->FirmwareVersion();
        if (version.major == 0 && version.minor == 0 && version.revision == 0)
            return EC_WRONG_CHECKSUM;
        std::optional<std::string> path;
        const uint16_t status
            = CheckForUpdate(&path, kFirmwareComponent, &version, nullptr, nullptr, nullptr, 0);
        if (status != EC_DATA_MUST_BE_UPDATED)
            return status;
        if (!path || path->empty())
            return EC_WRONG_DATA;
        if (const uint16_t fetched = FetchBody(*path, {}, downloaded); fetched != EC_NO_ERROR)
            return fetched == EC_SERVICE_NOT_AVAILABLE ? uint16_t(EC_WRONG_DATA) : fetched;
        if (downloaded.size() > UINT32_MAX)
            return EC_WRONG_DATA;
        image = reinterpret_cast<const uint8_t*>(downloaded.data());
        length = uint32_t(downloaded.size());
    }
    if (const uint16_t checked = CheckFirmwareImage(image, length); checked != EC_NO_ERROR)
        return checked;
    return device->UpdateFirmware(image, length);
}

} // namespace tamber
