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
//   bodies(path)                 the bodies of the requests that reached the path, oldest first
//   serveInstaller(path, tampered)
//                                a Debian package of the release 9.1.0 (9.100.2027.0101) at the path
//                                with its signature made with the development installer key; the
//                                program's installer waits for a process that has already ended and
//                                hands the package to xdg-open, a stand-in that writes the marker file;
//                                tampered: one byte of the package changed after it was signed
//   markerLines()                the lines the started stand-in wrote; empty until it ran

#include "application/KtApplication.h"
#include "application/UpdateSigningTesting.h"
#include "application/UpdateServiceTesting.h"
#include "bridge/BridgeTesting.h"
#include "support/QuickRoot.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QProcess>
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

    Q_INVOKABLE QStringList bodies(const QString &path)
    {
        const rapidjson::Document log = server().Log();
        QStringList found;
        if (!log.IsArray())
            return found;
        for (const auto &entry : log.GetArray()) {
            if (entry.IsObject() && entry.HasMember("url") && entry["url"].IsString()
                && path == QString::fromUtf8(entry["url"].GetString()) && entry.HasMember("body")
                && entry["body"].IsString())
                found.append(QString::fromUtf8(entry["body"].GetString()));
        }
        return found;
    }

    Q_INVOKABLE bool serveInstaller(const QString &path, bool tampered = false)
    {
        const QByteArray marker = QFile::encodeName(markerPath());
        QFile::remove(markerPath());
        QFile opener(scratch_.path() + "/bin/xdg-open");
        if (!QDir().mkpath(scratch_.path() + "/bin") || !opener.open(QIODevice::WriteOnly))
            return false;
        opener.write("#!/bin/sh\n{ echo xdg-open; echo \"$1\"; } > '" + marker + ".tmp'\nmv '" + marker + ".tmp' '" + marker + "'\n");
        opener.close();
        opener.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("PATH", QFile::encodeName(scratch_.path() + "/bin:") + qgetenv("PATH"));
        if (!waitForNothing())
            return false;
        QByteArray installer = ktest::debianPackage("9.100.2027.0101", scratch_.path());
        const QByteArray signature = ktest::signInstaller(installer, ktest::updateDevelopmentKey(), scratch_.path());
        if (signature.size() != 64 || installer.isEmpty())
            return false;
        if (tampered)
            installer[installer.size() / 2] = char(installer[installer.size() / 2] ^ 0x01);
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

    // The application object's installer waits for a process that has already ended instead of
    // this runner.
    bool waitForNothing()
    {
        auto *engine = qobject_cast<QQmlEngine *>(parent());
        const int type = qmlTypeId("com.halvern.kettara", 1, 0, "KtApplication");
        auto *application = engine && type >= 0 ? engine->singletonInstance<KtApplication *>(type) : nullptr;
        if (!application)
            return false;
        QProcess ended;
        ended.start("true");
        if (!ended.waitForStarted())
            return false;
        const qint64 pid = ended.processId();
        ended.waitForFinished();
        application->setInstallerWaitPid(pid);
        return true;
    }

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
