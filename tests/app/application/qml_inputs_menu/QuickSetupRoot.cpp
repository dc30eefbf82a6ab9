// Each test file runs over the composition root's real singletons in a profile of its own, en_US,
// with the desktop's link handler recording, xclip as the other program on the clipboard, and the
// HTTPS fixture server as a site that outside texts may point to (the context property
// `fixtureServer`: url(kind, path) of a server kind, servePicture(path), requests() the request targets it received
// so far, oldest first; the server starts at the first call).

#include "application/CommonControlsTesting.h"
#include "fixtures/HttpsFixture.h"
#include "support/DesktopPeers.h"
#include "support/QuickRoot.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QStringList>

#include <memory>

namespace {

class FixtureServer : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE QString url(const QString &kind, const QString &path)
    {
        return QString::fromStdString(server().Url(kind.toStdString(), path.toStdString(), "127.0.0.1"));
    }

    // A one-pixel PNG picture at the path, on every server kind.
    Q_INVOKABLE void servePicture(const QString &path)
    {
        server().Route(R"("method":"GET","path":")" + path.toStdString()
                       + R"(","reply":{"status":200,"headers":{"Content-Type":"image/png"},)"
                         R"("base64":"iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg=="})");
    }

    Q_INVOKABLE QStringList requests()
    {
        QStringList targets;
        const rapidjson::Document log = server().Log();
        if (!log.IsArray())
            return { QStringLiteral("(no log)") };
        for (const auto &entry : log.GetArray()) {
            if (entry.IsObject() && entry.HasMember("url") && entry["url"].IsString())
                targets.append(QString::fromUtf8(entry["url"].GetString()));
            else
                targets.append(QStringLiteral("(connection)"));
        }
        return targets;
    }

private:
    // Started at the first use, so that only the files that need it wait for it.
    ktest::HttpsFixture &server()
    {
        if (!server_)
            server_ = std::make_unique<ktest::HttpsFixture>();
        return *server_;
    }

    std::unique_ptr<ktest::HttpsFixture> server_;
};

} // namespace

void kettaraQuickSetup(QQmlEngine *engine)
{
    ktest::installCommonControls(engine);
    ktest::installDesktopPeers(engine);
    engine->rootContext()->setContextProperty(QStringLiteral("fixtureServer"), new FixtureServer(engine));
}

#include "QuickSetupRoot.moc"
