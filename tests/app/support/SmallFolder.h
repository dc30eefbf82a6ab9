#pragma once
// A folder on a small file system of its own, for what the program does where a disk is full or
// read-only: a tmpfs of the given size mounted at a new folder (the tests run as root; false from
// mounted() when the mount is refused), filled to the last byte with fill(), made read-only with
// readOnly() and unmounted, folder removed, when the object ends.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cerrno>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace ktest {

class SmallFolder {
public:
    SmallFolder(const QString &path, qint64 bytes) : path_(path)
    {
        QDir().mkpath(path_);
        const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0755";
        mounted_ = ::mount("tmpfs", QFile::encodeName(path_).constData(), "tmpfs", 0, options.constData()) == 0;
    }
    ~SmallFolder()
    {
        if (mounted_)
            ::umount2(QFile::encodeName(path_).constData(), MNT_DETACH);
        QDir(path_).removeRecursively();
    }
    SmallFolder(const SmallFolder &) = delete;
    SmallFolder &operator=(const SmallFolder &) = delete;

    bool mounted() const { return mounted_; }
    const QString &path() const { return path_; }

    // Writes a filler file until the file system takes no more byte; true when it is full.
    bool fill() const
    {
        const int fd = ::open(QFile::encodeName(path_ + QStringLiteral("/.filler")).constData(),
                              O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        if (fd < 0)
            return false;
        const QByteArray block(4096, 'f');
        bool full = false;
        for (int size = block.size(); size > 0;) {
            if (::write(fd, block.constData(), size_t(size)) >= 0)
                continue;
            if (errno != ENOSPC)
                break;
            if (size == 1)
                full = true;
            size /= 2;
        }
        ::close(fd);
        return full;
    }

    // Remounted read-only (true) or writable again (false).
    bool readOnly(bool on) const
    {
        return ::mount("tmpfs", QFile::encodeName(path_).constData(), "tmpfs",
                       MS_REMOUNT | (on ? MS_RDONLY : 0), nullptr) == 0;
    }

private:
    QString path_;
    bool mounted_ = false;
};

} // namespace ktest
