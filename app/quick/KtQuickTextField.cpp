#include "quick/KtQuickTextField.h"

#include <QtQuick/private/qquicktextinput_p_p.h>

namespace {

QQuickTextInputPrivate* inputPrivate(KtQuickTextField* field)
{
    return static_cast<QQuickTextInputPrivate*>(QObjectPrivate::get(field));
}

} // namespace

KtQuickTextField::KtQuickTextField(QQuickItem* parent)
    : QQuickTextField(parent)
{
    sinceActivity_.start();
    // What Qt Quick's input restarts its blink on restarts the blink's time as well.
    connect(this, &QQuickTextInput::cursorPositionChanged, this, &KtQuickTextField::restartBlinkClock);
    connect(this, &QQuickTextInput::textChanged, this, &KtQuickTextField::restartBlinkClock);
    connect(this, &QQuickItem::activeFocusChanged, this, &KtQuickTextField::restartBlinkClock);
    connect(this, &QQuickTextInput::cursorVisibleChanged, this, &KtQuickTextField::restartBlinkClock);
}

void KtQuickTextField::setCursorBlinkTimeout(int ms)
{
    if (ms == blinkTimeout_)
        return;
    blinkTimeout_ = ms;
    emit cursorBlinkTimeoutChanged();
}

bool KtQuickTextField::cursorBlinking() const
{
    return inputPrivate(const_cast<KtQuickTextField*>(this))->m_blinkTimer != 0;
}

void KtQuickTextField::restartBlinkClock()
{
    sinceActivity_.restart();
    // Qt Quick's input has (re)started its blink clock on the same change, or stopped it.
    if (blinking_ != cursorBlinking()) {
        blinking_ = !blinking_;
        emit cursorBlinkingChanged();
    }
}

void KtQuickTextField::timerEvent(QTimerEvent* event)
{
    QQuickTextInputPrivate* d = inputPrivate(this);
    const bool blinkTick = d->m_blinkTimer != 0 && event->timerId() == d->m_blinkTimer;
    if (!blinkTick || blinkTimeout_ <= 0 || sinceActivity_.elapsed() < blinkTimeout_) {
        QQuickTextField::timerEvent(event);
        if (blinkTick && !blinking_) {
            blinking_ = true;
            emit cursorBlinkingChanged();
        }
        return;
    }
    // Time is up: the cursor is left on (one last blink when it is off) and the clock stopped.
    if (!d->m_blinkStatus)
        QQuickTextField::timerEvent(event);
    killTimer(d->m_blinkTimer);
    d->m_blinkTimer = 0;
    if (blinking_) {
        blinking_ = false;
        emit cursorBlinkingChanged();
    }
}
