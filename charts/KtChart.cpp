/*
 * Draws a graphics scene into an image and shows that image as a scene graph texture. A scene
 * change reaches sceneChanged(), which requests a render through the queued needRender signal;
 * renderScene() then paints into m_image, and updatePaintNode() hands the result to the node.
 * Series come either from createSeries() or as child objects found by childEvent() and
 * componentComplete(); on both paths a series is added to the root, then wired, then given default
 * axes, in that order. Axes set by a call or announced by a series' signal are attached in
 * attachAxis(), which also disposes of the ones they replace. Pointer events are rebuilt as
 * graphics scene events and sent to the scene synchronously.
 */
#include "KtChart.h"

#include "KtAxis.h"
#include "KtCartesianChartLayout.h"
#include "KtChartItem.h"
#include "KtChartNode.h"
#include "KtChartPresenter.h"
#include "KtChartW.h"
#include "KtLineSeries.h"
#include "KtMargins.h"
#include "KtPieSeries.h"
#include "KtSeries.h"
#include "KtSplineSeries.h"
#include "KtValueAxis.h"
#include "KtXYDomain.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>

#include <cmath>

namespace {

// The series kinds the module can build on request; a type it does not know gives none.
KtSeries* newSeriesOfType(int type)
{
    switch (type) {
    case KtChartInfo::SeriesTypeLine:
        return new KtLineSeries;
    case KtChartInfo::SeriesTypePie:
        return new KtPieSeries;
    case KtChartInfo::SeriesTypeSpline:
        return new KtSplineSeries;
    default:
        return nullptr;
    }
}

// Takes the normalized signature without the prefix that SIGNAL() adds, since that is the form
// indexOfSignal() looks up.
bool hasSignal(const QObject* object, const char* signature)
{
    return object->metaObject()->indexOfSignal(signature) >= 0;
}

} // namespace

KtChart::KtChart(QQuickItem* parent)
    : QQuickItem(nullptr)
{
    setFlag(QQuickItem::ItemHasContents);
    m_root = new KtChartW;
    m_scene = new QGraphicsScene(this);
    m_scene->addItem(m_root);
    connect(m_scene, &QGraphicsScene::changed, this, &KtChart::sceneChanged);
    // Queued, so the scene is painted on a later event-loop turn and not in the middle of the
    // change that asked for it.
    connect(this, &KtChart::needRender, this, &KtChart::renderScene, Qt::QueuedConnection);
    connect(this, &QQuickItem::antialiasingChanged, this, &KtChart::handleAntialiasingChanged);
    setAcceptedMouseButtons(Qt::AllButtons);
    setAcceptHoverEvents(true);

    // The margins object starts with the layout's own values and is connected only afterwards.
    // With the connections made first, each setter could run changeMargins() and push half-filled
    // margins back into the root.
    m_margins = new KtMargins(this);
    const QMargins layoutMargins = m_root->margins();
    m_margins->setTop(layoutMargins.top());
    m_margins->setLeft(layoutMargins.left());
    m_margins->setRight(layoutMargins.right());
    m_margins->setBottom(layoutMargins.bottom());
    connect(m_margins, &KtMargins::topChanged, this, &KtChart::changeMargins);
    connect(m_margins, &KtMargins::bottomChanged, this, &KtChart::changeMargins);
    connect(m_margins, &KtMargins::leftChanged, this, &KtChart::changeMargins);
    connect(m_margins, &KtMargins::rightChanged, this, &KtChart::changeMargins);
    connect(m_root, &KtChartW::plotAreaChanged, this, &KtChart::plotAreaChanged);

    // The parent is set last, so item changes that it triggers reach this class with root, scene
    // and margins already built.
    if (parent != nullptr) {
        setParent(parent);
        setParentItem(parent);
    }
}

KtChart::~KtChart()
{
    // The root goes first and thereby leaves the scene. The scene is a QObject child, destroyed
    // later by the base class, and would otherwise delete the root itself.
    delete m_root;
    m_root = nullptr;
    delete m_image;
    m_image = nullptr;
}

