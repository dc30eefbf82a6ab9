#pragma once
// An existing folder made read-only in place while the object lives, its files kept: the folder
// bind-mounted on itself and the bind remounted read-only (the tests run as root; false from
// active() when the mount is refused). Unmounted when the object ends.

#include <QFile>
#include <QString>

#include <sys/mount.h>

namespace ktest {

class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString &path) : path_(path)
    {
        const QByteArray native = QFile::encodeName(path_);
        if (::mount(native.constData(), native.constData(), nullptr, MS_BIND, nullptr) != 0)
            return;
        bound_ = true;
        active_ = ::mount(nullptr, native.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
    }
    ~ReadOnlyFolder()
    {
        if (bound_)
            ::umount2(QFile::encodeName(path_).constData(), MNT_DETACH);
    }
    ReadOnlyFolder(const ReadOnlyFolder &) = delete;
    ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;

    bool active() const { return active_; }
    const QString &path() const { return path_; }

private:
    QString path_;
    bool bound_ = false;
    bool active_ = false;
};

} // namespace ktest
