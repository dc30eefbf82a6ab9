// Imported settings objects: whatever the JSON, the import writes direct entries of the two plain
// groups only, never one that exports leave out, and creates no group.
#include "services/KtSettings.h"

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
        return new KtSettings;
    }();
    return *settings;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    KtSettings& settings = store();
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!document.isObject())
        return 0;
    settings.applicationDataImport(document.object());
    for (const QString& group : {QStringLiteral("AppSettings"), QStringLiteral("programSettings")}) {
        if (!settings.enumerateKeys(group, true).isEmpty())
            std::abort();
        for (const QString& name : settings.enumerateKeys(group)) {
            if (!KtSettings::isPortableEntry(name))
                std::abort();
            settings.removeSetting(group + QLatin1Char('.') + name);
        }
    }
    if (settings.enumerateKeys(QStringLiteral("."), true).size() > 2)
        std::abort();
    return 0;
}
