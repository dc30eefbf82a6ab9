// The staking state of Cardano wallets from the maker's backend (the HTTPS fixture server): the
// real libtamberlib.so with a device emulator holding a Cardano key-text wallet (Byron and Shelley
// address types), the real currency list with its stake-pool list, and the wallet list watched by
// the item-model tester. Answers reach the list through the bridge as in the program.

#include "models/KtCurrencies.h"
#include "models/KtWallets.h"

#include "WalletsProgramTesting.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Drives the wallet list through a series of staking answers and checks how registration,
// delegation, reward and representative end up in the Cardano row. One fixture server, library and
// device are shared by the test slots, while each slot builds its own WalletsProgram. A slot
// routes canned answers first, then causes requests with select() or updateBalance(), waits in
// settled() and only then reads the row. The server is cleared before each slot, so a slot routes
// what it needs itself.
[[maybe_unused]] const bool runAgain = ktest::startBackendAndRunAgain();
// Built before main and after runAgain, because constants of one file are initialised in the order
// they are written. Keep the two in this order.
const ktest::PreloadedStandIns preloaded;

KtAmount amountOf(const QVariant &v)
{
    return v.value<KtAmount>();
}

using ktest::envelope;

// One address's staking state as the backend lists it.
QString stakingState(const QString &address, bool registered, quint64 reward, const QString &pool = "cd34",
    int drepType = 0, const QString &drepHash = "00112233")
{
    // The multi-argument arg() fills the placeholders in one pass, so inserted text is never
    // expanded again. %4 occurs twice: the current and the next delegation share the pool and
    // differ only in epoch, 400 and 401. The reward is quoted, the representative's type is a bare
    // number.
    return QString(R"({"address":"%1","stakeAddressRegistered":%2,"stakeReward":"%3",)"
                   R"("currentlyDelegatedTo":{"poolHash":"%4","epoch":400},"nextDelegatedTo":{"poolHash":"%4","epoch":401},)"
                   R"("delegatedRepresentative":{"type":%5,"hash":"%6"}})")
        .arg(address, registered ? "true" : "false", QString::number(reward), pool, QString::number(drepType), drepHash);
}

// The hash is what ties an entry to the poolHash of stakingState(); the id is what the row shows
// once the two match.
QString pool(const QString &id, const QString &hash)
{
    return QString(R"({"currency":"ADA","details":{"id":"%1","name":"Pool %1","description":"d","ticker":"T%1","hash":"%2",)"
                   R"("fixedCost":"340000000","margin":3,"pledge":"100","retirement":{"announced":0,"effectiveFrom":0},)"
                   R"("activeStake":"5","saturationLevel":7}})")
        .arg(id, hash);
}

} // namespace

class KtWalletsStakingE2eTest : public QObject {
    Q_OBJECT

    ktest::WalletsPeers peers;
    // Borrowed from peers and null until initTestCase() has started them; not deleted here.
    KtLib *lib = nullptr;
    uchar device = 0xFF;
    // The wallet's identifier as peers.start() returned it, used to find the row and to ask for
    // updates.
    QString ada;

    // Routing a path again replaces its earlier answer; the tests rely on this to change the
    // backend's reply between updates.
    void route(const QString &path, int status, const QString &body) { peers.route(path, status, body); }
    void stakingAnswer(const QStringList &states) { route("blockChain/ADA/getStakingInfo", 200, envelope("[" + states.join(',') + "]")); }
    // Total and available are the same amount, so both of the row's amounts are expected to be
    // this balance plus the reward.
    void balanceAnswer(const QString &address, quint64 amount)
    {
        route("blockChain/ADA/getBalances", 200,
            envelope(QString(R"([{"address":"%1","totalBalance":"%2","availableBalance":"%2"}])").arg(address).arg(amount)));
    }
    int stakingRequests() { return int(peers.requestBodies("/getStakingInfo").size()); }

    // The Shelley and Byron forms of the Cardano wallet's row.
    struct Forms {
        int row = -1;
        QString shelley, byron;
    };
    // A form the wallet lacks stays an empty string, so a caller that depends on one has to check
    // it.
    Forms formsOf(ktest::WalletsProgram &p)
    {
        Forms f;
        f.row = p.rowOf(KtInfo::WT_cardano, ada);
        for (const QVariant &entry : p.value(f.row, KtWallets::AllAddressesRole).toList()) {
            const QVariantMap m = entry.toMap();
            if (m.value("type").toInt() == KtInfo::AT_CardanoShelley)
                f.shelley = m.value("address").toString();
            if (m.value("type").toInt() == KtInfo::AT_CardanoByron)
                f.byron = m.value("address").toString();
        }
        return f;
    }

private slots:
    void initTestCase()
    {
        // A failure in initTestCase() makes Qt Test skip the test slots, so nothing runs without
        // this variable.
        QVERIFY(qEnvironmentVariableIsSet("KETTARA_BRIDGE_PRELOADED"));
        // The wallet gets both address types because the tests need a Shelley address that takes
        // staking state and a Byron one that must not.
        const auto added = peers.start({"savedtypes", "addwallet Cardano1 6", "addresstypes Cardano1 AdaByron AdaShell"}, "/dev/hidraw57");
        QVERIFY(added && added->size() == 1);
        ada = added->at(0);
        lib = peers.lib;
        device = peers.device;
    }

