// The label item paints its plain text as one filled path, without an outline; a text of several
// lines paints each line where the document lays it out.
#include "ChartTestKit.h"
#include "KtLabel.h"
#include "support/ProgramTesting.h"

#include <QFontMetrics>
#include <QPainterPath>
#include <QTest>
#include <QTextDocument>

#include <functional>

class KtLabelTest : public QObject {
    Q_OBJECT

private:
    static QImage blank() { return QImage(120, 60, QImage::Format_ARGB32_Premultiplied); }

    static QImage paintLabel(KtLabel& label)
    {
        QImage image = blank();
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        label.paint(&painter, nullptr, nullptr);
        return image;
    }

    static QImage fillPath(const QFont& font, const QString& text, const QColor& color)
    {
        QImage image = blank();
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addText(0, QFontMetrics(font).ascent(), font, text);
        painter.fillPath(path, color);
        return image;
    }

    static int inked(const QImage& image)
    {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += qAlpha(image.pixel(x, y)) != 0;
        return n;
    }

private slots:
    void richTextPaintsAsPlainPath()
    {
        KtLabel label;
        label.document()->setDocumentMargin(0.5);
        QFont font;
        font.setPixelSize(24);
        label.setFont(font);
        label.setDefaultTextColor(QColor(200, 30, 60));
        label.setHtml(QStringLiteral("<b>5</b> %"));
        QCOMPARE(label.toPlainText(), QStringLiteral("5 %"));

        const QImage painted = paintLabel(label);
        ktest::saveScreenshot(painted, QStringLiteral("label_5_percent"));
        QVERIFY(inked(painted) > 50);
        QCOMPARE(painted, fillPath(font, QStringLiteral("5 %"), QColor(200, 30, 60)));

        QFont bold = font;
        bold.setBold(true);
        QVERIFY(painted != fillPath(bold, QStringLiteral("5 %"), QColor(200, 30, 60)));
    }

    void linesPaintOneBelowTheOther()
    {
        KtLabel label;
        QFont font;
        font.setPixelSize(16);
        label.setFont(font);
        label.setDefaultTextColor(QColor(20, 20, 20));
        label.setHtml(QStringLiteral("COIN<br>25.0 %"));
        const QImage painted = paintLabel(label);
        ktest::saveScreenshot(painted, QStringLiteral("label_two_lines"));
        // Ink in the band of each line, and the second line not beside the first.
        const int lineHeight = QFontMetrics(font).lineSpacing();
        auto inkedRows = [&](int top, int bottom, int fromX) {
            int n = 0;
            for (int y = top; y < bottom && y < painted.height(); ++y)
                for (int x = fromX; x < painted.width(); ++x)
                    n += qAlpha(painted.pixel(x, y)) != 0;
            return n;
        };
        QVERIFY(inkedRows(0, lineHeight, 0) > 20);
        QVERIFY(inkedRows(lineHeight, 2 * lineHeight, 0) > 20);
        // "COIN" is narrower than the width the one-line text would take: nothing far right.
        QCOMPARE(inkedRows(0, lineHeight, QFontMetrics(font).horizontalAdvance(QStringLiteral("COIN")) + 2), 0);
    }

    // A label given its text again shows it at the width asked for, also after something else
    // edited its document, and paints it as a label freshly given it does.
    void labelGivenItsTextAgain()
    {
        QFont font;
        font.setPixelSize(24);
        KtLabel label;
        label.setFont(font);
        label.setDefaultTextColor(QColor(200, 30, 60));
        label.setLabel(QStringLiteral("<b>5</b> %"), 40);
        QCOMPARE(label.toPlainText(), QStringLiteral("5 %"));
        QCOMPARE(label.textWidth(), 40.0);
        label.setLabel(QStringLiteral("<b>5</b> %"), 70);
        QCOMPARE(label.textWidth(), 70.0);
        label.setPlainText(QStringLiteral("edited"));
        label.setLabel(QStringLiteral("<b>5</b> %"), 70);
        QCOMPARE(label.toPlainText(), QStringLiteral("5 %"));

        KtLabel fresh;
        fresh.setFont(font);
        fresh.setDefaultTextColor(QColor(200, 30, 60));
        fresh.setTextWidth(70);
        fresh.setHtml(QStringLiteral("<b>5</b> %"));
        QCOMPARE(label.boundingRect(), fresh.boundingRect());
        QCOMPARE(paintLabel(label), paintLabel(fresh));
        label.setLabel(QStringLiteral("7 %"), 70);
        QCOMPARE(label.toPlainText(), QStringLiteral("7 %"));
    }

