// KtAmount: construction, moves, the state rules of its arithmetic, equality against ordering,
// and the two metatypes ("uint256_t", "KtAmount") that carry amounts in variants.
#include <QTest>
#include <QVariant>

#include "types/KtAmount.h"

#include <stdexcept>
#include <utility>

namespace {

// 2^256 - 1, with the bits of the four 64-bit words set; adding 1 wraps it to zero.
const uint256_t kMax(~0ull, ~0ull, ~0ull, ~0ull);

// Construction from a number gives a valid amount, so the wanted state is written afterwards.
// Tests pass it as a name or as a raw number: 0 is Valid, 1 is Partial and 2 is Empty.
KtAmount amount(std::uint64_t v, std::uint8_t state)
{
    KtAmount a{ std::uint64_t(v) };
    a.state = state;
    return a;
}

} // namespace

class KtAmountTest : public QObject {
    Q_OBJECT

private slots:
    void defaultIsEmptyZero()
    {
        const KtAmount a;
        QCOMPARE(a.state, KtAmount::Empty);
        QVERIFY(a.value == uint256_t());
        QVERIFY(a.isEmpty());
    }

    void fromNumbersIsValid()
    {
        const KtAmount a{ std::uint64_t(42) };
        QCOMPARE(a.state, KtAmount::Valid);
        QCOMPARE(a.low64(), 42u);
        // The upper 128 bits and the upper word of the lower half must be zero, which shows that
        // the 64-bit number fills only the lowest word.
        QVERIFY(a.value.upper() == Unsigned128() && a.value.lower().upper() == 0);

        uint256_t big(1, 2, 3, 4);
        const KtAmount b(std::move(big));
        QCOMPARE(b.state, KtAmount::Valid);
        QVERIFY(b.value == uint256_t(1, 2, 3, 4));
        QVERIFY(big == uint256_t()); // the source is left zero
    }

    // Reading an amount after it was moved from is intended here: its value must be zero, while
    // its state stays as it was.
    void movesLeaveTheSourceZeroWithItsState()
    {
        KtAmount a = amount(7, KtAmount::Partial);
        KtAmount b(std::move(a));
        QVERIFY(b == amount(7, KtAmount::Partial));
        QVERIFY(a.value == uint256_t());
        QCOMPARE(a.state, KtAmount::Partial);

        KtAmount c = amount(9, KtAmount::Valid);
        KtAmount d;
        d = std::move(c);
        QVERIFY(d == amount(9, KtAmount::Valid));
        QVERIFY(c.value == uint256_t());
        QCOMPARE(c.state, KtAmount::Valid);

        KtAmount e = amount(5, KtAmount::Valid);
        // Moving through a reference makes this a self-move. An assignment that took the value and
        // then zeroed its source without regard to this would leave e at zero instead of 5.
        KtAmount& alias = e;
        e = std::move(alias);
        QVERIFY(e == amount(5, KtAmount::Valid));

        const KtAmount f = amount(3, KtAmount::Empty);
        KtAmount g = f; // a copy leaves the source alone
        QVERIFY(g == f && f.value == uint256_t(3));
    }

