// Searches of the backend's token directory through the real libtamberlib.so, with the HTTPS
// fixture server as the maker's backend: the tokens the wallets hold that the currency list does
// not know yet, where a token can be sent ("canTransferTo"), public searches, and adding the
// candidates. The device list and the wallet list are stand-ins; fatal testers watch the list.

#include "models/KtCurrencies.h"
#include "models/KtCurrencyDetails.h"
#include "models/KtWallets.h"

#include "CurrencyTesting.h"
#include "TestDevices.h"
#include "bridge/BridgeTesting.h"
#include "bridge/KtLib.h"
#include "fixtures/HttpsFixture.h"
#include "services/KtSettings.h"
#include "services/ScriptedDeviceSource.h"
#include "services/SettingsTesting.h"
#include "support/EmulatorProcess.h"
#include "support/ProgramTesting.h"
#include "types/FullTypeText.h"

#include <tamberlib/TamberLib.h>

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

[[maybe_unused]] const bool runAgain = ktest::startBackendAndRunAgain();
const ktest::PreloadedStandIns preloaded;

using Type = KtInfo::WalletTypeE;
using WT = KtInfo::walletTypeWithAddressS;
constexpr uchar kDevice = 9;
const QString kSearchPath = QStringLiteral("/api-live/blockChain/token/search");
// The contracts are kept bare, without 0x, and in mixed case, so a case can add a prefix or change
// the letters and see whether the model still takes both spellings for one contract.
const QString kHeld = QStringLiteral("aAaA000000000000000000000000000000000001");
const QString kOther = QStringLiteral("bBbB000000000000000000000000000000000002");
const QString kSalt = QStringLiteral("4156D3342D5c385a87D264F90653733592000581");

// Only fills the callback argument of tl_Init; what it receives is dropped, since the cases listen
// to the model's signals instead.
void hear(void *, uint32_t, void *) {}

// Makes one entry of a search reply. Targets are full type strings as fullTypeString writes them;
// left out, they become an empty canTransferTo array, not an absent key.
QJsonObject token(const QString &contract, const QString &name, const QString &ticker, int decimals,
    const QStringList &targets = {})
{
    return QJsonObject{{"contractAddress", contract}, {"name", name}, {"shortName", ticker}, {"decimals", decimals},
        {"isDeprecated", false}, {"canTransferTo", QJsonArray::fromStringList(targets)}, {"type", 1}};
}

// A wallet list of a few Ethereum wallets whose display names are their addresses.
class FewWallets : public KtWallets {
public:
    FewWallets()
        : KtWallets(nullptr, nullptr, nullptr, nullptr, nullptr)
    {
    }
    // A flat list: a valid parent has no children, so only the root reports rows.
    int rowCount(const QModelIndex &parent = QModelIndex()) const override { return parent.isValid() ? 0 : int(rows.size()); }
    // Answers just the type and the display name; any other role gives an invalid QVariant. The
    // type goes out as an unsigned number, not as the enum.
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= rows.size())
            return {};
        if (role == kWalletTypeRole)
            return QVariant::fromValue<uint>(quint32(rows[index.row()].first));
        if (role == DisplayNameRole)
            return rows[index.row()].second;
        return {};
    }
    void removeWalletsOfTypes(const QList<Type> &) override {}
    void addWalletsOfNewTypes(const QList<Type> &) override {}
    // Cases assign this list directly and no model signal goes out, so a change has to be made
    // before the call that is meant to read it.
    QList<QPair<Type, QString>> rows;
};

} // namespace

