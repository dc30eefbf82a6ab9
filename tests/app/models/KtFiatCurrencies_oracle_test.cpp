// Fiat values of random 256-bit amounts (negative ones too), prices and multipliers, checked with
// Python's integers.

#include "models/KtFiatCurrencies.h"

#include "support/ProgramTesting.h"
#include "TestCurrencies.h"
#include "bridge/KtLib.h"

#include <QtTest>

namespace {

// A number of a random width, so that products both fit and wrap.
uint256_t randomNumber(std::mt19937_64 &rng)
{
    // Four 64-bit draws fill the whole 256-bit range; the shift of 0 to 256 bits then picks the
    // width, down to a number that is zero.
    const uint256_t full(rng(), rng(), rng(), rng());
    return full >> unsigned(rng() % 257);
}

QString hex(const uint256_t &value)
{
    return QString::fromStdString(value.str(16));
}

} // namespace

class KtFiatCurrenciesOracleTest : public QObject {
    Q_OBJECT

private slots:
    void randomValues();
};

void KtFiatCurrenciesOracleTest::randomValues()
{
    std::mt19937_64 &rng = ktest::rng();
    KtLib lib;
    TestCurrencies currencies;
    // Without settings the model starts on US dollars. The answers below carry prices in that
    // fiat, so the check that follows guards the whole test.
    KtFiatCurrencies model(&lib, nullptr, &currencies);
    QCOMPARE(model.fiatCurrency(), KtInfo::FT_USDollar);

    constexpr int kCases = 400;
    QStringList input;
    QList<KtAmount> ours;
    for (int i = 0; i < kCases; ++i) {
        // A wallet type of its own per case keeps one case's price and multiplier from replacing
        // another's.
        const auto type = KtInfo::WalletTypeE(0x1000000 + i);
        uint256_t multiplier = randomNumber(rng);
        if (i % 50 == 0)
            multiplier = uint256_t();
        // A zero price is never stored, so every price here is at least 1.
        uint256_t price = i % 37 == 0 ? uint256_t(1) : randomNumber(rng);
        if (price == uint256_t())
            price = uint256_t(1);
        uint256_t amount = randomNumber(rng);
        // Odd cases are negated modulo 2^256, so an amount of 1 becomes 256 set bits, which the
        // model reads as -1.
        if (i % 2)
            amount = uint256_t() - amount;
        currencies.setMultiplier(type, multiplier);
        emit lib.exchangeFiatValueFilled(KtInfo::EC_NO_ERROR,
            {qMakePair(qMakePair(type, KtInfo::FT_USDollar), KtInfo::CurrencyValuesS{price, uint256_t(), uint256_t()})});
        input << hex(amount) + u' ' + hex(price) + u' ' + hex(multiplier);
        ours << model.fiatValue(type, KtAmount(uint256_t(amount)));
    }
    // All cases go to the script in one call and its answers are matched by position, hence the
    // size check before the loop.
    const std::optional<QStringList> expected = ktest::runOracle(QStringLiteral("fiat_value.py"), input);
    QVERIFY(expected);
    QCOMPARE(expected->size(), kCases);
    for (int i = 0; i < kCases; ++i) {
        // The prefix marks the digits as hexadecimal. The temporary byte array lives until the end
        // of this statement, so the view stays valid while the number is parsed.
        const uint256_t reference(std::string_view(QByteArray("0x" + expected->at(i).toLatin1()).constData()));
        QVERIFY2(ours[i].value == reference, qPrintable(input[i] + u' ' + hex(ours[i].value) + u' ' + expected->at(i)));
        QCOMPARE(int(ours[i].state), int(KtAmount::Valid));
    }
}

QTEST_GUILESS_MAIN(KtFiatCurrenciesOracleTest)
#include "KtFiatCurrencies_oracle_test.moc"
