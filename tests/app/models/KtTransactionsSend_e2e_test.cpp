// The send road of the transaction list through the real libtamberlib.so: ganache is the Ethereum
// node (its first account's key in a device emulator that signs as the chain wants), the HTTPS
// fixture server the maker's backend and the explorer, ethers reads the bytes. A transfer is
// checked, generated unsigned with the currency's chain, signed on the device (a history answer
// before the send lists nothing of it), sent (shown in one row) and mined; the record is in the
// settings file before the interface hears of the send; the status check comes due on the
// model's scaled clock, and a refresh takes the node's records (the send and a payment from
// another account, as the explorer gives them, made from ganache's receipts) in through the
// history merge, which shows the row finished and the payment beside it. A refusal
// on the device stores nothing. Litecoin the same against litecoind in regtest mode behind the
// backend fixture (the broadcast body the fixture records goes to the node), then a speed-up with
// a higher fee that spends the first one's input, recorded as a chain, which the node takes in
// place of the first one (Litecoin Core replaces only with -mempoolreplacement=1: its default
// refuses every replacement); once the node has mined the replacement, the wallet's history
// holds it and the earlier record, its row and the chain are gone; a speed-up that needs another
// input takes one in a block, not another's payment to the wallet still waiting, which the
// backend's list with the waiting outputs holds first, and the node takes it. A signing the user leaves
// unanswered ends at the library's user wait (shortened here) with the device's own timeout status,
// nothing stored and nothing left on the device, and the next one the user confirms is sent.

#include "SendTesting.h"
#include "HistoryRequests.h"

#include "bridge/SignedListTesting.h"

#include "bridge/BridgeTesting.h"
#include "currency/LitecoinRegtestNode.h"
#include "fixtures/GanacheNode.h"
#include "fixtures/HttpsFixture.h"
#include "support/EmulatorProcess.h"
#include "support/EvmSigningDevice.h"
#include "support/ProgramTesting.h"

#include <tamberlib/TamberLib.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>


namespace {

[[maybe_unused]] const bool runAgain = ktest::startBackendAndRunAgain();
const ktest::PreloadedStandIns preloaded;

using ErrorCode = KtInfo::ErrorCodeE;

// The library's wait for the user's answer on the device, shortened from its 300 s for this test
// program: far longer than any signing the emulator confirms by itself takes.
constexpr int kUserWaitMs = 10000;

QString hexOf(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex());
}

} // namespace