class KtCurrenciesCustomE2eTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ktest::HttpsFixture> server;
    std::unique_ptr<settingstest::ConfigFolder> config;
    // A raw pointer owned by the test: created once in initTestCase and deleted in
    // cleanupTestCase, after the model that uses it.
    KtLib *lib = nullptr;
    TestDevices devices{kDevice};
    ScriptedDeviceSource source;
    std::unique_ptr<KtSettings> settings;
    FewWallets wallets;
    // Declared after the devices, settings and wallets it is given pointers to, so it is also
    // destroyed before them. The testers that watch it come later still and go first.
    std::unique_ptr<KtCurrencies> model;
    std::unique_ptr<QAbstractItemModelTester> tester;
    std::vector<std::unique_ptr<QAbstractItemModelTester>> subTesters;

    // The token search answers the holder's requests with these tokens, after delayMs.
    void answerHolder(const QString &holder, const QJsonArray &tokens, int delayMs = 0)
    {
        // The tokens travel as JSON inside JSON: the envelope is turned into text and becomes the
        // reply's body string.
        const QJsonObject envelope{{"errorCode", QJsonValue::Null}, {"responseBody", tokens}};
        QJsonObject reply{{"status", 200}, {"body", QString::fromUtf8(QJsonDocument(envelope).toJson(QJsonDocument::Compact))}};
        if (delayMs > 0) {
            reply.insert("fault", "delay");
            reply.insert("delayMs", delayMs);
        }
        // The holder is matched as a substring of the request body, so a route for 0xHolderTwo
        // also fits a joint search for 0xHolderOne,0xHolderTwo. Register the more specific route
        // last, as the newest match wins.
        const QJsonObject route{{"method", "POST"}, {"path", kSearchPath}, {"bodyContains", holder}, {"reply", reply}};
        const QByteArray text = QJsonDocument(route).toJson(QJsonDocument::Compact);
        // Route gets the members without the enclosing braces: the compact text {"method":"POST"}
        // would be passed on as "method":"POST".
        server->Route(text.mid(1, text.size() - 2).toStdString());
    }
    QList<QJsonObject> searchesSent()
    {
        QList<QJsonObject> sent;
        const rapidjson::Document log = server->Log();
        for (const auto &entry : log.GetArray()) {
            // Entries without a url or a text body are passed over, so the count covers only
            // requests to the search path whose body can be parsed.
            if (entry.HasMember("url") && kSearchPath == QString::fromUtf8(entry["url"].GetString()) && entry.HasMember("body")
                && entry["body"].IsString())
                sent.append(QJsonDocument::fromJson(entry["body"].GetString()).object());
        }
        return sent;
    }
    QStringList missingAddresses() const
    {
        QStringList list;
        for (const QVariant &m : model->missingTokens())
            list.append(m.toMap().value("address").toString());
        return list;
    }

