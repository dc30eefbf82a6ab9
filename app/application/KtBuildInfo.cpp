/*
 * Answers the interface's questions about the build from compile-time string macros, the lists
 * KtWallets provides and licence files in the Qt resources. Two answers can be overridden at run
 * time: the backend host by an environment variable, and opensDevices by a test value that all
 * instances share.
 */
#include "application/KtBuildInfo.h"

#include "models/KtWallets.h"

#include <tamberlib/BackendSettings.h>
#include <tamberlib/DeviceSettings.h>
#include <tamberlib/MakerSitesSettings.h>
#include <tamberlib/MarketDataSettings.h>

#include <QFile>
#include <QRegularExpression>

#include <cstdlib>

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
    // Refuses two dots in a row anywhere, so a plain file name such as "a..txt" fails too.
    if (path.contains(QLatin1String("..")))
        return false;
    if (!path.endsWith(QLatin1String(".txt")) && !path.endsWith(QLatin1String(".md")))
        return false;
    for (const char *folder : kLicenceFolders) {
        const QString prefix = QLatin1String(folder);
        // Only files directly in a listed folder pass: ":/Licenses/MIT.txt" leaves "MIT.txt",
        // while ":/Licenses/a/MIT.txt" leaves "a/MIT.txt" and is refused.
        if (path.startsWith(prefix) && !path.mid(prefix.size()).contains(QLatin1Char('/')))
            return true;
    }
    return false;
}

// What a test has opensDevices answer instead of the build's fact.
std::optional<bool> opensDevicesForTest;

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

QString KtBuildInfo::supportEmail() const
{
    return QStringLiteral(KETTARA_SUPPORT_EMAIL);
}

QString KtBuildInfo::assetHost() const
{
    return QStringLiteral(KETTARA_ASSET_HOST);
}

QString KtBuildInfo::backendHost() const
{
    static const QRegularExpression hostWithPort(QStringLiteral("^[A-Za-z0-9.-]+(:[0-9]+)?$"));
    const QString overridden = QString::fromLocal8Bit(std::getenv("KETTARA_BACKEND_HOST"));
    const QString host = hostWithPort.match(overridden).hasMatch() ? overridden : QStringLiteral(KETTARA_BACKEND_HOST);
    return QStringLiteral("https://") + host;
}

bool KtBuildInfo::opensDevices() const
{
    // sizeof counts the literal's terminating zero, so an empty key has size 1 and yields false.
    return opensDevicesForTest.value_or(sizeof(KETTARA_DEVICE_PUBLIC_KEY_HEX) > 1);
}

void KtBuildInfo::setOpensDevicesForTest(std::optional<bool> opens)
{
    // The property is CONSTANT and has no change signal, so a binding already evaluated keeps its
    // old answer.
    opensDevicesForTest = opens;
}

QString KtBuildInfo::marketDataProvider() const
{
    return QStringLiteral(KETTARA_MARKET_DATA_PROVIDER);
}

QStringList KtBuildInfo::flaggedAddresses() const
{
    return KtWallets::flaggedAddresses();
}

QStringList KtBuildInfo::flaggedAddressesShort() const
{
    return KtWallets::flaggedAddressesShort();
}

QString KtBuildInfo::licenceText(const QString &path) const
{
    if (!isLicencePath(path))
        return QString();
    QFile file(path);
    // A missing file ends here, with the same empty text as a refused path.
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}
