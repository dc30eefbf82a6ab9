#pragma once
// AnswerGate: how a receiver takes a signal on the thread that emits it (a bridge worker, the
// library's network thread) rather than queued onto its own thread, and is never called once it
// has gone.
//
// A Qt::DirectConnection to the receiver cannot promise that: when the receiver is destroyed on its
// own thread, Qt destroys the connection's function object at once, without waiting for an
// emission that another thread has already begun, and that emission goes on into freed memory.
// Here each connection belongs to the sender (which outlives its own emissions) and passes a signal
// on only while the gate is open, as a direct call: calls from several threads run side by side,
// as they would over a direct connection. close() shuts the gate: it lets no later call through,
// waits for the calls that other threads are making and ends the connections. A receiver calls it
// first thing in its destructor, before any of its state goes, and declares the gate after
// everything its calls read.
//
// Every other receiver of a signal emitted off its thread connects with Qt's default (queued)
// delivery, which Qt checks against the receiver's end under the receiver's lock.

#include <QList>
#include <QMetaObject>
#include <QMutex>
#include <QObject>
#include <QScopeGuard>
#include <QThread>
#include <QWaitCondition>

#include <memory>
#include <utility>

class AnswerGate {
public:
    AnswerGate() = default;
    AnswerGate(const AnswerGate&) = delete;
    AnswerGate& operator=(const AnswerGate&) = delete;
    ~AnswerGate() { close(); }

    // Calls f with the signal's arguments on the emitting thread until close(). f takes every
    // argument of the signal.
    template <typename Sender, typename... Args, typename F>
    void connect(const Sender* sender, void (Sender::*signal)(Args...), F f)
    {
        auto pass = [state = state_, f = std::move(f)](Args... args) {
            if (!state->enter())
                return;
            const auto leave = qScopeGuard([&state] { state->leave(); });
            f(args...);
        };
        connections_.append(QObject::connect(sender, signal, sender, std::move(pass), Qt::DirectConnection));
    }

    // Idempotent. From within a call of this gate's it waits only for the other threads' calls.
    void close();

private:
    struct State {
        QMutex mutex;
        QWaitCondition left;
        bool open = true;
        QList<Qt::HANDLE> callers; // the thread of each call being made, once per call
        bool enter();
        void leave();
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
    QList<QMetaObject::Connection> connections_;
};
