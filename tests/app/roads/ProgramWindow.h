#pragma once
// The main window of a real `kettara` on the test's X display, as a road drives it: found, typed
// into and clicked with xdotool, and read from screenshots. There is no window manager: the window
// takes the keyboard only when it is given it.

#include "support/ProgramTesting.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QProcess>
#include <QScreen>
#include <QString>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <utility>

namespace ktest {

// xdotool with arguments; its standard output.
inline QString xdotool(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    process.waitForFinished(20000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// How far apart two colours are: the largest channel difference.
inline int colourDistance(QRgb a, QRgb b)
{
    return std::max(
        { std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)) });
}

// A popup card in the middle of the window: the rows of the centre column whose colour differs
// from the dimmed background above it. Its top and bottom rows, or -1 and -1 when there is none.
inline std::pair<int, int> cardRows(const QImage& image)
{
    const int middle = image.width() / 2;
    const QRgb outside = image.pixel(middle, 2);
    int top = -1, bottom = -1;
    for (int row = 0; row < image.height(); ++row) {
        if (colourDistance(image.pixel(middle, row), outside) > 12) {
            if (top < 0)
                top = row;
            bottom = row;
        }
    }
    return { top, bottom };
}

inline bool hasCard(const QImage& image)
{
    return cardRows(image).first >= 0;
}

// The rows of a popup card read down another column than the centre one (x in the window), for
// screens whose middle is not one colour (the locked screen's parting line).
inline std::pair<int, int> cardRowsAt(const QImage& image, int x)
{
    return cardRows(image.copy(x, 0, 1, image.height()));
}

// The centre column of a currency's coin in the header of the unlocked screen (the coins stand
// at its right end, in the order of the selection, the selected one first: with five or more
// coins it stands left of the last four), found by its colour; -1 when it is not shown.
inline int headerCoin(const QImage& image, const std::function<bool(QRgb)>& colour)
{
    const int width = image.width(), height = image.height();
    int first = -1, last = -1;
    for (int column = 1100 * width / 1920; column < width; ++column) {
        int hits = 0;
        for (int row = 18 * height / 1080; row < 42 * height / 1080; ++row)
            hits += colour(image.pixel(column, row));
        if (hits > 6) {
            if (first < 0)
                first = column;
            last = column;
        } else if (first >= 0 && column - last > 12) {
            break;
        }
    }
    return first < 0 ? -1 : (first + last) / 2;
}
// Bitcoin's orange and Ether's blue, as their coins are drawn.
inline bool bitcoinOrange(QRgb p)
{
    return qRed(p) > 200 && qGreen(p) > 100 && qGreen(p) < 190 && qBlue(p) < 90;
}
inline bool etherBlue(QRgb p)
{
    return qBlue(p) > 200 && qRed(p) > 70 && qRed(p) < 140 && qGreen(p) > 100 && qGreen(p) < 160;
}

class ProgramWindow {
public:
    // Waits up to ms for the largest visible window titled title that is at least 800 px wide (the
    // start-up picture is smaller); false when none comes.
    bool find(const QString& title, int ms)
    {
        QElapsedTimer clock;
        clock.start();
        id_.clear();
        while (clock.elapsed() < ms) {
            const QString found = xdotool({ "search", "--onlyvisible", "--name", "^" + title + "$" });
            int widest = 0;
            for (const QString& id : found.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
                const QStringList lines
                    = xdotool({ "getwindowgeometry", "--shell", id }).split(QLatin1Char('\n'));
                int width = 0, height = 0;
                for (const QString& line : lines) {
                    if (line.startsWith(QLatin1String("WIDTH=")))
                        width = line.mid(6).toInt();
                    else if (line.startsWith(QLatin1String("HEIGHT=")))
                        height = line.mid(7).toInt();
                }
                if (width >= 800 && width > widest) {
                    widest = width;
                    id_ = id;
                    size_ = QSize(width, height);
                }
            }
            if (!id_.isEmpty())
                return true;
            QTest::qWait(200);
        }
        return false;
    }

    QString id() const { return id_; }
    QSize size() const { return size_; }

    // The window made that size, as a user drags its corner (or maximizes it on a screen of that
    // size); true once X reports the new size.
    bool resize(const QSize& size)
    {
        xdotool(
            { "windowsize", "--sync", id_, QString::number(size.width()), QString::number(size.height()) });
        const QString shell = xdotool({ "getwindowgeometry", "--shell", id_ });
        if (!shell.contains(
                "WIDTH=" + QString::number(size.width()) + "\nHEIGHT=" + QString::number(size.height())))
            return false;
        size_ = size;
        return true;
    }

    // The window as it is on the screen now.
    QImage grab() const { return QGuiApplication::primaryScreen()->grabWindow(id_.toULongLong()).toImage(); }

