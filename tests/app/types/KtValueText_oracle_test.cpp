// KtValue's texts against an exact decimal model (tests/oracles/ktvalue.py) on random amounts x
// multipliers (1, 10^3 ... 10^18, 7, 10^24) x decimals (-1 ... 20) x trim x grouping x the
// separators of the English, German and French locales: formatting, parsing of display text
// (what formatting wrote, and random texts of digits, separators and foreign characters) and
// parsing of smallest-unit text.
#include <QLocale>
#include <QTest>

#include "types/KtValue.h"
#include "types/Multipliers.h"

#include "support/OracleComparison.h"

#include <vector>

namespace {

struct Separators {
    QString decimal;
    QString group;
};

QString hexOf(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return utf8.isEmpty() ? QStringLiteral("-") : QString::fromLatin1(utf8.toHex());
}

QString textOfHex(const QString& hex)
{
    return hex == "-" ? QString() : QString::fromUtf8(QByteArray::fromHex(hex.toLatin1()));
}

QString decimal(const uint256_t& v)
{
    return QString::fromStdString(v.str());
}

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
    auto& rng = ktest::rng();
    switch (rng() % 6) {
    case 0:
        return uint256_t(rng() % 1000);
    case 1:
        return m * uint256_t(rng() % 100000) + uint256_t(rng() % 3);
    case 2:
        return m - uint256_t(1 + rng() % 2);
    default: {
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
    const size_t n = ktest::rng()() % 31;
    for (size_t i = 0; i < n; ++i) {
        const unsigned pick = ktest::rng()() % 20;
        if (pick == 0)
            t += s.decimal;
        else if (pick == 1)
            t += s.group;
        else if (pick < 4)
            t += kOthers[qsizetype(ktest::rng()() % kOthers.size())];
        else
            t += QChar(u'0' + int(ktest::rng()() % 10));
    }
    return t;
}

} // namespace

class KtValueOracleTest : public QObject {
    Q_OBJECT

private slots:
    void textsAgreeWithTheDecimalModel()
    {
        std::vector<Separators> locales;
        for (const QLocale::Language language : { QLocale::English, QLocale::German, QLocale::French }) {
            const QLocale locale(language);
            locales.push_back({ locale.decimalPoint(), locale.groupSeparator() });
        }

        QStringList cases;
        QStringList ours;
        for (int n = 0; n < 4000; ++n) {
            auto& rng = ktest::rng();
            const std::vector<uint256_t> ms = multipliers();
            const uint256_t m = ms[rng() % ms.size()];
            const Separators& s = locales[rng() % locales.size()];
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

            const QString separators = hexOf(s.decimal) + " " + hexOf(s.group);
            cases << QStringLiteral("fmt %1 %2 %3 %4 %5 %6")
                         .arg(decimal(m))
                         .arg(decimals)
                         .arg(int(trim))
                         .arg(int(group))
                         .arg(separators, decimal(amount));
            const QString shown = v.string();
            ours << shown;

            for (const QString& text : { shown, randomText(s) }) {
                const QString common = decimal(m) + " " + separators + " " + hexOf(text);
                cases << "parse " + common;
                ours << decimal(v.stringToMultiplied(text).value);
                QVERIFY(v.stringToMultiplied(text).isValid());
                cases << "base " + common;
                ours << decimal(v.multipliedFromMultipliedString(text).value);
            }
        }

        // The model answers texts as hex of their UTF-8 bytes.
        ktest::compareWithOracle("ktvalue.py", cases, ours, [](const QString& line, const QString& answer) {
            return line.startsWith("fmt") ? textOfHex(answer) : answer;
        });
    }
};

QTEST_GUILESS_MAIN(KtValueOracleTest)
#include "KtValueText_oracle_test.moc"
