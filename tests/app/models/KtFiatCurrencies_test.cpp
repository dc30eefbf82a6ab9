// The fiat currencies: the table of rows, the selection that follows the setting, the requests of
// market values (tracked set, 5-second rule, periodic update), the answers, and the conversion and
// texts of fiat amounts.

#include "models/KtFiatCurrencies.h"

#include "TestCurrencies.h"
#include "bridge/KtLib.h"
#include "services/KtSettings.h"
#include "services/SettingsTesting.h"

#include <QAbstractItemModelTester>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QLocale>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using WT = KtInfo::walletTypeWithAddressS;
using Values = KtFiatCurrencies::ValueList;

namespace {

const auto kCoin = KtInfo::WalletTypeE(0x1000000);
const auto kOther = KtInfo::WalletTypeE(0x1001000);

// One recorded call of the model's requester, so a test can check how often the model asked and
// for what.
struct Request {
    QList<WT> types;
    QList<KtInfo::FiatTypeE> fiats;
};

// The order is the one that currencyValue() indexes: 0 for the current value, 1 for the 24-hour
// low, 2 for the high. A test that needs just a price leaves the last two at zero.
KtInfo::CurrencyValuesS values(std::uint64_t current, std::uint64_t low = 0, std::uint64_t high = 0)
{
    return {uint256_t(current), uint256_t(low), uint256_t(high)};
}

// An answer with a single value, ready to be emitted through exchangeFiatValueFilled;
// removedRows() joins several of them into one.
Values answer(KtInfo::WalletTypeE type, KtInfo::FiatTypeE fiat, const KtInfo::CurrencyValuesS &v)
{
    return {qMakePair(qMakePair(type, fiat), v)};
}

} // namespace

class KtFiatCurrenciesTest : public QObject {
    Q_OBJECT

    struct Setup {
        // The program names are set before the settings are created, and the fiat is written
        // before the model is built, because the model picks its selection from the setting at
        // construction. A null string leaves the setting unwritten, while an empty one is stored
        // as it is.
        explicit Setup(const QString &fiat = QStringLiteral("EUR"))
        {
            settingstest::setProgramNames();
            settings = std::make_unique<KtSettings>();
            if (!fiat.isNull())
                settings->writeSetting(QStringLiteral("AppSettings.Fiat"), fiat);
            model = std::make_unique<KtFiatCurrencies>(&lib, settings.get(), &currencies);
            // The model reads the time through this member, so a test moves the 5-second rule on
            // by changing `now` instead of waiting.
            model->setClock([this] { return now; });
            // Requests are just recorded here. No answer comes back on its own: a test emits it
            // from `lib`, which lets it decide when a request is still outstanding.
            model->setRequester([this](const QList<WT> &types, const QList<KtInfo::FiatTypeE> &fiats) {
                requests.append({types, fiats});
                return true;
            });
            // One coin is 10^8 base units of kCoin and 10^6 of kOther. The multipliers alone add
            // no rows, so the model still has nothing to track after setup.
            currencies.setMultiplier(kCoin, uint256_t(100000000));
            currencies.setMultiplier(kOther, uint256_t(1000000));
        }
        // Members are destroyed in reverse order, so the model goes before the settings, the
        // currencies and the library it points to, and the configuration folder goes last.
        settingstest::ConfigFolder folder;
        KtLib lib;
        TestCurrencies currencies;
        std::unique_ptr<KtSettings> settings;
        std::unique_ptr<KtFiatCurrencies> model;
        QDateTime now = QDateTime(QDate(2026, 12, 17), QTime(8, 0), Qt::UTC);
        QList<Request> requests;
    };

private slots:
    void table_data();
    void table();
    void roleKinds();
    void selectionAtStart_data();
    void selectionAtStart();
    void selectionFollowsSetting();
    void fiatValue_data();
    void fiatValue();
    void fiatValueNeedsPriceAndCurrency();
    void fiveSecondRule();
    void fiatListWithDollars();
    void answers();
    void twoOutstanding();
    void failedAnswerRetriedOnNetwork();
    void periodicUpdate();
    void updatePeriod_data();
    void updatePeriod();
    void currencyRows();
    void removedRows();
    void currencyValue();
    void texts();
    void amountText_data();
    void amountText();
    void languageChange();
};

// In these samples the type equals the row number. Symbols are not unique: yen and yuan share one,
// and so do the US and New Zealand dollars, so a symbol cannot identify a fiat.
void KtFiatCurrenciesTest::table_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("symbol");
    QTest::newRow("euro") << 0 << 0 << "Euro" << "EUR" << QString(QChar(0x20AC));
    QTest::newRow("dollar") << 1 << 1 << "US dollar" << "USD" << "$";
    QTest::newRow("yen") << 2 << 2 << "Japanese yen" << "JPY" << QString(QChar(0xA5));
    QTest::newRow("yuan") << 3 << 3 << "Chinese yuan" << "CNY" << QString(QChar(0xA5));
    QTest::newRow("ruble") << 4 << 4 << "Russian ruble" << "RUB" << QString(QChar(0x20BD));
    QTest::newRow("franc") << 5 << 5 << "Swiss franc" << "CHF" << "CHF";
    QTest::newRow("rupee") << 8 << 8 << "Indian rupee" << "INR" << QString(QChar(0x20B9));
    QTest::newRow("won") << 10 << 10 << "South Korean won" << "KRW" << QString(QChar(0x20A9));
    QTest::newRow("rand") << 11 << 11 << "South African rand" << "ZAR" << "R";
    QTest::newRow("lira") << 14 << 14 << "Turkish lira" << "TRY" << QString(QChar(0x20BA));
    QTest::newRow("real") << 15 << 15 << "Brazilian real" << "BRL" << "R$";
    QTest::newRow("pound") << 16 << 16 << "Pound sterling" << "GBP" << QString(QChar(0xA3));
    QTest::newRow("kiwi") << 17 << 17 << "New Zealand dollar" << "NZD" << "$";
}

