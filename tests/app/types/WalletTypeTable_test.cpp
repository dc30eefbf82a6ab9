/*
 * Checks how a 32-bit wallet type code is taken apart and looked up in the table. The tests show
 * one layout: the low 12 bits hold the token index or chain-specific number, 0x20000000 marks a
 * custom token, 0x1E000000 holds the token kind, 0x1FE0000 the family and 0x40000000 the variant
 * flag. Names are found by reducing a code to its network and then to the row that stands for it.
 * Each test function is fed by the _data function of the same name, one run per row.
 */
#include "types/WalletTypeTable.h"

#include <tamberlib/WalletTypes.h>

#include <QTest>

#include <cstring>

class WalletTypeTableTest : public QObject {
    Q_OBJECT

private slots:
    void everyRowAndItsName_data();
    void everyRowAndItsName();
    void names_data();
    void names();
    void networks_data();
    void networks();
    void families_data();
    void families();
    void tokenIndex_data();
    void tokenIndex();
    void kindNames_data();
    void kindNames();
    void customGroups_data();
    void customGroups();
};

// The rows in their lookup order, and the name each row's own code gets: a token row gets the id
// of its network's row, never the id of its own row.
void WalletTypeTableTest::everyRowAndItsName_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<quint32>("code");
    QTest::addColumn<QString>("typeId");
    QTest::addColumn<QString>("name");

    // code and typeId mirror one table entry; name is what walletTypeName() returns for that code,
    // which differs from typeId for most token rows.
    struct Row {
        quint32 code;
        const char* typeId;
        const char* name;
    };
    // The position counts, since the test uses it as the index into walletTypeTable. A network can
    // have two rows with the same typeId, such as 0x23000000 and 0x2B000000, which differ in the
    // token kind.
    const Row rows[] = {
        { 0x0, "BitCoin1", "BitCoin1" },
        { 0x1000000, "Ethereum", "Ethereum" },
        { 0x6, "Ripple01", "Ripple01" },
        { 0x7, "Stellar1", "Stellar1" },
        { 0x60000, "Eos____1", "Eos____1" },
        { 0x80000, "Bnb____1", "Bnb____1" },
        { 0xA0000, "Tron___1", "Tron___1" },
        { 0x1, "BcCash01", "BcCash01" },
        { 0x3, "LiteCoi1", "LiteCoi1" },
        { 0x4, "Dash0001", "Dash0001" },
        { 0x5, "DogeCoi1", "DogeCoi1" },
        { 0x8, "Groestl1", "Groestl1" },
        { 0xC0000, "Velas__1", "Velas__1" },
        { 0xE0000, "Cardano1", "Cardano1" },
        { 0x100000, "Polkado1", "Polkado1" },
        { 0x101000, "DotKusa1", "DotKusa1" },
        { 0x1002000, "Polygon1", "Polygon1" },
        { 0x1003000, "BnbBsc_1", "BnbBsc_1" },
        { 0x1004000, "Huobi__1", "Huobi__1" },
        { 0x1005000, "Fantom_1", "Fantom_1" },
        { 0x1006000, "Cronos_1", "Cronos_1" },
        { 0x1007000, "Avalan_1", "Avalan_1" },
        { 0x1020000, "EthCusto", "EthCusto" },
        { 0x120000, "Solana_1", "Solana_1" },
        { 0x121000, "VelasNa1", "VelasNa1" },
        { 0x140000, "CrypOrg1", "CrypOrg1" },
        { 0x160000, "Ton____1", "Ton____1" },
        { 0x23000000, "E2Custom", "Ethereum" },
        { 0x2B000000, "E2Custom", "Ethereum" },
        { 0x23002000, "PolyE2Cu", "Polygon1" },
        { 0x2B002000, "PolyE2Cu", "Polygon1" },
        { 0x23003000, "BSCE2Cus", "BnbBsc_1" },
        { 0x2B003000, "BSCE2Cus", "BnbBsc_1" },
        { 0x23004000, "HuoE2Cus", "Huobi__1" },
        { 0x2B004000, "HuoE2Cus", "Huobi__1" },
        { 0x23005000, "FtmE2Cus", "Fantom_1" },
        { 0x2B005000, "FtmE2Cus", "Fantom_1" },
        { 0x23006000, "CroE2Cus", "Cronos_1" },
        { 0x2B006000, "CroE2Cus", "Cronos_1" },
        { 0x23007000, "AvaE2Cus", "Avalan_1" },
        { 0x2B007000, "AvaE2Cus", "Avalan_1" },
        { 0x220C0000, "VelE2Cus", "Velas__1" },
        { 0x2A0C0000, "VelE2Cus", "Velas__1" },
        { 0x23020000, "EthCuE2C", "EthCusto" },
        { 0x24080000, "BNBB2Cus", "Bnb____1" },
        { 0x260E0000, "AdaNaCus", "Cardano1" },
        { 0x300E0000, "AdaNaCus", "Cardano1" },
        { 0x28120000, "SolSplCu", "Solana_1" },
        { 0x2C120000, "SolSplCu", "Solana_1" },
        { 0x28121000, "VelSplCu", "VelasNa1" },
        { 0x2E0A0000, "Tron___1", "Tron___1" },
        { 0x220A0000, "Tron___1", "Tron___1" },
    };
    static_assert(std::size(rows) == 52);
    // Ties this list to the real table: a row added there without one here fails before any row is
    // compared. It also keeps the index below within the table.
    QCOMPARE(walletTypeTableSize, 52u);
    int i = 0;
    for (const Row& row : rows) {
        // The index in the row's name keeps the names unique and points to the entry when a check
        // fails.
        QTest::addRow("row %d: 0x%x", i, row.code)
            << i << row.code << QString::fromLatin1(row.typeId) << QString::fromLatin1(row.name);
        ++i;
    }
}

