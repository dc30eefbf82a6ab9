#include "platform/XdgFolders.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tamber {

namespace {

std::string HomeFolder()
{
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/')
        return home;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir
        && found->pw_dir[0] == '/')
        return found->pw_dir;
    return {};
}

std::string Reason(const char* what)
{
    return std::string(what) + ": " + std::strerror(errno);
}

void SetError(std::string* error, const std::string& text)
{
    if (error)
        *error = text;
}

bool WriteAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= size_t(n);
    }
    return true;
}

std::string FolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

} // namespace

std::string XdgDataHome()
{
    const char* data = std::getenv("XDG_DATA_HOME");
    // The base directory rules ignore a relative path here.
    if (data && data[0] == '/')
        return data;
    const std::string home = HomeFolder();
    if (home.empty())
        return {};
    return (home.back() == '/' ? home.substr(0, home.size() - 1) : home) + "/.local/share";
}

bool CreatePrivateFolderPath(const std::string& path)
{
    if (path.empty() || path[0] != '/')
        return false;
    std::string walked;
    size_t start = 1;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        if (end > start) {
            walked += '/';
            walked.append(path, start, end - start);
            struct stat info { };
            if (::stat(walked.c_str(), &info) != 0) {
                if (::mkdir(walked.c_str(), 0700) != 0 && errno != EEXIST)
                    return false;
            } else if (!S_ISDIR(info.st_mode)) {
                return false;
            }
        }
        start = end + 1;
    }
    struct stat info { };
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool WritePrivateFile(const std::string& path, const std::string& bytes, std::string* error)
{
    std::string temporary = path + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        SetError(error, Reason("cannot create a temporary file"));
        return false;
    }
    bool written = ::fchmod(fd, 0600) == 0 && WriteAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    std::string reason = written ? std::string() : Reason("cannot write the file");
    if (::close(fd) != 0 && written) {
        written = false;
        reason = Reason("cannot write the file");
    }
    if (written && ::rename(temporary.c_str(), path.c_str()) != 0) {
        written = false;
        reason = Reason("cannot replace the file");
    }
    if (!written) {
        ::unlink(temporary.c_str());
        SetError(error, reason);
        return false;
    }
    // The rename is on the disk once the folder is.
    const int folder = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

bool ReadWholeFile(const std::string& path, std::string& bytes)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info { };
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return false;
    }
    std::string content;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ::close(fd);
            return false;
        }
        if (n == 0)
            break;
        content.append(buffer, size_t(n));
    }
    ::close(fd);
    bytes = std::move(content);
    return true;
}

std::vector<std::string> RegularFilesIn(const std::string& folder)
{
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return names;
    const int dirFd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        struct stat info { };
        if (::fstatat(dirFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode))
            names.emplace_back(entry->d_name);
    }
    ::closedir(dir);
    return names;
}

bool RemoveFile(const std::string& path)
{
    return ::unlink(path.c_str()) == 0;
}

} // namespace tamber
