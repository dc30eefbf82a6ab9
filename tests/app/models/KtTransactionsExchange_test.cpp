// Exchanges through the transaction list: refused queries, estimates, offers whose order the
// device signs (on a worker: the GUI thread runs on meanwhile) and the backend registers, the
// order kept until its deposit is broadcast, refusals on the device, offers without detail
// records, fiat purchases without prices; and the backend's exchange records with the rows they
// mark (refunds, payouts outside the device, Polkadot ids with a suffix, Solana ids, rows that are
// never linked). The bridge is the real one over scripted library calls that answer as the
// backend's partners would; the currency list is the real one.

#include "HistoryTesting.h"
#include "TestDevices.h"

#include "models/KtCurrencies.h"
#include "models/KtFiatCurrencies.h"
#include "services/KtSettings.h"
#include "services/ScriptedDeviceSource.h"
#include "services/SettingsTesting.h"
#include "types/FullTypeText.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include <cstring>

using namespace txtest;
using namespace histtest;

namespace {

// Exercises the exchange side of KtTransactions over a KtLib whose library calls are replaced by
// lambdas. A test writes the answers it wants into the shared partners object, calls
// getExchangeDetails, and reads the outcome from the exchangeDetailsFilled signal and the model's
// request, created and record lists. An offer passes through three scripted calls in turn:
// details, the order made on the device, and the creation at the partner; each can be made to fail
// or, for the order, to wait. Backend records skip those calls: the library's own signal is
// emitted by the test. The library and settings live for the whole run, while wallets, currencies
// and the model are rebuilt for each test.
constexpr uchar kDevice = 1;

// The partners as the scripted library answers for them.
struct Partners {
    // The scripted calls take this around the plain fields, since they may run on a worker thread.
    // The two atomics and the semaphore work without it.
    QMutex lock;
    std::uint16_t detailStatus = 0x9000;
    int detailCount = 1;
    std::uint64_t toAmount = 777;
    int orderRequests = 0;
    std::string orderId = "signed-order";
    // One-shot switch: the next order request clears it and then waits, so later requests pass
    // unless a test sets it again.
    std::atomic<bool> holdOrder{false};
    // True only while an order request stands at the semaphore. Tests poll it to know that the
    // call has really begun before they release it or destroy the model.
    std::atomic<bool> orderWaiting{false};
    // Starts with no permits, so a held order blocks until a test releases it. A release with
    // nobody waiting would leave a permit behind and let the next held order straight through.
    QSemaphore orderRelease;
    QList<QStringList> creations; // from, to, amount, fromAddress, toAddress, offerId
    std::uint16_t creationStatus = 0x9000;

