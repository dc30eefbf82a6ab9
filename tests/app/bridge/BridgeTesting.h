#pragma once
// Helpers of the bridge's tests.

#include <QList>
#include <QObject>
#include <QVariant>
#include <QVariantList>

// A signal spy for signals emitted on worker threads: each emission is recorded on the spy's own
// thread as a queued call, as the program's receivers get them (QSignalSpy records on the
// emitting thread, which many workers at once would race on).
class QueuedSignalSpy : public QObject, public QList<QVariantList> {
public:
    template <typename Sender, typename... Args>
    QueuedSignalSpy(Sender* sender, void (Sender::*signal)(Args...))
    {
        connect(
            sender, signal, this, [this](Args... args) { append(QVariantList{ QVariant::fromValue(args)... }); },
            Qt::QueuedConnection);
    }
    int count() const { return int(size()); }
};
