// The currency rows kept current: fee and chain-parameter answers, market data, exchange offers and
// their retry queue, stake pools and representatives, the shown/favourite/selected choices, the
// wallets' totals and the network status. The library is scripted (what it was asked is recorded),
// the device list and the wallet list are stand-ins, and every list model has a tester attached.

#include "models/KtCurrencies.h"
#include "models/KtCurrencyDetails.h"
#include "models/KtFiatCurrencies.h"
#include "models/KtWallets.h"

#include "CurrencyTesting.h"
#include "TestDevices.h"

#include "bridge/AssetIdTexts.h"
#include "bridge/KtLib.h"
#include "services/KtSettings.h"
#include "services/ScriptedDeviceSource.h"
#include "services/SettingsTesting.h"
#include "types/FullTypeText.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>

using WT = KtInfo::walletTypeWithAddressS;
using Type = KtInfo::WalletTypeE;

namespace {

constexpr uchar kDevice = 4;
constexpr auto kFirstToken = Type(0x23000000);
constexpr auto kSplToken = Type(0x28120001);
const QString kSplAddress = QStringLiteral("So1anaTokenMint111111111111111111111111111");

WT fiatType(KtInfo::FiatTypeE fiat)
{
    return WT(Type(0x1FE0000 | quint32(fiat)), QString(), QString());
}

// What the scripted library was asked, and what it answers.
struct Library {
    std::mutex lock;
    QList<QList<quint32>> fees;
    QList<QPair<QList<quint32>, bool>> extraInfo;
    QList<QPair<QString, QString>> exchangeAsks; // from and to texts
    QList<quint32> stakePoolAsks, drepAsks;
    std::vector<int32_t> signatureKinds{0, 1};
    uint16_t exchangeAnswer = 0x9000;
    void clear()
    {
        std::lock_guard l(lock);
        fees.clear();
        extraInfo.clear();
        exchangeAsks.clear();
        stakePoolAsks.clear();
        drepAsks.clear();
        signatureKinds = {0, 1};
        exchangeAnswer = 0x9000;
    }
    int exchangeAskCount()
    {
        std::lock_guard l(lock);
        return int(exchangeAsks.size());
    }
};
Library library;

QList<quint32> codes(const std::vector<walletTypeE> &types)
{
    QList<quint32> list;
    for (walletTypeE t : types)
        list.append(quint32(t));
    return list;
}

TlApi scriptedApi()
{
    TlApi api;
    api.WalletAddressTypes = [](uint8_t, uint32_t, uint8_t *out, uint16_t *count) -> uint16_t {
        out[0] = KtInfo::AT_PKH;
        *count = 1;
        return 0x9000;
    };
    api.MinMaxFees = [](const std::vector<walletTypeE> &types,
                         std::function<void(uint16_t, const std::unordered_map<walletTypeE, minMaxFeesS> &)>) -> uint16_t {
        std::lock_guard l(library.lock);
        library.fees.append(codes(types));
        return 0x9000;
    };
    api.CurrencyInfo = [](const std::vector<walletTypeE> &types,
                           std::function<void(uint16_t, const std::unordered_map<walletTypeE, currencyExtraInfoS> &)>,
                           uint8_t onlyInternal) -> uint16_t {
        std::lock_guard l(library.lock);
        library.extraInfo.append({codes(types), onlyInternal != 0});
        return 0x9000;
    };
    api.ExchangeSignatureTypes = [](uint8_t, int32_t *types, uint16_t *count) -> uint16_t {
        std::lock_guard l(library.lock);
        if (size_t(*count) < library.signatureKinds.size())
            return 0x6700;
        std::copy(library.signatureKinds.begin(), library.signatureKinds.end(), types);
        *count = uint16_t(library.signatureKinds.size());
        return 0x9000;
    };
    api.ExchangeDetails = [](const char *from, const char *to, const uint256_t &, int32_t, uint64_t, uint8_t,
                              pairExchangeDetailS *, uint32_t *count) -> uint16_t {
        std::lock_guard l(library.lock);
        library.exchangeAsks.append({QString::fromLatin1(from), QString::fromLatin1(to)});
        *count = 0;
        return library.exchangeAnswer;
    };
    api.StakePoolInfo = [](uint32_t type, const char *, tlStakePoolDoneF) -> uint16_t {
        std::lock_guard l(library.lock);
        library.stakePoolAsks.append(type);
        return 0x9000;
    };
    api.DrepInfo = [](uint32_t type, const char *, tlDrepDoneF) -> uint16_t {
        std::lock_guard l(library.lock);
        library.drepAsks.append(type);
        return 0x9000;
    };
    return api;
}

// A wallet list with rows a test sets, summed as the wallet list sums them.
class TestWallets : public KtWallets {
public:
    struct wallet {
        Type type;
        QString address;
        bool hidden = false;
        quint64 full = 0;
        quint64 available = 0;
    };

    TestWallets()
        : KtWallets(nullptr, nullptr, nullptr, nullptr, nullptr)
    {
    }
    int rowCount(const QModelIndex &parent = QModelIndex()) const override { return parent.isValid() ? 0 : int(rows.size()); }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= rows.size())
            return {};
        const wallet &w = rows[index.row()];
        switch (role) {
        case kWalletTypeRole:
            return QVariant::fromValue<uint>(quint32(w.type));
        case kPublicAddressRole:
            return w.address;
        case kHiddenRole:
            return w.hidden;
        case kFullAmountRole:
            return QVariant::fromValue(KtAmount(w.full));
        case kAvailableAmountRole:
            return QVariant::fromValue(KtAmount(w.available));
        default:
            return {};
        }
    }
    balanceTotalS totalBalance(Type type, quint64 reserve) const override
    {
        balanceTotalS total;
        for (const wallet &w : rows) {
            if (w.type != type || (w.hidden && !countHidden))
                continue;
            total.fullAmount += w.full;
            total.availableAmount += w.available > reserve ? w.available - reserve : 0;
        }
        return total;
    }
    QList<int> rowsOfType(Type type) const override
    {
        QList<int> found;
        for (int row = 0; row < rows.size(); ++row) {
            if (rows[row].type == type)
                found.append(row);
        }
        return found;
    }
    void removeWalletsOfTypes(const QList<Type> &types) override
    {
        removedTypes.append(types);
        for (int row = int(rows.size()) - 1; row >= 0; --row) {
            if (types.contains(rows[row].type))
                removeRow(row);
        }
    }
    void addWalletsOfNewTypes(const QList<Type> &types) override { addedTypes.append(types); }

    void add(const QList<wallet> &wallets)
    {
        beginInsertRows(QModelIndex(), int(rows.size()), int(rows.size() + wallets.size()) - 1);
        rows.append(wallets);
        endInsertRows();
    }
    void removeRow(int row)
    {
        beginRemoveRows(QModelIndex(), row, row);
        rows.removeAt(row);
        endRemoveRows();
    }
    void change(int row, const wallet &w, const QList<int> &roles)
    {
        rows[row] = w;
        emit dataChanged(index(row, 0), index(row, 0), roles);
    }

    QList<wallet> rows;
    bool countHidden = true;
    QList<QList<Type>> removedTypes;
    QList<QList<Type>> addedTypes;
};

// The rows of a dataChanged spy that carry role, as runs (first, last).
QList<QPair<int, int>> runsWithRole(const QSignalSpy &spy, int role)
{
    QList<QPair<int, int>> runs;
    for (const QList<QVariant> &args : spy) {
        if (args.at(2).value<QList<int>>().contains(role))
            runs.append({args.at(0).toModelIndex().row(), args.at(1).toModelIndex().row()});
    }
    return runs;
}

KtInfo::fullExchangeDetailsS offer(const WT &from, const WT &to, quint64 value, const QString &partner, int sigType = 0,
    int offerType = KtInfo::EOT_Floating)
{
    KtInfo::fullExchangeDetailsS d;
    d.from = from;
    d.to = to;
    d.toAmount = uint256_t(value);
    d.minAmount = uint256_t(10);
    d.maxAmount = uint256_t(1000);
    d.exchangeID = partner;
    d.offerId = partner + QStringLiteral(" name");
    d.offerType = offerType;
    d.sigType = sigType;
    return d;
}

// A property's value as the table below writes it: an amount's digits ("~" before those of a
// partial one, "empty" for none), a time in ISO form (UTC), a list joined with commas.
QString shown(const QVariant& value)
{
    if (value.metaType() == QMetaType::fromType<KtAmount>()) {
        const KtAmount a = value.value<KtAmount>();
        if (a.isEmpty())
            return QStringLiteral("empty");
        return (a.isPartial() ? QStringLiteral("~") : QString()) + QString::fromStdString(a.value.str());
    }
    if (value.metaType() == QMetaType::fromType<QDateTime>())
        return value.toDateTime().toUTC().toString(Qt::ISODate);
    if (value.metaType() == QMetaType::fromType<QStringList>())
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

// One fee answer as the bridge gives it: its status, the networks it carried levels of and the
// networks it asked for.
struct FeeAnswer {
    KtInfo::ErrorCodeE err = KtInfo::EC_NO_ERROR;
    QList<Type> carried; // with the levels 1, 2 and 3
    QList<Type> asked;
    QList<Type> zeroed = {}; // carried with levels of zero
};

} // namespace

Q_DECLARE_METATYPE(FeeAnswer)

class KtCurrenciesUpdatesTest : public QObject {
    Q_OBJECT

