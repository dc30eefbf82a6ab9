#pragma once
// Other programs on the test's own X display, for the Quick Tests of inputs: the system clipboard
// written and read by xclip processes, and keys pressed with xdotool. QML reaches it as the context
// property `desktopPeers` (installDesktopPeers):
//
//   writeClipboard(text)   an xclip process takes the clipboard and serves the text until another
//                          owner takes it or the test file ends (then it is stopped by its pid);
//                          it returns once this program has been told of the new owner, so that a
//                          copy it makes next is stamped after xclip's claim
//   readClipboard()        the clipboard's text as another program reads it ("" when there is none);
//                          the event loop keeps running meanwhile, so this program can answer
//   pressKey(name)         xdotool key NAME (a keysym name: "Caps_Lock"); false when it failed
//   holdKey(name), releaseKey(name)
//                          xdotool keydown / keyup NAME: the key stays down on the X server between
//                          them (what QGuiApplication::queryKeyboardModifiers reads)
//   clipboardOwners()      how many xclip writers still run

#include <QList>
#include <QObject>
#include <QString>

class QProcess;
class QQmlEngine;

namespace ktest {

class DesktopPeers : public QObject
{
    Q_OBJECT

public:
    explicit DesktopPeers(QObject *parent = nullptr);
    ~DesktopPeers() override;

    Q_INVOKABLE bool writeClipboard(const QString &text);
    Q_INVOKABLE QString readClipboard();
    Q_INVOKABLE bool pressKey(const QString &name);
    Q_INVOKABLE bool holdKey(const QString &name);
    Q_INVOKABLE bool releaseKey(const QString &name);
    Q_INVOKABLE int clipboardOwners();

private:
    void reapWriters();
    bool runXdotool(const QString &command, const QString &name);

    QList<QProcess *> writers_;
};

// Peers owned by the engine, as the context property desktopPeers.
void installDesktopPeers(QQmlEngine *engine);

} // namespace ktest
