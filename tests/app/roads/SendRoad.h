#pragma once
// The send dialog's way in the real program as a road drives it (support in RoadProgram.h), read
// from screenshots: the popups over the dimmed window (the dialog, the password popup, the
// transaction shown while the device asks, "Sending", the result alerts) and the steps from
// Confirm to "Success", in either theme.

#include "RoadProgram.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QTest>

#include <algorithm>
#include <utility>

namespace ktest {

class SendRoad {
public:
    SendRoad(const RoadProgram& program, const EmulatorProcess& emulator, const QString& password)
        : program_(program)
        , emulator_(emulator)
        , password_(password)
    {
    }

    // The theme the program runs in (dark unless set).
    void setLight(bool light) { light_ = light; }
    bool light() const { return light_; }

    int x(int at1920) const { return at1920 * program_.size().width() / 1920; }
    int y(int at1080) const { return at1080 * program_.size().height() / 1080; }

    // The accent blue of titles and buttons in either theme (the light theme's is deeper).
    static bool accent(QRgb p) { return qBlue(p) > 230 && qRed(p) < 120 && qGreen(p) < 150; }
    static QList<BlueBand> accentBands(const QImage& image) { return ktest::accentBands(image, accent); }
    // How wide a popup's title (its first band of accent) is; 0 without one.
    static int titleWidth(const QImage& image)
    {
        const QList<BlueBand> bands = accentBands(image);
        return bands.isEmpty() ? 0 : bands.first().right - bands.first().left;
    }

    // A popup over the dimmed window: its top and bottom rows, read down the column at x 745 (clear
    // of the page's text behind the popups of the roads) as the rows below the header whose colour
    // differs from the page's at the window's foot (a dark popup differs from the dimmed page by a
    // few levels only); -1 and -1 when there is none.
    std::pair<int, int> card(const QImage& image) const
    {
        const QRgb page = image.pixel(x(745), y(1060));
        int top = -1, bottom = -1;
        for (int row = y(100); row < y(1060); ++row)
            if (colourDistance(image.pixel(x(745), row), page) > 5) {
                if (top < 0)
                    top = row;
                bottom = row;
            }
        return bottom - top > y(150) ? std::pair<int, int>{ top, bottom } : std::pair<int, int>{ -1, -1 };
    }
    int cardHeight(const QImage& image) const
    {
        const auto rows = card(image);
        return rows.first < 0 ? 0 : rows.second - rows.first;
    }
    // The popup is drawn inverted (light on the dark theme, dark on the light one): the
    // transaction shown while the device asks, and "Sending".
    bool invertedCard(const QImage& image) const
    {
        const auto rows = card(image);
        if (rows.first < 0)
            return false;
        const int face = qGray(image.pixel(x(745), (rows.first + rows.second) / 2));
        return light_ ? face < 80 : face > 200;
    }
    // The password popup: a dark card about 350 px high whose last blue band is its Send button.
    bool passwordPopup(const QImage& image) const
    {
        const int height = cardHeight(image);
        const QList<BlueBand> bands = accentBands(image);
        return height > y(300) && height < y(420) && !invertedCard(image) && !bands.isEmpty()
            && bands.last().top > y(650) && bands.last().top < y(700);
    }
    // The title width of a dark alert (a card lower than 420 px); 0 without one.
    int alertTitle(const QImage& image) const
    {
        return card(image).first >= 0 && !invertedCard(image) && cardHeight(image) < y(420)
            ? titleWidth(image)
            : 0;
    }
    // The lines of text in an alert's body (bands of rows between the title and the button that
    // hold ink far from the card's colour) and the width of the widest.
    std::pair<int, int> bodyLines(const QImage& image) const
    {
        const QList<BlueBand> bands = accentBands(image);
        if (bands.size() < 2)
            return { 0, 0 };
        const QRgb face = image.pixel(x(745), bands.first().bottom + y(60));
        int lines = 0, widest = 0;
        bool inLine = false;
        for (int row = bands.first().bottom + y(30); row < bands.last().top - y(20); ++row) {
            int left = -1, right = -1;
            for (int column = x(640); column < x(1280); ++column)
                if (colourDistance(image.pixel(column, row), face) > 100) {
                    if (left < 0)
                        left = column;
                    right = column;
                }
            lines += left >= 0 && !inLine;
            inLine = left >= 0;
            widest = std::max(widest, right - left);
        }
        return { lines, widest };
    }