    struct Setup {
        explicit Setup(QList<int> walletTypes = {int(KtInfo::WT_bitCoin), int(KtInfo::WT_ethereum), int(KtInfo::WT_solana),
                           int(KtInfo::WT_bnb), int(KtInfo::WT_bsc), int(KtInfo::WT_cardano), int(KtInfo::WT_eos)})
            : lib(scriptedApi())
        {
            library.clear();
            settingstest::setProgramNames();
            source.setId(kDevice, QByteArray::fromHex("01020304"));
            settings = std::make_unique<KtSettings>(&source);
            source.select(kDevice);
            devices.walletTypes = walletTypes;
            // The names the device list read when the device arrived.
            devices.exchangeSignatures = {QStringLiteral("CHANGE01"), QStringLiteral("CHGNOW01")};
            model = std::make_unique<KtCurrencies>(&lib, settings.get(), &devices);
            // A Solana token the refresh lists with the network.
            currencyInfoS spl = model->currencyInfo().value(KtInfo::WT_solana);
            spl.name = QStringLiteral("Spl token");
            spl.shortName = QStringLiteral("SPLT");
            spl.currencyAddress = kSplAddress;
            spl.customType = KtInfo::CCT_Spl;
            spl.availableCustomTypes.clear();
            spl.group = KtInfo::WG_Token;
            model->storeCurrencyRecord(kSplToken, spl);
            fiat = std::make_unique<KtFiatCurrencies>(&lib, settings.get(), model.get());
            fiat->setRequester([](const QList<WT> &, const QList<KtInfo::FiatTypeE> &) { return true; });
            fiat->selectFiat(KtInfo::FT_USDollar);
            model->setFiatCurrencies(fiat.get());
            model->setWallets(&wallets);
            tester = std::make_unique<QAbstractItemModelTester>(model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        }
        ~Setup()
        {
            subTesters.clear();
            tester.reset();
            fiat.reset();
            model.reset();
        }
        bool refresh()
        {
            lib.setCurrentDevice(kDevice);
            if (!QTest::qWaitFor([this] { return model->rowCount() > 0; }, 5000))
                return false;
            testSubModels(*model, subTesters);
            return true;
        }
        KtCurrencyDetails *of(Type type) const { return model->currencyObject(type); }
        int row(Type type) const { return model->indexOfType(type); }
        WT identity(Type type) const { return model->typeWithAddress(type); }
        // Stores a price of the currency in a fiat, as the fiat model's answers do.
        void price(Type type, KtInfo::FiatTypeE f, quint64 value)
        {
            KtInfo::CurrencyValuesS values;
            values.currentValue = uint256_t(value);
            emit lib.exchangeFiatValueFilled(KtInfo::EC_NO_ERROR, KtFiatCurrencies::ValueList{{{type, f}, values}});
        }

        // What the properties of the table below are computed from: an Ethereum wallet of 2 ETH at
        // 3000 US dollars (2000 euros), a token wallet of 5 tokens (9 decimals) at one dollar, and
        // Ethereum's market figures with a price history in each fiat.
        void giveComputedInputs()
        {
            wallets.add({ { KtInfo::WT_ethereum, "0xaa", false, 2000000000000000000, 2000000000000000000 },
                { kSplToken, "splwallet", false, 5000000000, 5000000000 } });
            price(KtInfo::WT_ethereum, KtInfo::FT_USDollar, 3000000000);
            price(KtInfo::WT_ethereum, KtInfo::FT_Euro, 2000000000);
            price(kSplToken, KtInfo::FT_USDollar, 1000000);
            model->onExchangeCurrencyInfoFilled(
                KtInfo::EC_NO_ERROR, { { identity(KtInfo::WT_ethereum), market(100, 200) } });
            // A user-added EVM network, chain 77.
            QCOMPARE(model->insertCurrency(KtInfo::WT_ethCustom, KtInfo::CCT_None, "Own chain", "OWN",
                         QString(), 18, true, "77", QDateTime(), false),
                KtInfo::EC_NO_ERROR);
        }
        static cryptoFiatDetailS market(quint64 circulating, quint64 total)
        {
            cryptoFiatDetailS data;
            data.circulatingSupply = circulating;
            data.totalSupply = total;
            fiatValueS usd, eur;
            usd.historyDay = { { 3000000000, 1700000000000 } };
            eur.historyDay = { { 2000000000, 1700000360000 } };
            data.fiatValues.emplace(::FiatTypeE(KtInfo::FT_USDollar), usd);
            data.fiatValues.emplace(::FiatTypeE(KtInfo::FT_Euro), eur);
            return data;
        }
        void ethereumInfo(quint64 reserve, quint64 chainId)
        {
            currencyExtraInfoS eth;
            eth.minAccountBalance = reserve;
            eth.family.evm.chainId = chainId;
            model->onCurrencyExtraInfoFilled(KtInfo::EC_NO_ERROR, { { KtInfo::WT_ethereum, eth } });
        }
        void changeToken(const QString& name, const QString& address, int decimals)
        {
            QCOMPARE(
                model->changeCustomCurrency(kSplToken, name, QStringLiteral("SPLT"), address, decimals, true),
                KtInfo::EC_NO_ERROR);
        }

        settingstest::ConfigFolder folder;
        ScriptedDeviceSource source;
        KtLib lib;
        TestDevices devices{kDevice};
        TestWallets wallets;
        std::unique_ptr<KtSettings> settings;
        std::unique_ptr<KtCurrencies> model;
        std::unique_ptr<KtFiatCurrencies> fiat;
        std::unique_ptr<QAbstractItemModelTester> tester;
        std::vector<std::unique_ptr<QAbstractItemModelTester>> subTesters;
    };

