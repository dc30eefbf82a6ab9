// The pie slice: its defaults, the setters' signals (one per real change), colours that make a
// solid brush, the arm colour's fallback and the brush image file.
#include "KtPieSlice.h"
#include "support/ProgramTesting.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

// Test columns and QFETCH carry their values by metatype, so the function type of the "set" column
// has to be declared as one, outside any class or function.
Q_DECLARE_METATYPE(std::function<void(KtPieSlice&)>)

class KtPieSliceTest : public QObject {
    Q_OBJECT

private slots:
    void defaults()
    {
        KtPieSlice slice;
        QCOMPARE(slice.value(), 0.0);
        QCOMPARE(slice.label(), QString());
        QVERIFY(!slice.isLabelVisible());
        QCOMPARE(slice.labelPosition(), KtChartInfo::LabelOutside);
        QVERIFY(!slice.isExploded());
        QCOMPARE(slice.labelArmLengthFactor(), 0.15);
        QCOMPARE(slice.explodeDistanceFactor(), 0.15);
        QCOMPARE(slice.labelArmColor(), QColor(Qt::black));
        // No arm colour has been set, so the getter answers with the label's colour;
        // armColourFallsBack follows this further.
        QCOMPARE(slice.labelArmColor(), slice.labelColor());
        QCOMPARE(slice.percentage(), 0.0);
        QCOMPARE(slice.startAngle(), 0.0);
        QCOMPARE(slice.angleSpan(), 0.0);
        QCOMPARE(slice.brushFilename(), QString());
        QCOMPARE(slice.brush(), QBrush());
        QCOMPARE(slice.series(), nullptr);
        // The lookup by name succeeds only for a registered type, so the registration must have
        // happened by the time a slice exists.
        QVERIFY(QMetaType::fromName("KtPieSliceData").isValid());
    }

    // Each setter, twice: the first call emits exactly the listed signals, the second none.
    void setterSignals_data()
    {
        QTest::addColumn<std::function<void(KtPieSlice&)>>("set");
        // Names stand in the order of emission, since the lists are compared element by element:
        // the change of the brush or pen comes before that of its colour or width.
        QTest::addColumn<QStringList>("expected");
        using F = std::function<void(KtPieSlice&)>;
        // The second call must be silent for a negative value too. A setter that adjusted the
        // value before storing it would have to compare the adjusted one, or -5 would count as a
        // change again.
        QTest::newRow("value -5") << F([](KtPieSlice& s) { s.setValue(-5); }) << QStringList{ "valueChanged" };
        QTest::newRow("label") << F([](KtPieSlice& s) { s.setLabel("a"); }) << QStringList{ "labelChanged" };
        QTest::newRow("labelVisible") << F([](KtPieSlice& s) { s.setLabelVisible(true); })
                                      << QStringList{ "labelVisibleChanged" };
        QTest::newRow("labelPosition")
            << F([](KtPieSlice& s) { s.setLabelPosition(KtChartInfo::LabelInsideNormal); })
            << QStringList{ "labelPositionChanged" };
        QTest::newRow("exploded") << F([](KtPieSlice& s) { s.setExploded(true); })
                                  << QStringList{ "explodedChanged" };
        QTest::newRow("armLength") << F([](KtPieSlice& s) { s.setLabelArmLengthFactor(0.3); })
                                   << QStringList{ "labelArmLengthFactorChanged" };
        QTest::newRow("explodeDistance") << F([](KtPieSlice& s) { s.setExplodeDistanceFactor(0.2); })
                                         << QStringList{ "explodeDistanceFactorChanged" };
        QTest::newRow("color") << F([](KtPieSlice& s) { s.setColor(Qt::red); })
                               << QStringList{ "brushChanged", "colorChanged" };
        QTest::newRow("borderColor") << F([](KtPieSlice& s) { s.setBorderColor(Qt::blue); })
                                     << QStringList{ "penChanged", "borderColorChanged" };
        QTest::newRow("borderWidth 3") << F([](KtPieSlice& s) { s.setBorderWidth(3); })
                                       << QStringList{ "penChanged", "borderWidthChanged" };
        // A pen is 1 wide by default, so even the first call changes nothing. The other rows need
        // values that differ from the defaults, such as 0.3 against 0.15 for the arm length.
        QTest::newRow("borderWidth 1") << F([](KtPieSlice& s) { s.setBorderWidth(1); }) << QStringList{};
        // Colour and width both differ from the default pen's, so one call announces the pen and
        // both of its parts.
        QTest::newRow("pen") << F([](KtPieSlice& s) { s.setPen(QPen(Qt::green, 4)); })
                             << QStringList{ "penChanged", "borderColorChanged", "borderWidthChanged" };
        QTest::newRow("labelColor") << F([](KtPieSlice& s) { s.setLabelColor(Qt::white); })
                                    << QStringList{ "labelBrushChanged", "labelColorChanged" };
        QTest::newRow("labelFont") << F([](KtPieSlice& s) { s.setLabelFont(QFont("Sans", 21)); })
                                   << QStringList{ "labelFontChanged" };
        QTest::newRow("armColor") << F([](KtPieSlice& s) { s.setLabelArmColor(Qt::gray); })
                                  << QStringList{ "labelArmColorChanged" };
    }