KtChartInfo::AnimationOption KtChart::animationOptions() const
{
    const int options = int(m_root->animationOptions());
    // Comparing with the whole mask makes sure that every bit of AllAnimations is set; a bare
    // non-zero test would accept just a part of it.
    if ((options & KtChartInfo::AllAnimations) == KtChartInfo::AllAnimations)
        return KtChartInfo::AllAnimations;
    return KtChartInfo::AnimationOption(options & KtChartInfo::SeriesAnimations);
}

void KtChart::setAnimationOptions(KtChartInfo::AnimationOption options)
{
    m_root->setAnimationOptions(KtChartInfo::AnimationOptions(options));
}

int KtChart::animationDuration() const
{
    return m_root->animationDuration();
}

void KtChart::setAnimationDuration(int msecs)
{
    // An unchanged value returns before anything is set or emitted, so a two-way binding settles
    // instead of looping. The setters for the easing curve, number localization and locale do the
    // same.
    if (m_root->animationDuration() == msecs)
        return;
    m_root->setAnimationDuration(msecs);
    emit animationDurationChanged(msecs);
}

QEasingCurve KtChart::animationEasingCurve() const
{
    return m_root->animationEasingCurve();
}

void KtChart::setAnimationEasingCurve(const QEasingCurve& curve)
{
    if (m_root->animationEasingCurve() == curve)
        return;
    m_root->setAnimationEasingCurve(curve);
    emit animationEasingCurveChanged(curve);
}

int KtChart::count() const
{
    return m_root->series() != nullptr ? 1 : 0;
}

QRectF KtChart::plotArea() const
{
    return m_root->plotArea();
}

void KtChart::setPlotArea(const QRectF& rect)
{
    // No signal is emitted here: plotAreaChanged is forwarded from the root, which also covers
    // changes that come from elsewhere.
    m_root->setPlotArea(rect);
}

bool KtChart::localizeNumbers() const
{
    return m_root->localizeNumbers();
}

void KtChart::setLocalizeNumbers(bool localize)
{
    if (m_root->localizeNumbers() == localize)
        return;
    m_root->setLocalizeNumbers(localize);
    emit localizeNumbersChanged();
}

QLocale KtChart::locale() const
{
    return m_root->locale();
}

void KtChart::setLocale(const QLocale& locale)
{
    if (m_root->locale() == locale)
        return;
    m_root->setLocale(locale);
    emit localeChanged();
}

KtSeries* KtChart::series(int)
{
    return m_root->series();
}

// The series joins the root before it is wired and given axes. If either axis is missing, a line
// series first gets defaults for both directions; an axis passed in is attached afterwards and
// takes the place of the default in its direction. With only axisX given, for example, the default
// vertical axis stays and the horizontal one is replaced. An unknown type returns null and leaves
// the chart as it was.
KtSeries* KtChart::createSeries(int type, const QString&, KtAxis* axisX, KtAxis* axisY)
{
    KtSeries* series = newSeriesOfType(type);
    if (series == nullptr)
        return nullptr;
    m_root->addSeries(series);
    wireSeries(series);
    if (axisX == nullptr || axisY == nullptr) {
        if (auto* line = qobject_cast<KtLineSeries*>(series))
            setupDefaultAxes(line);
    }
    if (axisX != nullptr)
        attachAxis(series, axisX, Qt::Horizontal, Qt::AlignBottom);
    if (axisY != nullptr)
        attachAxis(series, axisY, Qt::Vertical, Qt::AlignLeft);
    return series;
}

void KtChart::removeSeries(KtSeries* series)
{
    // The pointer is only compared, so null or a series the chart does not hold is ignored.
    if (series != nullptr && series == m_root->series())
        m_root->removeSeries();
}

void KtChart::removeAllSeries()
{
    m_root->removeSeries();
}

void KtChart::setAxisX(KtAxis* axis, KtSeries* series)
{
    if (axis != nullptr && series != nullptr)
        attachAxis(series, axis, Qt::Horizontal, Qt::AlignBottom);
}

void KtChart::setAxisX(KtAxis*) { }

void KtChart::setAxisY(KtAxis* axis, KtSeries* series)
{
    if (axis != nullptr && series != nullptr)
        attachAxis(series, axis, Qt::Vertical, Qt::AlignLeft);
}

