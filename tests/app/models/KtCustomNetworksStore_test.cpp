// The stored form of custom networks: the seven fields, escapes that survive any text, the fields
// a short or damaged value falls back to, and the member names of the transfer object.

#include "models/CustomNetworkStore.h"

#include "support/ProgramTesting.h"

#include <QtTest>

class KtCustomNetworksStoreTest : public QObject {
    Q_OBJECT

private slots:
    void storedText()
    {
        StoredNetworkS network;
        network.name = QStringLiteral("My.Net");
        network.rpcUrl = QStringLiteral("a/b");
        network.ticker = QStringLiteral("MN");
        QCOMPARE(storedNetworkValue(network), QStringLiteral("My\\2eNet;;a\\2fb;;MN;;;;;;18;;4294967295"));
        network.type = 0x1001000;
        network.decimalPlaces = 9;
        network.explorerApiKey = QStringLiteral("k;");
        QCOMPARE(storedNetworkValue(network), QStringLiteral("My\\2eNet;;a\\2fb;;MN;;;;k\\;;;9;;16781312"));
    }

    void readBack_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<int>("type");
        QTest::newRow("custom") << "X;;r;;XT;;;;;;9;;4294967295" << QStringList{"X", "r", "XT", "", ""} << 9 << -1;
        QTest::newRow("three fields") << "X;;r;;XT" << QStringList{"X", "r", "XT", "", ""} << 18 << -1;
        QTest::newRow("built-in") << ";;https://rpc;;;;https://scan;;key;;18;;16781312"
                                  << QStringList{"", "https://rpc", "", "https://scan", "key"} << 18 << 0x1001000;
        QTest::newRow("decimals no number") << "X;;;;;;;;;;many" << QStringList{"X", "", "", "", ""} << 0 << -1;
        // A field ending in ";" and a literal "\2e" read back whole.
        QTest::newRow("semicolon at the end") << "a\\;;;b" << QStringList{"a;", "b", "", "", ""} << 18 << -1;
        QTest::newRow("literal escape text") << "\\\\2e;;\\\\" << QStringList{"\\2e", "\\", "", "", ""} << 18 << -1;
        QTest::newRow("empty") << "" << QStringList{"", "", "", "", ""} << 18 << -1;
    }
    void readBack()
    {
        QFETCH(QString, value);
        QFETCH(QStringList, texts);
        QFETCH(int, decimals);
        QFETCH(int, type);
        const StoredNetworkS n = readStoredNetwork(value);
        QCOMPARE(QStringList({n.name, n.rpcUrl, n.ticker, n.explorerUrl, n.explorerApiKey}), texts);
        QCOMPARE(n.decimalPlaces, decimals);
        QCOMPARE(n.type, type);
        QCOMPARE(n.isCustom(), type == -1);
    }

    // Texts of the characters that escapes are made of survive the store.
    void randomTextsSurvive()
    {
        const QString alphabet = QStringLiteral(";\\.2ef/\"ab");
        std::mt19937_64 &rng = ktest::rng();
        for (int round = 0; round < 2000; ++round) {
            StoredNetworkS network;
            QString *texts[] = {&network.name, &network.rpcUrl, &network.ticker, &network.explorerUrl,
                &network.explorerApiKey};
            for (QString *text : texts)
                for (int i = int(rng() % 8); i > 0; --i)
                    text->append(alphabet.at(qsizetype(rng() % alphabet.size())));
            network.decimalPlaces = int(rng() % 77);
            network.type = rng() % 2 ? -1 : qint32(rng() % 0x2000000);
            const QString value = storedNetworkValue(network);
            QCOMPARE(splitStoredFields(value).size(), 7);
            const StoredNetworkS back = readStoredNetwork(value);
            QCOMPARE(back.name, network.name);
            QCOMPARE(back.rpcUrl, network.rpcUrl);
            QCOMPARE(back.ticker, network.ticker);
            QCOMPARE(back.explorerUrl, network.explorerUrl);
            QCOMPARE(back.explorerApiKey, network.explorerApiKey);
            QCOMPARE(back.decimalPlaces, network.decimalPlaces);
            QCOMPARE(back.type, network.type);
        }
    }

    void memberNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("typePart");
        QTest::addColumn<qint64>("chainId");
        QTest::newRow("custom") << "Ethereum.888" << true << "Ethereum" << qint64(888);
        QTest::newRow("built-in") << "Polygon1.137" << true << "Polygon1" << qint64(137);
        QTest::newRow("no dot") << "Ethereum" << false << "" << qint64(0);
        QTest::newRow("two dots") << "Ethereum.1.2" << false << "" << qint64(0);
        QTest::newRow("chain id no number") << "Ethereum.x" << true << "Ethereum" << qint64(0);
        QTest::newRow("empty parts") << "." << true << "" << qint64(0);
    }
    void memberNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, ok);
        QFETCH(QString, typePart);
        QFETCH(qint64, chainId);
        QString part;
        qint64 id = -5;
        QCOMPARE(readStoredMemberName(name, &part, &id), ok);
        if (ok) {
            QCOMPARE(part, typePart);
            QCOMPARE(id, chainId);
        }
    }
};

QTEST_GUILESS_MAIN(KtCustomNetworksStoreTest)
#include "KtCustomNetworksStore_test.moc"
