// The text keys of wallet types: the documented examples, and the parser reading back every key
// that fullTypeString writes for the 52 table rows (with a contract and a network id).
#include <QTest>

#include "types/FullTypeText.h"

#include <tamberlib/WalletTypes.h>

class FullTypeTextTest : public QObject {
    Q_OBJECT

private slots:
    void fullTypeStrings_data()
    {
        QTest::addColumn<quint32>("code");
        QTest::addColumn<QString>("contract");
        QTest::addColumn<QString>("network");
        QTest::addColumn<QString>("text");
        QTest::newRow("fiat GBP") << quint32(0x1FE0010) << ""
                                  << ""
                                  << "FIAT~GBP";
        QTest::newRow("fiat EUR") << quint32(0x1FE0000) << ""
                                  << ""
                                  << "FIAT~EUR";
        QTest::newRow("fiat outside the table") << quint32(0x1FE0012) << ""
                                                << ""
                                                << "";
        QTest::newRow("all types") << quint32(WT_any_walletType) << ""
                                   << ""
                                   << "";
        QTest::newRow("no type") << quint32(WT_err_walletType) << ""
                                 << ""
                                 << "";
        QTest::newRow("kind without the custom flag") << quint32(0x3000000) << ""
                                                      << ""
                                                      << "";
        QTest::newRow("ERC20 token") << quint32(0x23000000) << "0xAb"
                                     << ""
                                     << "Ethereum~ERC20~0xAb";
        QTest::newRow("token index kept") << quint32(0x23000005) << "0xAb"
                                          << ""
                                          << "Ethereum~ERC20~0xAb";
        QTest::newRow("user-added network") << quint32(0x1021000) << ""
                                            << "7"
                                            << "EthCusto_7";
        QTest::newRow("user-added network, no id") << quint32(0x1021000) << ""
                                                   << ""
                                                   << "EthCusto";
        QTest::newRow("network id only for user-added networks") << quint32(WT_ethereum) << ""
                                                                 << "7"
                                                                 << "Ethereum";
        QTest::newRow("token on a user-added network") << quint32(0x23021000) << "0x2"
                                                       << "7"
                                                       << "EthCusto_7~ERC20~0x2";
        QTest::newRow("Bitcoin") << quint32(WT_bitCoin) << ""
                                 << ""
                                 << "BitCoin1";
        QTest::newRow("TRC10 token") << quint32(0x2E0A0000) << "x"
                                     << ""
                                     << "Tron___1~TRC10~x";
        QTest::newRow("TON") << quint32(0x160000) << ""
                             << ""
                             << "Ton____1";
        QTest::newRow("unknown family") << quint32(0x1C0000) << ""
                                        << ""
                                        << "";
    }

