/*
 * Holds one point list that is edited through the invokable methods and read by index or as a
 * whole, with signals that let a scene item follow each edit by position. Pens and brush are
 * stored as set and resolved to a drawable default only on reading through linePen(). The axis
 * accessors forward to a single KtAxes object, which the constructor creates, so the series keeps
 * no axis pointers itself. Pointer signals such as clicked() mirror those of KtXYChartItem in name
 * and arguments.
 */
#pragma once
// Base of the series whose data is a list of (x, y) points: the points with a signal for every
// change, the pens the scene item draws with, the point labels and the four axis slots.

#include "ChartDefaults.h"
#include "KtAxes.h"
#include "KtSeries.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QList>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QPainter;

// QML_ANONYMOUS makes the type known to QML without letting QML create it. pointsVisible has no
// NOTIFY signal, so a QML binding that reads it is not re-evaluated when it changes.
class KtXYSeries : public KtSeries {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool pointsVisible READ pointsVisible WRITE setPointsVisible)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(QColor vLineColor READ vLineColor WRITE setVLineColor NOTIFY vLineColorChanged)
    Q_PROPERTY(QString pointLabelsFormat READ pointLabelsFormat WRITE setPointLabelsFormat NOTIFY
            pointLabelsFormatChanged)
    Q_PROPERTY(bool pointLabelsVisible READ pointLabelsVisible WRITE setPointLabelsVisible NOTIFY
            pointLabelsVisibilityChanged)
    Q_PROPERTY(QFont pointLabelsFont READ pointLabelsFont WRITE setPointLabelsFont NOTIFY
            pointLabelsFontChanged)
    Q_PROPERTY(QColor pointLabelsColor READ pointLabelsColor WRITE setPointLabelsColor NOTIFY
            pointLabelsColorChanged)
    Q_PROPERTY(bool pointLabelsClipping READ pointLabelsClipping WRITE setPointLabelsClipping NOTIFY
            pointLabelsClippingChanged)
    Q_PROPERTY(KtAxis* axisX READ axisX WRITE setAxisX NOTIFY axisXChanged)
    Q_PROPERTY(KtAxis* axisY READ axisY WRITE setAxisY NOTIFY axisYChanged)
    Q_PROPERTY(KtAxis* axisXTop READ axisXTop WRITE setAxisXTop NOTIFY axisXTopChanged)
    Q_PROPERTY(KtAxis* axisYRight READ axisYRight WRITE setAxisYRight NOTIFY axisYRightChanged)

public:
    KtXYSeries();
    ~KtXYSeries() override;

    // Sets the domain to the exact extent of the points, without a margin, and does nothing while
    // the series has no domain.
    void setupDomain() override;
    // Discards the running animation in every case where the item exists, then installs a new one
    // only if the options include SeriesAnimations; otherwise the item is left with none.
    void setupAnimations(KtChartInfo::AnimationOptions options, int duration, const QEasingCurve& curve) override;
    int defaultAxisKind(Qt::Orientation orientation) const override;
    KtAxis* makeDefaultAxis(Qt::Orientation orientation) override;

    // Overrides should keep storing the pen before emitting, since setColor() works by calling
    // this with a recoloured copy.
    virtual void setPen(const QPen& pen);
    virtual void setVLinePen(const QPen& pen);
    virtual void setBrush(const QBrush& brush);
    virtual void setColor(const QColor& color);
    virtual QColor color() const;
    virtual void setVLineColor(const QColor& color);
    virtual QColor vLineColor() const;

    Q_INVOKABLE void append(double x, double y);
    Q_INVOKABLE void append(const QList<QPointF>& points);
    // Sent as one removal followed by single additions, not as one combined signal, so slots see
    // the list empty and then growing.
    Q_INVOKABLE void set(const QList<QPointF>& points);
    Q_INVOKABLE void replace(double oldX, double oldY, double newX, double newY);
    Q_INVOKABLE void replace(int index, double newX, double newY);
    // Removes by value, and two integer arguments also land here: remove(2, 3) looks for the point
    // (2, 3). To drop 3 points from index 2, call removePoints(2, 3).
    Q_INVOKABLE void remove(double x, double y);
    Q_INVOKABLE void remove(int index);
    Q_INVOKABLE void removePoints(int index, int count);
    Q_INVOKABLE void insert(int index, double x, double y);
    Q_INVOKABLE void clear();
    Q_INVOKABLE QRectF pointsArea() const;
    // The bounding rectangle of any points, as pointsArea gives the series' own: a caller fits the
    // axes to new points before it sets them.
    Q_INVOKABLE QRectF areaOf(const QList<QPointF>& points) const;
    // Gives (0, 0) for an index out of range, which looks the same as a real point at the origin;
    // compare with count() first where that matters.
    Q_INVOKABLE QPointF at(int index) const;

    // Refers to the live list, so its contents and iterators change with the next edit. Copy it to
    // keep a snapshot.
    const QList<QPointF>& points() const { return m_points; }
    int count() const { return int(m_points.size()); }

    // The stored pens and brush, markers included.
    QPen pen() const { return m_pen; }
    QPen vLinePen() const { return m_vLinePen; }
    QBrush brush() const { return m_brush; }
    // The line pen as drawn: Qt's default pen while none was set.
    QPen linePen() const { return chartPenOrDefault(m_pen); }

    bool pointsVisible() const { return m_pointsVisible; }
    void setPointsVisible(bool visible);
    QString pointLabelsFormat() const { return m_pointLabelsFormat; }
    void setPointLabelsFormat(const QString& format);
    bool pointLabelsVisible() const { return m_pointLabelsVisible; }
    void setPointLabelsVisible(bool visible);
    QFont pointLabelsFont() const { return m_pointLabelsFont; }
    void setPointLabelsFont(const QFont& font);
    // Resolves the stored colour on reading, as drawPointLabels() does when painting, so both
    // agree.
    QColor pointLabelsColor() const { return chartColorOrBlack(m_pointLabelsColor); }
    void setPointLabelsColor(const QColor& color);
    bool pointLabelsClipping() const { return m_pointLabelsClipping; }
    void setPointLabelsClipping(bool clipping);

    // The pointer is set in the constructor and not reassigned in the class, so the forwarding
    // accessors below use it without a null check.
    KtAxes* axes() const { return m_axes; }
    KtAxis* axisX() const { return m_axes->axisX(); }
    KtAxis* axisY() const { return m_axes->axisY(); }
    KtAxis* axisXTop() const { return m_axes->axisXTop(); }
    KtAxis* axisYRight() const { return m_axes->axisYRight(); }
    void setAxisX(KtAxis* axis) { m_axes->setAxisX(axis); }
    void setAxisY(KtAxis* axis) { m_axes->setAxisY(axis); }
    void setAxisXTop(KtAxis* axis) { m_axes->setAxisXTop(axis); }
    void setAxisYRight(KtAxis* axis) { m_axes->setAxisYRight(axis); }

    // Draws the point labels above the given pixel positions, one per series point.
    void drawPointLabels(QPainter* painter, const QList<QPointF>& geometry, int offset);

