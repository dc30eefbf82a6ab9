#pragma once
// The root of the interface's popups and menus: Qt Quick's popup with a padding of 12 on every side.

#include <QtQuickTemplates2/private/qquickpopup_p.h>

#include <QtQml/qqmlregistration.h>

#include "quick/KtQuickTemplateRevisions.h"

class KtQuickPopup : public QQuickPopup {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit KtQuickPopup(QObject *parent = nullptr);
};
