#pragma once
// A currency's market data as the maker's backend answers rates/CryptoFiatValueBatch: the euro price
// of a seeded random walk of a year of hourly points ending at a given hour, with the four history
// lists (day, week, month, year), the day's low and high, and the changes and extra figures given.

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>

namespace ktest {

constexpr int kMarketHoursPerYear = 8760;

// A year of hourly prices from a seeded random walk, oldest first, ending at end (seconds).
inline QJsonArray marketWalk(std::uint32_t seed, double start, qint64 end)
{
    std::mt19937 random(seed);
    std::normal_distribution<double> step(0.0, 0.004);
    QJsonArray points;
    double price = start;
    for (int i = 0; i < kMarketHoursPerYear; ++i) {
        price *= std::exp(step(random));
        QJsonObject point;
        point["fiatMilUnits"] = double(std::llround(price * 1e6));
        point["updated"] = double((end - qint64(kMarketHoursPerYear - 1 - i) * 3600) * 1000);
        points.append(point);
    }
    return points;
}

// The newest count points of a list.
inline QJsonArray marketTail(const QJsonArray& points, int count)
{
    QJsonArray tail;
    for (int i = int(points.size()) - count; i < points.size(); ++i)
        tail.append(points[i]);
    return tail;
}

// One currency's record of the batch answer, priced in euros.
inline QJsonObject marketRecord(const QString& code, std::uint32_t seed, double start, qint64 end,
    const QJsonObject& changes, const QJsonObject& extra)
{
    const QJsonArray year = marketWalk(seed, start, end);
    const QJsonArray day = marketTail(year, 24);
    double low = 1e300;
    double high = 0;
    for (const QJsonValue& p : day) {
        low = std::min(low, p["fiatMilUnits"].toDouble());
        high = std::max(high, p["fiatMilUnits"].toDouble());
    }
    QJsonObject history{ { "day", day }, { "week", marketTail(year, 168) },
        { "month", marketTail(year, 720) }, { "year", year } };
    QJsonObject euro{ { "toFiat", "EUR" }, { "fiatMilUnits", day.last()["fiatMilUnits"] },
        { "min24hMilUnits", low }, { "max24hMilUnits", high }, { "history", history } };
    return QJsonObject{ { "from", code }, { "changes", changes }, { "extraInfo", extra },
        { "to", QJsonArray{ euro } } };
}

} // namespace ktest
