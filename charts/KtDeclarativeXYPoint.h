#pragma once
// One point declared inside an XY series in QML; the series reads it once, when it is complete.

#include <QObject>
#include <QPointF>
#include <QtQml/qqmlregistration.h>

class KtDeclarativeXYPoint : public QObject, public QPointF {
    Q_OBJECT
    QML_NAMED_ELEMENT(KtXYPoint)
    Q_PROPERTY(double x READ x WRITE setX)
    Q_PROPERTY(double y READ y WRITE setY)

public:
    explicit KtDeclarativeXYPoint(QObject* parent = nullptr)
        : QObject(parent)
    {
    }
};
