// The password handlers' tests: the composition root over the scripted device
// (application/InterfaceLibrary.h), and the password store on a Secret Service of the test's own:
// a private session bus with gnome-keyring-daemon for each test file, stopped with the file's engine.
// The context property scriptedDevice tells what the device was given.

#include "application/InterfaceLibrary.h"
#include "support/PrivateKeyring.h"
#include "support/QuickRoot.h"

#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QStringList>

#include <memory>

namespace {

// The backend first: the bus starts the test again with the environment it leaves.
const ktest::LoopbackBackend loopbackBackend;
const ktest::PrivateKeyringSession keyringSession;

class ScriptedDevice : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The wallet passwords the device was asked to check, oldest first.
    Q_INVOKABLE QStringList checkedPasswords() const
    {
        auto &record = ktest::interfacelibrary::record();
        std::lock_guard l(record.lock);
        QStringList passwords;
        for (const QByteArray &password : record.checkedPasswords)
            passwords.append(QString::fromUtf8(password));
        return passwords;
    }
};

} // namespace

void kettaraQuickSetup(QQmlEngine *engine)
{
    // The store of one test file: it stops, by its pid, when the file's engine goes.
    auto daemon = std::make_shared<ktest::KeyringDaemon>("keyring-password");
    if (!daemon->ready)
        qFatal("gnome-keyring-daemon did not start");
    ktest::installQuickRoot(engine, ktest::interfacelibrary::api());
    // After the composition root, which goes first.
    QObject::connect(engine, &QObject::destroyed, [daemon]() mutable { daemon.reset(); });
    engine->rootContext()->setContextProperty(QStringLiteral("scriptedDevice"), new ScriptedDevice(engine));
}

#include "QuickSetupRoot.moc"
