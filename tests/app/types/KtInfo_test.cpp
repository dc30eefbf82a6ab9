/*
 * Checks that the enumerations and records of KtInfo can be used through Qt's type system and that
 * the records compare, hash and default as their users need. Registration runs once before the
 * tests, and the lookups by name build on it. Table-driven tests then cover type names,
 * enumeration keys, and the equality and hash of a wallet type with its address and network. The
 * remaining tests use that record as a hash key and inside variants, and pin the default values of
 * several records.
 */
#include "types/KtInfo.h"

#include <QHash>
#include <QMetaEnum>
#include <QMetaType>
#include <QTest>
#include <QVariant>

using WalletTypeWithAddress = KtInfo::walletTypeWithAddressS;

class KtInfoTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before the first test function, so the types are registered whichever
    // test runs, even when a single one is picked on the command line.
    void initTestCase();
    // Qt Test pairs a test with its table by name: the slot ending in _data fills the rows, and
    // the slot without the ending runs once for each. Renaming one of them alone breaks the pair.
    void metaTypesByQualifiedName_data();
    void metaTypesByQualifiedName();
    void enumerationsReachTheMetaObject_data();
    void enumerationsReachTheMetaObject();
    void walletTypeWithAddressEquality_data();
    void walletTypeWithAddressEquality();
    void walletTypeWithAddressAsHashKey();
    void walletTypeWithAddressThroughVariants();
    void defaults();
    void fullCustomTypeEquality();
};

void KtInfoTest::initTestCase()
{
    registerKtInfoMetaTypes();
    registerKtInfoMetaTypes(); // a second call changes nothing
}

void KtInfoTest::metaTypesByQualifiedName_data()
{
    QTest::addColumn<QByteArray>("name");

    // These 46 names match the enumerator count that enumerationsReachTheMetaObject expects, so an
    // enumeration added to KtInfo needs an entry here and a higher count there.
    const char* const enums[] = { "BackupTypeE", "WalletTypeE", "CustomizableCurrencyTypeE", "WalletGroupE",
        "FiatTypeE", "TransactionDirectionE", "TransactionTypeE", "TransactionStatusE", "WebServiceTypeE",
        "ErrorCodeE", "ExchangeCurrencyTypeE", "UpdateCodeE", "RestoreErrorE", "NetworkStatusE",
        "SettingTypeE", "AddressTypeE", "AddressVerifiedE", "FeeTypeE", "TransactionErrorE", "DebugLevelE",
        "InputTypeE", "ThemeErrorE", "ExchangeSigTypeE", "DeviceConnectionChangeE", "BaseTypeE",
        "DotFunctionE", "EthCallE", "SolFunctionE", "BnbCallE", "WalletConnectStateE",
        "WalletConnectMessageStatusE", "WalletConnectSiteStateE", "SignDataTypeE", "MobileDeviceDataTypeE",
        "OSTypeE", "TextEncodingTypeE", "FileOperationResultE", "ExchangeOfferTypeE", "DelegationTaskE",
        "DRepTypeE", "ExchangeTxStatusE", "ExchangeDirectionE", "EvmChainStatusE", "EvmRpcStatusE",
        "BiometricsAvailability", "BiometricsError" };
    const char* const records[] = { "walletTypeWithAddressS", "fullCustomTypeS", "CurrencyValuesS",
        "WebServiceDescS", "metaTransactionS", "eventItemS", "eventInfoS", "bannerInfoS", "evmRpcInfoS",
        "evmChainInfoS", "nftTokenItemS", "nftTokenInfoReplyS", "walletStakingInfoS", "dRepInfoS",
        "stakePoolInfoS", "fullExchangeDetailsS", "cetParametersS", "fullExchangeTransactionS" };
    for (const char* e : enums)
        QTest::newRow(e) << QByteArray("KtInfo::") + e;
    for (const char* r : records)
        QTest::newRow(r) << QByteArray("KtInfo::") + r;

    // The spelling must be the one Qt reports, without a space after a comma, because the test
    // compares the found type's own name with the text given here.
    const char* const containers[] = {
        "QList<KtInfo::WalletTypeE>",
        "QList<KtInfo::AddressTypeE>",
        "QList<KtInfo::walletTypeWithAddressS>",
        "QHash<KtInfo::walletTypeWithAddressS,QList<KtInfo::walletTypeWithAddressS>>",
        "QList<std::pair<std::pair<KtInfo::WalletTypeE,KtInfo::FiatTypeE>,KtInfo::CurrencyValuesS>>",
        "QList<KtInfo::WebServiceDescS>",
        "QList<KtInfo::metaTransactionS>",
        "QList<KtInfo::eventInfoS>",
        "QList<KtInfo::bannerInfoS>",
        "QList<KtInfo::evmChainInfoS>",
        "QHash<KtInfo::WalletTypeE,QList<KtInfo::nftTokenInfoReplyS>>",
        "QHash<QString,KtInfo::walletStakingInfoS>",
        "QList<KtInfo::dRepInfoS>",
        "QList<KtInfo::stakePoolInfoS>",
        "QList<KtInfo::fullExchangeDetailsS>",
        "QHash<QString,KtInfo::AddressVerifiedE>",
        "QHash<QString,KtInfo::FileOperationResultE>",
        "QHash<QString,KtInfo::TransactionStatusE>",
    };
    for (const char* c : containers)
        QTest::newRow(c) << QByteArray(c);
}

