// The label texts of value axes: the values labelled for fixed and dynamic ticks, the default
// precision, printf formats printed as C prints them (the conversion typed as the value is passed),
// formats refused as a whole, and the localized formats with their prefix and suffix.
#include "KtChartAxisElement.h"
#include "support/ProgramTesting.h"

#include <QTest>

#include <cstdio>
#include <random>

namespace {

// Tick type passed to valueLabels: dynamic ticks are placed by interval and anchor, fixed ones
// split the range into equal steps by their count.
constexpr int kDynamic = 0;
constexpr int kFixed = 1;

QStringList labels(qreal min, qreal max, int ticks, const QString& format, bool localize = false,
    const QLocale& locale = QLocale::c())
{
    return KtChartAxisElement::valueLabels(min, max, ticks, kFixed, format, 0, 0, localize, locale);
}

// The conversion character of a format's one directive.
char conversionOf(const QByteArray& format)
{
    // Drops literal percent signs first, so the one left opens the directive: "%% %lli units %%"
    // becomes " %lli units ", and the scan passes both l's and returns i. The format must hold one
    // directive.
    const QByteArray directive = QByteArray(format).replace("%%", "");
    const qsizetype at = directive.indexOf('%');
    for (qsizetype i = at + 1; i < directive.size(); ++i)
        if (QByteArray("diuoxXfFeEgGc").contains(directive.at(i)))
            return directive.at(i);
    return 0;
}

// C's printf of a rewritten format with the value passed as its conversion's type.
QString cPrintf(const QByteArray& format, qreal value)
{
    char buffer[512];
    const char c = conversionOf(format);
    // The argument's type has to match the conversion, since a mismatch in a variadic call is
    // undefined; so is casting a negative double such as -5 to unsigned, hence the 0 there.
    if (c == 'd' || c == 'i')
        std::snprintf(buffer, sizeof buffer, format.constData(), static_cast<long long>(value));
    else if (QByteArray("uoxX").contains(c))
        std::snprintf(buffer, sizeof buffer, format.constData(), value <= 0 ? 0ULL : static_cast<unsigned long long>(value));
    else
        std::snprintf(buffer, sizeof buffer, format.constData(), double(value));
    return QString::fromUtf8(buffer);
}

// Qt's printf of the same.
QString qtPrintf(const QByteArray& format, qreal value)
{
    const char c = conversionOf(format);
    if (c == 'd' || c == 'i')
        return QString::asprintf(format.constData(), qlonglong(value));
    if (QByteArray("uoxX").contains(c))
        return QString::asprintf(format.constData(), value <= 0 ? 0ULL : qulonglong(value));
    return QString::asprintf(format.constData(), double(value));
}

} // namespace

// Each _data slot fills the rows that the slot of the same name reads with QFETCH. Expected texts
// are written out, except in printfFormatsPrintAsC, which computes them with qtPrintf and cPrintf.
class KtAxisLabelTextTest : public QObject {
    Q_OBJECT

private slots:
    void emptyFormatTakesItsPrecisionFromTheStep_data()
    {
        QTest::addColumn<qreal>("min");
        QTest::addColumn<qreal>("max");
        QTest::addColumn<QStringList>("expected");
        // Five ticks make four steps, here of 25. The labels carry one place more than the step's
        // first significant digit needs: one for 25, two for 0.25, five for 0.00025.
        QTest::newRow("steps of 25") << 0.0 << 100.0 << QStringList{ "0.0", "25.0", "50.0", "75.0", "100.0" };
        QTest::newRow("steps of 0.25") << 0.0 << 1.0 << QStringList{ "0.00", "0.25", "0.50", "0.75", "1.00" };
        QTest::newRow("steps of 2.5e-4")
            << 0.0 << 0.001 << QStringList{ "0.00000", "0.00025", "0.00050", "0.00075", "0.00100" };
        // Without a positive width the list is empty, not five equal labels.
        QTest::newRow("max equal to min") << 5.0 << 5.0 << QStringList{};
        QTest::newRow("max below min") << 5.0 << 4.0 << QStringList{};
    }
    void emptyFormatTakesItsPrecisionFromTheStep()
    {
        QFETCH(qreal, min);
        QFETCH(qreal, max);
        QFETCH(QStringList, expected);
        QCOMPARE(labels(min, max, 5, QString()), expected);
    }