    void setterSignals()
    {
        QFETCH(std::function<void(KtPieSlice&)>, set);
        QFETCH(QStringList, expected);
        KtPieSlice slice;
        QStringList seen;
        const QMetaObject* meta = slice.metaObject();
        // Starting at methodOffset() leaves out the signals inherited from the base class. The
        // indexes still count from the root class, which is also how senderSignalIndex() counts
        // them.
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            // Signals with parameters, such as brushFilenameChanged, are left to brushFile(),
            // which also checks their arguments.
            if (method.methodType() != QMetaMethod::Signal || method.parameterCount() != 0)
                continue;
            const QString name = QString::fromLatin1(method.name());
            // All these signals end in the one slot record(), so a signal that a row does not list
            // shows up in the comparison as well.
            connect(&slice, method, this, metaObject()->method(metaObject()->indexOfSlot("record()")));
            m_names.insert(i, name);
        }
        // From here on record() appends to the local list. Slice and test live in one thread, so
        // the slot runs during the emission and the list is complete when the setter returns.
        m_seen = &seen;
        set(slice);
        QCOMPARE(seen, expected);
        seen.clear();
        set(slice);
        QCOMPARE(seen, QStringList());
        // The list is destroyed before the slice, which was declared first. With the pointer
        // cleared, a late signal of the slice finds no list to write to.
        m_seen = nullptr;
    }

    void colorMakesSolidBrush()
    {
        KtPieSlice slice;
        // A default brush has the style NoBrush and would paint nothing, so setting a colour has
        // to switch it to solid.
        slice.setColor(Qt::red);
        QCOMPARE(slice.brush().style(), Qt::SolidPattern);
        QCOMPARE(slice.color(), QColor(Qt::red));
        slice.setBrush(QBrush(Qt::blue, Qt::Dense4Pattern));
        // A pattern that was chosen before survives a new colour; the switch to solid applies to a
        // brush without a style.
        slice.setColor(Qt::green);
        QCOMPARE(slice.brush().style(), Qt::Dense4Pattern);
        // The label colour changes the colour only.
        slice.setLabelColor(Qt::red);
        QCOMPARE(slice.labelBrush().style(), QBrush().style());
    }

    void armColourFallsBack()
    {
        KtPieSlice slice;
        slice.setLabelColor(Qt::darkGreen);
        QCOMPARE(slice.labelArmColor(), QColor(Qt::darkGreen));
        slice.setLabelArmColor(Qt::magenta);
        QCOMPARE(slice.labelArmColor(), QColor(Qt::magenta));
        // An invalid colour removes the arm's own one. The fallback then gives the label's present
        // colour, dark green, and not the initial black.
        slice.setLabelArmColor(QColor());
        QCOMPARE(slice.labelArmColor(), QColor(Qt::darkGreen));
    }

    void brushFile()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QImage first(8, 8, QImage::Format_ARGB32);
        first.fill(Qt::red);
        QImage second(8, 8, QImage::Format_ARGB32);
        second.fill(Qt::blue);
        const QString firstPath = dir.filePath("first.png");
        const QString secondPath = dir.filePath("second.png");
        QVERIFY(first.save(firstPath));
        QVERIFY(second.save(secondPath));

        KtPieSlice slice;
        QSignalSpy files(&slice, &KtPieSlice::brushFilenameChanged);
        QSignalSpy brushes(&slice, &KtPieSlice::brushChanged);
        // A file that cannot be loaded leaves name and brush as they were and emits nothing.
        slice.setBrushFilename(dir.filePath("missing.png"));
        QCOMPARE(files.count(), 0);
        QCOMPARE(brushes.count(), 0);
        QCOMPARE(slice.brushFilename(), QString());

        slice.setBrushFilename(firstPath);
        QCOMPARE(slice.brushFilename(), firstPath);
        QCOMPARE(brushes.count(), 1);
        QCOMPARE(files.count(), 1);
        // takeFirst() also empties the spy, so the count of 2 further down belongs to the second
        // file alone.
        QCOMPARE(files.takeFirst().first().toString(), firstPath);
        QCOMPARE(slice.brush().textureImage().pixelColor(3, 3), QColor(Qt::red));

        slice.setBrushFilename(secondPath);
        QCOMPARE(files.count(), 2);
        // Replacing the brush first drops the old file's name, announced as an empty string, and
        // then the new name follows. The first file caused one signal because there was no name to
        // drop.
        QCOMPARE(files.at(0).first().toString(), QString());
        QCOMPARE(files.at(1).first().toString(), secondPath);
        files.clear();

        // A brush set directly does not come from the file, so the name has to go with the old
        // picture.
        slice.setBrush(QBrush(Qt::green));
        QCOMPARE(files.count(), 1);
        QCOMPARE(files.first().first().toString(), QString());
        QCOMPARE(slice.brushFilename(), QString());
    }

public slots:
    // Qt Test runs private slots as tests, so this one is public. It must remain a slot without
    // parameters, since setterSignals() looks it up as "record()".
    void record()
    {
        // senderSignalIndex() is meaningful only inside a slot called by a signal; it gives the
        // key under which setterSignals() stored the name.
        if (m_seen != nullptr)
            m_seen->append(m_names.value(senderSignalIndex()));
    }

private:
    // Signal names by method index. The table outlives a row, which does no harm: the indexes
    // belong to the class, so the next row writes the same entries.
    QHash<int, QString> m_names;
    // Borrowed from the running setterSignals(), not owned; null means that signals are ignored.
    QStringList* m_seen = nullptr;
};

QTEST_MAIN(KtPieSliceTest)
#include "KtPieSlice_test.moc"