// What the registration made findable by name is the type itself: a variant made from the name
// can be created, copied and destroyed.
void KtInfoTest::metaTypesByQualifiedName()
{
    QFETCH(QByteArray, name);
    const QMetaType type = QMetaType::fromName(name);
    // An unregistered name gives an invalid metatype. The check names the missing type and stops
    // the row before a variant is built from it.
    QVERIFY2(type.isValid(), name.constData());
    QCOMPARE(QByteArray(type.name()), name);
    // Builds a default value from the metatype alone, so the type must be default-constructible,
    // not merely known by name.
    QVariant value(type);
    QVERIFY(value.isValid());
    const QVariant copy = value;
    QCOMPARE(copy.metaType(), type);
}

// Each row gives a key, its number and the enumeration that holds it. The numbers are pinned as
// literals, so renumbering an enumeration shows up here.
void KtInfoTest::enumerationsReachTheMetaObject_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<int>("value");
    QTest::addColumn<QByteArray>("enumName");

    QTest::newRow("status word") << QByteArray("EC_NO_ERROR") << 36864 << QByteArray("ErrorCodeE");
    QTest::newRow("all types") << QByteArray("WT_any_walletType") << -2 << QByteArray("WalletTypeE");
    QTest::newRow("no type") << QByteArray("WT_err_walletType") << -1 << QByteArray("WalletTypeE");
    QTest::newRow("NFT kind") << QByteArray("CCT_NativeNft") << 0x30000000
                              << QByteArray("CustomizableCurrencyTypeE");
    // The meta-object hands out enumeration values as int, so a selector with its top bit set is
    // expected as a negative number: 0xA9059CBB becomes -1459249989.
    QTest::newRow("transfer selector")
        << QByteArray("ETHC_Transfer") << int(0xA9059CBBu) << QByteArray("EthCallE");
    QTest::newRow("transfer-out selector")
        << QByteArray("ETHC_TransferOut") << int(0xAA7415F5u) << QByteArray("EthCallE");
    QTest::newRow("BNB transfer out")
        << QByteArray("BNBC_TransferOut") << int(0x800819C0u) << QByteArray("BnbCallE");
    QTest::newRow("fiat family") << QByteArray("BT_fiat") << 0x1FE0000 << QByteArray("BaseTypeE");
    // Keys are found by their exact letters, so this row and the next one fail as soon as a key's
    // spelling changes.
    QTest::newRow("spelling kept: handshake")
        << QByteArray("WC_ConnectionHadshake") << 2 << QByteArray("WalletConnectStateE");
    QTest::newRow("spelling kept: non-existent")
        << QByteArray("TS_NonExistant") << 3 << QByteArray("TransactionStatusE");
    QTest::newRow("no DRep") << QByteArray("DRT_None") << 255 << QByteArray("DRepTypeE");
    QTest::newRow("Byron fix flag") << QByteArray("DT_FixByron") << 0x10000 << QByteArray("DelegationTaskE");
    QTest::newRow("last enumeration") << QByteArray("BE_UnknownError") << 6 << QByteArray("BiometricsError");
}

