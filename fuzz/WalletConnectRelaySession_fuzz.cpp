// Whatever the relay sends reaches the version-2 engine as one text frame. The engine starts each
// input subscribed to "topic-a" (as "sub-a") and "topic-b" (as "sub-b"), both under one key, with
// a subscription of "topic-c" waiting under id 1000 and a publish on "topic-a" under id 2000. In
// the frame every "ENVELOPE" becomes an envelope sealed for those topics (a fuzzer cannot seal
// one); an input that begins with "+" is a settled session. Whatever the bytes: at most one
// delivery is handed on, only for a subscribed topic and its own subscription id, only with the
// sealed text, and then nothing else changes; an answer settles only its own request, and only a
// subscription answer adds a subscription, of the topic it asked for; nothing is added to the
// waiting requests; only a settled session becomes connected.
#include "walletconnect/WalletConnect2.h"
#include "walletconnect/WcEnvelope.h"

#include <QCoreApplication>

#include <cstdlib>

namespace {

const QString kSealed = QStringLiteral("{\"id\":1,\"jsonrpc\":\"2.0\",\"method\":\"wc_sessionPing\",\"params\":{}}");

class FuzzRelayEngine : public WalletConnect2
{
public:
    FuzzRelayEngine()
        : WalletConnect2(nullptr, nullptr, nullptr, nullptr)
    {
    }

    struct Handed {
        QVariant relayId;
        QString topic;
        QString text;
    };
    QList<Handed> handed;

    void reset(bool settled)
    {
        handed.clear();
        subscriptions = { { QStringLiteral("sub-a"), QStringLiteral("topic-a") }, { QStringLiteral("sub-b"), QStringLiteral("topic-b") } };
        relayRequests = { { QStringLiteral("1000"), { relayRequestS::Subscribe, QStringLiteral("topic-c") } },
            { QStringLiteral("2000"), { relayRequestS::Publish, QStringLiteral("topic-a") } } };
        if (topicKeys.isEmpty()) {
            const QByteArray key(32, '\x42');
            topicKeys.setPairingKey(QStringLiteral("topic-a"), key);
            topicKeys.setPairingKey(QStringLiteral("topic-b"), key);
        }
        permittedWallets.clear();
        if (settled)
            permittedWallets.insert(KtInfo::WT_ethereum, { QStringLiteral("ab") });
        setConnectionState(KtInfo::WC_ConnectionHadshake);
    }
    void frame(const QString &text) { onSocketMessageReceived(text); }
    QString envelope() const { return topicKeys.encryptEnvelope(QStringLiteral("topic-a"), kSealed); }

    using WalletConnect2::relayRequests;
    using WalletConnect2::subscriptions;

protected:
    void processMessage(const QVariant &relayId, const QString &topic, const QString &text, int) override
    {
        handed.append({ relayId, topic, text });
    }
};

FuzzRelayEngine &engine()
{
    static int argc = 1;
    static char name[] = "fuzz_WalletConnectRelaySession";
    static char *argv[] = { name, nullptr };
    static QCoreApplication app(argc, argv);
    static FuzzRelayEngine engine;
    return engine;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzRelayEngine &e = engine();
    QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const bool settled = bytes.startsWith('+');
    if (settled)
        bytes.remove(0, 1);
    e.reset(settled);
    const QHash<QString, QString> subscriptionsBefore = e.subscriptions;
    e.frame(QString::fromUtf8(bytes).replace(QLatin1String("ENVELOPE"), e.envelope()));

    if (e.handed.size() > 1)
        std::abort();
    if (e.handed.size() == 1) {
        const FuzzRelayEngine::Handed &h = e.handed.first();
        if (h.text != kSealed || (h.topic != QLatin1String("topic-a") && h.topic != QLatin1String("topic-b")))
            std::abort();
        if (h.relayId.typeId() != QMetaType::QString && h.relayId.typeId() != QMetaType::ULongLong)
            std::abort();
        if (e.subscriptions != subscriptionsBefore || e.relayRequests.size() != 2)
            std::abort();
    }
    if (e.relayRequests.size() > 2)
        std::abort();
    for (auto it = e.relayRequests.cbegin(); it != e.relayRequests.cend(); ++it)
        if (it.key() != QLatin1String("1000") && it.key() != QLatin1String("2000"))
            std::abort();
    if (e.relayRequests.size() < 1)
        std::abort(); // one frame answers one request at most
    if (e.subscriptions != subscriptionsBefore) {
        // One entry, new or replaced, of the topic that was asked for.
        int changed = 0;
        for (auto it = e.subscriptions.cbegin(); it != e.subscriptions.cend(); ++it) {
            if (subscriptionsBefore.value(it.key()) == it.value())
                continue;
            ++changed;
            if (it.value() != QLatin1String("topic-c"))
                std::abort();
        }
        if (changed != 1 || e.relayRequests.contains(QStringLiteral("1000")) || e.subscriptions.size() < 2)
            std::abort();
    }
    if (!settled && e.connectionState() == KtInfo::WC_Connected)
        std::abort();
    return 0;
}
