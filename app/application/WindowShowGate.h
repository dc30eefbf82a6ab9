#pragma once
// Shows the program's window once what its first frame holds is there: the window document's
// boolean property readyToShow (the first slide's picture is read on a thread of its own while
// the window is made), or after a time at the most. The show runs once, at the change itself.

#include <QObject>
#include <QQmlProperty>

#include <functional>

class WindowShowGate : public QObject {
    Q_OBJECT

public:
    // Runs show at once when window has no readyToShow or it is already true; otherwise when it
    // becomes true, or once waitMs have passed. The gate is a child of window.
    static void showWhenReady(QObject *window, std::function<void()> show, int waitMs);

private slots:
    void look();

private:
    WindowShowGate(QObject *window, const QQmlProperty &ready, std::function<void()> show);
    void open();

    QQmlProperty ready_;
    std::function<void()> show_;
};