signals:
    void clicked(const QPointF& point);
    void hovered(const QPointF& point, const QPointF& coor, bool state);
    void hoveredVLine(const QPointF& point, const QPointF& value, bool state);
    void pressed(const QPointF& point);
    void released(const QPointF& point);
    void doubleClicked(const QPointF& point);
    // Emitted after the list has changed. Here and in pointAdded() the index is valid in the new
    // list.
    void pointReplaced(int index);
    // The index is where the point was before the removal; after removing the last of 4 points it
    // is 3, while count() is already 3.
    void pointRemoved(int index);
    void pointAdded(int index);
    void colorChanged(const QColor& color);
    void vLineColorChanged(const QColor& color);
    void pointsReplaced();
    void pointLabelsFormatChanged(const QString& format);
    void pointLabelsVisibilityChanged(bool visible);
    void pointLabelsFontChanged(const QFont& font);
    void pointLabelsColorChanged(const QColor& color);
    void pointLabelsClippingChanged(bool clipping);
    // One signal for a contiguous block, with index and count in terms of the list before the
    // removal. clear() sends (0, n).
    void pointsRemoved(int index, int count);
    void penChanged(const QPen& pen);
    void vLinePenChanged(const QPen& pen);
    // Announces a change of pen, brush or marker visibility; edits of the points use the index
    // signals instead.
    void updated();
    void axisXChanged(KtAxis* axis);
    void axisYChanged(KtAxis* axis);
    void axisXTopChanged(KtAxis* axis);
    void axisYRightChanged(KtAxis* axis);

protected:
    // Takes down the item's animation: marked discarded, stopped, deleted on a later turn.
    void discardItemAnimation();

private:
    // Returns -1 when no point matches, which the callers test before using the index.
    int indexOf(double x, double y) const;

    // Holds finite coordinates only, as append, insert and replace check them; setupDomain()
    // relies on this.
    QList<QPointF> m_points;
    QPen m_pen = chartDefaultPen();
    // Has no initializer here because the constructor builds it, with width 0, which Qt draws one
    // pixel wide at any scale.
    QPen m_vLinePen;
    QBrush m_brush = chartDefaultBrush();
    bool m_pointsVisible = false;
    // Both placeholders are replaced wherever they occur, and other text is kept: the point (1, 2)
    // is labelled "1, 2".
    QString m_pointLabelsFormat = QStringLiteral("@xPoint, @yPoint");
    bool m_pointLabelsVisible = false;
    QFont m_pointLabelsFont = chartDefaultFont();
    QColor m_pointLabelsColor = chartDefaultPen().color();
    bool m_pointLabelsClipping = true;
    KtAxes* m_axes = nullptr;
};