void WalletTypeTableTest::everyRowAndItsName()
{
    QFETCH(int, row);
    QFETCH(quint32, code);
    QFETCH(QString, typeId);
    QFETCH(QString, name);

    const walletTypeInfoS& entry = walletTypeTable[row];
    QCOMPARE(entry.code, code);
    // strnlen() stops at the end of the array, so an id without a closing zero byte cannot lead
    // the read beyond it.
    QCOMPARE(QString::fromLatin1(entry.typeId, int(strnlen(entry.typeId, sizeof entry.typeId))), typeId);
    // The ids are eight characters long, so the ninth byte has to be the terminator.
    QCOMPARE(entry.typeId[8], '\0');
    QCOMPARE(walletTypeName(code), name);
    // The token index of a custom token does not change the name.
    if (code & 0x20000000u)
        QCOMPARE(walletTypeName(code | 0x5u), name);
}

// A code that leads to no row gives an empty name, not an error. A token takes its network's name:
// 0x23021000 reduces to 0x1021000, and that user-added network shares the row 0x1020000.
void WalletTypeTableTest::names_data()
{
    QTest::addColumn<quint32>("code");
    QTest::addColumn<QString>("name");

    QTest::newRow("first user-added EVM network") << 0x1021000u << "EthCusto";
    QTest::newRow("ERC20 token on that network") << 0x23021000u << "EthCusto";
    QTest::newRow("ERC721 on Ethereum") << 0x2B000000u << "Ethereum";
    QTest::newRow("ERC20 with token index on Ethereum") << 0x23000007u << "Ethereum";
    QTest::newRow("TRC10 on Tron") << 0x2E0A0000u << "Tron___1";
    QTest::newRow("TON") << 0x160000u << "Ton____1";
    QTest::newRow("Kusama") << 0x101000u << "DotKusa1";
    QTest::newRow("fiat USD") << 0x1FE0001u << "";
    QTest::newRow("all types") << 0xFFFFFFFEu << "";
    QTest::newRow("no type") << 0xFFFFFFFFu << "";
    // The variant flag stays in the code during the lookup, so the row of 0x1000000 does not
    // match.
    QTest::newRow("Ethereum with the variant flag") << 0x41000000u << "";
    // Index 0x1F lies just below the user-added networks, which start at 0x1020000, so there is no
    // shared row to fall back on.
    QTest::newRow("unknown EVM chain index") << 0x101F000u << "";
    QTest::newRow("Bitcoin-family coin without row") << 0x2u << "";
}

void WalletTypeTableTest::names()
{
    QFETCH(quint32, code);
    QFETCH(QString, name);
    QCOMPARE(walletTypeName(code), name);
}