    // Builds the nine pairs of the three states; combinedStates runs once for each row.
    void combinedStates_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("result");
        for (int a = 0; a < 3; ++a)
            for (int b = 0; b < 3; ++b) {
                // Two valid amounts give valid, two empty ones give empty, and other pairs give
                // partial. Valid with empty, 0 and 2, thus gives 1, as does partial with partial.
                const int r = (a == 0 && b == 0) ? 0 : (a == 2 && b == 2) ? 2 : 1;
                QTest::addRow("%d,%d", a, b) << a << b << r;
            }
    }

    void combinedStates()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, result);
        // With 12 and 4 the four operators give four different results, 16, 8, 48 and 3, and the
        // division leaves no remainder. The values are the same in each row, since the state does
        // not keep an empty amount from being calculated with.
        const KtAmount x = amount(12, std::uint8_t(a));
        const KtAmount y = amount(4, std::uint8_t(b));
        QCOMPARE(int((x + y).state), result);
        QCOMPARE(int((x - y).state), result);
        QCOMPARE(int((x * y).state), result);
        QCOMPARE(int((x / y).state), result);
        QCOMPARE((x + y).low64(), 16u);
        QCOMPARE((x - y).low64(), 8u);
        QCOMPARE((x * y).low64(), 48u);
        QCOMPARE((x / y).low64(), 3u);
        // With a plain number only the amount's own state counts.
        const int withNumber = a == 0 ? 0 : 1;
        // An empty 12 combined with a plain 4 is therefore partial, whereas an empty 12 with an
        // empty 4 stays empty. A partial amount stays partial.
        QCOMPARE(int((x + uint256_t(4)).state), withNumber);
        QCOMPARE(int((x - uint256_t(4)).state), withNumber);
        QCOMPARE(int((x * uint256_t(4)).state), withNumber);
        QCOMPARE(int((x / uint256_t(4)).state), withNumber);
    }

    void subtractionWrapsToTwosComplement()
    {
        const KtAmount d = amount(5, 0) - amount(7, 0);
        QCOMPARE(d.state, KtAmount::Valid);
        // 5 - 7 is -2, which modulo 2^256 is 2^256 - 2, one less than kMax. The top bit checked
        // next is the sign bit when the value is read as two's complement. Wrapping does not
        // change the state.
        QVERIFY(d.value == kMax - uint256_t(1)); // 2^256 - 2
        QVERIFY((d.value.upper().upper() >> 63) == 1);
    }

    void largestPlusOneWraps()
    {
        KtAmount top{ uint256_t(kMax) };
        QVERIFY((top + amount(1, 0)).value == uint256_t());
        QCOMPARE((top + amount(1, 0)).state, KtAmount::Valid);
        top.state = KtAmount::Partial;
        // Wrapping to zero does not reset the state: the partial amount stays partial although its
        // value is now zero.
        top += 1;
        QVERIFY(top.value == uint256_t());
        QCOMPARE(top.state, KtAmount::Partial);
    }

    // For an empty amount the value before the addition decides the new state: 0 + 5 becomes
    // valid, 3 + 5 becomes partial. Valid and partial amounts keep their state.
    void inPlaceAdditionOfANumber_data()
    {
        QTest::addColumn<quint64>("start");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("stateAfter");
        QTest::newRow("empty zero becomes valid") << quint64(0) << 2 << 0;
        QTest::newRow("empty non-zero becomes partial") << quint64(3) << 2 << 1;
        QTest::newRow("valid stays valid") << quint64(3) << 0 << 0;
        QTest::newRow("partial stays partial") << quint64(0) << 1 << 1;
    }

    void inPlaceAdditionOfANumber()
    {
        QFETCH(quint64, start);
        QFETCH(int, state);
        QFETCH(int, stateAfter);
        KtAmount a = amount(start, std::uint8_t(state));
        a += 5;
        QCOMPARE(a.low64(), start + 5);
        QCOMPARE(int(a.state), stateAfter);
    }

    void inPlaceAdditionCarriesThroughAllWords()
    {
        // Words are given from the most significant down. Adding 1 overflows the lowest word, and
        // the carry has to pass through two more full words before it turns the top word from 0 to
        // 1.
        KtAmount a(uint256_t(0, ~0ull, ~0ull, ~0ull));
        a += 1;
        QVERIFY(a.value == uint256_t(1, 0, 0, 0));
    }

    void equalityLooksAtTheStateOrderingDoesNot()
    {
        const KtAmount valid = amount(10, KtAmount::Valid);
        const KtAmount partial = amount(10, KtAmount::Partial);
        QVERIFY(valid != partial);
        // Neither amount is less than the other although they are unequal. Code that derives
        // equality from the ordering, as sorted containers do, would therefore treat the two as
        // the same key.
        QVERIFY(!(valid < partial) && !(partial < valid));
        // A valid zero differs from a default amount, which is zero as well but empty.
        QVERIFY(amount(0, KtAmount::Valid) != KtAmount());
        QVERIFY(amount(3, 2) < amount(4, 0));
        // Ordering is unsigned: a negative amount orders above every positive one.
        const KtAmount negative = amount(0, 0) - amount(1, 0);
        QVERIFY(amount(1000, 0) < negative);
    }

    void divisionIsUnsigned()
    {
        const KtAmount negative = amount(0, 0) - amount(2, 0); // 2^256 - 2
        const KtAmount half = negative / amount(2, 0);
        // (2^256 - 2) / 2 is 2^255 - 1, so the top bit is clear. A signed division would read the
        // dividend as -2 and give -1, with the top bit set.
        QVERIFY(half.value == uint256_t(~0ull >> 1, ~0ull, ~0ull, ~0ull));
        QVERIFY((half.value.upper().upper() >> 63) == 0);
    }

    void divisionByZeroIsTheIntegersError()
    {
        // Stays false both when nothing is thrown and when the text differs, so the test pins the
        // exact message as well as the exception type.
        bool thrown = false;
        try {
            (void)(amount(1, 0) / amount(0, 0));
        } catch (const std::domain_error& e) {
            thrown = QByteArray(e.what()) == "Error: division or modulus by 0";
        }
        QVERIFY(thrown);
    }

    void metatypes()
    {
        QCOMPARE(QByteArray(QMetaType::fromType<uint256_t>().name()), QByteArray("uint256_t"));
        QCOMPARE(QByteArray(QMetaType::fromType<KtAmount>().name()), QByteArray("KtAmount"));
        // QMetaType::fromName finds a type of one's own only once it is registered, so these calls
        // must come before the lookups by name.
        qRegisterMetaType<uint256_t>();
        qRegisterMetaType<KtAmount>();
        QCOMPARE(QMetaType::fromName("uint256_t"), QMetaType::fromType<uint256_t>());
        QCOMPARE(QMetaType::fromName("KtAmount"), QMetaType::fromType<KtAmount>());

        // The variants' ordering is the unsigned order of the values; amounts' equality looks
        // at the state as well.
        const QVariant small = QVariant::fromValue(uint256_t(5));
        // This is 2^192, whose lowest word is zero. A comparison of the low words alone would
        // place it below 5.
        const QVariant large = QVariant::fromValue(uint256_t(1, 0, 0, 0));
        QCOMPARE(QVariant::compare(small, large), QPartialOrdering::Less);
        QCOMPARE(QVariant::compare(large, small), QPartialOrdering::Greater);
        QVERIFY(small == QVariant::fromValue(uint256_t(5)));

        const QVariant valid = QVariant::fromValue(amount(10, KtAmount::Valid));
        const QVariant partial = QVariant::fromValue(amount(10, KtAmount::Partial));
        QVERIFY(valid != partial);
        // Neither orders before the other (Qt calls two unequal, unordered values Unordered).
        QVERIFY(QVariant::compare(valid, partial) != QPartialOrdering::Less);
        QVERIFY(QVariant::compare(partial, valid) != QPartialOrdering::Less);
        // A valid 10 orders before an empty 11: between different values the variants' order
        // ignores the state, as operator< does.
        QCOMPARE(QVariant::compare(valid, QVariant::fromValue(amount(11, 2))), QPartialOrdering::Less);
        QVERIFY(valid.value<KtAmount>() == amount(10, KtAmount::Valid));
    }
};

QTEST_GUILESS_MAIN(KtAmountTest)
#include "KtAmount_test.moc"