class KtTransactionsSendE2eTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ktest::HttpsFixture> server;
    std::unique_ptr<ktest::GanacheNode> node;
    ktest::EvmSigningDevice signer; // ganache's first account
    ktest::EmulatorProcess *device = nullptr;
    std::unique_ptr<settingstest::ConfigFolder> config;
    KtLib *lib = nullptr;
    uchar id = 0xFF;
    QString sender; // 40 hexadecimal digits, as the device shows the wallet

    QStringList ethers(const QStringList &lines)
    {
        const auto answers = ktest::runOracle("evm.js", lines);
        return answers ? *answers : QStringList({"no oracle"});
    }

    // The first request to the explorer for the action ("txlist", "tokennfttx"), as the library
    // made it; empty until it did.
    QString explorerUrl(const QString &action)
    {
        const rapidjson::Document log = server->Log();
        for (const auto &entry : log.GetArray()) {
            const QString url = entry.HasMember("url") ? QString::fromUtf8(entry["url"].GetString()) : QString();
            if (url.startsWith(QStringLiteral("/api?")) && url.contains("&action=" + action + "&"))
                return url;
        }
        return {};
    }
    int explorerListRequests()
    {
        int count = 0;
        const rapidjson::Document log = server->Log();
        for (const auto &entry : log.GetArray())
            count += entry.HasMember("url") && QString::fromUtf8(entry["url"].GetString()).contains(QStringLiteral("&action=txlist&"));
        return count;
    }
    // Routes the explorer's answer to requests whose target starts with the text.
    void routeExplorer(const QString &start, const QJsonArray &records)
    {
        const QJsonObject answer{{"status", records.isEmpty() ? "0" : "1"},
                                 {"message", records.isEmpty() ? "No transactions found" : "OK"},
                                 {"result", records}};
        server->Route("\"method\":\"GET\",\"path\":" + ktest::quote(start + u'*') + ",\"reply\":{\"status\":200,\"body\":"
                      + ktest::quote(QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact))) + "}");
    }

    // A JSON-RPC answer of ganache's.
    QJsonValue rpc(const std::string &method, const std::string &params = "[]")
    {
        return QJsonDocument::fromJson("[" + QByteArray::fromStdString(node->Rpc(method, params)) + "]").array().at(0);
    }
    static QString decimal(const QJsonValue &quantity)
    {
        return QString::number(quantity.toString().mid(2).toULongLong(nullptr, 16));
    }
    // The explorer's record of a mined transaction, made from ganache's transaction, receipt and
    // block.
    QJsonObject historyRecord(const QString &hash)
    {
        const std::string id = "[\"" + hash.toStdString() + "\"]";
        const QJsonObject tx = rpc("eth_getTransactionByHash", id).toObject();
        const QJsonObject receipt = rpc("eth_getTransactionReceipt", id).toObject();
        const QJsonObject block = rpc("eth_getBlockByNumber", "[\"" + receipt.value("blockNumber").toString().toStdString() + "\",false]").toObject();
        const quint64 confirmations = decimal(rpc("eth_blockNumber")).toULongLong() - decimal(receipt.value("blockNumber")).toULongLong() + 1;
        return {{"blockNumber", decimal(receipt.value("blockNumber"))},
                {"timeStamp", decimal(block.value("timestamp"))},
                {"hash", receipt.value("transactionHash")},
                {"nonce", decimal(tx.value("nonce"))},
                {"from", receipt.value("from")},
                {"to", receipt.value("to")},
                {"value", decimal(tx.value("value"))},
                {"gas", decimal(tx.value("gas"))},
                {"gasPrice", decimal(tx.value("gasPrice"))},
                {"gasUsed", decimal(receipt.value("gasUsed"))},
                {"isError", "0"},
                {"txreceipt_status", decimal(receipt.value("status"))},
                {"input", tx.value("input")},
                {"contractAddress", ""},
                {"confirmations", QString::number(confirmations)}};
    }

    // A transaction list of a test's own over the emulated device, with its settings and parameters.
    struct SendModel {
        ScriptedDeviceSource source;
        std::optional<KtSettings> settings;
        KtTransactionParameters parameters{ nullptr };
        std::optional<KtTransactions> model;
        SendModel(KtLib* lib, uchar id)
        {
            settingstest::setProgramNames();
            source.setId(id, QByteArray::fromHex("0e0e0e0e"));
            settings.emplace(&source);
            source.select(id);
            model.emplace(lib, &*settings, nullptr, nullptr, nullptr, &parameters, nullptr, nullptr);
        }
    };

    // The unsigned bytes of a transfer of amount wei from the device's wallet to ganache's account
    // of that number, made by the list's model with the node's chain.
    void unsignedTransfer(SendModel& send, int account, quint64 amount, QByteArray* bytes)
    {
        QVERIFY(txtest::makeCurrent(*lib, id));
        QCOMPARE(device->run("signer evm"), QStringLiteral("ok"));
        TPEthereum* e = send.parameters.ethereum();
        e->setDestination(QString::fromStdString(node->Accounts()[account].address));
        e->setAmount(KtAmount(std::uint64_t(amount)));
        e->setGasLimit(KtAmount(std::uint64_t(21000)));
        e->setGasPrice(KtAmount(std::uint64_t(20000000000ull)));
        e->setChainId(qlonglong(node->ChainId()));
        QueuedSignalSpy unsignedSpy(&*send.model, &KtTransactions::unsignedTransactionGenerated);
        send.model->generateUnsignedTransaction(id, KtInfo::WT_ethereum, sender, true);
        QTRY_COMPARE_WITH_TIMEOUT(unsignedSpy.count(), 1, 60000);
        QCOMPARE(ErrorCode(unsignedSpy[0][0].value<ErrorCode>()), KtInfo::EC_NO_ERROR);
        *bytes = unsignedSpy[0][3].toByteArray();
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
        config = std::make_unique<settingstest::ConfigFolder>();
        // Read by the library when it opens the device.
        qputenv("KETTARA_DEVICE_USER_WAIT_MS", QByteArray::number(kUserWaitMs));
        const QString problem = signer.startOnNode(QStringLiteral("road"), *node, "/dev/hidraw61");
        qunsetenv("KETTARA_DEVICE_USER_WAIT_MS");
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        device = signer.device.get();
        lib = signer.lib;
        id = signer.id;
        sender = signer.address;
        QCOMPARE(sender.toLower(), QString::fromStdString(node->Accounts()[0].address.substr(2)).toLower());
    }

    void cleanupTestCase()
    {
        device = nullptr;
        lib = nullptr;
        QVERIFY(signer.stop());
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
        // The wallet's history comes from the explorer, which the fixture server plays (not the
        // built-in one on the internet); ganache stays the node.
        QCOMPARE(lib->SetWebServiceInfo(KtInfo::WT_ethereum, KtInfo::WS_EtherScan,
                                        {QString::fromStdString(server->Url("good", "/api", "127.0.0.1")), QString(), QString(), QString()},
                                        {QString::fromStdString(node->Url()), QString(), QString()}),
                 KtInfo::EC_NO_ERROR);
        TestDevices devices(id);
        devices.walletTypes = {int(KtInfo::WT_ethereum)};
        KtCurrencies currencies(lib, &settings, &devices);
        lib->setCurrentDevice(id);
        QTRY_VERIFY_WITH_TIMEOUT(currencies.isFilled() && currencies.rowCount() > 0, 20000);
        sendtest::Wallets wallets;
        wallets.rows = {{KtInfo::WT_ethereum, sender, QStringLiteral("main")}};
        KtTransactionParameters parameters(nullptr);
        KtTransactions model(lib, &settings, nullptr, &wallets, &currencies, &parameters, nullptr, nullptr);
        QVERIFY(txtest::makeCurrent(*lib, id));
        qint64 ms = 1000000;
        model.setMonotonicClock([&ms] { return ms; });
        model.setTimerSecond(10); // the 15 s drain every 150 ms
        txtest::Selection selection;
        selection.add({KtInfo::WT_ethereum, sender, {sender.toLower(), "0x" + sender.toLower()}});
        // The explorer knows nothing of the wallet yet: its first request, unanswered, gives the
        // head of the explorer's requests, its empty lists are routed, and the list asked again.
        model.selectWallets(&selection.proxy);
        QTRY_VERIFY_WITH_TIMEOUT(!explorerUrl(QStringLiteral("tokennfttx")).isEmpty(), 30000);
        const QString nftUrl = explorerUrl(QStringLiteral("tokennfttx"));
        const QString head = nftUrl.left(nftUrl.indexOf(QStringLiteral("&module=")));
        const QString listStart = head + QStringLiteral("&sort=desc&module=account&action=txlist&");
        routeExplorer(head + QStringLiteral("&module=account&action=tokennfttx&"), {});
        routeExplorer(listStart, {});
        model.updateTransactionList();
        QTRY_VERIFY_WITH_TIMEOUT(explorerListRequests() >= 1, 30000);
        // The backend's chain information names ganache's network: after each of the library's
        // answers (which the list asks for again as histories come in, and which name the main
        // network) as well.
        currencyExtraInfoS info{};
        info.family.evm.chainId = node->ChainId();
        currencies.onCurrencyExtraInfoFilled(KtInfo::EC_NO_ERROR, {{KtInfo::WT_ethereum, info}});
        connect(lib, &KtLib::currencyExtraInfoFilled, &currencies,
                [&] { currencies.onCurrencyExtraInfoFilled(KtInfo::EC_NO_ERROR, {{KtInfo::WT_ethereum, info}}); }, Qt::QueuedConnection);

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

        // A history answer that comes while the signed transaction waits to be sent does not list
        // it: it has not been sent (the list's answer is merged before this spy hears of it).
        QueuedSignalSpy listed(lib, &KtLib::transactionsFilled);
        model.updateTransactionList();
        QTRY_VERIFY_WITH_TIMEOUT(!listed.isEmpty(), 30000);
        QVERIFY(model.rowsWithHash(key).isEmpty());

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

        // The node mined it; another account pays the wallet, and more blocks confirm both. The
        // explorer's list of the wallet holds the node's records of the two.
        QTest::qWait(300);
        QVERIFY(model.pendingStatusChecks().size() >= 1);
        const rapidjson::Document paid = node->Command("{\"cmd\":\"send\",\"from\":2,\"to\":\"0x" + sender.toLower().toStdString() + "\",\"value\":\"777000000000\"}");
        QCOMPARE(paid["status"].GetInt(), 1);
        const QString incoming = QString::fromUtf8(paid["hash"].GetString()).mid(2); // rows drop the "0x"
        for (int i = 0; i < 3; ++i)
            node->Rpc("evm_mine");
        const QJsonObject sentRecord = historyRecord("0x" + key.toLower()), paidRecord = historyRecord("0x" + incoming);
        QCOMPARE(sentRecord.value("confirmations").toString(), QStringLiteral("5"));
        routeExplorer(listStart + "address=0x" + sender.toLower() + u'&', {sentRecord, paidRecord});
        const int asked = explorerListRequests();

        // 20 s later the status check finds it and finishes the row (the model's clock runs on
        // while it waits: a history answer may queue another check). The library answers a
        // history asked again within 15 s from its cache, so the list's refresh reaches the
        // explorer once that has lapsed; it takes the node's records in through the history
        // merge: the sent row is finished with the history's confirmations, and the payment,
        // which only the history knows, is shown beside it.
        ms += 20000;
        QVERIFY(QTest::qWaitFor(
            [&] {
                ms += 500;
                return model.trackedStatusIds().value(KtInfo::WT_ethereum).isEmpty() && model.pendingStatusChecks().isEmpty();
            },
            30000));
        QTRY_COMPARE_WITH_TIMEOUT(model.index(model.rowsWithHash(key).value(0, 0), 0).data(KtTransactions::StatusRole).toUInt(),
                                  uint(KtInfo::TS_Finished), 30000);
        QTimer refresher;
        connect(&refresher, &QTimer::timeout, &model, &KtTransactions::updateTransactionList);
        refresher.start(1000);
        QTRY_VERIFY_WITH_TIMEOUT(explorerListRequests() > asked, 90000);
        refresher.stop();
        QTRY_COMPARE_WITH_TIMEOUT(model.rowsWithHash(incoming.toUpper()).size(), 1, 30000);
        QCOMPARE(model.rowsWithHash(key).size(), 1);
        const QModelIndex sentRow = model.index(model.rowsWithHash(key).at(0), 0);
        QTRY_COMPARE_WITH_TIMEOUT(sentRow.data(KtTransactions::StatusRole).toUInt(), uint(KtInfo::TS_Finished), 30000);
        QCOMPARE(sentRow.data(KtTransactions::ConfirmationsRole).value<KtAmount>(), KtAmount(std::uint64_t(5)));
        QCOMPARE(sentRow.data(KtTransactions::TransactionDirectionRole).toUInt(), uint(KtInfo::TD_Sent));
        const QModelIndex paidRow = model.index(model.rowsWithHash(incoming.toUpper()).at(0), 0);
        QCOMPARE(paidRow.data(KtTransactions::TransactionDirectionRole).toUInt(), uint(KtInfo::TD_Received));
        QCOMPARE(paidRow.data(KtTransactions::AmountRole).value<KtAmount>(), KtAmount(std::uint64_t(777000000000ull)));
        QCOMPARE(paidRow.data(KtTransactions::StatusRole).toUInt(), uint(KtInfo::TS_Finished));
        QCOMPARE(paidRow.data(KtTransactions::ConfirmationsRole).value<KtAmount>(), KtAmount(std::uint64_t(4)));
        QCOMPARE(paidRow.data(KtTransactions::FromRole).toString().toLower(), QString::fromStdString(node->Accounts()[2].address.substr(2)).toLower());
        // The record was written again with the node's status.
        QVERIFY(settings.readSetting("curDevice.transactions." + key).toString().section(QStringLiteral(";;"), 9, 9).endsWith(QStringLiteral("_0")));
    }

    void litecoinRoadAndSpeedup()
    {
        if (!ktest::LitecoinRegtestNode::Installed())
            QFAIL("litecoind and litecoin-cli (Debian package litecoind, which scripts/setup installs) are not installed");
        ktest::LitecoinRegtestNode ltcNode;
        QVERIFY2(ltcNode.Start("-disablewallet -txindex -mempoolreplacement=1"), "litecoind did not start");
        struct Stop {
            ktest::LitecoinRegtestNode &n;
            ~Stop() { n.Stop(); }
        } stop{ltcNode};
        QByteArray secret(32, '\0');
        for (char &c : secret)
            c = char(ktest::rng()() & 0xFF);
        const QString address = device->run("wallet LiteCoi1 " + hexOf(secret));
        QVERIFY2(!address.startsWith("error"), qPrintable(address));
        const auto hash = ktest::runOracle("bitcoin_family.js", {"keyhash ltc " + hexOf(secret)});
        QVERIFY(hash && hash->size() == 1);
        const std::string script = "76a914" + hash->at(0).toStdString() + "88ac";
        // Two coinbase outputs to the wallet, matured.
        ltcNode.Cli("generatetodescriptor 2 \"raw(" + script + ")\"");
        ltcNode.Cli("generatetodescriptor 101 \"raw(0014" + std::string(40, '1') + ")\"");
        const QJsonObject scan = QJsonDocument::fromJson(QByteArray::fromStdString(ltcNode.Cli("scantxoutset start '[\"raw(" + script + ")\"]'"))).object();
        QList<KtLib::unspentTxS> outputs;
        for (const QJsonValue &u : scan.value("unspents").toArray()) {
            KtLib::unspentTxS out;
            out.txId = u.toObject().value("txid").toString();
            out.outputIndex = u.toObject().value("vout").toInt();
            out.amount = uint256_t(std::uint64_t(u.toObject().value("amount").toDouble() * 1e8 + 0.5));
            out.outputs = {{uint256_t(), QString()}};
            out.addressType = KtInfo::AT_PKH;
            outputs.append(out);
        }
        QCOMPARE(outputs.size(), 2);
        // The backend serves the previous transactions from the node and records broadcasts.
        std::string previous = "[";
        for (const KtLib::unspentTxS &u : outputs.mid(0, 1))
            previous += std::string(previous.size() > 1 ? "," : "") + "{\"txHash\":\"" + u.txId.toStdString() + "\",\"hexStr\":\""
                + ltcNode.Cli("getrawtransaction " + u.txId.toStdString()) + "\"}";
        const std::string previousBody = "{\"errorCode\":null,\"responseBody\":" + previous + "]}";
        server->Route("\"method\":\"POST\",\"path\":\"/api-live/blockChain/LTC/getRawTransaction\",\"reply\":{\"status\":200,\"body\":"
                      + ktest::quote(QString::fromStdString(previousBody)) + "}");
        server->Route("\"method\":\"POST\",\"path\":\"/api-live/blockChain/LTC/sendTransaction\",\"reply\":{\"status\":200,\"body\":"
                      + ktest::quote(QStringLiteral("{\"errorCode\":null,\"responseBody\":\"ok\"}")) + "}");
        QCOMPARE(device->run("signer bitcoin"), QStringLiteral("ok"));
        QCOMPARE(lib->SelectWebService(KtInfo::WT_liteCoin, KtInfo::WS_halvern), KtInfo::EC_NO_ERROR);

        settingstest::setProgramNames();
        ScriptedDeviceSource source;
        source.setId(id, QByteArray::fromHex("0e0e0e0e"));
        KtSettings settings(&source);
        source.select(id);
        TestDevices devices(id);
        devices.walletTypes = {int(KtInfo::WT_liteCoin)};
        KtCurrencies currencies(lib, &settings, &devices);
        lib->setCurrentDevice(id);
        currencies.onRefresh(); // the device is current already
        QTRY_VERIFY_WITH_TIMEOUT(currencies.isFilled() && currencies.rowCount() > 0, 20000);
        sendtest::Wallets wallets;
        wallets.rows = {{KtInfo::WT_liteCoin, address, QStringLiteral("ltc")}};
        KtTransactionParameters parameters(nullptr);
        KtTransactions model(lib, &settings, nullptr, &wallets, &currencies, &parameters, nullptr, nullptr);
        QVERIFY(txtest::makeCurrent(*lib, id));
        emit lib->unspentTransactionsFilled(KtInfo::EC_NO_ERROR, KtInfo::WT_liteCoin, address, outputs, QString());

        // Signs the unsigned bytes on the device, broadcasts them and hands what the fixture
        // received to the node; the transaction's id.
        int broadcasts = 0;
        auto signAndSend = [&](const QByteArray &unsignedBytes, const QString &replacing, QString *txId, QJsonObject *decoded, QString *verdict) {
            QueuedSignalSpy signedSpy(&model, &KtTransactions::transactionGenerated);
            model.signTransactionData(id, KtInfo::WT_liteCoin, unsignedBytes, address, QString(), KtAmount(std::uint64_t(0)));
            QVERIFY(QTest::qWaitFor([&] { return signedSpy.count() == 1; }, 60000));
            QCOMPARE(int(signedSpy[0][0].value<ErrorCode>()), 0x9000);
            const QByteArray bytes = signedSpy[0][3].toByteArray();
            QCOMPARE(lib->TransactionIdFromData(KtInfo::WT_liteCoin, bytes, txId), KtInfo::EC_NO_ERROR);
            QueuedSignalSpy sentSpy(&model, &KtTransactions::transactionSent);
            model.sendTransaction(KtInfo::WT_liteCoin, bytes, KtAmount(std::uint64_t(0)), false, replacing);
            QVERIFY(QTest::qWaitFor([&] { return sentSpy.count() == 1; }, 60000));
            QCOMPARE(int(sentSpy[0][0].value<ErrorCode>()), 0x9000);
            QVERIFY(!settings.readSetting("curDevice.transactions." + txId->toUpper()).isNull());
            QStringList bodies;
            const rapidjson::Document log = server->Log();
            for (const auto &entry : log.GetArray())
                if (entry.HasMember("url") && QString::fromUtf8(entry["url"].GetString()) == "/api-live/blockChain/LTC/sendTransaction" && entry["body"].IsString())
                    bodies.append(QJsonDocument::fromJson(entry["body"].GetString()).object().value("hexStr").toString());
            QCOMPARE(bodies.size(), ++broadcasts);
            QCOMPARE(bodies.last().toLower(), hexOf(bytes));
            *decoded = QJsonDocument::fromJson(QByteArray::fromStdString(ltcNode.Cli("decoderawtransaction " + bodies.last().toStdString()))).object();
            const std::string accepted = ltcNode.Cli("sendrawtransaction " + bodies.last().toStdString() + " 2>&1");
            *verdict = QString::fromStdString(accepted).toLower();
        };

        const uint256_t first = outputs.at(0).amount;
        TPBitcoin *b = parameters.bitcoin();
        b->setDestination(address);
        b->setAmount(KtAmount(first - uint256_t(200000)));
        b->setFee(KtAmount(std::uint64_t(100000)));
        b->setInputs({chosenInputS{outputs.at(0).txId, outputs.at(0).outputIndex, first, address, 2}});
        QSignalSpy checked(&model, &KtTransactions::transactionCheckStatus);
        model.checkTransaction(id, KtInfo::WT_liteCoin, address, b->amount(), address, b->fee());
        QTRY_COMPARE(checked.count(), 1);
        QCOMPARE(checked.at(0).at(0).value<KtInfo::TransactionErrorE>(), KtInfo::TE_noError);
        QueuedSignalSpy unsignedSpy(&model, &KtTransactions::unsignedTransactionGenerated);
        model.generateUnsignedTransaction(id, KtInfo::WT_liteCoin, address, false);
        QTRY_COMPARE_WITH_TIMEOUT(unsignedSpy.count(), 1, 60000);
        QCOMPARE(int(unsignedSpy[0][0].value<ErrorCode>()), 0x9000);
        QString firstId, verdict;
        QJsonObject firstTx;
        signAndSend(unsignedSpy[0][3].toByteArray(), QString(), &firstId, &firstTx, &verdict);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(verdict, firstId.toLower());
        // It signals that it may be replaced.
        QCOMPARE(firstTx.value("vin").toArray().at(0).toObject().value("sequence").toInteger(), 0xFFFFFFFDll);
        const QString firstKey = firstId.toUpper();
        QCOMPARE(model.rowsWithHash(firstKey).size(), 1);

        // The speed-up: a higher fee, the first one's input and the second output.
        b->setAmount(KtAmount(first - uint256_t(200000)));
        b->setFee(KtAmount(std::uint64_t(150000)));
        model.generateUnsignedSpeedupTransaction(id, KtInfo::WT_liteCoin, firstKey, false);
        QTRY_COMPARE_WITH_TIMEOUT(unsignedSpy.count(), 2, 60000);
        QCOMPARE(int(unsignedSpy[1][0].value<ErrorCode>()), 0x9000);
        QString secondId;
        QJsonObject secondTx;
        signAndSend(unsignedSpy[1][3].toByteArray(), firstKey, &secondId, &secondTx, &verdict);
        if (QTest::currentTestFailed())
            return;
        // The replacement spends the first one's input and pays the higher fee.
        QCOMPARE(secondTx.value("vin").toArray().at(0).toObject().value("txid"), firstTx.value("vin").toArray().at(0).toObject().value("txid"));
        QCOMPARE(secondTx.value("vin").toArray().at(0).toObject().value("vout"), firstTx.value("vin").toArray().at(0).toObject().value("vout"));
        QCOMPARE(secondTx.value("vin").toArray().size(), 1);
        auto paid = [](const QJsonObject &tx) {
            qint64 sum = 0;
            for (const QJsonValue &out : tx.value("vout").toArray())
                sum += qint64(out.toObject().value("value").toDouble() * 1e8 + 0.5);
            return sum;
        };
        QCOMPARE(paid(firstTx) - paid(secondTx), qint64(50000));
        // The node takes the replacement: its mempool holds it alone.
        QCOMPARE(verdict, secondId.toLower());
        const QJsonArray mempool = QJsonDocument::fromJson(QByteArray::fromStdString(ltcNode.Cli("getrawmempool"))).array();
        QCOMPARE(mempool.size(), 1);
        QCOMPARE(mempool.at(0).toString().toLower(), secondId.toLower());
        QCOMPARE(settings.readSetting("curDevice.txReplacements." + firstKey).toString(), secondId.toUpper());
        QCOMPARE(model.rowsWithHash(secondId.toUpper()).size(), 1);
        QCOMPARE(model.index(model.rowsWithHash(secondId.toUpper()).at(0), 0).data(KtTransactions::AllHashesRole).toStringList(),
                 QStringList({firstKey, secondId.toUpper()}));
        QVERIFY(!settings.readSetting("curDevice.transactions." + firstKey).isNull());

        // The node mines the replacement, confirmed as the settings want it.
        const QString secondKey = secondId.toUpper();
        const QJsonObject info = QJsonDocument::fromJson(QByteArray::fromStdString(
            ltcNode.Cli("getdescriptorinfo \"raw(0014" + std::string(40, '2') + ")\""))).object();
        const QJsonArray payee = QJsonDocument::fromJson(QByteArray::fromStdString(
            ltcNode.Cli("deriveaddresses \"" + info.value("descriptor").toString().toStdString() + "\""))).array();
        QCOMPARE(payee.size(), 1);
        ltcNode.Cli("generatetoaddress " + std::to_string(settings.confirmationsForConfirmed()) + " " + payee.at(0).toString().toStdString());
        QCOMPARE(QJsonDocument::fromJson(QByteArray::fromStdString(ltcNode.Cli("getrawmempool"))).array().size(), 0);
        const QJsonObject mined = QJsonDocument::fromJson(QByteArray::fromStdString(ltcNode.Cli("getrawtransaction " + secondId.toStdString() + " true"))).object();
        QCOMPARE(mined.value("confirmations").toInt(), int(settings.confirmationsForConfirmed()));
        // Not the first one: the node dropped it.
        QVERIFY(ltcNode.Cli("getrawtransaction " + firstId.toStdString() + " true 2>&1").find("No such") != std::string::npos);

        // The backend's history of the wallet is the node's record of the replacement: the input
        // it spent and its outputs (all to the wallet), with the node's confirmations and time.
        QJsonArray minedOutputs;
        for (const QJsonValue &out : mined.value("vout").toArray()) {
            QCOMPARE(out.toObject().value("scriptPubKey").toObject().value("hex").toString(), QString::fromStdString(script));
            minedOutputs.append(QJsonObject{{"address", address},
                                            {"amount", QString::number(qint64(out.toObject().value("value").toDouble() * 1e8 + 0.5))},
                                            {"vOut", out.toObject().value("n").toInt()}});
        }
        const QJsonObject record{{"id", mined.value("txid").toString()},
                                 {"time", QString::number(mined.value("blocktime").toInteger())},
                                 {"size", mined.value("size").toInt()},
                                 {"confirmations", mined.value("confirmations").toInt()},
                                 {"inputs", QJsonArray{QJsonObject{{"address", address}, {"amount", QString::fromStdString(first.str())}}}},
                                 {"outputs", minedOutputs}};
        const QString history = "{\"errorCode\":null,\"responseBody\":" + QString::fromUtf8(QJsonDocument(QJsonArray{record}).toJson(QJsonDocument::Compact)) + "}";
        server->Route("\"method\":\"POST\",\"path\":\"/api-live/blockChain/LTC/getTransactions\",\"reply\":{\"status\":200,\"body\":"
                      + ktest::quote(history) + "}");

        // The history of the selected wallet merges it: the chain has ended, the earlier record,
        // its row and the chain are gone, in the file as well, and the replacement is finished.
        txtest::Selection selection;
        selection.add({KtInfo::WT_liteCoin, address, {address}});
        model.selectWallets(&selection.proxy);
        QTRY_COMPARE_WITH_TIMEOUT(txtest::addressesAskedAt(*server, "/api-live/blockChain/LTC/getTransactions").size(), 1, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(model.rowsWithHash(secondKey).size() == 1
                                     && model.index(model.rowsWithHash(secondKey).at(0), 0).data(KtTransactions::StatusRole).toUInt() == uint(KtInfo::TS_Finished),
                                 30000);
        const QModelIndex done = model.index(model.rowsWithHash(secondKey).at(0), 0);
        QCOMPARE(done.data(KtTransactions::AllHashesRole).toStringList(), QStringList({secondKey}));
        QVERIFY(model.rowsWithHash(firstKey).isEmpty());
        bool found = true;
        model.pendingTransaction(firstKey, &found);
        QVERIFY(!found);
        QVERIFY(settings.readSetting("curDevice.transactions." + firstKey).isNull());
        QVERIFY(settings.readSetting("curDevice.txReplacements." + firstKey).isNull());
        ScriptedDeviceSource other;
        other.setId(id, QByteArray::fromHex("0e0e0e0e"));
        KtSettings fromFile(&other);
        other.select(id);
        QVERIFY(fromFile.readSetting("curDevice.transactions." + firstKey).isNull());
        QVERIFY(fromFile.readSetting("curDevice.txReplacements." + firstKey).isNull());
        QVERIFY(!fromFile.readSetting("curDevice.transactions." + secondKey).isNull());

        // Another's payment to the wallet waits in the pool (from a key of the test's, mined to
        // and matured) while a send that spends the second coinbase output whole (no change) waits
        // too; its speed-up needs another input. The backend's list with the waiting outputs holds
        // that payment first, its filtered list the replacement's outputs in a block: the speed-up
        // takes one of those, and the node takes it in the send's place.
        QByteArray otherSecret(32, '\0');
        for (char& c : otherSecret)
            c = char(ktest::rng()() & 0xFF);
        const auto payer = ktest::runOracle("bitcoin_family.js",
            { "keyhash ltc " + hexOf(otherSecret), "wif ltc " + hexOf(otherSecret) + " 1 ef" });
        QVERIFY(payer && payer->size() == 2);
        const std::string otherScript = "76a914" + payer->at(0).toStdString() + "88ac";
        ltcNode.Cli("generatetodescriptor 1 \"raw(" + otherScript + ")\"");
        ltcNode.Cli("generatetodescriptor 100 \"raw(0014" + std::string(40, '1') + ")\"");
        const QJsonArray otherCoins = QJsonDocument::fromJson(
            QByteArray::fromStdString(ltcNode.Cli("scantxoutset start '[\"raw(" + otherScript + ")\"]'")))
                                          .object()
                                          .value("unspents")
                                          .toArray();
        QCOMPARE(otherCoins.size(), 1);
        // The wallet's address as the regtest node writes it.
        const QJsonObject walletDescriptor = QJsonDocument::fromJson(
            QByteArray::fromStdString(ltcNode.Cli("getdescriptorinfo \"raw(" + script + ")\"")))
                                                 .object();
        const QJsonArray walletAddress = QJsonDocument::fromJson(
            QByteArray::fromStdString(ltcNode.Cli(
                "deriveaddresses \"" + walletDescriptor.value("descriptor").toString().toStdString() + "\"")))
                                             .array();
        QCOMPARE(walletAddress.size(), 1);
        const std::string paying = ltcNode.Cli("createrawtransaction '[{\"txid\":\""
            + otherCoins.at(0).toObject().value("txid").toString().toStdString() + "\",\"vout\":0}]' '[{\""
            + walletAddress.at(0).toString().toStdString() + "\":1.0}]'");
        const QJsonObject signedPayment
            = QJsonDocument::fromJson(QByteArray::fromStdString(ltcNode.Cli("signrawtransactionwithkey "
                                          + paying + " '[\"" + payer->at(1).toStdString() + "\"]'")))
                  .object();
        QVERIFY2(signedPayment.value("complete").toBool(), paying.c_str());
        const std::string incoming
            = ltcNode.Cli("sendrawtransaction " + signedPayment.value("hex").toString().toStdString() + " 0");
        QCOMPARE(incoming.size(), size_t(64));

        auto output = [&](const QString& txId, int index, qint64 amount) {
            KtLib::unspentTxS u;
            u.txId = txId;
            u.outputIndex = index;
            u.amount = uint256_t(std::uint64_t(amount));
            u.outputs = { { uint256_t(), QString() } };
            u.addressType = KtInfo::AT_PKH;
            return u;
        };
        QList<KtLib::unspentTxS> inBlocks;
        for (const QJsonValue& out : mined.value("vout").toArray())
            inBlocks.append(output(secondId.toLower(), out.toObject().value("n").toInt(),
                qint64(out.toObject().value("value").toDouble() * 1e8 + 0.5)));
        const KtLib::unspentTxS waitingPayment = output(QString::fromStdString(incoming), 0, 100000000);
        auto unspentBody = [&](const QList<KtLib::unspentTxS>& list) {
            QJsonArray entries;
            for (const KtLib::unspentTxS& u : list)
                entries.append(
                    QJsonObject{ { "address", address }, { "txHash", u.txId }, { "vOut", u.outputIndex },
                        { "amount", QString::fromStdString(u.amount.str()) }, { "type", 16 } });
            return ktest::quote("{\"errorCode\":null,\"responseBody\":"
                + QString::fromUtf8(QJsonDocument(entries).toJson(QJsonDocument::Compact)) + "}");
        };
        // The previous transactions of the inputs a generation asks for, in its order.
        auto servePrevious = [&](const std::vector<std::string>& ids) {
            std::string joined, entries;
            for (const std::string& tx : ids) {
                joined += (joined.empty() ? "" : ",") + tx;
                entries += std::string(entries.empty() ? "" : ",") + "{\"txHash\":\"" + tx
                    + "\",\"hexStr\":\"" + ltcNode.Cli("getrawtransaction " + tx) + "\"}";
            }
            server->Route("\"method\":\"POST\",\"path\":\"/api-live/blockChain/LTC/"
                          "getRawTransaction\",\"bodyContains\":"
                + ktest::quote(QString::fromStdString("\"txHash\":\"" + joined + "\""))
                + ",\"reply\":{\"status\":200,\"body\":"
                + ktest::quote(
                    QString::fromStdString("{\"errorCode\":null,\"responseBody\":[" + entries + "]}"))
                + "}");
        };
        const std::string spentWhole = outputs.at(1).txId.toStdString();
        // The program may list a replacement's inputs in either order.
        servePrevious({ spentWhole });
        for (const std::string& added : { secondId.toLower().toStdString(), incoming }) {
            servePrevious({ spentWhole, added });
            servePrevious({ added, spentWhole });
        }
        server->Route("\"method\":\"POST\",\"path\":\"/api-live/blockChain/LTC/"
                      "getUnspent\",\"reply\":{\"status\":200,\"body\":"
            + unspentBody(inBlocks) + "}");
        server->Route(
            "\"method\":\"POST\",\"path\":\"/api-live/blockChain/LTC/"
            "getUnspent\",\"bodyContains\":\"ignoreMempoolFilter\",\"reply\":{\"status\":200,\"body\":"
            + unspentBody(QList<KtLib::unspentTxS>{ waitingPayment } + inBlocks) + "}");

        const uint256_t whole = outputs.at(1).amount;
        b->setDestination(address);
        b->setAmount(KtAmount(whole - uint256_t(100000)));
        b->setFee(KtAmount(std::uint64_t(100000)));
        b->setInputs({ chosenInputS{ outputs.at(1).txId, outputs.at(1).outputIndex, whole, address, 2 } });
        model.generateUnsignedTransaction(id, KtInfo::WT_liteCoin, address, false);
        QTRY_COMPARE_WITH_TIMEOUT(unsignedSpy.count(), 3, 60000);
        QCOMPARE(int(unsignedSpy[2][0].value<ErrorCode>()), 0x9000);
        QString thirdId;
        QJsonObject thirdTx;
        signAndSend(unsignedSpy[2][3].toByteArray(), QString(), &thirdId, &thirdTx, &verdict);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(verdict, thirdId.toLower());
        QCOMPARE(thirdTx.value("vout").toArray().size(), 1);

        // The speed-up form's request: the outputs with the waiting ones.
        QueuedSignalSpy listed(&model, &KtTransactions::unspentTransactionsFilled);
        model.fillUnspentTransactions(KtInfo::WT_liteCoin, address, true);
        QVERIFY(QTest::qWaitFor([&] { return listed.count() == 1; }, 30000));
        QCOMPARE(listed[0][3].toInt(), int(inBlocks.size()) + 1);
        // At a rate above the send's for the larger size.
        b->setAmount(KtAmount(whole - uint256_t(100000)));
        b->setFee(KtAmount(std::uint64_t(400000)));
        model.generateUnsignedSpeedupTransaction(id, KtInfo::WT_liteCoin, thirdId.toUpper(), false);
        QTRY_COMPARE_WITH_TIMEOUT(unsignedSpy.count(), 4, 60000);
        QCOMPARE(int(unsignedSpy[3][0].value<ErrorCode>()), 0x9000);
        QString fourthId;
        QJsonObject fourthTx;
        signAndSend(unsignedSpy[3][3].toByteArray(), thirdId.toUpper(), &fourthId, &fourthTx, &verdict);
        if (QTest::currentTestFailed())
            return;
        QStringList spent;
        for (const QJsonValue& in : fourthTx.value("vin").toArray())
            spent.append(in.toObject().value("txid").toString());
        QVERIFY2(!spent.contains(QString::fromStdString(incoming)), qPrintable(spent.join(u' ')));
        QVERIFY2(spent.contains(secondId.toLower()), qPrintable(spent.join(u' ')));
        QCOMPARE(verdict, fourthId.toLower());
        const QJsonArray pool
            = QJsonDocument::fromJson(QByteArray::fromStdString(ltcNode.Cli("getrawmempool"))).array();
        QCOMPARE(pool.size(), 2);
        QVERIFY(pool.contains(QJsonValue(fourthId.toLower())));
        QVERIFY(pool.contains(QJsonValue(QString::fromStdString(incoming))));
    }

    // The device refuses after the user's confirmation, or signs bytes the user did not confirm
    // (another recipient): the status reaches transactionGenerated and nothing is stored.
    void refusedOnTheDeviceStoresNothing_data()
    {
        QTest::addColumn<QString>("command"); // the emulator's command before the signing
        QTest::addColumn<QString>("after"); // the one that undoes it
        QTest::addColumn<int>("status");
        QTest::newRow("refused") << "auto 1 6985" << "auto 1" << 0x6985;
        QTest::newRow("another recipient signed") << "tamper <to>" << "signer evm" << 0x9D1A;
    }

    void refusedOnTheDeviceStoresNothing()
    {
        QFETCH(QString, command);
        QFETCH(QString, after);
        QFETCH(int, status);
        SendModel send(lib, id);
        KtTransactions& model = *send.model;
        QByteArray unsignedBytes;
        unsignedTransfer(send, 2, 1, &unsignedBytes);
        if (QTest::currentTestFailed())
            return;
        const int before = model.pendingTransactionCount();
        const QString to = QString::fromStdString(node->Accounts()[2].address).mid(2).toLower();
        QCOMPARE(device->run(QString(command).replace(QStringLiteral("<to>"), to)), QStringLiteral("ok"));
        QueuedSignalSpy signedSpy(&model, &KtTransactions::transactionGenerated);
        model.signTransactionData(
            id, KtInfo::WT_ethereum, unsignedBytes, sender, QString(), KtAmount(std::uint64_t(0)));
        QTRY_COMPARE_WITH_TIMEOUT(signedSpy.count(), 1, 60000);
        QCOMPARE(device->run(after), QStringLiteral("ok"));
        QCOMPARE(int(signedSpy[0][0].value<ErrorCode>()), status);
        QVERIFY(signedSpy[0][3].toByteArray().isEmpty());
        QCOMPARE(model.pendingTransactionCount(), before);
    }

    // The user never answers the signing on the device: the library gives the wait up at its
    // deadline and answers the device's own timeout status (whose words the send dialog shows),
    // nothing is stored or sent, the device holds nothing of it, and the next send, confirmed on
    // the device, is signed and sent.
    void aSigningLeftUnansweredEndsInTheTimeout()
    {
        SendModel send(lib, id);
        KtTransactions& model = *send.model;
        QByteArray unsignedBytes;
        unsignedTransfer(send, 3, 7, &unsignedBytes);
        if (QTest::currentTestFailed())
            return;
        const int before = model.pendingTransactionCount();
        const std::string to = node->Accounts()[3].address;

        QCOMPARE(device->run("auto -1"), QStringLiteral("ok"));
        QueuedSignalSpy givenUp(&model, &KtTransactions::transactionGenerated);
        QElapsedTimer waited;
        waited.start();
        model.signTransactionData(
            id, KtInfo::WT_ethereum, unsignedBytes, sender, QString(), KtAmount(std::uint64_t(0)));
        QCOMPARE(device->run("wait 1 30000"), QStringLiteral("ok"));
        QTRY_COMPARE_WITH_TIMEOUT(givenUp.count(), 1, kUserWaitMs + 60000);
        QVERIFY2(waited.elapsed() >= kUserWaitMs, qPrintable(QString::number(waited.elapsed())));
        QCOMPARE(givenUp[0][0].value<ErrorCode>(), KtInfo::EC_COMMAND_TIMEOUT);
        QVERIFY(givenUp[0][3].toByteArray().isEmpty());
        QCOMPARE(model.pendingTransactionCount(), before);
        QCOMPARE(device->run("unanswered"), QStringLiteral("0"));

        // The next one, which the user confirms, is signed and sent.
        QCOMPARE(device->run("auto 1"), QStringLiteral("ok"));
        QueuedSignalSpy signedSpy(&model, &KtTransactions::transactionGenerated);
        model.signTransactionData(
            id, KtInfo::WT_ethereum, unsignedBytes, sender, QString(), KtAmount(std::uint64_t(0)));
        QTRY_COMPARE_WITH_TIMEOUT(signedSpy.count(), 1, 60000);
        QCOMPARE(signedSpy[0][0].value<ErrorCode>(), KtInfo::EC_NO_ERROR);
        const QByteArray bytes = signedSpy[0][3].toByteArray();
        QString txId;
        QCOMPARE(lib->TransactionIdFromData(KtInfo::WT_ethereum, bytes, &txId), KtInfo::EC_NO_ERROR);
        QueuedSignalSpy sentSpy(&model, &KtTransactions::transactionSent);
        model.sendTransaction(KtInfo::WT_ethereum, bytes, KtAmount(std::uint64_t(0)), false, QString());
        QTRY_COMPARE_WITH_TIMEOUT(sentSpy.count(), 1, 60000);
        QCOMPARE(sentSpy[0][0].value<ErrorCode>(), KtInfo::EC_NO_ERROR);
        QCOMPARE(model.pendingTransactionCount(), before + 1);
        const QJsonValue mined
            = rpc("eth_getTransactionByHash", "[\"0x" + txId.toLower().toStdString() + "\"]");
        QCOMPARE(mined.toObject().value("to").toString().toLower(), QString::fromStdString(to).toLower());
        QCOMPARE(device->run("unanswered"), QStringLiteral("0"));
    }
};

QTEST_GUILESS_MAIN(KtTransactionsSendE2eTest)
#include "KtTransactionsSend_e2e_test.moc"
