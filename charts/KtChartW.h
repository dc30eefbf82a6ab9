/*
 * Offers the chart's settings as Qt properties without keeping a copy of them: getters and setters
 * go through to the presenter or its layout. Of these properties only plotArea announces its
 * changes.
 */
#pragma once
// The root widget of a chart's scene: owns the presenter and the chart's one series, and lays the
// chart out through its plot-area layout.

#include "KtChartInfo.h"

#include <QEasingCurve>
#include <QGraphicsWidget>
#include <QList>
#include <QLocale>
#include <QMargins>
#include <QPointer>

class KtAxis;
class KtChartPresenter;
class KtSeries;

class KtChartW : public QGraphicsWidget {
    Q_OBJECT
    Q_PROPERTY(KtChartInfo::AnimationOptions animationOptions READ animationOptions WRITE setAnimationOptions)
    Q_PROPERTY(int animationDuration READ animationDuration WRITE setAnimationDuration)
    Q_PROPERTY(QEasingCurve animationEasingCurve READ animationEasingCurve WRITE setAnimationEasingCurve)
    Q_PROPERTY(QMargins margins READ margins WRITE setMargins)
    Q_PROPERTY(bool localizeNumbers READ localizeNumbers WRITE setLocalizeNumbers)
    Q_PROPERTY(QLocale locale READ locale WRITE setLocale)
    Q_PROPERTY(QRectF plotArea READ plotArea WRITE setPlotArea NOTIFY plotAreaChanged)

public:
    KtChartW();
    ~KtChartW() override;

    KtChartPresenter* presenter() const { return m_presenter; }
    KtSeries* series() const;

    // Takes ownership by becoming the series' parent; null or the series already held is ignored.
    void addSeries(KtSeries* series);
    void removeSeries();
    QList<KtAxis*> axes(Qt::Orientations orientation, KtSeries* series = nullptr) const;

    KtChartInfo::AnimationOptions animationOptions() const;
    void setAnimationOptions(KtChartInfo::AnimationOptions options);
    int animationDuration() const;
    void setAnimationDuration(int msecs);
    QEasingCurve animationEasingCurve() const;
    void setAnimationEasingCurve(const QEasingCurve& curve);
    QMargins margins() const;
    void setMargins(const QMargins& margins);
    bool localizeNumbers() const;
    void setLocalizeNumbers(bool localize);
    QLocale locale() const;
    void setLocale(const QLocale& locale);
    QRectF plotArea() const;
    // A rectangle with neither width nor height ends the fixed plot area and returns to the
    // computed one.
    void setPlotArea(const QRectF& rect);

signals:
    void plotAreaChanged(const QRectF& plotArea);

private:
    void passAnimationsToSeries();

    // Created in the constructor as a child of this widget and not replaced afterwards.
    KtChartPresenter* m_presenter = nullptr;
    // Turns null by itself when the series is deleted elsewhere, so check it before use.
    QPointer<KtSeries> m_series;
};
