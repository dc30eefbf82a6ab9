// The value-to-pixel mapping: range and size changes with their signals, blocking, conversions.
#include "KtXYDomain.h"

#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <limits>

class KtXYDomainTest : public QObject {
    Q_OBJECT

private:
    // Keeps two views of the same signals: the spies hold counts and arguments for each signal,
    // and the string holds the order across all three, which separate spies cannot show.
    struct Spies {
        explicit Spies(KtXYDomain& d)
            : updated(&d, &KtXYDomain::updated)
            , horizontal(&d, &KtXYDomain::rangeHorizontalChanged)
            , vertical(&d, &KtXYDomain::rangeVerticalChanged)
        {
            // These connections have no context object and capture this, so they last as long as
            // the domain. The domain must not send signals once the Spies object is gone; the
            // tests declare it after the domain, so it is destroyed first.
            QObject::connect(&d, &KtXYDomain::updated, [this] { order += QLatin1Char('u'); });
            QObject::connect(&d, &KtXYDomain::rangeHorizontalChanged, [this] { order += QLatin1Char('h'); });
            QObject::connect(&d, &KtXYDomain::rangeVerticalChanged, [this] { order += QLatin1Char('v'); });
        }
        QSignalSpy updated;
        QSignalSpy horizontal;
        QSignalSpy vertical;
        QString order;
    };

private slots:
    void startsEmpty()
    {
        KtXYDomain d;
        QCOMPARE(d.minX(), 0.0);
        QCOMPARE(d.maxY(), 0.0);
        // This is the size of a default QSizeF, an invalid one, so a domain without a size counts
        // as empty.
        QCOMPARE(d.size(), QSizeF(-1, -1));
        QVERIFY(d.isEmpty());
    }

    void setRange_data()
    {
        QTest::addColumn<QList<double>>("start");
        QTest::addColumn<QList<double>>("next");
        QTest::addColumn<QString>("order");
        QTest::addColumn<bool>("blocked");
        // The ends differ by one part in 1e13, which counts as equal, so nothing is sent.
        QTest::newRow("relatively equal")
            << QList<double>{ 1, 2, 3, 4 } << QList<double>{ 1 + 1e-13, 2, 3, 4 - 4e-13 } << QString()
            << false;
        // One changed end is enough for the signal of its direction. The range signal comes before
        // the general update, which is sent once even when both directions change.
        QTest::newRow("maxY only") << QList<double>{ 0, 10, 0, 100 } << QList<double>{ 0, 10, 0, 50 } << "vu"
                                   << false;
        QTest::newRow("both") << QList<double>{ 0, 10, 0, 100 } << QList<double>{ 1, 10, 0, 50 } << "hvu"
                              << false;
        // The tolerance is relative to the values and vanishes at 0, so even 1e-300 is a change
        // there.
        QTest::newRow("0 to 1e-300 changes")
            << QList<double>{ 0, 10, 0, 100 } << QList<double>{ 1e-300, 10, 0, 100 } << "hu" << false;
        QTest::newRow("NaN always changes")
            << QList<double>{ 0, 10, 0, 100 } << QList<double>{ 0, 10, std::nan(""), 100 } << "vu" << false;
        // Blocking holds back the two range signals, but the update still goes out.
        QTest::newRow("blocked: updated only")
            << QList<double>{ 0, 10, 0, 100 } << QList<double>{ 2, 3, 4, 5 } << "u" << true;
    }

    void setRange()
    {
        QFETCH(QList<double>, start);
        QFETCH(QList<double>, next);
        QFETCH(QString, order);
        QFETCH(bool, blocked);
        KtXYDomain d;
        d.setRange(start[0], start[1], start[2], start[3]);
        d.blockRangeSignals(blocked);
        // Built after the start range and the blocking, so that the order string holds the signals
        // of the second setRange() alone.
        Spies s(d);
        d.setRange(next[0], next[1], next[2], next[3]);
        QCOMPARE(s.order, order);
        // NaN is not equal to itself, so the arguments of that row cannot be compared.
        if (order.contains(QLatin1Char('v')) && !std::isnan(next[2]))
            QCOMPARE(s.vertical.at(0), (QVariantList{ next[2], next[3] }));
    }

    void setSize_data()
    {
        QTest::addColumn<QSizeF>("start");
        QTest::addColumn<QSizeF>("next");
        QTest::addColumn<int>("updates");
        QTest::newRow("unchanged") << QSizeF(200, 50) << QSizeF(200, 50) << 0;
        QTest::newRow("relatively equal") << QSizeF(200, 50) << QSizeF(200 + 1e-11, 50) << 0;
        // Sizes have an absolute tolerance near zero, unlike ranges: 1e-13 still counts as 0,
        // while 1e-11 in the next row does not.
        QTest::newRow("0 to 1e-13 is no change") << QSizeF(0, 50) << QSizeF(1e-13, 50) << 0;
        QTest::newRow("0 to 1e-11 changes") << QSizeF(0, 50) << QSizeF(1e-11, 50) << 1;
        QTest::newRow("height") << QSizeF(200, 50) << QSizeF(200, 51) << 1;
    }

