#pragma once
// Where the view-only devices keep their files: the library data folder (the user's data folder
// followed by "HALVERN/Kettara/"), its folder "ViewOnlyDevices/" with one file NAME.ini per device,
// and its folder "SWBackup/" from which named backups are restored.
//
// Names that become part of a path are checked first (IsSafeFileName): a name that fails gives no
// path at all, so no caller can reach a file outside these folders.

#include <string>
#include <string_view>
#include <vector>

namespace tamber {

inline constexpr const char* kViewOnlyFileExtension = ".ini";

// A name that may stand as one file name in a folder: not empty, not ".", without a path
// separator ("/" or "\"), without "..", without NUL or other control characters (below 0x20 and
// 0x7F).
bool IsSafeFileName(std::string_view name);

// The library data folder, ending in "/", made (mode 0700) when missing. Empty when the user has
// no data folder or the folders cannot be made.
std::string LibraryDataFolder();

// The view-only device folder (made when missing), ending in "/"; empty as above.
std::string ViewOnlyDeviceFolder();

// The file of the device of that name; empty for an unsafe name or without a folder.
std::string ViewOnlyDeviceFilePath(std::string_view name);

// The named backup file in "SWBackup/" (nothing is added to the name); empty for an unsafe name
// or without a data folder. The folder itself is not made: nothing in the library writes there.
std::string ViewOnlyBackupFilePath(std::string_view name);

// The names of the device files in the view-only device folder: every regular file NAME.ini
// whose NAME is safe, as NAME. Other entries (temporary files, folders, stray files) are left out.
std::vector<std::string> ListViewOnlyDeviceFiles();

// True when the file of the device of that name was deleted.
bool DeleteViewOnlyDeviceFile(std::string_view name);

} // namespace tamber