    void dynamicTicksLabelTheMultiplesOfTheInterval_data()
    {
        QTest::addColumn<qreal>("min");
        QTest::addColumn<qreal>("max");
        QTest::addColumn<qreal>("interval");
        QTest::addColumn<qreal>("anchor");
        QTest::addColumn<QStringList>("expected");
        // The precision comes from (20 - 3) / 4 = 4.25 whatever the interval.
        QTest::newRow("anchor above min") << 3.0 << 20.0 << 4.0 << 10.0 << QStringList{ "6.0", "10.0", "14.0", "18.0" };
        // The ticks are the anchor plus whole multiples of the interval that lie inside the range:
        // -10 + 4 * 4 = 6 is the first above 3, and 22 would pass 20.
        QTest::newRow("anchor below min") << 3.0 << 20.0 << 4.0 << -10.0 << QStringList{ "6.0", "10.0", "14.0", "18.0" };
        // In doubles 3 * 0.1 comes out slightly above 0.3, so the end needs a tolerant comparison.
        // The step 0.3 / 4 = 0.075 gives the three places.
        QTest::newRow("max reached fuzzily") << 0.0 << 0.3 << 0.1 << 0.0 << QStringList{ "0.000", "0.100", "0.200", "0.300" };
        // This and the next three intervals cannot step through the range, so no labels are
        // expected.
        QTest::newRow("zero interval") << 0.0 << 10.0 << 0.0 << 0.0 << QStringList{};
        QTest::newRow("negative interval") << 0.0 << 10.0 << -1.0 << 0.0 << QStringList{};
        QTest::newRow("NaN interval") << 0.0 << 10.0 << qQNaN() << 0.0 << QStringList{};
        QTest::newRow("infinite interval") << 0.0 << 10.0 << qInf() << 0.0 << QStringList{};
        // These would be 2001 values; too many give an empty list, not a shortened one.
        QTest::newRow("over 1000 values") << 0.0 << 1000.0 << 0.5 << 0.0 << QStringList{};
    }
    void dynamicTicksLabelTheMultiplesOfTheInterval()
    {
        QFETCH(qreal, min);
        QFETCH(qreal, max);
        QFETCH(qreal, interval);
        QFETCH(qreal, anchor);
        QFETCH(QStringList, expected);
        QCOMPARE(KtChartAxisElement::valueLabels(min, max, 5, kDynamic, QString(), interval, anchor, false, QLocale::c()),
            expected);
    }

    void thousandDynamicValuesAreStillLabelled()
    {
        // 0 to 999 in steps of 1 makes exactly 1000 values, which must not be refused.
        const QStringList all
            = KtChartAxisElement::valueLabels(0, 999, 5, kDynamic, QStringLiteral("%d"), 1, 0, false, QLocale::c());
        QCOMPARE(all.size(), 1000);
        QCOMPARE(all.last(), QStringLiteral("999"));
    }