    // A computed property of a currency, one of its inputs and how that input changes.
    struct ComputedCase {
        const char* property;
        const char* input;
        Type currency;
        std::function<void(Setup&)> change;
        // The value after the change, from the details object as it is then.
        std::function<QString(const KtCurrencyDetails*)> value;
    };
    static const QList<ComputedCase>& computedCases();

private slots:
    void computedProperties_data();
    void computedProperties();
    void feeStatePerNetwork_data();
    void feeStatePerNetwork();
    void feesOfANetwork();
    void feesAskedAgainWhileAFormWaits();
    void extraInformation();
    void evmNetworkId_data();
    void evmNetworkId();
    void timerAsksForWhatIsMissing();
    void feeIntervalSetting_data();
    void feeIntervalSetting();
    void marketData();
    void offers_data();
    void offers();
    void droppedOffersEndTheRequest();
    void unknownPriceIsNoQuote();
    void fiatChangeDropsOtherFiatOffers();
    void pendingOffersAreAskedAgain();
    void requestsInFlight();
    void purchasesOfTheOnlyCurrency();
    void offerErrorsAndPartnerReplies();
    void stakePools();
    void delegatedRepresentatives();
    void tokenBringsItsNetwork();
    void nothingPendingIsSilent();
    void resetRecomputesNetworkFlag();
    void settingsChangesFollowed();
    void selectCurrencyTwiceInOneSecond();
    void totalsFollowTheWallets();
    void totalsOfHiddenWallets();
    void removedWalletsOfHiddenTypes();
    void networkStatus_data();
    void networkStatus();
};

const QList<KtCurrenciesUpdatesTest::ComputedCase>& KtCurrenciesUpdatesTest::computedCases()
{
    const auto eth = KtInfo::WT_ethereum;
    auto is = [](const char* text) {
        return [text](const KtCurrencyDetails*) { return QString::fromLatin1(text); };
    };
    auto walletChange = [](quint64 full, quint64 available) {
        return [full, available](Setup& s) {
            TestWallets::wallet w = s.wallets.rows[0];
            w.full = full;
            w.available = available;
            s.wallets.change(0, w, { KtWallets::kFullAmountRole, KtWallets::kAvailableAmountRole });
        };
    };
    auto euros = [](Setup& s) {
        s.fiat->selectFiat(KtInfo::FT_Euro);
        emit s.fiat->fiatChanged(KtInfo::FT_Euro);
    };
    const QString renamed = QStringLiteral("Renamed token");
    const QString contract = QStringLiteral("So1anaTokenMint222222222222222222222222222");
    static const QList<ComputedCase> cases{
        { "fiatFullAmount", "a wallet's balance (a send)", eth,
            walletChange(1900000000000000000, 2000000000000000000), is("5700000000") },
        { "fiatAvailableAmount", "a wallet's available balance", eth,
            walletChange(2000000000000000000, 1500000000000000000), is("4500000000") },
        { "totalAvailableAmount", "the network's reserve", eth,
            [](Setup& s) { s.ethereumInfo(500000000000000000, 1); }, is("1500000000000000000") },
        { "fiatAvailableAmount", "the network's reserve", eth,
            [](Setup& s) { s.ethereumInfo(500000000000000000, 1); }, is("4500000000") },
        { "fiatFullAmount", "the selected fiat", eth, euros, is("4000000000") },
        { "lastUpdate", "the selected fiat", eth, euros, is("2023-11-14T22:19:20Z") },
        { "currentValue", "the selected fiat", eth, euros, is("2000000000") },
        { "marketCap", "the circulating supply", eth,
            [](Setup& s) {
                s.model->onExchangeCurrencyInfoFilled(
                    KtInfo::EC_NO_ERROR, { { s.identity(KtInfo::WT_ethereum), Setup::market(150, 200) } });
            },
            is("450000000000") },
        { "dilutedValuation", "the total supply", eth,
            [](Setup& s) {
                s.model->onExchangeCurrencyInfoFilled(
                    KtInfo::EC_NO_ERROR, { { s.identity(KtInfo::WT_ethereum), Setup::market(100, 300) } });
            },
            is("900000000000") },
        // A user-added EVM network's id is part of its identity.
        { "uniqueId", "the network id", KtInfo::WT_ethCustom,
            [](Setup& s) {
                currencyExtraInfoS chain;
                chain.family.evm.chainId = 78;
                s.model->onCurrencyExtraInfoFilled(KtInfo::EC_NO_ERROR, { { KtInfo::WT_ethCustom, chain } });
            },
            [](const KtCurrencyDetails*) {
                return fullTypeString(WT(KtInfo::WT_ethCustom, QString(), QStringLiteral("78")));
            } },
        { "decimalPlaces", "the token's decimals", kSplToken,
            [](Setup& s) { s.changeToken("Spl token", kSplAddress, 6); }, is("6") },
        { "fiatFullAmount", "the token's decimals", kSplToken,
            [](Setup& s) { s.changeToken("Spl token", kSplAddress, 6); }, is("5000000000") },
        { "groupName", "the token's name", kSplToken,
            [renamed](Setup& s) { s.changeToken(renamed, kSplAddress, 9); },
            [renamed](const KtCurrencyDetails* d) {
                return QStringLiteral("A") + QChar(char16_t(quint8(d->group()))) + renamed;
            } },
        { "uniqueId", "the token's contract", kSplToken,
            [contract](Setup& s) { s.changeToken("Spl token", contract, 9); },
            [contract](const KtCurrencyDetails* d) {
                return fullTypeString(WT(kSplToken, contract, d->networkId()));
            } },
        { "childrenNewEnabled", "its token hidden", KtInfo::WT_solana,
            [](Setup& s) {
                s.model->setData(s.model->index(s.row(kSplToken), 0), false, KtCurrencies::NewEnabledRole);
            },
            is("false") },
        { "availableWallets", "a wallet added", eth,
            [](Setup& s) {
                s.wallets.add({ { KtInfo::WT_ethereum, "0xbb", false, 1, 1 } });
            },
            is("0XAA,0XBB") },
    };
    return cases;
}

void KtCurrenciesUpdatesTest::computedProperties_data()
{
    QTest::addColumn<int>("which");
    const QList<ComputedCase>& cases = computedCases();
    for (int i = 0; i < cases.size(); ++i)
        QTest::addRow("%s <- %s", cases[i].property, cases[i].input) << i;
}

// Every property computed from other state announces a change when one of its inputs changes:
// on the details object the screens bind to, and as the row's role of the same name.
void KtCurrenciesUpdatesTest::computedProperties()
{
    QFETCH(int, which);
    const ComputedCase& c = computedCases().at(which);
    Setup s;
    QVERIFY(s.refresh());
    s.giveComputedInputs();
    KtCurrencyDetails* d = s.of(c.currency);
    QVERIFY(d);
    const QMetaProperty property = d->metaObject()->property(d->metaObject()->indexOfProperty(c.property));
    QVERIFY2(property.hasNotifySignal(), c.property);
    const QString before = shown(property.read(d));
    QSignalSpy announced(d, property.notifySignal());
    QSignalSpy rows(s.model.get(), &QAbstractItemModel::dataChanged);

    c.change(s);

    const QString now = shown(property.read(d));
    QCOMPARE(now, c.value(d));
    QVERIFY2(now != before, qPrintable(before));
    QVERIFY2(!announced.isEmpty(), "the change is announced");
    const int role = s.model->roleForName(QString::fromLatin1(c.property));
    if (role < 0)
        return;
    const int row = s.row(c.currency);
    const QList<QPair<int, int>> runs = runsWithRole(rows, role);
    QVERIFY2(std::any_of(runs.cbegin(), runs.cend(),
                 [row](const QPair<int, int>& r) { return r.first <= row && row <= r.second; }),
        "the row's role is announced");
    QCOMPARE(shown(s.model->data(s.model->index(row, 0), role)), now);
}

void KtCurrenciesUpdatesTest::feeStatePerNetwork_data()
{
    QTest::addColumn<QList<FeeAnswer>>("answers");
    QTest::addColumn<QList<Type>>("failed");
    QTest::addColumn<QVariantList>("named");
    // The priced networks whose levels are still on their way: Ethereum's (with its token) and
    // Bitcoin's, unless an answer concerned them.
    QTest::addColumn<QList<Type>>("awaited");
    // The lowest level Bitcoin's row holds afterwards.
    QTest::addColumn<quint64>("bitcoinLow");
    const auto btc = KtInfo::WT_bitCoin;
    const auto eth = KtInfo::WT_ethereum;
    const auto ada = KtInfo::WT_cardano;
    const auto eos = KtInfo::WT_eos;
    const auto bad = KtInfo::EC_SERVICE_NOT_AVAILABLE;
    const auto ok = KtInfo::EC_NO_ERROR;
    auto names = [](QList<Type> types) {
        QVariantList list;
        for (Type t : types)
            list.append(QVariant::fromValue(t));
        return list;
    };
    QTest::newRow("a failure fails the networks it asked for, their tokens with them")
        << QList<FeeAnswer>{ { bad, {}, { btc, eth } } } << QList<Type>{ btc, eth, kFirstToken }
        << names({ btc, eth })
        << QList<Type>{} << quint64(0);
    QTest::newRow("a good answer ends it")
        << QList<FeeAnswer>{ { bad, {}, { btc, eth } }, { ok, { btc }, { btc } } }
        << QList<Type>{ eth, kFirstToken } << names({ btc })
        << QList<Type>{} << quint64(1);
    QTest::newRow("the last answer counts, also after levels came")
        << QList<FeeAnswer>{ { ok, { btc, eth }, { btc, eth } }, { bad, {}, { btc } } } << QList<Type>{ btc }
        << names({ btc })
        << QList<Type>{} << quint64(1);
    QTest::newRow("a network a good answer left without levels does not fail")
        << QList<FeeAnswer>{ { ok, { btc }, { btc, ada } }, { bad, {}, { btc, ada } } } << QList<Type>{ btc }
        << names({ btc })
        << QList<Type>{ eth, kFirstToken } << quint64(1);
    QTest::newRow("until an answer brings its levels")
        << QList<FeeAnswer>{ { ok, { btc }, { btc, ada } }, { ok, { ada }, { ada } }, { bad, {}, { ada } } }
        << QList<Type>{ ada } << names({ ada })
        << QList<Type>{ eth, kFirstToken } << quint64(1);
    QTest::newRow("a network without a fee never fails")
        << QList<FeeAnswer>{ { bad, {}, { eos, btc } } } << QList<Type>{ btc } << names({ btc })
        << QList<Type>{ eth, kFirstToken } << quint64(0);
    QTest::newRow("a failure that asked for no network with levels names none")
        << QList<FeeAnswer>{ { bad, {}, { eos } } } << QList<Type>{} << QVariantList{}
        << QList<Type>{ btc, eth, kFirstToken } << quint64(0);
    QTest::newRow("an answer asked by a token is its network's")
        << QList<FeeAnswer>{ { bad, {}, { kFirstToken } } } << QList<Type>{ eth, kFirstToken }
        << names({ eth })
        << QList<Type>{ btc } << quint64(0);
    // A good answer that brings no levels of a priced network, or levels of zero, is no answer:
    // nothing of it is kept, and the network fails while no answer has brought it levels.
    QTest::newRow("a priced network left without levels fails")
        << QList<FeeAnswer>{ { ok, { eth }, { btc, eth } } } << QList<Type>{ btc } << names({ eth, btc })
        << QList<Type>{} << quint64(0);
    QTest::newRow("levels of zero are no levels")
        << QList<FeeAnswer>{ { ok, {}, { btc }, { btc } } } << QList<Type>{ btc } << names({ btc })
        << QList<Type>{ eth, kFirstToken } << quint64(0);
    QTest::newRow("levels of zero keep the levels that came before")
        << QList<FeeAnswer>{ { ok, { btc }, { btc } }, { ok, {}, { btc }, { btc } } } << QList<Type>{}
        << names({ btc }) << QList<Type>{ eth, kFirstToken } << quint64(1);
    QTest::newRow("no levels after levels keep them")
        << QList<FeeAnswer>{ { ok, { btc }, { btc } }, { ok, {}, { btc } } } << QList<Type>{} << names({ btc })
        << QList<Type>{ eth, kFirstToken } << quint64(1);
    QTest::newRow("levels after no levels end the failure")
        << QList<FeeAnswer>{ { ok, {}, { btc }, { btc } }, { ok, { btc }, { btc } } } << QList<Type>{}
        << names({ btc }) << QList<Type>{ eth, kFirstToken } << quint64(1);
    QTest::newRow("a network without levels of its own, never priced, never fails")
        << QList<FeeAnswer>{ { ok, {}, { ada }, { ada } } } << QList<Type>{} << names({ ada })
        << QList<Type>{ btc, eth, kFirstToken } << quint64(0);
}

// Each network keeps the status of the last fee answer that concerned it, which a send dialog
// reads when it opens; the answer's signal names the networks it brought or failed to bring.
void KtCurrenciesUpdatesTest::feeStatePerNetwork()
{
    QFETCH(QList<FeeAnswer>, answers);
    QFETCH(QList<Type>, failed);
    QFETCH(QVariantList, named);
    QFETCH(QList<Type>, awaited);
    QFETCH(quint64, bitcoinLow);
    Setup s;
    QVERIFY(s.refresh());
    QSignalSpy filled(s.model.get(), &KtCurrencies::minMaxFeesFilled);
    for (const FeeAnswer& a : std::as_const(answers)) {
        QHash<Type, minMaxFeesS> reply;
        for (Type t : a.carried)
            reply.insert(t, minMaxFeesS{ 1, 2, 3 });
        for (Type t : a.zeroed)
            reply.insert(t, minMaxFeesS{ 0, 0, 0 });
        s.model->onMinMaxFeesFilled(a.err, reply, a.asked);
    }
    QCOMPARE(s.of(KtInfo::WT_bitCoin)->minFee(), bitcoinLow);
    for (Type t : { KtInfo::WT_bitCoin, KtInfo::WT_ethereum, kFirstToken, KtInfo::WT_cardano, KtInfo::WT_eos,
             KtInfo::WT_solana, KtInfo::WT_ripple, KtInfo::WT_polkadot })
        QVERIFY2(s.model->feeLevelsAwaited(t) == awaited.contains(t),
            qPrintable(QStringLiteral("awaited ") + QString::number(quint32(t), 16)));
    QCOMPARE(filled.size(), answers.size());
    QCOMPARE(filled.last()[0].value<KtInfo::ErrorCodeE>(), answers.last().err);
    QCOMPARE(filled.last()[1].toList(), named);
    for (Type t : { KtInfo::WT_bitCoin, KtInfo::WT_ethereum, kFirstToken, KtInfo::WT_cardano, KtInfo::WT_eos,
             KtInfo::WT_solana })
        QVERIFY2(
            s.model->feeFetchFailed(t) == failed.contains(t), qPrintable(QString::number(quint32(t), 16)));
    // A device's rows start without levels, and so without what the answers said of them.
    s.model->onRefresh();
    for (Type t : std::as_const(failed))
        QVERIFY(!s.model->feeFetchFailed(t));
}

void KtCurrenciesUpdatesTest::feesOfANetwork()
{
    Setup s;
    QVERIFY(s.refresh());
    QSignalSpy changed(s.model.get(), &QAbstractItemModel::dataChanged);
    QSignalSpy filled(s.model.get(), &KtCurrencies::minMaxFeesFilled);
    QSignalSpy ethFee(s.of(KtInfo::WT_ethereum), &KtCurrencyDetails::minFeeChanged);

    s.model->onMinMaxFeesFilled(KtInfo::EC_NO_ERROR, {{KtInfo::WT_ethereum, minMaxFeesS{1, 2, 3}}});
    const QList<int> ethRows = s.model->rowsOfParentType(KtInfo::WT_ethereum);
    QCOMPARE(ethRows.size(), 10); // the coin and nine tokens
    for (int row : ethRows) {
        const QModelIndex i = s.model->index(row, 0);
        QCOMPARE(s.model->data(i, KtCurrencies::MinFeeRole).value<KtAmount>(), KtAmount(quint64(1)));
        QCOMPARE(s.model->data(i, KtCurrencies::MaxFeeRole).value<KtAmount>(), KtAmount(quint64(3)));
    }
    QCOMPARE(ethFee.size(), 1);
    // One dataChanged per run of consecutive rows: the coin, then the tokens after the device's types.
    QList<QPair<int, int>> runs;
    for (int row : ethRows) {
        if (!runs.isEmpty() && runs.last().second == row - 1)
            runs.last().second = row;
        else
            runs.append({row, row});
    }
    QCOMPARE(runsWithRole(changed, KtCurrencies::MinFeeRole), runs);
    QCOMPARE(filled.size(), 1);
    QCOMPARE(filled[0][1].toList(), QVariantList({QVariant::fromValue(KtInfo::WT_ethereum)}));

    // The same fees again: nothing changes, the answer is still announced.
    changed.clear();
    s.model->onMinMaxFeesFilled(KtInfo::EC_NO_ERROR, {{KtInfo::WT_ethereum, minMaxFeesS{1, 2, 3}}});
    QCOMPARE(changed.size(), 0);
    QCOMPARE(ethFee.size(), 1);
    QCOMPARE(filled.size(), 2);

    // An error changes nothing and is passed on with its code.
    s.model->onMinMaxFeesFilled(KtInfo::ErrorCodeE(0x6F00), {{KtInfo::WT_bitCoin, minMaxFeesS{7, 8, 9}}});
    QCOMPARE(s.of(KtInfo::WT_bitCoin)->minFee(), 0u);
    QCOMPARE(filled.last()[0].value<KtInfo::ErrorCodeE>(), KtInfo::ErrorCodeE(0x6F00));
}

// While a send form of a network is open and the network's last fee answer failed (or brought no
// levels), its fees are asked again: 30 s after the failure, then after twice the pause each time
// it fails again, at most the fee timer's period; a good answer ends it, and without an open form
// nothing is asked. The retries run on the model's clock, driven here by hand.
void KtCurrenciesUpdatesTest::feesAskedAgainWhileAFormWaits()
{
    Setup s;
    QVERIFY(s.refresh());
    qint64 now = 1000000;
    s.model->setFeeRetryClock([&now] { return now; });
    const auto eth = KtInfo::WT_ethereum;
    const auto bad = KtInfo::EC_SERVICE_NOT_AVAILABLE;
    const auto fail = [&] { s.model->onMinMaxFeesFilled(bad, {}, { eth }); };
    const auto asks = [] {
        std::lock_guard l(library.lock);
        return int(library.fees.size());
    };
    const auto due = [&] { QVERIFY(QMetaObject::invokeMethod(s.model.get(), "onFeeRetryTimeout")); };
    library.clear();

    // A good answer without the network's levels, none having come before, is a failure too; while
    // no form is open nothing is asked.
    s.model->onMinMaxFeesFilled(KtInfo::EC_NO_ERROR, {}, { eth });
    QVERIFY(s.model->feeFetchFailed(eth));
    now += 40000;
    due();
    QCOMPARE(asks(), 0);
    // A token's form opens on the network, the failure's pause long past: asked at once, for the
    // network, and not again while that question waits for its answer.
    s.model->watchFees(kFirstToken, true);
    due();
    QCOMPARE(asks(), 1);
    {
        std::lock_guard l(library.lock);
        QCOMPARE(library.fees.last(), QList<quint32>{ quint32(eth) });
    }
    due();
    QCOMPARE(asks(), 1);
    // Each failure in a row (the second one now) waits twice as long, at most the fee timer's five
    // minutes.
    const QList<qint64> pauses{ 60000, 120000, 240000, 300000, 300000 };
    for (int i = 0; i < pauses.size(); ++i) {
        fail();
        now += pauses[i] - 1;
        due();
        QVERIFY2(asks() == 1 + i, qPrintable(QString::number(pauses[i])));
        now += 1;
        due();
        QVERIFY2(asks() == 2 + i, qPrintable(QString::number(pauses[i])));
    }
    const int asked = asks();
    // Levels came: nothing more is asked.
    s.model->onMinMaxFeesFilled(KtInfo::EC_NO_ERROR, { { eth, minMaxFeesS{ 1, 2, 3 } } }, { eth });
    now += 600000;
    due();
    QCOMPARE(asks(), asked);
    // A failure after them is the first of a new row: 30 s. Two forms open; one closes: still
    // asked. Both closed: nothing.
    s.model->watchFees(eth, true);
    s.model->watchFees(kFirstToken, false);
    fail();
    now += 30000;
    due();
    QCOMPARE(asks(), asked + 1);
    s.model->watchFees(eth, false);
    fail();
    now += 600000;
    due();
    QCOMPARE(asks(), asked + 1);
    // A device's rows start afresh: what failed before is forgotten.
    s.model->watchFees(eth, true);
    s.model->onRefresh();
    const int refreshed = asks();
    now += 600000;
    due();
    QCOMPARE(asks(), refreshed);
    s.model->watchFees(eth, false);
}

void KtCurrenciesUpdatesTest::extraInformation()
{
    Setup s;
    QVERIFY(s.refresh());
    QVERIFY(s.row(kSplToken) >= 0);
    QSignalSpy refreshed(s.model.get(), &KtCurrencies::currencyInfoRefreshed);

    currencyExtraInfoS solana;
    solana.minAccountBalance = 890880;
    solana.minSendAmount = 5;
    currencyExtraInfoS eth;
    eth.minSendAmount = 11;
    eth.accountCreationFee = 3;
    eth.family.evm.chainId = 1;
    currencyExtraInfoS bnb; // the answer holds no relay fee
    currencyExtraInfoS bsc;
    bsc.family.evm.chainId = 56;
    bsc.family.evm.relayFee = 123;
    currencyExtraInfoS eos;
    eos.family.eos = {1, 2, 3, 4, 5, 6};
    currencyExtraInfoS ada;
    ada.family.cardano = {2000000, 500000000, 340000000, 512};
    s.model->onCurrencyExtraInfoFilled(KtInfo::EC_NO_ERROR,
        {{KtInfo::WT_solana, solana}, {KtInfo::WT_ethereum, eth}, {KtInfo::WT_bnb, bnb}, {KtInfo::WT_bsc, bsc},
            {KtInfo::WT_eos, eos}, {KtInfo::WT_cardano, ada}});

    QCOMPARE(s.of(KtInfo::WT_solana)->minAccountBalance(), 890880u);
    QCOMPARE(s.of(kSplToken)->minAccountBalance(), 0u); // a token keeps its own reserve
    QCOMPARE(s.of(kSplToken)->minSendAmount(), 0u);
    QCOMPARE(s.of(KtInfo::WT_ethereum)->minSendAmount(), 11u);
    QCOMPARE(s.of(kFirstToken)->minSendAmount(), 0u);
    QCOMPARE(s.of(kFirstToken)->accountCreationFee(), 3u);
    QCOMPARE(s.of(KtInfo::WT_bnb)->extraInfo().value("transferRelayFee").value<KtAmount>(), KtAmount(quint64(400000)));
    QCOMPARE(s.of(KtInfo::WT_bsc)->extraInfo().value("transferRelayFee").value<KtAmount>(), KtAmount(quint64(123)));
    QCOMPARE(s.of(KtInfo::WT_bsc)->networkId(), QString("56"));
    QCOMPARE(s.of(KtInfo::WT_eos)->extraInfo().value("eosNetPriceKB").toULongLong(), 3u);
    QCOMPARE(s.of(KtInfo::WT_eos)->extraInfo().value("recommendedNetwork").toULongLong(), 6u);
    QCOMPARE(s.of(KtInfo::WT_cardano)->extraInfo().value("keyDeposit").value<KtAmount>(), KtAmount(quint64(2000000)));
    QCOMPARE(s.of(KtInfo::WT_cardano)->extraInfo().value("curEpoch").toULongLong(), 512u);
    for (Type t : {KtInfo::WT_solana, kSplToken, KtInfo::WT_ethereum, kFirstToken, KtInfo::WT_eos})
        QVERIFY(s.of(t)->hasCurrencyInfo());
    QVERIFY(!s.of(KtInfo::WT_bitCoin)->hasCurrencyInfo());
    QCOMPARE(s.model->currencyInfo().value(KtInfo::WT_bsc).networkId, QString("56"));
    QCOMPARE(refreshed.size(), 1);
    QCOMPARE(refreshed[0][1].toList().size(), 6);

    // The BNB relay fee stays fixed: a second answer changes nothing there.
    QSignalSpy bnbExtra(s.of(KtInfo::WT_bnb), &KtCurrencyDetails::extraInfoChanged);
    s.model->onCurrencyExtraInfoFilled(KtInfo::EC_NO_ERROR, {{KtInfo::WT_bnb, bnb}});
    QCOMPARE(bnbExtra.size(), 0);
    // An error changes no row.
    solana.minAccountBalance = 1;
    s.model->onCurrencyExtraInfoFilled(KtInfo::ErrorCodeE(0x6F00), {{KtInfo::WT_solana, solana}});
    QCOMPARE(s.of(KtInfo::WT_solana)->minAccountBalance(), 890880u);
    QCOMPARE(refreshed.last()[0].value<KtInfo::ErrorCodeE>(), KtInfo::ErrorCodeE(0x6F00));
}

void KtCurrenciesUpdatesTest::evmNetworkId_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("announced");
    QTest::newRow("same as the chain id") << QByteArray("56") << 1;
    QTest::newRow("another text") << QByteArray("x") << 2;
}

