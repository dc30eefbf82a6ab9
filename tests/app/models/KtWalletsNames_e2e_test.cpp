// Names and addresses through the naming services of the maker's backend (the HTTPS fixture
// server): the real libtamberlib.so with a device emulator holding an Ethereum wallet (shown also
// under an enabled ERC-20 token), the real currency list and the wallet list with its tester.

#include "models/KtCurrencies.h"
#include "models/KtWallets.h"

#include "WalletsProgramTesting.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// These cases send name and address lookups through the real library to a fixture server, whose
// answers a case sets with route() and whose received requests it reads back with asked(). The
// peers are started once in initTestCase, and the library, the device and the Ethereum address
// taken from them serve every case; init clears the server before each one. A case builds its own
// WalletsProgram on the shared library, selects the device when it needs rows, and then waits on a
// signal or a role of the wallet list. This object is initialised before main, so the backend is
// dealt with before any test object exists.
[[maybe_unused]] const bool runAgain = ktest::startBackendAndRunAgain();
// Objects at namespace scope in one file are initialised in the order they are declared, so this
// line must stay below runAgain.
const ktest::PreloadedStandIns preloaded;

using ktest::envelope;

// Builds the same shape that DomainNamesRole and addressResolved carry, one map of "name" and
// "provider" per entry. Whole lists are compared, so the order of the entries counts too.
QVariantList names(std::initializer_list<std::pair<const char *, const char *>> list)
{
    QVariantList out;
    for (const auto &[name, provider] : list)
        out.append(QVariantMap{{"name", QString(name)}, {"provider", QString(provider)}});
    return out;
}

} // namespace

class KtWalletsNamesE2eTest : public QObject {
    Q_OBJECT

    ktest::WalletsPeers peers;
    // Copied from peers in initTestCase; nothing in this class deletes it.
    KtLib *lib = nullptr;
    uchar device = 0xFF;
    // The address as the emulator gave it. It may or may not start with "0x", so the cases that
    // write it into an answer strip the prefix first.
    QString eth;

    // Takes the short path, such as "resolveName", and puts the service prefix before it; asked()
    // takes the same short path without that prefix.
    void route(const QString &path, int status, const QString &body) { peers.route("blockChain/CRYPTO/" + path, status, body); }
    QList<QJsonObject> asked(const QString &path) { return peers.requestBodies("/" + path); }

private slots:
    void initTestCase()
    {
        // A failed check in initTestCase skips all the cases, so a wrong setup shows as one
        // failure here and not as many misleading ones later.
        QVERIFY(qEnvironmentVariableIsSet("KETTARA_BRIDGE_PRELOADED"));
        const auto added = peers.start({"savedtypes", "addwallet Ethereum 6"}, "/dev/hidraw58");
        // One "addwallet" was given, so exactly one address must come back; the next line reads it
        // without a further check.
        QVERIFY(added && added->size() == 1);
        eth = added->at(0);
        lib = peers.lib;
        device = peers.device;
    }

    void cleanupTestCase() { peers.stop(); }

    // Cases compare exact request counts, so requests left by the case before would break them.
    void init() { peers.server->Clear(); }

