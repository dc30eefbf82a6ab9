#pragma once
// Coordinates the scene of one chart: has series and axes build their scene objects, places them in
// the plot area and takes them down; holds the chart-wide settings and measures label texts.

#include "KtChartInfo.h"

#include <QEasingCurve>
#include <QFont>
#include <QList>
#include <QLocale>
#include <QObject>
#include <QRectF>
#include <QStringList>

class KtAxis;
class KtCartesianChartLayout;
class KtChartAnimation;
class KtChartAxisElement;
class KtChartItem;
class KtChartW;
class KtSeries;
class QGraphicsRectItem;

class KtChartPresenter : public QObject {
    Q_OBJECT

public:
    explicit KtChartPresenter(KtChartW* chartRoot);

    void setGeometry(const QRectF& rect);
    void startAnimation(KtChartAnimation* animation);

    static QRectF textBoundingRect(const QFont& font, const QString& text, qreal angle);
    static QString truncatedText(const QFont& font, const QString& text, qreal angle, qreal maxWidth,
        qreal maxHeight, QRectF& boundingRect);
    // The shortened forms truncatedText chooses from, longest first, each ending in "...": the last
    // tag or character reference goes in one step.
    static QStringList truncationCandidates(const QString& text);

    KtChartW* chartRoot() const { return m_chartRoot; }
    const QList<KtChartItem*>& chartItems() const { return m_chartItems; }
    const QList<KtChartAxisElement*>& axisElements() const { return m_axisElements; }
    const QList<KtAxis*>& axes() const { return m_axes; }
    KtSeries* currentSeries() const { return m_currentSeries; }

    KtChartInfo::AnimationOptions animationOptions() const { return m_animationOptions; }
    void setAnimationOptions(KtChartInfo::AnimationOptions options) { m_animationOptions = options; }
    int animationDuration() const { return m_animationDuration; }
    void setAnimationDuration(int msecs) { m_animationDuration = msecs; }
    QEasingCurve animationEasingCurve() const { return m_animationEasingCurve; }
    void setAnimationEasingCurve(const QEasingCurve& curve) { m_animationEasingCurve = curve; }

    KtCartesianChartLayout* layout() const { return m_layout; }
    void setLayout(KtCartesianChartLayout* layout) { m_layout = layout; }
    QGraphicsRectItem* plotAreaBackground() const { return m_plotAreaBackground; }
    void setPlotAreaBackground(QGraphicsRectItem* item) { m_plotAreaBackground = item; }

    // The plot area last computed by the layout.
    QRectF geometry() const { return m_geometry; }
    void setComputedGeometry(const QRectF& rect) { m_geometry = rect; }
    QRectF fixedPlotArea() const { return m_fixedPlotArea; }
    void setFixedPlotArea(const QRectF& rect) { m_fixedPlotArea = rect; }
    bool hasFixedPlotArea() const { return m_fixedPlotArea.width() != 0 || m_fixedPlotArea.height() != 0; }
    // The fixed plot area when it has a width or a height, else the computed one.
    QRectF plotArea() const { return hasFixedPlotArea() ? m_fixedPlotArea : m_geometry; }

    // Whether the chart item is shown. A hidden chart animates nothing: what runs is brought to its
    // end when the chart is hidden, and what changes while hidden is laid out at once.
    bool isShown() const { return m_shown; }
    void setShown(bool shown);

    bool localizeNumbers() const { return m_localizeNumbers; }
    void setLocalizeNumbers(bool localize) { m_localizeNumbers = localize; }
    QLocale locale() const { return m_locale; }
    void setLocale(const QLocale& locale) { m_locale = locale; }

    // Invalidates the plot-area layout, which lays the chart out again on a later turn.
    void invalidateLayout();
    // The axis labels are written anew (another locale or localization): the axes measure them again.
    void resetAxisSizeHints();

signals:
    void plotAreaChanged(const QRectF& plotArea);

public slots:
    void handleSeriesAdded(KtSeries* series);
    void handleSeriesRemoved(KtSeries* series);
    void handleAxisAdded(KtAxis* axis);
    void handleAxisRemoved(KtAxis* axis);

private:
    KtChartW* const m_chartRoot;
    QList<KtChartItem*> m_chartItems;
    QList<KtChartAxisElement*> m_axisElements;
    KtSeries* m_currentSeries = nullptr;
    QList<KtAxis*> m_axes;
    KtChartInfo::AnimationOptions m_animationOptions = KtChartInfo::NoAnimation;
    int m_animationDuration = 1000;
    QEasingCurve m_animationEasingCurve = QEasingCurve::OutQuart;
    KtCartesianChartLayout* m_layout = nullptr;
    QGraphicsRectItem* m_plotAreaBackground = nullptr;
    QRectF m_geometry;
    bool m_shown = true;
    bool m_localizeNumbers = false;
    QLocale m_locale;
    QRectF m_fixedPlotArea;
};
