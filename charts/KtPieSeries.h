/*
 * Declares a series whose state is a slice list plus a few layout numbers. Position setters store
 * and signal, size setters adjust each other, and changes to the list or the angles also recompute
 * every slice's place on the circle. Sizes and positions are fractions from 0 to 1, angles are
 * degrees. In QML, nested objects go to the default property, and the slices among them enter the
 * list when the component is complete.
 */
#pragma once
// A pie (or ring) series: owns its slices, works out each slice's share and place on the circle,
// holds the pie's size, hole, position and angular range, and relays the slices' pointer signals.

#include "KtSeries.h"

#include <QList>
#include <QQmlListProperty>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

class KtPieSlice;

class KtPieSeries : public KtSeries, public QQmlParserStatus {
    Q_OBJECT
    Q_MOC_INCLUDE("KtPieSlice.h")
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "seriesChildren")
    Q_PROPERTY(qreal horizontalPosition READ horizontalPosition WRITE setHorizontalPosition)
    Q_PROPERTY(qreal verticalPosition READ verticalPosition WRITE setVerticalPosition)
    Q_PROPERTY(qreal size READ pieSize WRITE setPieSize)
    Q_PROPERTY(qreal startAngle READ pieStartAngle WRITE setPieStartAngle)
    Q_PROPERTY(qreal endAngle READ pieEndAngle WRITE setPieEndAngle)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(qreal sum READ sum NOTIFY sumChanged)
    Q_PROPERTY(qreal holeSize READ holeSize WRITE setHoleSize)
    Q_PROPERTY(QQmlListProperty<QObject> seriesChildren READ seriesChildren)

public:
    KtPieSeries();
    ~KtPieSeries() override;

    qreal horizontalPosition() const { return m_horizontalPosition; }
    void setHorizontalPosition(qreal position);
    qreal verticalPosition() const { return m_verticalPosition; }
    void setVerticalPosition(qreal position);
    qreal pieSize() const { return m_size; }
    void setPieSize(qreal size);
    qreal pieStartAngle() const { return m_startAngle; }
    void setPieStartAngle(qreal angle);
    qreal pieEndAngle() const { return m_endAngle; }
    void setPieEndAngle(qreal angle);
    int count() const { return int(m_slices.size()); }
    qreal sum() const { return m_sum; }
    qreal holeSize() const { return m_holeSize; }
    void setHoleSize(qreal holeSize);
    QQmlListProperty<QObject> seriesChildren();

    Q_INVOKABLE KtPieSlice* at(int index);
    Q_INVOKABLE KtPieSlice* find(const QString& label);
    // The slice takes the absolute value; null comes back for NaN or an infinite value.
    Q_INVOKABLE KtPieSlice* append(const QString& label, qreal value);
    // Deletes the slice on success; returns false for null or a slice that is not in this series.
    Q_INVOKABLE bool remove(KtPieSlice* slice);
    Q_INVOKABLE void clear();

    bool append(KtPieSlice* slice);
    // All or nothing: one null, repeated, already owned or non-finite entry refuses the list. The
    // series owns the slices once this returns true.
    bool append(const QList<KtPieSlice*>& slices);
    const QList<KtPieSlice*>& slices() const { return m_slices; }

    KtChartInfo::SeriesType type() const override;
    void setupDomain() override;
    void createChartItem(QGraphicsItem* parent) override;
    void setupAnimations(KtChartInfo::AnimationOptions options, int duration, const QEasingCurve& curve) override;
    void onAxisAttached(KtAxis* axis) override;
    int defaultAxisKind(Qt::Orientation orientation) const override;
    KtAxis* makeDefaultAxis(Qt::Orientation orientation) override;

    void classBegin() override;
    void componentComplete() override;

signals:
    // Sent once per batch, after the shares and angles have been updated; sliceAdded is the form
    // for single slices.
    void added(const QList<KtPieSlice*>& slices);
    // The slices are still alive during this signal and are deleted soon after it, so a listener
    // must not keep the pointers.
    void removed(const QList<KtPieSlice*>& slices);
    void clicked(KtPieSlice* slice);
    void hovered(KtPieSlice* slice, bool state);
    void pressed(KtPieSlice* slice);
    void released(KtPieSlice* slice);
    void doubleClicked(KtPieSlice* slice);
    void countChanged();
    void sumChanged();
    void calculatedDataChanged();
    void pieSizeChanged();
    void pieStartAngleChanged();
    void pieEndAngleChanged();
    void horizontalPositionChanged();
    void verticalPositionChanged();
    void sliceAdded(KtPieSlice* slice);
    void sliceRemoved(KtPieSlice* slice);

public slots:
    void sliceValueChanged();
    void sliceClicked();
    void sliceHovered(bool state);
    void slicePressed();
    void sliceReleased();
    void sliceDoubleClicked();
    static void appendSeriesChildren(QQmlListProperty<QObject>* list, QObject* element);
    void handleAdded(const QList<KtPieSlice*>& slices);
    void handleRemoved(const QList<KtPieSlice*>& slices);

private:
    void setSizes(qreal holeSize, qreal size);

    // In order of appending, which is also the order around the circle.
    QList<KtPieSlice*> m_slices;
    qreal m_horizontalPosition = 0.5;
    qreal m_verticalPosition = 0.5;
    // Fraction of half the plot area's shorter side; never below m_holeSize.
    qreal m_size = 0.7;
    qreal m_startAngle = 0.0;
    // Neither angle is clamped. Zero is twelve o'clock, so -90 to 90 makes the upper half.
    qreal m_endAngle = 360.0;
    qreal m_sum = 0.0;
    qreal m_holeSize = 0.0;
};
