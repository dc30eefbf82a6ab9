#pragma once
// The root of the interface's text fields: Qt Quick's text field template under the module's name.
// Its text cursor blinks for cursorBlinkTimeout ms after the last edit, cursor move or focus
// change and then stays on, as desktop text fields do: a field left with the focus does not have
// the window drawn twice a second for ever.

#include <QtQuickTemplates2/private/qquicktextfield_p.h>

#include <QtQml/qqmlregistration.h>

#include <QElapsedTimer>

#include "quick/KtQuickTemplateRevisions.h"

class KtQuickTextField : public QQuickTextField {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int cursorBlinkTimeout READ cursorBlinkTimeout WRITE setCursorBlinkTimeout NOTIFY
            cursorBlinkTimeoutChanged)
    Q_PROPERTY(bool cursorBlinking READ cursorBlinking NOTIFY cursorBlinkingChanged)

public:
    explicit KtQuickTextField(QQuickItem* parent = nullptr);
    // The base classes still announce changes while they are taken down: nothing of ours hears them.
    ~KtQuickTextField() override { disconnect(this, nullptr, this, nullptr); }

    int cursorBlinkTimeout() const { return blinkTimeout_; }
    void setCursorBlinkTimeout(int ms);
    // Whether the cursor's blink clock runs.
    bool cursorBlinking() const;

signals:
    void cursorBlinkTimeoutChanged();
    void cursorBlinkingChanged();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void restartBlinkClock();

    int blinkTimeout_ = 10000;
    QElapsedTimer sinceActivity_;
    bool blinking_ = false;
};
