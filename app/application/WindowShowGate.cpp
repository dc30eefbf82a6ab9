#include "application/WindowShowGate.h"

#include <QTimer>

WindowShowGate::WindowShowGate(QObject *window, const QQmlProperty &ready, std::function<void()> show)
    : QObject(window)
    , ready_(ready)
    , show_(std::move(show))
{
}

void WindowShowGate::showWhenReady(QObject *window, std::function<void()> show, int waitMs)
{
    const QQmlProperty ready(window, QStringLiteral("readyToShow"));
    if (!ready.isValid() || !ready.hasNotifySignal() || ready.read().toBool()) {
        show();
        return;
    }
    auto *gate = new WindowShowGate(window, ready, std::move(show));
    // Called directly at the change: a queued call or a timer would wait behind the work the
    // event loop has queued meanwhile.
    if (!ready.connectNotifySignal(gate, SLOT(look()))) {
        gate->open();
        return;
    }
    QTimer::singleShot(waitMs, gate, &WindowShowGate::open);
}

void WindowShowGate::look()
{
    if (ready_.read().toBool())
        open();
}

void WindowShowGate::open()
{
    if (!show_)
        return;
    const std::function<void()> show = std::move(show_);
    show_ = nullptr;
    deleteLater();
    show();
}
