// The version-2 session's readers of outside input. The first byte picks one:
//   0: a decrypted message (the rest) on the pairing topic "pair" or the settled topic "sess"
//      (bit 0 of the second byte), with the second byte as its tag; the session has an Ethereum
//      wallet permitted with "personal_sign" granted, and the dApp's address and verified origin.
//      No proposal reaches the dialog, a request only from the settled topic, at most one signal
//      leaves, and unless the message ended the session its origin, address, state and wallets
//      are as they were. With bit 1 of the second byte the session is not settled yet: a proposal
//      may then reach the dialog, and the user's refusal gives back what was there before.
//   1: a pairing link: its version is -1, 1 or 2, only for a "wc:" link, and addressValid agrees.
//   2: namespaces (JSON), required or optional by bit 0 of the second byte: the result is 0 or one
//      of the codes, the map is written only on 0, and then holds only resolved wallet types and
//      methods and events the namespace may grant.
//   3: the verify service's answer for "https://app.example": an origin only with an answer of
//      the expected shape.
#include "models/KtCurrencies.h"
#include "services/KtSettings.h"
#include "walletconnect/KtWalletConnect.h"
#include "walletconnect/WalletConnect2.h"
#include "walletconnect/WalletConnectConfig.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdlib>

namespace {

// Ethereum (chain 1) and Solana rows.
class OneChainCurrencies : public KtCurrencies
{
public:
    OneChainCurrencies()
        : KtCurrencies(nullptr, nullptr, nullptr)
    {
    }
    int rowCount(const QModelIndex &parent = QModelIndex()) const override { return parent.isValid() ? 0 : 2; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        const bool ethereum = index.row() == 0;
        if (role == TypeRole)
            return uint(ethereum ? KtInfo::WT_ethereum : KtInfo::WT_solana);
        if (role == NetworkIdRole)
            return ethereum ? QStringLiteral("1") : QString();
        if (role == CurrencyAddressRole)
            return QString();
        return {};
    }
};

class FuzzSession : public WalletConnect2
{
public:
    explicit FuzzSession(KtCurrencies *currencies)
        : WalletConnect2(nullptr, currencies, nullptr, nullptr)
    {
    }
    void reset()
    {
        closeSession();
        pairingTopic = QStringLiteral("pair");
        sessionTopic = QStringLiteral("sess");
        topicKeys.setPairingKey(pairingTopic, QByteArray(32, '\x11'));
        topicKeys.setPairingKey(sessionTopic, QByteArray(32, '\x22'));
        permittedWallets.insert(KtInfo::WT_ethereum, { QStringLiteral("5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed") });
        grantedMethods.insert(KtInfo::WT_ethereum, { QStringLiteral("personal_sign") });
        peerUrl = QStringLiteral("https://app.example");
        verifiedOrigin = QStringLiteral("https://app.example");
        setConnectionState(KtInfo::WC_Connected);
    }
    // Before the settlement: only the pairing topic.
    void unsettle()
    {
        topicKeys.clear();
        topicKeys.setPairingKey(pairingTopic, QByteArray(32, '\x11'));
        sessionTopic.clear();
        permittedWallets.clear();
        grantedMethods.clear();
        setConnectionState(KtInfo::WC_ConnectionHadshake);
    }
    struct Peer {
        QString url, origin;
        KtInfo::WalletConnectStateE state;
        QHash<KtInfo::WalletTypeE, QStringList> wallets;
        bool operator==(const Peer &) const = default;
    };
    Peer peer() const { return { peerUrl, verifiedOrigin, state, permittedWallets }; }
    void message(const QString &topic, const QString &text, int tag)
    {
        processMessage(QVariant::fromValue<qulonglong>(9007199254740993ull), topic, text, tag);
    }
    const QHash<QString, QStringList> &methods() const { return supportedMethods; }
    const QHash<QString, QStringList> &events() const { return supportedEvents; }
};

// The settings live in a folder of the run's own; the origin check goes to a closed port of this
// machine.
struct Rig {
    Rig()
        : app(argc, argv)
    {
        qputenv("XDG_CONFIG_HOME", folder.path().toLocal8Bit());
        settings = new KtSettings;
        if (!settings->writeSetting(wcconfig::key(wcconfig::Value::VerifyUrl), QStringLiteral("https://127.0.0.1:9")))
            std::abort();
        engine.setSettings(settings);
    }
    int argc = 1;
    char name[32] = "fuzz_WalletConnectSession";
    char *argv[2] = { name, nullptr };
    QCoreApplication app;
    QTemporaryDir folder;
    KtSettings *settings = nullptr; // lives for the whole run
    OneChainCurrencies currencies;
    FuzzSession engine { &currencies };
    KtWalletConnect facade { nullptr, nullptr, nullptr, nullptr };
};

void check(bool ok)
{
    if (!ok)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Rig rig;
    if (size < 2)
        return 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 2), qsizetype(size - 2));
    switch (data[0] % 4) {
    case 0: {
        FuzzSession &engine = rig.engine;
        engine.reset();
        const bool settled = !(data[1] & 2);
        if (!settled)
            engine.unsettle();
        const bool onSession = settled && (data[1] & 1);
        const FuzzSession::Peer before = engine.peer();
        int proposals = 0, requests = 0;
        bool ethereumOnly = true;
        QVariant proposalId;
        const QList<QMetaObject::Connection> links {
            QObject::connect(&engine, &WalletConnectBase::sessionProposeRequest, [&](QVariant id) {
                ++proposals;
                proposalId = id;
            }),
            QObject::connect(&engine, &WalletConnectBase::signDataRequest,
                [&](QVariant, QString, KtInfo::WalletTypeE type) {
                    ++requests;
                    ethereumOnly = ethereumOnly && type == KtInfo::WT_ethereum;
                }),
            QObject::connect(&engine, &WalletConnectBase::generateTransactionRequest, [&] { ++requests; }),
            QObject::connect(&engine, &WalletConnectBase::sendTransactionRequest, [&] { ++requests; }),
        };
        engine.message(onSession ? QStringLiteral("sess") : QStringLiteral("pair"), text, 1100 + data[1]);
        for (const auto &link : links)
            QObject::disconnect(link);
        check(proposals + requests <= 1);
        check(proposals == 0 || !settled);
        check(requests == 0 || onSession);
        check(ethereumOnly);
        if (settled && engine.settledTopic() == QLatin1String("sess"))
            check(engine.peer() == before);
        if (proposals == 1) {
            engine.sessionProposeReply(proposalId, QStringLiteral("pair"), false, {}, {});
            check(engine.peer() == before);
        }
        break;
    }
    case 1: {
        QString topic;
        QHash<QString, QString> params;
        const int version = rig.facade.parseUri(text, topic, params);
        check(version == -1 || version == 1 || version == 2);
        check(version == -1 || text.startsWith(QLatin1String("wc:")));
        check(rig.facade.addressValid(text) == (version != -1));
        break;
    }
    case 2: {
        const QJsonObject namespaces = QJsonDocument::fromJson(text.toUtf8()).object();
        WalletConnectBase::nameSpaceMap map;
        map.insert(QStringLiteral("untouched"), {});
        const int code = rig.engine.checkNamespaces(namespaces, map, data[1] & 1);
        check(code == 0 || code == 1001 || code == 1002 || code == 1005 || code == 5100 || code == 5101 || code == 5102);
        if (code != 0) {
            check(map.size() == 1 && map.contains(QStringLiteral("untouched")));
            break;
        }
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            check(namespaces.contains(it.key()) && !it->wallets.isEmpty());
            for (auto w = it->wallets.cbegin(); w != it->wallets.cend(); ++w)
                check((w.key() == KtInfo::WT_ethereum || w.key() == KtInfo::WT_solana) && w.value().isEmpty());
            const QString ns = it.key().section(QLatin1Char(':'), 0, 0);
            for (const QString &m : it->methods)
                check(rig.engine.methods().value(ns).contains(m));
            for (const QString &e : it->events)
                check(rig.engine.events().value(ns).contains(e));
        }
        break;
    }
    default: {
        const QString unset = QStringLiteral("\x01unset");
        QString origin = unset;
        const KtInfo::WalletConnectSiteStateE state
            = WalletConnect2::siteStateOfAnswer(text.toUtf8(), QStringLiteral("https://app.example"), &origin);
        check(state == KtInfo::WCSS_NetworkError || state == KtInfo::WCSS_KnownMalicious
            || state == KtInfo::WCSS_DomainMatched || state == KtInfo::WCSS_DomainMismatched);
        check((state == KtInfo::WCSS_NetworkError) == (origin == unset));
        break;
    }
    }
    return 0;
}
