#pragma once
// Base of every object the chart puts into its scene for a series or an axis: it knows the chart's
// presenter and its series, and answers its animation.

#include <QGraphicsObject>

class KtChartAnimation;
class KtChartPresenter;
class KtSeries;

class KtChartElement : public QGraphicsObject {
    Q_OBJECT

public:
    explicit KtChartElement(QGraphicsItem* parent = nullptr);
    ~KtChartElement() override;

    virtual KtChartAnimation* animation() const;
    virtual void setPresenter(KtChartPresenter* presenter);
    virtual void setSeries(KtSeries* series);

    KtChartPresenter* presenter() const { return m_presenter; }
    KtSeries* series() const { return m_series; }

protected:
    KtChartPresenter* m_presenter = nullptr;
    KtSeries* m_series = nullptr;
};