private slots:
    void initTestCase()
    {
        // Guards against running without the preloaded bridge; the constants at the top of the
        // file have to have done their work before this point.
        QVERIFY(qEnvironmentVariableIsSet("KETTARA_BRIDGE_PRELOADED"));
        server = ktest::HttpsFixture::Adopt();
        QVERIFY2(server, "no fixture server was handed over");
        config = std::make_unique<settingstest::ConfigFolder>();
        QCOMPARE(tl_Init(hear, nullptr, 1, 0, 0), 0);
        lib = new KtLib;
        devices.walletTypes = {int(KtInfo::WT_bitCoin), int(KtInfo::WT_ethereum), int(KtInfo::WT_bsc)};
        for (Type key : {KtInfo::WT_bitCoin, KtInfo::WT_ethereum, KtInfo::WT_bsc})
            devices.cache.insert(key, {KtInfo::AT_PKH});
        lib->setCurrentDevice(kDevice);
        // The current device may not change at once, so the check is repeated until it does. The
        // cases build their models only after that.
        QTRY_COMPARE(lib->currentDevice(), kDevice);
    }
    void cleanupTestCase()
    {
        subTesters.clear();
        tester.reset();
        model.reset();
        // lib is still null when initTestCase stopped before creating it. The testers and the
        // model are gone by now, so nothing here uses the library after its shutdown.
        if (lib) {
            lib->shutdown();
            delete lib;
        }
        server.reset();
    }
    void init()
    {
        // Cases that expect exactly one search, or none, rely on the log holding no requests from
        // the case before.
        server->Clear();
        subTesters.clear();
        tester.reset();
        // The old model goes before settings is replaced below, because it was given a plain
        // pointer to the old object.
        model.reset();
        config = std::make_unique<settingstest::ConfigFolder>();
        settingstest::setProgramNames();
        source.setId(kDevice, QByteArray::fromHex("0a0b"));
        settings = std::make_unique<KtSettings>(&source);
        source.select(kDevice);
        model = std::make_unique<KtCurrencies>(lib, settings.get(), &devices);
        model->setWallets(&wallets);
        // Fatal mode ends the process through qFatal at the first broken model rule, so a bad row
        // or index signal cannot pass unnoticed in any case.
        tester = std::make_unique<QAbstractItemModelTester>(model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        model->onRefresh();
        testSubModels(*model, subTesters);
        // The refresh's own searches are answered before a case starts.
        QTRY_COMPARE_WITH_TIMEOUT(model->pendingTokenSearches(), 0, 30000);
        // Set again for each case because detectionPreconditions replaces the rows. Two Ethereum
        // holders and one Bitcoin wallet let a case see that only the asked network's addresses
        // are searched.
        wallets.rows = {{KtInfo::WT_ethereum, "0xHolderOne"}, {KtInfo::WT_ethereum, "0xHolderTwo"}, {KtInfo::WT_bitCoin, "1Btc"}};
    }

    void oneContractInTwoLetterCasesIsOneCandidate()
    {
        // The newest matching route answers: the search of both holders gets the second one.
        answerHolder("0xHolderTwo", {token("0X" + kHeld.toUpper(), "Held", "HLD", 6)});
        answerHolder("0xHolderOne,0xHolderTwo", {token("0x" + kHeld.toLower(), "Held", "HLD", 6), token(kOther, "Other", "OTH", 8)});
        QSignalSpy announced(model.get(), &KtCurrencies::missingTokensChanged);
        // With no holders passed, they come from the wallet list: the two Ethereum addresses,
        // joined by a comma, without 1Btc.
        model->findMissingTokens(KtInfo::WT_ethereum);
        // Both holders in one search of the one kind Ethereum takes.
        QTRY_COMPARE_WITH_TIMEOUT(announced.size(), 1, 30000);
        QCOMPARE(searchesSent().size(), 1);
        QCOMPARE(searchesSent()[0].value("address").toString(), QString("0xHolderOne,0xHolderTwo"));
        QCOMPARE(missingAddresses(), QStringList({kHeld.toLower(), kOther}));
        // A second internal answer with the same contract in capitals adds no candidate.
        model->tokenSearchInt(KtInfo::WT_ethereum, KtInfo::CCT_Erc20, {}, {"0xHolderTwo"}, QString(), true);
        // The announcement comes even though the list stays the same: it marks an answered search,
        // not a changed list.
        QTRY_COMPARE_WITH_TIMEOUT(announced.size(), 2, 30000);
        QCOMPARE(missingAddresses(), QStringList({kHeld.toLower(), kOther}));
        const QVariantMap first = model->missingTokens().first().toMap();
        QCOMPARE(first.value("parentType").toUInt(), quint32(KtInfo::WT_ethereum));
        QCOMPARE(first.value("customType").toUInt(), quint32(KtInfo::CCT_Erc20));
        QCOMPARE(first.value("name").toString(), QString("Held"));
        QCOMPARE(first.value("decimalPlaces").toInt(), 6);
        QCOMPARE(first.value("supported").toBool(), true);
    }

    void knownContractsAreNotOfferedOnAnyNetwork()
    {
        // Salt is a built-in Ethereum token; its contract held on BNB Smart Chain is not offered either.
        answerHolder("0xHolderOne", {token(kSalt.toLower(), "Salt", "SALT", 8), token(kOther, "Other", "OTH", 8),
                                        token(kHeld, "", "", 2)});
        QSignalSpy announced(model.get(), &KtCurrencies::missingTokensChanged);
        // The empty holder and the repeated one are dropped, so three entries lead to a single
        // search for 0xHolderOne.
        model->findMissingTokens(KtInfo::WT_bsc, {"0xHolderOne", "", "0xHolderOne"});
        QTRY_COMPARE_WITH_TIMEOUT(announced.size(), 1, 30000);
        QCOMPARE(searchesSent().size(), 1);
        QCOMPARE(searchesSent()[0].value("address").toString(), QString("0xHolderOne"));
        // Of three tokens one is left: Salt is known despite its lower-case contract, and the
        // entry with an empty name and ticker is not offered.
        QCOMPARE(missingAddresses(), QStringList({kOther}));
        QCOMPARE(model->missingTokens().first().toMap().value("parentType").toUInt(), quint32(KtInfo::WT_bsc));
    }

    void aPublicSearchHoldsTheAnnouncementBack_data()
    {
        QTest::addColumn<bool>("publicFirst");
        QTest::newRow("public answered first") << true;
        QTest::newRow("public answered last") << false;
    }
    void aPublicSearchHoldsTheAnnouncementBack()
    {
        QFETCH(bool, publicFirst);
        // The 1500 ms delay falls on the internal search in one row and on the public search in
        // the other, which fixes the order of the two answers.
        answerHolder("0xHolderOne", {token(kHeld, "Held", "HLD", 6)}, publicFirst ? 1500 : 0);
        answerHolder("0xPublicOnly", {token(kOther, "Other", "OTH", 8)}, publicFirst ? 0 : 1500);
        QSignalSpy announced(model.get(), &KtCurrencies::missingTokensChanged);
        QSignalSpy answered(model.get(), &KtCurrencies::tokenSearchFilled);
        // Two spies cannot tell which signal came first, so both slots write into one list.
        QStringList order;
        connect(model.get(), &KtCurrencies::missingTokensChanged, this, [&] { order << "missing"; });
        connect(model.get(), &KtCurrencies::tokenSearchFilled, this, [&] { order << "public"; });
        model->findMissingTokens(KtInfo::WT_ethereum, {"0xHolderOne"});
        model->tokenSearch(KtInfo::WT_ethereum, KtInfo::CCT_Erc20, QString(), {"0xPublicOnly"});
        QTRY_COMPARE_WITH_TIMEOUT(order.size(), 2, 30000);
        // Leaves time for a surplus signal to arrive; a third entry would make the comparison
        // below fail.
        QTest::qWait(200);
        // One announcement, once both searches are answered.
        QCOMPARE(order, QStringList({"public", "missing"}));
        QCOMPARE(answered[0].at(0).value<KtInfo::ErrorCodeE>(), KtInfo::EC_NO_ERROR);
        QCOMPARE(answered[0].at(1).value<Type>(), KtInfo::WT_ethereum);
        QCOMPARE(answered[0].at(3).toList().size(), 1);
        // Tokens from the public answer go out with tokenSearchFilled only and do not join the
        // candidates.
        QCOMPARE(missingAddresses(), QStringList({kHeld}));
        QCOMPARE(model->pendingTokenSearches(), 0);
    }

    void addingTheCandidates()
    {
        answerHolder("0xHolderOne", {token(kHeld, "Held", "HLD", 6), token(kOther, "Other", "OTH", 8)});
        QSignalSpy announced(model.get(), &KtCurrencies::missingTokensChanged);
        model->findMissingTokens(KtInfo::WT_ethereum, {"0xHolderOne"});
        QTRY_COMPARE_WITH_TIMEOUT(announced.size(), 1, 30000);
        // One that is added and one that fails (its name and ticker are Salt's).
        QVariantList list = model->missingTokens();
        QVariantMap clash = list[1].toMap();
        clash.insert("name", "Salt");
        clash.insert("shortName", "SALT");
        QSignalSpy added(model.get(), &KtCurrencies::customCurrencyAdded);
        const QVariantMap mixed = model->addMissingTokens({list[0], clash}).toMap();
        // A partial success still reports an error, so a caller has to read the added list to
        // learn which tokens went in.
        QCOMPARE(mixed.value("err").toInt(), int(KtInfo::EC_RECORD_NOT_FOUND));
        QCOMPARE(mixed.value("added").toStringList(), QStringList({"Held"}));
        QCOMPARE(added.size(), 1);
        QCOMPARE(added[0].at(0).value<WT>().address, kHeld);
        // Unsupported ones are neither added nor failed; all failing is wrong data.
        QVariantMap unsupported = list[1].toMap();
        unsupported.insert("supported", false);
        const QVariantMap none = model->addMissingTokens({unsupported}).toMap();
        QCOMPARE(none.value("err").toInt(), int(KtInfo::EC_NO_ERROR));
        QCOMPARE(none.value("added").toStringList(), QStringList());
        QCOMPARE(model->addMissingTokens({clash}).toMap().value("err").toInt(), int(KtInfo::EC_WRONG_DATA));
        // The added one stays offered until the next internal answer.
        QCOMPARE(missingAddresses(), QStringList({kHeld, kOther}));
        model->tokenSearchInt(KtInfo::WT_ethereum, KtInfo::CCT_Erc20, {}, {"0xHolderOne"}, QString(), true);
        QTRY_COMPARE_WITH_TIMEOUT(announced.size(), 2, 30000);
        QCOMPARE(missingAddresses(), QStringList({kOther}));
        // A new spy counts from zero. The first clear empties two searches' leftovers and signals;
        // the second finds an empty list and stays silent.
        QSignalSpy cleared(model.get(), &KtCurrencies::missingTokensChanged);
        model->clearMissingTokens();
        model->clearMissingTokens();
        QCOMPARE(cleared.size(), 1);
        QVERIFY(model->missingTokens().isEmpty());
    }

    void transferTargetsFromAnInternalAnswer()
    {
        // The token has to be a row before the search, since the targets are stored in the extra
        // info of an existing currency.
        QCOMPARE(model->addCustomCurrency(KtInfo::WT_ethereum, KtInfo::CCT_Erc20, "Held", "HLD", kHeld, 6), KtInfo::EC_NO_ERROR);
        const Type held = model->findCurrency(KtInfo::WT_ethereum, kHeld);
        const QString bnb = fullTypeString(WT(KtInfo::WT_bnb, QString(), QString()));
        const QString bsc = fullTypeString(WT(KtInfo::WT_bsc, QString(), QString()));
        const QString cardano = fullTypeString(WT(KtInfo::WT_cardano, QString(), QString()));
        const QString saltText = fullTypeString(WT(Type(0x23000000), "0x" + kSalt, QString()));
        // Four targets go in and two come out, in the order sent: BNB Smart Chain, then Salt,
        // whose 0x prefix is gone from the address.
        answerHolder("0xHolderOne", {token("0x" + kHeld, "Held", "HLD", 6, {bnb, bsc, cardano, saltText})});
        QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
        QSignalSpy announced(model.get(), &KtCurrencies::missingTokensChanged);
        model->findMissingTokens(KtInfo::WT_ethereum, {"0xHolderOne"});
        QTRY_COMPARE_WITH_TIMEOUT(announced.size(), 1, 30000);
        // BNB Beacon Chain never, a network without a row never; the others with their rows' types.
        const QVariantList targets = model->currencyObject(held)->extraInfo().value("canTransferTo").toList();
        QCOMPARE(targets.size(), 2);
        QCOMPARE(targets[0].toMap().value("parentType").toUInt(), quint32(KtInfo::WT_bsc));
        QCOMPARE(targets[0].toMap().value("type").toUInt(), quint32(KtInfo::WT_bsc));
        QCOMPARE(targets[1].toMap().value("parentType").toUInt(), quint32(KtInfo::WT_ethereum));
        QCOMPARE(targets[1].toMap().value("customType").toUInt(), quint32(KtInfo::CCT_Erc20));
        QCOMPARE(targets[1].toMap().value("address").toString(), kSalt);
        QCOMPARE(targets[1].toMap().value("type").toUInt(), 0x23000000u);
        bool announcedRow = false;
        // The spy may hold other row changes too, so one match is enough: the held token's row,
        // with ExtraInfoRole as its sole role.
        for (const QList<QVariant> &args : changed)
            announcedRow = announcedRow
                || (args.at(0).toModelIndex().row() == model->indexOfType(held)
                    && args.at(2).value<QList<int>>() == QList<int>{KtCurrencies::ExtraInfoRole});
        QVERIFY(announcedRow);
        // The token is a row: it is not offered.
        QVERIFY(missingAddresses().isEmpty());
    }

    void detectionPreconditions()
    {
        QSignalSpy answered(model.get(), &KtCurrencies::tokenSearchFilled);
        model->findMissingTokens(KtInfo::WT_bitCoin);
        // Checked without waiting: the refusal is signalled inside the call. Bitcoin is refused
        // although a wallet with an address exists, and the error type is reported in place of the
        // network.
        QCOMPARE(answered.size(), 1);
        QCOMPARE(answered[0].at(0).value<KtInfo::ErrorCodeE>(), KtInfo::EC_CONDITIONS_NOT_SATISFIED);
        QCOMPARE(answered[0].at(1).value<Type>(), KtInfo::WT_err_walletType);
        // Wallets, but none of the network with an address to search by.
        wallets.rows = {{KtInfo::WT_ethereum, QString()}, {KtInfo::WT_bitCoin, "1Btc"}};
        model->findMissingTokens(KtInfo::WT_ethereum);
        QCOMPARE(answered.size(), 2);
        QCOMPARE(answered[1].at(0).value<KtInfo::ErrorCodeE>(), KtInfo::EC_REFERENCED_DATA_NOT_FOUND);
        QCOMPARE(answered[1].at(1).value<Type>(), KtInfo::WT_ethereum);
        // Gives a request sent by mistake time to reach the server's log before it is read.
        QTest::qWait(100);
        QVERIFY(searchesSent().isEmpty());
    }
};

// Runs the slots under QCoreApplication, so no display is needed. The moc include below is
// required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(KtCurrenciesCustomE2eTest)
#include "KtCurrenciesCustom_e2e_test.moc"
