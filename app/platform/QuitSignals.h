#pragma once
// SIGTERM, SIGINT and SIGHUP (a session's logout, `systemctl --user stop`, Ctrl+C, a closed
// terminal) as a request to end the program, told on the thread that made the object. The
// signal handler does nothing but write the signal's number to one end of a socket pair; a
// notifier on the other end wakes the event loop, which tells quitRequested. One object at a time
// in a process: it takes the three signals over while it lives and hands back their earlier
// handling when it ends. A signal that comes while no event loop runs waits in the pair for the
// next one.

#include <QObject>

#include <signal.h>

class QSocketNotifier;

class QuitSignals : public QObject {
    Q_OBJECT

public:
    explicit QuitSignals(QObject* parent = nullptr);
    ~QuitSignals() override;
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    // Whether the signals are taken over (false when the socket pair or a handler could not be set
    // up: the signals then keep their earlier handling).
    bool isActive() const { return active_; }

signals:
    // Each signal received, in the order they came.
    void quitRequested(int signal);

private:
    void onReadable();

    int pair_[2] = { -1, -1 };
    QSocketNotifier* notifier_ = nullptr;
    bool active_ = false;
    struct sigaction previous_[3] = {};
    bool installed_[3] = {};
};
