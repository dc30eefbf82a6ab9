#include "platform/WholeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wholefile {

namespace {

// The program's mark in its temporary names, before the random part.
constexpr char kMark[] = ".kettara-";
// A file name's longest length in bytes, and what the mark and the random part take of it:
// ".", the mark, 32 digits and ".part".
constexpr qsizetype kLongestName = NAME_MAX;
constexpr qsizetype kMarkLength = 1 + qsizetype(sizeof kMark - 1) + 32 + 5;

// The target's name as its temporary names carry it: whole, or shortened (whole characters taken
// off its end) when the marked name would be too long for the file system.
QString nameInTemporary(const QString& targetName)
{
    QString name = targetName;
    while (!name.isEmpty() && QFile::encodeName(name).size() + kMarkLength > kLongestName) {
        name.chop(1);
        if (!name.isEmpty() && name.back().isHighSurrogate())
            name.chop(1);
    }
    return name;
}

Outcome failed(int error)
{
    Outcome out;
    out.error = error ? error : EIO;
    out.reason = reason(out.error);
    return out;
}

bool writeAll(int fd, const char* data, qint64 size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0) {
            errno = EIO;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

// The most links a chain may have before the file at its end, as the system allows.
constexpr int kMostLinks = 40;

// The file at the end of the path's chain of symbolic links, or the system's error number of the
// step that failed.
struct EndOfLinks {
    QString path;
    int error = 0;
};

// The folder part of a path resolved as the system resolves it (its own links, "." and ".."),
// joined with the last name. A last name of "", "." or ".." (a folder) is resolved whole.
EndOfLinks resolveFolder(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const QString folder = slash <= 0 ? QStringLiteral("/") : path.left(slash);
    const QString name = path.mid(slash + 1);
    const bool whole = name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..");
    char resolved[PATH_MAX];
    if (!::realpath(QFile::encodeName(whole ? path : folder).constData(), resolved))
        return { path, errno };
    const QString real = QFile::decodeName(resolved);
    if (whole)
        return { real, 0 };
    return { (real == QLatin1String("/") ? QString() : real) + QLatin1Char('/') + name, 0 };
}

// The file a path names: each link of a chain read in turn (a relative target against the
// folder of its link) until a name that is no link, or that does not exist yet (a new file).
// Resolved once, by the write that uses it throughout.
EndOfLinks endOfLinks(const QString& path)
{
    EndOfLinks end = resolveFolder(QFileInfo(path).absoluteFilePath());
    for (int links = 0; end.error == 0; ++links) {
        const QByteArray name = QFile::encodeName(end.path);
        struct stat info { };
        if (::lstat(name.constData(), &info) != 0)
            return errno == ENOENT ? end : EndOfLinks{ end.path, errno };
        if (!S_ISLNK(info.st_mode))
            return end;
        if (links == kMostLinks)
            return { end.path, ELOOP };
        QByteArray target(PATH_MAX, '\0');
        const ssize_t length = ::readlink(name.constData(), target.data(), size_t(target.size()));
        if (length < 0)
            return { end.path, errno };
        if (length >= target.size())
            return { end.path, ENAMETOOLONG };
        target.truncate(length);
        QString next = QFile::decodeName(target);
        if (!next.startsWith(QLatin1Char('/')))
            next = end.path.left(end.path.lastIndexOf(QLatin1Char('/')) + 1) + next;
        end = resolveFolder(next);
    }
    return end;
}

void syncFolder(const QString& path)
{
    const int folder = ::open(
        QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

// The folder's lock (flock on the folder itself), released when the object ends. Writers hold it
// shared from before their temporary file is made until it is renamed or removed; a sweep holds it
// alone, so it never meets the temporary file of a writer that still runs, in this process or
// another. Where the folder cannot be opened or locked, writers go on without it and sweeps
// remove nothing.
class FolderLock {
public:
    explicit FolderLock(const QString& folder)
        : fd_(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
    }
    ~FolderLock()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    int fd() const { return fd_; }
    // Alone, without waiting: false while any writer holds it.
    bool takeAlone() { return fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0; }
    // Shared, waiting at most a second for a sweep that holds it alone (a sweep takes a moment).
    bool takeShared()
    {
        if (fd_ < 0)
            return false;
        for (int attempt = 0; attempt < 200; ++attempt) {
            if (::flock(fd_, LOCK_SH | LOCK_NB) == 0)
                return true;
            if (errno != EWOULDBLOCK && errno != EINTR)
                return false;
            QThread::usleep(5000);
        }
        return false;
    }

private:
    int fd_ = -1;
};

// Under the folder's lock held alone: removes the marked temporary files of targetName (of every
// target when empty) in the folder, and the unmarked ones too when asked; the number removed.
int removeTemporaries(const FolderLock& folder, const QString& targetName, Leftovers kinds)
{
    const int listing = ::dup(folder.fd());
    if (listing < 0)
        return 0;
    DIR* entries = ::fdopendir(listing);
    if (!entries) {
        ::close(listing);
        return 0;
    }
    // The copy shares the folder's reading position with the lock's descriptor.
    ::rewinddir(entries);
    QList<QByteArray> names;
    while (const dirent* entry = ::readdir(entries)) {
        const QByteArray name(entry->d_name);
        const QString decoded = QFile::decodeName(name);
        if (isTemporaryName(decoded, targetName)
            || (kinds == Leftovers::MarkedAndUnmarked && isUnmarkedTemporaryName(decoded)))
            names.append(name);
    }
    ::closedir(entries);
    int removed = 0;
    for (const QByteArray& name : names) {
        struct stat info { };
        // A regular file of this user: never a link, a folder or another user's file by that name.
        if (::fstatat(folder.fd(), name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0
            || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid())
            continue;
        if (::unlinkat(folder.fd(), name.constData(), 0) == 0)
            ++removed;
    }
    return removed;
}

// Whether the file (its status given) is another user's in a folder of another user that has the
// sticky bit, as shared folders like /tmp have: only the file's owner (or the folder's) may rename
// over it or remove it there, though anybody may write into it. Ownership decides, whoever runs
// the program: a save never replaces another user's file in a shared folder.
bool isAnotherUsersInSharedFolder(const QString& file, const struct stat& info)
{
    struct stat folder { };
    if (::stat(QFile::encodeName(QFileInfo(file).absolutePath()).constData(), &folder) != 0)
        return false;
    const uid_t user = ::geteuid();
    return (folder.st_mode & S_ISVTX) != 0 && info.st_uid != user && folder.st_uid != user;
}

// Opens a new temporary file beside target; -1 with errno set when none can be made.
int openTemporary(const QString& target, QString& name)
{
    for (int attempt = 0; attempt < 16; ++attempt) {
        name = temporaryBeside(target);
        // The user's alone: a replaced file gets its old mode back as it is renamed.
        const int fd
            = ::open(QFile::encodeName(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// Whether temporary is one this program makes for target: a marked temporary name of target's,
// in target's folder. Nothing else is ever renamed over a target or removed as a temporary file.
bool isTemporaryOf(const QString& temporary, const QString& target)
{
    const QFileInfo made(temporary);
    const QFileInfo goal(target);
    return made.absolutePath() == goal.absolutePath() && isTemporaryName(made.fileName(), goal.fileName());
}

// Removes a temporary file of target's that a failed write leaves (only such a file).
void discardTemporary(const QString& temporary, const QString& target)
{
    if (isTemporaryOf(temporary, target))
        ::unlink(QFile::encodeName(temporary).constData());
}

} // namespace

QString reason(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return QCoreApplication::translate("WholeFile", "No space left on the device");
    case EROFS:
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("WholeFile", "The folder is read-only");
    case ENOENT:
    case ENOTDIR:
        return QCoreApplication::translate("WholeFile", "The folder does not exist");
    case EFBIG:
        return QCoreApplication::translate("WholeFile", "The file is too large for the device");
    case ELOOP:
        return QCoreApplication::translate(
            "WholeFile", "The links to the file lead round in a circle or are too many");
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

QString folderOfWrite(const QString& path)
{
    if (path.isEmpty())
        return QString();
    const EndOfLinks end = endOfLinks(path);
    return QFileInfo(end.error ? QFileInfo(path).absoluteFilePath() : end.path).absolutePath();
}

QString temporaryBeside(const QString& path)
{
    const QFileInfo info(path);
    quint32 random[4];
    QRandomGenerator::system()->fillRange(random);
    const QByteArray mark = QByteArray(reinterpret_cast<const char*>(random), sizeof random).toHex();
    return info.absolutePath() + QStringLiteral("/.") + nameInTemporary(info.fileName())
        + QLatin1String(kMark) + QString::fromLatin1(mark) + QStringLiteral(".part");
}

bool isTemporaryName(const QString& name, const QString& targetName)
{
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(QStringLiteral("\\.(.+)")
        + QRegularExpression::escape(QLatin1String(kMark)) + QStringLiteral("[0-9a-f]{32}\\.part")));
    const QRegularExpressionMatch match = pattern.match(name);
    return match.hasMatch() && (targetName.isEmpty() || match.captured(1) == nameInTemporary(targetName));
}

bool isUnmarkedTemporaryName(const QString& name)
{
    // The random part was a 32-bit number in base 36: small letters and digits, no leading zero.
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("\\.(.+)\\.(?:0|[1-9a-z][0-9a-z]{0,6})\\.part")));
    return pattern.match(name).hasMatch();
}

int removeLeftovers(const QString& folder, Leftovers kinds)
{
    FolderLock lock(folder);
    return lock.takeAlone() ? removeTemporaries(lock, QString(), kinds) : 0;
}

QList<Sweep> sweepsOf(const QStringList& own, const QStringList& users)
{
    QList<Sweep> sweeps;
    const auto add = [&sweeps](const QString& path, Leftovers kinds) {
        // A local folder's absolute path (never a resource's, ":/...").
        if (!path.startsWith(QLatin1Char('/')))
            return;
        const QString folder = QDir::cleanPath(path);
        if (std::none_of(
                sweeps.cbegin(), sweeps.cend(), [&folder](const Sweep& s) { return s.folder == folder; }))
            sweeps.append(Sweep{ folder, kinds });
    };
    for (const QString& folder : own)
        add(folder, Leftovers::MarkedAndUnmarked);
    for (const QString& folder : users)
        add(folder, Leftovers::Marked);
    return sweeps;
}

namespace {

// replaceWith for the file at the end of the links, already resolved.
Outcome replaceResolved(const QString& temporary, const QString& target)
{
    if (!isTemporaryOf(temporary, target))
        return failed(EINVAL);
    const QByteArray from = QFile::encodeName(temporary);
    const QByteArray to = QFile::encodeName(target);
    struct stat old { };
    if (::stat(to.constData(), &old) == 0) {
        if (S_ISREG(old.st_mode) && isAnotherUsersInSharedFolder(target, old)) {
            discardTemporary(temporary, target);
            Outcome out = failed(EPERM);
            out.reason = QCoreApplication::translate("WholeFile", "The file belongs to another user");
            return out;
        }
        if (!S_ISREG(old.st_mode) || ::access(to.constData(), W_OK) != 0) {
            const int error = S_ISREG(old.st_mode) ? errno : EISDIR;
            discardTemporary(temporary, target);
            Outcome out = failed(error);
            if (error == EACCES || error == EPERM)
                out.reason = QCoreApplication::translate("WholeFile", "The file is read-only");
            return out;
        }
        ::chmod(from.constData(), old.st_mode & 07777);
    }
    if (::rename(from.constData(), to.constData()) != 0) {
        const int error = errno;
        discardTemporary(temporary, target);
        return failed(error);
    }
    syncFolder(target);
    return Outcome{ true, 0, {} };
}

} // namespace

Outcome replaceWith(const QString& temporary, const QString& path)
{
    const EndOfLinks end = endOfLinks(path);
    if (end.error)
        return failed(end.error);
    return replaceResolved(temporary, end.path);
}

Outcome write(const QString& path, const QByteArray& data)
{
    if (path.isEmpty())
        return failed(ENOENT);
    const EndOfLinks end = endOfLinks(path);
    if (end.error)
        return failed(end.error);
    const QString& target = end.path;
    FolderLock folder(QFileInfo(target).absolutePath());
    // With the lock alone no writer works in the folder: the temporary files of this target there
    // are what earlier writers left as they were killed. Shared from then on: other writers may
    // work beside this one, a sweep waits until they are done.
    if (folder.takeAlone())
        removeTemporaries(folder, QFileInfo(target).fileName(), Leftovers::Marked);
    folder.takeShared();
    QString temporary;
    const int fd = openTemporary(target, temporary);
    if (fd < 0)
        return failed(errno);
    bool ok = writeAll(fd, data.constData(), data.size()) && ::fsync(fd) == 0;
    int error = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        discardTemporary(temporary, target);
        return failed(error);
    }
    return replaceResolved(temporary, target);
}

Outcome probeFolder(const QString& folder, qint64 bytes)
{
    FolderLock lock(folder);
    lock.takeShared();
    QString scratch;
    const int fd = openTemporary(folder + QStringLiteral("/probe"), scratch);
    if (fd < 0)
        return failed(errno);
    const QByteArray block(int(std::min<qint64>(std::max<qint64>(bytes, 1), 1 << 20)), '\0');
    bool ok = true;
    for (qint64 left = std::max<qint64>(bytes, 1); ok && left > 0; left -= block.size())
        ok = writeAll(fd, block.constData(), std::min<qint64>(left, block.size()));
    ok = ok && ::fsync(fd) == 0;
    const int error = ok ? 0 : errno;
    ::close(fd);
    discardTemporary(scratch, folder + QStringLiteral("/probe"));
    if (!ok)
        return failed(error);
    return Outcome{ true, 0, {} };
}

} // namespace wholefile
