// Imported settings objects: whatever the JSON, the import writes only the direct entries of the
// two plain groups that an import takes, each of the type its setting has, creates no group, and
// every bounded setting it reaches stays inside its bounds, in the store and in the cache.
#include "services/KtSettings.h"
#include "services/SettingBounds.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

KtSettings& store()
{
    static int argc = 1;
    static char name[] = "fuzz_SettingsImport";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static QTemporaryDir dir;
    static KtSettings* settings = [] {
        qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
        QCoreApplication::setOrganizationName(QStringLiteral("HALVERN"));
        QCoreApplication::setApplicationName(QStringLiteral("Kettara"));
        // The corrections are logged; the fuzzer's output stays readable without them.
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        return new KtSettings;
    }();
    return *settings;
}

void checkInside(double value, const settingbounds::Bound& bound)
{
    if (!(value >= bound.minimum && value <= bound.maximum))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    KtSettings& settings = store();
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!document.isObject())
        return 0;
    settings.applicationDataImport(document.object());
    for (const settingbounds::Bound& bound : settingbounds::table()) {
        const QVariant stored = settings.readSetting(QString::fromLatin1(bound.key));
        if (!stored.isValid())
            continue;
        bool ok = false;
        const double value = settingbounds::number(stored, &ok);
        if (!ok)
            std::abort();
        checkInside(value, bound);
    }
    checkInside(settings.confirmationsForConfirmed(), *settingbounds::find(QStringLiteral("programSettings.confirmationsForConfirmed")));
    checkInside(settings.inactivityTimeoutMinutes(), *settingbounds::find(QStringLiteral("programSettings.inactivityTimeoutMinutes")));
    for (const QString& group : {QStringLiteral("AppSettings"), QStringLiteral("programSettings")}) {
        if (!settings.enumerateKeys(group, true).isEmpty())
            std::abort();
        for (const QString& name : settings.enumerateKeys(group)) {
            const QString key = group + QLatin1Char('.') + name;
            // What a fresh store writes itself, and what the import takes.
            const bool own = name == QLatin1String("addressDomainLookup") || name == QLatin1String("bitcoinDisplayAddressType");
            // Stored as the import stores it: of the setting's type, taken again as it is.
            const QVariant stored = settings.readSetting(key);
            const QVariant again = KtSettings::importedValue(key, stored);
            if (!own && (!again.isValid() || again.metaType() != stored.metaType() || again != stored))
                std::abort();
            settings.removeSetting(key);
        }
    }
    if (settings.enumerateKeys(QStringLiteral("."), true).size() > 2)
        std::abort();
    return 0;
}
