#pragma once
// The chart's margins as QML sees them; only the chart item creates one.

#include <QMargins>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class KtMargins : public QObject, public QMargins {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Can only use existing")
    Q_PROPERTY(int top READ top WRITE setTop NOTIFY topChanged)
    Q_PROPERTY(int bottom READ bottom WRITE setBottom NOTIFY bottomChanged)
    Q_PROPERTY(int left READ left WRITE setLeft NOTIFY leftChanged)
    Q_PROPERTY(int right READ right WRITE setRight NOTIFY rightChanged)

public:
    explicit KtMargins(QObject* parent = nullptr);

    // A negative value, or the current one, is ignored.
    void setTop(int top);
    void setBottom(int bottom);
    void setLeft(int left);
    void setRight(int right);

signals:
    void topChanged(int top, int bottom, int left, int right);
    void bottomChanged(int top, int bottom, int left, int right);
    void leftChanged(int top, int bottom, int left, int right);
    void rightChanged(int top, int bottom, int left, int right);
};
