#include "platform/QuitSignals.h"

#include <QDebug>
#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <cstring>

#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int kSignals[3] = { SIGTERM, SIGINT, SIGHUP };

// The socket pair of the process: made once and kept to the end, so that a handler still running
// on another thread as an object ends never writes to a descriptor that has been closed (or
// reused). [0] is written by the handler, [1] read by the notifier.
int processPair[2] = { -1, -1 };
// The end the handler writes to while an object lives; -1 otherwise.
std::atomic<int> wakeEnd{ -1 };
// The process that took the signals over: a child between its fork and its exec still has the
// handler and the pair, and must not wake its parent.
std::atomic<pid_t> wakeProcess{ 0 };
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<pid_t>::is_always_lock_free);

void onQuitSignal(int number)
{
    const int saved = errno;
    const int end = wakeEnd.load(std::memory_order_acquire);
    if (end >= 0 && ::getpid() == wakeProcess.load(std::memory_order_relaxed)) {
        const unsigned char byte = static_cast<unsigned char>(number);
        // Never blocks: with the pair full, earlier signals already wait to be told.
        [[maybe_unused]] const ssize_t sent = ::send(end, &byte, 1, MSG_DONTWAIT | MSG_NOSIGNAL);
    }
    errno = saved;
}

} // namespace

QuitSignals::QuitSignals(QObject* parent)
    : QObject(parent)
{
    if (wakeEnd.load() >= 0) {
        qWarning("Quit signals: another object has taken the signals over");
        return;
    }
    if (processPair[0] < 0
        && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, processPair) != 0) {
        qWarning("Quit signals: no socket pair (%s); the signals keep their handling", std::strerror(errno));
        processPair[0] = processPair[1] = -1;
        return;
    }
    pair_[0] = processPair[0];
    pair_[1] = processPair[1];
    // What an earlier object's handler wrote after that object ended is no request to this one.
    unsigned char stale[64];
    while (::read(pair_[1], stale, sizeof stale) > 0) { }
    notifier_ = new QSocketNotifier(pair_[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &QuitSignals::onReadable);
    wakeProcess.store(::getpid(), std::memory_order_relaxed);
    wakeEnd.store(pair_[0], std::memory_order_release);

    struct sigaction action { };
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    // Calls the signal interrupts go on once the handler has written its byte.
    action.sa_flags = SA_RESTART;
    active_ = true;
    for (int i = 0; i < 3; ++i) {
        struct sigaction current { };
        if (::sigaction(kSignals[i], nullptr, &current) != 0) {
            active_ = false;
            continue;
        }
        // A signal the program was started to ignore (nohup, a background job) stays ignored.
        if (current.sa_handler == SIG_IGN)
            continue;
        installed_[i] = ::sigaction(kSignals[i], &action, &previous_[i]) == 0;
        active_ = active_ && installed_[i];
    }
}

QuitSignals::~QuitSignals()
{
    for (int i = 0; i < 3; ++i)
        if (installed_[i])
            ::sigaction(kSignals[i], &previous_[i], nullptr);
    if (notifier_)
        wakeEnd.store(-1, std::memory_order_release);
    delete notifier_;
}

void QuitSignals::onReadable()
{
    QList<int> received;
    unsigned char bytes[64];
    for (;;) {
        const ssize_t count = ::read(pair_[1], bytes, sizeof bytes);
        if (count > 0) {
            for (ssize_t i = 0; i < count; ++i)
                received.append(bytes[i]);
            continue;
        }
        if (count < 0 && errno == EINTR)
            continue;
        break;
    }
    for (int signal : received)
        emit quitRequested(signal);
}