    // Restores the scripted answers and counters only. holdOrder, orderWaiting and the semaphore
    // are not touched here; cleanup() has to bring them to rest before the next test starts.
    void reset()
    {
        QMutexLocker l(&lock);
        detailStatus = 0x9000;
        detailCount = 1;
        toAmount = 777;
        orderRequests = 0;
        orderId = "signed-order";
        creations.clear();
        creationStatus = 0x9000;
    }
    // Locked because a creation may be appended on another thread while the test is counting.
    int creationCount()
    {
        QMutexLocker l(&lock);
        return int(creations.size());
    }
};
// At namespace level because the lambdas of scriptedApi() capture nothing and reach it by name.
Partners partners;

// Starts from recordingApi() and replaces only the calls the exchanges and the currency list
// depend on here; the other entries stay as recordingApi() set them.
TlApi scriptedApi()
{
    TlApi api = recordingApi();
    // The same single address type for whatever wallet type is asked.
    api.WalletAddressTypes = [](uint8_t, uint32_t, uint8_t *out, uint16_t *count) -> uint16_t {
        out[0] = KtInfo::AT_PKH;
        *count = 1;
        return 0x9000;
    };
    // Reports success but never runs the callback, so no fees arrive during these tests.
    // CurrencyInfo below does the same.
    api.MinMaxFees = [](const std::vector<walletTypeE> &, std::function<void(uint16_t, const std::unordered_map<walletTypeE, minMaxFeesS> &)>)
        -> uint16_t { return 0x9000; };
    api.CurrencyInfo = [](const std::vector<walletTypeE> &, std::function<void(uint16_t, const std::unordered_map<walletTypeE, currencyExtraInfoS> &)>,
                          uint8_t) -> uint16_t { return 0x9000; };
    // Echoes the query back as one offer: the currencies, amount and partner asked for, with the
    // scripted payout. Only out[0] is ever written, so detailCount is meant to be 0 or 1; a larger
    // count would announce entries that were never filled.
    api.ExchangeDetails = [](const char *from, const char *to, const uint256_t &amount, int32_t, uint64_t service, uint8_t,
                             pairExchangeDetailS *out, uint32_t *count) -> uint16_t {
        QMutexLocker l(&partners.lock);
        if (partners.detailCount > 0) {
            out[0].fromCurrency = from;
            out[0].toCurrency = to;
            out[0].fromAmount = amount;
            out[0].toAmount = uint256_t(partners.toAmount);
            out[0].exchangeId = service;
            out[0].nameOrOfferId = "offer-1";
        }
        *count = uint32_t(partners.detailCount);
        // Status and count are scripted independently. That allows both odd combinations: success
        // with zero details, and an error accompanied by a filled detail.
        return partners.detailStatus;
    };
    api.CreateExchangeTransactionID = [](uint8_t, uint64_t, const char *, const char *, const uint64_t *, const char *, const char *, const char *,
                                         char *out, uint32_t *length) -> uint16_t {
        {
            // The count is taken in a scope of its own so that the lock is free again before the
            // call may block on the semaphore. Held across the wait, it would stop the test thread
            // in creationCount().
            QMutexLocker l(&partners.lock);
            ++partners.orderRequests;
        }
        // Reads and clears the switch in one step. orderWaiting is raised before the acquire and
        // lowered after it, so a test that sees it fall knows the call has got past the semaphore.
        if (partners.holdOrder.exchange(false)) {
            partners.orderWaiting = true;
            partners.orderRelease.acquire();
            partners.orderWaiting = false;
        }
        QMutexLocker l(&partners.lock);
        // An emptied orderId is how a test scripts a refusal.
        if (partners.orderId.empty())
            return 0x6985; // the user refused on the device
        // Copies the characters without a terminating zero; the length is the only end mark. With
        // the default id that is 12 bytes.
        std::memcpy(out, partners.orderId.data(), partners.orderId.size());
        *length = uint32_t(partners.orderId.size());
        return 0x9000;
    };
    api.CreateExchangeTransaction = [](uint64_t, const char *from, const char *to, const uint256_t &amount, const char *fromAddress, const char *address,
                                       const char *, const char *, const char *, const char *offerId, const uint256_t &,
                                       exchangeTransactionS *record) -> uint16_t {
        QMutexLocker l(&partners.lock);
        // Noted before the status is looked at, so a creation that fails is counted too. Null
        // addresses and offer ids are stored as empty text. The tests read entries by position: 2
        // is the amount in decimal, 5 the offer id.
        partners.creations.append({from, to, QString::fromStdString(amount.str()), fromAddress ? fromAddress : "", address, offerId ? offerId : ""});
        if (partners.creationStatus != 0x9000)
            return partners.creationStatus;
        // These values come back in the model's signal: bundleHash 4242 as the numeric id that
        // also keys createdExchangeList(), exchangeTxString as the id text, depositAddress as the
        // address to pay to.
        record->bundleHash = 4242;
        record->exchangeTxString = "xtx-1";
        record->expectedTo = uint256_t(770);
        record->depositAddress = "deposit-here";
        record->depositExtraId = "memo-9";
        record->validUntil = 1900000000;
        return 0x9000;
    };
    // Always fails, so nothing here can depend on a decoded partner payload.
    api.DecodeExchangeInfo = [](const exchangeSigInfoS &, const uint256_t &, char *, uint64_t *) -> uint16_t { return 0x6F00; };
    return api;
}

// The arguments of exchangeDetailsFilled the tests look at, under names. emitted() fills it by
// position, so the order of the fields must match the order of its braces.
struct Emitted {
    int err;
    QString exchangeID;
    quint32 fromType;
    QString fromPublicID;
    quint32 toType;
    QString toPublicID;
    KtAmount fromAmount;
    bool isOffer;
    QString xDstAddr;
    KtAmount toAmount;
    KtAmount id;
    QString idText;
    QDateTime validUntil;
};

// Picks arguments out of the recorded signal by index and leaves out 3, 6, 8 and 12. If the signal
// gains or loses a parameter, this still compiles: QVariant::value() returns a default value on a
// type that does not convert, so the mistake shows up as zeros in the comparisons.
Emitted emitted(const QSignalSpy &spy, int at)
{
    const QList<QVariant> &a = spy.at(at);
    return {int(a.at(0).value<KtInfo::ErrorCodeE>()),
            a.at(1).toString(),
            quint32(a.at(2).value<KtInfo::WalletTypeE>()),
            a.at(4).toString(),
            quint32(a.at(5).value<KtInfo::WalletTypeE>()),
            a.at(7).toString(),
            a.at(9).value<KtAmount>(),
            a.at(10).toBool(),
            a.at(11).toString(),
            a.at(13).value<KtAmount>(),
            a.at(14).value<KtAmount>(),
            a.at(15).toString(),
            a.at(16).toDateTime()};
}

KtAmount amount(std::uint64_t v)
{
    return KtAmount(v);
}

// One backend exchange record: from, to, amounts, pay-in and payout ids, addresses, status.
KtInfo::metaTransactionS meta(KtInfo::WalletTypeE from, KtInfo::WalletTypeE to, const QString &payin, const QString &payout, const QString &fromAddress,
                              const QString &toAddress, qint32 status, const QString &amountFrom = "100", const QString &refund = "")
{
    // The details are a list of 16 strings read by position, so an entry may be blank but not
    // dropped. Index 3, the paid-out amount, is written in hexadecimal: "0x2a" is expected back as
    // 42. Index 12, the exchange id, is built from the pay-in id, which gives records with
    // different pay-ins different exchange ids.
    KtInfo::metaTransactionS m;
    m.kind = 0;
    m.status = status;
    m.time = QDateTime::fromSecsSinceEpoch(1700000000);
    m.details = {fullTypeString(KtInfo::walletTypeWithAddressS(from)),
                 fullTypeString(KtInfo::walletTypeWithAddressS(to)),
                 amountFrom,
                 "0x2a",
                 payin,
                 payout,
                 fromAddress,
                 "",
                 toAddress,
                 "",
                 refund,
                 "",
                 "xtx-" + payin,
                 "partner1",
                 "1",
                 ""};
    return m;
}

} // namespace