    void notAllowed()
    {
        ktest::WalletsProgram p(lib);
        QVERIFY(p.settings->writeSetting("programSettings.addressDomainLookup", false));
        QSignalSpy name(p.wallets.get(), &KtWallets::nameResolved);
        QSignalSpy address(p.wallets.get(), &KtWallets::addressResolved);
        p.wallets->resolveName(KtInfo::WT_ethereum, "kettara.eth");
        p.wallets->resolveAddress(KtInfo::WT_ethereum, eth);
        // Compared straight after the calls with no event loop between, so the refusal must be
        // emitted before resolveName returns.
        QCOMPARE(name.count(), 1);
        QCOMPARE(name[0].at(0).value<KtInfo::ErrorCodeE>(), KtInfo::EC_COMMAND_NOT_ALLOWED);
        QCOMPARE(name[0].at(2).toString(), QString("kettara.eth"));
        QCOMPARE(name[0].at(3).toString(), QString());
        QCOMPARE(address.count(), 1);
        QCOMPARE(address[0].at(0).value<KtInfo::ErrorCodeE>(), KtInfo::EC_COMMAND_NOT_ALLOWED);
        // Allowed, but for no currency.
        QVERIFY(p.settings->writeSetting("programSettings.addressDomainLookup", true));
        p.wallets->resolveAddress(KtInfo::WT_err_walletType, eth);
        QCOMPARE(address.count(), 2);
        QCOMPARE(address[1].at(0).value<KtInfo::ErrorCodeE>(), KtInfo::EC_COMMAND_NOT_ALLOWED);
        QCOMPARE(address[1].at(3).toList(), QVariantList());
        // A request sent by mistake would arrive later than the signals, so the server gets time
        // to receive it before the lists are found empty.
        QTest::qWait(200);
        QVERIFY(asked("resolveName").isEmpty());
        QVERIFY(asked("resolveAddress").isEmpty());
    }

