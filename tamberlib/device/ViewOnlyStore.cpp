#include "device/ViewOnlyStore.h"

#include "platform/XdgFolders.h"

namespace tamber {

namespace {

constexpr std::string_view kExtension = kViewOnlyFileExtension;

bool EndsWith(std::string_view text, std::string_view tail)
{
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

std::string MadeFolder(const std::string& folder)
{
    return CreatePrivateFolderPath(folder) ? folder + "/" : std::string();
}

} // namespace

bool IsSafeFileName(std::string_view name)
{
    if (name.empty() || name == "." || name.find("..") != std::string_view::npos)
        return false;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || byte < 0x20 || byte == 0x7F)
            return false;
    }
    return true;
}

std::string LibraryDataFolder()
{
    const std::string data = XdgDataHome();
    if (data.empty())
        return {};
    return MadeFolder(data + "/HALVERN/Kettara");
}

std::string ViewOnlyDeviceFolder()
{
    const std::string library = LibraryDataFolder();
    return library.empty() ? library : MadeFolder(library + "ViewOnlyDevices");
}

std::string ViewOnlyDeviceFilePath(std::string_view name)
{
    if (!IsSafeFileName(name))
        return {};
    const std::string folder = ViewOnlyDeviceFolder();
    return folder.empty() ? folder : folder + std::string(name) + std::string(kExtension);
}

std::string ViewOnlyBackupFilePath(std::string_view name)
{
    if (!IsSafeFileName(name))
        return {};
    const std::string library = LibraryDataFolder();
    return library.empty() ? library : library + "SWBackup/" + std::string(name);
}

std::vector<std::string> ListViewOnlyDeviceFiles()
{
    std::vector<std::string> names;
    const std::string folder = ViewOnlyDeviceFolder();
    if (folder.empty())
        return names;
    for (const std::string& file : RegularFilesIn(folder)) {
        if (!EndsWith(file, kExtension))
            continue;
        std::string name = file.substr(0, file.size() - kExtension.size());
        if (IsSafeFileName(name))
            names.push_back(std::move(name));
    }
    return names;
}

bool DeleteViewOnlyDeviceFile(std::string_view name)
{
    const std::string path = ViewOnlyDeviceFilePath(name);
    return !path.empty() && RemoveFile(path);
}

} // namespace tamber