void KtCurrenciesUpdatesTest::evmNetworkId()
{
    QFETCH(QByteArray, text);
    QFETCH(int, announced);
    Setup s;
    QVERIFY(s.refresh());
    QSignalSpy changed(s.model.get(), &QAbstractItemModel::dataChanged);
    QSignalSpy networkId(s.of(KtInfo::WT_ethereum), &KtCurrencyDetails::infoNetworkIdChanged);
    currencyExtraInfoS r;
    std::memcpy(r.networkId, text.constData(), size_t(text.size()));
    r.family.evm.chainId = 56;
    s.model->onCurrencyExtraInfoFilled(KtInfo::EC_NO_ERROR, {{KtInfo::WT_ethereum, r}});
    QCOMPARE(s.of(KtInfo::WT_ethereum)->networkId(), QString("56"));
    QCOMPARE(networkId.size(), announced);
    QVERIFY(!runsWithRole(changed, KtCurrencies::NetworkIdRole).isEmpty());
}

void KtCurrenciesUpdatesTest::timerAsksForWhatIsMissing()
{
    Setup s;
    QVERIFY(s.refresh());
    const currencyInfoS btc = s.model->currencyInfo().value(KtInfo::WT_bitCoin);
    QVERIFY(btc.isEnabled);
    library.clear();
    s.model->onCurrencyExtraInfoFilled(KtInfo::EC_NO_ERROR, {{KtInfo::WT_bitCoin, currencyExtraInfoS()}});
    s.model->setTimerScale(0.0001); // a tick every 30 ms (five minutes scaled)
    QVERIFY(QTest::qWaitFor(
        [] {
            std::lock_guard l(library.lock);
            return !library.fees.isEmpty();
        },
        3000));
    std::lock_guard l(library.lock);
    QVERIFY(library.fees.first().contains(quint32(KtInfo::WT_bitCoin)));
    QVERIFY(!library.extraInfo.isEmpty());
    for (const auto &ask : std::as_const(library.extraInfo))
        QVERIFY(!ask.first.contains(quint32(KtInfo::WT_bitCoin)));
}

