// The send road of the transaction list through the real libtamberlib.so: ganache is the Ethereum
// node (its first account's key in a device emulator that signs as the chain wants), the HTTPS
// fixture server the maker's backend, ethers reads the bytes. A transfer is checked, generated
// unsigned with the currency's chain, signed on the device, sent and mined; the record is in the
// settings file before the interface hears of the send; the status check comes due on the
// model's scaled clock, and the refresh that follows takes the node's record in through the
// history merge, which shows the row finished. A refusal on the device stores nothing.

#include "SendTesting.h"

#include "bridge/BridgeTesting.h"
#include "fixtures/GanacheNode.h"
#include "fixtures/HttpsFixture.h"
#include "support/EmulatorProcess.h"
#include "support/ProgramTesting.h"

#include <tamberlib/TamberLib.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>


namespace {

[[maybe_unused]] const bool runAgain = ktest::startBackendAndRunAgain();
const ktest::PreloadedStandIns preloaded;

using ErrorCode = KtInfo::ErrorCodeE;

QString hexOf(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex());
}

} // namespace

class KtTransactionsSendE2eTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    std::unique_ptr<ktest::HttpsFixture> server;
    std::unique_ptr<ktest::GanacheNode> node;
    std::unique_ptr<ktest::EmulatorProcess> device;
    std::unique_ptr<settingstest::ConfigFolder> config;
    KtLib *lib = nullptr;
    uchar id = 0xFF;
    QString sender; // 40 hexadecimal digits, as the device shows the wallet

    QStringList ethers(const QStringList &lines)
    {
        const auto answers = ktest::runOracle("evm.js", lines);
        return answers ? *answers : QStringList({"no oracle"});
    }