    // How far the pixels of an area (at 1920 x 1080) differ between two pictures: the count of
    // pixels more than 40 apart.
    int changed(const QImage& a, const QImage& b, int left, int top, int right, int bottom) const
    {
        int count = 0;
        for (int row = y(top); row < y(bottom); ++row)
            for (int column = x(left); column < x(right); ++column)
                count += colourDistance(a.pixel(column, row), b.pixel(column, row)) > 40;
        return count;
    }

    // Confirm (at confirmY, at 1080), the password typed into its popup and Send; true once the
    // device asks for the signature, the transaction shown on the light card meanwhile (saved as
    // shot-device).
    void confirmWithPassword(int confirmY, const QString& shot) const
    {
        program_.clickAt(x(895), y(confirmY));
        QVERIFY(program_.waitForScreen(
            shot + QStringLiteral("-password"), [this](const QImage& i) { return passwordPopup(i); }, 20000,
            300));
        program_.clickAt(x(940), y(592));
        QTest::qWait(300);
        const QImage empty = program_.grab();
        program_.type(password_);
        // The field shows a dot for each character.
        QVERIFY(program_.waitForScreen(
            shot + QStringLiteral("-password-typed"),
            [&](const QImage& i) { return changed(i, empty, 690, 580, 1190, 605) > 60; }, 10000, 300));
        program_.key(QStringLiteral("Return"));
        QCOMPARE(emulator_.run(QStringLiteral("wait 1 30000")), QStringLiteral("ok"));
        QVERIFY(program_.waitForScreen(
            shot + QStringLiteral("-device"),
            [this](const QImage& i) { return invertedCard(i) && cardHeight(i) > y(380); }, 10000, 300));
    }

    // "Sending" while the backend takes the broadcast, then "Success" with its one line (saved as
    // shot-sending and shot-success).
    void sentAndSucceeded(const QString& shot) const
    {
        // "Sending": a small inverted card (the transaction's card is higher) while the backend takes
        // the broadcast.
        int sending = 0;
        QVERIFY(program_.waitForScreen(
            shot + QStringLiteral("-sending"),
            [&](const QImage& i) {
                sending = titleWidth(i);
                return invertedCard(i) && cardHeight(i) < y(300) && sending > x(125) && sending < x(165);
            },
            20000, 300));
        // Then "Success" on a card of the theme's own, with its OK button and one line ("Transaction
        // sent successfully!", about 295 px wide).
        alertShown(shot + QStringLiteral("-success"), 120, 160, 270, 320, 30000);
    }

    // An alert (saved as shot) whose title is between titleFrom and titleTo px wide, with its OK
    // button and one line of text between lineFrom and lineTo px wide: a text of that length.
    void alertShown(const QString& shot, int titleFrom, int titleTo, int lineFrom, int lineTo, int ms) const
    {
        int title = 0;
        QVERIFY2(program_.waitForScreen(
                     shot,
                     [&](const QImage& i) {
                         title = alertTitle(i);
                         return title > x(titleFrom) && title < x(titleTo) && accentBands(i).size() == 2;
                     },
                     ms, 500),
            qPrintable(QString::number(title)));
        const auto [lines, width] = bodyLines(program_.grab());
        QCOMPARE(lines, 1);
        QVERIFY2(width > x(lineFrom) && width < x(lineTo), qPrintable(QString::number(width)));
    }

private:
    const RoadProgram& program_;
    const EmulatorProcess& emulator_;
    QString password_;
    bool light_ = false;
};

} // namespace ktest