void KtCurrenciesUpdatesTest::feeIntervalSetting_data()
{
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("ms");
    QTest::newRow("2") << 2 << 120000;
    QTest::newRow("0") << 0 << 60000;
    QTest::newRow("negative") << -5 << 60000;
    // The store keeps the interval within a day.
    QTest::newRow("beyond a day") << 100000 << 1440 * 60000;
}

void KtCurrenciesUpdatesTest::feeIntervalSetting()
{
    QFETCH(int, minutes);
    QFETCH(int, ms);
    Setup s;
    QCOMPARE(s.model->feeUpdaterIntervalMs(), 5 * 60000);
    QVERIFY(s.settings->writeSetting("programSettings.feeUpdateInterval", minutes));
    QCOMPARE(s.model->feeUpdaterIntervalMs(), ms);
}

void KtCurrenciesUpdatesTest::marketData()
{
    Setup s;
    QVERIFY(s.refresh());
    const WT eth = s.identity(KtInfo::WT_ethereum);
    cryptoFiatDetailS data;
    data.milPercent24h = -2500000;
    data.totalSupply = 120000000;
    data.milBtcValue = 53000;
    fiatValueS usd;
    usd.historyDay = {{3000000000, 1700000000000}, {3100000000, 1700000060000}};
    usd.historyYear = {{2000000000, 1690000000000}};
    data.fiatValues.emplace(::FiatTypeE(KtInfo::FT_USDollar), usd);

    QSignalSpy changed(s.model.get(), &QAbstractItemModel::dataChanged);
    QSignalSpy percent(s.of(KtInfo::WT_ethereum), &KtCurrencyDetails::changePercent24hChanged);
    QSignalSpy supply(s.of(KtInfo::WT_ethereum), &KtCurrencyDetails::totalSupplyChanged);
    s.model->onExchangeCurrencyInfoFilled(KtInfo::EC_NO_ERROR, {{eth, data}, {fiatType(KtInfo::FT_Euro), data}});
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed[0][0].toModelIndex().row(), s.row(KtInfo::WT_ethereum));
    const QList<int> roles = changed[0][2].value<QList<int>>();
    // The figures, the histories and the values made from them, the valuations last.
    QCOMPARE(roles.first(), 273);
    QCOMPARE(roles.last(), int(KtCurrencies::DilutedValuationRole));
    QCOMPARE(roles.size(), 19);
    QCOMPARE(percent.size(), 1);
    QCOMPARE(supply.size(), 1);
    QCOMPARE(s.of(KtInfo::WT_ethereum)->changePercent24h(), -2.5);
    QCOMPARE(s.of(KtInfo::WT_ethereum)->historyDay(), QList<QPointF>({{1700000000, 3000}, {1700000060, 3100}}));
    QCOMPARE(s.of(KtInfo::WT_ethereum)->historyYear(), QList<QPointF>({{1690000000, 2000}}));
    QVERIFY(s.of(KtInfo::WT_ethereum)->historyWeek().isEmpty());

    // The same reply again: no signal at all.
    changed.clear();
    s.model->onExchangeCurrencyInfoFilled(KtInfo::EC_NO_ERROR, {{eth, data}});
    QCOMPARE(changed.size(), 0);
    QCOMPARE(percent.size(), 1);
    // Only the history moved: the row is announced, no figure signal.
    data.fiatValues[::FiatTypeE(KtInfo::FT_USDollar)].historyWeek = {{1, 1000}};
    s.model->onExchangeCurrencyInfoFilled(KtInfo::EC_NO_ERROR, {{eth, data}});
    QCOMPARE(changed.size(), 1);
    QCOMPARE(percent.size(), 1);
    // An error is ignored.
    data.milPercent24h = 0;
    s.model->onExchangeCurrencyInfoFilled(KtInfo::ErrorCodeE(0x6F00), {{eth, data}});
    QCOMPARE(s.of(KtInfo::WT_ethereum)->changePercent24h(), -2.5);
}

void KtCurrenciesUpdatesTest::offers_data()
{
    // Offers of one reply for Ethereum; each expected row is "target partner value".
    QTest::addColumn<QList<KtInfo::fullExchangeDetailsS>>("details");
    QTest::addColumn<QStringList>("expected");
    const WT eth(KtInfo::WT_ethereum, QString(), QString());
    const WT btc(KtInfo::WT_bitCoin, QString(), QString());
    const WT usd = fiatType(KtInfo::FT_USDollar);
    const WT eur = fiatType(KtInfo::FT_Euro);
    const WT gbp = fiatType(KtInfo::FT_Yen);
    QTest::newRow("two buy offers of one partner, the first in the selected fiat")
        << QList<KtInfo::fullExchangeDetailsS>{offer(usd, eth, 100, "CHGNOW01"), offer(eur, eth, 90, "CHGNOW01")}
        << QStringList{"1fe0001 CHGNOW01 100"};
    QTest::newRow("two buy offers of one partner in other fiats: the second replaces the first")
        << QList<KtInfo::fullExchangeDetailsS>{offer(eur, eth, 90, "CHGNOW01"), offer(gbp, eth, 80, "CHGNOW01")}
        << QStringList{"1fe0002 CHGNOW01 empty"};
    QTest::newRow("buy offers asked as the currency to fiat, as the model asks for them")
        << QList<KtInfo::fullExchangeDetailsS>{offer(eth, usd, 100, "CHGNOW01"), offer(eth, eur, 90, "CHGNOW01")}
        << QStringList{"1fe0001 CHGNOW01 100"};
    QTest::newRow("a signature the device lacks")
        << QList<KtInfo::fullExchangeDetailsS>{offer(eth, btc, 5, "CHGHER01", 2), offer(eth, btc, 6, "CHANGE01", 0)}
        << QStringList{"0 CHANGE01 6"};
    QTest::newRow("a counterpart without a row")
        << QList<KtInfo::fullExchangeDetailsS>{offer(eth, WT(KtInfo::WT_dash, QString(), QString()), 5, "CHANGE01"),
               offer(eth, btc, 7, "CHANGE01")}
        << QStringList{"0 CHANGE01 7"};
    QTest::newRow("exchange offers are all kept")
        << QList<KtInfo::fullExchangeDetailsS>{offer(eth, btc, 7, "CHANGE01"),
               offer(eth, btc, 8, "CHANGE01", 0, KtInfo::EOT_Fixed)}
        << QStringList{"0 CHANGE01 7", "0 CHANGE01 8"};
}

void KtCurrenciesUpdatesTest::offers()
{
    QFETCH(QList<KtInfo::fullExchangeDetailsS>, details);
    QFETCH(QStringList, expected);
    Setup s;
    QVERIFY(s.refresh());
    // Asked now, the device would name other partners: the offers follow the names the device
    // list read (the first two partners), the device is not asked again.
    library.signatureKinds = {2, 3};
    KtExchangeData *offers = s.of(KtInfo::WT_ethereum)->exchangeData();
    QSignalSpy inserted(offers, &QAbstractItemModel::rowsInserted);
    s.model->onExchangeDetailsFilled(
        KtInfo::EC_NO_ERROR, {details.first().from}, {details.first().to}, KtAmount(), QString(), false, details);
    QStringList rows;
    for (int row = 0; row < offers->rowCount(); ++row) {
        const exchangeOfferS o = offers->recordAt(row);
        rows.append(QString::number(quint32(o.target.walletType), 16) + ' ' + o.exchangeId + ' '
            + (o.value.isValid() ? QString::number(o.value.value.lower().lower()) : QString("empty")));
    }
    QCOMPARE(rows, expected);
    QCOMPARE(inserted.size(), 1); // every new offer in one insertion

    // A reply about one partner is someone else's: nothing changes.
    s.model->onExchangeDetailsFilled(
        KtInfo::EC_NO_ERROR, {details.first().from}, {details.first().to}, KtAmount(), "CHANGE01", false, details);
    QCOMPARE(offers->rowCount(), expected.size());
    // The same reply again updates in place.
    s.model->onExchangeDetailsFilled(
        KtInfo::EC_NO_ERROR, {details.first().from}, {details.first().to}, KtAmount(), QString(), false, details);
    QCOMPARE(offers->rowCount(), expected.size());
    QCOMPARE(inserted.size(), 1);
}

void KtCurrenciesUpdatesTest::droppedOffersEndTheRequest()
{
    Setup s;
    QVERIFY(s.refresh());
    const WT eth(KtInfo::WT_ethereum, QString(), QString());
    const WT btc(KtInfo::WT_bitCoin, QString(), QString());
    KtExchangeData *offers = s.of(KtInfo::WT_ethereum)->exchangeData();
    offers->setRefreshing(true); // as the request counted it
    // Only a partner whose signature the device lacks answered: no offer, and the request is over.
    s.model->onExchangeDetailsFilled(
        KtInfo::EC_NO_ERROR, {eth}, {btc}, KtAmount(), QString(), false, {offer(eth, btc, 5, "CHGHER01", 2)});
    QCOMPARE(offers->rowCount(), 0);
    QVERIFY(!offers->refreshing());
}