    void fullTypeStrings()
    {
        QFETCH(quint32, code);
        QFETCH(QString, contract);
        QFETCH(QString, network);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(fullTypeString(code, contract.toStdString(), network.toStdString())),
            text);
    }

    void recordFormClearsTheTokenIndex()
    {
        const KtInfo::walletTypeWithAddressS token(
            static_cast<KtInfo::WalletTypeE>(0x23000005), QString::fromUtf8("0xÄb"), QString());
        QCOMPARE(fullTypeString(token), QString::fromUtf8("Ethereum~ERC20~0xÄb"));
        const KtInfo::walletTypeWithAddressS any(KtInfo::WT_any_walletType);
        QCOMPARE(fullTypeString(any), QString());
        // "No type" (a default record) is no currency: not the euro that its bits would give
        // with the token index cleared.
        QCOMPARE(fullTypeString(KtInfo::walletTypeWithAddressS()), QString());
        const KtInfo::walletTypeWithAddressS network(static_cast<KtInfo::WalletTypeE>(0x1021000), {}, "5");
        QCOMPARE(fullTypeString(network), QString("EthCusto_5"));
    }

    void typeKeys_data()
    {
        QTest::addColumn<quint32>("code");
        QTest::addColumn<QString>("network");
        QTest::addColumn<QString>("text");
        QTest::newRow("ERC721 on Polygon") << quint32(0x2B002000) << ""
                                           << "Polygon1~ERC721";
        QTest::newRow("BEP2") << quint32(0x24080000) << ""
                              << "Bnb____1~BEP2";
        QTest::newRow("ERC20 on Ethereum") << quint32(0x23000000) << ""
                                           << "Ethereum~ERC20";
        QTest::newRow("kind without the flag") << quint32(0x3000000) << ""
                                               << "Ethereum~ERC20";
        QTest::newRow("network") << quint32(0x23021000) << "9"
                                 << "EthCusto_9~ERC20";
        QTest::newRow("plain type") << quint32(WT_solana) << ""
                                    << "Solana_1";
        QTest::newRow("fiat has no table name") << quint32(0x1FE0001) << ""
                                                << "";
    }

    void typeKeys()
    {
        QFETCH(quint32, code);
        QFETCH(QString, network);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(typeKeyString(code, network.toStdString())), text);
    }

    void parsing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<quint32>("code");
        QTest::addColumn<QString>("contract");
        QTest::addColumn<QString>("network");
        const quint32 fail = WT_err_walletType;
        QTest::newRow("type id in lower case") << "ethereum" << quint32(WT_ethereum) << ""
                                               << "";
        QTest::newRow("kind in lower case") << "Ethereum~erc721~0x1" << quint32(0x2B000000) << "0x1"
                                            << "";
        QTest::newRow("no ANY row") << "Ethereum~ANY" << fail << ""
                                    << "";
        QTest::newRow("fiat code is exact") << "FIAT~usd" << fail << ""
                                            << "";
        QTest::newRow("fiat") << "FIAT~USD" << quint32(0x1FE0001) << ""
                              << "";
        QTest::newRow("fiat without code") << "FIAT" << fail << ""
                                           << "";
        QTest::newRow("fiat prefix is exact") << "fiat~USD" << fail << ""
                                              << "";
        QTest::newRow("token on a user-added network")
            << "EthCusto_7~ERC20~0x2" << quint32(0x23020000) << "0x2"
            << "7";
        QTest::newRow("user-added network") << "EthCusto_7" << quint32(WT_ethCustom) << ""
                                            << "7";
        QTest::newRow("network id with underscores") << "EthCusto_my_net" << quint32(WT_ethCustom) << ""
                                                     << "my_net";
        QTest::newRow("custom row id is no key") << "E2Custom" << fail << ""
                                                 << "";
        QTest::newRow("type id with underscores") << "Tron___1~TRC10~x" << quint32(0x2E0A0000) << "x"
                                                  << "";
        QTest::newRow("TRC-20 on Tron") << "Tron___1~ERC20~T9y" << quint32(0x220A0000) << "T9y"
                                        << "";
        QTest::newRow("plain Tron") << "Tron___1" << quint32(WT_tron) << ""
                                    << "";
        QTest::newRow("kind without contract") << "Ethereum~ERC20" << quint32(WT_ethErc20Custom) << ""
                                               << "";
        QTest::newRow("unknown kind") << "Ethereum~ERC99~0x1" << fail << ""
                                      << "";
        QTest::newRow("empty") << "" << fail << ""
                               << "";
        QTest::newRow("only a separator") << "~" << fail << ""
                                          << "";
        QTest::newRow("unknown id") << "Nothing1" << fail << ""
                                    << "";
        QTest::newRow("id too short") << "Ether" << fail << ""
                                      << "";
    }

    void parsing()
    {
        QFETCH(QString, text);
        QFETCH(quint32, code);
        QFETCH(QString, contract);
        QFETCH(QString, network);
        const KtInfo::walletTypeWithAddressS parsed = fullTypeFromString(text);
        QCOMPARE(quint32(parsed.walletType), code);
        QCOMPARE(parsed.address, contract);
        QCOMPARE(parsed.network, network);
        QCOMPARE(quint32(fullTypeFromString(text.toStdString()).walletType), code);
    }

    // Every row, written with a contract and a network id, reads back as itself: the contract
    // stays with the custom-token rows, the network id with the user-added EVM rows.
    void everyRowReadsBack()
    {
        for (const walletTypeInfoS& row : walletTypeTable) {
            const std::string text = fullTypeString(row.code, "0xC0ffee", "42");
            const QString label = QString::fromStdString(text) + " " + QString::number(row.code, 16);
            QVERIFY2(!text.empty(), qPrintable(label));
            const KtInfo::walletTypeWithAddressS parsed = fullTypeFromString(text);
            QVERIFY2(quint32(parsed.walletType) == row.code, qPrintable(label));
            QCOMPARE(parsed.address, (row.code & WTM_customFlag) ? QString("0xC0ffee") : QString());
            QCOMPARE(
                parsed.network, (row.code & WTM_family) == BT_ethereumCustom ? QString("42") : QString());
        }
    }

    // The chain index of a user-added network is not part of its text.
    void userAddedNetworksReadBackWithoutTheirIndex()
    {
        QCOMPARE(
            quint32(fullTypeFromString(fullTypeString(0x1025000, "", "42")).walletType), quint32(0x1020000));
        const KtInfo::walletTypeWithAddressS token
            = fullTypeFromString(fullTypeString(0x23025000, "0x1", "42"));
        QCOMPARE(quint32(token.walletType), quint32(0x23020000));
        QCOMPARE(token.network, QString("42"));
    }
};

QTEST_GUILESS_MAIN(FullTypeTextTest)
#include "FullTypeText_test.moc"