    void setSize()
    {
        QFETCH(QSizeF, start);
        QFETCH(QSizeF, next);
        QFETCH(int, updates);
        KtXYDomain d;
        d.setSize(start);
        // The update must come through although range signals are blocked.
        d.blockRangeSignals(true);
        Spies s(d);
        d.setSize(next);
        QCOMPARE(s.updated.count(), updates);
        QCOMPARE(s.horizontal.count() + s.vertical.count(), 0);
    }

    void unblockingPushesBothRanges()
    {
        KtXYDomain d;
        d.setRange(0, 1, 0, 1);
        d.blockRangeSignals(true);
        Spies s(d);
        // Blocking a second time changes nothing and sends nothing.
        d.blockRangeSignals(true);
        QCOMPARE(s.order, QString());
        d.setRange(2, 3, 4, 5);
        d.blockRangeSignals(false);
        // The "u" comes from setRange() during the block. Unblocking then sends both current
        // ranges, horizontal first, without another update.
        QCOMPARE(s.order, QStringLiteral("uhv"));
        QCOMPARE(s.horizontal.at(0), (QVariantList{ 2.0, 3.0 }));
        QCOMPARE(s.vertical.at(0), (QVariantList{ 4.0, 5.0 }));
        // The domain is unblocked already, so the ranges are not sent again.
        d.blockRangeSignals(false);
        QCOMPARE(s.order, QStringLiteral("uhv"));
    }

    void conversions_data()
    {
        QTest::addColumn<QList<double>>("range");
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<QPointF>("value");
        QTest::addColumn<QPointF>("pixel");
        // x is 5/10 of 200, which is 100. Pixels count downwards, so y is 1 - 25/100 of 50, which
        // is 37.5.
        QTest::newRow("plain") << QList<double>{ 0, 10, 0, 100 } << QSizeF(200, 50) << QPointF(5, 25)
                               << QPointF(100, 37.5);
        QTest::newRow("corners") << QList<double>{ 0, 10, 0, 100 } << QSizeF(200, 50) << QPointF(10, 100)
                                 << QPointF(200, 0);
        // A minimum above the maximum is allowed and turns the direction round: (2 - 10) / (0 -
        // 10) is 0.8, and 0.8 of 200 is 160.
        QTest::newRow("mirrored x") << QList<double>{ 10, 0, 0, 100 } << QSizeF(200, 50) << QPointF(2, 0)
                                    << QPointF(160, 50);
        // The minimum is subtracted first: (0 + 5) / 10 of 100 is 50, and 1 - 2.5/10 of 100 is 75.
        QTest::newRow("offset") << QList<double>{ -5, 5, 10, 20 } << QSizeF(100, 100) << QPointF(0, 12.5)
                                << QPointF(50, 75);
    }

    void conversions()
    {
        QFETCH(QList<double>, range);
        QFETCH(QSizeF, size);
        QFETCH(QPointF, value);
        QFETCH(QPointF, pixel);
        KtXYDomain d;
        d.setRange(range[0], range[1], range[2], range[3]);
        d.setSize(size);
        // Starts false so that the conversion has to set it to true itself.
        bool ok = false;
        QCOMPARE(d.calculateGeometryPoint(value, ok), pixel);
        QVERIFY(ok);
        QCOMPARE(d.calculateGeometryPoints({ value, value }), (QList<QPointF>{ pixel, pixel }));
        // The way back from the pixel has to return the value it came from.
        QCOMPARE(d.calculateDomainPoint(pixel), value);
    }

    void degenerateRanges_data()
    {
        QTest::addColumn<QList<double>>("range");
        QTest::newRow("x 5..5") << QList<double>{ 5, 5, 0, 1 };
        // The ends differ, but by less than 1e-12, and such a range counts as having no width.
        // Without this, the mapping would divide by almost zero.
        QTest::newRow("y within 1e-12") << QList<double>{ 0, 1, 3, 3 + 1e-13 };
    }

    void degenerateRanges()
    {
        QFETCH(QList<double>, range);
        KtXYDomain d;
        d.setRange(range[0], range[1], range[2], range[3]);
        // The size is valid, so the domain can be empty only because of its range.
        d.setSize(QSizeF(100, 100));
        QVERIFY(d.isEmpty());
        // The list form reports failure with an empty list, not with a list of zeros. The single
        // form returns (0, 0) and tells it from a real point through ok.
        QVERIFY(d.calculateGeometryPoints({ QPointF(1, 1), QPointF(2, 2) }).isEmpty());
        QCOMPARE(d.calculateDomainPoint(QPointF(30, 40)), QPointF(0, 0));
        bool ok = false;
        QCOMPARE(d.calculateGeometryPoint(QPointF(1, 1), ok), QPointF(0, 0));
        QVERIFY(!ok);
    }

    void axisSlots()
    {
        KtXYDomain d;
        d.setRange(0, 1, 0, 1);
        Spies s(d);
        d.handleVerticalAxisRangeChanged(-3, 3);
        d.handleHorizontalAxisRangeChanged(7, 8);
        // Each slot changes its own direction and sends that range signal and then an update.
        QCOMPARE(s.order, QStringLiteral("vuhu"));
        QCOMPARE(d.minX(), 7.0);
        QCOMPARE(d.maxY(), 3.0);
    }
};

// Uses a QCoreApplication, as the test draws nothing and needs no screen.
QTEST_GUILESS_MAIN(KtXYDomainTest)
#include "KtXYDomain_test.moc"
