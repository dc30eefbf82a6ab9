// The DRep list's and the DRep popup's tests: the root window over the composition root's real
// singletons and the real library, and the HTTPS fixture server as the maker's backend (QML
// reaches it as `backend`, support/QuickBackend.h), whose "DrepInfo" answer lists the DReps below
// before the device's currencies are made; the picture of "Delta" is served by the fixture, that of
// "DELTA GROUP" is missing there (404).
//
// The files named tst_emulated_*.qml play one device emulator for the whole run (the hidapi and
// libudev stand-ins preloaded, its socket in KETTARA_FAKEHID_SOCKET; QML reaches it as `emulator`)
// that holds two Cardano wallets, "Pot" and "Empty", behind the PIN "1234". The other files get the
// scripted device of application/UnlockedTesting.h with two Cardano wallets besides its own ("Ada
// pot" holding 5 ADA, "Ada empty" holding nothing). The context property `drepPeer` gives:
//
//   potAddress(), emptyAddress()  the Cardano wallets' addresses
//   setExtraBalance(wallets, row, key, value)
//                                 one entry of a wallet's extra balances, as the staking answers write it
//
//   id            given name     active  power     picture  metadata
//   drep1ab12qqq  Delta          yes     2000000   served   all four texts
//   drep1xy34     DELTA GROUP    yes     7000000   404      name only
//   drep1alpha9   Omega          no      500000    -        name only
//   drep1kk77     beta builders  yes     100       -        name, objectives
//   drep1nn00     (none)         yes     4000000   -        none
//   drep1ab12zz   Gamma          no      9000000   -        name only

#include "application/UnlockedTesting.h"
#include "bridge/BridgeTesting.h"
#include "bridge/SignedListTesting.h"
#include "models/KtWallets.h"
#include "support/EmulatorProcess.h"
#include "support/QuickBackend.h"
#include "support/QuickEmulator.h"
#include "support/QuickRoot.h"

#include <QQmlContext>
#include <QQmlEngine>

#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

// The server starts before the stand-ins are preloaded, so it runs without them.
[[maybe_unused]] const bool runAgain = ktest::startBackendAndRunAgain();
const ktest::PreloadedStandIns preloaded;

namespace lib = ktest::interfacelibrary;

const lib::Wallet kPot{ KtInfo::WT_cardano,
    "addr1qx2fxv2umyhttkxyxp8x0dlpdt3k6cwng5pxj3jhsydzer3n0d3vllmyqwsx5wktcd8cc3sq835lu7drv2xwl2wywfgse35a3x",
    "Ada pot" };
const lib::Wallet kEmpty{ KtInfo::WT_cardano,
    "addr1qxy8kdjq5c3ug0ck4nh6zpsedr3ynfu6g2mt5dy3rk7q3xqtl8jj6e7z5mnxq9rnv0cj5unmzm2tm4y8xr0p7ugwfk2qcqz4m8",
    "Ada empty" };
constexpr uint64_t kPotLovelace = 5000000;

uint16_t walletsOfTypes(
    uint8_t device, const uint32_t* types, uint16_t typeCount, uint32_t, uint8_t* out, uint32_t* size)
{
    static const QList<lib::Wallet> list = lib::wallets() + QList<lib::Wallet>{ kPot, kEmpty };
    return lib::walletListOf(list, device, types, typeCount, out, size);
}

uint16_t walletBalance(uint32_t walletType, const std::vector<std::string>& addresses,
    const std::string& contract, tlBalanceDoneF done)
{
    if (!done)
        return KtInfo::EC_WRONG_PARAMETER_VALUE;
    std::unordered_map<std::string, balanceReply> balances;
    for (const std::string& address : addresses) {
        balanceReply reply{};
        if (walletType == uint32_t(KtInfo::WT_cardano) && contract.empty()
            && address == kPot.address.toStdString()) {
            reply.simple.balance = kPotLovelace;
            reply.simple.available = kPotLovelace;
        }
        balances.emplace(address, reply);
    }
    std::thread([done = std::move(done), balances = std::move(balances)] {
        done(KtInfo::EC_NO_ERROR, balances);
    }).detach();
    return KtInfo::EC_NO_ERROR;
}

QString drep(const QString& id, const QString& name, bool active, quint64 power, const QString& picture,
    const QString& objectives, const QString& motivations, const QString& qualifications, const QString& hash)
{
    auto text = [](const QString& value) {
        return value.isEmpty() ? QStringLiteral("null") : QString::fromStdString(ktest::quote(value));
    };
    return QStringLiteral(
        R"({"id":"%1","hash":"%2","isScript":0,"active":%3,"deposit":500000000,"amount":%4,)"
        R"("paymentAddress":null,"givenName":%5,"objectives":%6,"motivations":%7,)"
        R"("qualifications":%8,"imageUrl":%9})")
        .arg(id, hash, active ? "1" : "0", QString::number(power), text(name), text(objectives),
            text(motivations), text(qualifications), text(picture));
}

