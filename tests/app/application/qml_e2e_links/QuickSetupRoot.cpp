// Each test file runs over the composition root's real singletons in a profile of its own, with the
// device's answers of the library scripted (application/InterfaceLibrary.h): device 1 takes any
// global password at once and gives no identifier while locked (no first-use tutorial). A minute of
// the inactivity timer lasts 1500 ms. QML reaches the helper `links`:
//
//   hand(link)                   the link as the platform hands it over (KtApplication.onUrlOpened)
//   pairingV2(topic, symKey)     a version 2 pairing URI made by @walletconnect/utils (formatUri)
//   pairingV1(topic, bridge, key)
//                                a version 1 session URI, read back by the version 1 library
//   listen(application)          this runner becomes the running program: it holds the
//                                single-instance lock and hands the links of later starts to the
//                                application object, as the program does
//   secondStart(link)            the real program started with the link while this one runs; its
//                                exit code (-1 when it did not end within 60 s)

#include "application/InterfaceLibrary.h"
#include "application/KtApplication.h"
#include "platform/SingleInstance.h"
#include "support/ProgramTesting.h"
#include "support/QuickRoot.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QProcess>
#include <QQmlContext>
#include <QQmlEngine>

#include <memory>

namespace {

const ktest::LoopbackBackend loopbackBackend;

uint16_t enterGlobalPin(uint8_t device, const uint8_t *, uint16_t)
{
    return device == ktest::interfacelibrary::kDevice ? KtInfo::EC_NO_ERROR : KtInfo::EC_WRONG_PARAMETER_VALUE;
}

class LinkHelper : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE bool hand(QObject *application, const QString &link)
    {
        return QMetaObject::invokeMethod(application, "onUrlOpened", Q_ARG(QByteArray, link.toUtf8()));
    }

    Q_INVOKABLE QString pairingV2(const QString &topic, const QString &symKey)
    {
        return oracle(QStringLiteral("uri2 ") + topic + QLatin1Char(' ') + symKey);
    }

    Q_INVOKABLE QString pairingV1(const QString &topic, const QString &bridge, const QString &key)
    {
        return oracle(QStringLiteral("uri1 ") + topic + QLatin1Char(' ') + bridge + QLatin1Char(' ') + key);
    }

    Q_INVOKABLE bool listen(QObject *application)
    {
        lock_ = std::make_unique<SingleInstanceLock>();
        if (!lock_->tryLock())
            return false;
        server_ = std::make_unique<LinkServer>();
        QPointer<QObject> target(application);
        connect(server_.get(), &LinkServer::linkReceived, this, [target](const QByteArray &link) {
            if (target)
                QMetaObject::invokeMethod(target, "onUrlOpened", Q_ARG(QByteArray, link));
        });
        return server_->listen();
    }

    Q_INVOKABLE int secondStart(const QString &link)
    {
        QProcess program;
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(QStringLiteral(KETTARA_BINARY_DIR "/app/kettara"), { link });
        // The running program reads the link while this waits.
        for (int waited = 0; waited < 60000 && program.state() != QProcess::NotRunning; waited += 20) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            program.waitForFinished(20);
        }
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(5000);
            return -1;
        }
        return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    }

private:
    std::unique_ptr<SingleInstanceLock> lock_;
    std::unique_ptr<LinkServer> server_;

    static QString oracle(const QString &line)
    {
        const auto answers = ktest::runOracle(QStringLiteral("walletconnect_utils.js"), { line });
        return answers && answers->size() == 1 ? answers->first() : QString();
    }
};

} // namespace

void kettaraQuickSetup(QQmlEngine *engine)
{
    KtApplication::setMinuteLength(1500);
    TlApi api = ktest::interfacelibrary::api();
    api.EnterGlobalPin = enterGlobalPin;
    api.DeviceID = ktest::interfacelibrary::hiddenDeviceId;
    ktest::installQuickRoot(engine, api);
    engine->rootContext()->setContextProperty(QStringLiteral("links"), new LinkHelper(engine));
}

#include "QuickSetupRoot.moc"
