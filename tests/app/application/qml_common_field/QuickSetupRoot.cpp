// Each test file runs over the composition root's real singletons in a profile of its own, en_US.
// The context property inputMethod composes text in an item as an input method does: a pre-edit
// string that is not committed yet.

#include "application/CommonControlsTesting.h"
#include "support/QuickRoot.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

namespace {

class InputMethod : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Sends the item a pre-edit string (empty ends the composition) and commits commitText.
    Q_INVOKABLE bool compose(QQuickItem *item, const QString &preedit, const QString &commitText = QString())
    {
        if (!item)
            return false;
        QInputMethodEvent event(preedit, {});
        if (!commitText.isEmpty())
            event.setCommitString(commitText);
        QCoreApplication::sendEvent(item, &event);
        return event.isAccepted();
    }
};

} // namespace

void kettaraQuickSetup(QQmlEngine *engine)
{
    ktest::installCommonControls(engine);
    engine->rootContext()->setContextProperty(QStringLiteral("inputMethod"), new InputMethod(engine));
}

#include "QuickSetupRoot.moc"
