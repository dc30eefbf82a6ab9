// Address case by chain and the plain-transfer NFT contracts.
#include <QTest>

#include "types/AddressRules.h"

#include <tamberlib/WalletTypes.h>

class AddressRulesTest : public QObject {
    Q_OBJECT

private slots:
    void caseByChain_data()
    {
        QTest::addColumn<quint32>("code");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("normalized");
        QTest::newRow("Solana keeps its case") << quint32(WT_solana) << "AbC"
                                               << "AbC";
        QTest::newRow("Velas native keeps its case") << quint32(WT_velasNative) << "AbC"
                                                     << "AbC";
        QTest::newRow("SPL token keeps its case") << quint32(WT_solanaSplCustom) << "AbC"
                                                  << "AbC";
        QTest::newRow("Ethereum upper case") << quint32(WT_ethereum) << "AbC"
                                             << "ABC";
        QTest::newRow("Bitcoin upper case") << quint32(WT_bitCoin) << "bc1qxy"
                                            << "BC1QXY";
        QTest::newRow("Cardano upper case") << quint32(WT_cardano) << "addr1q"
                                            << "ADDR1Q";
    }

    void caseByChain()
    {
        QFETCH(quint32, code);
        QFETCH(QString, text);
        QFETCH(QString, normalized);
        QCOMPARE(normalizeCaseForType(code, text), normalized);
        QCOMPARE(QString::fromStdString(normalizeCaseForType(code, text.toStdString())), normalized);
    }

    void upperCaseIgnoresTheProcessLocale()
    {
        // Only ASCII letters change in the byte form, whatever the locale.
        QCOMPARE(normalizeCaseForType(WT_ethereum, std::string("i\xc3\xa9z")), std::string("I\xc3\xa9Z"));
    }

    void transferNftContracts()
    {
        QVERIFY(isTransferNftContract(QString("06012c8cf97bead5deae237070f9587f8e7a266d")));
        QVERIFY(isTransferNftContract(QString("06012C8CF97BEAD5DEAE237070F9587F8E7A266D")));
        QVERIFY(isTransferNftContract(std::string("06012C8CF97BEAD5DEAE237070F9587F8E7A266D")));
        QVERIFY(!isTransferNftContract(QString("0x06012c8cf97bead5deae237070f9587f8e7a266d")));
        QVERIFY(!isTransferNftContract(QString("06012c8cf97bead5deae237070f9587f8e7a266")));
        QVERIFY(!isTransferNftContract(QString()));
    }
};

QTEST_GUILESS_MAIN(AddressRulesTest)
#include "AddressRules_test.moc"
