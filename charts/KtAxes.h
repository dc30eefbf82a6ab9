#pragma once
// Holder of the four axis pointers of an XY series. Each write announces itself, changed or not.

#include "KtAxis.h"

#include <QObject>
#include <QPointer>

class KtAxes : public QObject {
    Q_OBJECT
    Q_PROPERTY(KtAxis* axisX READ axisX WRITE setAxisX NOTIFY axisXChanged)
    Q_PROPERTY(KtAxis* axisY READ axisY WRITE setAxisY NOTIFY axisYChanged)
    Q_PROPERTY(KtAxis* axisXTop READ axisXTop WRITE setAxisXTop NOTIFY axisXTopChanged)
    Q_PROPERTY(KtAxis* axisYRight READ axisYRight WRITE setAxisYRight NOTIFY axisYRightChanged)

public:
    explicit KtAxes(QObject* parent = nullptr);

    KtAxis* axisX() const { return m_axisX; }
    KtAxis* axisY() const { return m_axisY; }
    KtAxis* axisXTop() const { return m_axisXTop; }
    KtAxis* axisYRight() const { return m_axisYRight; }
    void setAxisX(KtAxis* axis);
    void setAxisY(KtAxis* axis);
    void setAxisXTop(KtAxis* axis);
    void setAxisYRight(KtAxis* axis);

signals:
    void axisXChanged(KtAxis* axis);
    void axisYChanged(KtAxis* axis);
    void axisXTopChanged(KtAxis* axis);
    void axisYRightChanged(KtAxis* axis);

private:
    // Attaching an axis deletes the other axes of its orientation, which may sit in another slot.
    QPointer<KtAxis> m_axisX;
    QPointer<KtAxis> m_axisY;
    QPointer<KtAxis> m_axisXTop;
    QPointer<KtAxis> m_axisYRight;
};
