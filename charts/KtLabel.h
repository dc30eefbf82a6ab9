#pragma once
// The text item of the chart's labels: rich text for measuring and layout, painted as a filled path
// of its plain text in the default text colour, without an outline.

#include <QGraphicsTextItem>

class KtLabel : public QGraphicsTextItem {
public:
    explicit KtLabel(QGraphicsItem* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};
