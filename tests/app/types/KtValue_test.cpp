// KtValue: defaults, formatting and parsing with multipliers from 1 to 10^77 (powers of ten and
// others), the cut flag, the arithmetic for QML, and the order of the change signals for every
// kind of write (one recorder on all thirteen signals).
#include <QLocale>
#include <QMetaMethod>
#include <QSignalSpy>
#include <QTest>

#include "types/KtValue.h"
#include "types/Multipliers.h"

#include <cmath>

namespace {

// All four 64-bit words are ones, so this is 2^256 - 1, the largest amount and the one that wraps
// to 0 when 1 is added.
const uint256_t kMax(~0ull, ~0ull, ~0ull, ~0ull);

KtAmount valid(const uint256_t& v)
{
    return KtAmount(uint256_t(v));
}

// Builds the amount first and then overwrites its state, so a test can pair any value with any
// state, for example 5 that is Partial or 0 that is Valid.
KtAmount withState(std::uint64_t v, std::uint8_t state)
{
    KtAmount a{ std::uint64_t(v) };
    a.state = state;
    return a;
}

// Reads decimal text because most multipliers and values here do not fit a 64-bit literal. Callers
// pass the bytes of a temporary QByteArray, which lives until the end of the full expression, so
// the pointer must not be kept beyond the call.
uint256_t dec(const char* text)
{
    return uint256_t(std::string_view(text));
}

// Records the names of KtValue's own signals in the order they arrive.
class SignalRecorder : public QObject {
    Q_OBJECT

public:
    // Connects through the meta-object instead of naming each signal, so a signal added to KtValue
    // is recorded without a change here. The recorder is declared after the value in each test and
    // so is destroyed first.
    explicit SignalRecorder(KtValue* value)
    {
        const QMetaObject* mo = value->metaObject();
        // indexOfSlot() needs the normalized signature, written exactly like this. With a wrong
        // name it gives -1, and the connections below would fail.
        const QMetaMethod record = metaObject()->method(metaObject()->indexOfSlot("record()"));
        // Starting at KtValue's own method offset skips what QObject brings along, such as
        // destroyed and objectNameChanged.
        for (int i = KtValue::staticMetaObject.methodOffset(); i < mo->methodCount(); ++i) {
            const QMetaMethod m = mo->method(i);
            // The method list also holds slots and invokable methods, which cannot be the source
            // of a connection.
            if (m.methodType() == QMetaMethod::Signal) {
                connect(value, m, this, record);
                ++signalCount;
            }
        }
    }

    // Empties the list as it hands it out, so each check sees just the signals since the last
    // call. A write that is not followed by take() shows up in the next one.
    QStringList take()
    {
        QStringList out = names;
        names.clear();
        return out;
    }

    int signalCount = 0;

public slots:
    // Has no parameters, so a signal with any argument list can be connected to it. sender() and
    // senderSignalIndex() mean something only while a signal is calling the slot; called directly,
    // record() would dereference a null sender.
    void record()
    {
        names << QString::fromLatin1(sender()->metaObject()->method(senderSignalIndex()).name());
    }

private:
    QStringList names;
};

// The six signals of a number write, in their order. They come as a block even where a flag keeps
// its value: going from 5 to a Partial 5 still sends isZeroChanged.
const QStringList kNumberSignals = { "numberChanged", "stringChanged", "isPartialChanged", "isValidChanged",
    "isNegativeChanged", "isZeroChanged" };

} // namespace

class KtValueTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the other tests. A new KtValue takes its separators from the default
    // locale, so without this line the expected "." and "," would depend on the machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // A new value holds the empty amount, which counts as zero but is neither valid nor partial.
    // The multiplier 10^8 gives the 8 places, and decimals -1 stands for all places.
    void defaults()
    {
        KtValue v;
        QVERIFY(!v.isValid());
        QVERIFY(!v.isPartial());
        QVERIFY(v.isZero());
        QVERIFY(!v.isNegative());
        QVERIFY(!v.isCutMsd());
        QVERIFY(v.number() == KtAmount());
        QVERIFY(v.multiplier() == KtAmount(std::uint64_t(100000000)));
        QCOMPARE(v.multPlaces(), 8);
        QCOMPARE(v.decimals(), -1);
        QCOMPARE(v.string(), QString("0"));
        // Hexadecimal text is made of whole bytes, so zero takes two digits; baseUnitText() shows
        // the same with 256 as "0100".
        QCOMPARE(v.hexString(), QString("00"));
        QCOMPARE(v.stringMultiplied(), QString("0"));
        QCOMPARE(v.separator(), QString("."));
        QCOMPARE(v.groupSeparator(), QString(","));
        QVERIFY(v.trim());
        QVERIFY(v.showGroupSeparator());
        QCOMPARE(v.numberDouble(), 0.0);
    }

    // The separators are read when the object is built and then stay: de keeps its comma although
    // the default locale has moved on before the checks.
    void separatorsComeFromTheDefaultLocale()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        KtValue de;
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        KtValue fr;
        // Put back before the first check, because a failing QCOMPARE returns at once and would
        // leave the French locale to the tests that follow.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(de.separator(), QString(","));
        QCOMPARE(de.groupSeparator(), QString("."));
        QCOMPARE(fr.separator(), QString(","));
        // Compared with QLocale's own answer rather than a literal, since the character depends on
        // the locale data in Qt.
        QCOMPARE(fr.groupSeparator(), QLocale(QLocale::French).groupSeparator());
        // 123456789012 / 10^8 is 1234.56789012, which is grouped as 1 and 234 before the decimal
        // comma.
        fr.setNumber(valid(123456789012ull));
        QCOMPARE(fr.string(), QString("1") + fr.groupSeparator() + "234,56789012");
    }

    // The places are the decimal logarithm rounded to the nearest whole number: log10(7) is about
    // 0.85 and gives 1, log10(3) is about 0.48 and gives 0. Zero has no logarithm and gives 0.
    // This differs from decimalsOfMultiplier(), which rounds down.
    void multiplierPlaces_data()
    {
        QTest::addColumn<QString>("multiplier");
        QTest::addColumn<int>("places");
        QTest::newRow("1") << "1" << 0;
        QTest::newRow("10^3") << "1000" << 3;
        QTest::newRow("10^6") << "1000000" << 6;
        QTest::newRow("10^8") << "100000000" << 8;
        QTest::newRow("10^9") << "1000000000" << 9;
        QTest::newRow("10^18") << "1000000000000000000" << 18;
        QTest::newRow("10^24") << "1000000000000000000000000" << 24;
        QTest::newRow("7 rounds up") << "7" << 1;
        QTest::newRow("3 rounds down") << "3" << 0;
        QTest::newRow("zero") << "0" << 0;
        // 10^77 is the largest power of ten that fits, as 2^256 is about 1.16 x 10^77.
        QTest::newRow("10^77") << QString("1") + QString(77, '0') << 77;
    }

    void multiplierPlaces()
    {
        QFETCH(QString, multiplier);
        QFETCH(int, places);
        KtValue v;
        v.setMultiplier(valid(dec(multiplier.toLatin1().constData())));
        QCOMPARE(v.multPlaces(), places);
    }

    // Each row is a base-unit value that is divided by the multiplier and written as text. The
    // fraction appears only when the division leaves a remainder; decimals then sets how many
    // digits it gets, and trim removes zeros at its end but leaves at least one digit.
    void formatting_data()
    {
        QTest::addColumn<QString>("multiplier");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<bool>("trim");
        QTest::addColumn<bool>("group");
        QTest::addColumn<QString>("text");
        const QString e8 = "100000000";
        QTest::newRow("grouped") << e8 << "123456789012" << -1 << true << true << "1,234.56789012";
        QTest::newRow("ungrouped") << e8 << "123456789012" << -1 << true << false << "1234.56789012";
        QTest::newRow("1.5") << e8 << "150000000" << -1 << true << true << "1.5";
        QTest::newRow("whole coin") << e8 << "100000000" << -1 << true << true << "1";
        QTest::newRow("zero") << e8 << "0" << -1 << true << true << "0";
        QTest::newRow("smallest unit") << e8 << "1" << -1 << true << true << "0.00000001";
        // The remainder is 1, with the digits 00000001. Cutting to two leaves "00", and trimming
        // stops at one zero. So "1.0" tells the reader that something was cut, while an exact coin
        // is "1".
        QTest::newRow("cut to 2, trim") << e8 << "100000001" << 2 << true << true << "1.0";
        QTest::newRow("cut to 2, no trim") << e8 << "100000001" << 2 << false << true << "1.00";
        // The remainder 99999999 is cut to "99"; rounding would show 2, more than the amount held.
        QTest::newRow("cut, never rounded") << e8 << "199999999" << 2 << true << true << "1.99";
        QTest::newRow("decimals 0, trim") << e8 << "150000000" << 0 << true << true << "1.0";
        // With no digits and no trim, the separator alone still marks the remainder of 50000000.
        QTest::newRow("decimals 0, no trim") << e8 << "150000000" << 0 << false << true << "1.";
        // Without a remainder neither the 5 decimals nor the missing trim produce a fraction.
        QTest::newRow("no remainder, no fraction") << e8 << "200000000" << 5 << false << true << "2";
        QTest::newRow("more decimals than places")
            << e8 << "150000000" << 10 << false << true << "1.5000000000";
        QTest::newRow("no trim keeps all places") << e8 << "150000000" << -1 << false << true << "1.50000000";
        QTest::newRow("group boundaries") << "1"
                                          << "1000000" << -1 << true << true << "1,000,000";
        QTest::newRow("three digits") << "1"
                                      << "999" << -1 << true << true << "999";
        // The 78 digits split into 60 before the separator and 18 after it, so no step of the
        // formatting may narrow the number to 64 bits or go through a double.
        QTest::newRow("largest value at 10^18")
            << "1000000000000000000" << QString::fromStdString(kMax.str()) << -1 << true << false
            << "115792089237316195423570985008687907853269984665640564039457."
               "584007913129639935";
        QTest::newRow("10^24") << "1000000000000000000000000"
                               << "1" << -1 << true << true << "0.000000000000000000000001";
        // The multiplier has 24 places, and the other 6 of the 30 digits are filled with zeros.
        QTest::newRow("10^24, 30 places")
            << "1000000000000000000000000"
            << "1500000000000000000000000" << 30 << false << true << "1.500000000000000000000000000000";
        // 10 / 7 is 1 with remainder 3, and 3 / 7 goes on as 0.428571..., cut after three digits.
        // The digits come from long division, not from splitting the decimal text of the value.
        QTest::newRow("multiplier 7, decimals 3") << "7"
                                                  << "10" << 3 << true << true << "1.428";
        // The remainder 3 asks for a fraction, but no digit of 0.428... is shown, although
        // multPlaces() gives 1 for this multiplier. The text has the same form as with decimals 0
        // and trim.
        QTest::newRow("multiplier 7, all places") << "7"
                                                  << "10" << -1 << true << true << "1.0";
        // One third with the 20 places of 3 x 10^20. Both numbers are above 2^64, so the quotient
        // digits need the wide type.
        QTest::newRow("multiplier above 2^64")
            << "300000000000000000000"
            << "100000000000000000000" << -1 << true << true << "0.33333333333333333333";
        // 3 x 10^76 is above 2^256 / 10: ten times a remainder would not fit 256 bits.
        QTest::newRow("multiplier above 2^256/10")
            << QString("3") + QString(76, '0') << QString("1") + QString(76, '0') << -1 << true << true
            << QString("0.") + QString(76, '3');
        // One base unit less than the multiplier: 77 nines follow the separator and the whole part
        // stays 0.
        QTest::newRow("multiplier 10^77") << QString("1") + QString(77, '0') << QString(77, '9') << -1 << true
                                          << true << QString("0.") + QString(77, '9');
        // A zero multiplier must not reach a division; the text says so in place of a number.
        QTest::newRow("zero multiplier") << "0"
                                         << "5" << -1 << true << true << "Illegal multiplier";
    }

    // Sets every option itself, so the rows depend neither on the locale nor on the defaults.
    void formatting()
    {
        QFETCH(QString, multiplier);
        QFETCH(QString, value);
        QFETCH(int, decimals);
        QFETCH(bool, trim);
        QFETCH(bool, group);
        QFETCH(QString, text);
        KtValue v;
        v.setSeparator(".");
        v.setGroupSeparator(",");
        v.setMultiplier(valid(dec(multiplier.toLatin1().constData())));
        v.setDecimals(decimals);
        v.setTrim(trim);
        v.setShowGroupSeparator(group);
        v.setNumber(valid(dec(value.toLatin1().constData())));
        QCOMPARE(v.string(), text);
        // multipliedToString() takes an amount from the caller but uses the object's own
        // multiplier and format, so for its own number it must agree with string().
        QCOMPARE(v.multipliedToString(v.number()), text);
    }

    // The text depends on the value alone: 150000000 prints as 1.5 even when it is marked Empty. A
    // caller that wants to hide such an amount has to look at the state itself.
    void formattingIgnoresTheState()
    {
        KtValue v;
        QCOMPARE(v.multipliedToString(withState(150000000, KtAmount::Partial)), QString("1.5"));
        QCOMPARE(v.multipliedToString(withState(150000000, KtAmount::Empty)), QString("1.5"));
    }

    // Separators are strings, not single characters. The group separator here is two characters
    // long, and parsing has to remove both to get back to the same amount.
    void separatorsOfAnyLength()
    {
        KtValue v;
        v.setSeparator(QString::fromUtf8("\u066B")); // Arabic decimal separator
        v.setGroupSeparator(QString::fromUtf8("\u202F\u202F"));
        v.setNumber(valid(123456789012ull));
        const QString text = QString::fromUtf8("1\u202F\u202F234\u066B56789012");
        QCOMPARE(v.string(), text);
        QVERIFY(v.stringToMultiplied(text) == valid(123456789012ull));
    }

    // The opposite way: text times multiplier gives base units. Text that is no number gives 0, so
    // the result alone does not tell bad input from a typed zero.
    void parsing_data()
    {
        QTest::addColumn<QString>("multiplier");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("value");
        const QString e8 = "100000000";
        QTest::newRow("1.5") << e8 << "1.5"
                             << "150000000";
        QTest::newRow(".5") << e8 << ".5"
                            << "50000000";
        QTest::newRow("1.") << e8 << "1."
                            << "100000000";
        QTest::newRow("grouped") << e8 << "1,234.5"
                                 << "123450000000";
        // Nine digits follow the separator but the multiplier has 8 places, so the final 9 is
        // dropped and 00000001 remains.
        QTest::newRow("ninth place cut") << e8 << "0.000000019"
                                         << "1";
        // Digits before the first bad character do not count: the result is 0, not 12 coins.
        QTest::newRow("not a number") << e8 << "12abc"
                                      << "0";
        QTest::newRow("empty") << e8 << ""
                               << "0";
        QTest::newRow("only the separator") << e8 << "."
                                            << "0";
        // Blanks are not stripped, so a caller with typed text has to trim it beforehand.
        QTest::newRow("blank") << e8 << " 1"
                               << "0";
        // The prefix 0x is accepted: 16 x 10^8 is 1600000000.
        QTest::newRow("hexadecimal") << e8 << "0x10"
                                     << "1600000000";
        // The text is cut at a second separator, but the digits after the first one still count.
        QTest::newRow("two separators") << e8 << "1.2.3"
                                        << "1200000";
        QTest::newRow("10^24") << "1000000000000000000000000"
                               << "1.5"
                               << "1500000000000000000000000";
        // With multiplier 1 there are no places, so the 9 is cut and 12 stays.
        QTest::newRow("multiplier 1") << "1"
                                      << "12.9"
                                      << "12";
        QTest::newRow("multiplier 7") << "7"
                                      << "3"
                                      << "21";
        // With a multiplier that is no power of ten the fraction makes the whole result 0, not the
        // 14 of the whole part.
        QTest::newRow("multiplier 7, fraction") << "7"
                                                << "2.5"
                                                << "0";
        // 101 fraction digits give 0 as well, not the 100000000 that the whole part alone would
        // give. A ninth digit, in contrast, is simply cut.
        QTest::newRow("fraction far beyond every place") << e8 << QString("1.") + QString(100, '0') + "1"
                                                         << "0";
        QTest::newRow("zero multiplier") << "0"
                                         << "1.5"
                                         << "0";
    }

    void parsing()
    {
        QFETCH(QString, multiplier);
        QFETCH(QString, text);
        QFETCH(QString, value);
        KtValue v;
        v.setSeparator(".");
        v.setGroupSeparator(",");
        v.setMultiplier(valid(dec(multiplier.toLatin1().constData())));
        // Converting the text and writing it through setString() must give the same amount.
        QVERIFY(v.stringToMultiplied(text) == valid(dec(value.toLatin1().constData())));
        v.setString(text);
        QVERIFY(v.number() == valid(dec(value.toLatin1().constData())));
    }

    // The text is built with fr.groupSeparator(), so the first check holds for whatever character
    // the locale data has. The second needs that character to differ from a plain space.
    void frenchGroupSeparatorIsANarrowNoBreakSpace()
    {
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        KtValue fr;
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QVERIFY(
            fr.stringToMultiplied(QString("1") + fr.groupSeparator() + "234,5") == valid(123450000000ull));
        QVERIFY(fr.stringToMultiplied("1 234,5") == valid(0)); // a plain space is no digit
    }

    // These methods read and write base units, so the multiplier plays no part: "12,345.67" loses
    // its grouping and its fraction and becomes 12345, not 12345 coins.
    void baseUnitText()
    {
        KtValue v;
        v.setSeparator(".");
        v.setGroupSeparator(",");
        QVERIFY(v.multipliedFromMultipliedString("12,345.67") == valid(12345));
        QVERIFY(v.multipliedFromMultipliedString("0x1f") == valid(31));
        QVERIFY(v.multipliedFromMultipliedString("x") == valid(0));
        // All 256 bits have to survive the way from text to number and back.
        v.setStringMultiplied(QString::fromStdString(kMax.str()));
        QVERIFY(v.number() == valid(kMax));
        QCOMPARE(v.stringMultiplied(), QString::fromStdString(kMax.str()));
        v.setNumber(valid(255));
        QCOMPARE(v.hexString(), QString("ff"));
        v.setNumber(valid(256));
        QCOMPARE(v.hexString(), QString("0100"));
    }

    // The narrow accessors cut to the low bits without a warning, so a large amount read through
    // them is a different number.
    void numberWidths()
    {
        KtValue v;
        // -1 is widened to 64 bits only and becomes 2^64 - 1. The upper words stay zero, so the
        // amount is not negative; kMax, with every bit set, is.
        v.setNum32(-1);
        QCOMPARE(v.number64(), quint64(18446744073709551615ull));
        QVERIFY(!v.isNegative());
        QVERIFY(v.isValid());
        QCOMPARE(v.num32(), -1);
        // The first argument is the highest word, so this is 2^192 + 0x80000005. The low 64 bits
        // give 2147483653, and the low 32 bits read as signed give 2147483653 - 2^32 =
        // -2147483643.
        v.setNumber(valid(uint256_t(1, 0, 0, 0x80000005)));
        QCOMPARE(v.number64(), quint64(0x80000005));
        QCOMPARE(v.num32(), int(0x80000005 - 0x100000000ll));
        QCOMPARE(static_cast<quint64>(v), quint64(0x80000005));
        v.setNumber(valid(kMax));
        QVERIFY(v.isNegative());
    }

    void numberDouble()
    {
        KtValue v;
        v.setNumber64(150000000);
        QCOMPARE(v.numberDouble(), 1.5);
        v.setMultiplier(valid(dec("1000000000000000000000000")));
        v.setNumber(valid(dec("1500000000000000000000000")));
        QCOMPARE(v.numberDouble(), 1.5);
        v.setMultiplier(valid(dec("1000000000000000000")));
        // 2^200 is far beyond 64 bits, so all words must enter the result. The check allows a
        // relative error of 10^-12, because the conversion and the division may round.
        v.setNumber(valid(uint256_t(1) << uint256_t(200)));
        QVERIFY(std::fabs(v.numberDouble() / (std::ldexp(1.0, 200) / 1e18) - 1) < 1e-12);
        // NaN does not equal itself, so the zero multiplier is checked with isnan().
        v.setMultiplier(valid(0));
        QVERIFY(std::isnan(v.numberDouble()));
    }

    // The flag tells that an amount is too small to show at the chosen decimals. The cut step is
    // 10^(places - decimals), here 10^(8 - 2) = 10^6, and amounts below it are cut, zero included.
    // Decimals of -1 or above the places never cut.
    void cutFlag_data()
    {
        QTest::addColumn<QString>("multiplier");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("cut");
        const QString e8 = "100000000";
        QTest::newRow("below 10^6") << e8 << 2 << "999999" << true;
        QTest::newRow("at 10^6") << e8 << 2 << "1000000" << false;
        QTest::newRow("zero with decimals") << e8 << 2 << "0" << true;
        QTest::newRow("all places") << e8 << -1 << "0" << false;
        QTest::newRow("decimals above the places") << e8 << 9 << "0" << false;
        // The step is 10^0 = 1, so zero is the one amount below it.
        QTest::newRow("decimals equal to the places") << e8 << 8 << "0" << true;
        // The low 64 bits of 2^64 are zero, so a comparison of just those bits with the step 10^8
        // would wrongly report a cut.
        QTest::newRow("above 2^64") << e8 << 0 << "18446744073709551616" << false;
        // 10^22 does not fit 64 bits.
        QTest::newRow("10^24, below 10^22")
            << "1000000000000000000000000" << 2 << "9999999999999999999999" << true;
        QTest::newRow("10^24, at 10^22")
            << "1000000000000000000000000" << 2 << "10000000000000000000000" << false;
    }

    void cutFlag()
    {
        QFETCH(QString, multiplier);
        QFETCH(int, decimals);
        QFETCH(QString, value);
        QFETCH(bool, cut);
        KtValue v;
        v.setMultiplier(valid(dec(multiplier.toLatin1().constData())));
        v.setDecimals(decimals);
        v.setNumber(valid(dec(value.toLatin1().constData())));
        QCOMPARE(v.isCutMsd(), cut);
    }

    // The methods return a new amount and leave the object's number alone. A plain 64-bit operand
    // keeps the object's state. With two amounts the sum is Valid if both are, and a Valid plus an
    // Empty one gives Partial.
    void arithmetic()
    {
        KtValue v;
        v.setNumber(withState(10, KtAmount::Partial));
        QVERIFY(v.div(withState(2, KtAmount::Valid)) == withState(5, KtAmount::Partial));
        // Dividing by zero gives the empty amount, whichever overload is called.
        QVERIFY(v.div(quint64(0)) == KtAmount());
        QVERIFY(v.div(withState(0, KtAmount::Valid)) == KtAmount());
        QVERIFY(v.div(quint64(3)) == withState(3, KtAmount::Partial));
        QVERIFY(v.add(KtAmount()) == withState(10, KtAmount::Partial));
        QVERIFY(v.add64(5) == withState(15, KtAmount::Partial));
        // 10 - 11 wraps round to 2^256 - 1, so a caller has to compare before subtracting.
        QVERIFY(v.sub(quint64(11)).value == kMax);
        QVERIFY(v.sub(withState(4, KtAmount::Valid)) == withState(6, KtAmount::Partial));
        QVERIFY(v.mul(quint64(3)) == withState(30, KtAmount::Partial));
        QVERIFY(v.mul(withState(2, KtAmount::Empty)) == withState(20, KtAmount::Partial));
        QVERIFY(v.number() == withState(10, KtAmount::Partial)); // unchanged

        v.setNumber64(5);
        QVERIFY(v.add(withState(1, KtAmount::Valid)) == withState(6, KtAmount::Valid));
        QVERIFY(v.add64(1) == withState(6, KtAmount::Valid));
        QVERIFY(v.add(withState(1, KtAmount::Empty)) == withState(6, KtAmount::Partial));
    }

    // compare() gives 1, 0 or -1 from all 256 bits and ignores the state. 2^64 shows this: its low
    // word is 0, so a 64-bit comparison would place it below 5.
    void comparisons()
    {
        KtValue v;
        v.setNumber(valid(uint256_t(0, 0, 1, 0))); // 2^64
        QCOMPARE(v.compare(quint64(5)), 1);
        v.setNumber(withState(5, KtAmount::Partial));
        QCOMPARE(v.compare(quint64(5)), 0);
        QCOMPARE(v.compare(quint64(6)), -1);
        QCOMPARE(v.compare(withState(5, KtAmount::Empty)), 0);
        QCOMPARE(v.compare(valid(kMax)), -1);
        QCOMPARE(v.compare(valid(4)), 1);
    }

    // Two objects are equal when the amount, its state and the multiplier agree.
    void equalityAndOrderOfObjects()
    {
        KtValue a, b;
        QVERIFY(a == b);
        b.setNumber(valid(0));
        QVERIFY(!(a == b)); // a valid zero is not the empty amount
        a.setNumber(valid(0));
        a.setMultiplier(valid(1000));
        QVERIFY(!(a == b));
        b.setMultiplier(valid(1000));
        QVERIFY(a == b);
        // 2^192 + 3 counts as less than 4 here, because the operator sees just the 3. Where large
        // amounts can occur, use compare() for the order.
        a.setNumber(valid(uint256_t(1, 0, 0, 3)));
        b.setNumber64(4);
        QVERIFY(a < b); // by the low 64 bits
        QString printed;
        // The output shows the low 64 bits as well. QDebug adds a space after the item, hence the
        // trimmed().
        QDebug(&printed) << a;
        QCOMPARE(printed.trimmed(), QString("3"));
    }

    void recorderSeesEverySignal()
    {
        KtValue v;
        SignalRecorder r(&v);
        // Six signals of a number write, six for the multiplier and the format options, and the
        // cut flag. A new signal in KtValue changes this count.
        QCOMPARE(r.signalCount, 13);
    }

    // A write sends its signals only when the amount or its state changes, whichever setter is
    // used. Decimals stay at -1, so the cut flag cannot join in.
    void numberWriteSignals()
    {
        KtValue v;
        SignalRecorder r(&v);
        v.setNumber(valid(5));
        QCOMPARE(r.take(), kNumberSignals);
        v.setNumber(valid(5));
        QCOMPARE(r.take(), QStringList());
        v.setNumber(withState(5, KtAmount::Partial)); // same value, another state
        QCOMPARE(r.take(), kNumberSignals);
        // The value is 5 as before, but the state leaves Partial, and that is a change.
        v.setNumber64(5);
        QCOMPARE(r.take(), kNumberSignals);
        v.setNumber64(5);
        QCOMPARE(r.take(), QStringList());
        v.setNum32(-1);
        QCOMPARE(r.take(), kNumberSignals);
        v.setString("2.5");
        QCOMPARE(r.take(), kNumberSignals);
        // "2.50" parses to the same 250000000 as "2.5"; the amounts are compared, not the texts.
        v.setString("2.50");
        QCOMPARE(r.take(), QStringList());
        v.setStringMultiplied("7");
        QCOMPARE(r.take(), kNumberSignals);
        v.setStringMultiplied("7");
        QCOMPARE(r.take(), QStringList());
    }

    // The number's signals follow although the number stays as it is, since the text depends on
    // the multiplier. The multiplier's state counts as a change too.
    void multiplierWriteSignals()
    {
        KtValue v;
        SignalRecorder r(&v);
        v.setMultiplier(valid(1000));
        QCOMPARE(r.take(), QStringList{ "multiplierChanged" } + kNumberSignals);
        v.setMultiplier(valid(1000));
        QCOMPARE(r.take(), QStringList());
        v.setMultiplier(withState(1000, KtAmount::Partial));
        QCOMPARE(r.take(), QStringList{ "multiplierChanged" } + kNumberSignals);
    }

    // A format option touches only the text, so stringChanged is the one signal that follows its
    // own.
    void formatWriteSignals()
    {
        KtValue v;
        // Written before the recorder exists, so its signals are not in the list. 123456789 is
        // above the step 10^6, so setDecimals(2) leaves the cut flag alone.
        v.setNumber64(123456789); // not cut at 2 places
        SignalRecorder r(&v);
        v.setDecimals(2);
        QCOMPARE(r.take(), (QStringList{ "decimalsChanged", "stringChanged" }));
        v.setDecimals(2);
        QCOMPARE(r.take(), QStringList());
        v.setSeparator(",");
        QCOMPARE(r.take(), (QStringList{ "separatorChanged", "stringChanged" }));
        // Repeats the value without a take() in between: a signal from this line would stand first
        // in the next list and fail that check. The other repeated writes below work the same way.
        v.setSeparator(",");
        v.setGroupSeparator(" ");
        QCOMPARE(r.take(), (QStringList{ "groupSeparatorChanged", "stringChanged" }));
        v.setGroupSeparator(" ");
        v.setTrim(false);
        QCOMPARE(r.take(), (QStringList{ "trimChanged", "stringChanged" }));
        v.setTrim(false);
        v.setShowGroupSeparator(false);
        QCOMPARE(r.take(), (QStringList{ "showGroupSeparatorChanged", "stringChanged" }));
        v.setShowGroupSeparator(false);
        QCOMPARE(r.take(), QStringList());
    }

    // When a write flips the cut flag, isCutMsdChanged comes before the signals of the write
    // itself; when the flag keeps its value, it is not sent.
    void cutFlagChangeComesFirst()
    {
        KtValue v;
        v.setNumber64(1000000);
        SignalRecorder r(&v);
        v.setDecimals(2); // 10^6 is not below 10^6
        QCOMPARE(r.take(), (QStringList{ "decimalsChanged", "stringChanged" }));
        // One below the step 10^6, so the flag turns on.
        v.setNumber64(999999);
        QCOMPARE(r.take(), QStringList{ "isCutMsdChanged" } + kNumberSignals);
        QVERIFY(v.isCutMsd());
        // The new multiplier has 6 places and the decimals are still 2; 999999 is above 10^4 and
        // the flag turns off.
        v.setMultiplier(valid(1000000)); // cut step 10^4
        QCOMPARE(r.take(), (QStringList{ "isCutMsdChanged", "multiplierChanged" } + kNumberSignals));
        QVERIFY(!v.isCutMsd());
        v.setDecimals(-1);
        QCOMPARE(r.take(), (QStringList{ "decimalsChanged", "stringChanged" }));
        // The step is back at 10^(6 - 0), and 999999 lies below it, so the flag turns on again.
        v.setDecimals(0); // cut step 10^6
        QCOMPARE(r.take(), (QStringList{ "isCutMsdChanged", "decimalsChanged", "stringChanged" }));
        QVERIFY(v.isCutMsd());
    }
};

// Needs no display, as it creates a QCoreApplication. The moc file is included after it because
// the classes with Q_OBJECT are declared in a .cpp file.
QTEST_GUILESS_MAIN(KtValueTest)
#include "KtValue_test.moc"
