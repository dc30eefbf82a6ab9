/*
 * Counts failures in a row per key and turns the count into the time at which the next retry is
 * due.
 */
#include "models/RetryBackOff.h"

#include <QDeadlineTimer>

#include <algorithm>
#include <cmath>

RetryBackOff::RetryBackOff(qint64 firstMs, double growth, qint64 longestMs)
    : firstMs_(firstMs), growth_(growth), longestMs_(longestMs)
{
}

qint64 RetryBackOff::now() const
{
    return clock_ ? clock_() : QDeadlineTimer::current().deadline();
}

qint64 RetryBackOff::pauseAfter(int failures) const
{
    // With 1000 ms, growth 2 and a longest pause of 60000 ms, the third failure gives 4000 and the
    // seventh 64000, cut to 60000. Comparing as double keeps a huge power from overflowing the
    // integer conversion.
    const double pause = double(firstMs_) * std::pow(growth_, std::max(failures, 1) - 1);
    return pause >= double(longestMs_) ? longestMs_ : qint64(pause);
}

qint64 RetryBackOff::failed(const QString &key)
{
    // A key not seen before is inserted with count 0, so its first failure counts as 1.
    int &count = failures_[key];
    if (count < 1000)
        ++count;
    return now() + pauseAfter(count);
}
