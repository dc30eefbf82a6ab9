/*
 * Walks the object tree below a root depth first and collects a text for each object that ticks()
 * finds running. Objects are judged by class name and property values, so the Qt Quick classes
 * behind them need no headers here. The texts are sorted at the end, so the result does not depend
 * on the order of the walk.
 */
#include "support/RunningClocks.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSet>

namespace ktest {
namespace {

QString describe(QObject* object)
{
    QString text = QString::fromLatin1(object->metaObject()->className());
    if (QQmlContext* context = qmlContext(object))
        text += QLatin1Char(' ') + context->baseUrl().fileName();
    // Objects without an interval property give an invalid variant and get no number; a 500 ms
    // timer's text ends in "500".
    const QVariant interval = object->property("interval");
    if (interval.isValid())
        text += QLatin1Char(' ') + interval.toString();
    return text;
}

bool ticks(QObject* object)
{
    if (object->inherits("QQuickAbstractAnimation") || object->inherits("QQmlTimer"))
        return object->property("running").toBool();
    if (object->inherits("KtQuickBusyIndicator")) {
        // It turns only while it is shown.
        auto* item = qobject_cast<QQuickItem*>(object);
        return object->property("running").toBool() && item && item->isVisible() && item->opacity() > 0;
    }
    // A text field's blinking cursor (KtQuickTextField).
    const QVariant blinking = object->property("cursorBlinking");
    if (blinking.isValid() && blinking.toBool())
        return true;
    if (object->inherits("QQuickAnimatedImage"))
        return object->property("playing").toBool() && !object->property("paused").toBool();
    return false;
}

void walk(QObject* object, QSet<QObject*>& seen, QStringList& found)
{
    // An item is often both a QObject child and a visual child of its parent; without the set it
    // would be listed twice.
    if (!object || seen.contains(object))
        return;
    seen.insert(object);
    if (ticks(object))
        found.append(describe(object));
    for (QObject* child : object->children())
        walk(child, seen, found);
    if (auto* item = qobject_cast<QQuickItem*>(object)) {
        for (QQuickItem* child : item->childItems())
            walk(child, seen, found);
    }
}

} // namespace

QStringList runningClocks(QObject* root)
{
    QSet<QObject*> seen;
    QStringList found;
    walk(root, seen, found);
    found.sort();
    return found;
}

} // namespace ktest
