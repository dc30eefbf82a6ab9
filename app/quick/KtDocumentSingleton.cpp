/*
 * Creates a QML document's object in two stages, so that a nested request for the same engine and
 * url gets the unfinished object instead of starting a second one.
 */
#include "quick/KtDocumentSingleton.h"

#include <QHash>
#include <QPair>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtGlobal>

namespace {

// The singletons being made, by engine and document, from their start until their bindings ran.
QHash<QPair<QQmlEngine*, QString>, QObject*>& singletonsBeingMade()
{
    static QHash<QPair<QQmlEngine*, QString>, QObject*> made;
    return made;
}

} // namespace

QObject* KtDocumentSingleton::create(QQmlEngine* engine, const QString& url)
{
    const QPair<QQmlEngine*, QString> key(engine, url);
    if (QObject* beingMade = singletonsBeingMade().value(key))
        return beingMade;
    QQmlComponent component(engine, QUrl(url), QQmlComponent::PreferSynchronous);
    QObject* object = component.isReady() ? component.beginCreate(engine->rootContext()) : nullptr;
    if (!object)
        qFatal("%s cannot be made: %s", qPrintable(url), qPrintable(component.errorString()));
    // Registered before completeCreate, because that call runs the bindings, and these may come
    // back into create. Without the entry they would recurse without end.
    singletonsBeingMade().insert(key, object);
    component.completeCreate();
    singletonsBeingMade().remove(key);
    QQmlEngine::setObjectOwnership(object, QQmlEngine::JavaScriptOwnership);
    return object;
}
