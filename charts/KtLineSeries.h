/*
 * Declares the series' QML face and the one place where its scene item is wired up. Property
 * writes go to the pens, and installChartItem makes the item listen for changes and pull the new
 * look through its handleUpdated slot.
 */
#pragma once
// The line series of QML: an XY series drawn as a polyline, with the pen's width, style and cap
// as properties, a live point count and the points declared inside it.

#include "KtXYSeries.h"

#include <QQmlListProperty>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

// KtXYSeries comes first because moc requires the QObject base to lead the list. The default
// property lets objects be written directly inside the element.
class KtLineSeries : public KtXYSeries, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(double width READ width WRITE setWidth NOTIFY widthChanged)
    Q_PROPERTY(double vLineWidth READ vLineWidth WRITE setVLineWidth NOTIFY vLineWidthChanged)
    Q_PROPERTY(Qt::PenStyle style READ style WRITE setStyle NOTIFY styleChanged)
    Q_PROPERTY(Qt::PenCapStyle capStyle READ capStyle WRITE setCapStyle NOTIFY capStyleChanged)
    Q_PROPERTY(QQmlListProperty<QObject> declarativeChildren READ declarativeChildren)
    Q_CLASSINFO("DefaultProperty", "declarativeChildren")

public:
    KtLineSeries();
    ~KtLineSeries() override;

    KtChartInfo::SeriesType type() const override { return KtChartInfo::SeriesTypeLine; }
    void createChartItem(QGraphicsItem* parent) override;

    void classBegin() override;
    // QML calls this after the declared properties and children are set, which is why the points
    // are read here and not in classBegin.
    void componentComplete() override;

    double width() const;
    void setWidth(double width);
    double vLineWidth() const;
    void setVLineWidth(double width);
    Qt::PenStyle style() const;
    void setStyle(Qt::PenStyle style);
    Qt::PenCapStyle capStyle() const;
    void setCapStyle(Qt::PenCapStyle style);
    QQmlListProperty<QObject> declarativeChildren();

signals:
    void countChanged(int count);
    void widthChanged(double width);
    void vLineWidthChanged(double width);
    void styleChanged(Qt::PenStyle style);
    void capStyleChanged(Qt::PenCapStyle capStyle);

public slots:
    // Static because QQmlListProperty takes a plain function pointer.
    static void appendDeclarativeChildren(QQmlListProperty<QObject>* list, QObject* element);
    void handleCountChanged(int index);

protected:
    // Connects the series' look to a new scene item, gives it that look and installs it.
    template <typename Item>
    void installChartItem(Item* item)
    {
        // Graphics items receive no hover events by default, so without this the item's hovered
        // signal would not fire.
        item->setAcceptHoverEvents(true);
        item->setFlag(QGraphicsItem::ItemIsSelectable);
        item->setZValue(4.0);
        // The slot takes no arguments, so signals with different parameters can share it. Qt drops
        // these connections when the series or the item is destroyed.
        connect(this, &KtXYSeries::updated, item, &Item::handleUpdated);
        connect(this, &KtSeries::visibleChanged, item, &Item::handleUpdated);
        connect(this, &KtSeries::opacityChanged, item, &Item::handleUpdated);
        connect(this, &KtXYSeries::pointLabelsFormatChanged, item, &Item::handleUpdated);
        connect(this, &KtXYSeries::pointLabelsVisibilityChanged, item, &Item::handleUpdated);
        connect(this, &KtXYSeries::pointLabelsFontChanged, item, &Item::handleUpdated);
        connect(this, &KtXYSeries::pointLabelsColorChanged, item, &Item::handleUpdated);
        connect(this, &KtXYSeries::pointLabelsClippingChanged, item, &Item::handleUpdated);
        // The connections report later changes only; this call gives the item the present look
        // before it is installed.
        item->handleUpdated();
        // Must precede connectDomainToItem, which is not handed the item.
        setChartItem(item);
        connectDomainToItem();
    }
};
