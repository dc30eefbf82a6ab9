/*
 * Declares the Qt Quick face of the chart, where most properties are thin accessors to the root
 * widget and not state kept here. What the class does keep falls into three groups: the objects it
 * creates, two flags that pace rendering, and the pointer state that completes forwarded events.
 * The axis slots are meant to be reached through a series' signal, as they learn from it which
 * series to act on.
 */
#pragma once
// The chart item (KtChartView in QML): owns a graphics scene with the chart's root widget, renders
// the scene into an image shown as a texture, forwards pointer input into the scene, and holds the
// chart's one series and its axes.

#include "KtChartInfo.h"

#include <QEasingCurve>
#include <QList>
#include <QLocale>
#include <QPointF>
#include <QQuickItem>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

// Pointers and references are enough here; the Q_MOC_INCLUDE lines below give the generated
// meta-object code the full types it needs.
class KtAxis;
class KtChartW;
class KtMargins;
class KtLineSeries;
class KtSeries;
class QGraphicsScene;
class QGraphicsSceneMouseEvent;
class QHoverEvent;
class QImage;

class KtChart : public QQuickItem {
    Q_OBJECT
    Q_MOC_INCLUDE("KtAxis.h")
    Q_MOC_INCLUDE("KtMargins.h")
    Q_MOC_INCLUDE("KtSeries.h")
    QML_NAMED_ELEMENT(KtChartView)
    Q_PROPERTY(KtChartInfo::AnimationOption animationOptions READ animationOptions WRITE setAnimationOptions)
    Q_PROPERTY(int animationDuration READ animationDuration WRITE setAnimationDuration NOTIFY
            animationDurationChanged)
    Q_PROPERTY(QEasingCurve animationEasingCurve READ animationEasingCurve WRITE setAnimationEasingCurve
            NOTIFY animationEasingCurveChanged)
    Q_PROPERTY(int count READ count)
    Q_PROPERTY(KtMargins* margins READ margins NOTIFY marginsChanged)
    Q_PROPERTY(QRectF plotArea READ plotArea WRITE setPlotArea NOTIFY plotAreaChanged)
    Q_PROPERTY(
        bool localizeNumbers READ localizeNumbers WRITE setLocalizeNumbers NOTIFY localizeNumbersChanged)
    Q_PROPERTY(QLocale locale READ locale WRITE setLocale NOTIFY localeChanged)

public:
    explicit KtChart(QQuickItem* parent = nullptr);
    ~KtChart() override;

    KtChartInfo::AnimationOption animationOptions() const;
    void setAnimationOptions(KtChartInfo::AnimationOption options);
    int animationDuration() const;
    void setAnimationDuration(int msecs);
    QEasingCurve animationEasingCurve() const;
    void setAnimationEasingCurve(const QEasingCurve& curve);
    int count() const;
    // Owned by the chart; edits to it come back through changeMargins().
    KtMargins* margins() const { return m_margins; }
    QRectF plotArea() const;
    void setPlotArea(const QRectF& rect);
    bool localizeNumbers() const;
    void setLocalizeNumbers(bool localize);
    QLocale locale() const;
    void setLocale(const QLocale& locale);

    // Still owned by the chart, whose destructor deletes it.
    KtChartW* chartRoot() const { return m_root; }
    QGraphicsScene* scene() const { return m_scene; }
    // The last rendering of the scene; null before the first render.
    const QImage* sceneImage() const { return m_image; }

    // Gives the held series whatever the index, or null when there is none.
    Q_INVOKABLE KtSeries* series(int index);
    Q_INVOKABLE KtSeries* createSeries(
        int type, const QString& name, KtAxis* axisX = nullptr, KtAxis* axisY = nullptr);
    Q_INVOKABLE void removeSeries(KtSeries* series);
    Q_INVOKABLE void removeAllSeries();
    // Does nothing if either argument is null. The axis it replaces may be deleted.
    Q_INVOKABLE void setAxisX(KtAxis* axis, KtSeries* series);
    Q_INVOKABLE void setAxisX(KtAxis* axis);
    Q_INVOKABLE void setAxisY(KtAxis* axis, KtSeries* series);
    Q_INVOKABLE void setAxisY(KtAxis* axis);
    Q_INVOKABLE KtAxis* axisX(KtSeries* series);
    Q_INVOKABLE KtAxis* axisX();
    Q_INVOKABLE KtAxis* axisY(KtSeries* series);
    Q_INVOKABLE KtAxis* axisY();

signals:
    void marginsChanged();
    void plotAreaChanged(const QRectF& plotArea);
    void seriesAdded(KtSeries* series);
    void seriesRemoved(KtSeries* series);
    void plotAreaColorChanged();
    void localizeNumbersChanged();
    void localeChanged();
    void animationDurationChanged(int msecs);
    void animationEasingCurveChanged(const QEasingCurve& curve);
    // Emitting this paints nothing at once, as its connection to renderScene() is queued.
    void needRender();
    // The event lives only as long as its delivery, so receivers must not keep the pointer.
    void chartHovered(QHoverEvent* event);

public slots:
    void handleAntialiasingChanged(bool enable);
    void sceneChanged(const QList<QRectF>& region);
    // Besides the queued signal, itemChange() calls this directly when the chart becomes visible.
    void renderScene();
    void changeMargins(int top, int bottom, int left, int right);
    void handleAxisXSet(KtAxis* axis);
    void handleAxisYSet(KtAxis* axis);
    void handleAxisXTopSet(KtAxis* axis);
    void handleAxisYRightSet(KtAxis* axis);
    void handleSeriesAdded(KtSeries* series);

protected:
    void childEvent(QChildEvent* event) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void hoverMoveEvent(QHoverEvent* event) override;
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;
    void componentComplete() override;

private:
    // May be repeated for one series, since its connections are unique.
    void wireSeries(KtSeries* series);
    // Gives a line or spline series its axes: those declared for it, else default value axes.
    void setupDefaultAxes(KtLineSeries* series);
    KtAxis* findDefaultAxis(KtSeries* series, Qt::Orientation orientation);
    void attachAxis(KtSeries* series, KtAxis* axis, Qt::Orientations orientation, Qt::Alignment alignment);
    void attachFromSender(KtAxis* axis, Qt::Orientation orientation, Qt::Alignment alignment);
    void forwardMouse(QEvent::Type type, QMouseEvent* event);
    void fillForwarded(QGraphicsSceneMouseEvent& sceneEvent, Qt::KeyboardModifiers modifiers) const;

    // Also an item of m_scene, so the destructor has to delete it while the scene still exists.
    KtChartW* m_root = nullptr;
    QGraphicsScene* m_scene = nullptr;
    KtMargins* m_margins = nullptr;
    // Kept between renders and replaced only when the size in device pixels changes.
    QImage* m_image = nullptr;
    // Set by renderScene() and cleared by updatePaintNode() once the node has taken the image.
    bool m_imageUpdated = false;
    // True from a request by sceneChanged() until renderScene() starts; it folds many changes into
    // one render.
    bool m_renderPending = false;
    // Position of the last press or double click, kept so that a release can report it.
    QPointF m_pressScenePos;
    QPoint m_pressScreenPos;
    QPointF m_lastScenePos;
    QPoint m_lastScreenPos;
    // The button of the last press; NoButton after a release.
    Qt::MouseButton m_pressButton = Qt::NoButton;
    // After a release, the buttons that are still held down.
    Qt::MouseButtons m_pressButtons = Qt::NoButton;
};
