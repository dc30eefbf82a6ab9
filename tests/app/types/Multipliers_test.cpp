// Multipliers and decimal places.
#include <QTest>

#include "types/Multipliers.h"

// Checks decimalsOfMultiplier() and powerOfTen() at the borders of 256-bit arithmetic.
class MultipliersTest : public QObject {
    Q_OBJECT

private slots:
    // The result is the exponent of the largest power of ten that is not above the multiplier: 99
    // lies between 10 and 100 and gives 1, and 5 gives 0. Zero has no such power and gives 0.
    void decimals_data()
    {
        QTest::addColumn<QString>("multiplier");
        QTest::addColumn<int>("decimals");
        QTest::newRow("10^18") << "1000000000000000000" << 18;
        QTest::newRow("10^8") << "100000000" << 8;
        QTest::newRow("5") << "5" << 0;
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("1") << "1" << 0;
        QTest::newRow("10") << "10" << 1;
        QTest::newRow("99") << "99" << 1;
        QTest::newRow("10^24") << "1000000000000000000000000" << 24;
        QTest::newRow("largest")
            << "115792089237316195423570985008687907853269984665640564039457584007913129639935" << 77;
    }

    void decimals()
    {
        QFETCH(QString, multiplier);
        QFETCH(int, decimals);
        QCOMPARE(decimalsOfMultiplier(uint256_t(multiplier.toStdString())), decimals);
    }

    // An exponent of zero or less gives 1. Large ones are taken modulo 2^256, so from 78 on the
    // result is no longer the true power.
    void powers_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("value");
        QTest::newRow("8") << 8 << "100000000";
        QTest::newRow("0") << 0 << "1";
        QTest::newRow("negative") << -5 << "1";
        QTest::newRow("most negative") << std::numeric_limits<int>::min() << "1";
        QTest::newRow("24") << 24 << "1000000000000000000000000";
        QTest::newRow("77") << 77 << QString("1") + QString(77, '0');
        // 10^78 mod 2^256
        QTest::newRow("78 wraps")
            << 78
            << QString::fromStdString(
                   (uint256_t(QString("1" + QString(77, '0')).toStdString()) * uint256_t(10)).str());
        // 10^255 is 2^255 x 5^255. The second factor is odd, so modulo 2^256 just the top bit
        // remains.
        QTest::newRow("255 is not yet a multiple of 2^256")
            << 255 << QString::fromStdString((uint256_t(1) << uint256_t(255)).str());
        // 10^256 contains the factor 2^256 and leaves 0, as does every higher power.
        QTest::newRow("256") << 256 << "0";
        QTest::newRow("largest") << std::numeric_limits<int>::max() << "0";
    }

    void powers()
    {
        QFETCH(int, n);
        QFETCH(QString, value);
        QCOMPARE(QString::fromStdString(powerOfTen(n).str()), value);
    }
};

QTEST_GUILESS_MAIN(MultipliersTest)
#include "Multipliers_test.moc"
