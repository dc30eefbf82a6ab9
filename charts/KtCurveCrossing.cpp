#include "KtCurveCrossing.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// One coordinate of a cubic Bezier segment as a polynomial a t³ + b t² + c t + d.
struct Cubic {
    qreal a, b, c, d;
    Cubic(qreal p0, qreal c0, qreal c1, qreal p1)
        : a(p1 - 3 * c1 + 3 * c0 - p0)
        , b(3 * (c1 - 2 * c0 + p0))
        , c(3 * (c0 - p0))
        , d(p0)
    {
    }
    qreal at(qreal t) const { return ((a * t + b) * t + c) * t + d; }
};

// The roots of the derivative 3 a t² + 2 b t + c inside (lo, hi), in ascending order; count holds
// how many there are.
std::array<qreal, 2> turns(const Cubic& f, qreal lo, qreal hi, int& count)
{
    std::array<qreal, 2> roots{};
    count = 0;
    const qreal qa = 3 * f.a;
    const qreal qb = 2 * f.b;
    const qreal qc = f.c;
    const qreal scale = std::max({ std::abs(qa), std::abs(qb), std::abs(qc) });
    if (scale == 0)
        return roots;
    const auto keep = [&](qreal t) {
        if (t > lo && t < hi)
            roots[count++] = t;
    };
    if (std::abs(qa) <= 1e-12 * scale) {
        if (qb != 0)
            keep(-qc / qb);
        return roots;
    }
    const qreal disc = qb * qb - 4 * qa * qc;
    if (disc < 0)
        return roots;
    // The numerically stable pair of roots.
    const qreal q = -0.5 * (qb + std::copysign(std::sqrt(disc), qb));
    qreal r0 = q / qa;
    qreal r1 = q != 0 ? qc / q : r0;
    if (r0 > r1)
        std::swap(r0, r1);
    keep(r0);
    if (r1 != r0)
        keep(r1);
    return roots;
}

// The t in [lo, hi] where the monotone f reaches value, f(lo) and f(hi) on either side of it.
qreal solve(const Cubic& f, qreal lo, qreal hi, qreal value)
{
    const bool rising = f.at(hi) >= f.at(lo);
    for (int i = 0; i < 60 && hi - lo > 1e-15; ++i) {
        const qreal mid = 0.5 * (lo + hi);
        if ((f.at(mid) < value) == rising)
            lo = mid;
        else
            hi = mid;
    }
    return 0.5 * (lo + hi);
}

} // namespace

void KtCurveCrossing::Box::add(qreal x0, qreal x1, qreal y)
{
    const qreal lo = std::min(x0, x1);
    const qreal hi = std::max(x0, x1);
    if (!any) {
        any = true;
        left = lo;
        right = hi;
        top = bottom = y;
        return;
    }
    left = std::min(left, lo);
    right = std::max(right, hi);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
}

void KtCurveCrossing::clear()
{
    m_segments.clear();
    m_maxHiBefore.clear();
    m_minLoAfter.clear();
}

void KtCurveCrossing::reset(const QList<QPointF>& points, const QList<QPointF>& controls)
{
    clear();
    const qsizetype count = std::min(points.size() - 1, controls.size() / 2);
    if (count <= 0)
        return;
    m_segments.reserve(count);
    m_maxHiBefore.resize(count);
    m_minLoAfter.resize(count);
    qreal maxHi = -qInf();
    for (qsizetype i = 0; i < count; ++i) {
        const Segment s{ points[i], controls[2 * i], controls[2 * i + 1], points[i + 1] };
        m_segments.append(s);
        // A Bezier segment lies inside the hull of its end and control points.
        maxHi = std::max({ maxHi, s.p0.x(), s.c0.x(), s.c1.x(), s.p1.x() });
        m_maxHiBefore[i] = maxHi;
    }
    qreal minLo = qInf();
    for (qsizetype i = count - 1; i >= 0; --i) {
        const Segment& s = m_segments[i];
        minLo = std::min({ minLo, s.p0.x(), s.c0.x(), s.c1.x(), s.p1.x() });
        m_minLoAfter[i] = minLo;
    }
}

void KtCurveCrossing::addSegment(const Segment& s, qreal a, qreal b, Box& box)
{
    const Cubic fx(s.p0.x(), s.c0.x(), s.c1.x(), s.p1.x());
    const Cubic fy(s.p0.y(), s.c0.y(), s.c1.y(), s.p1.y());
    // Pieces of the segment on which x only rises or only falls.
    int turnCount = 0;
    const std::array<qreal, 2> xTurns = turns(fx, 0, 1, turnCount);
    std::array<qreal, 4> bounds{ 0, 1, 1, 1 };
    for (int i = 0; i < turnCount; ++i)
        bounds[i + 1] = xTurns[i];
    bounds[turnCount + 1] = 1;
    for (int piece = 0; piece <= turnCount; ++piece) {
        const qreal t0 = bounds[piece];
        const qreal t1 = bounds[piece + 1];
        const qreal x0 = fx.at(t0);
        const qreal x1 = fx.at(t1);
        const qreal lo = std::min(x0, x1);
        const qreal hi = std::max(x0, x1);
        if (hi < a || lo > b)
            continue;
        const bool rising = x1 >= x0;
        const qreal enter = rising ? std::max(a, x0) : std::min(b, x0);
        const qreal leave = rising ? std::min(b, x1) : std::max(a, x1);
        const qreal te = enter == x0 ? t0 : solve(fx, t0, t1, enter);
        const qreal tl = leave == x1 ? t1 : solve(fx, t0, t1, leave);
        const qreal from = std::min(te, tl);
        const qreal to = std::max(te, tl);
        box.add(enter, leave, fy.at(from));
        box.add(enter, leave, fy.at(to));
        int yTurnCount = 0;
        const std::array<qreal, 2> yTurns = turns(fy, from, to, yTurnCount);
        for (int i = 0; i < yTurnCount; ++i)
            box.add(enter, leave, fy.at(yTurns[i]));
    }
}

std::pair<qsizetype, qsizetype> KtCurveCrossing::segmentsNear(qreal a, qreal b) const
{
    // Segments before first end left of a, those from last on start right of b.
    const qsizetype first
        = std::lower_bound(m_maxHiBefore.cbegin(), m_maxHiBefore.cend(), a) - m_maxHiBefore.cbegin();
    const qsizetype last
        = std::upper_bound(m_minLoAfter.cbegin(), m_minLoAfter.cend(), b) - m_minLoAfter.cbegin();
    return { first, std::max(first, last) };
}

std::optional<QRectF> KtCurveCrossing::boxNear(qreal x, qreal bandHalfWidth) const
{
    const qreal a = x - bandHalfWidth;
    const qreal b = x + bandHalfWidth;
    const auto [first, last] = segmentsNear(a, b);
    Box box;
    for (qsizetype i = first; i < last; ++i)
        addSegment(m_segments[i], a, b, box);
    if (!box.any)
        return std::nullopt;
    return QRectF(QPointF(box.left, box.top), QPointF(box.right, box.bottom));
}
