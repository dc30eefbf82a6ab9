#include "application/KtBuildInfo.h"

#include <tamberlib/MakerSitesSettings.h>

#include <QFile>

namespace {

// The resource folders that hold licence texts.
constexpr const char *kLicenceFolders[] = {
    ":/Licenses/",
    ":/Fonts/Common/Fonts/",
    ":/Icons/Common/Images/Icons/",
    ":/cryptoIcons/Images/crypto/",
};

bool isLicencePath(const QString &path)
{
    if (path.contains(QLatin1String("..")))
        return false;
    if (!path.endsWith(QLatin1String(".txt")) && !path.endsWith(QLatin1String(".md")))
        return false;
    for (const char *folder : kLicenceFolders) {
        const QString prefix = QLatin1String(folder);
        if (path.startsWith(prefix) && !path.mid(prefix.size()).contains(QLatin1Char('/')))
            return true;
    }
    return false;
}

} // namespace

KtBuildInfo::KtBuildInfo(QObject *parent)
    : QObject(parent)
{
}

QString KtBuildInfo::webHost() const
{
    return QStringLiteral(KETTARA_WEB_HOST);
}

QString KtBuildInfo::supportHost() const
{
    return QStringLiteral(KETTARA_SUPPORT_HOST);
}

QString KtBuildInfo::statusHost() const
{
    return QStringLiteral(KETTARA_STATUS_HOST);
}

QString KtBuildInfo::assetHost() const
{
    return QStringLiteral(KETTARA_ASSET_HOST);
}

QString KtBuildInfo::licenceText(const QString &path) const
{
    if (!isLicencePath(path))
        return QString();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}