void KtCurrenciesUpdatesTest::unknownPriceIsNoQuote()
{
    Setup s;
    QVERIFY(s.refresh());
    const WT eth(KtInfo::WT_ethereum, QString(), QString());
    KtExchangeData *offers = s.of(KtInfo::WT_ethereum)->exchangeData();
    auto buyInEuro = [&](quint64 value) {
        s.model->onExchangeDetailsFilled(KtInfo::EC_NO_ERROR, {fiatType(KtInfo::FT_Euro)}, {eth}, KtAmount(), QString(),
            false, {offer(fiatType(KtInfo::FT_Euro), eth, value, "CHGNOW01")});
        return offers->recordAt(0);
    };
    // No price in the selected fiat (US dollars): the value is not known; the limits stay.
    exchangeOfferS o = buyInEuro(100);
    QVERIFY(o.value.isEmpty());
    QCOMPARE(o.minAmount, KtAmount(quint64(10)));
    QCOMPARE(o.targetName, QString("EUR"));
    // Prices in both: the value is converted into the selected fiat.
    s.price(KtInfo::WT_ethereum, KtInfo::FT_Euro, 900);
    s.price(KtInfo::WT_ethereum, KtInfo::FT_USDollar, 1000);
    o = buyInEuro(100);
    QCOMPARE(o.value, KtAmount(quint64(90)));
}

void KtCurrenciesUpdatesTest::fiatChangeDropsOtherFiatOffers()
{
    Setup s;
    QVERIFY(s.refresh());
    s.fiat->selectFiat(KtInfo::FT_Euro);
    emit s.fiat->fiatChanged(KtInfo::FT_Euro);
    const WT eth(KtInfo::WT_ethereum, QString(), QString());
    const WT btc(KtInfo::WT_bitCoin, QString(), QString());
    s.model->onExchangeDetailsFilled(KtInfo::EC_NO_ERROR, {fiatType(KtInfo::FT_Euro)}, {eth}, KtAmount(), QString(),
        false, {offer(fiatType(KtInfo::FT_Euro), eth, 100, "CHGNOW01")});
    s.model->onExchangeDetailsFilled(
        KtInfo::EC_NO_ERROR, {eth}, {btc}, KtAmount(), QString(), false, {offer(eth, btc, 7, "CHANGE01")});
    KtExchangeData *offers = s.of(KtInfo::WT_ethereum)->exchangeData();
    QCOMPARE(offers->rowCount(), 2);
    QVERIFY(offers->canBuy());

    QSignalSpy history(s.of(KtInfo::WT_ethereum), &KtCurrencyDetails::historyDayChanged);
    QSignalSpy changed(s.model.get(), &QAbstractItemModel::dataChanged);
    // The fiat model announces the change once the new values arrived.
    s.fiat->selectFiat(KtInfo::FT_USDollar);
    emit s.fiat->fiatChanged(KtInfo::FT_USDollar);
    QCOMPARE(offers->rowCount(), 1);
    QCOMPARE(offers->recordAt(0).exchangeId, QString("CHANGE01"));
    QVERIFY(!offers->canBuy());
    QVERIFY(offers->canExchange());
    QCOMPARE(history.size(), 1);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed[0][1].toModelIndex().row(), s.model->rowCount() - 1);
}

void KtCurrenciesUpdatesTest::pendingOffersAreAskedAgain()
{
    Setup s;
    QVERIFY(s.refresh());
    const WT eth = s.identity(KtInfo::WT_ethereum);
    const WT usd = fiatType(KtInfo::FT_USDollar);
    // The purchases asked for are those of the selected currency.
    s.model->selectCurrency(KtInfo::WT_ethereum);
    QVERIFY(QTest::qWaitFor([&] { return !s.model->refreshingExchangeDetails(); }, 5000));
    library.clear();
    s.model->setTimerScale(0.004); // a tick every 120 ms
    // Still being collected, twice: queued once, and asked for once.
    for (int i = 0; i < 2; ++i)
        s.model->onExchangeDetailsFilled(KtInfo::EC_PREVIOUS_COMMAND_NOT_COMPLETED, {usd}, {eth}, KtAmount(), QString(), false, {});
    QVERIFY(QTest::qWaitFor([] { return library.exchangeAskCount() >= 1; }, 3000));
    QTest::qWait(600);
    {
        std::lock_guard l(library.lock);
        QCOMPARE(library.exchangeAsks.size(), 1);
        QCOMPARE(library.exchangeAsks[0], qMakePair(assetIdQString(eth), assetIdQString(usd)));
        library.exchangeAsks.clear();
        library.exchangeAnswer = 0x91CA;
    }
    // A pending answer to that request queues it again, and a later tick asks again.
    s.model->onExchangeDetailsFilled(KtInfo::EC_PREVIOUS_COMMAND_NOT_COMPLETED, {eth}, {usd}, KtAmount(), QString(), false, {});
    QVERIFY(QTest::qWaitFor([] { return library.exchangeAskCount() >= 3; }, 3000));
    std::lock_guard l(library.lock);
    QCOMPARE(library.exchangeAsks[1], library.exchangeAsks[0]);
    QCOMPARE(library.exchangeAsks[0], qMakePair(assetIdQString(eth), assetIdQString(usd)));
}

void KtCurrenciesUpdatesTest::requestsInFlight()
{
    Setup s;
    QVERIFY(s.refresh());
    QSignalSpy refreshing(s.model.get(), &KtCurrencies::refreshingExchangeDetailsChanged);
    const WT btc = s.identity(KtInfo::WT_bitCoin);
    const WT eth = s.identity(KtInfo::WT_ethereum);
    KtExchangeData *offers = s.of(KtInfo::WT_bitCoin)->exchangeData();
    QSignalSpy offersRefreshing(offers, &KtExchangeData::refreshingChanged);
    s.model->requestExchangeDetails(s.row(KtInfo::WT_bitCoin), {eth});
    s.model->requestExchangeDetails(s.row(KtInfo::WT_bitCoin), {eth});
    QVERIFY(s.model->refreshingExchangeDetails());
    QCOMPARE(refreshing.size(), 1);
    QCOMPARE(offersRefreshing.size(), 1);
    // The answers of the scripted library (no offers) arrive one after the other.
    QVERIFY(QTest::qWaitFor([&] { return refreshing.size() == 2; }, 5000));
    QVERIFY(!s.model->refreshingExchangeDetails());
    QVERIFY(!offers->refreshing());
    QCOMPARE(offersRefreshing.size(), 2);
    std::lock_guard l(library.lock);
    QCOMPARE(library.exchangeAsks.size(), 2);
    QCOMPARE(library.exchangeAsks[0].first, assetIdQString(btc));
}

// A device with one currency has nothing to exchange it for, but its purchases with fiat money are
// still asked for when it is selected.
void KtCurrenciesUpdatesTest::purchasesOfTheOnlyCurrency()
{
    Setup s({int(KtInfo::WT_ethereum)});
    QVERIFY(s.refresh());
    for (int row = 0; row < s.model->rowCount(); ++row)
        QVERIFY2(row == s.row(KtInfo::WT_ethereum) || !s.model->data(s.model->index(row, 0), KtCurrencies::IsEnabledRole).toBool(),
            qPrintable(s.model->data(s.model->index(row, 0), KtCurrencies::ShortNameRole).toString()));
    {
        std::lock_guard l(library.lock);
        library.exchangeAsks.clear();
    }
    s.model->selectCurrency(KtInfo::WT_ethereum);
    QVERIFY(QTest::qWaitFor([] { return library.exchangeAskCount() >= 1; }, 5000));
    QVERIFY(QTest::qWaitFor([&] { return !s.model->refreshingExchangeDetails(); }, 5000));
    std::lock_guard l(library.lock);
    QCOMPARE(library.exchangeAsks.size(), 1);
    QCOMPARE(library.exchangeAsks[0],
        qMakePair(assetIdQString(s.identity(KtInfo::WT_ethereum)), assetIdQString(fiatType(KtInfo::FT_USDollar))));
}

void KtCurrenciesUpdatesTest::offerErrorsAndPartnerReplies()
{
    Setup s;
    QVERIFY(s.refresh());
    const WT btc = s.identity(KtInfo::WT_bitCoin);
    KtExchangeData *offers = s.of(KtInfo::WT_bitCoin)->exchangeData();
    s.model->requestExchangeDetails(s.row(KtInfo::WT_bitCoin), {s.identity(KtInfo::WT_ethereum)});
    QSignalSpy refreshing(s.model.get(), &KtCurrencies::refreshingExchangeDetailsChanged);
    // A reply about one partner leaves the count alone.
    s.model->onExchangeDetailsFilled(KtInfo::EC_NO_ERROR, {btc}, {}, KtAmount(), "CHANGE01", true, {});
    QVERIFY(s.model->refreshingExchangeDetails());
    QSignalSpy failed(offers, &KtExchangeData::errorFetchingChanged);
    s.model->onExchangeDetailsFilled(KtInfo::ErrorCodeE(0x6F00), {btc}, {}, KtAmount(), QString(), false, {});
    QVERIFY(offers->errorFetching());
    QCOMPARE(failed.size(), 1);
    // The scripted library's own answer to the request (no offers) clears the flag.
    QVERIFY(QTest::qWaitFor([&] { return !offers->errorFetching(); }, 5000));
    QVERIFY(refreshing.size() >= 1);
}

