/*
 * Decides which process of a user is the running one and carries a link from a later start to it.
 * Lock file and socket share one runtime folder, so both sides work out the same paths without
 * talking first. The sender blocks under a single deadline, while the receiver is driven by
 * signals and keeps one pending entry per connection until finish removes it. Take the lock before
 * listening, because listen clears a leftover socket file only when the process-wide lock count is
 * above zero.
 */
#include "platform/SingleInstance.h"

#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <atomic>

#include <sys/socket.h>
#include <unistd.h>

namespace singleinstance {

QString runtimeFolder()
{
    const QByteArray fromEnvironment = qgetenv("XDG_RUNTIME_DIR");
    if (!fromEnvironment.isEmpty() && QDir(QString::fromLocal8Bit(fromEnvironment)).exists())
        return QString::fromLocal8Bit(fromEnvironment);
    // Qt makes a per-user folder (0700) when the session has none.
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

QString lockFilePath()
{
    return runtimeFolder() + QStringLiteral("/KETTARA.event.lock");
}

QString socketPath()
{
    return runtimeFolder() + QStringLiteral("/kettaraevent");
}

// The kernel supplies the uid, so the peer can't choose it. The result is a long so that -1 for
// failure stays apart from a real uid, and callers comparing it with getuid() then refuse the
// connection.
long peerUid(qintptr socketDescriptor)
{
    if (socketDescriptor < 0)
        return -1;
    struct ucred credentials {};
    socklen_t length = sizeof credentials;
    if (::getsockopt(int(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0
        || length != sizeof credentials)
        return -1;
    return long(credentials.uid);
}

bool sendLink(const QByteArray &link, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    // Every wait draws on the same budget: with 5000 ms allowed and 4980 gone, the next wait gets
    // 20. The clamp at 0 matters because Qt takes a negative timeout as no limit.
    const auto remaining = [&] { return int(qMax<qint64>(0, timeoutMs - clock.elapsed())); };
    QLocalSocket socket;
    for (;;) {
        socket.connectToServer(socketPath(), QIODevice::WriteOnly);
        if (socket.waitForConnected(remaining()))
            break;
        socket.abort();
        if (remaining() == 0)
            return false;
        // The running program may not listen yet.
        QThread::msleep(qMin(50, remaining()));
    }
    if (peerUid(socket.socketDescriptor()) != long(::getuid())) {
        socket.abort();
        return false;
    }
    // write only queues the bytes; the loop below pushes them out without needing an event loop.
    socket.write(link);
    while (socket.bytesToWrite() > 0 && remaining() > 0) {
        if (!socket.waitForBytesWritten(remaining()))
            break;
    }
    // Read before disconnecting. True means the bytes left this socket's buffer, not that the
    // receiver has handled them.
    const bool written = socket.bytesToWrite() == 0;
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(qMax(1, remaining()));
    return written;
}

} // namespace singleinstance

namespace {

// Counts the locks held across all SingleInstanceLock objects, which lets the static
// heldByThisProcess answer without an object.
std::atomic<int> locksHeld{ 0 };

} // namespace

SingleInstanceLock::SingleInstanceLock()
    : lock_(std::make_unique<QLockFile>(singleinstance::lockFilePath()))
{
    // Never stale by age: only a holder that no longer runs gives the lock up.
    lock_->setStaleLockTime(0);
}

SingleInstanceLock::~SingleInstanceLock()
{
    if (lock_->isLocked())
        --locksHeld;
}

bool SingleInstanceLock::tryLock()
{
    // A repeated call on a holder succeeds without counting twice, since the destructor subtracts
    // only one.
    if (lock_->isLocked())
        return true;
    if (!lock_->tryLock(0))
        return false;
    ++locksHeld;
    return true;
}

bool SingleInstanceLock::heldByThisProcess()
{
    return locksHeld.load() > 0;
}

bool SingleInstanceLock::isLocked() const
{
    return lock_->isLocked();
}

LinkServer::LinkServer(QObject *parent)
    : QObject(parent)
{
    connect(&server_, &QLocalServer::newConnection, this, &LinkServer::onNewConnection);
}

LinkServer::~LinkServer()
{
    close();
}

bool LinkServer::listen(const QString &path)
{
    // With the lock held, a socket file left here belongs to a program that ended.
    if (SingleInstanceLock::heldByThisProcess())
        QLocalServer::removeServer(path);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    return server_.listen(path);
}

void LinkServer::close()
{
    server_.close();
    // A copy of the keys, because finish erases from pending_ during the loop.
    const auto sockets = pending_.keys();
    for (QLocalSocket *socket : sockets)
        finish(socket, false);
}

bool LinkServer::isListening() const
{
    return server_.isListening();
}

QString LinkServer::errorString() const
{
    return server_.errorString();
}

void LinkServer::onNewConnection()
{
    while (QLocalSocket *socket = server_.nextPendingConnection()) {
        if (singleinstance::peerUid(socket->socketDescriptor()) != long(::getuid())) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        Pending &entry = pending_[socket];
        entry.deadline = new QTimer(socket);
        entry.deadline->setSingleShot(true);
        connect(entry.deadline, &QTimer::timeout, this, [this, socket] { finish(socket, false); });
        entry.deadline->start(timeoutMs_);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
            onReadyRead(socket);
            finish(socket, true);
        });
        // Bytes or a close that came before the signals were connected would raise no signal now,
        // so both are checked by hand.
        onReadyRead(socket);
        if (pending_.contains(socket) && socket->state() == QLocalSocket::UnconnectedState)
            finish(socket, true);
    }
}

void LinkServer::onReadyRead(QLocalSocket *socket)
{
    auto it = pending_.find(socket);
    if (it == pending_.end() || it->done)
        return;
    // With 4000 bytes held, at most 97 more are read.
    const qint64 room = singleinstance::kMaxLinkBytes - it->data.size();
    if (room > 0)
        it->data += socket->read(room);
    // A link longer than the longest the program takes needs no more reading: its one byte more
    // tells the receiver.
    if (it->data.size() >= singleinstance::kMaxLinkBytes)
        finish(socket, true);
}

void LinkServer::finish(QLocalSocket *socket, bool deliver)
{
    auto it = pending_.find(socket);
    if (it == pending_.end() || it->done)
        return;
    it->done = true;
    const QByteArray data = it->data;
    pending_.erase(it);
    // Signals are cut before abort, which can emit disconnected and re-enter here. Deletion is
    // deferred because this may run inside one of the socket's own signals.
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
    if (deliver && !data.isEmpty())
        emit linkReceived(data);
}