private slots:
    void initTestCase()
    {
        QVERIFY(qEnvironmentVariableIsSet("KETTARA_BRIDGE_PRELOADED"));
        qunsetenv("LD_PRELOAD");
        server = ktest::HttpsFixture::Adopt();
        QVERIFY2(server, "no fixture server was handed over");
        try {
            node = std::make_unique<ktest::GanacheNode>();
        } catch (const std::exception &e) {
            QFAIL(e.what());
        }
        QVERIFY(folder.isValid());
        config = std::make_unique<settingstest::ConfigFolder>();
        device = std::make_unique<ktest::EmulatorProcess>(folder.path(), "road");
        QVERIFY(device->running());
        sender = device->run("wallet Ethereum " + QString::fromStdString(node->Accounts()[0].key.substr(2)));
        QCOMPARE(sender.toLower(), QString::fromStdString(node->Accounts()[0].address.substr(2)).toLower());
        QCOMPARE(device->run("auto 1"), QStringLiteral("ok"));
        QCOMPARE(device->run("signer evm"), QStringLiteral("ok"));
        ktest::plugEmulator(*device, "/dev/hidraw61", false);
        QCOMPARE(tl_Init(nullptr, nullptr, 1, 0, 0), 0);
        lib = new KtLib;
        const QList<int> devices = lib->Devices();
        QCOMPARE(devices.size(), 1);
        id = uchar(devices[0]);
        QCOMPARE(lib->SelectWebService(KtInfo::WT_ethereum, KtInfo::WS_EtherScan), KtInfo::EC_NO_ERROR);
        QCOMPARE(lib->SetWebServiceInfo(KtInfo::WT_ethereum, KtInfo::WS_EtherScan, {}, {QString::fromStdString(node->Url()), QString(), QString()}),
                 KtInfo::EC_NO_ERROR);
    }

    void cleanupTestCase()
    {
        if (lib) {
            QCOMPARE(lib->shutdown(), 0);
            delete lib;
        }
        device.reset();
        node.reset();
        server.reset();
    }

    void ethereumRoad()
    {
        settingstest::setProgramNames();
        ScriptedDeviceSource source;
        source.setId(id, QByteArray::fromHex("0e0e0e0e"));
        KtSettings settings(&source);
        source.select(id);
        QVERIFY(settings.writeSetting(QStringLiteral("programSettings.confirmationsForConfirmed"), 4));
        TestDevices devices(id);
        devices.walletTypes = {int(KtInfo::WT_ethereum)};
        KtCurrencies currencies(lib, &settings, &devices);
        lib->setCurrentDevice(id);
        QTRY_VERIFY_WITH_TIMEOUT(currencies.isFilled() && currencies.rowCount() > 0, 20000);
        // The backend's chain information names ganache's network.
        currencyExtraInfoS info{};
        info.family.evm.chainId = node->ChainId();
        currencies.onCurrencyExtraInfoFilled(KtInfo::EC_NO_ERROR, {{KtInfo::WT_ethereum, info}});
        sendtest::Wallets wallets;
        wallets.rows = {{KtInfo::WT_ethereum, sender, QStringLiteral("main")}};
        KtTransactionParameters parameters(nullptr);
        KtTransactions model(lib, &settings, nullptr, &wallets, &currencies, &parameters, nullptr, nullptr);
        emit lib->currentDeviceChanged(id);
        qint64 ms = 1000000;
        model.setMonotonicClock([&ms] { return ms; });
        model.setTimerSecond(10); // the 15 s drain every 150 ms
        txtest::Selection selection;
        selection.add({KtInfo::WT_ethereum, sender, {sender.toLower(), "0x" + sender.toLower()}});
        server->Route("\"method\":\"POST\",\"path\":\"/api-live/blockChain/ETH/getTransactions\",\"reply\":{\"status\":200,\"body\":\"{\\\"errorCode\\\":null,\\\"responseBody\\\":[]}\"}");
        model.selectWallets(&selection.proxy);

        const std::string to = node->Accounts()[1].address;
        QSignalSpy checked(&model, &KtTransactions::transactionCheckStatus);
        model.checkTransaction(id, KtInfo::WT_ethereum, sender, KtAmount(std::uint64_t(123456789)), QString::fromStdString(to),
                               KtAmount(std::uint64_t(21000)), KtAmount(std::uint64_t(20000000000ull)));
        QTRY_COMPARE(checked.count(), 1);
        QCOMPARE(checked.at(0).at(0).value<KtInfo::TransactionErrorE>(), KtInfo::TE_noError);

        TPEthereum *e = parameters.ethereum();
        e->setDestination(QString::fromStdString(to));
        e->setAmount(KtAmount(std::uint64_t(123456789)));
        e->setGasLimit(KtAmount(std::uint64_t(21000)));
        e->setGasPrice(KtAmount(std::uint64_t(20000000000ull)));
        QueuedSignalSpy unsignedSpy(&model, &KtTransactions::unsignedTransactionGenerated);
        model.generateUnsignedTransaction(id, KtInfo::WT_ethereum, sender, false);
        QCOMPARE(e->chainId(), qlonglong(node->ChainId()));
        QTRY_COMPARE_WITH_TIMEOUT(unsignedSpy.count(), 1, 60000);
        QCOMPARE(int(unsignedSpy[0][0].value<ErrorCode>()), 0x9000);
        const QByteArray unsignedBytes = unsignedSpy[0][3].toByteArray();

        QueuedSignalSpy signedSpy(&model, &KtTransactions::transactionGenerated);
        model.signTransactionData(id, KtInfo::WT_ethereum, unsignedBytes, sender, QString(), KtAmount(std::uint64_t(0)));
        QTRY_COMPARE_WITH_TIMEOUT(signedSpy.count(), 1, 60000);
        QCOMPARE(int(signedSpy[0][0].value<ErrorCode>()), 0x9000);
        const QByteArray bytes = signedSpy[0][3].toByteArray();
        const QStringList read = ethers({"tx " + hexOf(bytes), "sender " + hexOf(bytes)});
        QCOMPARE(read.size(), 2);
        const QStringList fields = read[0].split(u' ');
        QCOMPARE(fields.size(), 10);
        QCOMPARE(fields[1], QString::number(node->ChainId()));
        QCOMPARE(fields[7].toLower(), QString::fromStdString(to.substr(2)).toLower());
        QCOMPARE(fields[8], QStringLiteral("123456789"));
        QCOMPARE(read[1].toLower(), sender.toLower());
        QString txId;
        QCOMPARE(lib->TransactionIdFromData(KtInfo::WT_ethereum, bytes, &txId), KtInfo::EC_NO_ERROR);
        const QString key = txId.toUpper();
        bool found = false;
        QCOMPARE(model.pendingTransaction(key, &found).to, QString::fromStdString(to.substr(2)).toLower());
        QVERIFY(found);
        QVERIFY(settings.readSetting("curDevice.transactions." + key).isNull());

        // When the interface hears of the send, the record is in the file.
        bool storedWhenHeard = false;
        connect(&model, &KtTransactions::transactionSent, this, [&] {
            ScriptedDeviceSource other;
            other.setId(id, QByteArray::fromHex("0e0e0e0e"));
            KtSettings fromFile(&other);
            other.select(id);
            storedWhenHeard = !fromFile.readSetting("curDevice.transactions." + key).isNull();
        });
        QueuedSignalSpy sentSpy(&model, &KtTransactions::transactionSent);
        model.sendTransaction(KtInfo::WT_ethereum, bytes, KtAmount(std::uint64_t(0)), false, QString());
        QTRY_COMPARE_WITH_TIMEOUT(sentSpy.count(), 1, 60000);
        QCOMPARE(int(sentSpy[0][0].value<ErrorCode>()), 0x9000);
        QVERIFY(storedWhenHeard);
        const QList<int> shown = model.rowsWithHash(key);
        QCOMPARE(shown.size(), 1);
        const QModelIndex row = model.index(shown.first(), 0);
        QCOMPARE(row.data(KtTransactions::StatusRole).toUInt(), uint(KtInfo::TS_Pending));

        // The node mined it; 20 s later the status check finds it, still short of 4
        // confirmations, and the refresh that follows takes the node's record in through the
        // history merge, which finishes the row.
        QTest::qWait(300);
        QVERIFY(model.pendingStatusChecks().size() >= 1);
        ms += 20000;
        QTRY_VERIFY_WITH_TIMEOUT(model.trackedStatusIds().value(KtInfo::WT_ethereum).isEmpty() && model.pendingStatusChecks().isEmpty(), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(model.index(model.rowsWithHash(key).value(0, 0), 0).data(KtTransactions::StatusRole).toUInt(),
                                  uint(KtInfo::TS_Finished), 30000);
        // The record was written again with the node's status.
        QVERIFY(settings.readSetting("curDevice.transactions." + key).toString().section(QStringLiteral(";;"), 9, 9).endsWith(QStringLiteral("_0")));
    }

    void refusedOnTheDeviceStoresNothing()
    {
        settingstest::setProgramNames();
        ScriptedDeviceSource source;
        source.setId(id, QByteArray::fromHex("0e0e0e0e"));
        KtSettings settings(&source);
        source.select(id);
        KtTransactionParameters parameters(nullptr);
        KtTransactions model(lib, &settings, nullptr, nullptr, nullptr, &parameters, nullptr, nullptr);
        emit lib->currentDeviceChanged(id);
        const int before = model.pendingTransactionCount();
        TPEthereum *e = parameters.ethereum();
        e->setDestination(QString::fromStdString(node->Accounts()[2].address));
        e->setAmount(KtAmount(std::uint64_t(1)));
        e->setGasLimit(KtAmount(std::uint64_t(21000)));
        e->setGasPrice(KtAmount(std::uint64_t(20000000000ull)));
        e->setChainId(qlonglong(node->ChainId()));
        QueuedSignalSpy unsignedSpy(&model, &KtTransactions::unsignedTransactionGenerated);
        model.generateUnsignedTransaction(id, KtInfo::WT_ethereum, sender, true);
        QTRY_COMPARE_WITH_TIMEOUT(unsignedSpy.count(), 1, 60000);
        QCOMPARE(device->run("auto 1 6985"), QStringLiteral("ok"));
        QueuedSignalSpy signedSpy(&model, &KtTransactions::transactionGenerated);
        model.signTransactionData(id, KtInfo::WT_ethereum, unsignedSpy[0][3].toByteArray(), sender, QString(), KtAmount(std::uint64_t(0)));
        QTRY_COMPARE_WITH_TIMEOUT(signedSpy.count(), 1, 60000);
        QCOMPARE(device->run("auto 1"), QStringLiteral("ok"));
        QCOMPARE(int(signedSpy[0][0].value<ErrorCode>()), 0x6985);
        QVERIFY(signedSpy[0][3].toByteArray().isEmpty());
        QCOMPARE(model.pendingTransactionCount(), before);
    }
};

QTEST_GUILESS_MAIN(KtTransactionsSendE2eTest)
#include "KtTransactionsSend_e2e_test.moc"
