// The NFT list of the program's wallets against the real libtamberlib.so: a device emulator holding
// a Cardano key-text wallet, the maker's backend (the HTTPS fixture server) listing the native
// tokens held by its Shelley address and the collection's details, the real currency and wallet
// lists. Listing the wallets asks for their NFTs; the answer's items become rows and their details
// are asked for and merged. Testers watch both lists.

#include "models/KtNFTs.h"

#include "WalletsProgramTesting.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

[[maybe_unused]] const bool runAgain = ktest::startBackendAndRunAgain();
const ktest::PreloadedStandIns preloaded;

using ktest::envelope;

const QString kPolicy = QStringLiteral("d5e6bf0500378d4f0da4e8dde6becec7621cd8cbf5cbb9b87013d4cc");
const QString kAssetName = QStringLiteral("537061636542756431");

QString json(const QJsonArray &array)
{
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

// The token search's answer: the one native token held.
QString heldTokens()
{
    return envelope(json({QJsonObject{{"contractAddress", "ADA~NATIVENFT~" + kPolicy + kAssetName}, {"name", "SpaceBud 1"},
        {"shortName", "B"}, {"decimals", 0}}}));
}

// The collection's details with its token's.
QString collectionDetails()
{
    const QJsonObject token{{"id", kAssetName}, {"name", "SpaceBud 1"}, {"description", "The first"}, {"imageUrl", "ipfs://bud1"}};
    return envelope(json({QJsonObject{{"contract", "ADA~NATIVENFT~" + kPolicy}, {"name", "Space Buds"},
        {"description", "Buds in space"}, {"imageUrl", "ipfs://buds"}, {"projectUrl", "https://example.invalid/buds"},
        {"sourceInfo", "fixture"}, {"items", QJsonArray{token}}}}));
}

} // namespace

class KtNFTsE2eTest : public QObject {
    Q_OBJECT

    ktest::WalletsPeers peers;
    QString ada;

private slots:
    void initTestCase()
    {
        QVERIFY(qEnvironmentVariableIsSet("KETTARA_BRIDGE_PRELOADED"));
        const auto added = peers.start({"savedtypes", "addwallet Cardano1 6", "addresstypes Cardano1 AdaByron AdaShell"}, "/dev/hidraw59");
        QVERIFY(added && added->size() == 1);
        ada = added->at(0);
    }

    void cleanupTestCase() { peers.stop(); }

    void holdingsAndDetailsFromTheBackend()
    {
        ktest::WalletsProgram p(peers.lib);
        KtNFTs nfts(peers.lib, p.settings.get(), p.wallets.get());
        QAbstractItemModelTester tester(&nfts, QAbstractItemModelTester::FailureReportingMode::Fatal);
        // Every address holds nothing at first.
        peers.route("blockChain/token/search", 200, envelope("[]"));
        // Listing the wallets asks for their NFTs; the rows follow the answers.
        QSignalSpy refreshing(&nfts, &KtNFTs::refreshingChanged);
        QVERIFY(p.select(peers.device));
        const int c = p.rowOf(KtInfo::WT_cardano, ada);
        QString shelley;
        for (const QVariant &entry : p.value(c, KtWallets::AllAddressesRole).toList())
            if (entry.toMap().value("type").toInt() == KtInfo::AT_CardanoShelley)
                shelley = entry.toMap().value("address").toString();
        QVERIFY(!shelley.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(refreshing.count() >= 2 && !nfts.refreshing(), 30000);
        QCOMPARE(nfts.rowCount(), 0);
        QList<QJsonObject> searches = peers.requestBodies("/token/search");
        QVERIFY(!searches.isEmpty());
        QCOMPARE(searches[0].value("type").toString(), QString("ADA~NATIVENFT"));

        // Now the Shelley address holds one token of a collection.
        peers.server->Clear();
        peers.route("blockChain/token/search", 200, envelope("[]"));
        peers.route("blockChain/token/search", 200, heldTokens(), shelley);
        peers.route("blockChain/token/tokenDetailsInfo", 200, collectionDetails());
        nfts.fetchTokens(KtInfo::WT_cardano, p.wallets->queryAddresses(*p.wallets->walletAt(c)), false);
        QTRY_COMPARE_WITH_TIMEOUT(nfts.rowCount(), 1, 30000);
        const QModelIndex row = nfts.index(0, 0);
        QCOMPARE(nfts.data(row, KtNFTs::WalletTypeRole).toUInt(), quint32(KtInfo::WT_cardano));
        QCOMPARE(nfts.data(row, KtNFTs::FullTypeRole).value<KtInfo::walletTypeWithAddressS>().walletType, KtInfo::WalletTypeE(0x300E0000));
        QCOMPARE(nfts.data(row, KtNFTs::CollectionHashRole).toString(), kPolicy);
        QCOMPARE(nfts.data(row, KtNFTs::ItemTokenIdRole).toString(), kAssetName);
        QCOMPARE(nfts.data(row, KtNFTs::ItemOwnerRole).toString(), shelley);
        QVERIFY(!nfts.isEmpty());
        // The new collection's details were asked for and merged.
        QTRY_COMPARE_WITH_TIMEOUT(nfts.data(row, KtNFTs::CollectionNameRole).toString(), QString("Space Buds"), 30000);
        QCOMPARE(nfts.data(row, KtNFTs::ItemNameRole).toString(), QString("SpaceBud 1"));
        QCOMPARE(nfts.data(row, KtNFTs::ItemImageUrlRole).toString(), QString("ipfs://bud1"));
        QCOMPARE(nfts.data(row, KtNFTs::CollectionProjectUrlRole).toString(), QString("https://example.invalid/buds"));
        const QList<QJsonObject> details = peers.requestBodies("/token/tokenDetailsInfo");
        QCOMPARE(details.size(), 1);
        const QJsonObject asked = details[0].value("tokenList").toArray().at(0).toObject();
        QCOMPARE(asked.value("contract").toString(), "ADA~NATIVENFT~" + kPolicy);
        QCOMPARE(asked.value("tokens").toString(), kAssetName);
        QTRY_VERIFY_WITH_TIMEOUT(!nfts.refreshing(), 30000);

        // The wallet goes: so do its NFTs.
        p.wallets->removeWalletsOfTypes({KtInfo::WT_cardano});
        QCOMPARE(nfts.rowCount(), 0);
    }
};

QTEST_GUILESS_MAIN(KtNFTsE2eTest)
#include "KtNFTs_e2e_test.moc"