void KtCurrenciesUpdatesTest::stakePools()
{
    Setup s;
    QSignalSpy refreshing(s.model.get(), &KtCurrencies::refreshingStakePoolsChanged);
    QVERIFY(s.refresh());
    QVERIFY(s.model->refreshingStakePools());
    QCOMPARE(refreshing.size(), 1);
    {
        std::lock_guard l(library.lock);
        QCOMPARE(library.stakePoolAsks, QList<quint32>({quint32(KtInfo::WT_cardano)}));
        QCOMPARE(library.drepAsks, QList<quint32>({quint32(KtInfo::WT_cardano)}));
    }
    KtStakePools *pools = s.of(KtInfo::WT_cardano)->stakePoolData();
    QSignalSpy inserted(pools, &QAbstractItemModel::rowsInserted);
    QSignalSpy empty(pools, &KtStakePools::isEmptyChanged);
    QSignalSpy changed(pools, &QAbstractItemModel::dataChanged);
    QSignalSpy filled(s.model.get(), &KtCurrencies::stakePoolsFilled);
    QList<KtInfo::stakePoolInfoS> list(3);
    for (int i = 0; i < 3; ++i) {
        list[i].id = QStringLiteral("pool%1").arg(i);
        list[i].ticker = QStringLiteral("T%1").arg(i);
        list[i].hash = QStringLiteral("hash%1").arg(i);
        list[i].activeStake = 100;
    }
    s.model->onStakePoolInfoFilled(KtInfo::EC_NO_ERROR, KtInfo::WT_cardano, list);
    QCOMPARE(pools->rowCount(), 3);
    QCOMPARE(inserted.size(), 1);
    QCOMPARE(inserted[0][2].toInt(), 2);
    QCOMPARE(empty.size(), 1);
    QVERIFY(s.model->refreshingStakePools()); // the representatives' answer is still out
    QCOMPARE(refreshing.size(), 1);
    QCOMPARE(filled.size(), 1);

    list[1].ticker = "NEW";
    list[1].activeStake = 200;
    list[1].hash = "another hash";
    s.model->onStakePoolInfoFilled(KtInfo::EC_NO_ERROR, KtInfo::WT_cardano, {list[1]});
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed[0][0].toModelIndex().row(), 1);
    QCOMPARE(changed[0][2].value<QList<int>>(), QList<int>({259, 269}));
    QCOMPARE(pools->recordAt(1).hash, QString("hash1")); // the hash is never replaced
    QCOMPARE(inserted.size(), 1);
    QCOMPARE(refreshing.size(), 2); // the count went below the requests: 0 reached

    // An error changes nothing and still reaches QML with its code.
    s.model->onStakePoolInfoFilled(KtInfo::ErrorCodeE(0x6F00), KtInfo::WT_cardano, {});
    QCOMPARE(pools->rowCount(), 3);
    QCOMPARE(filled.last()[0].value<KtInfo::ErrorCodeE>(), KtInfo::ErrorCodeE(0x6F00));
    QCOMPARE(filled.last()[1].value<Type>(), KtInfo::WT_cardano);
}

void KtCurrenciesUpdatesTest::delegatedRepresentatives()
{
    Setup s;
    QSignalSpy refreshing(s.model.get(), &KtCurrencies::refreshingStakePoolsChanged);
    QVERIFY(s.refresh());
    KtDelegatedReps *reps = s.of(KtInfo::WT_cardano)->delegatedRepData();
    QSignalSpy changed(reps, &QAbstractItemModel::dataChanged);
    QList<KtInfo::dRepInfoS> list(2);
    list[0].id = "drep1";
    list[0].paymentAddress = "addr1";
    list[0].active = true;
    list[1].id = "drep2";
    list[1].active = true;
    s.model->onDrepInfoFilled(KtInfo::EC_NO_ERROR, KtInfo::WT_cardano, list);
    QCOMPARE(reps->rowCount(), 2);
    QVERIFY(!reps->isEmpty());
    QCOMPARE(refreshing.size(), 1); // 2 -> 1: no signal
    list[0].paymentAddress = "addr2";
    list[1].active = false;
    s.model->onDrepInfoFilled(KtInfo::EC_NO_ERROR, KtInfo::WT_cardano, list);
    QCOMPARE(changed.size(), 2);
    QCOMPARE(changed[0][2].value<QList<int>>(), QList<int>({258}));
    QCOMPARE(changed[1][2].value<QList<int>>(), QList<int>({266}));
    QCOMPARE(refreshing.size(), 2); // 1 -> 0
    QVERIFY(!s.model->refreshingStakePools());
    // An answer for a type without a row changes nothing.
    s.model->onDrepInfoFilled(KtInfo::EC_NO_ERROR, KtInfo::WT_polkadot, list);
    QCOMPARE(reps->rowCount(), 2);
}

void KtCurrenciesUpdatesTest::tokenBringsItsNetwork()
{
    Setup s;
    QVERIFY(s.refresh());
    // Hide Ethereum and its tokens first.
    for (int row : s.model->rowsOfParentType(KtInfo::WT_ethereum))
        s.model->setData(s.model->index(row, 0), false, KtCurrencies::NewEnabledRole);
    s.model->applyNewEnabled();
    QVERIFY(!s.of(KtInfo::WT_ethereum)->isEnabled());
    QCOMPARE(s.wallets.removedTypes.size(), 1);
    QVERIFY(s.wallets.removedTypes[0].contains(KtInfo::WT_ethereum));
    library.clear();

    QSignalSpy written(s.settings.get(), &KtSettings::settingChanged);
    QSignalSpy changed(s.model.get(), &QAbstractItemModel::dataChanged);
    s.model->setData(s.model->index(s.row(kFirstToken), 0), true, KtCurrencies::NewEnabledRole);
    QVERIFY(s.of(KtInfo::WT_ethereum)->childrenNewEnabled());
    changed.clear();
    s.model->applyNewEnabled();
    QVERIFY(s.of(KtInfo::WT_ethereum)->isEnabled());
    QVERIFY(s.of(kFirstToken)->isEnabled());
    QVERIFY(s.model->currencyInfo().value(KtInfo::WT_ethereum).isEnabled);
    QStringList keys;
    for (const QList<QVariant> &args : written)
        keys.append(args[0].toString());
    QCOMPARE(keys.size(), 2);
    QVERIFY(keys.contains("programSettings.availableCurrencies." + fullTypeString(s.identity(KtInfo::WT_ethereum))));
    QCOMPARE(s.settings->readSetting(keys[1], KtInfo::ST_Bool).toBool(), true);
    QCOMPARE(runsWithRole(changed, KtCurrencies::IsEnabledRole).size(), 2); // the coin and the token apart
    QCOMPARE(s.wallets.addedTypes.last(), QList<Type>({KtInfo::WT_ethereum, kFirstToken}));
    std::lock_guard l(library.lock);
    QCOMPARE(library.fees, QList<QList<quint32>>({{quint32(KtInfo::WT_ethereum)}}));
}

void KtCurrenciesUpdatesTest::nothingPendingIsSilent()
{
    Setup s;
    QVERIFY(s.refresh());
    library.clear();
    QSignalSpy written(s.settings.get(), &KtSettings::settingChanged);
    QSignalSpy changed(s.model.get(), &QAbstractItemModel::dataChanged);
    s.model->applyNewEnabled();
    s.model->resetNewEnabled();
    QCOMPARE(written.size(), 0);
    QCOMPARE(changed.size(), 0);
    QCOMPARE(s.wallets.addedTypes.size() + s.wallets.removedTypes.size(), 0);
    QTest::qWait(20);
    std::lock_guard l(library.lock);
    QVERIFY(library.fees.isEmpty());
    QVERIFY(library.exchangeAsks.isEmpty());
}

void KtCurrenciesUpdatesTest::resetRecomputesNetworkFlag()
{
    Setup s;
    QVERIFY(s.refresh());
    s.model->setData(s.model->index(s.row(kFirstToken), 0), true, KtCurrencies::NewEnabledRole);
    s.model->applyNewEnabled();
    QVERIFY(s.of(KtInfo::WT_ethereum)->childrenNewEnabled());
    // Hiding the token, then leaving without applying.
    s.model->setData(s.model->index(s.row(kFirstToken), 0), false, KtCurrencies::NewEnabledRole);
    QVERIFY(!s.of(KtInfo::WT_ethereum)->childrenNewEnabled());
    QSignalSpy changed(s.model.get(), &QAbstractItemModel::dataChanged);
    QSignalSpy flag(s.of(KtInfo::WT_ethereum), &KtCurrencyDetails::infoChildrenNewEnabledChanged);
    s.model->resetNewEnabled();
    QVERIFY(s.of(kFirstToken)->newEnabled());
    QVERIFY(s.of(KtInfo::WT_ethereum)->childrenNewEnabled());
    QCOMPARE(flag.size(), 1);
    using Runs = QList<QPair<int, int>>;
    const Runs runs{{s.row(kFirstToken), s.row(kFirstToken)}, {s.row(KtInfo::WT_ethereum), s.row(KtInfo::WT_ethereum)}};
    QCOMPARE(runsWithRole(changed, KtCurrencies::NewEnabledRole), runs);
}

void KtCurrenciesUpdatesTest::settingsChangesFollowed()
{
    Setup s;
    QVERIFY(s.refresh());
    const QString btc = fullTypeString(s.identity(KtInfo::WT_bitCoin));
    QSignalSpy changed(s.model.get(), &QAbstractItemModel::dataChanged);
    s.settings->writeSetting("programSettings.availableCurrencies." + btc, false);
    QVERIFY(!s.of(KtInfo::WT_bitCoin)->isEnabled());
    QVERIFY(!s.of(KtInfo::WT_bitCoin)->newEnabled());
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed[0][2].value<QList<int>>(), QList<int>({300, 301}));
    s.settings->writeSetting("programSettings.availableCurrencies." + btc, false); // no change
    QCOMPARE(changed.size(), 1);
    s.settings->writeSetting("programSettings.favoriteCurrencies." + btc, true);
    QVERIFY(s.of(KtInfo::WT_bitCoin)->favorite());
    QVERIFY(s.model->currencyInfo().value(KtInfo::WT_bitCoin).favorite);
    QCOMPARE(changed.last()[2].value<QList<int>>(), QList<int>({318}));
    s.settings->writeSetting("programSettings.favoriteCurrencies.NOTATYPE", true);
    QCOMPARE(changed.size(), 2);
}

void KtCurrenciesUpdatesTest::selectCurrencyTwiceInOneSecond()
{
    Setup s;
    QVERIFY(s.refresh());
    QDateTime clock = QDateTime::fromString("2026-12-17 10:00:00.100", "yyyy-MM-dd HH:mm:ss.zzz");
    s.model->setClock([&] { return clock; });
    QSignalSpy selected(s.model.get(), &KtCurrencies::selectedCurrencyChanged);
    QSignalSpy written(s.settings.get(), &KtSettings::settingChanged);
    QSignalSpy lastUsed(s.of(KtInfo::WT_ethereum), &KtCurrencyDetails::lastUsedChanged);
    s.model->selectCurrency(KtInfo::WT_ethereum);
    clock = clock.addMSecs(500);
    s.model->selectCurrency(KtInfo::WT_ethereum);
    QCOMPARE(selected.size(), 2);
    QCOMPARE(written.size(), 2);
    QCOMPARE(written[0][1].toString(), QString("2026-12-17 10:00:00"));
    QCOMPARE(lastUsed.size(), 1);
    QCOMPARE(s.model->lastUsedIndex(), s.row(KtInfo::WT_ethereum));
    // A type without a row: the date is written, the signal sent, the selection kept.
    s.model->selectCurrency(KtInfo::WT_dash);
    QCOMPARE(written.size(), 3);
    QCOMPARE(written[2][0].toString(), QString("curDevice.currencies.4"));
    s.model->selectCurrency(KtInfo::WT_err_walletType);
    QCOMPARE(selected.size(), 4);
    QCOMPARE(written.size(), 3);
    // Selecting asked for the currency's offers against the shown ones and for its purchases.
    QVERIFY(QTest::qWaitFor([] { return library.exchangeAskCount() >= 4; }, 5000));
}