void KtInfoTest::enumerationsReachTheMetaObject()
{
    QFETCH(QByteArray, key);
    QFETCH(int, value);
    QFETCH(QByteArray, enumName);

    const QMetaObject& meta = KtInfo::staticMetaObject;
    QCOMPARE(meta.enumeratorCount(), 46);
    const int index = meta.indexOfEnumerator(enumName.constData());
    // indexOfEnumerator returns -1 for an unknown name; the row must stop here before that is used
    // as an index.
    QVERIFY(index >= 0);
    bool ok = false;
    // keyToValue returns -1 for an unknown key, which is also the real value of WT_err_walletType.
    // Only ok tells the two apart.
    QCOMPARE(meta.enumerator(index).keyToValue(key.constData(), &ok), value);
    QVERIFY(ok);
    // The way back from number to key is checked too. valueToKey returns a single key for a
    // number, so where two keys share one, a row has to name the key it returns.
    QCOMPARE(QByteArray(meta.enumerator(index).valueToKey(value)), key);
}

// Equality and hash have columns of their own because they may differ: unequal records are allowed
// to share a hash, but equal ones must never have different hashes.
void KtInfoTest::walletTypeWithAddressEquality_data()
{
    QTest::addColumn<int>("typeA");
    QTest::addColumn<QString>("addressA");
    QTest::addColumn<QString>("networkA");
    QTest::addColumn<int>("typeB");
    QTest::addColumn<QString>("addressB");
    QTest::addColumn<QString>("networkB");
    QTest::addColumn<bool>("equal");
    QTest::addColumn<bool>("sameHash");

    const int erc20 = KtInfo::WT_ethErc20Custom;
    const QString upper = "0xA0B86991C6218B36C1D19D4A2E9EB0CE3606EB48";
    const QString lower = upper.toLower();
    QTest::newRow("address differs in case") << erc20 << upper << "" << erc20 << lower << "" << true << true;
    // The network takes part in equality but not in the hash, so these two are unequal and still
    // hash alike.
    QTest::newRow("network ids differ")
        << erc20 << upper << "net1" << erc20 << upper << "net2" << false << true;
    // Both the address and the network id are compared without regard to case.
    QTest::newRow("network ids differ in case")
        << erc20 << upper << "NetA" << erc20 << lower << "neta" << true << true;
    QTest::newRow("types differ") << erc20 << upper << "" << int(KtInfo::WT_bscErc20Custom) << upper << ""
                                  << false << false;
    // Dropping the last character gives an address that is a prefix of the other; a prefix must
    // not count as equal.
    QTest::newRow("addresses differ")
        << erc20 << upper << "" << erc20 << upper.chopped(1) << "" << false << false;
    // A null QString and an empty one count as the same address and the same network, and they
    // must hash alike as well.
    QTest::newRow("null and empty address")
        << int(KtInfo::WT_bitCoin) << QString() << QString() << int(KtInfo::WT_bitCoin) << ""
        << "" << true << true;
    // U+017F LATIN SMALL LETTER LONG S folds to "s" but lower-cases to itself: such keys are kept
    // apart, so that equal keys never hash differently.
    QTest::newRow("letters that only case folding joins")
        << erc20 << QString(QChar(0x17F)) << "" << erc20 << "s"
        << "" << false << false;
    QTest::newRow("non-ASCII letters in two cases")
        << erc20 << QString::fromUtf8("ÄÖ") << "" << erc20 << QString::fromUtf8("äö") << "" << true << true;
    // Five characters repeated 60 times make 300, far longer than the addresses in the other rows,
    // so case handling is also checked on long text.
    const QString longAddress = QString("0xAbC").repeated(60);
    QTest::newRow("a long address in two cases")
        << erc20 << longAddress << "" << erc20 << longAddress.toLower() << "" << true << true;
    QTest::newRow("ASCII capitals beside a non-ASCII letter")
        << erc20 << QString::fromUtf8("0xAB\u00C4") << "" << erc20 << QString::fromUtf8("0xab\u00E4") << "" << true << true;
}

