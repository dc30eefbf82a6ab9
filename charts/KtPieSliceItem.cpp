/*
 * Turns a slice's data record into painter paths, a placed label and a bounding rectangle, then
 * paints them and reports mouse activity. After setData, updateGeometry has to run before the new
 * record shows fully, because painting and hit testing use the paths it leaves behind. The label
 * text is a child item that paints itself, while the slice and the arm are drawn here. Angles run
 * clockwise from twelve o'clock in degrees, so x uses the sine and y the negated cosine.
 */
#include "KtPieSliceItem.h"

#include "KtChartPresenter.h"
#include "KtLabel.h"

#include <QGraphicsSceneEvent>
#include <QPainter>
#include <QTextDocument>

#include <cmath>

namespace {

constexpr qreal kDegree = M_PI / 180.0;

// The direction of an outside label's arm: the slice's middle in tenths of a degree, folded into
// [0, 360), turned aside near six o'clock.
qreal armAngle(qreal middle)
{
    // Truncates to tenths before folding: -30 becomes -300, stays -300 after the remainder and
    // ends as 330.
    int tenths = int(middle * 10) % 3600;
    if (tenths < 0)
        tenths += 3600;
    qreal theta = tenths / 10.0;
    // Both bounds are exclusive: 175.3 turns into 170 and 185 into 190, while exactly 180 still
    // points straight down.
    if (theta > 170 && theta < 180)
        theta = 170;
    else if (theta > 180 && theta < 190)
        theta = 190;
    return theta;
}

} // namespace

KtPieSliceItem::KtPieSliceItem(QGraphicsItem* parent)
    : QGraphicsObject(parent)
{
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::AllButtons);
    setZValue(4);
    setFlag(QGraphicsItem::ItemIsSelectable);
    m_labelItem = new KtLabel(this);
    m_labelItem->document()->setDocumentMargin(1);
    // The label and the arm are not the slice: the pointer over them hovers and presses nothing.
    m_labelItem->setAcceptHoverEvents(false);
    m_labelItem->setAcceptedMouseButtons(Qt::NoButton);
}

// Receivers that saw hovered(true) get the matching false even when the item is destroyed under
// the pointer.
KtPieSliceItem::~KtPieSliceItem()
{
    if (m_hovered)
        emit hovered(false);
}

QRectF KtPieSliceItem::frame() const
{
    return parentItem() != nullptr ? parentItem()->boundingRect() : QRectF();
}

