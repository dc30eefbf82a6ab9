#include "support/DesktopPeers.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QQmlContext>
#include <QQmlEngine>
#include <QScopeGuard>

namespace ktest {

namespace {

// Waits for a process while this program's events keep being handled: a reader of the clipboard
// waits for the owner, which may be this very program.
bool finishWithEvents(QProcess &process, int milliseconds)
{
    QDeadlineTimer deadline(milliseconds);
    while (process.state() != QProcess::NotRunning) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        process.waitForFinished(10);
    }
    return process.exitStatus() == QProcess::NormalExit;
}

} // namespace

DesktopPeers::DesktopPeers(QObject *parent)
    : QObject(parent)
{
}

DesktopPeers::~DesktopPeers()
{
    for (QProcess *writer : writers_) {
        if (writer->state() != QProcess::NotRunning) {
            writer->kill();
            writer->waitForFinished(5000);
        }
        delete writer;
    }
}

void DesktopPeers::reapWriters()
{
    for (auto it = writers_.begin(); it != writers_.end();) {
        if ((*it)->state() == QProcess::NotRunning) {
            delete *it;
            it = writers_.erase(it);
        } else {
            ++it;
        }
    }
}

bool DesktopPeers::writeClipboard(const QString &text)
{
    reapWriters();
    QClipboard *own = QGuiApplication::clipboard();
    // This program is told of every new owner of the clipboard (whether it held the clipboard or
    // not), and the notice carries the server time of xclip's claim: the write waits until the
    // notice is taken in, and, when this program held the clipboard, until it knows it lost it. A
    // copy made by this program before then would be stamped with an earlier time and refused by
    // the X server ("Cannot set X11 selection owner").
    bool told = false;
    const QMetaObject::Connection notice = own
        ? connect(own, &QClipboard::changed, this,
              [&told](QClipboard::Mode mode) { told = told || mode == QClipboard::Clipboard; })
        : QMetaObject::Connection();
    const auto stopListening = qScopeGuard([&notice] { disconnect(notice); });
    // -quiet keeps xclip in the foreground, so it is this process that serves the selection.
    auto *writer = new QProcess;
    // Its messages about each request it serves are of no interest.
    writer->setStandardOutputFile(QProcess::nullDevice());
    writer->setStandardErrorFile(QProcess::nullDevice());
    writer->start(QStringLiteral("xclip"), { QStringLiteral("-selection"), QStringLiteral("clipboard"),
                                             QStringLiteral("-quiet"), QStringLiteral("-i") });
    if (!writer->waitForStarted(5000)) {
        delete writer;
        return false;
    }
    writer->write(text.toUtf8());
    writer->closeWriteChannel();
    writers_.append(writer);
    if (own) {
        QDeadlineTimer deadline(10000);
        while ((!told || own->ownsClipboard()) && !deadline.hasExpired() && writer->state() != QProcess::NotRunning)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

QString DesktopPeers::readClipboard()
{
    QProcess reader;
    reader.start(QStringLiteral("xclip"), { QStringLiteral("-selection"), QStringLiteral("clipboard"),
                                            QStringLiteral("-o") });
    if (!reader.waitForStarted(5000))
        return QString();
    if (!finishWithEvents(reader, 10000)) {
        reader.kill();
        reader.waitForFinished(5000);
        return QString();
    }
    if (reader.exitCode() != 0)
        return QString();
    return QString::fromUtf8(reader.readAllStandardOutput());
}

bool DesktopPeers::pressKey(const QString &name)
{
    return runXdotool(QStringLiteral("key"), name);
}

bool DesktopPeers::holdKey(const QString &name)
{
    return runXdotool(QStringLiteral("keydown"), name);
}

bool DesktopPeers::releaseKey(const QString &name)
{
    return runXdotool(QStringLiteral("keyup"), name);
}

bool DesktopPeers::runXdotool(const QString &command, const QString &name)
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), { command, name });
    return finishWithEvents(xdotool, 10000) && xdotool.exitCode() == 0;
}

int DesktopPeers::clipboardOwners()
{
    reapWriters();
    return int(writers_.size());
}

void installDesktopPeers(QQmlEngine *engine)
{
    engine->rootContext()->setContextProperty(QStringLiteral("desktopPeers"), new DesktopPeers(engine));
}

} // namespace ktest
