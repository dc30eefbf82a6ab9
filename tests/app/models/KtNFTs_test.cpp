// The NFT list: its rows and roles, the merge of holding and token-detail answers, the watch list,
// and how it follows the wallet list and the hidden-balance setting. The bridge is the real one
// (its NFT queue and completion handlers) over a library whose holdings and token-detail entries
// are scripted; the wallet list is the real one, filled with rows as a load fills it. Testers
// watch both lists.

#include "models/KtNFTs.h"
#include "models/KtWallets.h"

#include "bridge/KtLib.h"
#include "services/KtSettings.h"
#include "services/ScriptedDeviceSource.h"
#include "services/SettingsTesting.h"
#include "support/ProgramTesting.h"
#include "types/WalletTypeTable.h"

#include <tamberlib/nftHoldingLayouts.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include <cstring>
#include <memory>
#include <mutex>
#include <random>

using WT = KtInfo::walletTypeWithAddressS;
using Type = KtInfo::WalletTypeE;
using Row = KtNFTs::nftRowS;

namespace {

constexpr auto kEthNft = Type(0x2B000000);
constexpr auto kPolygonNft = Type(0x2B002000);

const QString kOwnerA = QStringLiteral("0x1111111111111111111111111111111111111111");
const QString kOwnerB = QStringLiteral("0x2222222222222222222222222222222222222222");
const QString kOwnerC = QStringLiteral("0x3333333333333333333333333333333333333333");
const QString kContract1 = QStringLiteral("aa000000000000000000000000000000000000aa");
const QString kContract2 = QStringLiteral("bb000000000000000000000000000000000000bb");

// What the scripted library was asked and what it answers.
struct Library {
    std::mutex lock;
    QList<QPair<quint32, QString>> holdingAsks; // library type, addresses as sent
    QList<QPair<quint32, QList<QPair<QString, QStringList>>>> detailAsks;
    // Holdings answered per (library type, addresses) text; anything else answers none.
    QHash<QString, std::vector<nftHoldingS>> holdings;
    uint16_t holdingStatus = 0x9000;
    void clear()
    {
        std::lock_guard l(lock);
        holdingAsks.clear();
        detailAsks.clear();
        holdings.clear();
        holdingStatus = 0x9000;
    }
    qsizetype asks()
    {
        std::lock_guard l(lock);
        return holdingAsks.size();
    }
};
Library library;

QString holdingKey(quint32 type, const QString &addresses)
{
    return QString::number(type, 16) + QLatin1Char(':') + addresses;
}

nftHoldingS evmHolding(const QString &owner, const QString &contract, quint8 token)
{
    nftHoldingS h{};
    const QByteArray o = owner.toLatin1();
    std::memcpy(h.owner, o.constData(), size_t(o.size()));
    const QByteArray c = QByteArray::fromHex(contract.toLatin1());
    std::memcpy(h.contract, c.constData(), sizeof h.contract);
    h.tokenId[31] = token;
    return h;
}

TlApi scriptedApi()
{
    TlApi api;
    api.WalletNftBalance = [](uint32_t type, const char *addresses, nftHoldingS *out, uint64_t *count) -> uint16_t {
        std::lock_guard l(library.lock);
        const QString text = QString::fromLatin1(addresses);
        library.holdingAsks.append({type, text});
        if (library.holdingStatus != 0x9000)
            return library.holdingStatus;
        const std::vector<nftHoldingS> answer = library.holdings.value(holdingKey(type, text));
        const uint64_t capacity = *count;
        *count = answer.size();
        if (capacity < answer.size())
            return 0x6700;
        std::copy(answer.begin(), answer.end(), out);
        return 0x9000;
    };
    api.TokenDetailsInfo = [](uint32_t type, const std::vector<std::pair<std::string, std::vector<std::string>>> &contracts,
                               tlTokenDetailsDoneF) -> uint16_t {
        std::lock_guard l(library.lock);
        QList<QPair<QString, QStringList>> asked;
        for (const auto &[contract, tokens] : contracts) {
            QStringList ids;
            for (const std::string &t : tokens)
                ids.append(QString::fromStdString(t));
            asked.append({QString::fromStdString(contract), ids});
        }
        library.detailAsks.append({type, asked});
        return 0x9000;
    };
    return api;
}

Row nftRow(Type type, const QString &contract, const QString &owner, const QString &token)
{
    Row r;
    r.fullType = WT(type, contract, QString());
    r.itemOwner = owner;
    r.itemTokenId = token;
    return r;
}

KtLib::nftItemS item(Type type, const QString &contract, const QString &token)
{
    KtLib::nftItemS i;
    i.walletType = quint32(type);
    i.collection = contract;
    i.token = token;
    return i;
}

KtWallets::walletInfo walletRow(Type type, const QString &address, bool hidden = false)
{
    KtWallets::walletInfo w;
    w.walletType = type;
    w.publicAddress = address;
    w.displayName = address;
    w.addresses.insert(quint8(KtInfo::AT_PKH), address);
    w.hidden = hidden;
    return w;
}

QStringList column(const KtNFTs &model, int role)
{
    QStringList list;
    for (int row = 0; row < model.rowCount(); ++row)
        list.append(model.data(model.index(row, 0), role).toString());
    return list;
}

// The first row of the key by a walk over the rows (what the index must answer).
int scanRow(const KtNFTs &model, const WT &key, const QString &token)
{
    for (int row = 0; row < model.rowCount(); ++row) {
        const Row *r = model.rowAt(row);
        if (r->fullType.walletType == key.walletType && r->fullType.address.compare(key.address, Qt::CaseInsensitive) == 0
            && r->fullType.network.compare(key.network, Qt::CaseInsensitive) == 0
            && r->itemTokenId.compare(token, Qt::CaseInsensitive) == 0)
            return row;
    }
    return -1;
}

} // namespace

class KtNFTsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<settingstest::ConfigFolder> config;

    struct Program {
        Program()
        {
            settingstest::setProgramNames();
            source.setId(3, QByteArray::fromHex("0a0b0c0d"));
            settings = std::make_unique<KtSettings>(&source);
            settings->writeSetting("programSettings.countHiddenWalletBalance", true);
            lib = std::make_unique<KtLib>(scriptedApi());
            wallets = std::make_unique<KtWallets>(nullptr, nullptr, nullptr, nullptr, settings.get());
            model = std::make_unique<KtNFTs>(lib.get(), settings.get(), wallets.get());
            walletTester = std::make_unique<QAbstractItemModelTester>(wallets.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
            tester = std::make_unique<QAbstractItemModelTester>(model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        }
        ~Program()
        {
            model.reset();
            lib->shutdown();
        }
        void addWallets(Type type, const QList<KtWallets::walletInfo> &rows) { wallets->onWalletInfoToAdd({}, {}, {{type, rows}}); }
        // Waits until every request sent was answered.
        bool settled() { return QTest::qWaitFor([this] { return !model->refreshing(); }, 10000); }
        void answer(Type type, const QStringList &addresses, const QHash<QString, QList<KtLib::nftItemS>> &balances)
        {
            model->onWalletNftBalanceFinished(KtInfo::EC_NO_ERROR, WT(type, QString(), QString()), addresses, balances);
        }

        ScriptedDeviceSource source;
        std::unique_ptr<KtSettings> settings;
        std::unique_ptr<KtLib> lib;
        std::unique_ptr<KtWallets> wallets;
        std::unique_ptr<KtNFTs> model;
        std::unique_ptr<QAbstractItemModelTester> walletTester;
        std::unique_ptr<QAbstractItemModelTester> tester;
    };

private slots:
    void initTestCase() { config = std::make_unique<settingstest::ConfigFolder>(); }
    void init() { library.clear(); }

    void aNewModelAndItsRoles()
    {
        Program p;
        KtNFTs &m = *p.model;
        QCOMPARE(m.rowCount(), 0);
        QVERIFY(!m.refreshing());
        QVERIFY(m.isEmpty());
        QCOMPARE(m.roleForName("walletType"), 257);
        QCOMPARE(m.roleForName("itemSourceInfo"), 270);
        QCOMPARE(m.numericRoles(), QList<int>({257}));

        QVERIFY(m.mergeRows({nftRow(kEthNft, kContract1, kOwnerA, "0A")}));
        QCOMPARE(m.rowCount(), 1);
        // The network's type, while the full type keeps the kind and the contract.
        QCOMPARE(m.data(m.index(0, 0), KtNFTs::WalletTypeRole).toUInt(), quint32(KtInfo::WT_ethereum));
        QCOMPARE(m.data(m.index(0, 0), KtNFTs::FullTypeRole).value<WT>(), WT(kEthNft, kContract1, QString()));
        QCOMPARE(m.data(m.index(0, 0), KtNFTs::CollectionHashRole).toString(), kContract1);
        // No collection stored: its texts are empty, not invalid.
        for (int role = KtNFTs::CollectionNameRole; role <= KtNFTs::CollectionSourceInfoRole; ++role) {
            QVERIFY(m.data(m.index(0, 0), role).isValid());
            QCOMPARE(m.data(m.index(0, 0), role).toString(), QString());
        }
        QVERIFY(!m.data(m.index(0, 0), 0).isValid());
        QVERIFY(!m.data(m.index(1, 0), KtNFTs::ItemOwnerRole).isValid());
        QVERIFY(!m.data(QModelIndex(), KtNFTs::ItemOwnerRole).isValid());
        QVERIFY(!m.data(m.index(-1, 0), KtNFTs::ItemOwnerRole).isValid());
        QVERIFY(!m.setData(m.index(0, 0), "x", KtNFTs::ItemOwnerRole));
        QCOMPARE(m.dataFromRow(0, "itemOwner").toString(), kOwnerA);
        // isEmpty follows the collections, which only the balance answer fills.
        QVERIFY(m.isEmpty());
    }

    void mergingMatchesByCollectionAndToken()
    {
        Program p;
        KtNFTs &m = *p.model;
        QVERIFY(m.mergeRows({nftRow(kEthNft, kContract1, kOwnerA, "0A"), nftRow(kEthNft, kContract1, kOwnerA, "0B")}));
        QSignalSpy changed(&m, &QAbstractItemModel::dataChanged);
        QSignalSpy inserted(&m, &QAbstractItemModel::rowsInserted);
        // Another owner, the contract and the token in another case: the same row, only the owner.
        QVERIFY(m.mergeRows({nftRow(kEthNft, kContract1.toUpper(), kOwnerB, "0b")}));
        QCOMPARE(m.rowCount(), 2);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed[0].at(0).value<QModelIndex>().row(), 1);
        QCOMPARE(changed[0].at(2).value<QList<int>>(), QList<int>({265, 266}));
        changed.clear();
        QVERIFY(!m.mergeRows({nftRow(kEthNft, kContract1, kOwnerB, "0b")}));
        // The same owner and no texts: nothing.
        QVERIFY(!m.mergeRows({nftRow(kEthNft, kContract1, QString(), "0A")}));
        QCOMPARE(changed.count(), 0);
        // A row without owner and without match is dropped; two new rows of one key both land.
        QVERIFY(!m.mergeRows({nftRow(kEthNft, kContract2, QString(), "01")}));
        QVERIFY(m.mergeRows({nftRow(kEthNft, kContract2, kOwnerA, "01"), nftRow(kEthNft, kContract2, kOwnerB, "01")}));
        QCOMPARE(m.rowCount(), 4);
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(m.findRow(WT(kEthNft, kContract2, QString()), "01"), 2);
        // Another network's collection of the same contract is another collection.
        QCOMPARE(m.findRow(WT(kPolygonNft, kContract2, QString()), "01"), -1);
    }

    void removalsRunFromTheHighestRun()
    {
        Program p;
        KtNFTs &m = *p.model;
        QList<Row> batch;
        for (int i = 0; i < 9; ++i)
            batch.append(nftRow(kEthNft, kContract1, kOwnerA, QString::number(i)));
        m.mergeRows(batch);
        QSignalSpy removed(&m, &QAbstractItemModel::rowsRemoved);
        m.removeRowIndexes({2, 7, 3, 4});
        QCOMPARE(removed.count(), 2);
        QCOMPARE(removed[0].at(1).toInt(), 7);
        QCOMPARE(removed[0].at(2).toInt(), 7);
        QCOMPARE(removed[1].at(1).toInt(), 2);
        QCOMPARE(removed[1].at(2).toInt(), 4);
        QCOMPARE(column(m, KtNFTs::ItemTokenIdRole), QStringList({"0", "1", "5", "6", "8"}));
        // The index follows: the row after the removed ones is found where it now is.
        QCOMPARE(m.findRow(WT(kEthNft, kContract1, QString()), "8"), 4);
        QCOMPARE(m.findRow(WT(kEthNft, kContract1, QString()), "3"), -1);
        removed.clear();
        m.removeRowIndexes({});
        QCOMPARE(removed.count(), 0);
    }

    // Random merges and removals: the index answers what a walk over the rows answers, each time.
    void theIndexFollowsEveryChange()
    {
        Program p;
        KtNFTs &m = *p.model;
        std::mt19937_64 &rng = ktest::rng();
        const QStringList contracts{kContract1, kContract2, kContract1.toUpper()};
        const QStringList owners{kOwnerA, kOwnerB, QString()};
        const QList<Type> types{kEthNft, kPolygonNft};
        const auto pick = [&rng](qsizetype n) { return qsizetype(rng() % quint32(n)); };
        for (int round = 0; round < 400; ++round) {
            if (pick(3) == 0 && m.rowCount() > 0) {
                QList<int> gone;
                for (int i = 0; i < 1 + pick(4); ++i)
                    gone.append(int(pick(m.rowCount())));
                m.removeRowIndexes(gone);
            } else {
                QList<Row> batch;
                for (int i = 0; i < 1 + pick(5); ++i) {
                    const QString token = QString::number(pick(12), 16);
                    batch.append(nftRow(types[pick(2)], contracts[pick(3)], owners[pick(3)], pick(2) ? token.toUpper() : token));
                }
                m.mergeRows(batch);
            }
            for (Type type : types)
                for (const QString &contract : contracts)
                    for (int t = 0; t < 12; ++t) {
                        const WT key(type, contract, QString());
                        const QString token = QString::number(t, 16);
                        QCOMPARE(m.findRow(key, token), scanRow(m, key, token));
                    }
        }
    }

    void requestsByNetwork_data()
    {
        QTest::addColumn<quint32>("network");
        QTest::addColumn<quint32>("sent"); // -1: nothing
        QTest::newRow("Ethereum") << quint32(KtInfo::WT_ethereum) << quint32(0x2B000000);
        QTest::newRow("Ethereum's NFT type") << quint32(kEthNft) << quint32(0x2B000000);
        QTest::newRow("Polygon") << quint32(KtInfo::WT_polygon) << quint32(0x2B002000);
        QTest::newRow("Cardano") << quint32(KtInfo::WT_cardano) << quint32(0x300E0000);
        QTest::newRow("Solana") << quint32(KtInfo::WT_solana) << quint32(0x2C120000);
        QTest::newRow("Velas EVM") << quint32(KtInfo::WT_velas) << quint32(0xFFFFFFFF);
        QTest::newRow("Bitcoin") << quint32(KtInfo::WT_bitCoin) << quint32(0xFFFFFFFF);
        QTest::newRow("Stellar") << quint32(7) << quint32(0xFFFFFFFF);
    }

    void requestsByNetwork()
    {
        QFETCH(quint32, network);
        QFETCH(quint32, sent);
        Program p;
        QSignalSpy refreshing(p.model.get(), &KtNFTs::refreshingChanged);
        p.model->fetchTokens(Type(network), {"addr1"}, false);
        QCOMPARE(quint32(KtNFTs::nftTypeOf(Type(network))), sent);
        if (sent == 0xFFFFFFFF) {
            // Never answered, so never counted: the list does not stay refreshing.
            QVERIFY(!p.model->refreshing());
            QCOMPARE(refreshing.count(), 0);
            QTest::qWait(50);
            QCOMPARE(library.asks(), 0);
            return;
        }
        QVERIFY(p.model->refreshing());
        QVERIFY(p.settled());
        std::lock_guard l(library.lock);
        QCOMPARE(library.holdingAsks.size(), 1);
        QCOMPARE(library.holdingAsks[0].first, sent);
        QCOMPARE(library.holdingAsks[0].second, QString("addr1"));
    }

    void twoRequestsAreOneRefresh()
    {
        Program p;
        QSignalSpy refreshing(p.model.get(), &KtNFTs::refreshingChanged);
        p.model->fetchTokens(KtInfo::WT_ethereum, {kOwnerA}, false);
        p.model->fetchTokens(KtInfo::WT_ethereum, {kOwnerB}, false);
        QCOMPARE(refreshing.count(), 1);
        QVERIFY(p.settled());
        QCOMPARE(refreshing.count(), 2);
        QVERIFY(!p.model->refreshing());
    }

    void answersBecomeRowsAndDetailsAreAsked()
    {
        Program p;
        {
            std::lock_guard l(library.lock);
            library.holdings.insert(holdingKey(0x2B000000, kOwnerA + "," + kOwnerB),
                {evmHolding(kOwnerA, kContract1, 1), evmHolding(kOwnerA, kContract1, 2), evmHolding(kOwnerB, kContract2, 3)});
        }
        QSignalSpy empty(p.model.get(), &KtNFTs::isEmptyChanged);
        p.model->fetchTokens(KtInfo::WT_ethereum, {kOwnerA, kOwnerB}, false);
        QVERIFY(p.settled());
        QCOMPARE(p.model->rowCount(), 3);
        QVERIFY(!p.model->isEmpty());
        QCOMPARE(empty.count(), 1);
        QStringList tokens = column(*p.model, KtNFTs::ItemTokenIdRole);
        tokens.sort();
        QCOMPARE(tokens, QStringList({"01", "02", "03"}));
        // Both collections are new: their details are asked for, with the tokens that have none.
        std::lock_guard l(library.lock);
        QCOMPARE(library.detailAsks.size(), 1);
        QCOMPARE(library.detailAsks[0].first, quint32(0x2B000000));
        QHash<QString, QStringList> asked;
        for (const auto &[contract, ids] : library.detailAsks[0].second) {
            QStringList sorted = ids;
            sorted.sort();
            asked.insert(contract, sorted);
        }
        QCOMPARE(asked.size(), 2);
        QCOMPARE(asked.value(kContract1), QStringList({"01", "02"}));
        QCOMPARE(asked.value(kContract2), QStringList({"03"}));
    }

    // One answer naming a collection in two letter cases: one collection, its rows inserted at once,
    // each row under the text its own item gave, and an id in other letters found as the same token.
    void oneCollectionInTwoLetterCases()
    {
        Program p;
        QSignalSpy inserted(p.model.get(), &QAbstractItemModel::rowsInserted);
        p.answer(kEthNft, {kOwnerA, kOwnerB},
            {{kOwnerA, {item(kEthNft, kContract1, "0a"), item(kEthNft, kContract2, "01"), item(kEthNft, kContract1, "0b")}},
                {kOwnerB, {item(kEthNft, kContract1.toUpper(), "0C")}}});
        QCOMPARE(p.model->rowCount(), 4);
        QCOMPARE(inserted.count(), 2); // one insertion per collection
        QHash<QString, QString> textOf; // token -> its row's collection text
        for (int row = 0; row < p.model->rowCount(); ++row)
            textOf.insert(p.model->rowAt(row)->itemTokenId, p.model->rowAt(row)->fullType.address);
        QCOMPARE(textOf.value("0a"), kContract1);
        QCOMPARE(textOf.value("0b"), kContract1);
        QCOMPARE(textOf.value("0C"), kContract1.toUpper());
        QCOMPARE(textOf.value("01"), kContract2);
        const int c = p.model->findRow(WT(kEthNft, kContract1, QString()), "0c");
        QVERIFY(c >= 0);
        QCOMPARE(p.model->rowAt(c)->itemTokenId, QString("0C"));
        QCOMPARE(p.model->findRow(WT(kEthNft, kContract1.toUpper(), QString()), "0A"), scanRow(*p.model, WT(kEthNft, kContract1, QString()), "0a"));
        // B's item reported again in lower case, under A (B not asked for): the same row, with its
        // new owner and id.
        QSignalSpy removed(p.model.get(), &QAbstractItemModel::rowsRemoved);
        p.answer(kEthNft, {kOwnerA},
            {{kOwnerA, {item(kEthNft, kContract1, "0a"), item(kEthNft, kContract2, "01"), item(kEthNft, kContract1, "0b"), item(kEthNft, kContract1, "0c")}}});
        QCOMPARE(removed.count(), 0);
        QCOMPARE(p.model->rowCount(), 4);
        QCOMPARE(column(*p.model, KtNFTs::ItemOwnerRole), QStringList({kOwnerA, kOwnerA, kOwnerA, kOwnerA}));
    }

    // Token ids match when they are equal lower-cased, in any script; case folding alone is not
    // enough.
    void tokenIdsMatchWhenEqualLowerCased_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<bool>("found");
        QTest::newRow("ASCII") << "0xAbC9" << "0XaBc9" << true;
        QTest::newRow("Latin-1 letters") << QString::fromUtf8("\u00C41") << QString::fromUtf8("\u00E41") << true;
        QTest::newRow("Kelvin sign and k") << QString(QChar(0x212A)) << "K" << true;
        QTest::newRow("k and Kelvin sign") << "k" << QString(QChar(0x212A)) << true;
        QTest::newRow("long s is not s") << QString(QChar(0x17F)) << "s" << false;
        QTest::newRow("one letter apart") << "0A" << "0B" << false;
        QTest::newRow("a longer id") << "0A" << "0A0" << false;
    }

    void tokenIdsMatchWhenEqualLowerCased()
    {
        QFETCH(QString, stored);
        QFETCH(QString, asked);
        QFETCH(bool, found);
        Program p;
        p.answer(kEthNft, {kOwnerA}, {{kOwnerA, {item(kEthNft, kContract1, "00"), item(kEthNft, kContract1, stored)}}});
        QCOMPARE(p.model->findRow(WT(kEthNft, kContract1, QString()), asked), found ? 1 : -1);
        // The other form reported next: the same row taking that form, or the old row replaced.
        QSignalSpy removed(p.model.get(), &QAbstractItemModel::rowsRemoved);
        p.answer(kEthNft, {kOwnerA}, {{kOwnerA, {item(kEthNft, kContract1, "00"), item(kEthNft, kContract1, asked)}}});
        QCOMPARE(removed.count(), found ? 0 : 1);
        QCOMPARE(p.model->rowCount(), 2);
        QCOMPARE(p.model->rowAt(1)->itemTokenId, asked);
    }

    void anOwnerThatNoLongerHoldsACollection()
    {
        Program p;
        p.answer(kEthNft, {kOwnerA, kOwnerB},
            {{kOwnerA, {item(kEthNft, kContract1, "01"), item(kEthNft, kContract2, "02")}}, {kOwnerB, {item(kEthNft, kContract1, "03")}}});
        QCOMPARE(p.model->rowCount(), 3);
        QVERIFY(p.model->hasCollection(WT(kEthNft, kContract2, QString())));
        // A's answer holds only the first collection: its row of the second goes, and so does the
        // collection; B's rows, not asked for, stay.
        QSignalSpy removed(p.model.get(), &QAbstractItemModel::rowsRemoved);
        p.answer(kEthNft, {kOwnerA}, {{kOwnerA, {item(kEthNft, kContract1, "01")}}});
        QCOMPARE(removed.count(), 1);
        QCOMPARE(p.model->rowCount(), 2);
        QVERIFY(!p.model->hasCollection(WT(kEthNft, kContract2, QString())));
        // (The first answer's owners come in the hash's order, so the rows' order is not fixed.)
        QStringList kept = column(*p.model, KtNFTs::ItemTokenIdRole);
        kept.sort();
        QCOMPARE(kept, QStringList({"01", "03"}));
        // An item reported under its new owner keeps its row (the old owner not asked for).
        QSignalSpy changed(p.model.get(), &QAbstractItemModel::dataChanged);
        p.answer(kEthNft, {kOwnerB}, {{kOwnerB, {item(kEthNft, kContract1, "01"), item(kEthNft, kContract1, "03")}}});
        QCOMPARE(p.model->rowCount(), 2);
        QCOMPARE(column(*p.model, KtNFTs::ItemOwnerRole), QStringList({kOwnerB, kOwnerB}));
        QCOMPARE(changed.count(), 1);
        // An error answer changes nothing.
        p.model->onWalletNftBalanceFinished(KtInfo::EC_SERVICE_NOT_AVAILABLE, WT(kEthNft), {kOwnerB}, {});
        QCOMPARE(p.model->rowCount(), 2);
        // Nothing held any more: the rows and the collection go.
        p.answer(kEthNft, {kOwnerA, kOwnerB}, {});
        QCOMPARE(p.model->rowCount(), 0);
        QVERIFY(!p.model->hasCollection(WT(kEthNft, kContract1, QString())));
    }

    void watchedRequests()
    {
        Program p;
        p.model->setTimerScale(0.001); // a tick every 10 ms
        // Two known collections; A holds items of only one of them.
        p.answer(kEthNft, {kOwnerB}, {{kOwnerB, {item(kEthNft, kContract1, "01"), item(kEthNft, kContract2, "02")}}});
        {
            std::lock_guard l(library.lock);
            library.holdings.insert(holdingKey(0x2B000000, kOwnerA), {evmHolding(kOwnerA, kContract1, 1)});
        }
        p.model->fetchTokens(KtInfo::WT_ethereum, {kOwnerA}, true);
        QCOMPARE(p.model->watchCount(), 1);
        QVERIFY(p.model->watching());
        // Its first answer changes the list (the other collection is stale for A): it leaves.
        QTRY_COMPARE_WITH_TIMEOUT(p.model->watchCount(), 0, 10000);
        QVERIFY(!p.model->watching());
        QVERIFY(p.settled());
        QCOMPARE(column(*p.model, KtNFTs::ItemOwnerRole), QStringList({kOwnerA, kOwnerB}));

        // An answer that never changes anything (a network without collections): re-sent at
        // each tick, given up after 60.
        library.clear();
        p.model->fetchTokens(KtInfo::WT_polygon, {kOwnerC}, true);
        QTRY_VERIFY_WITH_TIMEOUT(!p.model->watching(), 20000);
        QCOMPARE(p.model->watchCount(), 0);
        QVERIFY(p.settled());
        // The first request and at most 60 re-sends (a re-send that found its request still
        // queued joined it, so a loaded machine asks the library fewer times).
        const qsizetype asked = library.asks();
        QVERIFY2(asked > 1 && asked <= 1 + KtNFTs::kMaxResends, qPrintable(QString::number(asked)));
        QTest::qWait(100);
        QCOMPARE(library.asks(), asked);
        // Error answers keep it watched too; a new call watches again.
        {
            std::lock_guard l(library.lock);
            library.holdingStatus = 0x9789;
        }
        p.model->fetchTokens(KtInfo::WT_polygon, {kOwnerC}, true);
        QTest::qWait(100);
        QCOMPARE(p.model->watchCount(), 1);
        QVERIFY(p.model->watching());
        p.model->setTimerScale(1);
    }

    void hiddenWalletsWhenHiddenBalancesDoNotCount()
    {
        Program p;
        p.addWallets(KtInfo::WT_ethereum, {walletRow(KtInfo::WT_ethereum, kOwnerA), walletRow(KtInfo::WT_ethereum, kOwnerB, true)});
        QVERIFY(p.settled());
        const QHash<QString, QList<KtLib::nftItemS>> both{{kOwnerA, {item(kEthNft, kContract1, "01")}},
            {kOwnerB, {item(kEthNft, kContract1, "02")}}, {kOwnerC, {item(kEthNft, kContract1, "03")}}};
        p.answer(kEthNft, {kOwnerA, kOwnerB, kOwnerC}, both);
        QCOMPARE(p.model->rowCount(), 3);
        library.clear();
        // The setting asks again for the Ethereum networks shown.
        p.settings->writeSetting("programSettings.countHiddenWalletBalance", false);
        QTRY_COMPARE_WITH_TIMEOUT(library.asks(), qsizetype(1), 5000);
        QVERIFY(p.settled());
        // The hidden wallet's item, and that of an address no wallet has, are dropped by the next answer.
        p.answer(kEthNft, {kOwnerA, kOwnerB, kOwnerC}, both);
        QCOMPARE(column(*p.model, KtNFTs::ItemOwnerRole), QStringList({kOwnerA}));
    }

    void detailsFillTheTexts()
    {
        Program p;
        p.answer(kEthNft, {kOwnerA}, {{kOwnerA, {item(kEthNft, kContract1, "01"), item(kEthNft, kContract1, "02")}}});
        KtInfo::nftTokenInfoReplyS record;
        record.contract = kContract1;
        record.name = "Cats";
        record.description = "Many cats";
        record.imageUrl = "https://example.invalid/c.png";
        record.tokens = {{"01", "Cat 1", "", "https://example.invalid/1.png", "src"}, {"99", "Nobody's", "", "", ""}};
        QSignalSpy changed(p.model.get(), &QAbstractItemModel::dataChanged);
        p.model->onNftCollectionsFilled({{kEthNft, {record}}});
        const QModelIndex first = p.model->index(0, 0);
        QCOMPARE(p.model->data(first, KtNFTs::ItemNameRole).toString(), QString("Cat 1"));
        QCOMPARE(p.model->data(first, KtNFTs::ItemSourceInfoRole).toString(), QString("src"));
        QCOMPARE(p.model->data(p.model->index(1, 0), KtNFTs::CollectionNameRole).toString(), QString("Cats"));
        QCOMPARE(p.model->rowCount(), 2); // the unheld token is dropped
        // The item row's own change, then the collection's roles over both rows in one run.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed[0].at(2).value<QList<int>>(), QList<int>({267, 269, 270}));
        QCOMPARE(changed[1].at(0).value<QModelIndex>().row(), 0);
        QCOMPARE(changed[1].at(1).value<QModelIndex>().row(), 1);
        QCOMPARE(changed[1].at(2).value<QList<int>>(), QList<int>({260, 261, 262}));
        // The same answer again: nothing announced.
        changed.clear();
        p.model->onNftCollectionsFilled({{kEthNft, {record}}});
        QCOMPARE(changed.count(), 0);
        // The next balance answer asks only for the token still without details; a named
        // collection whose tokens all have details is not asked for.
        library.clear();
        p.answer(kEthNft, {kOwnerA}, {{kOwnerA, {item(kEthNft, kContract1, "01"), item(kEthNft, kContract1, "02")}}});
        QTRY_COMPARE_WITH_TIMEOUT(library.detailAsks.size(), qsizetype(1), 5000);
        QCOMPARE(library.detailAsks[0].second, (QList<QPair<QString, QStringList>>{{kContract1, {"02"}}}));
        record.tokens = {{"02", "Cat 2", "", "", ""}};
        p.model->onNftCollectionsFilled({{kEthNft, {record}}});
        library.clear();
        p.answer(kEthNft, {kOwnerA}, {{kOwnerA, {item(kEthNft, kContract1, "01"), item(kEthNft, kContract1, "02")}}});
        QTest::qWait(50);
        QCOMPARE(library.detailAsks.size(), qsizetype(0));
    }

    void listedWalletsAreAskedFor()
    {
        Program p;
        QDateTime clock = QDateTime::fromSecsSinceEpoch(1700000000);
        p.model->setClock([&clock] { return clock; });
        // Two Ethereum wallets in one insertion: one request with both.
        p.addWallets(KtInfo::WT_ethereum, {walletRow(KtInfo::WT_ethereum, kOwnerA), walletRow(KtInfo::WT_ethereum, kOwnerB)});
        QVERIFY(p.settled());
        {
            std::lock_guard l(library.lock);
            QCOMPARE(library.holdingAsks, (QList<QPair<quint32, QString>>{{0x2B000000, kOwnerA + "," + kOwnerB}}));
        }
        // A Bitcoin wallet asks nothing.
        library.clear();
        KtWallets::walletInfo btc = walletRow(KtInfo::WT_bitCoin, "1BoatSLRHtKNngkdXEeobR76b53LETtpyT");
        p.addWallets(KtInfo::WT_bitCoin, {btc});
        QTest::qWait(50);
        QCOMPARE(library.asks(), 0);
        // The same wallets listed again within 15 seconds ask for nothing, a new one only for itself.
        p.wallets->removeWalletsOfTypes({KtInfo::WT_ethereum});
        clock = clock.addSecs(15);
        p.addWallets(KtInfo::WT_ethereum, {walletRow(KtInfo::WT_ethereum, kOwnerA), walletRow(KtInfo::WT_ethereum, kOwnerB)});
        QVERIFY(p.settled());
        QCOMPARE(library.asks(), 0);
        p.addWallets(KtInfo::WT_ethereum, {walletRow(KtInfo::WT_ethereum, kOwnerC)});
        QVERIFY(p.settled());
        {
            std::lock_guard l(library.lock);
            QCOMPARE(library.holdingAsks, (QList<QPair<quint32, QString>>{{0x2B000000, kOwnerC}}));
        }
        // More than 15 seconds after the last use: all of them again.
        library.clear();
        p.wallets->removeWalletsOfTypes({KtInfo::WT_ethereum});
        clock = clock.addSecs(16);
        p.addWallets(KtInfo::WT_ethereum, {walletRow(KtInfo::WT_ethereum, kOwnerA), walletRow(KtInfo::WT_ethereum, kOwnerB)});
        QVERIFY(p.settled());
        std::lock_guard l(library.lock);
        QCOMPARE(library.holdingAsks, (QList<QPair<quint32, QString>>{{0x2B000000, kOwnerA + "," + kOwnerB}}));
    }

    void removedWalletsTakeOnlyTheirNetworksItems()
    {
        Program p;
        p.addWallets(KtInfo::WT_ethereum, {walletRow(KtInfo::WT_ethereum, kOwnerA)});
        p.addWallets(KtInfo::WT_polygon, {walletRow(KtInfo::WT_polygon, kOwnerA)});
        QVERIFY(p.settled());
        p.answer(kEthNft, {kOwnerA}, {{kOwnerA, {item(kEthNft, kContract1, "01")}}});
        p.answer(kPolygonNft, {kOwnerA}, {{kOwnerA, {item(kPolygonNft, kContract1, "01")}}});
        p.answer(kEthNft, {kOwnerB}, {{kOwnerB, {item(kEthNft, kContract1, "02")}}});
        QCOMPARE(p.model->rowCount(), 3);
        p.wallets->removeWalletsOfTypes({KtInfo::WT_ethereum});
        QCOMPARE(p.model->rowCount(), 2);
        QCOMPARE(p.model->data(p.model->index(0, 0), KtNFTs::WalletTypeRole).toUInt(), quint32(KtInfo::WT_polygon));
        QCOMPARE(p.model->data(p.model->index(1, 0), KtNFTs::ItemOwnerRole).toString(), kOwnerB);
    }

    void walletChangesAskAgainForEthereumNetworks_data()
    {
        QTest::addColumn<quint32>("type");
        QTest::addColumn<QList<int>>("roles");
        QTest::addColumn<bool>("asked");
        QTest::newRow("hidden") << quint32(KtInfo::WT_ethereum) << QList<int>({262}) << true;
        QTest::newRow("all roles") << quint32(KtInfo::WT_ethereum) << QList<int>() << true;
        QTest::newRow("an amount") << quint32(KtInfo::WT_ethereum) << QList<int>({265}) << false;
        QTest::newRow("Polygon hidden") << quint32(KtInfo::WT_polygon) << QList<int>({262}) << true;
        QTest::newRow("Cardano hidden") << quint32(KtInfo::WT_cardano) << QList<int>({262}) << false;
        QTest::newRow("Solana hidden") << quint32(KtInfo::WT_solana) << QList<int>({262}) << false;
    }

    void walletChangesAskAgainForEthereumNetworks()
    {
        QFETCH(quint32, type);
        QFETCH(QList<int>, roles);
        QFETCH(bool, asked);
        Program p;
        p.addWallets(Type(type), {walletRow(Type(type), kOwnerA)});
        QVERIFY(p.settled());
        library.clear();
        const QModelIndex at = p.wallets->index(0, 0);
        emit p.wallets->dataChanged(at, at, roles);
        QVERIFY(p.settled());
        QTest::qWait(30);
        QCOMPARE(library.asks(), asked ? 1 : 0);
    }

    void resetsOfTheWalletList()
    {
        Program p;
        p.model->mergeRows({nftRow(kEthNft, kContract1, kOwnerA, "01")});
        // Reset to an empty list: the rows stay.
        p.model->onWalletModelRest();
        QCOMPARE(p.model->rowCount(), 1);
        // With wallets: rebuilt from a request for them.
        p.addWallets(KtInfo::WT_ethereum, {walletRow(KtInfo::WT_ethereum, kOwnerB)});
        QVERIFY(p.settled());
        library.clear();
        p.model->setClock([] { return QDateTime::currentDateTime().addSecs(60); });
        p.model->onWalletModelRest();
        QCOMPARE(p.model->rowCount(), 0);
        QVERIFY(p.settled());
        std::lock_guard l(library.lock);
        QCOMPARE(library.holdingAsks, (QList<QPair<quint32, QString>>{{0x2B000000, kOwnerB}}));
    }

    void removeAllKeepsIsEmptyUntilTheNextMerge()
    {
        Program p;
        p.answer(kEthNft, {kOwnerA}, {{kOwnerA, {item(kEthNft, kContract1, "01")}}});
        QVERIFY(!p.model->isEmpty());
        p.model->removeAll();
        QCOMPARE(p.model->rowCount(), 0);
        QVERIFY(!p.model->isEmpty());
        QVERIFY(!p.model->hasCollection(WT(kEthNft, kContract1, QString())));
        p.model->mergeRows({});
        QVERIFY(p.model->isEmpty());
    }
};

QTEST_GUILESS_MAIN(KtNFTsTest)
#include "KtNFTs_test.moc"
