#pragma once
// The root of the interface's sliders: Qt Quick's slider template with a padding of 6 on every side.

#include <QtQuickTemplates2/private/qquickslider_p.h>

#include <QtQml/qqmlregistration.h>

#include "quick/KtQuickTemplateRevisions.h"

class KtQuickSlider : public QQuickSlider {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit KtQuickSlider(QQuickItem *parent = nullptr);
};