void answerDreps(ktest::QuickBackend* backend)
{
    const QString served
        = backend->picture(QStringLiteral("/pictures/delta.png"), QStringLiteral("#2a9d8f"), 64, 64);
    const QString missing = backend->url(QStringLiteral("/pictures/missing.png"));
    const QString hash = QStringLiteral("%1").arg(QString(), 56, QLatin1Char('0'));
    const QStringList dreps{
        drep("drep1ab12qqq", "Delta", true, 2000000, served, "Open budgets for every treasury withdrawal.",
            "Ten years of stake-pool operation.", "Auditor, ledger specialist.", "aa" + hash.mid(2)),
        drep("drep1xy34", "DELTA GROUP", true, 7000000, missing, "", "", "", "bb" + hash.mid(2)),
        drep("drep1alpha9", "Omega", false, 500000, "", "", "", "", "cc" + hash.mid(2)),
        drep("drep1kk77", "beta builders", true, 100, "", "Tooling first.", "", "", "dd" + hash.mid(2)),
        drep("drep1nn00", "", true, 4000000, "", "", "", "", "ee" + hash.mid(2)),
        drep("drep1ab12zz", "Gamma", false, 9000000, "", "", "", "", "ff" + hash.mid(2)),
    };
    backend->route(QStringLiteral("rates/DrepInfo"), 200,
        backend->envelope(R"([{"currency":"ADA","details":[)" + dreps.join(QLatin1Char(',')) + "]}]"));
}

class DrepPeer : public QObject {
    Q_OBJECT

public:
    DrepPeer(const QString& pot, const QString& empty, QObject* parent)
        : QObject(parent)
        , pot_(pot)
        , empty_(empty)
    {
    }

    Q_INVOKABLE QString potAddress() const { return pot_; }
    Q_INVOKABLE QString emptyAddress() const { return empty_; }
    Q_INVOKABLE bool setExtraBalance(QObject* wallets, int row, const QString& key, const QVariant& value)
    {
        auto* model = qobject_cast<KtWallets*>(wallets);
        if (!model)
            return false;
        model->setExtraBalance(row, key, value);
        return true;
    }

private:
    QString pot_;
    QString empty_;
};

// The emulator's wallets, made for the first file that plays it: { pot, empty } addresses.
std::pair<QString, QString> emulatedWallets(const ktest::EmulatorProcess& emulator)
{
    static const std::pair<QString, QString> wallets = [&emulator] {
        std::pair<QString, QString> made;
        for (const QString& setUp :
            { QStringLiteral("addresstypes Cardano1 AdaByron AdaShell"), QStringLiteral("version 3.3.0"),
                QStringLiteral("savedtypes"), QStringLiteral("addwallet Cardano1 6 Pot"),
                QStringLiteral("addwallet Cardano1 6 Empty"), QStringLiteral("pin 1234") }) {
            const QString answer = emulator.run(setUp);
            if (answer.isEmpty() || answer.startsWith(QLatin1String("error")))
                qFatal("the emulator refused %s: %s", qPrintable(setUp), qPrintable(answer));
            if (setUp.endsWith(QLatin1String(" Pot")))
                made.first = answer;
            else if (setUp.endsWith(QLatin1String(" Empty")))
                made.second = answer;
        }
        return made;
    }();
    return wallets;
}

} // namespace

void kettaraQuickSetup(QQmlEngine* engine)
{
    // The DReps are answered before the device's currencies ask for them.
    ktest::installQuickBackend(engine);
    answerDreps(
        engine->rootContext()->contextProperty(QStringLiteral("backend")).value<ktest::QuickBackend*>());
    if (ktest::nextQuickTestFile().startsWith(QLatin1String("tst_emulated_"))) {
        const auto emulator
            = ktest::runSharedEmulator(QStringLiteral("dreps"), QStringLiteral("types Cardano1"));
        const auto [pot, empty] = emulatedWallets(*emulator);
        ktest::installQuickRoot(engine);
        ktest::installQuickEmulator(engine, emulator);
        engine->rootContext()->setContextProperty(
            QStringLiteral("drepPeer"), new DrepPeer(pot, empty, engine));
        return;
    }
    qunsetenv("KETTARA_FAKEHID_SOCKET");
    TlApi api = ktest::unlockedApi();
    api.WalletsOfTypes = walletsOfTypes;
    api.WalletBalance = walletBalance;
    ktest::installUnlockedRoot(engine, api);
    engine->rootContext()->setContextProperty(QStringLiteral("drepPeer"),
        new DrepPeer(QString::fromLatin1(kPot.address), QString::fromLatin1(kEmpty.address), engine));
}

#include "QuickSetupRoot.moc"