void KtFiatCurrenciesTest::table()
{
    QFETCH(int, row);
    QFETCH(int, type);
    QFETCH(QString, name);
    QFETCH(QString, code);
    QFETCH(QString, symbol);
    Setup s;
    KtFiatCurrencies &m = *s.model;
    // The tester checks the model's structure while it exists and reports a violation as a failure
    // of this test.
    QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(m.rowCount(), 18);
    const QModelIndex index = m.index(row);
    QCOMPARE(m.data(index, 257).toUInt(), uint(type));
    QCOMPARE(m.data(index, 258).toString(), name);
    QCOMPARE(m.data(index, Qt::DisplayRole).toString(), name);
    QCOMPARE(m.data(index, Qt::EditRole).toString(), name);
    // Roles are also reachable by name, through data() with a row number and through
    // dataFromRow().
    QCOMPARE(m.data(row, QStringLiteral("shortName")).toString(), code);
    QCOMPARE(m.dataFromRow(row, QStringLiteral("symbol")).toString(), symbol);
    // Fiat amounts have six decimals, so 1000000 stands for 1.00 of the currency.
    QCOMPARE(m.data(index, 261).value<KtAmount>(), KtAmount(std::uint64_t(1000000)));
    QVERIFY(!m.data(index, 262).toDateTime().isValid());
    // Role names are case sensitive: "symbol" works above, "Symbol" yields an invalid variant.
    QVERIFY(!m.data(row, QStringLiteral("Symbol")).isValid());
    // The table is read-only: the write is refused, and the name read afterwards is still the old
    // one.
    QVERIFY(!m.setData(index, QStringLiteral("x"), 258));
    QCOMPARE(m.data(index, 258).toString(), name);
    QCOMPARE(m.lastUsedIndex(), -1);
}

// The type (257) and the amount (261) count as numeric although one is an enumeration and the
// other a KtAmount; 262 is the date in which a fiat was last used.
void KtFiatCurrenciesTest::roleKinds()
{
    Setup s;
    QCOMPARE(s.model->numericRoles(), QList<int>({257, 261}));
    QCOMPARE(s.model->boolRoles(), QList<int>());
    QCOMPARE(s.model->dateTimeRoles(), QList<int>({262}));
    QCOMPARE(s.model->roleForName(QStringLiteral("lastUsed")), 262);
}

void KtFiatCurrenciesTest::selectionAtStart_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("setting");
    // A known code matches in any letter case, and the stored text is left as it was written.
    QTest::newRow("pound in lower case") << "gbp" << int(KtInfo::FT_BritishPound) << "gbp";
    QTest::newRow("yen") << "JPY" << int(KtInfo::FT_Yen) << "JPY";
    // A code without a row falls back to the euro, and the fallback is written back, so the
    // setting and the selection agree from the start. An empty code is treated the same way.
    QTest::newRow("unknown code") << "XYZ" << int(KtInfo::FT_Euro) << "EUR";
    QTest::newRow("empty") << "" << int(KtInfo::FT_Euro) << "EUR";
}

void KtFiatCurrenciesTest::selectionAtStart()
{
    QFETCH(QString, stored);
    QFETCH(int, selected);
    QFETCH(QString, setting);
    Setup s(stored);
    QCOMPARE(int(s.model->fiatCurrency()), selected);
    QCOMPARE(s.settings->readSetting(QStringLiteral("AppSettings.Fiat")).toString(), setting);
    // The setting holds seconds, the model's period is in milliseconds.
    QCOMPARE(s.model->updatePeriodMs(), int(s.settings->fiatUpdateInterval()) * 1000);
    // Nothing is asked before the currency model has rows.
    QVERIFY(s.requests.isEmpty());
}

