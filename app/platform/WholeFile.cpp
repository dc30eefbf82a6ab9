#include "platform/WholeFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wholefile {

namespace {

Outcome failed(int error)
{
    Outcome out;
    out.error = error ? error : EIO;
    out.reason = reason(out.error);
    return out;
}

bool writeAll(int fd, const char *data, qint64 size)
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

// The file a path names, links followed; the path itself when it does not exist yet.
QString targetOf(const QString &path)
{
    const QFileInfo info(path);
    if (info.isSymLink()) {
        const QString target = info.symLinkTarget();
        if (!target.isEmpty())
            return target;
    }
    return info.absoluteFilePath();
}

void syncFolder(const QString &path)
{
    const int folder = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

// Opens a new temporary file beside target; -1 with errno set when none can be made.
int openTemporary(const QString &target, QString &name)
{
    for (int attempt = 0; attempt < 16; ++attempt) {
        name = temporaryBeside(target);
        const int fd = ::open(QFile::encodeName(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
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
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

QString temporaryBeside(const QString &path)
{
    const QFileInfo info(path);
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() + QLatin1Char('.')
        + QString::number(QRandomGenerator::global()->generate(), 36) + QStringLiteral(".part");
}

Outcome replaceWith(const QString &temporary, const QString &path)
{
    const QString target = targetOf(path);
    const QByteArray from = QFile::encodeName(temporary);
    const QByteArray to = QFile::encodeName(target);
    struct stat old { };
    if (::stat(to.constData(), &old) == 0) {
        if (!S_ISREG(old.st_mode) || ::access(to.constData(), W_OK) != 0) {
            const int error = S_ISREG(old.st_mode) ? errno : EISDIR;
            ::unlink(from.constData());
            Outcome out = failed(error);
            if (error == EACCES || error == EPERM)
                out.reason = QCoreApplication::translate("WholeFile", "The file is read-only");
            return out;
        }
        ::chmod(from.constData(), old.st_mode & 07777);
    }
    if (::rename(from.constData(), to.constData()) != 0) {
        const int error = errno;
        ::unlink(from.constData());
        return failed(error);
    }
    syncFolder(target);
    return Outcome{ true, 0, {} };
}

Outcome write(const QString &path, const QByteArray &data)
{
    if (path.isEmpty())
        return failed(ENOENT);
    const QString target = targetOf(path);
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
        ::unlink(QFile::encodeName(temporary).constData());
        return failed(error);
    }
    return replaceWith(temporary, target);
}

Outcome probeFolder(const QString &folder, qint64 bytes)
{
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
    ::unlink(QFile::encodeName(scratch).constData());
    if (!ok)
        return failed(error);
    return Outcome{ true, 0, {} };
}

} // namespace wholefile
