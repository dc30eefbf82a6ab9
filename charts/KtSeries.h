#pragma once
// Abstract base of every data series: its chart, scene item, domain and axes, and the operations
// that keep an attached axis and the domain in step.

#include "KtChartInfo.h"
#include "KtChartItem.h"
#include "KtChartW.h"

#include <QEasingCurve>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class KtAxis;
class KtChartPresenter;
class KtXYDomain;
class QGraphicsItem;

class KtSeries : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool visible READ isVisible WRITE setVisible NOTIFY visibleChanged)
    Q_PROPERTY(qreal opacity READ opacity WRITE setOpacity NOTIFY opacityChanged)
    Q_PROPERTY(KtChartInfo::SeriesType type READ type)

public:
    KtSeries();
    ~KtSeries() override;

    virtual KtChartInfo::SeriesType type() const = 0;
    virtual void setupDomain();
    virtual void createChartItem(QGraphicsItem* parent) = 0;
    virtual void setupAnimations(
        KtChartInfo::AnimationOptions options, int duration, const QEasingCurve& curve);
    virtual void onAxisAttached(KtAxis* axis);
    virtual int defaultAxisKind(Qt::Orientation orientation) const;
    virtual KtAxis* makeDefaultAxis(Qt::Orientation orientation);
    virtual void setPresenter(KtChartPresenter* presenter);

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);
    qreal opacity() const { return m_opacity; }
    void setOpacity(qreal opacity);

    KtChartW* chart() const { return m_chart; }
    void setChart(KtChartW* chart) { m_chart = chart; }
    KtChartPresenter* presenter() const { return m_presenter; }
    KtXYDomain* domain() const { return m_domain; }
    KtChartItem* chartItem() const { return m_chartItem; }
    // Gives up the scene item without deleting it: the presenter takes it down.
    KtChartItem* takeChartItem();

    const QList<KtAxis*>& attachedAxes() const { return m_attachedAxes; }
    const QList<KtAxis*>& ownedAxes() const { return m_ownedAxes; }

    void setDomain(KtXYDomain* domain);
    void connectDomainToItem();
    void addAxis(KtAxis* axis, Qt::Alignment alignment);
    void removeAxis(KtAxis* axis);
    void removeAllAxes();
    bool attachAxis(KtAxis* axis);
    bool detachAxis(KtAxis* axis);

signals:
    void nameChanged();
    void visibleChanged();
    void opacityChanged();
    void countChanged();
    void axisAdded(KtAxis* axis);
    void axisRemoved(KtAxis* axis);

protected:
    // Installs a new scene item; the one held before is deleted at once.
    void setChartItem(KtChartItem* item);

private:
    QPointer<KtChartW> m_chart;
    QPointer<KtChartItem> m_chartItem;
    QList<KtAxis*> m_attachedAxes;
    bool m_visible = true;
    qreal m_opacity = 1.0;
    KtChartPresenter* m_presenter = nullptr;
    KtXYDomain* m_domain = nullptr;
    QList<KtAxis*> m_ownedAxes;
};