void KtFiatCurrenciesTest::selectionFollowsSetting()
{
    Setup s;
    // Appending an enabled currency already sends a request, which is why the list is cleared
    // before the part under test.
    s.currencies.append({{kCoin, true, {}, {}}});
    s.requests.clear();
    QSignalSpy changed(s.model.get(), &KtFiatCurrencies::fiatChanged);

    s.settings->writeSetting(QStringLiteral("AppSettings.Fiat"), QStringLiteral("chf"));
    QCOMPARE(s.model->fiatCurrency(), KtInfo::FT_SwissFranc);
    // The clock has not moved since the append, yet this request goes out: the 5-second wait for
    // the euro does not hold back a newly selected fiat. Dollars are asked for along with it.
    QCOMPARE(s.requests.size(), 1);
    QCOMPARE(s.requests[0].fiats, QList<KtInfo::FiatTypeE>({KtInfo::FT_SwissFranc, KtInfo::FT_USDollar}));
    // The signal follows the answer, not the selection.
    QCOMPARE(changed.size(), 0);

    // A code without a row changes nothing; selecting the fiat already selected does nothing.
    s.settings->writeSetting(QStringLiteral("AppSettings.Fiat"), QStringLiteral("XYZ"));
    s.model->selectFiat(KtInfo::FT_SwissFranc);
    QCOMPARE(s.model->fiatCurrency(), KtInfo::FT_SwissFranc);
    QCOMPARE(s.requests.size(), 1);

    // Forcing asks again once the 5 seconds have passed; the setting is not written.
    s.now = s.now.addSecs(6);
    s.model->selectFiat(KtInfo::FT_SwissFranc, true);
    QCOMPARE(s.requests.size(), 2);
    s.model->selectFiat(KtInfo::FT_Yen);
    QCOMPARE(s.model->fiatCurrency(), KtInfo::FT_Yen);
    QCOMPARE(s.settings->readSetting(QStringLiteral("AppSettings.Fiat")).toString(), QStringLiteral("XYZ"));

    // A new interval is taken over at once, without building the model again: 600 seconds become
    // 600000 ms.
    s.settings->writeSetting(QStringLiteral("programSettings.fiatUpdateInterval"), 600);
    QCOMPARE(s.model->updatePeriodMs(), 600000);
}

// The result is amount * price / multiplier, where the price has six decimals. In the first row
// 150000 * 20000000000 / 100000000 gives 30000000, which is 30.00. States are 0 for valid, 1 for
// partial and 2 for empty.
void KtFiatCurrenciesTest::fiatValue_data()
{
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("multiplier");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("resultState");
    // 20 000 fiat units per coin of 10^8 base units.
    QTest::newRow("30 units") << "20000000000" << "100000000" << "150000" << 0 << "30000000" << 0;
    QTest::newRow("zero amount") << "20000000000" << "100000000" << "0" << 0 << "0" << 0;
    // The quotient 2 * 10^9 / 10^18 truncates to 0, but a valid amount above zero must not read as
    // nothing, so it becomes the smallest unit, 1.
    QTest::newRow("one base unit of 10^18") << "2000000000" << "1000000000000000000" << "1" << 0 << "1" << 0;
    // 3 * 3 / 2 is 4.5, and the fraction is dropped.
    QTest::newRow("truncated") << "3" << "2" << "3" << 0 << "4" << 0;
    QTest::newRow("partial keeps state") << "20000000000" << "100000000" << "150000" << 1 << "30000000" << 1;
    // The same numbers as in the 10^18 row above, but an amount not fully known stays at the
    // truncated 0.
    QTest::newRow("partial never bumped") << "2000000000" << "1000000000000000000" << "1" << 1 << "0" << 1;
    QTest::newRow("empty amount") << "20000000000" << "100000000" << "0" << 2 << "0" << 2;
    // A multiplier of zero gives a valid zero instead of a division by zero.
    QTest::newRow("zero multiplier") << "20000000000" << "0" << "150000" << 0 << "0" << 0;
    // Negative amounts convert by their magnitude and keep the sign.
    QTest::newRow("negative") << "20000000000" << "100000000" << "-150000" << 0 << "-30000000" << 0;
    QTest::newRow("negative tiny") << "2000000000" << "1000000000000000000" << "-1" << 0 << "-1" << 0;
}

void KtFiatCurrenciesTest::fiatValue()
{
    QFETCH(QString, price);
    QFETCH(QString, multiplier);
    QFETCH(QString, amount);
    QFETCH(int, state);
    QFETCH(QString, result);
    QFETCH(int, resultState);
    // Reads decimal text; a leading minus is skipped and the magnitude subtracted from zero, which
    // gives the wrapped 256-bit form that the model uses for negative amounts.
    const auto number = [](const QString &text) {
        const bool negative = text.startsWith(u'-');
        const uint256_t magnitude(std::string_view(text.toLatin1().constData() + (negative ? 1 : 0)));
        return negative ? uint256_t() - magnitude : magnitude;
    };
    Setup s;
    s.currencies.setMultiplier(kCoin, number(multiplier));
    // The multiplier is already known at this point, so the missing price is what makes the result
    // a default KtAmount.
    QCOMPARE(s.model->fiatValue(kCoin, KtAmount(std::uint64_t(1))), KtAmount());
    emit s.lib.exchangeFiatValueFilled(KtInfo::EC_NO_ERROR,
        answer(kCoin, KtInfo::FT_Euro, {number(price), uint256_t(), uint256_t()}));
    // The state is set after construction, so a row can pair any state with any number.
    KtAmount in(number(amount));
    in.state = std::uint8_t(state);
    const KtAmount out = s.model->fiatValue(kCoin, in);
    // Compared as decimal text so that a failure prints both numbers.
    QCOMPARE(QString::fromStdString(out.value.str()), QString::fromStdString(number(result).str()));
    QCOMPARE(int(out.state), resultState);
    // The QVariant form must agree with the typed one in value and in state.
    QCOMPARE(s.model->variantFiatValue(kCoin, in).value<KtAmount>(), out);
}

