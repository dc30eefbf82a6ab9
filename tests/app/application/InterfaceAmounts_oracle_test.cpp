// The interface's 256-bit amount operations against Python's integers (tests/oracles/ktamount.py)
// on random values and states: wrapping addition, subtraction and multiplication, unsigned
// division (a zero divisor answers zero in the empty state), unsigned comparison and the
// absolute value, each also with a 64-bit right operand where it has one.
#include <QTest>

#include "application/InterfaceUtilities.h"

#include "support/AmountOracleText.h"
#include "support/OracleComparison.h"

namespace {

using ktest::randomAmount;

QString hex(const uint256_t &v)
{
    return ktest::oracleHex(v);
}

QString text(const KtAmount &a)
{
    return ktest::oracleText(a);
}

} // namespace

class InterfaceAmountsOracleTest : public QObject
{
    Q_OBJECT

private slots:
    void operationsAgreeWithPythonIntegers()
    {
        using namespace ui_utils;
        QStringList cases;
        QStringList ours;
        const auto add = [&](const QString &line, const QString &answer) {
            cases << line;
            ours << answer;
        };
        for (int n = 0; n < 2000; ++n) {
            const KtAmount a = randomAmount();
            KtAmount b = randomAmount();
            if (n % 40 == 0)
                b.value = uint256_t();
            if (n % 97 == 0)
                b.value = a.value;
            const std::uint64_t small = n % 40 == 1 ? 0 : ktest::RandomWord(ktest::rng());
            const QString ab = text(a) + " " + text(b);
            const QString an = text(a) + " " + hex(uint256_t(small));

            add("add " + ab, text(add256(a, b)));
            add("sub " + ab, text(sub256(a, b)));
            add("mul " + ab, text(mul256(a, b)));
            add("div " + ab, text(div256(a, b)));
            add("addn " + an, text(add256(a, qulonglong(small))));
            add("subn " + an, text(sub256(a, qulonglong(small))));
            add("muln " + an, text(mul256(a, qulonglong(small))));
            add("divn " + an, text(div256(a, qulonglong(small))));
            add("cmp " + ab, QString::number(compare256(a, b)));
            add("cmp " + an + " 0", QString::number(compare256(a, qulonglong(small))));
            add("abs " + text(a), text(abs256(a)));
            // min and max keep the chosen operand whole, state included.
            add("cmp " + ab, QString::number(min256(a, b) == (a.value < b.value ? a : b) ? compare256(a, b) : 99));
            add("cmp " + ab, QString::number(max256(a, b) == (a.value > b.value ? a : b) ? compare256(a, b) : 99));
        }
        // The reference has no quotient for a zero divisor; the interface's answer is an empty zero.
        ktest::compareWithOracle("ktamount.py", cases, ours,
            [](const QString &, const QString &answer) { return answer == "div0" ? QStringLiteral("0 2") : answer; });
    }
};

QTEST_GUILESS_MAIN(InterfaceAmountsOracleTest)
#include "InterfaceAmounts_oracle_test.moc"
