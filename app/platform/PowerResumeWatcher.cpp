/*
 * Subscribes to logind's sleep signal on the system bus for as long as the object lives, and turns
 * its "awake again" form into resumed().
 */
#include "platform/PowerResumeWatcher.h"

#include <QDBusConnection>

namespace {

const QString kService = QStringLiteral("org.freedesktop.login1");
const QString kPath = QStringLiteral("/org/freedesktop/login1");
const QString kInterface = QStringLiteral("org.freedesktop.login1.Manager");
const QString kSignal = QStringLiteral("PrepareForSleep");

} // namespace

PowerResumeWatcher::PowerResumeWatcher(QObject *parent)
    : QObject(parent)
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (bus.isConnected())
        watching_ = bus.connect(kService, kPath, kInterface, kSignal, this, SLOT(onPrepareForSleep(bool)));
}

PowerResumeWatcher::~PowerResumeWatcher()
{
    if (watching_)
        QDBusConnection::systemBus().disconnect(kService, kPath, kInterface, kSignal, this, SLOT(onPrepareForSleep(bool)));
}

void PowerResumeWatcher::onPrepareForSleep(bool start)
{
    // The signal comes twice per sleep: true just before it, false after waking. Only the second
    // is passed on.
    if (!start)
        emit resumed();
}