void KtFiatCurrenciesTest::fiatValueNeedsPriceAndCurrency()
{
    Setup s;
    const KtAmount amount(std::uint64_t(150000));
    // A value in another fiat, or for a currency the currency model does not know, gives nothing.
    emit s.lib.exchangeFiatValueFilled(KtInfo::EC_NO_ERROR, answer(kCoin, KtInfo::FT_USDollar, values(20000000000)));
    QCOMPARE(s.model->fiatValue(kCoin, amount), KtAmount());
    // This type gets a price in the selected fiat but never a multiplier, so the currency model is
    // the missing half here.
    const auto unknown = KtInfo::WalletTypeE(0x1005000);
    emit s.lib.exchangeFiatValueFilled(KtInfo::EC_NO_ERROR, answer(unknown, KtInfo::FT_Euro, values(20000000000)));
    QCOMPARE(s.model->fiatValue(unknown, amount), KtAmount());
    // Values in dollars are used once dollars are selected.
    s.model->selectFiat(KtInfo::FT_USDollar);
    QCOMPARE(s.model->fiatValue(kCoin, amount), KtAmount(std::uint64_t(30000000)));
}

void KtFiatCurrenciesTest::fiveSecondRule()
{
    Setup s;
    QSignalSpy refreshing(s.model.get(), &KtFiatCurrencies::refreshingFiatsChanged);
    const WT coin(kCoin);
    // The first list is added to the tracked set and asked for when due; the second list is
    // removed from the set.
    s.model->requestFiatValues({coin}, {});
    QCOMPARE(s.requests.size(), 1);
    QCOMPARE(s.requests[0].types, QList<WT>({coin}));
    QCOMPARE(s.requests[0].fiats, QList<KtInfo::FiatTypeE>({KtInfo::FT_Euro, KtInfo::FT_USDollar}));
    QVERIFY(s.model->refreshingFiats());
    QCOMPARE(refreshing.size(), 1);

    // Exactly 5 seconds are still too early. The wait has to be exceeded, as the step to 6 seconds
    // below shows.
    s.now = s.now.addSecs(5);
    s.model->requestFiatValues({coin}, {});
    QCOMPARE(s.requests.size(), 1);
    // One due entry and one that is not: only the due one is asked for.
    s.model->requestFiatValues({coin, WT(kOther)}, {});
    QCOMPARE(s.requests.size(), 2);
    // Due times are kept per currency: kOther was never asked for, so it goes out while the coin,
    // asked for 5 seconds ago, is left out.
    QCOMPARE(s.requests[1].types, QList<WT>({WT(kOther)}));
    // Announced whenever the count may have moved to 1, so once for the skipped call too.
    QCOMPARE(refreshing.size(), 2);

    // Now 6 seconds after the coin's first request. The skipped calls in between did not restart
    // its wait.
    s.now = s.now.addSecs(1);
    s.model->requestFiatValues({coin}, {});
    QCOMPARE(s.requests.size(), 3);

    // Removing only changes the tracked set.
    s.now = s.now.addSecs(60);
    s.model->requestFiatValues({}, {coin});
    QCOMPARE(s.requests.size(), 3);
    // Calls the update by name through the meta-object, as no C++ access is needed that way. Both
    // objects live in this thread, so the call is direct and its request is recorded on return.
    QMetaObject::invokeMethod(s.model.get(), "fiatAutoUpdate");
    QCOMPARE(s.requests.size(), 4);
    QCOMPARE(s.requests[3].types, QList<WT>({WT(kOther)}));
}

// Dollars normally accompany the selected fiat. When they are the selected fiat themselves, the
// list must name them once, not twice.
void KtFiatCurrenciesTest::fiatListWithDollars()
{
    Setup s(QStringLiteral("usd"));
    s.model->requestFiatValues({WT(kCoin, QStringLiteral("0xAbC"), QStringLiteral("5"))}, {});
    QCOMPARE(s.requests.size(), 1);
    QCOMPARE(s.requests[0].fiats, QList<KtInfo::FiatTypeE>({KtInfo::FT_USDollar}));
    // The same entry with the address in other letter case is tracked once.
    s.model->requestFiatValues({WT(kCoin, QStringLiteral("0xabc"), QStringLiteral("5"))}, {});
    QMetaObject::invokeMethod(s.model.get(), "fiatAutoUpdate");
    QCOMPARE(s.requests.size(), 2);
    QCOMPARE(s.requests[1].types.size(), 1);
}

