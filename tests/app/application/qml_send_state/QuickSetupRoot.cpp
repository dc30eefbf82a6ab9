// The send flow's state over the composition root's real singletons, in a profile of each test
// file's own, with the device's answers and the chains' unspent outputs, sizes and fee rates
// scripted (application/InterfaceLibrary.h, sendFlowApi); the history rows a test gives through
// `txFeeder` (support/TransactionFeeder.h). The context property `sendPeer`:
//
//   setTransactionSize(bytes)        the size every transaction measures from now on
//   randomUnits(bits)                a random amount below 2^bits, as decimal base-unit text
//   translation(path, context, map)  compiles a translation of the context's texts (source to
//                                    translation) with lrelease into path; false when it cannot
//   switchLanguage(path)             makes the compiled translation the interface's language, as a
//                                    language switch does (the engine translates again); an empty
//                                    path goes back to the texts as written

#include "application/InterfaceLibrary.h"
#include "support/AmountOracleText.h"
#include "support/QuickRoot.h"
#include "support/TransactionFeeder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QTranslator>
#include <QVariantMap>

#include <algorithm>

namespace {

const ktest::LoopbackBackend loopbackBackend;

class SendPeer : public QObject {
    Q_OBJECT
public:
    explicit SendPeer(QQmlEngine *engine)
        : QObject(engine)
        , engine_(engine)
    {
    }
    ~SendPeer() override { QCoreApplication::removeTranslator(&translator_); }

    Q_INVOKABLE void setTransactionSize(int bytes) { ktest::interfacelibrary::sendFlowSize() = bytes; }

    Q_INVOKABLE QString randomUnits(int bits) const
    {
        const uint256_t value = ktest::RandomValue(ktest::rng());
        const int shift = 256 - std::clamp(bits, 1, 256);
        return QString::fromStdString((value >> uint256_t(shift)).str(10));
    }

    Q_INVOKABLE bool translation(const QString &path, const QString &context, const QVariantMap &texts) const
    {
        QTemporaryDir work;
        if (!work.isValid())
            return false;
        QString body;
        for (auto it = texts.cbegin(); it != texts.cend(); ++it)
            body += QStringLiteral("<message><source>%1</source><translation>%2</translation></message>")
                        .arg(it.key().toHtmlEscaped(), it.value().toString().toHtmlEscaped());
        const QString ts = work.filePath(QStringLiteral("texts.ts"));
        QFile file(ts);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\">\n"
                                  "<context><name>%1</name>%2</context></TS>\n")
                       .arg(context.toHtmlEscaped(), body)
                       .toUtf8());
        file.close();
        const QString qm = work.filePath(QStringLiteral("texts.qm"));
        if (QProcess::execute(QStringLiteral(KETTARA_LRELEASE), { QStringLiteral("-silent"), ts, QStringLiteral("-qm"), qm }) != 0)
            return false;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile::remove(path);
        return QFile::copy(qm, path);
    }

    Q_INVOKABLE bool switchLanguage(const QString &path)
    {
        QCoreApplication::removeTranslator(&translator_);
        if (!path.isEmpty() && (!translator_.load(path) || !QCoreApplication::installTranslator(&translator_)))
            return false;
        engine_->retranslate();
        return true;
    }

private:
    QQmlEngine *engine_;
    QTranslator translator_;
};

} // namespace

void kettaraQuickSetup(QQmlEngine *engine)
{
    ktest::installQuickRoot(engine, ktest::interfacelibrary::sendFlowApi());
    engine->rootContext()->setContextProperty(QStringLiteral("sendPeer"), new SendPeer(engine));
    ktest::installTransactionFeeder(engine);
}

#include "QuickSetupRoot.moc"
