/*
 * Reads QR backup parts back from page pictures, PDFs and image providers, and hands them to QML
 * as maps whose ok flag tells whether the parts can be used. PDF pages are rendered to PNG,
 * cropped to the printed sheet and then read in the same way as saved page pictures, so the crop
 * has to match the layout's centimetre grid. Temporary folders made along the way belong to the
 * reader and are removed with it. Reading from an image provider works only when the reader's
 * parent is the QML engine.
 */
#include "support/QRPageReader.h"

#include "application/DataPartsTesting.h"
#include "quick/QRTesting.h"
#include "support/PrintDialogAnswer.h"
#include "support/ProgramTesting.h"
#include "support/QRPageCodes.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickImageProvider>

#include <algorithm>
#include <cmath>

namespace ktest {

QRPageReader::QRPageReader(QObject* parent)
    : QObject(parent)
{
}

QRPageReader::~QRPageReader() = default;

QString QRPageReader::newFolder()
{
    // The QTemporaryDir deletes its folder when destroyed, so it is kept in the member list for
    // the returned path to stay valid.
    folders_.push_back(std::make_unique<QTemporaryDir>());
    return folders_.back()->path();
}

QStringList QRPageReader::files(const QString& folder) const
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

QString QRPageReader::blockedFolder()
{
    const QString path = newFolder() + QStringLiteral("/not-a-folder");
    QFile file(path);
    // The one byte written proves that the plain file really exists; an empty path tells the
    // caller that the obstacle could not be made.
    if (!file.open(QIODevice::WriteOnly) || file.write("x") != 1)
        return {};
    return path;
}

QVariantMap QRPageReader::readImage(
    const QImage& page, int codes, double printRatio, const QString& name) const
{
    QString error;
    const std::optional<QStringList> parts = readPageCodes(page, codes, printRatio, name, &error);
    if (!parts)
        return { { "ok", false }, { "error", error } };
    return { { "ok", true }, { "parts", *parts } };
}

QVariantMap QRPageReader::readPage(const QString& path, int codes, double printRatio) const
{
    const QImage page(path);
    if (page.isNull())
        return { { "ok", false }, { "error", QStringLiteral("no picture at %1").arg(path) } };
    return readImage(page, codes, printRatio, QFileInfo(path).completeBaseName());
}

QVariantMap QRPageReader::readPdf(const QString& path, int codes)
{
    const QString folder = newFolder();
    if (!qrtest::run(QStringLiteral("pdftoppm"), { "-png", "-r", "150", path, folder + "/page" }))
        return { { "ok", false }, { "error", QStringLiteral("pdftoppm failed on %1").arg(path) } };
    QStringList parts;
    // pdftoppm pads page numbers with zeros to equal width, so the order by name is also the page
    // order.
    const QStringList pages = files(folder);
    for (int p = 0; p < pages.size() && parts.size() < codes; ++p) {
        QImage picture(folder + "/" + pages[p]);
        saveScreenshot(picture, "pdf-page-" + QString::number(p));
        // The printed page: the first and last dark rows and columns bound the sheet's content,
        // which spans the page's full width (its rules) and height (header to footer).
        const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
        // The bounds start inside out, so the first dark pixel sets all four. If x1 is still -1
        // after the scan, nothing dark was found, which is also how a picture that could not be
        // loaded ends up.
        int x0 = grey.width(), x1 = -1, y0 = grey.height(), y1 = -1;
        for (int y = 0; y < grey.height(); ++y) {
            const uchar* line = grey.constScanLine(y);
            for (int x = 0; x < grey.width(); ++x) {
                if (line[x] < 128) {
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                    y0 = std::min(y0, y);
                    y1 = std::max(y1, y);
                }
            }
        }
        if (x1 < 0)
            return { { "ok", false }, { "error", QStringLiteral("page %1 is blank").arg(p) } };
        // The header's rule lies 1 cm down the 29.7 cm sheet: the sheet starts 1 cm above the
        // first row that is dark nearly all the way across.
        const double unit = (x1 - x0 + 1) / 21.0;
        int rule = y0;
        for (int y = y0; y <= y1; ++y) {
            const uchar* line = grey.constScanLine(y);
            const auto dark = std::count_if(line + x0, line + x1 + 1, [](uchar v) { return v < 128; });
            // Whole numbers avoid rounding: on a sheet 1240 pixels wide, 1178 dark pixels are
            // enough. Text and codes leave more white than that. If no row qualifies, the first
            // dark row stands in for the rule.
            if (dark * 100 >= (x1 - x0 + 1) * 95) {
                rule = y;
                break;
            }
        }
        // At 1240 pixels across, a centimetre is about 59 pixels, so the sheet starts 59 rows
        // above the rule and is 1754 rows high.
        const QRect sheet(x0, rule - int(std::lround(unit)), x1 - x0 + 1, int(std::lround(29.7 * unit)));
        const QImage page = picture.copy(sheet);
        // A page holds at most 12 codes. For 14 codes the first page is asked for 12 and the
        // second for 2.
        const int onPage = std::min(12, codes - int(parts.size()));
        // The ratio cancels out in readPageCodes, which takes its scale from the picture's width,
        // so 114 also suits pages rendered at 150 dpi.
        const QVariantMap read = readImage(page, onPage, 114, "pdf-" + QString::number(p));
        if (!read.value("ok").toBool())
            return read;
        parts += read.value("parts").toStringList();
    }
    // The error text is filled in even on success ("14 of 14 codes read"), so callers must test ok
    // first. The page count covers the whole PDF, including pages after the last code needed.
    return { { "ok", parts.size() == codes }, { "parts", parts }, { "pages", int(pages.size()) },
        { "error", QStringLiteral("%1 of %2 codes read").arg(parts.size()).arg(codes) } };
}

QVariantMap QRPageReader::oracle(const QStringList& parts) const
{
    QList<QByteArray> bytes;
    for (const QString& part : parts)
        bytes.append(QByteArray::fromHex(part.toLatin1()));
    const QStringList lines = oracleOnParts(bytes);
    // value() gives an empty string for a missing line, so output that is too short shows up as
    // length 0 instead of an out-of-range access.
    const QByteArray payload = QByteArray::fromHex(lines.value(1).toLatin1());
    return { { "summary", lines.value(0) }, { "length", int(payload.size()) },
        { "sha256",
            QString::fromLatin1(QCryptographicHash::hash(payload, QCryptographicHash::Sha256).toHex()) } };
}

void QRPageReader::printToPdf(const QString& path) const
{
    DialogAnswer answer;
    answer.pdf = path;
    // The answer is only queued here and runs from the event loop after this method has returned,
    // so QML can go on to open the dialog. The lambda holds its own copy, as the local is gone by
    // then.
    QTimer::singleShot(0, [answer] { answerDialog(answer, 1200); });
}

QVariantMap QRPageReader::readShown(const QString& provider, int count, const QString& name) const
{
    auto* engine = qobject_cast<QQmlEngine*>(parent());
    // An unknown provider id and a provider of another type both end as null.
    auto* images = engine ? dynamic_cast<QQuickImageProvider*>(engine->imageProvider(provider)) : nullptr;
    if (!images)
        return { { "ok", false }, { "error", QStringLiteral("no image provider %1").arg(provider) } };
    QStringList pictures;
    const std::optional<QList<QByteArray>> parts = readShownParts(*images, count, name, &pictures);
    if (!parts)
        return { { "ok", false },
            { "error", QStringLiteral("the images of %1 could not be read").arg(provider) } };
    QStringList hex;
    for (const QByteArray& part : *parts)
        hex.append(QString::fromLatin1(part.toHex()));
    return { { "ok", true }, { "parts", hex }, { "pictures", pictures } };
}

void installQRPageReader(QQmlEngine* engine)
{
    // A context property does not take ownership; the engine as parent deletes the reader and lets
    // readShown find the image providers.
    engine->rootContext()->setContextProperty(QStringLiteral("qrPages"), new QRPageReader(engine));
}

} // namespace ktest