void KtFiatCurrenciesTest::answers()
{
    Setup s;
    QSignalSpy changed(s.model.get(), &KtFiatCurrencies::fiatChanged);
    QSignalSpy refreshing(s.model.get(), &KtFiatCurrencies::refreshingFiatsChanged);
    s.model->requestFiatValues({WT(kCoin)}, {});
    // This answers the one outstanding request, so the busy state ends and the change is announced
    // with the selected fiat. The refreshing signal has then fired twice, once for the start and
    // once for the end.
    emit s.lib.exchangeFiatValueFilled(KtInfo::EC_NO_ERROR, answer(kCoin, KtInfo::FT_Euro, values(7, 5, 9)));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed[0][0].value<KtInfo::FiatTypeE>(), KtInfo::FT_Euro);
    QCOMPARE(refreshing.size(), 2);
    QVERIFY(!s.model->refreshingFiats());

    // The same values again: the busy state ends, nothing changed.
    s.now = s.now.addSecs(6);
    s.model->requestFiatValues({WT(kCoin)}, {});
    emit s.lib.exchangeFiatValueFilled(KtInfo::EC_NO_ERROR, answer(kCoin, KtInfo::FT_Euro, values(7, 5, 9)));
    QCOMPARE(refreshing.size(), 4);
    QCOMPARE(changed.size(), 1);

    // A zero current value never overwrites a stored one; another 24-hour value does.
    s.now = s.now.addSecs(6);
    s.model->requestFiatValues({WT(kCoin)}, {});
    emit s.lib.exchangeFiatValueFilled(KtInfo::EC_NO_ERROR, answer(kCoin, KtInfo::FT_Euro, values(0, 1, 2)));
    QCOMPARE(changed.size(), 1);
    // The answer is dropped as a whole when its current value is zero: the low stays 5 and does
    // not become 1.
    QCOMPARE(s.model->currencyValue(kCoin, KtInfo::FT_Euro, 1), KtAmount(std::uint64_t(5)));
    s.now = s.now.addSecs(6);
    s.model->requestFiatValues({WT(kCoin)}, {});
    // Only the low differs from the stored values, 4 instead of 5, and that is enough to count as
    // a change.
    emit s.lib.exchangeFiatValueFilled(KtInfo::EC_NO_ERROR, answer(kCoin, KtInfo::FT_Euro, values(7, 4, 9)));
    QCOMPARE(changed.size(), 2);
    QCOMPARE(s.model->currencyValue(kCoin, KtInfo::FT_Euro, 1), KtAmount(std::uint64_t(4)));

    // An error answer keeps the stored values.
    s.now = s.now.addSecs(6);
    s.model->requestFiatValues({WT(kCoin)}, {});
    // A failure carries no values, but it still finishes the request; without that the model would
    // stay busy.
    emit s.lib.exchangeFiatValueFilled(KtInfo::EC_SERVICE_NOT_AVAILABLE, {});
    QCOMPARE(changed.size(), 2);
    QVERIFY(!s.model->refreshingFiats());
    QCOMPARE(s.model->currencyValue(kCoin, KtInfo::FT_Euro, 0), KtAmount(std::uint64_t(7)));
}

// The model counts outstanding requests. The refreshing signal marks the first one starting and
// the last one ending, and fiatChanged waits for that end, so a view updates once for a batch of
// answers.
void KtFiatCurrenciesTest::twoOutstanding()
{
    Setup s;
    QSignalSpy changed(s.model.get(), &KtFiatCurrencies::fiatChanged);
    QSignalSpy refreshing(s.model.get(), &KtFiatCurrencies::refreshingFiatsChanged);
    s.model->requestFiatValues({WT(kCoin)}, {});
    s.model->requestFiatValues({WT(kOther)}, {});
    QCOMPARE(s.requests.size(), 2);
    QCOMPARE(refreshing.size(), 1);
    emit s.lib.exchangeFiatValueFilled(KtInfo::EC_NO_ERROR, answer(kCoin, KtInfo::FT_Euro, values(7)));
    // The value is stored and readable at once; just the announcement is held back while the
    // second request is open.
    QCOMPARE(changed.size(), 0);
    QVERIFY(s.model->refreshingFiats());
    QCOMPARE(s.model->currencyValue(kCoin, KtInfo::FT_Euro, 0), KtAmount(std::uint64_t(7)));
    emit s.lib.exchangeFiatValueFilled(KtInfo::EC_NO_ERROR, answer(kOther, KtInfo::FT_Euro, values(8)));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(refreshing.size(), 2);
}

void KtFiatCurrenciesTest::failedAnswerRetriedOnNetwork()
{
    Setup s;
    // Rows name the type, whether it is enabled, the address and the last part of its identity.
    // kOther is disabled, so appending both asks for the coin alone.
    s.currencies.append({{kCoin, true, {}, {}}, {kOther, false, {}, {}}});
    QCOMPARE(s.requests.size(), 1);
    QCOMPARE(s.requests[0].types, QList<WT>({WT(kCoin)}));

    // Without a failure a network report asks nothing.
    emit s.lib.exchangeFiatValueFilled(KtInfo::EC_NO_ERROR, answer(kCoin, KtInfo::FT_Euro, values(7)));
    emit s.lib.networkStatus(KtInfo::NS_OK);
    // Past the 5 seconds the rule can no longer explain the silence: there is no failed request to
    // repeat.
    s.now = s.now.addSecs(6);
    emit s.lib.networkStatus(KtInfo::NS_OK);
    QCOMPARE(s.requests.size(), 1);

    // The clock was moved on above, so this request is due. Its failure is remembered until a
    // network report allows the retry.
    s.model->requestFiatValues({WT(kCoin)}, {});
    emit s.lib.exchangeFiatValueFilled(KtInfo::EC_SERVICE_NOT_AVAILABLE, {});
    // A report of a failed network does not trigger the retry, whatever the clock says; only NS_OK
    // does.
    emit s.lib.networkStatus(KtInfo::NS_Failed);
    QCOMPARE(s.requests.size(), 2);
    // NS_OK within 5 seconds of the last request asks nothing; after them it asks again.
    emit s.lib.networkStatus(KtInfo::NS_OK);
    QCOMPARE(s.requests.size(), 2);
    s.now = s.now.addSecs(6);
    emit s.lib.networkStatus(KtInfo::NS_OK);
    QCOMPARE(s.requests.size(), 3);
    // The retry asks for the tracked currencies again, here the coin alone.
    QCOMPARE(s.requests[2].types, QList<WT>({WT(kCoin)}));

    // The retry's answer announces a change even when the values are the ones stored.
    QSignalSpy changed(s.model.get(), &KtFiatCurrencies::fiatChanged);
    emit s.lib.exchangeFiatValueFilled(KtInfo::EC_NO_ERROR, answer(kCoin, KtInfo::FT_Euro, values(7)));
    QCOMPARE(changed.size(), 1);
}