// Members fall into two lifetimes. config, source, settings, lib and devices are set up once in
// initTestCase(); wallets, currencies, fiat, model and tester are made in init() and dropped in
// cleanup(), so records and orders of one test cannot show up in another.
class KtTransactionsExchangeTest : public QObject {
    Q_OBJECT

    std::unique_ptr<settingstest::ConfigFolder> config;
    ScriptedDeviceSource source;
    std::unique_ptr<KtSettings> settings;
    // Owned by this class through a raw pointer: created in initTestCase(), shut down and deleted
    // in cleanupTestCase(). The model and the currency list hold the same pointer and must be gone
    // by then.
    KtLib *lib = nullptr;
    TestDevices devices{kDevice};
    std::unique_ptr<StandInWallets> wallets;
    std::unique_ptr<KtCurrencies> currencies;
    std::unique_ptr<KtFiatCurrencies> fiat;
    std::unique_ptr<KtTransactions> model;
    std::unique_ptr<QAbstractItemModelTester> tester;
    // The model reads its time from here, which makes the time in a refused answer exactly
    // predictable.
    QDateTime clock = QDateTime::fromSecsSinceEpoch(1750000000);

    // Speaks as the library by emitting its signal directly, with no request before it. The tests
    // look at the records right after the call, so they count on the model handling the signal
    // before emit returns. The wallet type passed is Bitcoin whatever currencies the records name.
    void metaAnswer(const QList<KtInfo::metaTransactionS> &records)
    {
        emit lib->metaTransactionsFilled(KtInfo::EC_NO_ERROR, KtInfo::walletTypeWithAddressS(KtInfo::WT_bitCoin), {}, records);
    }

private slots:
    void initTestCase()
    {
        settingstest::setProgramNames();
        config = std::make_unique<settingstest::ConfigFolder>();
        source.setId(kDevice, QByteArray::fromHex("01020304"));
        settings = std::make_unique<KtSettings>(&source);
        source.select(kDevice);
        lib = new KtLib(scriptedApi());
        // Tron is left out on purpose: refusedAtOnce() uses it as the currency that is not in the
        // list.
        devices.walletTypes = {int(KtInfo::WT_bitCoin), int(KtInfo::WT_ethereum), int(KtInfo::WT_polkadot), int(KtInfo::WT_solana),
                               int(KtInfo::WT_cardano)};
        lib->setCurrentDevice(kDevice);
        // Polled, since the new device need not be current as soon as the setter returns.
        QTRY_COMPARE(lib->currentDevice(), kDevice);
    }

    void cleanupTestCase()
    {
        // shutdown() comes before the delete; cleanup() has already destroyed the per-test objects
        // that point to the library.
        lib->shutdown();
        delete lib;
    }

