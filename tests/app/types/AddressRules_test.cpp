// Address case by chain and the plain-transfer NFT contracts.
#include <QTest>

#include "types/AddressRules.h"

#include <tamberlib/WalletTypes.h>

class AddressRulesTest : public QObject {
    Q_OBJECT

private slots:
    void caseByChain_data()
    {
        // The code column is a plain quint32 because some rows use codes written as numbers.
        // QFETCH must name the same types as these columns.
        QTest::addColumn<quint32>("code");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("normalized");
        // Solana addresses are Base58 text, where upper and lower case are different symbols, so a
        // change of case would name another address.
        QTest::newRow("Solana keeps its case") << quint32(WT_solana) << "AbC"
                                               << "AbC";
        QTest::newRow("Velas native keeps its case") << quint32(WT_velasNative) << "AbC"
                                                     << "AbC";
        QTest::newRow("SPL token keeps its case") << quint32(WT_solanaSplCustom) << "AbC"
                                                  << "AbC";
        QTest::newRow("Ethereum upper case") << quint32(WT_ethereum) << "AbC"
                                             << "ABC";
        // The texts are short fragments, not whole addresses: the function changes case by code
        // and does not check that the address is valid.
        QTest::newRow("Bitcoin upper case") << quint32(WT_bitCoin) << "bc1qxy"
                                            << "BC1QXY";
        QTest::newRow("Cardano upper case") << quint32(WT_cardano) << "addr1q"
                                            << "ADDR1Q";
        // EVM ids: "0x" and 64 hex digits lose the "0x", as the library names its own sends.
        const QString digits = "7a1f0c3e5b9d2846ae17c0b3f5d9e2a4c6b8d0f1e3a5c7b9d1f3e5a7c9b1d3f5";
        // 66 characters go in and 64 come out, in upper case.
        QTest::newRow("Ethereum id without 0x") << quint32(WT_ethereum) << "0x" + digits << digits.toUpper();
        // The prefix is recognised in either case.
        QTest::newRow("Ethereum id without 0X")
            << quint32(WT_ethereum) << "0X" + digits.toUpper() << digits.toUpper();
        QTest::newRow("Ethereum id already bare") << quint32(WT_ethereum) << digits << digits.toUpper();
        // This code and the next are plain numbers, so the id rule must reach beyond the named
        // chain constants.
        QTest::newRow("ERC20 token id") << quint32(0x21000003) << "0x" + digits << digits.toUpper();
        QTest::newRow("user-added EVM network id") << quint32(0x1021000) << "0x" + digits << digits.toUpper();
        QTest::newRow("Velas EVM id") << quint32(WT_velas) << "0x" + digits << digits.toUpper();
        // With 63 digits after the prefix the text is no id, so the prefix stays and is
        // upper-cased with the rest: "0x" becomes "0X".
        QTest::newRow("EVM text too short keeps its 0x")
            << quint32(WT_ethereum) << "0x" + digits.left(63) << "0X" + digits.left(63).toUpper();
        // The length is right here, but the last character is "g", so a check of length alone
        // would fail this row.
        QTest::newRow("EVM text not hex keeps its 0x") << quint32(WT_ethereum) << "0x" + digits.left(63) + "g"
                                                       << "0X" + digits.left(63).toUpper() + "G";
        // The same text as in the first Ethereum id row, so the code alone decides whether the
        // prefix goes.
        QTest::newRow("Bitcoin keeps a 0x")
            << quint32(WT_bitCoin) << "0x" + digits << "0X" + digits.toUpper();
    }

    void caseByChain()
    {
        QFETCH(quint32, code);
        QFETCH(QString, text);
        QFETCH(QString, normalized);
        // Both overloads, QString and std::string, must give the same answer for each row.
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
        // The match ignores case but takes in the whole text: 40 digits without a prefix. A "0x"
        // in front, a missing last digit (39) or an empty string makes it fail.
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