void KtChart::setAxisY(KtAxis*) { }

KtAxis* KtChart::axisX(KtSeries* series)
{
    // value() with a default gives null for an empty list, where first() or at(0) would assert.
    return m_root->axes(Qt::Horizontal, series).value(0, nullptr);
}

KtAxis* KtChart::axisX()
{
    return m_root->axes(Qt::Horizontal).value(0, nullptr);
}

KtAxis* KtChart::axisY(KtSeries* series)
{
    return m_root->axes(Qt::Vertical, series).value(0, nullptr);
}

KtAxis* KtChart::axisY()
{
    return m_root->axes(Qt::Vertical).value(0, nullptr);
}

void KtChart::handleAntialiasingChanged(bool enable)
{
    // Setting the value that was just reported changes nothing, so the signal does not fire again.
    // The render is needed because the old image was painted with the old hints.
    setAntialiasing(enable);
    emit needRender();
}

void KtChart::sceneChanged(const QList<QRectF>& region)
{
    if (region.isEmpty() || m_renderPending)
        return;
    qreal total = 0;
    for (const QRectF& rect : region) {
        total += rect.width() * rect.height();
        if (total >= 0.01) {
            m_renderPending = true;
            emit needRender();
            return;
        }
    }
    update();
}

void KtChart::renderScene()
{
    // Cleared ahead of the early return below; if it stayed set, sceneChanged() would drop every
    // later change.
    m_renderPending = false;
    const QSizeF rootSize = m_root->size();
    const QSize logical(qRound(rootSize.width()), qRound(rootSize.height()));
    // An empty root widget keeps the last rendering.
    if (logical.isEmpty())
        return;
    m_imageUpdated = true;
    // The image is sized in device pixels while painting stays in logical units, which
    // setDevicePixelRatio() reconciles. A 300 x 200 root at a ratio of 1.5 gets a 450 x 300 image.
    // Without a window the ratio is 1.
    const qreal ratio = window() != nullptr ? window()->devicePixelRatio() : 1.0;
    const QSize pixels(qRound(logical.width() * ratio), qRound(logical.height() * ratio));
    if (m_image == nullptr || m_image->size() != pixels) {
        delete m_image;
        // Premultiplied: the raster engine's native format, and only the texture upload reads it.
        m_image = new QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        m_image->setDevicePixelRatio(ratio);
    }
    // The image is reused between renders, so the previous drawing has to be wiped or it would
    // show through transparent parts.
    m_image->fill(Qt::transparent);
    QPainter painter(m_image);
    if (antialiasing()) {
        painter.setRenderHints(
            QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    }
    const QRectF target(QPointF(0, 0), QSizeF(logical));
    // Source and target are the same rectangle, so the scene is painted unscaled from (0, 0). The
    // mouse handlers rely on this when they use item positions as scene positions.
    m_scene->render(&painter, target, target, Qt::KeepAspectRatio);
    update();
    painter.end();
}

void KtChart::changeMargins(int top, int bottom, int left, int right)
{
    // The parameters arrive as top, bottom, left, right, but QMargins takes left, top, right,
    // bottom: (1, 2, 3, 4) becomes QMargins(3, 1, 4, 2).
    m_root->setMargins(QMargins(left, top, right, bottom));
    emit marginsChanged();
}

// Makes the axis the series' axis in the given orientation. Axes it replaces are taken off the
// series and deleted, so callers must not hold on to them. An axis that is already attached
// returns at once, which also ends any repeated announcement of the same axis.
void KtChart::attachAxis(
    KtSeries* series, KtAxis* axis, Qt::Orientations orientation, Qt::Alignment alignment)
{
    if (series->attachedAxes().contains(axis))
        return;
    KtSeries* held = m_root->series();
    const QList<KtAxis*> present = m_root->axes(orientation, series);
    for (KtAxis* other : present) {
        if (other == axis)
            continue;
        // An axis that the held series still uses must survive when another series lets go of it.
        if (series != held && held != nullptr && held->attachedAxes().contains(other))
            break;
        // Removal comes before the delete, while the pointer is still valid for the series to look
        // up.
        series->removeAxis(other);
        delete other;
    }
    // The axis must be known to the chart before a series can attach to it. The held series adds
    // it if there is one, else the series at hand. The alignment matters only here; an axis
    // already present keeps its place.
    if (!m_root->axes(orientation).contains(axis)) {
        KtSeries* owner = held != nullptr ? held : series;
        owner->addAxis(axis, alignment);
    }
    series->attachAxis(axis);
}

void KtChart::attachFromSender(KtAxis* axis, Qt::Orientation orientation, Qt::Alignment alignment)
{
    // sender() is set only while a slot runs in answer to a signal, so this helper has to be
    // called from such a slot. A null axis is ignored, which means that announcing null detaches
    // nothing.
    auto* series = qobject_cast<KtSeries*>(sender());
    if (series != nullptr && axis != nullptr)
        attachAxis(series, axis, orientation, alignment);
}

void KtChart::handleAxisXSet(KtAxis* axis)
{
    attachFromSender(axis, Qt::Horizontal, Qt::AlignBottom);
}

void KtChart::handleAxisYSet(KtAxis* axis)
{
    attachFromSender(axis, Qt::Vertical, Qt::AlignLeft);
}

void KtChart::handleAxisXTopSet(KtAxis* axis)
{
    attachFromSender(axis, Qt::Horizontal, Qt::AlignTop);
}

void KtChart::handleAxisYRightSet(KtAxis* axis)
{
    attachFromSender(axis, Qt::Vertical, Qt::AlignRight);
}

void KtChart::handleSeriesAdded(KtSeries* series)
{
    emit seriesAdded(series);
}

void KtChart::wireSeries(KtSeries* series)
{
    if (series->type() == KtChartInfo::SeriesTypePie)
        return;
    // The axis-change signals belong to the XY series; they are connected by name, so any series
    // class that declares them is wired.
    static const struct {
        // Bare signature for the lookup by hasSignal().
        const char* signal;
        // The same signal with the prefix that the string form of connect() expects.
        const char* connectSignal;
        const char* slot;
    } axisSignals[] = {
        { "axisXChanged(KtAxis*)", SIGNAL(axisXChanged(KtAxis*)), SLOT(handleAxisXSet(KtAxis*)) },
        { "axisXTopChanged(KtAxis*)", SIGNAL(axisXTopChanged(KtAxis*)), SLOT(handleAxisXTopSet(KtAxis*)) },
        { "axisYChanged(KtAxis*)", SIGNAL(axisYChanged(KtAxis*)), SLOT(handleAxisYSet(KtAxis*)) },
        { "axisYRightChanged(KtAxis*)", SIGNAL(axisYRightChanged(KtAxis*)),
            SLOT(handleAxisYRightSet(KtAxis*)) },
    };
    // Checking first avoids the runtime warning that connect() prints for a signal the class
    // lacks. UniqueConnection keeps a second call for the same series from making a slot run
    // twice.
    for (const auto& s : axisSignals) {
        if (hasSignal(series, s.signal))
            connect(series, s.connectSignal, this, s.slot, Qt::UniqueConnection);
    }
    if (KtChartItem* item = series->chartItem())
        connect(this, &KtChart::chartHovered, item, &KtChartItem::chartHovered, Qt::UniqueConnection);
}

// Prefers an axis of the wanted type that the chart already has in this orientation. Otherwise it
// creates a value axis for kind 1, owned by the chart, and returns null for other kinds, in which
// case the caller sets no axis.
KtAxis* KtChart::findDefaultAxis(KtSeries* series, Qt::Orientation orientation)
{
    const int kind = series->defaultAxisKind(orientation);
    const QList<KtAxis*> present = m_root->axes(orientation);
    for (KtAxis* axis : present) {
        if (axis->type() == kind)
            return axis;
    }
    return kind == 1 ? new KtValueAxis(this) : nullptr;
}

void KtChart::setupDefaultAxes(KtLineSeries* series)
{
    KtAxes* holder = series->axes();
    const KtXYDomain* domain = series->domain();
    // Widens an empty range so that the axis has a span to map: 3 to 3 becomes 2.5 to 3.5, while 0
    // to 10 stays as it is.
    const auto rangeOf = [](qreal lo, qreal hi) {
        return lo == hi ? std::pair(lo - 0.5, hi + 0.5) : std::pair(lo, hi);
    };
    // An axis declared for the series is announced again and not replaced, since it may have been
    // set before wireSeries() made its connections. The bottom axis is asked for before the top
    // one, and below, the left before the right.
    if (holder->axisX() != nullptr) {
        emit holder->axisXChanged(holder->axisX());
    } else if (holder->axisXTop() != nullptr) {
        emit holder->axisXTopChanged(holder->axisXTop());
    } else if (KtAxis* axis = findDefaultAxis(series, Qt::Horizontal)) {
        holder->setAxisX(axis);
        if (domain != nullptr) {
            const auto [lo, hi] = rangeOf(domain->minX(), domain->maxX());
            axis->setRange(lo, hi);
        }
    }
    if (holder->axisY() != nullptr) {
        emit holder->axisYChanged(holder->axisY());
    } else if (holder->axisYRight() != nullptr) {
        emit holder->axisYRightChanged(holder->axisYRight());
    } else if (KtAxis* axis = findDefaultAxis(series, Qt::Vertical)) {
        holder->setAxisY(axis);
        if (domain != nullptr) {
            const auto [lo, hi] = rangeOf(domain->minY(), domain->maxY());
            axis->setRange(lo, hi);
        }
    }
}

void KtChart::childEvent(QChildEvent* event)
{
    if (event->type() == QEvent::ChildAdded) {
        // The cast succeeds only for a finished object. A child that passes its parent to the
        // QObject constructor is still a plain QObject at this moment and is picked up by
        // componentComplete().
        if (auto* series = qobject_cast<KtSeries*>(event->child()))
            m_root->addSeries(series);
    }
    QQuickItem::childEvent(event);
}

void KtChart::componentComplete()
{
    // The loop works on a copy because setupDefaultAxes() can create an axis with the chart as
    // parent, which changes the list of children.
    const QObjectList snapshot = children();
    for (QObject* child : snapshot) {
        auto* series = qobject_cast<KtSeries*>(child);
        if (series == nullptr)
            continue;
        m_root->addSeries(series);
        // Wiring comes before the default axes, whose announcements need the connections.
        wireSeries(series);
        if (auto* line = qobject_cast<KtLineSeries*>(series))
            setupDefaultAxes(line);
    }
    QQuickItem::componentComplete();
}

void KtChart::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    // An empty geometry is not passed on, so the root keeps its last usable size.
    if (newGeometry.width() > 0 && newGeometry.height() > 0)
        m_root->resize(newGeometry.width(), newGeometry.height());
    QQuickItem::geometryChange(newGeometry, oldGeometry);
}

