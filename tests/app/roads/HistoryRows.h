#pragma once
// What the roads read from a currency's history on the screen of a real `kettara`: the coins of the
// header, and the rows of the history panel and of the transactions screen's table told apart by
// the colours of sent and received transactions. Places are given at 1920 x 1080 and scaled to the
// window's size.

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

#include <functional>

namespace ktest {

// A row drawn in the colour of sent ('S') or received ('R') transactions, and the line it begins at.
struct HistoryRow {
    char kind;
    int top;
};

// The rows drawn in the colours of sent and received transactions between the columns left and
// right and the lines top and bottom (at 1920 x 1080) of a window of that size. A row is a band of
// lines holding such colours, ended by more than six lines without them.
inline QList<HistoryRow> historyRows(
    const QImage& image, const QSize& size, int left, int right, int top1080, int bottom1080)
{
    const auto x = [&](int at1920) { return at1920 * size.width() / 1920; };
    const auto y = [&](int at1080) { return at1080 * size.height() / 1080; };
    QList<HistoryRow> rows;
    int sent = 0, received = 0, top = -1, gap = 0;
    const auto close = [&] {
        if (top >= 0 && sent + received > 6)
            rows.append({ sent >= received ? 'S' : 'R', top });
        sent = received = 0;
        top = -1;
    };
    for (int row = y(top1080); row < y(bottom1080); ++row) {
        int lineSent = 0, lineReceived = 0;
        for (int column = x(left); column < x(right); ++column) {
            const QRgb p = image.pixel(column, row);
            lineSent += qRed(p) > 180 && qGreen(p) < 110 && qBlue(p) > 50 && qBlue(p) < 130;
            lineReceived += qGreen(p) > 150 && qRed(p) < 110 && qBlue(p) > 90 && qBlue(p) < 160;
        }
        if (lineSent + lineReceived == 0) {
            if (top >= 0 && ++gap > 6)
                close();
            continue;
        }
        gap = 0;
        if (top < 0)
            top = row;
        sent += lineSent;
        received += lineReceived;
    }
    close();
    return rows;
}

// The rows of the history panel (the right side window, x from 1611 at 1920).
inline QList<HistoryRow> panelRows(const QImage& image, const QSize& size)
{
    return historyRows(image, size, 1630, 1910, 160, 1010);
}

// The rows of the transactions screen's table, by its TYPE column.
inline QList<HistoryRow> tableRows(const QImage& image, const QSize& size)
{
    return historyRows(image, size, 370, 480, 340, 1000);
}

// The rocket of the history panel's first row (the speed-up icon, left of the date, of a
// transaction still waiting for its block): orange pixels.
inline bool rocketInFirstPanelRow(const QImage& image, const QSize& size)
{
    const auto x = [&](int at1920) { return at1920 * size.width() / 1920; };
    const auto y = [&](int at1080) { return at1080 * size.height() / 1080; };
    int orange = 0;
    for (int row = y(176); row < y(202); ++row)
        for (int column = x(1785); column < x(1815); ++column) {
            const QRgb p = image.pixel(column, row);
            orange += qRed(p) > 190 && qGreen(p) > 80 && qGreen(p) < 140 && qBlue(p) < 40;
        }
    return orange > 12;
}

// The red circling arrows of a history panel row beginning at line top (its status, left of the
// date, while the transaction has fewer confirmations than the program counts as confirmed).
inline bool unconfirmedInPanelRow(const QImage& image, const QSize& size, int top)
{
    const auto x = [&](int at1920) { return at1920 * size.width() / 1920; };
    const auto y = [&](int at1080) { return at1080 * size.height() / 1080; };
    int red = 0;
    for (int row = top - y(4); row < top + y(20); ++row)
        for (int column = x(1792); column < x(1822); ++column) {
            const QRgb p = image.pixel(column, row);
            red += qRed(p) > 180 && qGreen(p) < 110 && qBlue(p) < 130;
        }
    return red > 12;
}

// The rows' kinds from the top, as "SSR".
inline QString rowKinds(const QList<HistoryRow>& rows)
{
    QString text;
    for (const HistoryRow& row : rows)
        text += QLatin1Char(row.kind);
    return text;
}

} // namespace ktest
