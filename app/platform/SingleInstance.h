#pragma once
// One running program per user. The first start holds the lock file "KETTARA.event.lock" in the
// user's runtime folder for the whole run; a later start finds it taken and hands its link to the
// running program over the local socket "kettaraevent" beside it. A lock whose holder died (even
// by SIGKILL) is seen as free at once. The socket is reachable by the user only, and both ends
// check the other's uid with SO_PEERCRED.

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

class QLocalSocket;
class QTimer;

namespace singleinstance {

// The user's runtime folder ($XDG_RUNTIME_DIR, else Qt's per-user fallback).
QString runtimeFolder();
QString lockFilePath();
QString socketPath();
// The uid of the process at the other end of a connected local socket; -1 when unknown.
long peerUid(qintptr socketDescriptor);

// The longest link a running program takes: one byte more shows that a link was too long.
inline constexpr int kMaxLinkBytes = 4097;
inline constexpr int kLinkTimeoutMs = 5000;

// Sends link to the running program: connects (retrying until the deadline, since the running
// program may still be starting), checks that the listener is this user's, writes the bytes and
// disconnects. True when every byte was written.
bool sendLink(const QByteArray &link, int timeoutMs = kLinkTimeoutMs);

} // namespace singleinstance

// The single-instance mark: held from a successful tryLock until destruction.
class SingleInstanceLock
{
public:
    SingleInstanceLock();
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock &) = delete;
    SingleInstanceLock &operator=(const SingleInstanceLock &) = delete;

    // True when this process is now the running program.
    bool tryLock();
    bool isLocked() const;
    // Whether a lock of this process holds the mark.
    static bool heldByThisProcess();

private:
    std::unique_ptr<QLockFile> lock_;
};

// The running program's end of the link channel. Each connection is read without blocking to the
// peer's close, at most kMaxLinkBytes bytes within kLinkTimeoutMs; a connection the deadline cuts,
// or one of another user, is dropped.
class LinkServer : public QObject
{
    Q_OBJECT

public:
    explicit LinkServer(QObject *parent = nullptr);
    ~LinkServer() override;

    // Listens on path. A socket file left there is removed first only while this process holds
    // the SingleInstanceLock (it then belongs to a program that ended). False (and a message in
    // errorString) when listening fails.
    bool listen(const QString &path = singleinstance::socketPath());
    void close();
    bool isListening() const;
    QString errorString() const;
    // Scales the read deadline (tests).
    void setTimeoutMs(int ms) { timeoutMs_ = ms; }

signals:
    void linkReceived(const QByteArray &link);

private:
    void onNewConnection();
    void onReadyRead(QLocalSocket *socket);
    void finish(QLocalSocket *socket, bool deliver);

    struct Pending {
        QByteArray data;
        QTimer *deadline = nullptr;
        bool done = false;
    };

    QLocalServer server_;
    QHash<QLocalSocket *, Pending> pending_;
    int timeoutMs_ = singleinstance::kLinkTimeoutMs;
};