    void printfFormatsPrintAsC_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("rewritten");
        QTest::newRow("%d") << "%d" << QByteArray("%lld");
        QTest::newRow("%5.2f") << "%5.2f" << QByteArray("%5.2f");
        QTest::newRow("%e") << "%e" << QByteArray("%e");
        QTest::newRow("%g") << "%g" << QByteArray("%g");
        QTest::newRow("%x") << "%x" << QByteArray("%llx");
        QTest::newRow("%#o") << "%#o" << QByteArray("%#llo");
        QTest::newRow("%+08.3f") << "%+08.3f" << QByteArray("%+08.3f");
        QTest::newRow("%lld") << "%lld" << QByteArray("%lld");
        // Length modifiers follow the value passed, not the format: L goes because the value is a
        // double, and the h below becomes ll for a 64-bit integer.
        QTest::newRow("%Lf") << "%Lf" << QByteArray("%f");
        QTest::newRow("%hd") << "%hd" << QByteArray("%lld");
        QTest::newRow("%% around") << "%% %i units %%" << QByteArray("%% %lli units %%");
        QTest::newRow("text and symbol") << "%.2f \u20AC" << QByteArray("%.2f \u20AC");
        QTest::newRow("%u") << "%u" << QByteArray("%llu");
        QTest::newRow("%X") << "%-6X|" << QByteArray("%-6llX|");
        QTest::newRow("%G") << "%.3G" << QByteArray("%.3G");
    }
    void printfFormatsPrintAsC()
    {
        QFETCH(QString, format);
        QFETCH(QByteArray, rewritten);
        // Checked first, because the references below print with the rewritten format.
        QCOMPARE(KtChartAxisElement::printableLabelFormat(format.toUtf8()), rewritten);

        std::uniform_real_distribution<double> spread(-1e6, 1e6);
        for (int round = 0; round < 50; ++round) {
            // Round 0 is fixed at -2.9 to 2.9, so its ticks -2.9, -1.45, 0, 1.45 and 2.9 cover
            // truncation on both sides of zero and unsigned conversions of negatives.
            const qreal min = round == 0 ? -2.9 : spread(ktest::rng());
            // The added 1 keeps max above min, as an empty range would give no labels.
            const qreal max = min + (round == 0 ? 5.8 : std::abs(spread(ktest::rng())) + 1);
            const QStringList texts = labels(min, max, 5, format);
            QCOMPARE(texts.size(), 5);
            for (int i = 0; i < 5; ++i) {
                // Multiplies before dividing; another order could round differently and shift a
                // truncated integer by one.
                const qreal v = i * (max - min) / 4 + min;
                QCOMPARE(texts.at(i), qtPrintf(rewritten, v));
                QCOMPARE(texts.at(i), cPrintf(rewritten, v));
            }
        }
    }

    void formatsRefusedGiveEmptyLabels_data()
    {
        QTest::addColumn<QString>("format");
        QTest::newRow("second conversion") << "%d %s";
        QTest::newRow("two numbers") << "%d-%d";
        QTest::newRow("%n") << "%n";
        // A star would read its width from an argument that is not passed.
        QTest::newRow("%*d") << "%*d";
        QTest::newRow("%.*f") << "%.*f";
        QTest::newRow("%s") << "%s";
        QTest::newRow("%p") << "%p";
        QTest::newRow("no conversion") << "units";
        QTest::newRow("only %%") << "100%%";
        QTest::newRow("lone %") << "5 %";
        QTest::newRow("a million wide") << "%1000000d";
        QTest::newRow("a million places") << "%.1000000f";
    }
    void formatsRefusedGiveEmptyLabels()
    {
        QFETCH(QString, format);
        QCOMPARE(KtChartAxisElement::printableLabelFormat(format.toUtf8()), QByteArray());
        // A refused format still gives one text per tick, each empty, so the count stays in step
        // with the ticks.
        QCOMPARE(labels(0, 100, 3, format), QStringList({ QString(), QString(), QString() }));
    }

    void unsignedConversionsOfNegativeValuesPrintZero()
    {
        QCOMPARE(KtChartAxisElement::formatValueLabel("u", "%u", 6, QString(), QString(), -1), QStringLiteral("0"));
        QCOMPARE(KtChartAxisElement::formatValueLabel("x", "%x", 6, QString(), QString(), qQNaN()), QStringLiteral("0"));
        // Beyond the 64-bit range the value is held at the nearest end, here 2^63 - 1 and in the
        // next check -2^63.
        QCOMPARE(KtChartAxisElement::formatValueLabel("d", "%d", 6, QString(), QString(), 1e300),
            QStringLiteral("9223372036854775807"));
        QCOMPARE(KtChartAxisElement::formatValueLabel("d", "%d", 6, QString(), QString(), -1e300),
            QStringLiteral("-9223372036854775808"));
        QCOMPARE(KtChartAxisElement::formatValueLabel("c", "[%c]", 6, QString(), QString(), 65.7), QStringLiteral("[A]"));
        // A conversion that is not the format's own prints nothing.
        QCOMPARE(KtChartAxisElement::formatValueLabel("d", "%f", 6, QString(), QString(), 1), QString());
        QCOMPARE(KtChartAxisElement::formatValueLabel(QString(), "%d", 6, QString(), QString(), 1), QString());
    }

    void localizedFormatsKeepPrefixAndSuffix_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<qreal>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("de two places") << "%.2f \u20AC" << "de_DE" << 1234.56 << "1.234,56 \u20AC";
        QTest::newRow("en two places") << "%.2f \u20AC" << "en_US" << 1234.56 << "1,234.56 \u20AC";
        // Integers are cut toward zero, not rounded: 2.9 gives 2 and -2.9 gives -2.
        QTest::newRow("d truncates up") << "~%.0d pcs" << "en_US" << 2.9 << "~2 pcs";
        QTest::newRow("d truncates down") << "~%.0d pcs" << "de_DE" << -2.9 << "~-2 pcs";
        QTest::newRow("d grouping") << "%.0i" << "de_DE" << 1234567.8 << "1.234.567";
        QTest::newRow("e") << "%.3e" << "de_DE" << 1234.5 << "1,235E+03";
        // From here on the rows hold formats that printf accepts but the localized path does not:
        // it wants a precision, no flags and no hexadecimal. The label is then empty.
        QTest::newRow("no precision d") << "%d" << "en_US" << 3.0 << "";
        QTest::newRow("no precision f") << "%f" << "en_US" << 3.0 << "";
        QTest::newRow("flags") << "%+.2f" << "en_US" << 3.0 << "";
        QTest::newRow("x is not localized") << "%.2x" << "en_US" << 3.0 << "";
    }
    void localizedFormatsKeepPrefixAndSuffix()
    {
        QFETCH(QString, format);
        QFETCH(QString, locale);
        QFETCH(qreal, value);
        QFETCH(QString, expected);
        // With two ticks the first label stands at the value itself, so only that one is compared.
        const QStringList texts = labels(value, value + 1, 2, format, true, QLocale(locale));
        QCOMPARE(texts.size(), 2);
        QCOMPARE(texts.first(), expected);
    }

    void formatValueLabelInTheLocale()
    {
        QCOMPARE(KtChartAxisElement::formatValueLabel(
                     "f", "%.2f \u20AC", 2, QString(), QStringLiteral(" \u20AC"), 1234.56, true, QLocale("de_DE")),
            QStringLiteral("1.234,56 \u20AC"));
    }

    void emptyFormatInTheLocale()
    {
        // The step of 1000 gives one place, and the locale supplies the decimal comma and the
        // grouping points even without a format.
        QCOMPARE(labels(0, 3000, 4, QString(), true, QLocale("de_DE")),
            QStringList({ "0,0", "1.000,0", "2.000,0", "3.000,0" }));
    }
};

// The texts are made without windows or fonts, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(KtAxisLabelTextTest)
#include "KtAxisLabelText_test.moc"
