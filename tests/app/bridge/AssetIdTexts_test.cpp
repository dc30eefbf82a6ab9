// Currencies in the library's language: the asset identifiers the bridge writes for the program's
// wallet types, the kinds a token search asks for, and the currencies and tokens it reads back.

#include "bridge/AssetIdTexts.h"
#include "types/FullTypeText.h"

#include <QTest>

namespace {

using Type = KtInfo::walletTypeWithAddressS;

Type type(quint32 code, const QString& address = QString(), const QString& network = QString())
{
    return Type(KtInfo::WalletTypeE(code), address, network);
}

} // namespace

class AssetIdTextsTest : public QObject {
    Q_OBJECT

private slots:
    void identifiers_data()
    {
        QTest::addColumn<quint32>("code");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("network");
        QTest::addColumn<QString>("id");
        QTest::addColumn<quint32>("readCode"); // what the identifier reads back as
        QTest::addColumn<QString>("readNetwork");
        const quint32 err = quint32(KtInfo::WT_err_walletType);
        QTest::newRow("coin") << quint32(KtInfo::WT_bitCoin) << "" << "" << "BTC" << quint32(KtInfo::WT_bitCoin) << "";
        QTest::newRow("EVM coin") << quint32(KtInfo::WT_ethereum) << "" << "" << "ETH" << quint32(KtInfo::WT_ethereum) << "";
        QTest::newRow("fiat") << (quint32(KtInfo::BT_fiat) | quint32(KtInfo::FT_Euro)) << "" << ""
                              << "FIAT~EUR" << (quint32(KtInfo::BT_fiat) | quint32(KtInfo::FT_Euro)) << "";
        // A custom token's index is the program's own; its contract keeps its case.
        QTest::newRow("token with index") << 0x23000005u << "0xAbC" << "" << "ETH~ERC20~0xAbC" << 0x23000000u << "";
        QTest::newRow("Solana token") << (quint32(KtInfo::CCT_Spl) | quint32(KtInfo::WT_solana)) << "Mint1" << ""
                                      << "SOL~SPL~Mint1" << (quint32(KtInfo::CCT_Spl) | quint32(KtInfo::WT_solana)) << "";
        // A user-added network is named by its network id; the identifier names the family's row.
        QTest::newRow("user network") << 0x1023000u << "" << "42" << "ETHCUSTOM_42" << 0x1020000u << "42";
        QTest::newRow("token kind without the custom flag") << 0x03000000u << "0xAb" << "" << "" << err << "";
        QTest::newRow("no type") << err << "" << "" << "" << err << "";
        QTest::newRow("any type") << quint32(KtInfo::WT_any_walletType) << "" << "" << "" << err << "";
    }

    // What the library is given for a wallet type, and what that identifier reads back as; the
    // program's full type texts are never it.
    void identifiers()
    {
        QFETCH(quint32, code);
        QFETCH(QString, address);
        QFETCH(QString, network);
        QFETCH(QString, id);
        QFETCH(quint32, readCode);
        QFETCH(QString, readNetwork);
        const Type given = type(code, address, network);
        QCOMPARE(assetIdQString(given), id);
        QCOMPARE(QString::fromStdString(assetIdText(given)), id);
        const Type read = typeFromAssetId(id.toStdString());
        QCOMPARE(quint32(read.walletType), readCode);
        QCOMPARE(read.address, readCode == quint32(KtInfo::WT_err_walletType) ? QString() : address);
        QCOMPARE(read.network, readNetwork);
        if (!id.isEmpty() && fullTypeString(given) != id)
            QCOMPARE(typeFromAssetId(fullTypeString(given).toStdString()).walletType, KtInfo::WT_err_walletType);
    }

    void tokenKinds_data()
    {
        QTest::addColumn<quint32>("code");
        QTest::addColumn<QString>("network");
        QTest::addColumn<QString>("id");
        QTest::newRow("ERC-20") << (quint32(KtInfo::WT_ethereum) | quint32(KtInfo::CCT_Erc20)) << "" << "ETH~ERC20";
        QTest::newRow("SPL") << (quint32(KtInfo::WT_solana) | quint32(KtInfo::CCT_Spl)) << "" << "SOL~SPL";
        QTest::newRow("user network") << (0x1023000u | quint32(KtInfo::CCT_Erc20)) << "42" << "ETHCUSTOM_42~ERC20";
        QTest::newRow("no type") << quint32(KtInfo::WT_err_walletType) << "" << "";
    }

    void tokenKinds()
    {
        QFETCH(quint32, code);
        QFETCH(QString, network);
        QFETCH(QString, id);
        QCOMPARE(QString::fromStdString(tokenKindIdText(code, network.toStdString())), id);
    }

    void searchTexts_data()
    {
        QTest::addColumn<QString>("contract");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<quint32>("code");
        QTest::addColumn<QString>("address");
        const quint32 erc20 = 0x23000000u;
        const quint32 spl = quint32(KtInfo::CCT_Spl) | quint32(KtInfo::WT_solana);
        const quint32 err = quint32(KtInfo::WT_err_walletType);
        QTest::newRow("bare contract") << "0xdac1" << "ETH~ERC20" << erc20 << "0xdac1";
        QTest::newRow("bare mint") << "MintA" << "SOL~SPL" << spl << "MintA";
        QTest::newRow("bare contract that reads as a ticker") << "BTC" << "ETH~ERC20" << erc20 << "BTC";
        QTest::newRow("whole identifier of another kind") << "SOL~SPL~MintB" << "ETH~ERC20" << spl << "MintB";
        QTest::newRow("program type text") << "SolSplCu~SPL~MintA" << "SOL~SPL" << err << "";
        QTest::newRow("identifier without a contract") << "ETH~ERC20" << "ETH~ERC20" << err << "";
        QTest::newRow("empty") << "" << "ETH~ERC20" << err << "";
        QTest::newRow("no kind") << "0xdac1" << "" << err << "";
    }

    // A token of a search answer: a whole identifier names its own token, a bare contract is the
    // searched kind's, anything else names none.
    void searchTexts()
    {
        QFETCH(QString, contract);
        QFETCH(QString, kind);
        QFETCH(quint32, code);
        QFETCH(QString, address);
        const Type token = tokenFromSearchText(contract.toStdString(), kind.toStdString());
        QCOMPARE(quint32(token.walletType), code);
        QCOMPARE(token.address, address);
    }
};

QTEST_GUILESS_MAIN(AssetIdTextsTest)
#include "AssetIdTexts_test.moc"
