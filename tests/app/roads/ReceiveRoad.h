#pragma once
// The receive popup of the real program as a road drives it (support in RoadProgram.h): the way
// to it through the left menu's "Receive", the currency popup and the wallet popup, and what the
// popup shows, read from screenshots (its titles, its verify link, its footer's buttons and its QR
// code).

#include "RoadProgram.h"
#include "quick/QRTesting.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <QTest>

#include <algorithm>
#include <functional>

namespace ktest {

class ReceiveRoad {
public:
    explicit ReceiveRoad(const RoadProgram& program)
        : program_(program)
    {
    }

    int x(int at1920) const { return at1920 * program_.size().width() / 1920; }
    int y(int at1080) const { return at1080 * program_.size().height() / 1080; }

    // The accent blue of titles, links and the footer's buttons.
    static bool accentBlue(QRgb p) { return qBlue(p) > 200 && qRed(p) < 130 && qGreen(p) < 170; }

    // How wide the accent blue is drawn between x 700 and 1220 in a band of rows (at 1080).
    int blueWidth(const QImage& image, int top, int bottom) const
    {
        int first = -1, last = -1;
        for (int column = x(700); column < x(1220); ++column)
            for (int row = y(top); row < y(bottom); ++row)
                if (accentBlue(image.pixel(column, row))) {
                    if (first < 0)
                        first = column;
                    last = column;
                }
        return first < 0 ? 0 : last - first;
    }

    // The title of the currency popup ("Select currency") and of the wallet popup ("Select
    // wallet"), told apart by their widths.
    bool currencyPopup(const QImage& image) const { return blueWidth(image, 440, 475) > x(260); }
    bool walletPopup(const QImage& image) const
    {
        const int width = blueWidth(image, 440, 475);
        return width > x(200) && width < x(250);
    }

    // How wide the verify link is drawn: its text while the device is asked is shorter than its
    // invitation.
    int linkWidth(const QImage& image) const { return blueWidth(image, 383, 401); }

    // The labels of the footer's strip of buttons, in either theme: runs of columns between x 700
    // and 1220 where the row of their text holds ink, a grey level far from the button below it,
    // joined across gaps narrower than 20 pixels; runs narrower than a short word (the pills'
    // rounded ends) are not labels.
    int footerLabels(const QImage& image) const
    {
        int labels = 0, run = 0, gap = 0;
        const auto close = [&] {
            labels += run >= x(25);
            run = 0;
        };
        for (int column = x(700); column < x(1220); ++column) {
            int darkest = 255, lightest = 0;
            for (int row = y(822); row < y(840); ++row) {
                darkest = std::min(darkest, qGray(image.pixel(column, row)));
                lightest = std::max(lightest, qGray(image.pixel(column, row)));
            }
            if (lightest - darkest > 80) {
                run += gap + 1;
                gap = 0;
            } else if (run > 0 && ++gap > x(20)) {
                close();
                gap = 0;
            }
        }
        close();
        return labels;
    }

    // The text of the one QR code in a picture file as zbarimg and ZXingReader read it, which must
    // agree; empty when either reads none.
    static QString readCode(const QString& path)
    {
        QByteArray zbar = qrtest::zbarimg(path).value_or(QByteArray());
        if (zbar.endsWith('\n'))
            zbar.chop(1);
        const QByteArray zxing = qrtest::zxingReader(path).value_or(QByteArray());
        return zbar == zxing ? QString::fromUtf8(zbar) : QString();
    }

    // The code the popup shows, cut from a screenshot (where a Bitcoin wallet's popup shows it, or
    // the square at 1920 x 1080 given), turned dark on light and read.
    QString readShown(
        const QImage& image, const QString& name, const QRect& at = QRect(868, 492, 184, 184)) const
    {
        const QImage framed
            = qrtest::darkOnLight(image, QRect(x(at.x()), y(at.y()), x(at.width()), y(at.height())), 40);
        const QString path = saveScreenshot(framed, name);
        return framed.isNull() || path.isEmpty() ? QString() : readCode(path);
    }

    // A picker popup's list: its field (x 959, y field) clicked, the list shown once the pixel at
    // (probeX, probeY) changes, its row at the y that row gives for the open list (at 1080; the
    // first row when there is no choice) picked and Continue (x 895, y next) clicked.
    void pick(int field, int probeX, int probeY, const std::function<int(const QImage&)>& row, int next,
        const QString& shot) const
    {
        const QImage closed = program_.grab();
        program_.clickAt(x(959), y(field));
        QVERIFY(program_.waitForScreen(
            shot,
            [&](const QImage& i) {
                return colourDistance(i.pixel(x(probeX), y(probeY)), closed.pixel(x(probeX), y(probeY))) > 6;
            },
            10000, 300));
        const int at = row(program_.grab());
        QVERIFY2(at > 0, qPrintable(shot + QStringLiteral(": no such row")));
        program_.clickAt(x(800), y(at));
        QTest::qWait(400);
        program_.clickAt(x(895), y(next));
    }

    // The path to the receive popup: "Receive" in the left menu, the currency popup's list and the
    // row currencyRow gives (Bitcoin, the first one, when there is no choice), Continue; the
    // wallet popup's list and its wallet, Continue. The screens are saved as
    // <prefix>-currency<suffix>, <prefix>-currency-list<suffix>, -wallet, -wallet-list and -popup.
    void open(const QString& prefix, const QString& suffix,
        const std::function<int(const QImage&)>& currencyRow = {}) const
    {
        const auto name
            = [&](const char* what) { return prefix + QLatin1Char('-') + QLatin1String(what) + suffix; };
        program_.clickAt(x(105), y(270));
        QVERIFY(
            program_.waitForScreen(name("currency"), [this](const QImage& i) { return currencyPopup(i); }));
        // The list opens under the field.
        pick(
            559, 1130, 680, currencyRow ? currencyRow : [](const QImage&) { return 589; }, 629,
            name("currency-list"));
        if (QTest::currentTestFailed())
            return;
        QVERIFY(program_.waitForScreen(name("wallet"), [this](const QImage& i) { return walletPopup(i); }));
        pick(
            551, 800, 585, [](const QImage&) { return 585; }, 634, name("wallet-list"));
        if (QTest::currentTestFailed())
            return;
        // The receive popup, with its verify link.
        QVERIFY(program_.waitForScreen(
            name("popup"), [&](const QImage& i) { return linkWidth(i) > x(300); }, 20000));
    }

private:
    const RoadProgram& program_;
};

} // namespace ktest
