// Each test file runs over the composition root's real singletons in a profile of its own, with the
// HTTPS fixture server as the update service (the library reads the update host when it loads: the
// server starts first and the runner starts again with the host set). QML reaches the server as the
// context property `updateService`:
//
//   url(kind, path)              an address on a server kind ("good" is the update service,
//                                "selfsigned" one whose certificate nobody trusts)
//   route(route)                 adds a route (the fixture's route members as an object)
//   clear()                      forgets the routes and the log
//   requests(path)               how many requests reached the path
//   serveInstaller(path)         an AppImage stand-in at the path with its signature made with the
//                                development installer key; when run it writes the marker file
//   markerLines()                the lines the started stand-in wrote; empty until it ran

#include "application/UpdateSigningTesting.h"
#include "application/UpdateServiceTesting.h"
#include "bridge/BridgeTesting.h"
#include "support/QuickRoot.h"

#include <QFile>
#include <QJsonObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QVariantMap>

#include <memory>

namespace {

[[maybe_unused]] const bool runAgain = ktest::startBackendAndRunAgain();

ktest::HttpsFixture &server()
{
    return ktest::updateService();
}

class UpdateService : public QObject
{
    Q_OBJECT

public:
    explicit UpdateService(QObject *parent) : QObject(parent) { }

    Q_INVOKABLE QString url(const QString &kind, const QString &path)
    {
        return QString::fromStdString(server().Url(kind.toStdString(), path.toStdString(), "127.0.0.1"));
    }

    Q_INVOKABLE void route(const QVariantMap &route) { ktest::routeUpdateService(QJsonObject::fromVariantMap(route)); }

    Q_INVOKABLE void clear() { server().Clear(); }

    Q_INVOKABLE int requests(const QString &path)
    {
        const rapidjson::Document log = server().Log();
        int count = 0;
        if (!log.IsArray())
            return -1;
        for (const auto &entry : log.GetArray()) {
            if (entry.IsObject() && entry.HasMember("url") && entry["url"].IsString()
                && path == QString::fromUtf8(entry["url"].GetString()))
                ++count;
        }
        return count;
    }

    Q_INVOKABLE bool serveInstaller(const QString &path)
    {
        const QByteArray marker = QFile::encodeName(markerPath());
        QFile::remove(markerPath());
        const QByteArray installer = "#!/bin/sh\n{ echo appimage; pwd; } > '" + marker + ".tmp'\nmv '" + marker + ".tmp' '"
            + marker + "'\n";
        const QByteArray signature = ktest::signInstaller(installer, ktest::updateDevelopmentKey(), scratch_.path());
        if (signature.size() != 64)
            return false;
        serve(path, installer);
        serve(path + ".sig", signature);
        return true;
    }

    Q_INVOKABLE QStringList markerLines()
    {
        QFile file(markerPath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }

private:
    QString markerPath() const { return scratch_.path() + "/marker"; }

    void serve(const QString &path, const QByteArray &body)
    {
        route({ { "method", "GET" }, { "path", path },
            { "reply", QVariantMap { { "status", 200 }, { "base64", QString::fromLatin1(body.toBase64()) } } } });
    }

    QTemporaryDir scratch_;
};

} // namespace

void kettaraQuickSetup(QQmlEngine *engine)
{
    ktest::installQuickRoot(engine);
    engine->rootContext()->setContextProperty(QStringLiteral("updateService"), new UpdateService(engine));
}

#include "QuickSetupRoot.moc"
