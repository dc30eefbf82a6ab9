// KtAmount against Python's integers (tests/oracles/ktamount.py) on random values and states:
// every operator with its state rule, wrap-around, the in-place 64-bit addition, equality and
// ordering; and what a move leaves in its source.
#include <QTest>

#include "types/KtAmount.h"

#include "support/AmountOracleText.h"
#include "support/OracleComparison.h"

#include <stdexcept>

namespace {

using ktest::randomAmount;

QString hex(const uint256_t& v)
{
    return ktest::oracleHex(v);
}

QString text(const KtAmount& a)
{
    return ktest::oracleText(a);
}

template <typename Op> QString guarded(Op op)
{
    try {
        return text(op());
    } catch (const std::domain_error&) {
        return QStringLiteral("div0");
    }
}

} // namespace

class KtAmountOracleTest : public QObject {
    Q_OBJECT

private slots:
    void operatorsAgreeWithPythonIntegers()
    {
        QStringList cases;
        QStringList ours;
        const auto add = [&](const QString& line, const QString& answer) {
            cases << line;
            ours << answer;
        };
        for (int n = 0; n < 3000; ++n) {
            const KtAmount a = randomAmount();
            KtAmount b = randomAmount();
            if (n % 50 == 0)
                b.value = uint256_t(); // a zero divisor now and then
            const uint256_t plain = b.value;
            const std::uint64_t small = ktest::RandomWord(ktest::rng());
            const QString ab = text(a) + " " + text(b);
            const QString an = text(a) + " " + hex(plain);

            add("add " + ab, text(a + b));
            add("sub " + ab, text(a - b));
            add("mul " + ab, text(a * b));
            add("div " + ab, guarded([&] { return a / b; }));
            add("addn " + an, text(a + plain));
            add("subn " + an, text(a - plain));
            add("muln " + an, text(a * plain));
            add("divn " + an, guarded([&] { return a / plain; }));
            KtAmount sum = a;
            sum += small;
            add("inc " + text(a) + " " + hex(uint256_t(small)), text(sum));
            add("eq " + ab, a == b ? "1" : "0");
            add("eq " + text(a) + " " + text(a), a == KtAmount(a) ? "1" : "0");
            add("lt " + ab, a < b ? "1" : "0");
        }
        ktest::compareWithOracle("ktamount.py", cases, ours);
    }

    void movesLeaveRandomSourcesZeroWithTheirState()
    {
        for (int n = 0; n < 1000; ++n) {
            const KtAmount original = randomAmount();
            KtAmount source = original;
            const KtAmount moved(std::move(source));
            QVERIFY(moved == original);
            QVERIFY(source.value == uint256_t());
            QCOMPARE(source.state, original.state);

            KtAmount target = randomAmount();
            source = original;
            target = std::move(source);
            QVERIFY(target == original);
            QVERIFY(source.value == uint256_t());
            QCOMPARE(source.state, original.state);

            uint256_t number = original.value;
            const KtAmount fromNumber(std::move(number));
            QVERIFY(number == uint256_t());
            QVERIFY(fromNumber.value == original.value && fromNumber.isValid());
        }
    }
};

QTEST_GUILESS_MAIN(KtAmountOracleTest)
#include "KtAmountArithmetic_oracle_test.moc"