    void init()
    {
        // First, so that no answer scripted by the previous test reaches the objects built below.
        partners.reset();
        wallets = std::make_unique<StandInWallets>();
        wallets->add({KtInfo::WT_bitCoin, "btc-own", {}});
        wallets->add({KtInfo::WT_ethereum, "0xeth-own", {}});
        wallets->add({KtInfo::WT_polkadot, "dot-own", {}});
        wallets->add({KtInfo::WT_solana, "SolOwn", {}});
        wallets->add({KtInfo::WT_cardano, "ada-own", {}});
        // The list needs its wallets before onRefresh() fills it. The check after it stops the
        // test early if Polkadot is missing, instead of letting later lookups fail less clearly.
        currencies = std::make_unique<KtCurrencies>(lib, settings.get(), &devices);
        currencies->setWallets(wallets.get());
        currencies->onRefresh();
        QVERIFY(currencies->typeWithAddress(KtInfo::WT_polkadot).walletType == KtInfo::WT_polkadot);
        // Built with no sources at all, hence without prices; fiatPurchaseWithoutPrices() relies
        // on that.
        fiat = std::make_unique<KtFiatCurrencies>(nullptr, nullptr, nullptr);
        // Takes plain pointers to the objects made above, so it is created after them and
        // destroyed before them.
        model = std::make_unique<KtTransactions>(lib, settings.get(), fiat.get(), wallets.get(), currencies.get(), nullptr, nullptr, nullptr);
        // Watches the model's signals through the whole test. In Fatal mode an inconsistent row
        // insertion, removal or change aborts the run at that point.
        tester = std::make_unique<QAbstractItemModelTester>(model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        model->setClock([this] { return clock; });
    }

    void cleanup()
    {
        // A failed check leaves no signing waiting for the device.
        partners.holdOrder = false;
        // Released only when a call is really waiting, so that no spare permit is carried into the
        // next test. The poll below then lets that call leave the semaphore before the model goes
        // away.
        if (partners.orderWaiting.load())
            partners.orderRelease.release();
        QTRY_VERIFY(!partners.orderWaiting.load());
        // Reverse order of creation: each object goes before those it points to.
        tester.reset();
        model.reset();
        fiat.reset();
        currencies.reset();
        wallets.reset();
    }

    void refusedAtOnce_data()
    {
        QTest::addColumn<QString>("partner");
        QTest::addColumn<int>("toType");
        QTest::addColumn<bool>("getOffer");
        QTest::newRow("no partner, estimate") << QString() << int(KtInfo::WT_ethereum) << false;
        QTest::newRow("no partner, offer") << QString() << int(KtInfo::WT_ethereum) << true;
        QTest::newRow("currency not in the list") << QString("partner1") << int(KtInfo::WT_tron) << true;
    }

    // The refusal is emitted inside the call itself, so there is no wait here. It still repeats
    // whether an offer was asked and carries the model's clock as validUntil, and it leaves no
    // request behind for a later answer to match.
    void refusedAtOnce()
    {
        QFETCH(QString, partner);
        QFETCH(int, toType);
        QFETCH(bool, getOffer);
        QSignalSpy spy(model.get(), &KtTransactions::exchangeDetailsFilled);
        model->getExchangeDetails(kDevice, partner, KtInfo::WT_bitCoin, "btc-own", KtInfo::WalletTypeE(toType), "0xeth-own", amount(5), KtInfo::EOT_Fixed,
                                  getOffer);
        QCOMPARE(spy.size(), 1); // before the call returned
        const Emitted e = emitted(spy, 0);
        QCOMPARE(e.err, int(KtInfo::EC_WRONG_PARAMETER_VALUE));
        QCOMPARE(e.isOffer, getOffer);
        QCOMPARE(e.validUntil, clock);
        QVERIFY(model->exchangeRequestList().isEmpty());
    }

    // Both rows answer with success; only the count differs. With no details the payout is a
    // default KtAmount, not an error.
    void estimate_data()
    {
        QTest::addColumn<int>("details");
        QTest::addColumn<KtAmount>("expected");
        QTest::newRow("the first detail's payout") << 1 << amount(777);
        QTest::newRow("no details") << 0 << KtAmount();
    }

    void estimate()
    {
        QFETCH(int, details);
        QFETCH(KtAmount, expected);
        partners.detailCount = details;
        QSignalSpy spy(model.get(), &KtTransactions::exchangeDetailsFilled);
        // The number 5 stays in the value while the state says Empty. The query must still go out,
        // and 5 must come back in the answer.
        KtAmount partial = amount(5);
        partial.state = KtAmount::Empty; // taken as a valid amount
        model->getExchangeDetails(kDevice, "partner1", KtInfo::WT_bitCoin, "btc-own", KtInfo::WT_ethereum, "0xeth-own", partial, KtInfo::EOT_Floating, false);
        QVERIFY(spy.wait(10000));
        const Emitted e = emitted(spy, 0);
        QCOMPARE(e.isOffer, false);
        QCOMPARE(e.fromType, quint32(KtInfo::WT_bitCoin));
        QCOMPARE(e.toType, quint32(KtInfo::WT_ethereum));
        QCOMPARE(e.fromAmount, amount(5));
        QCOMPARE(e.toAmount, expected);
    }

    // Follows an offer to its end: pending request, order held on the device, creation at the
    // partner, created order, and finally an exchange record that claims the deposit's row.
    void offerSignedAndRegistered()
    {
        QSignalSpy spy(model.get(), &KtTransactions::exchangeDetailsFilled);
        // Set before the query, otherwise the order could pass the semaphore before the test
        // looks.
        partners.holdOrder = true;
        model->getExchangeDetails(kDevice, "partner1", KtInfo::WT_bitCoin, "btc-own", KtInfo::WT_ethereum, "0xeth-own", amount(5000), KtInfo::EOT_Fixed,
                                  true, "btc-own");
        QCOMPARE(model->exchangeRequestList().size(), 1);
        // The device holds the order: the GUI thread goes on, its timers fire.
        QTRY_VERIFY_WITH_TIMEOUT(partners.orderWaiting.load(), 10000);
        // A timer can fire only if this thread's event loop is running, so this fails if signing
        // ever blocks the caller. The zero signal count after it shows that no answer is given
        // before the device has decided.
        bool fired = false;
        QTimer::singleShot(10, [&fired] { fired = true; });
        QTRY_VERIFY(fired);
        QCOMPARE(spy.size(), 0);
        partners.orderRelease.release();
        QVERIFY(spy.wait(10000));
        const Emitted e = emitted(spy, 0);
        QCOMPARE(e.err, int(KtInfo::EC_NO_ERROR));
        QCOMPARE(e.isOffer, true);
        QCOMPARE(e.fromPublicID, QStringLiteral("btc-own"));
        QCOMPARE(e.toPublicID, QStringLiteral("0xeth-own"));
        QCOMPARE(e.xDstAddr, QStringLiteral("deposit-here"));
        QCOMPARE(e.id, amount(4242));
        QCOMPARE(e.idText, QStringLiteral("xtx-1"));
        QCOMPARE(partners.creationCount(), 1);
        // The offer id from the details answer must reach the creation call unchanged.
        QCOMPARE(partners.creations.first().at(5), QStringLiteral("offer-1"));
        QVERIFY(model->exchangeRequestList().isEmpty());
        QCOMPARE(model->createdExchangeList().size(), 1);
        // Looked up by 4242, the bundleHash of the creation answer; a missing key would give a
        // default record.
        QCOMPARE(model->createdExchangeList().value(4242).status, qint32(KtInfo::ETS_Waiting));

        // The deposit is broadcast: the order becomes an exchange record, its row an exchange row.
        model->completeCreatedExchange(4242, "DEPOSIT1");
        QVERIFY(model->createdExchangeList().isEmpty());
        QCOMPARE(model->exchangeRecordList().size(), 1);
        // A history row with the hash just broadcast, as the sender's wallet would show it.
        transactionRowS deposit = row(KtInfo::WT_bitCoin, "DEPOSIT1", KtInfo::TD_Sent, "btc-own", "deposit-here");
        // Changes the row passed in and returns the roles that changed. The row is linked here
        // before it is appended, so the data() call below finds the record through the index
        // stored in it.
        QCOMPARE(model->linkRowToExchange(deposit, {}), QList<int>({KtTransactions::TransactionTypeRole, KtTransactions::ExchangeInfoRole}));
        QCOMPARE(deposit.transactionType, KtInfo::TT_Exchange);
        model->appendRowsForTest({deposit});
        const QVariantMap info = model->data(model->index(0, 0), KtTransactions::ExchangeInfoRole).toMap();
        QCOMPARE(info.value("exchangeTxId").toString(), QStringLiteral("xtx-1"));
        QCOMPARE(info.value("payinTxId").toString(), QStringLiteral("DEPOSIT1"));
        // A broadcast of no order changes nothing.
        model->completeCreatedExchange(99, "OTHER");
        QCOMPARE(model->exchangeRecordList().size(), 1);
    }

    // The list goes while the device holds the order: the device's answer reaches nothing and
    // registers no order.
    void listGoneWhileTheDeviceSigns()
    {
        // The order must already be waiting when the model is destroyed; otherwise the test would
        // cover a request cancelled before signing, which is a different path. The tester goes
        // first because it observes the model.
        partners.holdOrder = true;
        model->getExchangeDetails(kDevice, "partner1", KtInfo::WT_bitCoin, "btc-own", KtInfo::WT_ethereum, "0xeth-own", amount(5000), KtInfo::EOT_Fixed,
                                  true, "btc-own");
        QTRY_VERIFY_WITH_TIMEOUT(partners.orderWaiting.load(), 10000);
        tester.reset();
        model.reset();
        partners.orderRelease.release();
        QTRY_VERIFY(!partners.orderWaiting.load());
        // Runs the event loop for a while so that an answer queued for the destroyed model would
        // be delivered now. Without it the count of 0 would prove little.
        QTest::qWait(100);
        QCOMPARE(partners.creationCount(), 0);
    }

    void offerFailures_data()
    {
        QTest::addColumn<int>("detailStatus");
        QTest::addColumn<int>("detailCount");
        QTest::addColumn<bool>("refuse");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("orders");
        // The last column counts requests that reached the device. The partner's 0x6F00 is passed
        // on as it is, even though a filled detail comes with it, and no order is asked. Success
        // with zero details turns into EC_WRONG_DATA, also without an order. Only the refusal gets
        // as far as one order.
        QTest::newRow("the partner's error") << 0x6F00 << 1 << false << 0x6F00 << 0;
        QTest::newRow("success without an offer") << 0x9000 << 0 << false << int(KtInfo::EC_WRONG_DATA) << 0;
        QTest::newRow("refused on the device") << 0x9000 << 1 << true << int(KtInfo::EC_WRONG_DATA) << 1;
    }

    void offerFailures()
    {
        QFETCH(int, detailStatus);
        QFETCH(int, detailCount);
        QFETCH(bool, refuse);
        QFETCH(int, expected);
        QFETCH(int, orders);
        partners.detailStatus = std::uint16_t(detailStatus);
        partners.detailCount = detailCount;
        // The device call then returns 0x6985, but the model reports EC_WRONG_DATA: the device's
        // own status does not reach the signal.
        if (refuse)
            partners.orderId.clear();
        QSignalSpy spy(model.get(), &KtTransactions::exchangeDetailsFilled);
        model->getExchangeDetails(kDevice, "partner1", KtInfo::WT_bitCoin, "btc-own", KtInfo::WT_ethereum, "0xeth-own", amount(5000), KtInfo::EOT_Fixed,
                                  true, "btc-own");
        QVERIFY(spy.wait(10000));
        // A failed offer still names the wallet it was asked for, its request is gone, and nothing
        // was created at the partner.
        const Emitted e = emitted(spy, 0);
        QCOMPARE(e.err, expected);
        QCOMPARE(e.fromPublicID, QStringLiteral("btc-own"));
        QVERIFY(model->exchangeRequestList().isEmpty());
        QCOMPARE(partners.orderRequests, orders);
        QCOMPARE(partners.creationCount(), 0);
    }

    // An answer that matches no pending request is turned into one error signal. An answer with
    // two currencies on one side cannot belong to a single pair and is dropped, so the count stays
    // at 1.
    void answerOfNoRequest()
    {
        QSignalSpy spy(model.get(), &KtTransactions::exchangeDetailsFilled);
        emit lib->exchangeDetailsFilled(KtInfo::EC_NO_ERROR, {currencies->typeWithAddress(KtInfo::WT_bitCoin)},
                                        {currencies->typeWithAddress(KtInfo::WT_ethereum)}, amount(1), "partner1", true, {});
        QCOMPARE(spy.size(), 1);
        QCOMPARE(emitted(spy, 0).err, int(KtInfo::EC_WRONG_PARAMETER_VALUE));
        // Two currencies on one side: nothing at all.
        emit lib->exchangeDetailsFilled(KtInfo::EC_NO_ERROR,
                                        {currencies->typeWithAddress(KtInfo::WT_bitCoin), currencies->typeWithAddress(KtInfo::WT_solana)},
                                        {currencies->typeWithAddress(KtInfo::WT_ethereum)}, amount(1), "partner1", true, {});
        QCOMPARE(spy.size(), 1);
    }

    void fiatPurchaseWithoutPrices()
    {
        QSignalSpy spy(model.get(), &KtTransactions::exchangeDetailsFilled);
        // Fiat currencies travel as wallet types too, with the fiat code combined into a common
        // base value. The euro is not the selected fiat and would need a price to convert, so the
        // query is refused before the call returns.
        const auto euro = KtInfo::WalletTypeE(0x1FE0000 | KtInfo::FT_Euro);
        model->getExchangeDetails(kDevice, "partner1", euro, "", KtInfo::WT_bitCoin, "btc-own", amount(100), KtInfo::EOT_Fixed, true);
        QCOMPARE(spy.size(), 1);
        QCOMPARE(emitted(spy, 0).err, int(KtInfo::EC_WRONG_PARAMETER_VALUE));
        // Gives a creation started by mistake time to show up before the count is checked.
        QTest::qWait(50);
        QCOMPARE(partners.creationCount(), 0);

        // In the selected fiat the amount goes as it is, and the answer keeps the fiat type.
        const auto dollar = KtInfo::WalletTypeE(0x1FE0000 | KtInfo::FT_USDollar);
        model->getExchangeDetails(kDevice, "partner1", dollar, "", KtInfo::WT_bitCoin, "btc-own", amount(100), KtInfo::EOT_Fixed, true);
        QVERIFY(spy.wait(10000));
        QCOMPARE(partners.creationCount(), 1);
        QCOMPARE(partners.creations.first().at(2), QStringLiteral("100"));
        // Index 1, because the euro's refusal is already at 0. The answer is not marked as an
        // offer although one was asked for, and no request stays pending.
        const Emitted e = emitted(spy, 1);
        QCOMPARE(e.isOffer, false);
        QCOMPARE(e.fromType, quint32(dollar));
        QVERIFY(e.idText.isEmpty());
        QVERIFY(model->exchangeRequestList().isEmpty());
    }

    void backendRecordsMarkTheirRows()
    {
        const KtInfo::WalletTypeE btc = KtInfo::WT_bitCoin, eth = KtInfo::WT_ethereum, dot = KtInfo::WT_polkadot, sol = KtInfo::WT_solana;
        QSignalSpy refreshing(model.get(), &KtTransactions::refreshingTransactionsChanged);
        // A pay-in is stored under the sending currency, a payout under the receiving one, and the
        // payout only if its address is an own wallet: payout2 goes to a foreign address and
        // leaves no record. A refund comes back to the sender, so refund3 is stored as Bitcoin.
        metaAnswer({
            meta(btc, eth, "payin1", "0xpayout1", "btc-own", "0xeth-own", KtInfo::ETS_Finished), // both sides own
            meta(btc, eth, "payin2", "0xpayout2", "btc-own", "0xforeign", KtInfo::ETS_Finished), // payout outside
            meta(btc, eth, "payin3", "refund3", "btc-own", "0xeth-own", KtInfo::ETS_Refunded, "100", "btc-own"),
            meta(dot, btc, "dothash-7", "payout4", "dot-own", "btc-own", KtInfo::ETS_Sending),
            meta(btc, dot, "payin5", "dotout-2", "btc-own", "dot-own", KtInfo::ETS_Finished),
            meta(sol, btc, "SoLmIxEd", "", "SolOwn", "btc-own", KtInfo::ETS_Waiting),
            meta(btc, eth, "payin7", "", "btc-own", "0xeth-own", KtInfo::ETS_Waiting, "12x"),
            meta(btc, eth, "", "", "btc-own", "0xeth-own", KtInfo::ETS_Waiting), // no pay-in id: skipped
        });
        QStringList stored;
        for (const ExchangeRecord &r : model->exchangeRecordList())
            stored.append(QStringLiteral("%1:%2").arg(quint32(r.walletType), 0, 16).arg(r.txHash));
        // Order matters, as rows refer to records by index. Ids are upper-cased and Polkadot's
        // lose their suffix, so "dothash-7" becomes DOTHASH at index 5; Solana ids keep their
        // letters, as at index 9. A record with an unreadable amount is still stored.
        QCOMPARE(stored, QStringList({"0:PAYIN1", "1000000:0XPAYOUT1", "0:PAYIN2", "0:PAYIN3", "0:REFUND3", "100000:DOTHASH", "0:PAYOUT4", "0:PAYIN5",
                                      "100000:DOTOUT", "120000:SoLmIxEd", "0:PAYIN7"}));
        const QList<ExchangeRecord> records = model->exchangeRecordList();
        QCOMPARE(records.at(1).amountTo, amount(42));
        QCOMPARE(records.last().amountFrom.state, std::uint8_t(KtAmount::Partial)); // "12x" is no amount

        // The same records with other amounts change nothing.
        metaAnswer({meta(btc, eth, "payin1", "0xpayout1", "btc-own", "0xeth-own", KtInfo::ETS_Finished, "999")});
        // The stored 100 wins over the 999 sent later: a known record is not overwritten for its
        // amounts.
        QCOMPARE(model->exchangeRecordList().first().amountFrom, amount(100));

        // Rows: Polkadot by its second id, Solana in its own case; approve and staking rows never.
        transactionRowS dotRow = row(dot, "BLOCK-1", KtInfo::TD_Sent, "dot-own", "x");
        // The row's main hash matches no record, so only the second id can link it.
        dotRow.secondaryHash = "DOTHASH";
        transactionRowS solRow = row(sol, "SoLmIxEd", KtInfo::TD_Sent, "SolOwn", "x");
        // Carries the same hash as the payout row below, so its type alone decides that it stays
        // unlinked. The staking row does the same with the hash of PAYIN1.
        transactionRowS approve = row(eth, "0XPAYOUT1", KtInfo::TD_Network, "0xeth-own", "x");
        approve.transactionType = KtInfo::TT_Approve;
        transactionRowS staking = row(btc, "PAYIN1", KtInfo::TD_Network, "btc-own", "x");
        staking.transactionType = KtInfo::TT_Delegate;
        transactionRowS payout = row(eth, "0XPAYOUT1", KtInfo::TD_Received, "x", "0xeth-own");
        model->appendRowsForTest({dotRow, solRow, approve, staking, payout});
        model->relinkExchangeRows(false, {});
        QStringList linked;
        for (const transactionRowS &r : model->rowList())
            linked.append(QStringLiteral("%1 %2 %3").arg(int(r.transactionType)).arg(r.exchangeIndex).arg(r.exchangeStatus));
        // Each text is row type, record index and exchange status. "128 5 3" is the Polkadot row:
        // an exchange, record 5, still sending. The approve and staking rows keep their own types
        // and index -1. "128 1 4" is the payout row, linked to record 1, finished.
        QCOMPARE(linked, QStringList({"128 5 3", "128 9 0", "13 -1 10", "11 -1 10", "128 1 4"}));

        // A status change of a record is announced for its rows.
        QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
        // The record goes from sending to finished. It touches two stored entries, DOTHASH and
        // PAYOUT4, but only the first has a row, hence exactly one change, for row 0 and for the
        // exchange role alone.
        metaAnswer({meta(dot, btc, "dothash-7", "payout4", "dot-own", "btc-own", KtInfo::ETS_Finished)});
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex().row(), 0);
        QCOMPARE(changed.first().at(2).value<QList<int>>(), QList<int>({KtTransactions::ExchangeInfoRole}));
        QCOMPARE(model->data(model->index(0, 0), KtTransactions::ExchangeInfoRole).toMap().value("status").toUInt(), uint(KtInfo::ETS_Finished));
    }

