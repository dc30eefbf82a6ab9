#pragma once
// When failed requests are asked again: the first soon after its failure, each further one after
// a longer pause, up to the longest; a success forgets what failed before. Time comes from the
// clock given (milliseconds), the monotonic clock by default.

#include <QHash>
#include <QString>
#include <QtGlobal>

#include <functional>

class RetryBackOff
{
public:
    using Clock = std::function<qint64()>;

    RetryBackOff(qint64 firstMs, double growth, qint64 longestMs);

    void setClock(Clock clock) { clock_ = std::move(clock); }
    qint64 now() const;
    // The pause before the retry that follows the failures-th failure in a row (from 1).
    qint64 pauseAfter(int failures) const;
    // key failed (once more): the time its retry is due.
    qint64 failed(const QString &key);
    void succeeded(const QString &key) { failures_.remove(key); }
    // How many times in a row key failed.
    int failuresOf(const QString& key) const { return failures_.value(key); }
    void clear() { failures_.clear(); }

private:
    qint64 firstMs_;
    double growth_;
    qint64 longestMs_;
    Clock clock_;
    QHash<QString, int> failures_;
};