    // Painted from the glyphs' kept outlines, a label is what the text's own outline paints, for
    // texts of several fonts (the symbols come from fallback faces), sizes and weights, the first
    // time and again once every glyph is kept, wherever the painter puts it; a wider image takes the
    // longer texts.
    void paintsWhatTheTextOutlinePaints_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qreal>("pixelSize");
        QTest::addColumn<bool>("bold");
        QTest::newRow("digit") << QStringLiteral("0") << 11.0 << false;
        QTest::newRow("price") << QStringLiteral("12,345.67 €") << 13.0 << false;
        QTest::newRow("small change") << QStringLiteral("-0.0%") << 10.0 << false;
        QTest::newRow("infinity") << QStringLiteral("∞") << 24.0 << false;
        QTest::newRow("bitcoin sign") << QStringLiteral("1 234,5 ₿") << 16.0 << true;
        QTest::newRow("other scripts") << QStringLiteral("日本 Ünï 100") << 14.0 << false;
        QTest::newRow("right to left") << QStringLiteral("שקל 5") << 15.0 << false;
        QTest::newRow("fractional size") << QStringLiteral("98.76 $") << 13.5 << false;
        QTest::newRow("bold") << QStringLiteral("1,000.00") << 12.0 << true;
        QTest::newRow("long price") << QStringLiteral("88,888,888.8888 €") << 11.0 << false;
        QTest::newRow("touching letters") << QStringLiteral("WAVY ffi Tj") << 17.0 << false;
        QTest::newRow("spaces only") << QStringLiteral("   ") << 12.0 << false;
    }

    void paintsWhatTheTextOutlinePaints()
    {
        QFETCH(QString, text);
        QFETCH(qreal, pixelSize);
        QFETCH(bool, bold);
        QFont font;
        font.setPixelSize(qRound(pixelSize));
        if (pixelSize != qRound(pixelSize))
            font.setPointSizeF(pixelSize * 0.75);
        font.setBold(bold);
        const QColor colour(30, 120, 200);
        // Over a see-through ground, at whole and fractional places, scaled, mirrored and turned: a
        // pixel that got paint twice, or coverage cut at a place, shows.
        QList<QTransform> places { QTransform(), QTransform::fromTranslate(3.25, 1.5),
            QTransform::fromTranslate(7.61, 2.37), QTransform::fromTranslate(12, 20).rotate(-30),
            QTransform(1.5, 0, 0, 1.5, 2.3, 0.4), QTransform(-1, 0, 0, 1, 250.6, 3) };
        for (int sixteenth = 1; sixteenth < 16; ++sixteenth)
            places.append(QTransform::fromTranslate(5 + sixteenth / 16.0, 0.5));
        for (const QTransform& place : places) {
            auto paint = [&place](const std::function<void(QPainter&)>& draw) {
                QImage image(260, 60, QImage::Format_ARGB32_Premultiplied);
                image.fill(QColor(200, 40, 40, 90));
                QPainter painter(&image);
                painter.setRenderHint(QPainter::Antialiasing);
                painter.setTransform(place);
                draw(painter);
                return image;
            };
            const QImage expected = paint([&](QPainter& painter) {
                QPainterPath path;
                path.addText(0, QFontMetrics(font).ascent(), font, text);
                painter.fillPath(path, colour);
            });
            for (int round = 0; round < 2; ++round) {
                KtLabel label;
                label.setFont(font);
                label.setDefaultTextColor(colour);
                label.setPlainText(text);
                const QImage painted = paint([&](QPainter& painter) { label.paint(&painter, nullptr, nullptr); });
                QVERIFY2(painted == expected,
                    qPrintable(QStringLiteral("at %1, %2").arg(place.dx()).arg(place.dy())));
            }
        }
        QImage expected(260, 60, QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::transparent);
        {
            QPainter painter(&expected);
            painter.setRenderHint(QPainter::Antialiasing);
            QPainterPath path;
            path.addText(0, QFontMetrics(font).ascent(), font, text);
            painter.fillPath(path, colour);
        }
        if (text.trimmed().isEmpty())
            QCOMPARE(inked(expected), 0);
        else
            QVERIFY(inked(expected) > 10);
    }

    void transparentColourPaintsNothing()
    {
        KtLabel label;
        QFont font;
        font.setPixelSize(24);
        label.setFont(font);
        label.setDefaultTextColor(QColor(10, 20, 30, 0));
        label.setHtml(QStringLiteral("<b>5</b> %"));
        QCOMPARE(inked(paintLabel(label)), 0);
    }
};

QTEST_MAIN(KtLabelTest)
#include "KtLabel_test.moc"
