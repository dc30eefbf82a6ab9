#pragma once
// The root widget's layout: subtracts the chart margins, gives every visible axis element the room it
// asks for, and hands the plot area that is left to the presenter. It holds no layout items.

#include <QGraphicsLayout>
#include <QList>
#include <QMargins>

class KtChartAxisElement;
class KtChartPresenter;

class KtCartesianChartLayout : public QGraphicsLayout {
public:
    explicit KtCartesianChartLayout(KtChartPresenter* presenter);

    virtual void setMargins(const QMargins& margins);
    virtual QMargins margins() const;
    virtual QRectF contentRect(const QRectF& rect) const;
    virtual QRectF contentMinimumRect(const QRectF& rect) const;
    virtual QRectF placeAxes(const QRectF& contentRect, const QList<KtChartAxisElement*>& axes);
    virtual QRectF axesMinimumRect(const QRectF& minimumRect, const QList<KtChartAxisElement*>& axes) const;

    void setGeometry(const QRectF& rect) override;
    int count() const override { return 0; }
    QGraphicsLayoutItem* itemAt(int) const override { return nullptr; }
    void removeAt(int) override { }

protected:
    QSizeF sizeHint(Qt::SizeHint which, const QSizeF& constraint = QSizeF()) const override;

private:
    KtChartPresenter* const m_presenter;
    QMargins m_margins{ 20, 20, 20, 20 };
};