void KtFiatCurrenciesTest::periodicUpdate()
{
    Setup s;
    QSignalSpy refreshing(s.model.get(), &KtFiatCurrencies::refreshingFiatsChanged);
    // With nothing tracked the update must neither send a request nor enter the busy state,
    // because no answer would come to end it.
    QMetaObject::invokeMethod(s.model.get(), "fiatAutoUpdate");
    QVERIFY(s.requests.isEmpty());
    QVERIFY(!s.model->refreshingFiats());
    QCOMPARE(refreshing.size(), 0);

    s.model->requestFiatValues({WT(kCoin), WT(kOther)}, {});
    // An answer without values ends the outstanding request as well, so the busy state checked
    // below belongs to the update.
    emit s.lib.exchangeFiatValueFilled(KtInfo::EC_NO_ERROR, {});
    // The periodic update ignores the 5-second rule and asks for every tracked currency.
    QMetaObject::invokeMethod(s.model.get(), "fiatAutoUpdate");
    QCOMPARE(s.requests.size(), 2);
    QCOMPARE(s.requests[1].types, QList<WT>({WT(kCoin), WT(kOther)}));
    QVERIFY(s.model->refreshingFiats());

    // The timer drives it at the bounded period: with seconds of 1 ms, a 0 written gives 60 ms
    // and never a request on every pass of the event loop.
    s.model->setTimerSecond(1);
    QCOMPARE(s.model->updatePeriodMs(), 180);
    // Started before the interval is written, so the measured time covers at least the whole run
    // of the shortened timer.
    QElapsedTimer elapsed;
    elapsed.start();
    s.settings->writeSetting(QStringLiteral("programSettings.fiatUpdateInterval"), 0);
    QCOMPARE(s.model->updatePeriodMs(), 60);
    // Two requests exist already, so this waits for two from the timer. Nothing answers in
    // between: an open request does not stop the periodic update.
    QTRY_VERIFY_WITH_TIMEOUT(s.requests.size() >= 4, 30000);
    // A timer fires late under load, never early.
    QVERIFY(s.requests.size() - 2 <= elapsed.elapsed() / 60 + 1);
}

// With seconds of 1 ms the expected milliseconds equal the seconds in force. The interval is held
// between 60 seconds and 86400, which is one day.
void KtFiatCurrenciesTest::updatePeriod_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("imported");
    QTest::addColumn<int>("periodMs");
    QTest::newRow("zero") << QVariant(0) << false << 60;
    QTest::newRow("negative") << QVariant(-5) << false << 60;
    QTest::newRow("below a minute") << QVariant(59) << false << 60;
    QTest::newRow("inside") << QVariant(120) << false << 120;
    // The largest 64-bit number must end at the upper bound and not wrap to a small or negative
    // period.
    QTest::newRow("huge") << QVariant(qulonglong(18446744073709551615ULL)) << false << 86400;
    // Text that is no number gives the default of 180, not the interval that was set before.
    QTest::newRow("no number") << QVariant(QStringLiteral("soon")) << false << 180;
    // An import does not carry the interval: the period stays.
    QTest::newRow("imported zero") << QVariant(0) << true << 300;
}

void KtFiatCurrenciesTest::updatePeriod()
{
    QFETCH(QVariant, value);
    QFETCH(bool, imported);
    QFETCH(int, periodMs);
    Setup s;
    // 300 differs from every period expected after a direct write, so a change that the model
    // missed would show.
    s.settings->writeSetting(QStringLiteral("programSettings.fiatUpdateInterval"), 300);
    s.model->setTimerSecond(1);
    QCOMPARE(s.model->updatePeriodMs(), 300);
    if (imported)
        s.settings->applicationDataImport(QJsonObject{{QStringLiteral("programSettings"),
            QJsonObject{{QStringLiteral("fiatUpdateInterval"), QJsonValue::fromVariant(value)}}}});
    else
        s.settings->writeSetting(QStringLiteral("programSettings.fiatUpdateInterval"), value);
    QCOMPARE(s.model->updatePeriodMs(), periodMs);
    // A new model starts with the same bounded period.
    s.model.reset();
    s.model = std::make_unique<KtFiatCurrencies>(&s.lib, s.settings.get(), &s.currencies);
    s.model->setTimerSecond(1);
    QCOMPARE(s.model->updatePeriodMs(), periodMs);
}

