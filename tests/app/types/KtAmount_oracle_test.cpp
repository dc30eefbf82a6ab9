// KtAmount against Python's integers (tests/oracles/ktamount.py) on random values and states:
// every operator with its state rule, wrap-around, the in-place 64-bit addition, equality and
// ordering; and what a move leaves in its source.
#include <QTest>

#include "types/KtAmount.h"

#include "support/Oracle.h"
#include "support/Random.h"
#include "support/RandomUint256.h"

#include <cinttypes>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The state is drawn apart from the value, so combinations the constructors would not give also
// occur, such as an Empty amount with a non-zero value. The remainder by 3 covers the states 0, 1
// and 2.
KtAmount randomAmount()
{
    KtAmount a{ ktest::RandomValue() };
    a.state = static_cast<std::uint8_t>(ktest::Rng()() % 3);
    return a;
}

// Answers are compared as text, so a number needs a single spelling: leading zeros are cut, and a
// value of zero, where no other digit is found, becomes "0" rather than an empty field.
std::string hex(const uint256_t& v)
{
    std::string s = v.str(16);
    const size_t first = s.find_first_not_of('0');
    return first == std::string::npos ? "0" : s.substr(first);
}

// An amount as the oracle reads and answers it: value and state.
std::string answer(const KtAmount& a)
{
    return hex(a.value) + " " + std::to_string(a.state);
}

// Takes the operation as a callable so that the division runs inside the try block. A zero divisor
// then yields the answer "div0" instead of ending the test, and the case keeps its place in the
// list.
template <typename Op> std::string guarded(Op op)
{
    try {
        return answer(op());
    } catch (const std::domain_error&) {
        return "div0";
    }
}

} // namespace

class KtAmountOracleTest : public QObject {
    Q_OBJECT

private slots:
    // Each line added to cases is matched by one added to ours, so an index names the same case in
    // both. Twelve cases a round make 36000 lines, which one oracle run answers after the loop.
    void operatorsAgreeWithPythonIntegers()
    {
        std::vector<std::string> cases;
        std::vector<std::string> ours;
        for (int n = 0; n < 3000; ++n) {
            const KtAmount a = randomAmount();
            KtAmount b = randomAmount();
            if (n % 50 == 0)
                b.value = uint256_t(); // a zero divisor now and then
            // Read after b may have been zeroed, so the division by a plain number meets the zero
            // divisor in the same rounds as the division by an amount.
            const uint256_t plain = b.value;
            const std::uint64_t small = ktest::RandomWord();
            const std::string ab = answer(a) + " " + answer(b);

            cases.push_back("add " + ab);
            ours.push_back(answer(a + b));
            cases.push_back("sub " + ab);
            ours.push_back(answer(a - b));
            cases.push_back("mul " + ab);
            ours.push_back(answer(a * b));
            cases.push_back("div " + ab);
            ours.push_back(guarded([&] { return a / b; }));
            cases.push_back("addn " + answer(a) + " " + hex(plain));
            ours.push_back(answer(a + plain));
            cases.push_back("subn " + answer(a) + " " + hex(plain));
            ours.push_back(answer(a - plain));
            cases.push_back("muln " + answer(a) + " " + hex(plain));
            ours.push_back(answer(a * plain));
            cases.push_back("divn " + answer(a) + " " + hex(plain));
            ours.push_back(guarded([&] { return a / plain; }));
            cases.push_back("inc " + answer(a) + " " + hex(uint256_t(small)));
            // The addition changes its left side, and a is still needed for the comparisons below,
            // so it works on a copy.
            KtAmount sum = a;
            sum += small;
            ours.push_back(answer(sum));
            cases.push_back("eq " + ab);
            ours.push_back(a == b ? "1" : "0");
            // Two random amounts hardly ever match; comparing a with its own copy makes sure that
            // the answer "1" is exercised too.
            cases.push_back("eq " + answer(a) + " " + answer(a));
            ours.push_back(a == KtAmount(a) ? "1" : "0");
            cases.push_back("lt " + ab);
            ours.push_back(a < b ? "1" : "0");
        }
        std::string failure;
        const std::vector<std::string> expected = ktest::RunOracleProcess("ktamount.py", cases, &failure);
        // The failure text is checked first because it explains a failed run better than a wrong
        // count would. The sizes must then agree before the loop indexes expected.
        QVERIFY2(failure.empty(), failure.c_str());
        QCOMPARE(expected.size(), cases.size());
        for (size_t i = 0; i < cases.size(); ++i)
            QVERIFY2(ours[i] == expected[i],
                qPrintable(
                    QString::fromStdString(cases[i] + ": ours " + ours[i] + ", Python " + expected[i])));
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

            // The target starts with a random value and state, so the assignment has to replace
            // both.
            KtAmount target = randomAmount();
            // The move construction above left source at zero; it is filled again before the
            // second move.
            source = original;
            target = std::move(source);
            QVERIFY(target == original);
            QVERIFY(source.value == uint256_t());
            QCOMPARE(source.state, original.state);

            uint256_t number = original.value;
            const KtAmount fromNumber(std::move(number));
            // A number has no state to pass on, so the new amount is valid whatever state original
            // had, while the number itself is left zero.
            QVERIFY(number == uint256_t());
            QVERIFY(fromNumber.value == original.value && fromNumber.isValid());
        }
    }
};

QTEST_GUILESS_MAIN(KtAmountOracleTest)
#include "KtAmount_oracle_test.moc"