// parent is the network with the token bits removed, networkRow the code whose table row serves
// that network, and withoutFlag the parent with 0x40000000 cleared as well. For a plain coin all
// three equal the code.
void WalletTypeTableTest::networks_data()
{
    QTest::addColumn<quint32>("code");
    QTest::addColumn<quint32>("parent");
    QTest::addColumn<quint32>("networkRow");
    QTest::addColumn<quint32>("withoutFlag");

    QTest::newRow("BSC ERC20") << 0x23003000u << 0x1003000u << 0x1003000u << 0x1003000u;
    QTest::newRow("Kusama") << 0x101000u << 0x101000u << 0x101000u << 0x101000u;
    QTest::newRow("EOS") << 0x60000u << 0x60000u << 0x60000u << 0x60000u;
    QTest::newRow("XRP") << 0x6u << 0x6u << 0x6u << 0x6u;
    QTest::newRow("first user-added EVM network") << 0x1021000u << 0x1021000u << 0x1020000u << 0x1021000u;
    // The flag, the kind and the token index 3 go, which leaves 0x1025000. Network 5 has no row of
    // its own, so its row is 0x1020000.
    QTest::newRow("token on user-added network 5") << 0x23025003u << 0x1025000u << 0x1020000u << 0x1025000u;
    QTest::newRow("Cardano native token with index") << 0x260E0042u << 0xE0000u << 0xE0000u << 0xE0000u;
    QTest::newRow("Velas native SPL") << 0x28121000u << 0x121000u << 0x121000u << 0x121000u;
    QTest::newRow("TON token kind") << 0x22160000u << 0x160000u << 0x160000u << 0x160000u;
    // 0x63000000 loses the token flag and the kind but keeps the variant flag, giving 0x41000000;
    // only the last column drops it.
    QTest::newRow("variant Ethereum ERC20") << 0x63000000u << 0x41000000u << 0x41000000u << 0x1000000u;
    QTest::newRow("variant Polkadot is no token family")
        << 0x40100000u << 0x40100000u << 0x40100000u << 0x100000u;
    QTest::newRow("fiat") << 0x1FE0010u << 0x1FE0010u << 0x1FE0010u << 0x1FE0010u;
    // The two special codes must not be taken for tokens although their token bits are set.
    // parentType() returns them whole, and just the request to drop the variant flag changes them.
    QTest::newRow("all types") << 0xFFFFFFFEu << 0xFFFFFFFEu << 0xFFFFFFFEu << 0xBFFFFFFEu;
    QTest::newRow("no type") << 0xFFFFFFFFu << 0xFFFFFFFFu << 0xFFFFFFFFu << 0xBFFFFFFFu;
}

void WalletTypeTableTest::networks()
{
    QFETCH(quint32, code);
    QFETCH(quint32, parent);
    QFETCH(quint32, networkRow);
    QFETCH(quint32, withoutFlag);

    QCOMPARE(quint32(parentType(code)), parent);
    QCOMPARE(quint32(networkRowType(code)), networkRow);
    // With false the function must behave exactly like parentType().
    QCOMPARE(quint32(parentTypeWithoutFlag(code, false)), parent);
    QCOMPARE(quint32(parentTypeWithoutFlag(code, true)), withoutFlag);
    // The program's enumeration passes as it is.
    QCOMPARE(quint32(parentType(KtInfo::WalletTypeE(code))), parent);
}

// The base is mostly the family bits alone, 0x1FE0000 of the code. Velas EVM, XRP and Stellar are
// mapped to another value, so the bits must not be read directly.
void WalletTypeTableTest::families_data()
{
    QTest::addColumn<quint32>("code");
    QTest::addColumn<quint32>("base");
    QTest::addColumn<bool>("fiat");

    QTest::newRow("Velas EVM counts as Ethereum") << 0xC0000u << 0x1000000u << false;
    QTest::newRow("XRP") << 0x6u << 0x40000u << false;
    QTest::newRow("Stellar") << 0x7u << 0x20000u << false;
    QTest::newRow("Dogecoin") << 0x5u << 0x0u << false;
    QTest::newRow("TON has no name") << 0x160000u << 0x160000u << false;
    QTest::newRow("Polygon ERC721") << 0x2B002000u << 0x1000000u << false;
    QTest::newRow("user-added EVM network") << 0x1023000u << 0x1020000u << false;
    QTest::newRow("Kusama") << 0x101000u << 0x100000u << false;
    QTest::newRow("fiat euro") << 0x1FE0000u << 0x1FE0000u << true;
    QTest::newRow("fiat yen") << 0x1FE0002u << 0x1FE0000u << true;
    // All family bits are set in the two special codes, so they count as fiat. Code that treats
    // them apart has to test for them before it calls isFiatType().
    QTest::newRow("all types") << 0xFFFFFFFEu << 0x1FE0000u << true;
    QTest::newRow("no type") << 0xFFFFFFFFu << 0x1FE0000u << true;
    // One missing family bit is enough to make a code not fiat.
    QTest::newRow("all but one family bit") << 0x1FC0000u << 0x1FC0000u << false;
}

void WalletTypeTableTest::families()
{
    QFETCH(quint32, code);
    QFETCH(quint32, base);
    QFETCH(bool, fiat);

    QCOMPARE(quint32(baseType(code)), base);
    QCOMPARE(isFiatType(code), fiat);
}