void KtInfoTest::walletTypeWithAddressEquality()
{
    QFETCH(int, typeA);
    QFETCH(QString, addressA);
    QFETCH(QString, networkA);
    QFETCH(int, typeB);
    QFETCH(QString, addressB);
    QFETCH(QString, networkB);
    QFETCH(bool, equal);
    QFETCH(bool, sameHash);

    const WalletTypeWithAddress a(KtInfo::WalletTypeE(typeA), addressA, networkA);
    const WalletTypeWithAddress b(KtInfo::WalletTypeE(typeB), addressB, networkB);
    QCOMPARE(a == b, equal);
    QCOMPARE(b == a, equal);
    QVERIFY(a == a);
    // QHash passes a seed of its own to qHash, so equal records have to agree under any seed and
    // not just under zero.
    for (size_t seed : { size_t(0), size_t(1), size_t(0x9E3779B97F4A7C15ull) })
        QCOMPARE(qHash(a, seed) == qHash(b, seed), sameHash);
    // The hash is the lower-cased address's, with the wallet type mixed in.
    QCOMPARE(qHash(a, 7), qHash(addressA.toLower(), 7) ^ uint32_t(typeA));
}

void KtInfoTest::walletTypeWithAddressAsHashKey()
{
    QHash<WalletTypeWithAddress, int> cache;
    cache.insert(WalletTypeWithAddress(KtInfo::WT_polygonErc20Custom, "0xAbCdEf"), 1);
    // This entry and the next share type and address and hence their hash. Only the comparison of
    // the networks keeps them apart, so they test lookup among colliding keys.
    cache.insert(WalletTypeWithAddress(KtInfo::WalletTypeE(0x23021000), "0xabcdef", "chain-a"), 2);
    cache.insert(WalletTypeWithAddress(KtInfo::WalletTypeE(0x23021000), "0xabcdef", "chain-b"), 3);

    QCOMPARE(cache.size(), 3);
    // The X of the prefix is in the other case as well; the whole address is folded, not just its
    // hex digits.
    QCOMPARE(cache.value(WalletTypeWithAddress(KtInfo::WT_polygonErc20Custom, "0XABCDEF")), 1);
    QCOMPARE(cache.value(WalletTypeWithAddress(KtInfo::WalletTypeE(0x23021000), "0xABCDEF", "CHAIN-A")), 2);
    QCOMPARE(cache.value(WalletTypeWithAddress(KtInfo::WalletTypeE(0x23021000), "0xabcdef", "chain-b")), 3);
    QVERIFY(!cache.contains(WalletTypeWithAddress(KtInfo::WT_bscErc20Custom, "0xabcdef")));
    // Any 32-bit code is a wallet type, with the variant flag or the special bit set too.
    for (quint32 code : { 0x63000000u, 0x7FFFF000u, 0xC1000000u, 0xFFFFF000u }) {
        const WalletTypeWithAddress key(KtInfo::WalletTypeE(code), "0xabcdef");
        // The low byte of these four codes is zero, so the stored number is 0 for each. What
        // counts is the key read back below, which must still hold the full 32 bits.
        cache.insert(key, int(code & 0xFF));
        QCOMPARE(quint32(cache.find(key).key().walletType), code);
    }
    // Equals the first key apart from case, so it replaces that entry's value instead of adding
    // one: three entries and four codes remain seven.
    cache.insert(WalletTypeWithAddress(KtInfo::WT_polygonErc20Custom, "0xABCDEF"), 4);
    QCOMPARE(cache.size(), 7);
}

