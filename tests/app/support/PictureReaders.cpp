/*
 * Gives tests measurements of saved pictures and answers a print dialog for them. Each picture
 * method loads its file afresh, so calls do not depend on each other and a rewritten picture is
 * seen at once. Printing alone keeps state: printToFileNext has to come before the call that
 * blocks on the dialog, because answer runs from timers that fire in the dialog's event loop.
 */
#include "support/PictureReaders.h"

#include "quick/QRTesting.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTimer>

namespace ktest {

PictureReaders::PictureReaders(QObject* parent)
    : QObject(parent)
{
}

QVariantMap PictureReaders::readCodes(const QString& path) const
{
    const std::optional<QByteArray> zbar = qrtest::zbarimg(path);
    const std::optional<QByteArray> zxing = qrtest::zxingReader(path);
    QByteArray zbarText = zbar.value_or(QByteArray());
    // zbarimg ends its text with a line feed.
    if (zbarText.endsWith('\n'))
        zbarText.chop(1);
    return { { QStringLiteral("zbar"), QString::fromUtf8(zbarText) },
        { QStringLiteral("zxing"), QString::fromUtf8(zxing.value_or(QByteArray())) } };
}

bool PictureReaders::darkOnLight(const QString& from, const QString& to, int border, const QRectF& area) const
{
    // toAlignedRect rounds outwards: an area from x 10.4 to 20.2 takes in pixels 10 to 20.
    const QImage framed = qrtest::darkOnLight(QImage(from), area.toAlignedRect(), border);
    return !framed.isNull() && framed.save(to);
}

QVariantMap PictureReaders::size(const QString& path) const
{
    const QImage image(path);
    return { { QStringLiteral("width"), image.width() }, { QStringLiteral("height"), image.height() } };
}

int PictureReaders::grey(const QString& path, int x, int y) const
{
    const QImage image(path);
    // A picture that could not be loaded has no valid position, so it gives -1 as well.
    if (!image.valid(x, y))
        return -1;
    return qGray(image.pixel(x, y));
}

int PictureReaders::darkRows(const QString& path, int x0, int x1, int y0, int y1) const
{
    const QImage image = QImage(path).convertToFormat(QImage::Format_Grayscale8);
    int rows = 0;
    // y1 and x1 are exclusive: y0 = 10 and y1 = 12 look at rows 10 and 11. Clamping keeps the scan
    // inside the picture, and an unreadable one counts 0 rows.
    for (int y = std::max(0, y0); y < std::min(image.height(), y1); ++y) {
        const uchar* line = image.constScanLine(y);
        for (int x = std::max(0, x0); x < std::min(image.width(), x1); ++x) {
            if (line[x] < 128) {
                ++rows;
                break;
            }
        }
    }
    return rows;
}

QVariantMap PictureReaders::inkBox(const QString& path) const
{
    const QImage image = QImage(path).convertToFormat(QImage::Format_Grayscale8);
    int left = -1, top = -1, right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* line = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] >= 128)
                continue;
            // Rows come top down, so the first dark pixel fixes top and the last one bottom. Right
            // and bottom are inclusive: dark pixels at (3, 2) and (7, 5) give a box 5 wide and 4
            // high.
            left = left < 0 ? x : std::min(left, x);
            right = std::max(right, x);
            top = top < 0 ? y : top;
            bottom = y;
        }
    }
    return { { QStringLiteral("left"), left }, { QStringLiteral("top"), top },
        { QStringLiteral("right"), right }, { QStringLiteral("bottom"), bottom } };
}

void PictureReaders::printToFileNext(const QString& pdf)
{
    // Cleared at once, so that dialogAnswered() speaks of this print and not of an earlier one.
    answered_ = false;
    QTimer::singleShot(0, this, [this, pdf] { answer(pdf, 1200); });
}

// Looks again every 50 ms, and 1200 tries make the minute; when they run out, answered_ stays
// false.
void PictureReaders::answer(const QString& pdf, int triesLeft)
{
    auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    if (!dialog) {
        if (triesLeft > 0)
            QTimer::singleShot(50, this, [this, pdf, triesLeft] { answer(pdf, triesLeft - 1); });
        return;
    }
    if (auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"))) {
        // The loop does not stop at a match, so the last entry naming PDF wins.
        for (int i = 0; i < printers->count(); ++i)
            if (printers->itemText(i).contains(QLatin1String("PDF")))
                printers->setCurrentIndex(i);
    }
    if (auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename")))
        file->setText(pdf);
    // Set before accept(), so code that runs while the dialog closes already sees it.
    answered_ = true;
    dialog->accept();
}

void installPictureReaders(QQmlEngine* engine)
{
    engine->rootContext()->setContextProperty(QStringLiteral("pictureReaders"), new PictureReaders(engine));
}

} // namespace ktest
