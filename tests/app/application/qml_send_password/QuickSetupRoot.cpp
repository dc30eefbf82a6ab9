// The send password prompt's tests: the composition root over the scripted device
// (application/InterfaceLibrary.h), and the remembered-password store on a Secret Service of the
// test's own: a private session bus with gnome-keyring-daemon for each test file, stopped by its
// pid with the file's engine.

#include "application/InterfaceLibrary.h"
#include "support/PrivateKeyring.h"
#include "support/QuickRoot.h"

#include <QQmlEngine>

#include <memory>

namespace {

// The backend first: the bus starts the test again with the environment it leaves.
const ktest::LoopbackBackend loopbackBackend;
const ktest::PrivateKeyringSession keyringSession;

} // namespace

void kettaraQuickSetup(QQmlEngine* engine)
{
    auto daemon = std::make_shared<ktest::KeyringDaemon>("keyring-password");
    if (!daemon->ready)
        qFatal("gnome-keyring-daemon did not start");
    ktest::installQuickRoot(engine, ktest::interfacelibrary::api());
    // After the composition root, which goes first.
    QObject::connect(engine, &QObject::destroyed, [daemon]() mutable { daemon.reset(); });
}