    void namesToAddresses_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("body");
        // An entry of -1 matches a status that is neither 0x9000 nor 0x6A88, since the exact code
        // of a failed request is not fixed here.
        QTest::addColumn<QList<int>>("errors"); // of the nameResolved signals, in order
        QTest::addColumn<QString>("address"); // of the last one
        const QString hex(40, 'a');
        // The service answers with "0x" and forty letters, while the signal is expected to carry
        // the forty letters alone.
        QTest::newRow("found") << 200 << envelope(R"([{"crypto":"ETH","name":"kettara.eth","address":"0x)" + hex + R"("}])")
                               << QList<int>({0x9000}) << hex;
        // The request itself succeeds with status 200; it is the empty list that turns into
        // 0x6A88.
        QTest::newRow("unknown") << 200 << envelope("[]") << QList<int>({0x6A88}) << QString();
        // The answer holds an address, but for other.eth. Only an entry with the name asked for
        // may count, or a payment could go to another name's address.
        QTest::newRow("another name only")
            << 200 << envelope(R"([{"crypto":"ETH","name":"other.eth","address":"0x)" + hex + R"("}])") << QList<int>({0x6A88})
            << QString();
        // A failed lookup says so, then that nothing was found.
        QTest::newRow("failed") << 500 << QString("busy") << QList<int>({-1, 0x6A88}) << QString();
    }

    void namesToAddresses()
    {
        QFETCH(int, status);
        QFETCH(QString, body);
        QFETCH(QList<int>, errors);
        QFETCH(QString, address);
        route("resolveName", status, body);
        ktest::WalletsProgram p(lib);
        QVERIFY(p.select(device));
        QSignalSpy name(p.wallets.get(), &KtWallets::nameResolved);
        p.wallets->resolveName(KtInfo::WT_ethereum, "kettara.eth");
        QTRY_COMPARE_WITH_TIMEOUT(name.count(), errors.size(), 20000);
        // The wait above ends as soon as the expected count is reached, so this pause lets a
        // surplus signal arrive and fail the second comparison.
        QTest::qWait(100);
        QCOMPARE(name.count(), errors.size());
        for (qsizetype i = 0; i < errors.size(); ++i) {
            const int err = int(name[i].at(0).value<KtInfo::ErrorCodeE>());
            if (errors[i] == -1)
                QVERIFY(err != 0x9000 && err != 0x6A88);
            else
                QCOMPARE(err, errors[i]);
            QCOMPARE(name[i].at(1).value<KtInfo::WalletTypeE>(), KtInfo::WT_ethereum);
            QCOMPARE(name[i].at(2).toString(), QString("kettara.eth"));
        }
        QCOMPARE(name.last().at(3).toString(), address);
        const QList<QJsonObject> sent = asked("resolveName");
        // One request in every row, also for the failed one: its two signals come from a single
        // answer, not from a second try.
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0].value("crypto").toString(), QString("ETH"));
        QCOMPARE(sent[0].value("names").toString(), QString("kettara.eth"));
    }

    void addressesToNames()
    {
        const QString hex(40, 'b');
        // The providers arrive as codes and must leave as readable names: "ENS____1" becomes
        // "Ethereum Name Service" and "UNSTDOM1" becomes "Unstoppable Domains", in the order of
        // the answer.
        route("resolveAddress", 200,
            envelope(R"([{"name":"kettara.eth","address":"0x)" + hex + R"(","provider":"ENS____1"},)"
                     R"({"name":"kettara.crypto","address":"0x)" + hex + R"(","provider":"UNSTDOM1"}])"));
        ktest::WalletsProgram p(lib);
        QVERIFY(p.select(device));
        QSignalSpy address(p.wallets.get(), &KtWallets::addressResolved);
        // The answer is keyed without "0x"; the signal carries the form asked for.
        p.wallets->resolveAddress(KtInfo::WT_ethereum, "0x" + hex);
        QTRY_COMPARE_WITH_TIMEOUT(address.count(), 1, 20000);
        QCOMPARE(address[0].at(0).value<KtInfo::ErrorCodeE>(), KtInfo::EC_NO_ERROR);
        QCOMPARE(address[0].at(2).toString(), "0x" + hex);
        QCOMPARE(address[0].at(3).toList(),
            names({{"kettara.eth", "Ethereum Name Service"}, {"kettara.crypto", "Unstoppable Domains"}}));
        // An address the services do not know.
        address.clear();
        // The route is unchanged and still answers with the entries of the other address, so they
        // must be told apart by address and not taken as they come.
        p.wallets->resolveAddress(KtInfo::WT_ethereum, "0x" + QString(40, 'c'));
        QTRY_COMPARE_WITH_TIMEOUT(address.count(), 1, 20000);
        QCOMPARE(address[0].at(0).value<KtInfo::ErrorCodeE>(), KtInfo::EC_REFERENCED_DATA_NOT_FOUND);
        QCOMPARE(address[0].at(3).toList(), QVariantList());
        QTest::qWait(100);
        QCOMPARE(address.count(), 1);
    }

    void theWalletsOwnNames()
    {
        const QString bare = eth.startsWith("0x") ? eth.mid(2) : eth;
        // The first answer fails on purpose, so that the second selection below has something to
        // ask again.
        route("resolveAddress", 500, "busy");
        ktest::WalletsProgram p(lib);
        QVERIFY(p.select(device));
        // Two rows with one address: e under the network's own type, t under the token. Names
        // asked for the first must reach the second.
        const int e = p.rowOf(KtInfo::WT_ethereum, eth);
        const int t = p.rowOf(p.token, eth);
        QVERIFY(e >= 0 && t >= 0);
        // Asked once for the wallets of the currency; a failed answer lets the next selection ask again.
        p.wallets->onSelectedCurrencyChanged(KtInfo::WT_ethereum);
        QTRY_COMPARE_WITH_TIMEOUT(asked("resolveAddress").size(), 1, 20000);
        QCOMPARE(asked("resolveAddress")[0].value("address").toString(), p.value(e, KtWallets::QueryAddressesRole).toStringList().join(','));
        // The failed answer has to be handled before the next selection; a selection made while
        // the request is still on its way would not test the second try.
        QTest::qWait(300);
        route("resolveAddress", 200,
            envelope(R"([{"name":"own.eth","address":"0x)" + bare.toLower() + R"(","provider":"ENS____1"}])"));
        QSignalSpy changed(p.wallets.get(), &QAbstractItemModel::dataChanged);
        // Through the currency list's selection, as the interface selects.
        p.currencies->selectCurrency(KtInfo::WT_ethereum);
        QTRY_COMPARE_WITH_TIMEOUT(p.value(e, KtWallets::DomainNamesRole).toList(), names({{"own.eth", "Ethereum Name Service"}}), 20000);
        // The failed request and the one after it; the token row caused none of its own.
        QCOMPARE(asked("resolveAddress").size(), 2);
        // The token row of the same address had no names: it takes them too.
        QCOMPARE(p.value(t, KtWallets::DomainNamesRole).toList(), names({{"own.eth", "Ethereum Name Service"}}));
        bool announced = false;
        // One change with exactly this role list is enough; changes with other role lists are let
        // pass.
        for (const QList<QVariant> &args : std::as_const(changed))
            announced = announced || args.at(2).value<QList<int>>() == QList<int>({259});
        QVERIFY(announced);
        // Asked once per row: selecting it again sends nothing.
        p.wallets->onSelectedCurrencyChanged(KtInfo::WT_ethereum);
        p.wallets->onSelectedCurrencyChanged(KtInfo::WT_err_walletType);
        QTest::qWait(300);
        // Still the two requests from before: a row whose names were answered is not asked for
        // again.
        QCOMPARE(asked("resolveAddress").size(), 2);

        // Names found for the network's own type: its row takes them, the token row keeps its own.
        QHash<QString, QList<KtLib::resolvedAddressS>> resolved{{bare.toUpper(), {{"new.eth", "Ethereum Name Service"}}}};
        // The answer is handed in directly, without a request. Its key is the bare address in
        // upper case while the row holds eth as given, so the row must be found whatever the
        // letter case or prefix.
        p.wallets->onResolveAddressFilled(KtInfo::EC_NO_ERROR, KtInfo::walletTypeWithAddressS(KtInfo::WT_ethereum), {eth}, resolved, true);
        QCOMPARE(p.value(e, KtWallets::DomainNamesRole).toList(), names({{"new.eth", "Ethereum Name Service"}}));
        // Before, the token row had no names and took them from the network's row; now it has
        // some, so an answer for the network's type leaves them alone.
        QCOMPARE(p.value(t, KtWallets::DomainNamesRole).toList(), names({{"own.eth", "Ethereum Name Service"}}));
    }

    // A currency selected before its wallets are read: they are asked for as they arrive, once.
    void walletsArrivingAfterTheSelection()
    {
        const QString bare = eth.startsWith("0x") ? eth.mid(2) : eth;
        route("resolveAddress", 200,
            envelope(R"([{"name":"late.eth","address":"0x)" + bare.toLower() + R"(","provider":"ENS____1"}])"));
        ktest::WalletsProgram p(lib);
        // No device is selected yet and the list has no rows, so there is no address to ask about;
        // the choice has to be remembered until the wallets load.
        p.wallets->onSelectedCurrencyChanged(KtInfo::WT_ethereum);
        QTest::qWait(200);
        QVERIFY(asked("resolveAddress").isEmpty());
        QVERIFY(p.select(device));
        const int e = p.rowOf(KtInfo::WT_ethereum, eth);
        QVERIFY(e >= 0);
        QTRY_COMPARE_WITH_TIMEOUT(p.value(e, KtWallets::DomainNamesRole).toList(), names({{"late.eth", "Ethereum Name Service"}}), 20000);
        QTest::qWait(300);
        // The network row and the token row both arrive with this address, yet a single request
        // serves them.
        QCOMPARE(asked("resolveAddress").size(), 1);
        // Another currency selected: rows arriving then are not asked for the first one's sake.
        p.wallets->onSelectedCurrencyChanged(KtInfo::WT_err_walletType);
        QTest::qWait(200);
        QCOMPARE(asked("resolveAddress").size(), 1);
    }
};

QTEST_GUILESS_MAIN(KtWalletsNamesE2eTest)
#include "KtWalletsNames_e2e_test.moc"