void KtChart::itemChange(ItemChange change, const ItemChangeData& value)
{
    if (change == ItemVisibleHasChanged && m_root != nullptr) {
        // Hidden, the chart ends its animations and lays changes out at once; shown again, it is
        // drawn as it now stands before its first frame.
        m_root->presenter()->setShown(value.boolValue);
        if (value.boolValue)
            renderScene();
    }
    QQuickItem::itemChange(change, value);
}

void KtChart::fillForwarded(QGraphicsSceneMouseEvent& sceneEvent, Qt::KeyboardModifiers modifiers) const
{
    sceneEvent.setWidget(nullptr);
    // Starts out as not accepted, so that after sending the flag tells whether an item in the
    // scene took the event.
    sceneEvent.setAccepted(false);
    sceneEvent.setButtonDownScenePos(m_pressButton, m_pressScenePos);
    sceneEvent.setButtonDownScreenPos(m_pressButton, m_pressScreenPos);
    sceneEvent.setLastScenePos(m_lastScenePos);
    sceneEvent.setLastScreenPos(m_lastScreenPos);
    sceneEvent.setModifiers(modifiers);
}

void KtChart::forwardMouse(QEvent::Type type, QMouseEvent* event)
{
    const QPointF scenePos = event->position().toPoint();
    const QPoint screenPos = event->globalPosition().toPoint();
    // A press or double click is recorded before fillForwarded() reads these fields. A release
    // leaves them alone, so its event still reports where the button went down.
    if (type != QEvent::GraphicsSceneMouseRelease) {
        m_pressScenePos = scenePos;
        m_pressScreenPos = screenPos;
        m_lastScenePos = scenePos;
        m_lastScreenPos = screenPos;
        m_pressButton = event->button();
        m_pressButtons = event->buttons();
    }
    QGraphicsSceneMouseEvent sceneEvent(type);
    fillForwarded(sceneEvent, event->modifiers());
    sceneEvent.setScenePos(scenePos);
    sceneEvent.setScreenPos(screenPos);
    sceneEvent.setButton(event->button());
    sceneEvent.setButtons(event->buttons());
    QCoreApplication::sendEvent(m_scene, &sceneEvent);
    // Cleared only after the release was sent, because the event needed the button. Other buttons
    // may still be down and stay in m_pressButtons.
    if (type == QEvent::GraphicsSceneMouseRelease) {
        m_pressButton = Qt::NoButton;
        m_pressButtons = event->buttons();
    }
    // Taken only where an item of the scene took it, so a press on nothing reaches what lies below.
    event->setAccepted(sceneEvent.isAccepted());
}