// The record travels in variants and queued signals; a variant compares it with its own equality.
void KtInfoTest::walletTypeWithAddressThroughVariants()
{
    const WalletTypeWithAddress token(KtInfo::WT_ethErc20Custom, "0xDeadBeef");
    const QVariant a = QVariant::fromValue(token);
    const QVariant b = QVariant::fromValue(WalletTypeWithAddress(KtInfo::WT_ethErc20Custom, "0xdeadbeef"));
    QCOMPARE(a.metaType(), QMetaType::fromName("KtInfo::walletTypeWithAddressS"));
    // The variants hold the same type, so they are compared with the record's own operator==,
    // which ignores the case of the address.
    QVERIFY(a == b);
    QVERIFY(a != QVariant::fromValue(WalletTypeWithAddress(KtInfo::WT_ethErc721Custom, "0xdeadbeef")));
    // Only comparing and hashing fold the case. The stored address keeps the spelling it was
    // given.
    QCOMPARE(a.value<WalletTypeWithAddress>().address, QString("0xDeadBeef"));

    // A list of them, as exchange details carry it.
    const QList<WalletTypeWithAddress> list{ token, WalletTypeWithAddress(KtInfo::WT_bitCoin) };
    const QVariant listVariant = QVariant::fromValue(list);
    QCOMPARE(listVariant.metaType(), QMetaType::fromName("QList<KtInfo::walletTypeWithAddressS>"));
    QCOMPARE(listVariant.value<QList<WalletTypeWithAddress>>(), list);

    // Enumerations convert to their number.
    const QVariant status = QVariant::fromValue(KtInfo::EC_WRONG_LENGTH);
    QCOMPARE(status.toInt(), 0x6700);
    // Negative enumeration values must survive the conversion, since the wallet types use -1 and
    // -2 as special values.
    QCOMPARE(QVariant::fromValue(KtInfo::WT_any_walletType).toInt(), -2);
}

void KtInfoTest::defaults()
{
    const WalletTypeWithAddress identity;
    // The same number as WT_err_walletType, so a record that was never filled in does not pass for
    // one with a real wallet type.
    QCOMPARE(int(identity.walletType), -1);
    QVERIFY(identity.address.isEmpty());
    QVERIFY(identity.network.isEmpty());

    const KtInfo::fullCustomTypeS custom;
    QCOMPARE(custom.type, -1);
    QCOMPARE(int(custom.kind), 0);
    QVERIFY(custom.network.isEmpty());

    const KtInfo::metaTransactionS record;
    QCOMPARE(int(record.kind), 1);

    const KtInfo::walletStakingInfoS staking;
    QVERIFY(!staking.registered);
    QCOMPARE(staking.currentEpoch, Q_INT64_C(0));
    QCOMPARE(staking.nextEpoch, Q_INT64_C(0));
    QVERIFY(staking.stakeReward == uint256_t(0));
    QVERIFY(staking.drep.isEmpty());

    // A pledge above the 32-bit range is kept.
    KtInfo::stakePoolInfoS pool;
    // Well beyond 2^32, which is 4294967296. A 32-bit field would keep only the remainder,
    // 658067456.
    pool.pledge = 5000000000000;
    QCOMPARE(pool.pledge, Q_INT64_C(5000000000000));

    const KtInfo::evmRpcInfoS rpc;
    // The default is -1 rather than 0, so a fresh record can be told from one with a latency of
    // zero.
    QCOMPARE(rpc.latency, Q_INT64_C(-1));
    QCOMPARE(rpc.status, KtInfo::ERS_Unresponsive);
}

void KtInfoTest::fullCustomTypeEquality()
{
    const KtInfo::fullCustomTypeS a{ int(KtInfo::WalletTypeE(0x1021000)), KtInfo::CCT_Erc20, "Chain" };
    // b is reset from a before each further change, so each comparison differs in exactly one
    // field and shows that this field counts. Unlike walletTypeWithAddressS, this record tells
    // network ids apart by case.
    KtInfo::fullCustomTypeS b = a;
    QVERIFY(a == b);
    b.network = "chain";
    QVERIFY(!(a == b)); // network ids compare with their case
    b = a;
    b.kind = KtInfo::CCT_Erc721;
    QVERIFY(!(a == b));
    b = a;
    b.type = KtInfo::WT_ethCustom;
    QVERIFY(!(a == b));
}

QTEST_GUILESS_MAIN(KtInfoTest)
#include "KtInfo_test.moc"