    void cleanupTestCase() { peers.stop(); }

    void init() { peers.server->Clear(); }

    void stateRewardAndPools()
    {
        // Only pool1 is listed at first, so that the later delegation to cd34 has a hash without a
        // known identifier.
        route("rates/StakePoolInfo", 200, envelope("[" + pool("pool1", "ab12") + "]"));
        route("blockChain/ADA/getStakingInfo", 500, "busy");
        ktest::WalletsProgram p(lib);
        QVERIFY(p.select(device));
        QVERIFY(p.settled());
        const Forms f = formsOf(p);
        QVERIFY(f.row >= 0 && !f.shelley.isEmpty() && !f.byron.isEmpty());
        // A failed staking answer changes nothing and gives its request back.
        QCOMPARE(p.extra(f.row).value("registered").toBool(), false);
        QCOMPARE(p.extra(f.row).value("delegatedRepresentativeType").value<KtInfo::DRepTypeE>(), KtInfo::DRT_None);
        // Without a request seen by the server, the unchanged state above would prove nothing
        // about failed answers.
        QVERIFY(stakingRequests() >= 1);

        // The balance first: 100, then only staking answers change the row.
        balanceAnswer(f.shelley, 100);
        stakingAnswer({stakingState(f.shelley, true, 5)});
        // One call fetches both the balance and the staking state: 100 from the first plus the
        // reward 5 from the second gives 105.
        p.wallets->updateBalance(KtInfo::WT_cardano, {ada});
        QVERIFY(p.settled());
        QCOMPARE(amountOf(p.value(f.row, KtWallets::FullAmountRole)), KtAmount(std::uint64_t(105)));
        QCOMPARE(amountOf(p.value(f.row, KtWallets::AvailableAmountRole)), KtAmount(std::uint64_t(105)));
        QVariantMap x = p.extra(f.row);
        QCOMPARE(x.value("registered").toBool(), true);
        QCOMPARE(x.value("curDelegatedPoolHash").toString(), QString("cd34"));
        // Delegated to a pool the list does not hold yet.
        QCOMPARE(x.value("curDelegatedPoolID").toString(), QString());
        QCOMPARE(x.value("curDelegatedEpoch").toLongLong(), 400);
        QCOMPARE(x.value("nextDelegatedEpoch").toLongLong(), 401);
        QCOMPARE(amountOf(x.value("stakeReward")), KtAmount(std::uint64_t(5)));
        // One byte for the type followed by the hash bytes: type 0 and 00112233 give 00 00 11 22
        // 33.
        QCOMPARE(x.value("delegatedRepresentative").toByteArray(), QByteArray::fromHex("0000112233"));
        QVERIFY(x.value("delegatedRepresentativeId").toString().startsWith("drep1"));
        QCOMPARE(x.value("delegatedRepresentativeType").value<KtInfo::DRepTypeE>(), KtInfo::DRT_KeyHash);

        // The stake-pool list arrives with the pool: its identifier is filled in.
        route("rates/StakePoolInfo", 200, envelope("[" + pool("pool1", "ab12") + "," + pool("pool2", "cd34") + "]"));
        // Both spies are attached before the refresh, so that no signal is missed.
        QSignalSpy filled(p.currencies.get(), &KtCurrencies::stakePoolsFilled);
        QSignalSpy changed(p.wallets.get(), &QAbstractItemModel::dataChanged);
        p.currencies->onRefresh();
        QTRY_VERIFY_WITH_TIMEOUT(!filled.isEmpty(), 20000);
        QCOMPARE(p.extra(f.row).value("curDelegatedPoolID").toString(), QString("pool2"));
        QCOMPARE(p.extra(f.row).value("nextDelegatedPoolID").toString(), QString("pool2"));
        // The current and the next pool identifier both change, yet the row is announced once.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed[0].at(2).value<QList<int>>(), QList<int>({275}));
        // The identifiers are also taken at the next answers.
        QCOMPARE(p.currencies->stakePoolIdFromHash(KtInfo::WT_cardano, "cd34"), QString("pool2"));

        // From now on balances fail, so that each change below is the staking answer's.
        route("blockChain/ADA/getBalances", 500, "busy");
        struct Step {
            const char *name;
            QString state;
            std::uint64_t amount; // fullAmount and availableAmount after the answer
            QList<int> roles; // of the row's one dataChanged; empty: none
        };
        // Compared as a list, so the order of the roles counts as well.
        const QList<int> amountRoles{275, 265, 270, 267, 266, 271, 268};
        // The steps build on each other: each starts from the state the one before left, so they
        // cannot be reordered freely. The reward 8 gives 108, and 0 returns to 100. The Byron step
        // carries a reward of 50, which would show as 150 if it were applied.
        const QList<Step> steps{
            {"an identical answer", stakingState(f.shelley, true, 5), 105, {}},
            {"reward 5 -> 8", stakingState(f.shelley, true, 8), 108, amountRoles},
            {"another pool, same reward", stakingState(f.shelley, true, 8, "ab12"), 108, {275}},
            {"reward 8 -> 0", stakingState(f.shelley, true, 0, "ab12"), 100, amountRoles},
            {"reward 0 again, a script DRep", stakingState(f.shelley, true, 0, "ab12", 1), 100, {275}},
            {"de-registered", stakingState(f.shelley, false, 0, "ab12", 1), 100, {275}},
            {"a Byron address is skipped", stakingState(f.byron, true, 50), 100, {}},
        };
        for (const Step &step : steps) {
            stakingAnswer({step.state});
            // Read before the update, since a changing step must move this amount into the
            // previous one.
            const KtAmount before = amountOf(p.value(f.row, KtWallets::FullAmountRole));
            const KtAmount prevBefore = amountOf(p.value(f.row, KtWallets::PrevFullAmountRole));
            // Drops the signals of earlier steps, so that the count and entry 0 belong to this
            // step.
            changed.clear();
            p.wallets->updateBalance(KtInfo::WT_cardano, {ada});
            QVERIFY2(p.settled(), step.name);
            // Only the number is compared here; the amount's state is checked once after the loop.
            QCOMPARE(amountOf(p.value(f.row, KtWallets::FullAmountRole)).value, uint256_t(step.amount));
            QCOMPARE(amountOf(p.value(f.row, KtWallets::AvailableAmountRole)).value, uint256_t(step.amount));
            QVERIFY2(changed.count() == (step.roles.isEmpty() ? 0 : 1), step.name);
            if (step.roles.isEmpty()) {
                // An answer that changes nothing must not overwrite the previous amount either.
                QCOMPARE(amountOf(p.value(f.row, KtWallets::PrevFullAmountRole)), prevBefore);
                continue;
            }
            QVERIFY2(changed[0].at(2).value<QList<int>>() == step.roles, step.name);
            // This holds even when the amount stays the same: after the pool change at 108 the
            // previous amount moves from 105 to 108.
            QCOMPARE(amountOf(p.value(f.row, KtWallets::PrevFullAmountRole)), before);
        }
        // The de-registering answer still named pool ab12, epochs 400 and 401 and a script
        // representative; the row must drop them all once registered is false.
        x = p.extra(f.row);
        QCOMPARE(x.value("registered").toBool(), false);
        QCOMPARE(x.value("curDelegatedPoolHash").toString(), QString());
        QCOMPARE(x.value("curDelegatedPoolID").toString(), QString());
        QCOMPARE(x.value("nextDelegatedPoolID").toString(), QString());
        QCOMPARE(x.value("curDelegatedEpoch").toLongLong(), 0);
        QCOMPARE(x.value("nextDelegatedEpoch").toLongLong(), 0);
        // No representative is the single byte FF, not an empty array.
        QCOMPARE(x.value("delegatedRepresentative").toByteArray(), QByteArray(1, char(0xFF)));
        QCOMPARE(x.value("delegatedRepresentativeId").toString(), QString());
        QCOMPARE(x.value("delegatedRepresentativeType").value<KtInfo::DRepTypeE>(), KtInfo::DRT_None);
        // The amounts are still the balance's valid sum.
        QCOMPARE(amountOf(p.value(f.row, KtWallets::FullAmountRole)).state, std::uint8_t(KtAmount::Valid));
    }