void KtCurrenciesUpdatesTest::totalsFollowTheWallets()
{
    Setup s;
    QVERIFY(s.refresh());
    const int btcRow = s.row(KtInfo::WT_bitCoin);
    KtCurrencyDetails *btc = s.of(KtInfo::WT_bitCoin);
    QSignalSpy changed(s.model.get(), &QAbstractItemModel::dataChanged);
    QSignalSpy used(btc, &KtCurrencyDetails::usedChanged);
    QSignalSpy full(btc, &KtCurrencyDetails::totalFullAmountChanged);
    // Two wallets of one type in one block, one of a type without a row.
    s.wallets.add({{KtInfo::WT_bitCoin, "bc1qlower", false, 100, 90}, {KtInfo::WT_bitCoin, "bc1qother", false, 50, 50},
        {KtInfo::WT_dash, "Xdash", false, 7, 7}});
    QVERIFY(btc->used());
    QCOMPARE(used.size(), 1);
    QCOMPARE(full.size(), 1);
    QCOMPARE(btc->totalFullAmount(), KtAmount(quint64(150)));
    QCOMPARE(btc->totalAvailableAmount(), KtAmount(quint64(140)));
    QCOMPARE(btc->availableWallets(), QStringList({"BC1QLOWER", "BC1QOTHER"}));
    using Runs = QList<QPair<int, int>>;
    QCOMPARE(runsWithRole(changed, KtCurrencies::TotalFullAmountRole), (Runs{{btcRow, btcRow}}));
    QCOMPARE(runsWithRole(changed, KtCurrencies::UsedRole), (Runs{{btcRow, btcRow}}));
    QCOMPARE(changed.size(), 2);

    // The same address again adds nothing to the list.
    s.wallets.add({{KtInfo::WT_bitCoin, "BC1QLOWER", false, 0, 0}});
    QCOMPARE(btc->availableWallets().size(), 2);

    // A change of the display name only is ignored; one of the amounts recounts.
    changed.clear();
    TestWallets::wallet w = s.wallets.rows[0];
    w.full = 200;
    s.wallets.change(0, w, {258});
    QCOMPARE(changed.size(), 0);
    s.wallets.change(0, w, {});
    QCOMPARE(btc->totalFullAmount(), KtAmount(quint64(250)));
    QCOMPARE(changed.size(), 1);

    // Removing one of three keeps the currency used (the first equal address leaves the list);
    // removing the rest empties it.
    s.wallets.removeRow(3);
    QVERIFY(btc->used());
    QCOMPARE(btc->totalFullAmount(), KtAmount(quint64(250)));
    QCOMPARE(btc->availableWallets(), QStringList({"BC1QOTHER"}));
    s.wallets.removeRow(1);
    QCOMPARE(btc->totalFullAmount(), KtAmount(quint64(200)));
    QVERIFY(btc->availableWallets().isEmpty());
    s.wallets.removeRow(0);
    QVERIFY(!btc->used());
    QVERIFY(btc->totalFullAmount().isEmpty());
    QVERIFY(btc->availableWallets().isEmpty());
    QCOMPARE(s.wallets.rowCount(), 1); // the Dash wallet, in no total
}

void KtCurrenciesUpdatesTest::totalsOfHiddenWallets()
{
    Setup s;
    QVERIFY(s.refresh());
    KtCurrencyDetails *eth = s.of(KtInfo::WT_ethereum);
    s.wallets.add({{KtInfo::WT_ethereum, "0xaa", false, 10, 10}, {KtInfo::WT_ethereum, "0xbb", false, 5, 5}});
    QCOMPARE(eth->totalFullAmount(), KtAmount(quint64(15)));
    s.wallets.countHidden = false;
    TestWallets::wallet w = s.wallets.rows[1];
    w.hidden = true;
    s.wallets.change(1, w, {KtWallets::kHiddenRole});
    QCOMPARE(eth->totalFullAmount(), KtAmount(quint64(10)));
    // The setting counts them again: every row is announced.
    s.settings->writeSetting("programSettings.countHiddenWalletBalance", false);
    QCOMPARE(eth->totalFullAmount(), KtAmount(quint64(10)));
    s.wallets.countHidden = true;
    QSignalSpy changed(s.model.get(), &QAbstractItemModel::dataChanged);
    QSignalSpy fiat(s.of(KtInfo::WT_bitCoin), &KtCurrencyDetails::fiatFullAmountChanged);
    s.settings->writeSetting("programSettings.countHiddenWalletBalance", true);
    QCOMPARE(eth->totalFullAmount(), KtAmount(quint64(15)));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed[0][1].toModelIndex().row(), s.model->rowCount() - 1);
    QCOMPARE(fiat.size(), 1);
}

void KtCurrenciesUpdatesTest::removedWalletsOfHiddenTypes()
{
    Setup s;
    QVERIFY(s.refresh());
    s.wallets.add({{KtInfo::WT_bitCoin, "b0", false, 1, 1}, {KtInfo::WT_ethereum, "e1", false, 2, 2},
        {KtInfo::WT_bitCoin, "b2", false, 4, 4}, {KtInfo::WT_ethereum, "e3", false, 8, 8},
        {KtInfo::WT_ethereum, "e4", false, 16, 16}, {KtInfo::WT_bitCoin, "b5", false, 32, 32}});
    QCOMPARE(s.of(KtInfo::WT_ethereum)->totalFullAmount(), KtAmount(quint64(26)));
    QList<int> removed;
    QList<quint64> totals;
    connect(&s.wallets, &QAbstractItemModel::rowsRemoved, this, [&](const QModelIndex &, int first, int) {
        removed.append(first);
        totals.append(s.of(KtInfo::WT_ethereum)->totalFullAmount().value.lower().lower());
    });
    for (int row : s.model->rowsOfParentType(KtInfo::WT_ethereum))
        s.model->setData(s.model->index(row, 0), false, KtCurrencies::NewEnabledRole);
    s.model->applyNewEnabled();
    QCOMPARE(removed, QList<int>({4, 3, 1}));
    QCOMPARE(totals, QList<quint64>({10, 2, 0}));
    QVERIFY(!s.of(KtInfo::WT_ethereum)->used());
    QCOMPARE(s.of(KtInfo::WT_bitCoin)->totalFullAmount(), KtAmount(quint64(37)));
}

void KtCurrenciesUpdatesTest::networkStatus_data()
{
    using Outcomes = QList<QPair<KtInfo::NetworkStatusE, KtInfo::ErrorCodeE>>;
    QTest::addColumn<Outcomes>("outcomes");
    QTest::addColumn<int>("status");
    QTest::addColumn<QVariantList>("errors");
    const auto failed = KtInfo::NS_Failed;
    const auto ok = KtInfo::NS_OK;
    QTest::newRow("nothing") << Outcomes{} << int(KtInfo::NS_OK) << QVariantList{};
    QTest::newRow("failures only")
        << Outcomes{{failed, KtInfo::ErrorCodeE(0x6F00)}, {failed, KtInfo::ErrorCodeE(0x6F00)},
               {failed, KtInfo::ErrorCodeE(0x9789)}}
        << int(KtInfo::NS_Failed) << QVariantList{QVariant::fromValue<uint>(0x6F00), QVariant::fromValue<uint>(0x9789)};
    QTest::newRow("both") << Outcomes{{ok, KtInfo::EC_NO_ERROR}, {failed, KtInfo::ErrorCodeE(0x6F00)}}
                          << int(KtInfo::NS_Limited) << QVariantList{QVariant::fromValue<uint>(0x6F00)};
    QTest::newRow("successes only") << Outcomes{{ok, KtInfo::EC_NO_ERROR}} << int(KtInfo::NS_OK) << QVariantList{};
}

void KtCurrenciesUpdatesTest::networkStatus()
{
    using Outcomes = QList<QPair<KtInfo::NetworkStatusE, KtInfo::ErrorCodeE>>;
    QFETCH(Outcomes, outcomes);
    QFETCH(int, status);
    QFETCH(QVariantList, errors);
    Setup s;
    QVERIFY(s.refresh());
    // The Bitcoin row starts failed, so that every case is a change but the repeat.
    s.model->updateNetworkStatus({{KtInfo::WT_bitCoin, {{KtInfo::NS_Failed, KtInfo::ErrorCodeE(0x6A80)}}}});
    QSignalSpy changed(s.model.get(), &QAbstractItemModel::dataChanged);
    QSignalSpy statusChanged(s.of(KtInfo::WT_bitCoin), &KtCurrencyDetails::networkStatusChanged);
    QSignalSpy ethChanged(s.of(KtInfo::WT_ethereum), &KtCurrencyDetails::networkErrorChanged);
    const KtCurrencies::NetworkOutcomes table{{KtInfo::WT_bitCoin, outcomes}, {KtInfo::WT_dash, outcomes}};
    s.model->updateNetworkStatus(table);
    QCOMPARE(int(s.of(KtInfo::WT_bitCoin)->networkStatus()), status);
    QCOMPARE(s.of(KtInfo::WT_bitCoin)->networkError(), errors);
    QCOMPARE(s.model->data(s.model->index(s.row(KtInfo::WT_bitCoin), 0), KtCurrencies::NetworkErrorRole).toList(), errors);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed[0][2].value<QList<int>>(), QList<int>({319, 320}));
    QCOMPARE(ethChanged.size(), 0); // absent from the table: kept
    // The same table again: nothing.
    const int statusSignals = int(statusChanged.size());
    s.model->updateNetworkStatus(table);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(int(statusChanged.size()), statusSignals);
}

QTEST_GUILESS_MAIN(KtCurrenciesUpdatesTest)
#include "KtCurrenciesUpdates_test.moc"
