#pragma once
// Where a vertical line crosses a chain of cubic Bezier segments: the centre of the box around the
// parts of the curve that lie within a narrow band around the line. The segments that can reach
// the band are found by binary searches over the running extremes of their hulls' x, so a hover
// over a long curve looks at a few segments only, in whatever order the points come.

#include <QList>
#include <QPointF>
#include <QRectF>

#include <optional>
#include <utility>

class KtCurveCrossing {
public:
    // The curve through points with two control points per segment (segment i runs from points[i]
    // to points[i + 1] through controls[2 i] and controls[2 i + 1]).
    void reset(const QList<QPointF>& points, const QList<QPointF>& controls);
    void clear();

    // The box around the curve's parts whose x lie within x ± bandHalfWidth; none when no part does.
    std::optional<QRectF> boxNear(qreal x, qreal bandHalfWidth) const;
    // The indexes [first, last) of the segments outside which none has a hull reaching into [a, b].
    std::pair<qsizetype, qsizetype> segmentsNear(qreal a, qreal b) const;

private:
    struct Segment {
        QPointF p0, c0, c1, p1;
    };
    struct Box {
        bool any = false;
        qreal left = 0, top = 0, right = 0, bottom = 0;
        void add(qreal x0, qreal x1, qreal y);
    };
    // Adds to box the part of one segment whose x lie within [a, b].
    static void addSegment(const Segment& s, qreal a, qreal b, Box& box);

    QList<Segment> m_segments;
    // Per segment: the largest hull x of the segments up to it, and the smallest from it on.
    QList<qreal> m_maxHiBefore;
    QList<qreal> m_minLoAfter;
};
