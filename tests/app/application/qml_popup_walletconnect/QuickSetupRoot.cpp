// The WalletConnect dialog over the composition root's real singletons and the real facade, in a
// profile of its own: one device emulator for the whole run (the hidapi and libudev stand-ins
// preloaded) whose data signatures are those of an EVM wallet ("signer evm"), the backend on a
// closed loopback port, and the web application's side on the local relay. QML reaches the
// emulator as `emulator` (support/QuickEmulator.h), the QR pictures as `qrParts`
// (support/QRPartPictures.h) and the relay and the dApp as `wcPeers` (below). The version-2
// engine's clock runs 20 times as fast, so its reconnection schedule ends within the test.

#include "application/InterfaceLibrary.h"
#include "fixtures/WalletConnectRelay.h"
#include "support/EmulatorProcess.h"
#include "support/QRPartPictures.h"
#include "support/QuickEmulator.h"
#include "support/QuickRoot.h"
#include "types/RootInstance.h"
#include "walletconnect/KtWalletConnect.h"
#include "walletconnect/WcDappTesting.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QString>

#include <memory>
#include <string>
#include <utility>

namespace {

// The backend first: the stand-ins start the test again with the environment it leaves.
const ktest::LoopbackBackend loopbackBackend;
const ktest::PreloadedStandIns preloaded;

} // namespace

// The web application's side of the WalletConnect dialog's tests, as the context property
// `wcPeers`: the local relay (fixtures/WalletConnectRelay.h) and a dApp of @walletconnect/
// sign-client on it (walletconnect/WcDappTesting.h), both started at the first use and stopped
// with the engine. Commands and answers are JSON texts; waiting for an answer keeps the event loop
// running, so the dialog works meanwhile.
//
//   relayUrl()                 the relay's "ws://127.0.0.1:PORT"
//   dropRelay()                the relay drops every connection
//   refuseRelay(on)            the relay refuses (on) or takes (off) new connections
//   relayUpgrades()            how many connections the relay has taken so far
//   relayPublishes(tag)        how many publishes with that tag the wallet has sent the relay
//   send(command)              a command to the dApp (wc_dapp.js serve); its tag
//   answer(tag, ms)            the dApp's answer to that command, "" after ms
//   event(name, ms)            the dApp's next event of that name, "" after ms

namespace ktest {

class WalletConnectPeers : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE QString relayUrl() { return QString::fromStdString(relay().Url()); }
    Q_INVOKABLE void dropRelay() { relay().Drop(); }
    Q_INVOKABLE void refuseRelay(bool on) { relay().Refuse(on); }
    Q_INVOKABLE int relayUpgrades()
    {
        const rapidjson::Document log = relay().Log();
        int count = 0;
        if (!log.IsArray())
            return 0;
        for (const auto& entry : log.GetArray()) {
            count += entry.IsObject() && entry.HasMember("event") && entry["event"].IsString()
                && std::string(entry["event"].GetString()) == "upgrade";
        }
        return count;
    }
    Q_INVOKABLE int relayPublishes(int tag)
    {
        const rapidjson::Document log = relay().Log();
        int count = 0;
        if (!log.IsArray())
            return 0;
        for (const auto& entry : log.GetArray()) {
            if (!entry.IsObject() || !entry.HasMember("event") || !entry.HasMember("text")
                || !entry["text"].IsString() || std::string(entry["event"].GetString()) != "in")
                continue;
            const QJsonObject frame = QJsonDocument::fromJson(QByteArray(entry["text"].GetString())).object();
            count += frame.value(QLatin1String("method")).toString() == QLatin1String("irn_publish")
                && frame.value(QLatin1String("params")).toObject().value(QLatin1String("tag")).toInt() == tag;
        }
        return count;
    }
    Q_INVOKABLE QString send(const QString& command)
    {
        return dapp().send(QJsonDocument::fromJson(command.toUtf8()).object());
    }
    Q_INVOKABLE QString answer(const QString& tag, int ms) { return text(dapp().answer(tag, ms)); }
    using QObject::event; // the one below is QML's, beside the event handler
    Q_INVOKABLE QString event(const QString& name, int ms) { return text(dapp().event(name, ms)); }

private:
    static QString text(const QJsonObject& object)
    {
        return object.isEmpty() ? QString()
                                : QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
    }
    // Node runs without the preloaded stand-ins and the sanitizer runtime.
    template <typename Make> static auto withoutPreload(Make make)
    {
        const QByteArray preload = qgetenv("LD_PRELOAD");
        qunsetenv("LD_PRELOAD");
        auto made = make();
        qputenv("LD_PRELOAD", preload);
        return made;
    }
    WalletConnectRelay& relay()
    {
        if (!relay_)
            relay_ = withoutPreload([] { return std::make_unique<WalletConnectRelay>(); });
        return *relay_;
    }
    SignClientDapp& dapp()
    {
        if (!dapp_) {
            const QString url = relayUrl();
            dapp_ = withoutPreload([&url] { return std::make_unique<SignClientDapp>(url); });
        }
        return *dapp_;
    }

    // The dApp goes first: it leaves the relay before the relay stops.
    std::unique_ptr<WalletConnectRelay> relay_;
    std::unique_ptr<SignClientDapp> dapp_;

public:
    ~WalletConnectPeers() override { dapp_.reset(); }
};

} // namespace ktest

void kettaraQuickSetup(QQmlEngine* engine)
{
    const auto process
        = ktest::runSharedEmulator(QStringLiteral("walletconnect"), QStringLiteral("signer evm"));
    ktest::installQuickRoot(engine);
    constexpr double kSpeed = 20.0;
    auto start = std::make_shared<std::pair<qint64, QElapsedTimer>>(
        QDateTime::currentMSecsSinceEpoch(), QElapsedTimer());
    start->second.start();
    RootInstance<KtWalletConnect>::get()->versionTwoEngine().setClock(
        { [start] { return start->first + qint64(double(start->second.elapsed()) * kSpeed); }, kSpeed });
    ktest::installQuickEmulator(engine, process);
    ktest::installQRPartPictures(engine);
    engine->rootContext()->setContextProperty(
        QStringLiteral("wcPeers"), new ktest::WalletConnectPeers(engine));
}

#include "QuickSetupRoot.moc"
