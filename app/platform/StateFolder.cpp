#include "platform/StateFolder.h"

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>

namespace state_folder {

QString path()
{
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    return base + QStringLiteral("/HALVERN/Kettara");
}

QString ensure()
{
    const QString folder = path();
    if (!QDir().mkpath(folder))
        return {};
    // The debug log may name wallets and addresses: the folder is the user's alone.
    if (::chmod(QFile::encodeName(folder).constData(), 0700) != 0)
        return {};
    return folder;
}

} // namespace state_folder
