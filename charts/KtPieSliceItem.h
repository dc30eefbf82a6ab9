#pragma once
// Draws one slice of a pie: the wedge or ring segment, its label and the arm of an outside label;
// reports hover, presses, releases, clicks and double-clicks on the slice's outline.

#include "KtPieSlice.h"

#include <QGraphicsObject>
#include <QFont>
#include <QPainterPath>
#include <QRectF>

class KtLabel;

class KtPieSliceItem : public QGraphicsObject {
    Q_OBJECT

public:
    explicit KtPieSliceItem(QGraphicsItem* parent = nullptr);
    ~KtPieSliceItem() override;

    const KtPieSliceData& data() const { return m_data; }
    void setData(const KtPieSliceData& data) { m_data = data; }
    // Rebuilds paths, label placement and bounds from the data record.
    void updateGeometry();

    QPainterPath slicePath() const { return m_slicePath; }
    QPainterPath labelArmPath() const { return m_labelArmPath; }
    QRectF labelTextRect() const { return m_labelTextRect; }
    KtLabel* labelItem() const { return m_labelItem; }
    bool isHovered() const { return m_hovered; }

    QRectF boundingRect() const override { return m_boundingRect; }
    QPainterPath shape() const override { return m_slicePath; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

signals:
    void clicked(Qt::MouseButtons buttons);
    void hovered(bool state);
    void pressed(Qt::MouseButtons buttons);
    void released(Qt::MouseButtons buttons);
    void doubleClicked(Qt::MouseButtons buttons);

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    QRectF frame() const;
    // Gives the label item its width and, when it changed, its text.
    void setLabelText(qreal width);

    KtPieSliceData m_data;
    QRectF m_boundingRect;
    QPainterPath m_slicePath;
    QPainterPath m_labelArmPath;
    QRectF m_labelTextRect;
    bool m_hovered = false;
    KtLabel* m_labelItem = nullptr;
    bool m_pressed = false;
    // What the label was last measured and shown with.
    bool m_measured = false;
    QString m_measuredText;
    QFont m_measuredFont;
    QRectF m_measuredRect;
    bool m_htmlSet = false;
    QString m_shownHtml;
};
