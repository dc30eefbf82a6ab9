#pragma once
// The currency page's price chart card as a road sees it in screenshots of the program's window
// (places given at 1920 x 1080, scaled to the window): the duration buttons "24h", "Week", "Month"
// and "Year" in one row, the selected one with its caption in an orange, and the price curve in the
// accent blue in the plot under them.

#include "RoadProgram.h"

#include <QImage>
#include <QList>
#include <QSet>

namespace ktest {

class PriceChart {
public:
    enum Range { Day, Week, Month, Year };
    static constexpr Range kRanges[] = { Day, Week, Month, Year };

    explicit PriceChart(const RoadProgram& program)
        : program_(program)
    {
    }

    // A range's button clicked, then the pointer moved off the card: a hovered button shows its
    // hover look, not the selected one.
    void choose(Range range) const
    {
        program_.clickAt(program_.x(kButtonX[range]), program_.y(kButtonY));
        pointerAside();
    }
    void pointerAside() const
    {
        xdotool({ "mousemove", "--window", program_.window(), QString::number(program_.x(600)),
            QString::number(program_.y(900)) });
    }

    // How many pixels of a range's caption are drawn in the selected caption colour (an orange).
    int selectedCaption(const QImage& image, Range range) const
    {
        int orange = 0;
        for (int row = program_.y(kButtonY - 9); row < program_.y(kButtonY + 9); ++row)
            for (int column = program_.x(kButtonX[range] - 22); column < program_.x(kButtonX[range] + 22);
                 ++column) {
                const QRgb p = image.pixel(column, row);
                orange += qRed(p) > 170 && qGreen(p) > 60 && qGreen(p) < 150 && qBlue(p) < 70;
            }
        return orange;
    }
    // The range is drawn as the selected one: its caption in the orange, no other's.
    bool selected(const QImage& image, Range range) const
    {
        for (Range other : kRanges)
            if ((other == range) != (selectedCaption(image, other) > 8))
                return false;
        return true;
    }

    // The curve: the pixels of the plot in the accent blue, row by row.
    QList<QPoint> curve(const QImage& image) const
    {
        QList<QPoint> points;
        for (int row = program_.y(612); row < program_.y(805); ++row)
            for (int column = program_.x(1070); column < program_.x(1475); ++column) {
                const QRgb p = image.pixel(column, row);
                if (qBlue(p) > 200 && qRed(p) < 130 && qGreen(p) < 170)
                    points << QPoint(column, row);
            }
        return points;
    }
    bool curveShown(const QImage& image) const { return curve(image).size() > 150; }
    // How many pixels of the curve in a are not the curve's in b.
    int curveMoved(const QImage& a, const QImage& b) const
    {
        const QList<QPoint> other = curve(b);
        const QSet<QPoint> before(other.cbegin(), other.cend());
        int moved = 0;
        for (const QPoint& point : curve(a))
            moved += !before.contains(point);
        return moved;
    }

private:
    static constexpr int kButtonY = 582;
    // The buttons' centres, "24h" to "Year".
    static constexpr int kButtonX[] = { 992, 1046, 1106, 1170 };

    const RoadProgram& program_;
};

} // namespace ktest
