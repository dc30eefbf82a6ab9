#pragma once
// The module's singletons made from their QML documents (see KtDocumentSingleton): each is named in
// QML as its document is, and made on its first use.

#include "quick/KtDocumentSingleton.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

struct KtAppSettingsDocument : KtDocumentSingletonOf<KtAppSettingsDocument> {
    static constexpr const char* document = "qrc:/com/halvern/kettara/gui/Common/AppSettings.qml";
    Q_GADGET
    QML_FOREIGN(QObject)
    QML_NAMED_ELEMENT(AppSettings)
    QML_SINGLETON
};

struct KtHandlersDocument : KtDocumentSingletonOf<KtHandlersDocument> {
    static constexpr const char* document = "qrc:/com/halvern/kettara/gui/Common/Handlers.qml";
    Q_GADGET
    QML_FOREIGN(QObject)
    QML_NAMED_ELEMENT(Handlers)
    QML_SINGLETON
};

struct KtLinkOpenerDocument : KtDocumentSingletonOf<KtLinkOpenerDocument> {
    static constexpr const char* document = "qrc:/com/halvern/kettara/gui/Common/LinkOpener.qml";
    Q_GADGET
    QML_FOREIGN(QObject)
    QML_NAMED_ELEMENT(LinkOpener)
    QML_SINGLETON
};

struct KtTitlesDocument : KtDocumentSingletonOf<KtTitlesDocument> {
    static constexpr const char* document
        = "qrc:/com/halvern/kettara/gui/Common/Components/SendScreen2/Titles.qml";
    Q_GADGET
    QML_FOREIGN(QObject)
    QML_NAMED_ELEMENT(Titles)
    QML_SINGLETON
};