    // The window now, saved under name.
    QImage shot(const QString& name) const
    {
        const QImage image = grab();
        saveScreenshot(image, name);
        return image;
    }

    // Waits until the screen shows what check wants, then lets animations rest and saves it;
    // false when it never did.
    bool waitForScreen(const QString& name, const std::function<bool(const QImage&)>& check, int ms) const
    {
        QElapsedTimer clock;
        clock.start();
        QImage image;
        do {
            QTest::qWait(200);
            image = grab();
        } while (!check(image) && clock.elapsed() < ms);
        QTest::qWait(900);
        image = grab();
        saveScreenshot(image, name);
        return check(image);
    }

    // A point given at 1920 x 1080, scaled to the window.
    int x(int at1920) const { return size_.width() * at1920 / 1920; }
    int y(int at1080) const { return size_.height() * at1080 / 1080; }

    void clickAt(int x, int y) const
    {
        xdotool({ "mousemove", "--window", id_, QString::number(x), QString::number(y), "click", "1" });
    }

    // The window takes the keyboard, the field at (x, y) is clicked, emptied and text typed.
    void typeInto(int x, int y, const QString& text) const
    {
        xdotool({ "windowfocus", "--sync", id_ });
        clickAt(x, y);
        QTest::qWait(300);
        xdotool({ "key", "ctrl+a", "BackSpace" });
        xdotool({ "type", "--delay", "30", text });
    }

    void key(const QString& name) const { xdotool({ "key", name }); }

private:
    QString id_;
    QSize size_;
};

} // namespace ktest

namespace ktest {

// The accent blue of popup titles and buttons.
inline bool accentBlue(QRgb p)
{
    return qBlue(p) > 230 && qRed(p) < 120 && qGreen(p) > 105 && qGreen(p) < 150;
}

// A band of lines that holds the accent blue, and the columns it spans.
struct BlueBand {
    int top, bottom, left, right;
    QPoint centre() const { return { (left + right) / 2, (top + bottom) / 2 }; }
};

// The bands of lines in the window's middle from the top (between the columns 700 and 1300 and the
// lines 230 and 880 at 1920 x 1080, where popups put their titles and buttons) that hold a pixel of
// the colour accent tells, and the columns each spans.
inline QList<BlueBand> accentBands(const QImage& image, const std::function<bool(QRgb)>& accent)
{
    QList<BlueBand> bands;
    const int w = image.width(), h = image.height();
    for (int row = h * 230 / 1080; row < h * 880 / 1080; ++row) {
        int left = -1, right = -1;
        for (int column = w * 700 / 1920; column < w * 1300 / 1920; ++column) {
            if (accent(image.pixel(column, row))) {
                if (left < 0)
                    left = column;
                right = column;
            }
        }
        if (left < 0)
            continue;
        if (!bands.isEmpty() && bands.last().bottom >= row - 2) {
            BlueBand& band = bands.last();
            band.bottom = row;
            band.left = std::min(band.left, left);
            band.right = std::max(band.right, right);
        } else {
            bands.append({ row, row, left, right });
        }
    }
    return bands;
}

// The bands of accent blue: a popup's title is its first band, its default button its last.
inline QList<BlueBand> blueBands(const QImage& image)
{
    return accentBands(image, accentBlue);
}

// How wide the title of the popup up now is (its first blue band); 0 without one.
inline int titleWidth(const QImage& image)
{
    const QList<BlueBand> bands = blueBands(image);
    return bands.isEmpty() ? 0 : bands.first().right - bands.first().left;
}

} // namespace ktest

namespace ktest {

// The locked screen's two halves: closed, its left half the background and its right half the
// quotes' blue; parted, the top shows the background across.
inline bool lockedHalvesClosed(const QImage& image)
{
    return colourDistance(image.pixel(image.width() / 4, image.height() / 20),
               image.pixel(image.width() * 3 / 4, image.height() / 20))
        > 40;
}
inline bool lockedHalvesParted(const QImage& image)
{
    return colourDistance(image.pixel(image.width() / 4, image.height() / 20),
               image.pixel(image.width() * 3 / 4, image.height() / 20))
        < 8;
}

// The licence shown at a first start (a card in the middle of a window of 1920 x 1080, or of that
// shape): its "I DECLINE" button in red left of the middle and "I ACCEPT" in the accent blue right
// of it (licenceAccept), at the card's foot.
inline QPoint licenceAccept(const QSize& size)
{
    return { size.width() * 1041 / 1920, size.height() * 905 / 1080 };
}
inline bool licenceShown(const QImage& image)
{
    const QPoint accept = licenceAccept(image.size());
    const QRgb yes = image.pixel(accept);
    const QRgb no = image.pixel(image.width() * 879 / 1920, accept.y());
    return qBlue(yes) - qRed(yes) > 60 && qRed(no) - qBlue(no) > 60;
}

} // namespace ktest
