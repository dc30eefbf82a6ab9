/*
 * Works out where the dots sit and which are filled at a given time, and writes that into a fixed
 * tree of child nodes built once by the constructor. Each sync() copies the item's colours, places
 * the dots for its current size and then colours them through updateCurrentTime(). setTime() only
 * stores the time, so it has to precede the sync() that shows it.
 */
#include "quick/KtQuickBusyIndicatorNode.h"

#include "quick/KtQuickBusyIndicator.h"

#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qsgadaptationlayer_p.h>
#include <QtQuick/private/qsgcontext_p.h>

#include <QTransform>
#include <QtMath>

KtQuickBusyIndicatorNode::Geometry KtQuickBusyIndicatorNode::geometry(double width, double height)
{
    Geometry g;
    const double m = qMin(width, height);
    // For 100 by 60 the radius is 5, the distance 25 and dot 0's corner (45, 0). A smaller side
    // under 12 gives radius 0.
    g.radius = int(m / 12);
    g.distance = m / 2 - g.radius;
    for (int i = 0; i < DotCount; ++i) {
        const double a = qDegreesToRadians(36.0 * i);
        // Sine for x and minus cosine for y run clockwise from the top, as y grows downwards.
        g.topLeft.append(QPointF(width / 2 + g.distance * std::sin(a) - g.radius,
                                 height / 2 - g.distance * std::cos(a) - g.radius));
    }
    return g;
}

bool KtQuickBusyIndicatorNode::isLit(int dot, int time)
{
    const double f = double(time) / CycleMs;
    // Dot 3 fills just after 300 ms and empties at about 1300. At exactly half the cycle every dot
    // is filled, since 1 exceeds 9/10.
    if (f <= 0.5)
        return 2 * f > dot / 10.0;
    const double second = 2 * f - 1;
    return second > 0 && second < dot / 10.0;
}

KtQuickBusyIndicatorNode::KtQuickBusyIndicatorNode(KtQuickBusyIndicator *item)
    : running_(!KtQuickBusyIndicator::dotsStill())
    , time_(item->savedTime())
{
    QSGContext *context = QQuickItemPrivate::get(item)->sceneGraphContext();
    for (int i = 0; i < DotCount; ++i) {
        auto *transform = new QSGTransformNode;
        QSGInternalRectangleNode *dot = context->createInternalRectangleNode();
        dot->setAntialiasing(true);
        transform->appendChildNode(dot);
        appendChildNode(transform);
    }
}

void KtQuickBusyIndicatorNode::sync(QQuickItem *item)
{
    auto *indicator = static_cast<KtQuickBusyIndicator *>(item);
    pen_ = indicator->pen();
    fill_ = indicator->fill();

    const Geometry g = geometry(item->width(), item->height());
    const double r = g.radius;
    QSGNode *transform = firstChild();
    for (int i = 0; i < DotCount && transform; ++i, transform = transform->nextSibling()) {
        QTransform translation;
        translation.translate(g.topLeft.at(i).x(), g.topLeft.at(i).y());
        static_cast<QSGTransformNode *>(transform)->setMatrix(translation);
        auto *dot = static_cast<QSGInternalRectangleNode *>(transform->firstChild());
        // The rectangle stays at its own origin, as the transform places it; a corner radius of
        // half its side makes it a circle.
        dot->setRect(QRectF(0, 0, 2 * r, 2 * r));
        dot->setRadius(r);
        dot->update();
    }
    // A still spinner is drawn once, at the middle of its cycle: every dot filled.
    updateCurrentTime(running_ ? time_ : CycleMs / 2);
}

void KtQuickBusyIndicatorNode::setTime(int time)
{
    if (running_)
        time_ = time;
}

void KtQuickBusyIndicatorNode::updateCurrentTime(int time)
{
    QSGNode *transform = firstChild();
    for (int i = 0; i < DotCount && transform; ++i, transform = transform->nextSibling()) {
        auto *dot = static_cast<QSGInternalRectangleNode *>(transform->firstChild());
        dot->setColor(isLit(i, time) ? fill_ : QColor(Qt::transparent));
        dot->setPenColor(pen_);
        dot->setPenWidth(1);
        dot->update();
    }
}