void KtFiatCurrenciesTest::currencyRows()
{
    Setup s;
    // While the currency model does not report itself as filled, appended rows are not acted on,
    // not even enabled ones.
    s.currencies.filled = false;
    s.currencies.append({{kCoin, true, {}, {}}});
    QVERIFY(s.requests.isEmpty());
    s.currencies.filled = true;
    const auto token = KtInfo::WalletTypeE(0x1000001);
    // The disabled row is skipped, and the two token rows differ just in the letter case of the
    // address, so they make one entry with the first spelling.
    s.currencies.append({{kOther, false, {}, {}}, {token, true, QStringLiteral("0xa0"), QStringLiteral("1")},
        {token, true, QStringLiteral("0xA0"), QStringLiteral("1")}});
    QCOMPARE(s.requests.size(), 1);
    // kCoin is missing here: it came in while the model was not filled, and this append does not
    // bring it back.
    QCOMPARE(s.requests[0].types, QList<WT>({WT(token, QStringLiteral("0xa0"), QStringLiteral("1"))}));

    // Changes of other roles are ignored; enabling a currency asks for it, disabling keeps it tracked.
    s.currencies.setEnabled(1, true, {262});
    QCOMPARE(s.requests.size(), 1);
    s.currencies.setEnabled(1, true, {300});
    QCOMPARE(s.requests.size(), 2);
    QCOMPARE(s.requests[1].types, QList<WT>({WT(kOther)}));
    // With the wait over, a request would be allowed, so the unchanged count shows that disabling
    // itself asks for nothing. An empty role list means that any role may have changed.
    s.now = s.now.addSecs(6);
    s.currencies.setEnabled(1, false, {});
    QCOMPARE(s.requests.size(), 2);
    QMetaObject::invokeMethod(s.model.get(), "fiatAutoUpdate");
    // These are the token and kOther, the latter still tracked although it is disabled now.
    QCOMPARE(s.requests.last().types.size(), 2);
}

// Removing a row drops the currency from the tracked set and its price in the selected fiat. The
// price in dollars and the prices of other currencies stay.
void KtFiatCurrenciesTest::removedRows()
{
    Setup s;
    s.currencies.append({{kCoin, true, {}, {}}, {kOther, true, {}, {}}});
    // One answer may mix currencies and fiats; each pair is stored on its own.
    Values both = answer(kCoin, KtInfo::FT_Euro, values(7));
    both << answer(kCoin, KtInfo::FT_USDollar, values(8)) << answer(kOther, KtInfo::FT_Euro, values(9));
    emit s.lib.exchangeFiatValueFilled(KtInfo::EC_NO_ERROR, both);

    s.currencies.remove(0);
    QCOMPARE(s.model->currencyValue(kCoin, KtInfo::FT_Euro, 0), KtAmount());
    QCOMPARE(s.model->currencyValue(kCoin, KtInfo::FT_USDollar, 0), KtAmount(std::uint64_t(8)));
    QCOMPARE(s.model->currencyValue(kOther, KtInfo::FT_Euro, 0), KtAmount(std::uint64_t(9)));
    // The removed currency is no longer asked for.
    QMetaObject::invokeMethod(s.model.get(), "fiatAutoUpdate");
    QCOMPARE(s.requests.last().types, QList<WT>({WT(kOther)}));
}

// Stored values are readable in a fiat that is not selected: the euro is selected here and the yen
// is read. An index outside 0 to 2 or a pair without values gives a default KtAmount.
void KtFiatCurrenciesTest::currencyValue()
{
    Setup s;
    emit s.lib.exchangeFiatValueFilled(KtInfo::EC_NO_ERROR, answer(kCoin, KtInfo::FT_Yen, values(7, 5, 9)));
    QCOMPARE(s.model->currencyValue(kCoin, KtInfo::FT_Yen, 0), KtAmount(std::uint64_t(7)));
    QCOMPARE(s.model->currencyValue(kCoin, KtInfo::FT_Yen, 1), KtAmount(std::uint64_t(5)));
    QCOMPARE(s.model->currencyValue(kCoin, KtInfo::FT_Yen, 2), KtAmount(std::uint64_t(9)));
    QCOMPARE(s.model->currencyValue(kCoin, KtInfo::FT_Yen, 3), KtAmount());
    QCOMPARE(s.model->currencyValue(kCoin, KtInfo::FT_Yen, -1), KtAmount());
    QCOMPARE(s.model->currencyValue(kCoin, KtInfo::FT_Euro, 0), KtAmount());
}

