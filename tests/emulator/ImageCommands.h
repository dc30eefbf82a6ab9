#pragma once
// The device's image commands: a firmware image streamed in after a start message (its length
// block and checksum block checked, then a restart into the new version, seen by the host as an
// unplug and a replug), the encrypted wallet data out to the host as a backup image (length,
// data, check value, in reply parts) and back in by a restore, and backups on the device's microSD
// card by name, with a list, a format and an erase. Whatever changes the device's data waits for
// the user's confirmation; a refusal changes nothing. A card backup is named as the device names
// it, "bkp_<yyyyMMdd>_<hhmmss>[_<Base58 of the name>].kbk", from the device's clock.

#include "emulator/DeviceCommands.h"
#include "emulator/Emulator.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace emu {

// Block tags of a firmware image: {uint32 tag; uint32 length; bytes}, little-endian. The length
// block comes first and holds the image's length; the checksum block holds the first 4 bytes of
// SHA-256(SHA-256(every byte before it)). The version block (this device's own) holds major,
// minor and revision (uint8, uint8, uint16).
inline constexpr uint32_t kImageLengthTag = 0, kImageVersionTag = 1, kImageCodeTag = 2,
                          kImageChecksumTag = 0xF001;

// A well-formed firmware image: length block, version block, code block of codeLength bytes,
// checksum block.
std::vector<uint8_t> FirmwareImage(uint8_t major, uint8_t minor, uint16_t revision, size_t codeLength);
// The host backup image of the backup data: its length, the data, its check value.
std::vector<uint8_t> HostBackupImage(const std::vector<uint8_t>& backupData);
// The file a card backup of that name gets at the time stamp (yyyyMMddhhmmss).
std::string CardBackupFileName(const std::string& name, const std::string& stamp);
// Whether the text is a time stamp yyyyMMddhhmmss of a real date and time.
bool ValidTimeStamp(const std::string& stamp);

struct ImageState {
    std::vector<uint8_t> installedImage; // the last firmware image accepted
    int restartMs = 30; // how long a restart keeps the device away; negative: no restart
    // Host backup replies bent for a test: another status with the image, or a check value
    // with one byte changed.
    uint16_t backupStatus = 0x9000;
    bool corruptCheckValue = false;
    // The card: file name -> backup data (the wallet store's image). An unreadable card (not
    // formatted for the device) refuses everything but a format, which makes it usable and empty.
    bool cardPresent = true;
    bool cardReadable = true;
    // The device's clock for card backup names: a fixed time stamp (yyyyMMddhhmmss), or the
    // system's time in UTC when empty.
    std::string clock;
    size_t cardCapacity = 16; // backups it holds
    std::map<std::string, std::vector<uint8_t>> card;
    // Commands whose request waits for the user (the start messages for 0x20 and 0x22).
    std::set<uint8_t> askUser{ 0x20, 0x21, 0x22, 0x24, 0x25 };
    // Restores done and host backups served.
    int restores = 0;
    int backups = 0;
};

class ImageCommands {
public:
    static constexpr uint8_t kUpdateFirmware = 0x20, kBackup = 0x21, kRestore = 0x22,
                             kAvailableBackups = 0x23, kFormatSDCard = 0x24, kEraseBackups = 0x25;
    // Statuses of this device.
    static constexpr uint16_t kNoCard = 0x6985, kCardUnreadable = 0x6983, kCardFull = 0x910E,
                              kNameTaken = 0x6A89, kNotFound = 0x6A83, kDamaged = 0x6A80,
                              kBadChecksum = 0x9301;
    static constexpr uint8_t kErased = 0, kEraseNotFound = 1;

    // Installs the handlers; the version after a firmware update is written into commands' state,
    // and the backup data is the image of commands' wallet store (a restore replaces the store).
    ImageCommands(Emulator& emulator, DeviceCommands& commands);

    struct Access {
        std::unique_lock<std::mutex> lock;
        ImageState& state;
        ImageState* operator->() { return &state; }
    };
    Access State();
    std::vector<std::string> Violations() const;
    // The host backup image the device would hand out now.
    std::vector<uint8_t> HostImage() const;

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
};

} // namespace emu