// The low 12 bits are cleared only where the custom flag 0x20000000 is set. Elsewhere they are
// part of the identity: in 0x5 they are the coin number and in 0x1FE0011 the currency.
void WalletTypeTableTest::tokenIndex_data()
{
    QTest::addColumn<quint32>("code");
    QTest::addColumn<quint32>("expected");

    // An exception to the flag rule: this code has the flag set but comes back whole, while
    // 0xFFFFFFFF loses its low bits.
    QTest::newRow("all types unchanged") << 0xFFFFFFFEu << 0xFFFFFFFEu;
    QTest::newRow("no type has the custom flag") << 0xFFFFFFFFu << 0xFFFFF000u;
    QTest::newRow("ERC20 with index") << 0x23000ABCu << 0x23000000u;
    QTest::newRow("user-added network token") << 0x23021FFFu << 0x23021000u;
    QTest::newRow("table row unchanged") << 0x28120000u << 0x28120000u;
    QTest::newRow("coin number kept") << 0x5u << 0x5u;
    QTest::newRow("fiat id kept") << 0x1FE0011u << 0x1FE0011u;
    QTest::newRow("kind without flag keeps its index") << 0x1E000123u << 0x1E000123u;
}

void WalletTypeTableTest::tokenIndex()
{
    QFETCH(quint32, code);
    QFETCH(quint32, expected);
    QCOMPARE(quint32(typeWithoutTokenIndex(code)), expected);
}

// The name depends on the four kind bits alone, not on the network or the custom flag.
void WalletTypeTableTest::kindNames_data()
{
    QTest::addColumn<quint32>("code");
    QTest::addColumn<QString>("name");

    QTest::newRow("ERC20") << 0x23000000u << "ERC20";
    QTest::newRow("BEP2") << 0x24080000u << "BEP2";
    QTest::newRow("NATIVE") << 0x260E0000u << "NATIVE";
    QTest::newRow("SPL") << 0x28121000u << "SPL";
    QTest::newRow("ERC721") << 0x2B007000u << "ERC721";
    QTest::newRow("SPLNFT") << 0x2C120000u << "SPLNFT";
    QTest::newRow("TRC10") << 0x2E0A0000u << "TRC10";
    QTest::newRow("NATIVENFT") << 0x300E0000u << "NATIVENFT";
    QTest::newRow("ANY without the custom flag") << 0x1E000000u << "ANY";
    QTest::newRow("Ethereum") << 0x1000000u << "";
    // 0x32000000 without the custom flag is 0x12000000, and shifted right by 25 bits that is 9.
    QTest::newRow("kind 9 has no name") << 0x32000000u << "";
    // All four kind bits are set, the same pattern as in 0x1E000000.
    QTest::newRow("all types") << 0xFFFFFFFEu << "ANY";
}

void WalletTypeTableTest::kindNames()
{
    QFETCH(quint32, code);
    QFETCH(QString, name);
    QCOMPARE(customKindName(code), name);
}

// A built-in network and its tokens share a group: 0x80000 and its token 0x24080001 both give 16.
// User-added EVM networks differ, with 28 for the network and 29 for a token on it. Codes without
// a group give -1.
void WalletTypeTableTest::customGroups_data()
{
    QTest::addColumn<quint32>("code");
    QTest::addColumn<int>("group");

    QTest::newRow("token on user-added EVM network") << 0x23020000u << 29;
    QTest::newRow("user-added EVM network") << 0x1025000u << 28;
    QTest::newRow("Bitcoin") << 0x0u << -1;
    QTest::newRow("BNB") << 0x80000u << 16;
    QTest::newRow("BEP2 token") << 0x24080001u << 16;
    QTest::newRow("Tron TRC10") << 0x2E0A0000u << 26;
    QTest::newRow("Velas EVM") << 0xC0000u << 22;
    QTest::newRow("Cardano NFT") << 0x300E0000u << 18;
    QTest::newRow("Solana") << 0x120000u << 20;
    QTest::newRow("Velas native") << 0x121000u << 24;
    QTest::newRow("Ethereum ERC20") << 0x23000000u << 2;
    QTest::newRow("Polygon") << 0x1002000u << 4;
    QTest::newRow("BSC ERC721") << 0x2B003000u << 6;
    QTest::newRow("Huobi") << 0x1004000u << 8;
    QTest::newRow("Fantom") << 0x1005000u << 10;
    QTest::newRow("Cronos") << 0x1006000u << 12;
    QTest::newRow("Avalanche") << 0x1007000u << 14;
    QTest::newRow("TON") << 0x160000u << -1;
    QTest::newRow("Kusama") << 0x101000u << -1;
    QTest::newRow("EOS") << 0x60000u << -1;
    // The variant flag takes the network out of its group; without it, tokens on Ethereum are in
    // group 2.
    QTest::newRow("variant Ethereum") << 0x41000000u << -1;
    QTest::newRow("all types") << 0xFFFFFFFEu << -1;
}

void WalletTypeTableTest::customGroups()
{
    QFETCH(quint32, code);
    QFETCH(int, group);
    // The cast gives both sides the same type, which QCOMPARE needs.
    QCOMPARE(int(customGroupOfType(code)), group);
}

// Runs without a display. The moc file has to follow the class, since Q_OBJECT is used in this
// .cpp file.
QTEST_GUILESS_MAIN(WalletTypeTableTest)
#include "WalletTypeTable_test.moc"