    void aScriptRepresentative()
    {
        ktest::WalletsProgram p(lib);
        // An empty list is a successful answer without any state, so the program starts with
        // nothing known about the address.
        route("blockChain/ADA/getStakingInfo", 200, envelope("[]"));
        QVERIFY(p.select(device));
        QVERIFY(p.settled());
        const Forms f = formsOf(p);
        stakingAnswer({stakingState(f.shelley, true, 0, "ab12", 1, "99")});
        p.wallets->updateBalance(KtInfo::WT_cardano, {ada});
        QVERIFY(p.settled());
        QCOMPARE(p.extra(f.row).value("delegatedRepresentativeType").value<KtInfo::DRepTypeE>(), KtInfo::DRT_ScriptHash);
        // The type byte 01 comes before the hash 99.
        QCOMPARE(p.extra(f.row).value("delegatedRepresentative").toByteArray(), QByteArray::fromHex("0199"));
        // A failed answer leaves the state as it was and the list not refreshing.
        route("blockChain/ADA/getStakingInfo", 500, "busy");
        const QVariantMap before = p.extra(f.row);
        p.wallets->updateBalance(KtInfo::WT_cardano, {ada});
        // Shows that a refresh really began, so the unchanged state below is the result of the
        // failed answer.
        QVERIFY(p.wallets->refreshingBalance());
        QVERIFY(p.settled());
        // The whole map is compared, so a failed answer may not clear or alter a single field.
        QCOMPARE(p.extra(f.row), before);
    }
};

// Runs the slots with a QCoreApplication, so no display is needed. The moc include after it is
// required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(KtWalletsStakingE2eTest)
#include "KtWalletsStaking_e2e_test.moc"