void KtFiatCurrenciesTest::texts()
{
    Setup s;
    // Expected texts come from the default locale, and -1 leaves the number of decimals to it, so
    // the test does not depend on the machine's language.
    const QLocale locale;
    const QString euro(QChar(0x20AC));
    QCOMPARE(s.model->valueWithSymbol(KtInfo::FT_unknown, 5), QString());
    QCOMPARE(s.model->valueWithSymbol(KtInfo::FT_Euro, 5), locale.toCurrencyString(5.0, euro, -1));
    // Without a fiat argument the selected one supplies the symbol, here the euro.
    QCOMPARE(s.model->valueWithSymbol(2.5), locale.toCurrencyString(2.5, euro, -1));
    QCOMPARE(s.model->valueNAWithSymbolFromAmount(KtAmount(), 2), QStringLiteral("N/A"));
    // A partial amount is a sum not fully known, so it reads as not available even though it has a
    // value.
    KtAmount partial(std::uint64_t(1));
    partial.state = KtAmount::Partial;
    QCOMPARE(s.model->valueNAWithSymbolFromAmount(partial, 2), QStringLiteral("N/A"));
    // Two decimals: the amount's one text, rounded to the cent.
    QCOMPARE(s.model->valueNAWithSymbolFromAmount(KtAmount(std::uint64_t(1999999)), 2),
        locale.toCurrencyString(2.0, euro, -1));
    QCOMPARE(s.model->valueNAWithSymbolFromAmount(KtAmount(std::uint64_t(1234567)), 2),
        locale.toCurrencyString(1.23, euro, -1));
    // 1.999999 below zero rounds by its magnitude to -2.00, mirroring the positive case.
    QCOMPARE(s.model->valueNAWithSymbolFromAmount(KtAmount(uint256_t() - uint256_t(1999999)), 2),
        locale.toCurrencyString(-2.0, euro, -1));
    QCOMPARE(s.model->valueNAWithSymbolFromAmount(KtAmount(std::uint64_t(1999999)), 3),
        locale.toCurrencyString(1.999, euro, -1));
    // Without a known fiat the text is empty and not "N/A", although the amount is valid.
    s.model->selectFiat(KtInfo::FT_unknown);
    QCOMPARE(s.model->valueNAWithSymbolFromAmount(KtAmount(std::uint64_t(1)), 2), QString());
}

// The one text of a fiat amount, in two currencies, on the edges of its rounding: half a cent goes
// up, less goes down, an amount above zero below half a cent reads as less than a cent, a negative
// one keeps its sign.
void KtFiatCurrenciesTest::amountText_data()
{
    QTest::addColumn<int>("fiat");
    QTest::addColumn<QString>("amount");
    // The number that the text shows, after rounding; `below` tells whether a "<" stands in front
    // of it.
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("below");
    const int euro = KtInfo::FT_Euro;
    const int dollar = KtInfo::FT_USDollar;
    // 1855000 is 1.855 and goes up to 1.86; one millionth less, in the next row, stays at 1.85.
    QTest::newRow("EUR half a cent") << euro << "1855000" << 1.86 << false;
    QTest::newRow("EUR less than half") << euro << "1854999" << 1.85 << false;
    QTest::newRow("EUR zero") << euro << "0" << 0.0 << false;
    // Amounts from 1 to 4999 would round to 0.00 and look like nothing, so they show as less than
    // 0.01. From 5000 on the rounding itself gives 0.01 and the sign is dropped.
    QTest::newRow("USD one millionth") << dollar << "1" << 0.01 << true;
    QTest::newRow("USD just below half a cent") << dollar << "4999" << 0.01 << true;
    QTest::newRow("USD half a cent") << dollar << "5000" << 0.01 << false;
    // 123456789.995 rounds up through all the nines, so the carry reaches the whole units.
    QTest::newRow("USD large") << dollar << "123456789995000" << 123456790.0 << false;
    // Half a cent goes away from zero here: -1.855 becomes -1.86, not -1.85.
    QTest::newRow("USD negative") << dollar << "-1855000" << -1.86 << false;
}

void KtFiatCurrenciesTest::amountText()
{
    QFETCH(int, fiat);
    QFETCH(QString, amount);
    QFETCH(double, value);
    QFETCH(bool, below);
    Setup s;
    s.model->selectFiat(KtInfo::FiatTypeE(fiat), true);
    const bool negative = amount.startsWith(QLatin1Char('-'));
    // The digits are read without the sign, as an unsigned 64-bit number, and negated afterwards
    // in 256 bits.
    uint256_t units(std::uint64_t(amount.mid(negative ? 1 : 0).toULongLong()));
    if (negative)
        units = uint256_t() - units;
    const QString text = s.model->amountText(KtAmount(uint256_t(units)));
    // The expected text is built by the model's own formatter, so this test covers the rounding
    // and the "<", while texts() checks the formatter against the locale. The check for an empty
    // string keeps two empty texts from passing as equal.
    const QString expected = s.model->valueWithSymbol(value);
    QVERIFY(!expected.isEmpty());
    QCOMPARE(text, below ? QStringLiteral("<") + expected : expected);
    s.model->selectFiat(KtInfo::FT_unknown, true);
    QCOMPARE(s.model->amountText(KtAmount(uint256_t(units))), QString());
}

// Only the names depend on the language. One signal covers all 18 rows and reports role 258 alone,
// so views need not read codes, symbols or amounts again.
void KtFiatCurrenciesTest::languageChange()
{
    Setup s;
    QSignalSpy changed(s.model.get(), &QAbstractItemModel::dataChanged);
    s.settings->writeSetting(QStringLiteral("AppSettings.selectedLanguage"), QStringLiteral("de"));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed[0][0].toModelIndex().row(), 0);
    QCOMPARE(changed[0][1].toModelIndex().row(), 17);
    QCOMPARE(changed[0][2].value<QList<int>>(), QList<int>({258}));
}

QTEST_GUILESS_MAIN(KtFiatCurrenciesTest)
#include "KtFiatCurrencies_test.moc"
