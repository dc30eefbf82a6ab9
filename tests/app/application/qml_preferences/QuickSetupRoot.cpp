// The preferences page in the settings screen of the real root window over the composition root's
// real singletons and the real library, unlocked on the scripted device of
// application/UnlockedTesting.h, with the desktop's link handler caught (linkCatcher). The password
// store talks to a Secret Service of the test's own bus: gnome-keyring-daemon runs for every test
// file except one whose name holds "nokeyring" (a bus where no keyring answers). A file whose name
// holds "level<N>" runs with the log at level N, every other one at the most detailed level. QML
// reads the inactivity timer of the application object as `inactivity` (interval(), active()).

#include "application/KtApplication.h"
#include "application/UnlockedTesting.h"
#include "support/PrivateKeyring.h"
#include "support/QuickRoot.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QRegularExpression>

#include <memory>

namespace {

const ktest::LoopbackBackend loopbackBackend;
const ktest::PrivateKeyringSession keyringSession;

class InactivityTimer : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE int interval(QObject* application) const
    {
        auto* app = qobject_cast<KtApplication*>(application);
        return app ? app->inactivityInterval() : -1;
    }
    Q_INVOKABLE bool active(QObject* application) const
    {
        auto* app = qobject_cast<KtApplication*>(application);
        return app && app->inactivityTimerActive();
    }
};

} // namespace

void kettaraQuickSetup(QQmlEngine* engine)
{
    const QString file = ktest::nextQuickTestFile();
    std::shared_ptr<ktest::KeyringDaemon> daemon;
    if (!file.contains(QLatin1String("nokeyring"))) {
        daemon = std::make_shared<ktest::KeyringDaemon>("keyring-preferences");
        if (!daemon->ready)
            qFatal("gnome-keyring-daemon did not start");
    }
    int level = KtInfo::DL_Extended;
    const QRegularExpressionMatch named = QRegularExpression(QStringLiteral("level(\\d)")).match(file);
    if (named.hasMatch())
        level = named.captured(1).toInt();
    ktest::installUnlockedRoot(engine, ktest::unlockedApi(), level);
    engine->rootContext()->setContextProperty(QStringLiteral("inactivity"), new InactivityTimer(engine));
    // After the composition root, which goes first.
    QObject::connect(engine, &QObject::destroyed, [daemon]() mutable { daemon.reset(); });
}

#include "QuickSetupRoot.moc"