void KtChart::mousePressEvent(QMouseEvent* event)
{
    forwardMouse(QEvent::GraphicsSceneMousePress, event);
}

void KtChart::mouseReleaseEvent(QMouseEvent* event)
{
    forwardMouse(QEvent::GraphicsSceneMouseRelease, event);
}

void KtChart::mouseDoubleClickEvent(QMouseEvent* event)
{
    forwardMouse(QEvent::GraphicsSceneMouseDoubleClick, event);
}

// Hover is passed on as a mouse move, from which QGraphicsScene derives the hover events of its
// own items. The buttons come from the recorded press state.
void KtChart::hoverMoveEvent(QHoverEvent* event)
{
    const QPoint pos = event->position().toPoint();
    m_lastScenePos = pos;
    m_lastScreenPos = pos;
    QGraphicsSceneMouseEvent sceneEvent(QEvent::GraphicsSceneMouseMove);
    fillForwarded(sceneEvent, event->modifiers());
    sceneEvent.setScenePos(pos);
    sceneEvent.setScreenPos(pos);
    sceneEvent.setButton(m_pressButton);
    sceneEvent.setButtons(m_pressButtons);
    QCoreApplication::sendEvent(m_scene, &sceneEvent);
    emit chartHovered(event);
}

// Qt Quick calls this on the render thread with the GUI thread blocked, so the image and its flag
// are read without a lock.
QSGNode* KtChart::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    auto* node = static_cast<KtChartNode*>(oldNode);
    if (node == nullptr) {
        node = new KtChartNode(window());
        // A new node has no texture yet, so an image that was uploaded to an earlier node must be
        // taken again.
        if (m_image != nullptr)
            m_imageUpdated = true;
    }
    const QRectF bounds = boundingRect();
    if (m_imageUpdated && m_image != nullptr) {
        QSGTexture* texture = node->takeImage(*m_image);
        if (texture == nullptr) {
            // The shown texture was refilled in place.
            node->imageNode->markDirty(QSGNode::DirtyMaterial);
        } else if (node->imageNode != nullptr) {
            node->imageNode->setTexture(texture);
        } else {
            node->imageNode = node->window->createImageNode();
            // The parent node deletes the image node, and the image node deletes its texture, also
            // when setTexture() replaces it.
            node->imageNode->setFlag(QSGNode::OwnedByParent);
            node->imageNode->setOwnsTexture(true);
            node->imageNode->setTexture(texture);
            node->prependChildNode(node->imageNode);
        }
        if (node->rect.width() > 0 && node->rect.height() > 0)
            node->imageNode->setRect(node->rect);
        // Until the next render, a mere change of size only moves or stretches the node and
        // uploads nothing.
        m_imageUpdated = false;
    }
    node->rect = bounds;
    // There is no image node until the first image has been taken.
    if (node->imageNode != nullptr)
        node->imageNode->setRect(bounds);
    return node;
}