    // A token removed: its rows go, the records naming it keep their rows with its type -1;
    // added again with its contract in other letters, the records get the new type back.
    void tokenRemovedAndAddedAgain()
    {
        // Mixed case and no prefix on purpose. The token is added with "0x", looked up without it
        // and later added again with "0X" and capitals; all of them must mean the same contract.
        const QString contract = QStringLiteral("AbCdEf0123456789aBcDeF0123456789AbCdEf01");
        QCOMPARE(currencies->addCustomCurrency(KtInfo::WT_ethereum, KtInfo::CCT_Erc20, "Tok", "TOK", "0x" + contract, 6), KtInfo::EC_NO_ERROR);
        const KtInfo::WalletTypeE token = currencies->findCurrency(KtInfo::WT_ethereum, contract);
        QVERIFY(token != KtInfo::WT_err_walletType);
        ExchangeRecord record;
        record.walletType = KtInfo::WT_ethereum;
        record.txHash = "PAYOUT9";
        record.exchangeTxId = "x9";
        record.fromType = token;
        record.toType = KtInfo::WT_ethereum;
        // The full type names the token by its contract in lower case, while fromType is a type
        // handed out by the currency list, which is lost when the token is removed.
        record.fromTypeFull = KtInfo::walletTypeWithAddressS(KtInfo::WT_ethErc20Custom, contract.toLower());
        record.toTypeFull = currencies->typeWithAddress(KtInfo::WT_ethereum);
        // The return value is the index of the record, 0 for the first one.
        QCOMPARE(model->upsertExchangeRecord(record, "0xeth-own"), 0);
        // Token rows and ether rows alternate, so the removal has to take out rows 0 and 2
        // separately and keep the order of the others.
        model->appendRowsForTest({row(token, "T1", KtInfo::TD_Sent, "0xeth-own", "x"), row(KtInfo::WT_ethereum, "PAYOUT9", KtInfo::TD_Received, "x", "0xeth-own"),
                                  row(token, "T2", KtInfo::TD_Received, "x", "0xeth-own"), row(KtInfo::WT_ethereum, "E1", KtInfo::TD_Sent, "0xeth-own", "x")});
        model->relinkExchangeRows(false, {});
        // Read through the model's role, as a view would, and not from the record list.
        auto fromTypeOfRow = [this](int r) {
            return model->data(model->index(r, 0), KtTransactions::ExchangeInfoRole).toMap().value("fromType").value<KtInfo::WalletTypeE>();
        };
        QCOMPARE(fromTypeOfRow(1), token);

        QCOMPARE(currencies->removeCustomCurrency(token), KtInfo::EC_NO_ERROR);
        QStringList left;
        for (const transactionRowS &r : model->rowList())
            left.append(r.hash);
        QCOMPARE(left, QStringList({"PAYOUT9", "E1"}));
        // PAYOUT9 has moved from row 1 to row 0 and is still linked; only the token's type in its
        // exchange data is gone.
        QCOMPARE(fromTypeOfRow(0), KtInfo::WT_err_walletType);

        QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
        QCOMPARE(currencies->addCustomCurrency(KtInfo::WT_ethereum, KtInfo::CCT_Erc20, "Tok", "TOK", "0X" + contract.toUpper(), 6), KtInfo::EC_NO_ERROR);
        const KtInfo::WalletTypeE again = currencies->findCurrency(KtInfo::WT_ethereum, contract);
        QVERIFY(again != KtInfo::WT_err_walletType);
        // Compared with the type found after the second adding; the test does not require it to
        // equal the first one.
        QCOMPARE(fromTypeOfRow(0), again);
        // Adding a currency may cause other changes as well, so this looks for one that starts at
        // row 0 and names the exchange role instead of counting signals.
        bool announced = false;
        for (const QList<QVariant> &c : std::as_const(changed))
            announced = announced || (c.at(0).toModelIndex().row() == 0 && c.at(2).value<QList<int>>().contains(KtTransactions::ExchangeInfoRole));
        QVERIFY(announced);
    }
};

// Runs the tests under QCoreApplication, which gives the polls and timers an event loop without
// needing a display. The .moc include after it is required because the Q_OBJECT class is defined
// in a source file.
QTEST_GUILESS_MAIN(KtTransactionsExchangeTest)
#include "KtTransactionsExchange_test.moc"