void KtPieSliceItem::updateGeometry()
{
    const qreal r = m_data.radius;
    // Written as a negation so that a NaN radius is refused as well.
    if (!(r > 0))
        return;
    prepareGeometryChange();
    const qreal h = m_data.holeRadius;
    const QPointF c = m_data.center;
    const qreal s = m_data.startAngle;
    const qreal a = m_data.angleSpan;
    const QRectF outer(c.x() - r, c.y() - r, 2 * r, 2 * r);

    QPainterPath path;
    if (h > 0) {
        const QRectF inner(c.x() - h, c.y() - h, 2 * h, 2 * h);
        // Qt counts arc angles counter-clockwise from three o'clock, hence 90 - s and the negative
        // sweep. The outer arc runs clockwise, the inner one back, and arcTo and closeSubpath add
        // the two straight edges.
        path.arcMoveTo(outer, 90 - s);
        path.arcTo(outer, 90 - s, -a);
        path.arcTo(inner, 90 - s - a, a);
    } else {
        path.moveTo(c);
        path.arcTo(outer, 90 - s, -a);
    }
    path.closeSubpath();
    m_slicePath = path;

    const qreal beta = s + a * 0.5;
    const qreal betaRad = beta * kDegree;
    m_labelItem->setVisible(m_data.labelVisible);
    if (m_data.labelVisible) {
        // An animation step changes angles and radii only: the text is measured and laid out again
        // only when text or font changed.
        if (!m_measured || m_measuredText != m_data.labelText || m_measuredFont != m_data.labelFont) {
            m_measuredRect = KtChartPresenter::textBoundingRect(m_data.labelFont, m_data.labelText, 0);
            m_measuredText = m_data.labelText;
            m_measuredFont = m_data.labelFont;
            m_measured = true;
        }
        const QRectF text = m_measuredRect;
        m_labelTextRect = text;
        if (m_labelItem->defaultTextColor() != m_data.labelBrush.color())
            m_labelItem->setDefaultTextColor(m_data.labelBrush.color());
        if (m_labelItem->font() != m_data.labelFont)
            m_labelItem->setFont(m_data.labelFont);
        const qreal margin = m_labelItem->document()->documentMargin();
        if (m_data.labelPosition == KtChartInfo::LabelOutside) {
            // An outside label lies beyond the slice's shape and would be cut off; the inside
            // positions switch clipping on again.
            setFlag(QGraphicsItem::ItemClipsChildrenToShape, false);
            // The arm begins 5 beyond the rim. For a middle at 90 degrees, radius 100 and centre
            // (0, 0) it starts at (105, 0), the default arm factor puts the elbow at (120, 0), and
            // text 40 wide is centred at x = 145.
            const QPointF start(c.x() + std::sin(betaRad) * (r + 5), c.y() - std::cos(betaRad) * (r + 5));
            const qreal theta = armAngle(beta) * kDegree;
            const qreal length = m_data.labelArmLengthFactor * r;
            const QPointF elbow(start.x() + std::sin(theta) * length, start.y() - std::cos(theta) * length);
            QPainterPath arm;
            arm.moveTo(start);
            arm.lineTo(elbow);
            m_labelArmPath = arm;
            const QPointF centre(elbow.x() + (text.width() * 0.5 + 5) * std::sin(theta),
                elbow.y() - (text.height() * 0.5 + 5) * std::cos(theta));
            m_labelTextRect.moveCenter(centre);
            setLabelText(margin + text.width());
            m_labelItem->setRotation(0);
            m_labelItem->setPos(m_labelTextRect.topLeft());
        } else {
            setFlag(QGraphicsItem::ItemClipsChildrenToShape, true);
            setLabelText(margin + text.width());
            // Halfway between hole and rim: radii 40 and 100 give 70, a full wedge of radius 100
            // gives 50.
            const qreal rho = h > 0 ? (r - h) * 0.5 + h : r * 0.5;
            const QRectF bounds = m_labelItem->boundingRect();
            m_labelItem->setPos(c.x() + std::sin(betaRad) * rho - bounds.width() * 0.5,
                c.y() - std::cos(betaRad) * rho - text.height() * 0.5);
            m_labelItem->setTransformOriginPoint(bounds.center());
            qreal rotation = 0;
            // The normal case keeps text from standing on its head: middles of 60 and 240 give -30
            // and 330, which is the same reading direction.
            if (m_data.labelPosition == KtChartInfo::LabelInsideTangential)
                rotation = beta;
            else if (m_data.labelPosition == KtChartInfo::LabelInsideNormal)
                rotation = beta < 180 ? beta - 90 : beta + 90;
            m_labelItem->setRotation(rotation);
        }
        const QRectF label = m_labelItem->boundingRect().translated(m_labelItem->pos());
        const QRectF box = frame();
        // The label may overhang the frame by less than margin + 1 on each side; beyond that its
        // text is hidden.
        const bool fits = box.left() < label.left() + margin + 1 && box.right() > label.right() - margin - 1
            && box.top() < label.top() + margin + 1 && box.bottom() > label.bottom() - margin - 1;
        m_labelItem->setVisible(fits);
    }

    QRectF bounds = m_slicePath.boundingRect();
    if (m_data.labelVisible)
        bounds = bounds.united(m_labelArmPath.boundingRect()).united(m_labelTextRect);
    const int grow = (2 * m_data.slicePen.width()) / 3;
    m_boundingRect = bounds.adjusted(-grow, -grow, grow, grow);
}

void KtPieSliceItem::setLabelText(qreal width)
{
    if (m_labelItem->textWidth() != width)
        m_labelItem->setTextWidth(width);
    // The flag is needed because an empty label text equals the initial m_shownHtml.
    if (m_shownHtml != m_data.labelText || !m_htmlSet) {
        m_labelItem->setHtml(m_data.labelText);
        m_shownHtml = m_data.labelText;
        m_htmlSet = true;
    }
}

void KtPieSliceItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF box = frame();
    painter->save();
    painter->setClipRect(box);
    painter->setPen(m_data.slicePen);
    painter->setBrush(m_data.sliceBrush);
    painter->drawPath(m_slicePath);
    painter->restore();
    if (m_data.labelVisible) {
        painter->save();
        painter->setBrush(m_data.labelBrush);
        if (m_data.labelPosition == KtChartInfo::LabelOutside) {
            painter->setClipRect(box);
            const QColor arm
                = m_data.labelArmColor.isValid() ? m_data.labelArmColor : m_data.labelBrush.color();
            painter->strokePath(m_labelArmPath, QPen(arm));
        }
        painter->restore();
    }
}

void KtPieSliceItem::hoverEnterEvent(QGraphicsSceneHoverEvent*)
{
    m_hovered = true;
    emit hovered(true);
}

void KtPieSliceItem::hoverLeaveEvent(QGraphicsSceneHoverEvent*)
{
    m_hovered = false;
    emit hovered(false);
}

// The base handler is not called; the event stays accepted and the item becomes the mouse grabber,
// so the release arrives here even off the slice.
void KtPieSliceItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    emit pressed(event->buttons());
    m_pressed = true;
}

void KtPieSliceItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    emit released(event->buttons());
    if (m_pressed)
        emit clicked(event->buttons());
}

void KtPieSliceItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    // Qt delivers the second press of a double-click through this handler, so pressed is emitted
    // here to pair with the release that follows.
    emit pressed(event->buttons());
    emit doubleClicked(event->buttons());
}
