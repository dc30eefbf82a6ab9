// KtValue's texts against an exact decimal model (tests/oracles/ktvalue.py) on random amounts x
// multipliers (1, 10^3 ... 10^18, 7, 10^24) x decimals (-1 ... 20) x trim x grouping x the
// separators of the English, German and French locales: formatting, parsing of display text
// (what formatting wrote, and random texts of digits, separators and foreign characters) and
// parsing of smallest-unit text.
#include <QLocale>
#include <QTest>

#include "types/KtValue.h"
#include "types/Multipliers.h"

#include "support/Oracle.h"
#include "support/Random.h"

#include <string>
#include <vector>

namespace {

// Strings rather than single characters because QLocale returns them so. They may lie outside
// ASCII, as the French group separator does, which is a kind of no-break space.
struct Separators {
    QString decimal;
    QString group;
};

// Fields of a case line are split by spaces, and texts may contain spaces themselves, so they
// travel as hex: "1,5" becomes 312c35. An empty text is written as "-", since otherwise its field
// would vanish from the line.
std::string hexOf(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return utf8.isEmpty() ? "-" : utf8.toHex().toStdString();
}

QString textOfHex(const std::string& hex)
{
    return hex == "-" ? QString() : QString::fromUtf8(QByteArray::fromHex(QByteArray::fromStdString(hex)));
}

// Besides the powers of ten, 7 is included because dividing by it mostly gives endless decimals,
// which have to be cut somewhere.
std::vector<uint256_t> multipliers()
{
    std::vector<uint256_t> m;
    for (int p : { 0, 3, 6, 8, 9, 10, 12, 18, 24 })
        m.push_back(powerOfTen(p));
    m.push_back(uint256_t(7));
    return m;
}

// An amount of a random size, often near a multiple of the multiplier.
uint256_t randomAmount(const uint256_t& m)
{
    auto& rng = ktest::Rng();
    // Half of the draws take the default branch; the other three cases get a sixth each.
    switch (rng() % 6) {
    case 0:
        return uint256_t(rng() % 1000);
    case 1:
        return m * uint256_t(rng() % 100000) + uint256_t(rng() % 3);
    case 2:
        // One or two below the multiplier, just short of a whole unit. With multiplier 1 this
        // gives 0 or wraps to 2^256 - 1, so the largest value occurs as well.
        return m - uint256_t(1 + rng() % 2);
    default: {
        // Drawing the bit length first makes small and large values equally common: 3 bits give 0
        // to 7. A length of 256 is handled apart because 2^256 does not fit the type and could not
        // serve as a divisor.
        const unsigned bits = 1 + rng() % 256;
        uint256_t v(rng(), rng(), rng(), rng());
        return bits == 256 ? v : v % (uint256_t(1) << uint256_t(bits));
    }
    }
}

// Random text over digits, the separators and a few characters that are no digits.
QString randomText(const Separators& s)
{
    static const QString kOthers = QStringLiteral("0123456789x a-");
    QString t;
    const size_t n = ktest::RandomLength(30);
    for (size_t i = 0; i < n; ++i) {
        // Of the 20 picks, one gives the decimal separator, one the group separator and two a
        // character of kOthers; the other 16 give a digit. Separators may thus repeat or stand in
        // odd places.
        const unsigned pick = ktest::Rng()() % 20;
        if (pick == 0)
            t += s.decimal;
        else if (pick == 1)
            t += s.group;
        else if (pick < 4)
            t += kOthers[qsizetype(ktest::Rng()() % kOthers.size())];
        else
            t += QChar(u'0' + int(ktest::Rng()() % 10));
    }
    return t;
}

} // namespace

class KtValueOracleTest : public QObject {
    Q_OBJECT

private slots:
    // Each round adds five cases, one formatting and two kinds of parsing for two texts, with the
    // answers in the same order. The 20000 lines go to the model in one run after the loop.
    void textsAgreeWithTheDecimalModel()
    {
        std::vector<Separators> locales;
        for (const QLocale::Language language : { QLocale::English, QLocale::German, QLocale::French }) {
            const QLocale locale(language);
            locales.push_back({ locale.decimalPoint(), locale.groupSeparator() });
        }

        std::vector<std::string> cases;
        std::vector<QString> ours;
        for (int n = 0; n < 4000; ++n) {
            auto& rng = ktest::Rng();
            const std::vector<uint256_t> ms = multipliers();
            const uint256_t m = ms[rng() % ms.size()];
            const Separators& s = locales[rng() % locales.size()];
            // The remainder is 0 to 21, which gives -1 to 20 decimals.
            const int decimals = int(rng() % 22) - 1;
            const bool trim = rng() % 2 == 0;
            const bool group = rng() % 2 == 0;

            KtValue v;
            v.setMultiplier(KtAmount(uint256_t(m)));
            v.setSeparator(s.decimal);
            v.setGroupSeparator(s.group);
            v.setDecimals(decimals);
            v.setTrim(trim);
            v.setShowGroupSeparator(group);
            const uint256_t amount = randomAmount(m);
            v.setNumber(KtAmount(uint256_t(amount)));

            // Parse lines carry only the multiplier and the separators. Decimals, trim and
            // grouping are left out, so the model expects parsing not to depend on them although
            // they are set on v.
            const std::string common = m.str() + " " + hexOf(s.decimal) + " " + hexOf(s.group) + " ";
            cases.push_back("fmt " + m.str() + " " + std::to_string(decimals) + " " + (trim ? "1 " : "0 ")
                + (group ? "1 " : "0 ") + hexOf(s.decimal) + " " + hexOf(s.group) + " " + amount.str());
            const QString shown = v.string();
            ours.push_back(shown);

            for (const QString& text : { shown, randomText(s) }) {
                cases.push_back("parse " + common + hexOf(text));
                ours.push_back(QString::fromStdString(v.stringToMultiplied(text).value.str()));
                // Even a random text with stray letters or several separators must give a valid
                // amount, not an empty or partial one.
                QVERIFY(v.stringToMultiplied(text).isValid());
                cases.push_back("base " + common + hexOf(text));
                ours.push_back(QString::fromStdString(v.multipliedFromMultipliedString(text).value.str()));
            }
        }

        std::string failure;
        const std::vector<std::string> expected = ktest::RunOracleProcess("ktvalue.py", cases, &failure);
        QVERIFY2(failure.empty(), failure.c_str());
        // Guards the loop below, which reads expected at each index of cases.
        QCOMPARE(expected.size(), cases.size());
        for (size_t i = 0; i < cases.size(); ++i) {
            // Formatted texts come back as hex and are decoded first; parsed amounts come back as
            // decimal digits and are compared as they are. Searching backwards from position 0
            // makes rfind test only the start of the line.
            const QString model = cases[i].rfind("fmt", 0) == 0 ? textOfHex(expected[i])
                                                                : QString::fromStdString(expected[i]);
            QVERIFY2(ours[i] == model,
                qPrintable(QString::fromStdString(cases[i]) + ": ours \"" + ours[i] + "\", model \"" + model
                    + "\""));
        }
    }
};

QTEST_GUILESS_MAIN(KtValueOracleTest)
#include "KtValue_oracle_test.moc"
