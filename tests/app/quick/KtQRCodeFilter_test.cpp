// The QR-code filter: camera frames of every pixel format it converts, handed over through a video
// sink as a camera would; image files one at a time and in lists on a worker thread; the processor
// and enabled properties; the choice of a camera format; and destruction while it waits or works.
// Codes are drawn by libqrencode (and an EAN-13 barcode by zint).

#include "bridge/BridgeTesting.h"
#include "bridge/WorkerSemaphore.h"
#include "quick/GreyConversion.h"
#include "quick/KtQRBackupProcessor.h"
#include "quick/KtQRCodeFilter.h"
#include "quick/KtQRTextProcessor.h"
#include "quick/QRTesting.h"
#include "support/ProgramTesting.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

using PixelFormat = QVideoFrameFormat::PixelFormat;
// Registers the enum with Qt's meta-type system, through which addColumn and QFETCH carry the
// formats of the data tables.
Q_DECLARE_METATYPE(QVideoFrameFormat::PixelFormat)

namespace {

// The grey value g of a picture's pixel written as one pixel of the format. A dark pixel of a
// premultiplied format is written fully transparent over white when transparentDark is set.
void writePixel(uchar* row, int x, uchar g, PixelFormat format, bool transparentDark)
{
    using F = QVideoFrameFormat;
    // Only exact black turns transparent: a grey of 1 is still written opaque. The flag matters to
    // the four-byte formats below; the luma formats have no alpha and ignore it.
    const bool clear = transparentDark && g == 0;
    switch (format) {
    case F::Format_ARGB8888:
    case F::Format_XRGB8888:
    case F::Format_ARGB8888_Premultiplied: {
        // Alpha comes first in memory. A clear pixel becomes 0, 255, 255, 255: its colour bytes
        // exceed its alpha, so a reader that looks at the colours alone sees white.
        const uchar pixel[4] = { uchar(clear ? 0 : 255), uchar(clear ? 255 : g), uchar(clear ? 255 : g),
            uchar(clear ? 255 : g) };
        std::memcpy(row + 4 * x, pixel, 4);
        break;
    }
    case F::Format_BGRA8888:
    case F::Format_BGRX8888:
    case F::Format_BGRA8888_Premultiplied:
    case F::Format_RGBA8888:
    case F::Format_RGBX8888: {
        // Alpha, or the unused byte, comes last. One case serves both the BGR and the RGB orders
        // because a grey pixel has three equal colour bytes.
        const uchar pixel[4] = { uchar(clear ? 255 : g), uchar(clear ? 255 : g), uchar(clear ? 255 : g),
            uchar(clear ? 0 : 255) };
        std::memcpy(row + 4 * x, pixel, 4);
        break;
    }
    case F::Format_Y16: {
        // Multiplying by 257 repeats the byte in both halves and spreads 0..255 over 0..65535:
        // 0xa5 becomes 0xa5a5, so the high byte gives the grey value back.
        const quint16 value = quint16(g * 257);
        qToLittleEndian(value, row + 2 * x);
        break;
    }
    case F::Format_YUYV:
        // Two bytes per pixel, the luma in the even one. The odd byte holds chroma, and 128 there
        // means no colour. UYVY below is the same with the bytes swapped.
        row[2 * x] = g;
        row[2 * x + 1] = 128;
        break;
    case F::Format_UYVY:
        row[2 * x] = 128;
        row[2 * x + 1] = g;
        break;
    // The planar and semi-planar formats and Y8 come here. So do the formats the filter has no
    // conversion for; their tests expect an error and no decoding, so what the pixels hold does
    // not matter for them.
    default: // one luma byte per pixel
        row[x] = g;
        break;
    }
}

// A frame of the format showing a grey picture, filled by hand as a camera would fill it: padding
// bytes at the ends of the lines hold noise, other planes a neutral chroma.
QVideoFrame frameOf(const QImage& picture, PixelFormat format, bool bottomToTop = false, bool transparentDark = false)
{
    // The picture must be 8-bit greyscale, since its lines are read below as one byte per pixel.
    // The direction is set before the frame is made from the format, so that the frame carries it
    // to the reader.
    QVideoFrameFormat surface(picture.size(), format);
    if (bottomToTop)
        surface.setScanLineDirection(QVideoFrameFormat::BottomToTop);
    QVideoFrame frame(surface);
    // A frame that cannot be mapped comes back as an invalid one, which decodesOnce turns into a
    // test failure through isValid().
    if (!frame.map(QVideoFrame::WriteOnly))
        return {};
    // Formats with a single plane skip this loop. For the others 128 is neutral chroma, so the
    // frame also looks grey when it is turned into an image for the screenshot.
    for (int plane = 1; plane < frame.planeCount(); ++plane)
        std::memset(frame.bits(plane), 128, std::size_t(frame.mappedBytes(plane)));
    uchar* bits = frame.bits(0);
    // The noise goes in first and the pixels overwrite it, so it survives only in the padding. A
    // reader that took lines to be as long as their pixels, instead of using bytesPerLine, would
    // run into it.
    std::memset(bits, 0x5a, std::size_t(frame.mappedBytes(0)));
    const int height = picture.height();
    for (int y = 0; y < height; ++y) {
        const uchar* source = picture.constScanLine(y);
        uchar* row = bits + qsizetype(frame.bytesPerLine(0)) * (bottomToTop ? height - 1 - y : y);
        for (int x = 0; x < picture.width(); ++x)
            writePixel(row, x, source[x], format, transparentDark);
    }
    // The write mapping has to end before the frame is handed on, because a frame mapped for
    // writing cannot be mapped again by its reader.
    frame.unmap();
    return frame;
}

QImage blankImage(QSize size, int value)
{
    QImage image(size, QImage::Format_Grayscale8);
    image.fill(value);
    return image;
}

QImage codePicture(const QByteArray& data, QSize size)
{
    // Gives an 8-bit grey picture of the wanted size with the code in it, the kind of picture
    // frameOf reads.
    return qrtest::qrImage(data, 6, size);
}

// Hands a frame over so that the frame loop decodes it exactly once. A frame that arrives while
// another is in flight is dropped, so frames are offered again until the loop has taken them: first
// a frame without a conversion (taken once error is 27), then the frame itself (taken once error
// is back to 0, before its decoding starts; offers made while it is decoded are dropped).
bool deliverOnce(QVideoSink& sink, KtQRCodeFilter& filter, const QVideoFrame& frame)
{
    // Built on the first call and shared by later ones. Its pixels are irrelevant: P010 has no
    // conversion, so the frame only serves to raise the error.
    static const QVideoFrame probe = frameOf(blankImage(QSize(16, 16), 0), QVideoFrameFormat::Format_P010);
    QElapsedTimer clock;
    clock.start();
    // Starting from the error is what gives the second loop its meaning. A new filter already
    // reports 0, so without this step that loop would end before the frame was offered even once.
    while (filter.error() != int(QVideoFrameFormat::Format_P010) + 1) {
        if (clock.elapsed() > 20000)
            return false;
        // The empty frame in between makes the next one a change: a sink that is given the frame
        // it already holds does not announce it again.
        sink.setVideoFrame(QVideoFrame());
        sink.setVideoFrame(probe);
        // qWait runs the event loop while it waits, so queued calls and signals are handled
        // between two offers.
        QTest::qWait(2);
    }
    while (filter.error() != 0) {
        // The clock is not restarted, so 40 seconds cover both loops, and at least 20 of them
        // remain for this one.
        if (clock.elapsed() > 40000)
            return false;
        sink.setVideoFrame(QVideoFrame());
        sink.setVideoFrame(frame);
        QTest::qWait(2);
    }
    return true;
}

// Waits until count codes came, then a little longer for any further one.
bool codesSettle(const QueuedSignalSpy& spy, int count)
{
    // Waiting for "at least" and then comparing for "exactly" catches a duplicate: with a count of
    // 1, a second code that arrives within the extra 100 ms makes the result false. Running into
    // the timeout gives false as well.
    if (!QTest::qWaitFor([&] { return spy.count() >= count; }, 60000))
        return false;
    QTest::qWait(100);
    return spy.count() == count;
}

// A new filter reading a sink decodes the frame once and reports data, once.
void decodesOnce(const QVideoFrame& frame, const QByteArray& data)
{
    // A failing QVERIFY or QCOMPARE leaves only this helper, not the test function that called it.
    // The callers therefore call it as their last step.
    QVERIFY(frame.isValid());
    KtQRCodeFilter filter;
    QVideoSink sink;
    // Selecting the same sink twice must not lead to a second report, which codesSettle would
    // notice below.
    filter.selectVideoSink(&sink);
    filter.selectVideoSink(&sink);
    // The spy has to exist before a frame is offered, or the code could be missed. At the end the
    // locals go in reverse order, so the sink is destroyed while the filter that reads it still
    // exists.
    QueuedSignalSpy codes(&filter, &KtQRCodeFilter::codeDetected);
    QVERIFY(deliverOnce(sink, filter, frame));
    QVERIFY(codesSettle(codes, 1));
    QCOMPARE(codes.at(0).at(0).toByteArray(), data);
}

QString fileLink(const QString& path)
{
    // The filter takes links and not paths: the row "plain path" of imageFilesThatDoNotLoad
    // expects the bare path of an existing file to be refused.
    return QUrl::fromLocalFile(path).toString();
}

} // namespace

// Qt Test runs initTestCase first and then the slots in the order of their declaration, calling a
// slot's _data function before it to fill the table. Each test makes its own filter; what the
// tests share is the folder for the pictures and the process-wide worker semaphore.
class KtQRCodeFilterTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void framesOfEveryConvertedFormat_data();
    void framesOfEveryConvertedFormat();
    void transparentPremultipliedPixelsAreBlack_data();
    void transparentPremultipliedPixelsAreBlack();
    void greyValuesByFormat_data();
    void greyValuesByFormat();
    void shortPlaneIsNotConverted_data();
    void shortPlaneIsNotConverted();
    void formatWithoutConversionSetsError_data();
    void formatWithoutConversionSetsError();
    void errorClearsWithAConvertedFrame();
    void disabledFilterDropsFrames();
    void framesDuringDecodingAreDropped();
    void frameWithoutCodeEmitsNothing();
    void eanBarcodeThroughZbarOnly();
    void imageFileWithOneCode();
    void imageFilesThatDoNotLoad_data();
    void imageFilesThatDoNotLoad();
    void imageListReportsEachFile();
    void backupRoundTripThroughImageList_data();
    void backupRoundTripThroughImageList();
    void processorConnectsOnce();
    void destroyedProcessorIsForgotten();
    void optimalWidth_data();
    void optimalWidth();
    void destructionWhileLoopWaits();
    void destructionWhileListRuns();
    void destructionWhileListWaitsForPermit();

private:
    // The folder and the pictures in it are removed when the test object is destroyed. Writing a
    // name again replaces the file, as the two rows of the backup test do with part1.png to
    // part3.png.
    QTemporaryDir dir;
    QString writeCode(const QString& name, const QByteArray& data);
};

void KtQRCodeFilterTest::initTestCase()
{
    // A failure in initTestCase keeps the test functions from running, so they can rely on the
    // folder.
    QVERIFY(dir.isValid());
}

QString KtQRCodeFilterTest::writeCode(const QString& name, const QByteArray& data)
{
    // Gives the path of the written picture, or an empty string when drawing or saving failed.
    // fileLink keeps an empty path empty, and the filter is expected to refuse an empty link, so a
    // caller that needs the code fails at its first check of the result.
    const QString path = dir.filePath(name);
    const QImage image = qrtest::qrImage(data, 4);
    return !image.isNull() && image.save(path, "PNG") ? path : QString();
}

void KtQRCodeFilterTest::framesOfEveryConvertedFormat_data()
{
    using F = QVideoFrameFormat;
    QTest::addColumn<PixelFormat>("format");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("bottomToTop");
    // These 17 formats, two sizes and two line directions make 68 rows.
    const PixelFormat formats[] = { F::Format_ARGB8888, F::Format_ARGB8888_Premultiplied, F::Format_XRGB8888,
        F::Format_BGRA8888, F::Format_BGRA8888_Premultiplied, F::Format_BGRX8888, F::Format_RGBA8888,
        F::Format_RGBX8888, F::Format_YUV420P, F::Format_YUV422P, F::Format_YV12, F::Format_UYVY, F::Format_YUYV,
        F::Format_NV12, F::Format_NV21, F::Format_Y8, F::Format_Y16 };
    for (PixelFormat format : formats) {
        const QString name = QStringLiteral("format %1").arg(int(format));
        // The second size is odd both ways, so halved chroma planes do not divide evenly and the
        // lines of one-byte formats are not a multiple of four bytes long.
        for (const QSize size : { QSize(1440, 1080), QSize(1001, 757) }) {
            for (bool bottomToTop : { false, true }) {
                const QString row = QStringLiteral("%1 %2x%3%4")
                                        .arg(name)
                                        .arg(size.width())
                                        .arg(size.height())
                                        .arg(bottomToTop ? " bottom up" : "");
                QTest::newRow(qPrintable(row)) << format << size << bottomToTop;
            }
        }
    }
}

void KtQRCodeFilterTest::framesOfEveryConvertedFormat()
{
    QFETCH(PixelFormat, format);
    QFETCH(QSize, size);
    QFETCH(bool, bottomToTop);
    // The format's number is part of the encoded data, so a code that belonged to another format's
    // frame would not compare equal.
    const QByteArray data = qrtest::writeParts(QByteArray("frame of format ") + QByteArray::number(int(format)), 1).at(0);
    const QImage picture = codePicture(data, size);
    const QVideoFrame frame = frameOf(picture, format, bottomToTop);
    if (format == QVideoFrameFormat::Format_NV12 && !bottomToTop && size.width() == 1440) {
        // What the camera would show, for a person to look at.
        ktest::saveScreenshot(frame.toImage(), QStringLiteral("nv12-frame"));
    }
    decodesOnce(frame, data);
}

void KtQRCodeFilterTest::transparentPremultipliedPixelsAreBlack_data()
{
    QTest::addColumn<PixelFormat>("format");
    QTest::newRow("ARGB premultiplied") << QVideoFrameFormat::Format_ARGB8888_Premultiplied;
    QTest::newRow("BGRA premultiplied") << QVideoFrameFormat::Format_BGRA8888_Premultiplied;
}

void KtQRCodeFilterTest::transparentPremultipliedPixelsAreBlack()
{
    // The dark modules are transparent white: read as colours they would vanish into the white.
    QFETCH(PixelFormat, format);
    // A premultiplied pixel with alpha 0 contributes no light, whatever its colour bytes say. The
    // two flags passed below are bottomToTop, off, and transparentDark, on.
    const QByteArray data("transparent modules");
    decodesOnce(frameOf(codePicture(data, QSize(640, 480)), format, false, true), data);
}

void KtQRCodeFilterTest::greyValuesByFormat_data()
{
    using F = QVideoFrameFormat;
    // The three weights add up to 1024, so a pixel with equal colours keeps its value: the RGBX
    // row of 0x64 gives 100.
    QTest::addColumn<PixelFormat>("format");
    QTest::addColumn<QByteArray>("pixel");
    QTest::addColumn<int>("grey");
    // (306 R + 601 G + 117 B + 512) >> 10
    QTest::newRow("ARGB red") << F::Format_ARGB8888 << QByteArray("\x10\xff\x00\x00", 4) << 76;
    // Blue alone: 117 * 255 + 512 = 30347, and shifted right by 10 that is 29.
    QTest::newRow("XRGB blue") << F::Format_XRGB8888 << QByteArray("\x00\x00\x00\xff", 4) << 29;
    // The alpha byte is 0 here and the grey still comes out as 150: outside the premultiplied
    // formats alpha does not count.
    QTest::newRow("BGRA green") << F::Format_BGRA8888 << QByteArray("\x00\xff\x00\x00", 4) << 150;
    // In memory the order is blue 64, green 128, red 192: 58752 + 76928 + 7488 + 512 = 143680,
    // which shifts down to 140. With red and blue exchanged the result would differ.
    QTest::newRow("BGRX mixed") << F::Format_BGRX8888 << QByteArray("\x40\x80\xc0\x00", 4) << 140;
    // Premultiplied colours are divided by their alpha first: 64 * 255 / 128 = 127.5, cut to 127.
    QTest::newRow("ARGB premultiplied half") << F::Format_ARGB8888_Premultiplied << QByteArray("\x80\x40\x40\x40", 4)
                                             << 127;
    QTest::newRow("ARGB premultiplied clear") << F::Format_ARGB8888_Premultiplied
                                              << QByteArray("\x00\xff\xff\xff", 4) << 0;
    // A colour larger than its alpha: 255 * 255 / 16 is about 4064, and it has to be capped at 255
    // instead of wrapping round in a byte.
    QTest::newRow("BGRA premultiplied over range") << F::Format_BGRA8888_Premultiplied
                                                   << QByteArray("\xff\xff\xff\x10", 4) << 255;
    // With alpha 0 there is nothing to divide by, and the result is black even though the colour
    // bytes are 0x20.
    QTest::newRow("BGRA premultiplied clear") << F::Format_BGRA8888_Premultiplied << QByteArray("\x20\x20\x20\x00", 4)
                                              << 0;
    QTest::newRow("NV21 luma") << F::Format_NV21 << QByteArray("\x37", 1) << 0x37;
    // The byte 0x99 in this row and the next is chroma and must not show in the result.
    QTest::newRow("YUYV even byte") << F::Format_YUYV << QByteArray("\x21\x99", 2) << 0x21;
    QTest::newRow("UYVY odd byte") << F::Format_UYVY << QByteArray("\x99\x21", 2) << 0x21;
    QTest::newRow("Y8") << F::Format_Y8 << QByteArray("\xa5", 1) << 0xa5;
    QTest::newRow("RGBX") << F::Format_RGBX8888 << QByteArray("\x64\x64\x64\x00", 4) << 100;
}

void KtQRCodeFilterTest::greyValuesByFormat()
{
    // Three rows of two pixels in memory, lines padded with noise: the first row holds the pixel,
    // the others zero bytes, which are black in every format. Bottom up, the first row in memory
    // is the picture's last.
    QFETCH(PixelFormat, format);
    QFETCH(QByteArray, pixel);
    QFETCH(int, grey);
    const int bpp = int(pixel.size());
    // Three extra bytes end each line, so a four-byte pixel gives lines of 11 bytes and a plane of
    // 33, whose lines do not start at multiples of four.
    const int stride = 2 * bpp + 3;
    QByteArray plane(3 * stride, '\x77');
    for (int row = 0; row < 3; ++row) {
        for (int x = 0; x < 2; ++x) {
            char* at = plane.data() + row * stride + x * bpp;
            if (row == 0)
                std::memcpy(at, pixel.constData(), std::size_t(bpp));
            else
                std::memset(at, 0, std::size_t(bpp));
        }
    }
    const auto g = uchar(grey);
    for (bool bottomToTop : { false, true }) {
        // The result is packed without padding, one byte per pixel from the top line down: 2 * 3 =
        // 6 values for either direction.
        std::vector<uchar> out;
        QCOMPARE(greyconversion::fromPlane(reinterpret_cast<const uchar*>(plane.constData()), plane.size(), 2, 3,
                     stride, format, bottomToTop, out),
            greyconversion::Outcome::Converted);
        const std::vector<uchar> expected
            = bottomToTop ? std::vector<uchar>{ 0, 0, 0, 0, g, g } : std::vector<uchar>{ g, g, 0, 0, 0, 0 };
        QCOMPARE(out, expected);
    }
}

void KtQRCodeFilterTest::shortPlaneIsNotConverted_data()
{
    using F = QVideoFrameFormat;
    QTest::addColumn<PixelFormat>("format");
    QTest::addColumn<int>("bytesPerLine");
    QTest::addColumn<int>("missing");
    // The picture is 10 by 4 pixels. XRGB needs 40 bytes a line and 160 in all; this row offers
    // 159, the next one lines of 39.
    QTest::newRow("XRGB one byte short") << F::Format_XRGB8888 << 40 << 1;
    QTest::newRow("XRGB line narrower than its pixels") << F::Format_XRGB8888 << 39 << 0;
    // The pixels alone would fit: three lines of 16 and ten bytes of the fourth are 58, and 63 are
    // there. The refusal shows that the plane must hold bytesPerLine * height, the last line's
    // padding included.
    QTest::newRow("NV12 one byte short") << F::Format_NV12 << 16 << 1;
    QTest::newRow("YUYV line narrower than its pixels") << F::Format_YUYV << 19 << 0;
    // Lines of 32 bytes are wide enough for ten 16-bit pixels, but the plane holds 96 bytes, three
    // lines instead of four.
    QTest::newRow("Y16 one line short") << F::Format_Y16 << 32 << 32;
    QTest::newRow("RGBA line narrower than its pixels") << F::Format_RGBA8888 << 36 << 0;
    QTest::newRow("zero bytes per line") << F::Format_Y8 << 0 << 0;
}

void KtQRCodeFilterTest::shortPlaneIsNotConverted()
{
    QFETCH(PixelFormat, format);
    QFETCH(int, bytesPerLine);
    QFETCH(int, missing);
    const int width = 10;
    const int height = 4;
    const QByteArray plane(qMax(0, bytesPerLine * height - missing), '\x10');
    // Three nines stand in the output beforehand. A refused plane must leave them as they are, in
    // size and in content, so a caller can rely on its buffer after a refusal.
    std::vector<uchar> out(3, 9);
    QCOMPARE(greyconversion::fromPlane(reinterpret_cast<const uchar*>(plane.constData()), plane.size(), width, height,
                 bytesPerLine, format, false, out),
        greyconversion::Outcome::NotConverted);
    QCOMPARE(out, std::vector<uchar>(3, 9));
}

void KtQRCodeFilterTest::formatWithoutConversionSetsError_data()
{
    using F = QVideoFrameFormat;
    QTest::addColumn<PixelFormat>("format");
    for (PixelFormat format : { F::Format_ABGR8888, F::Format_XBGR8888, F::Format_AYUV, F::Format_AYUV_Premultiplied,
             F::Format_IMC1, F::Format_IMC2, F::Format_IMC3, F::Format_IMC4, F::Format_P010, F::Format_P016,
             F::Format_Jpeg, F::Format_YUV420P10 })
        QTest::newRow(qPrintable(QStringLiteral("format %1").arg(int(format)))) << format;
}

void KtQRCodeFilterTest::formatWithoutConversionSetsError()
{
    QFETCH(PixelFormat, format);
    KtQRCodeFilter filter;
    QVideoSink sink;
    filter.selectVideoSink(&sink);
    QueuedSignalSpy changes(&filter, &KtQRCodeFilter::errorChanged);
    QueuedSignalSpy codes(&filter, &KtQRCodeFilter::codeDetected);
    // The frame shows a code, which is not decoded.
    const QVideoFrame frame = frameOf(codePicture("not decoded", QSize(320, 240)), format);
    QVERIFY(frame.isValid());
    // One offer is enough, because nothing is in flight in a new filter. deliverOnce would not do
    // here: it waits for the error to return to 0, which this frame does not cause.
    sink.setVideoFrame(frame);
    // The error is the format's number plus one, which leaves 0 for "no error"; P010, for example,
    // is reported as 27.
    QTRY_COMPARE(filter.error(), int(format) + 1);
    // errorChanged comes from the frame loop, queued.
    QTRY_COMPARE(changes.count(), 1);
    QTest::qWait(100);
    QCOMPARE(codes.count(), 0);
}

void KtQRCodeFilterTest::errorClearsWithAConvertedFrame()
{
    KtQRCodeFilter filter;
    QVideoSink sink;
    filter.selectVideoSink(&sink);
    QueuedSignalSpy changes(&filter, &KtQRCodeFilter::errorChanged);
    QueuedSignalSpy codes(&filter, &KtQRCodeFilter::codeDetected);
    const QImage picture = codePicture("after the error", QSize(640, 480));
    sink.setVideoFrame(frameOf(picture, QVideoFrameFormat::Format_P010));
    QTRY_COMPARE(filter.error(), 27);
    QTRY_COMPARE(changes.count(), 1);
    QCOMPARE(codes.count(), 0);
    // The error is 27 already, so deliverOnce goes straight to its second loop and offers only the
    // convertible frame. That gives exactly one more change, from 27 to 0.
    QVERIFY(deliverOnce(sink, filter, frameOf(picture, QVideoFrameFormat::Format_YUV420P)));
    QVERIFY(codesSettle(codes, 1));
    QTRY_COMPARE(changes.count(), 2);
    QCOMPARE(codes.at(0).at(0).toByteArray(), QByteArray("after the error"));
}

void KtQRCodeFilterTest::disabledFilterDropsFrames()
{
    KtQRCodeFilter filter;
    QVideoSink sink;
    filter.selectVideoSink(&sink);
    QSignalSpy enabledChanges(&filter, &KtQRCodeFilter::enabledChanged);
    QueuedSignalSpy codes(&filter, &KtQRCodeFilter::codeDetected);
    filter.setEnabled(false);
    // Setting the value it already has must not announce a change.
    filter.setEnabled(false);
    QCOMPARE(enabledChanges.count(), 1);
    QVERIFY(!filter.isEnabled());
    const QVideoFrame frame = frameOf(codePicture("while disabled", QSize(640, 480)), QVideoFrameFormat::Format_NV12);
    const QVideoFrame p010 = frameOf(blankImage(QSize(16, 16), 0), QVideoFrameFormat::Format_P010);
    // The two frames would betray themselves in different ways, one by a code and the other by the
    // error 27. Taking turns also makes each of them a new frame for the sink.
    for (int i = 0; i < 20; ++i) {
        sink.setVideoFrame(i % 2 ? frame : p010);
        QTest::qWait(10);
    }
    QCOMPARE(codes.count(), 0);
    QCOMPARE(filter.error(), 0);
    // The sink stays selected while the filter is disabled: frames are taken again without another
    // selectVideoSink.
    filter.setEnabled(true);
    QCOMPARE(enabledChanges.count(), 2);
    QVERIFY(deliverOnce(sink, filter, frame));
    QVERIFY(codesSettle(codes, 1));
}

void KtQRCodeFilterTest::framesDuringDecodingAreDropped()
{
    KtQRCodeFilter filter;
    QVideoSink sink;
    filter.selectVideoSink(&sink);
    QueuedSignalSpy codes(&filter, &KtQRCodeFilter::codeDetected);
    // A large picture keeps the decoder busy longer, so the two later frames arrive while it still
    // works.
    const QSize size(1440, 1080);
    const QVideoFrame taken = frameOf(codePicture("taken", size), QVideoFrameFormat::Format_NV12);
    const QVideoFrame later = frameOf(codePicture("dropped 1", size), QVideoFrameFormat::Format_NV12);
    const QVideoFrame last = frameOf(codePicture("dropped 2", size), QVideoFrameFormat::Format_NV21);
    QVERIFY(deliverOnce(sink, filter, taken));
    // The loop has just begun to decode the first frame: these come while it is in flight.
    sink.setVideoFrame(later);
    sink.setVideoFrame(last);
    QVERIFY(codesSettle(codes, 1));
    // Each frame carries a different text, so a late code would show both that a frame was wrongly
    // kept and which one it was.
    QTest::qWait(300);
    QCOMPARE(codes.count(), 1);
    QCOMPARE(codes.at(0).at(0).toByteArray(), QByteArray("taken"));
}

void KtQRCodeFilterTest::frameWithoutCodeEmitsNothing()
{
    const QImage blank = blankImage(QSize(1440, 1080), 200);
    KtQRCodeFilter filter;
    QVideoSink sink;
    filter.selectVideoSink(&sink);
    QueuedSignalSpy codes(&filter, &KtQRCodeFilter::codeDetected);
    QVERIFY(deliverOnce(sink, filter, frameOf(blank, QVideoFrameFormat::Format_XRGB8888)));
    // Another frame is taken only after the blank one was decoded.
    QVERIFY(deliverOnce(sink, filter, frameOf(blank, QVideoFrameFormat::Format_NV12)));
    // Here only the first blank frame is certain to be decoded, since the second may still be in
    // work. A code from that one would show in the last count of this test.
    QCOMPARE(codes.count(), 0);
    // Without a sink no frame arrives.
    filter.selectVideoSink(nullptr);
    sink.setVideoFrame(frameOf(codePicture("no sink", QSize(320, 240)), QVideoFrameFormat::Format_NV12));
    QTest::qWait(200);
    QCOMPARE(codes.count(), 0);
}

void KtQRCodeFilterTest::eanBarcodeThroughZbarOnly()
{
    const QString path = dir.filePath("ean13.png");
    QProcess zint;
    // The external program gets twelve digits and adds the check digit itself. Weighted 1 and 3 in
    // turn they sum to 83, so 7 completes the next ten, which is the last digit expected below.
    zint.start("zint", { "-b", "13", "-d", "590123412345", "-o", path });
    QVERIFY(zint.waitForFinished(20000));
    QCOMPARE(zint.exitCode(), 0);
    KtQRCodeFilter filter;
    // A plain spy is enough for a single file: addImageFromPath emits before it returns, on the
    // caller's thread, so the count can be checked at once.
    QSignalSpy codes(&filter, &KtQRCodeFilter::codeDetected);
    QVERIFY(filter.addImageFromPath(fileLink(path)));
    QCOMPARE(codes.count(), 1);
    QCOMPARE(codes.at(0).at(0).toByteArray(), QByteArray("5901234123457"));
}

void KtQRCodeFilterTest::imageFileWithOneCode()
{
    // The payload ends in a zero byte and two bytes above 0x7f, which would be cut off or changed
    // if the code went through a text conversion. The explicit length 3 keeps the zero byte in the
    // literal.
    const QByteArray data = qrtest::writeParts(QByteArray(200, '\x01') + QByteArray("\0\xff\x80", 3), 2).at(0);
    const QString path = writeCode("one.png", data);
    KtQRCodeFilter filter;
    KtQRTextProcessor processor;
    filter.setProcessor(&processor);
    QSignalSpy codes(&filter, &KtQRCodeFilter::codeDetected);
    QSignalSpy texts(&processor, &KtQRTextProcessor::codeProcessed);
    QVERIFY(filter.addImageFromPath(fileLink(path)));
    // Both readers see the code: it is reported once, and reaches the processor at once.
    QCOMPARE(codes.count(), 1);
    QCOMPARE(codes.at(0).at(0).toByteArray(), data);
    QCOMPARE(texts.count(), 1);
    // The text processor hands on only the leading word of the part, while codeDetected above
    // carries every byte.
    QCOMPARE(texts.at(0).at(0).toString(), QStringLiteral("KETTARA"));
}

void KtQRCodeFilterTest::imageFilesThatDoNotLoad_data()
{
    QTest::addColumn<QString>("link");
    QTest::newRow("missing file") << fileLink(dir.filePath("missing.png"));
    // The file exists and holds a code, so it is the missing scheme that makes the filter refuse
    // it.
    QTest::newRow("plain path") << writeCode("plain.png", "plain");
    QTest::newRow("missing resource") << QStringLiteral("qrc:/nothing/here.png");
    QTest::newRow("http link") << QStringLiteral("http://127.0.0.1:1/code.png");
    QTest::newRow("empty") << QString();
}

void KtQRCodeFilterTest::imageFilesThatDoNotLoad()
{
    QFETCH(QString, link);
    KtQRCodeFilter filter;
    QSignalSpy codes(&filter, &KtQRCodeFilter::codeDetected);
    QVERIFY(!filter.addImageFromPath(link));
    QCOMPARE(codes.count(), 0);
}

void KtQRCodeFilterTest::imageListReportsEachFile()
{
    const QString first = writeCode("first.png", "first");
    const QString broken = dir.filePath("broken.png");
    {
        // The block ends the file's life here, which closes it and writes its bytes out before the
        // filter reads it.
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("\x89PNG but not really");
    }
    const QImage blank = blankImage(QSize(200, 200), 255);
    const QString empty = dir.filePath("blank.png");
    QVERIFY(blank.save(empty));
    const QString third = writeCode("third.png", "third");

    KtQRCodeFilter filter;
    QueuedSignalSpy added(&filter, &KtQRCodeFilter::imagesAdded);
    QueuedSignalSpy codes(&filter, &KtQRCodeFilter::codeDetected);
    filter.addImagesFromPath({ fileLink(first), fileLink(broken), fileLink(third) });
    QTRY_COMPARE_WITH_TIMEOUT(added.count(), 3, 30000);
    // The arguments are the file's index, the number of files in the list and whether a code was
    // found. A file that does not load is reported with false and does not stop the files after
    // it.
    QCOMPARE(added.at(0), (QVariantList{ 0, 3, true }));
    QCOMPARE(added.at(1), (QVariantList{ 1, 3, false }));
    QCOMPARE(added.at(2), (QVariantList{ 2, 3, true }));
    QCOMPARE(codes.count(), 2);
    QCOMPARE(codes.at(0).at(0).toByteArray(), QByteArray("first"));
    QCOMPARE(codes.at(1).at(0).toByteArray(), QByteArray("third"));

    // A picture without a code, and QUrl entries as a file dialog hands them over.
    added.clear();
    filter.addImagesFromPath({ QUrl::fromLocalFile(empty), QUrl::fromLocalFile(first) });
    QTRY_COMPARE_WITH_TIMEOUT(added.count(), 2, 30000);
    QCOMPARE(added.at(0), (QVariantList{ 0, 2, false }));
    QCOMPARE(added.at(1), (QVariantList{ 1, 2, true }));
    // An empty list emits no report at all, so the count stays at 2.
    filter.addImagesFromPath({});
    QTest::qWait(100);
    QCOMPARE(added.count(), 2);
}

void KtQRCodeFilterTest::backupRoundTripThroughImageList_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("random") << qrtest::randomBytes(600, ktest::rng());
    // ZBar reads every symbology: in the picture of this set's second part it also finds an EAN-8.
    std::mt19937_64 seeded(4732651407105388717ULL);
    // The engine yields the same sequence for a seed on every platform, so this row draws the same
    // pictures on each run. The stray code expected at the end of the test depends on the seed and
    // on how randomBytes uses the engine.
    QTest::newRow("a linear barcode inside a part") << qrtest::randomBytes(600, seeded);
}

void KtQRCodeFilterTest::backupRoundTripThroughImageList()
{
    QFETCH(QByteArray, data);
    const QList<QByteArray> parts = qrtest::writeParts(data, 1);
    // A part holds up to 256 bytes of payload, so 600 bytes split into 256, 256 and 88.
    QCOMPARE(parts.size(), 3);
    QStringList links;
    for (int i = 0; i < 3; ++i)
        links << fileLink(writeCode(QStringLiteral("part%1.png").arg(i + 1), parts.at(i)));

    KtQRCodeFilter filter;
    KtQRBackupProcessor processor;
    filter.setProcessor(&processor);
    QueuedSignalSpy added(&filter, &KtQRCodeFilter::imagesAdded);
    QueuedSignalSpy codes(&filter, &KtQRCodeFilter::codeDetected);
    QSignalSpy complete(&processor, &KtQRBackupProcessor::completeChanged);
    QSignalSpy errors(&processor, &KtQRBackupProcessor::errorDetected);
    QList<bool> completeAfterEach;
    // The processor is the context object, so the lambda runs in its thread, behind the codes that
    // were queued before the report. complete() is therefore read after the file's own code has
    // been processed.
    connect(&filter, &KtQRCodeFilter::imagesAdded, &processor, [&] { completeAfterEach << processor.complete(); });
    // The parts go in as third, first, second: the set must come together in any order and be
    // complete only with the last file.
    filter.addImagesFromPath({ links.at(2), links.at(0), links.at(1) });
    QTRY_COMPARE_WITH_TIMEOUT(completeAfterEach.size(), 3, 30000);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(added.at(i), (QVariantList{ i, 3, true }));
    // Codes and image reports are queued in the order they were emitted.
    QCOMPARE(completeAfterEach, (QList<bool>{ false, false, true }));
    QCOMPARE(complete.count(), 1);
    QCOMPARE(processor.backupData(), data);
    // Each part is read once and accepted; a linear barcode read beside a part is no backup
    // part, is refused as such, and leaves the set alone.
    QList<QByteArray> strays;
    // Sorts what was read into the three parts and the rest. The codes of the random row are not
    // known beforehand, so the checks below hold with or without strays.
    for (const QVariantList& code : std::as_const(codes)) {
        const QByteArray bytes = code.at(0).toByteArray();
        if (!parts.contains(bytes))
            strays << bytes;
    }
    QCOMPARE(codes.size() - strays.size(), 3);
    // Each stray causes one refusal and the parts cause none, which is why the two lists can be
    // compared index by index below.
    QCOMPARE(errors.count(), strays.size());
    for (qsizetype i = 0; i < strays.size(); ++i) {
        QVERIFY2(strays.at(i).size() <= 14 && !strays.at(i).startsWith("KETTARA"), strays.at(i).toHex().constData());
        QCOMPARE(errors.at(i).at(0).value<KtInfo::RestoreErrorE>(), KtInfo::RE_notBackup);
    }
    // Only the seeded row promises a stray: exactly one, with these digits.
    if (QByteArray(QTest::currentDataTag()) != "random")
        QCOMPARE(strays, QList<QByteArray>{ "02599938" });
}

void KtQRCodeFilterTest::processorConnectsOnce()
{
    const QString path = writeCode("processor.png", "to the processor");
    KtQRCodeFilter filter;
    KtQRTextProcessor processor;
    QSignalSpy changes(&filter, &KtQRCodeFilter::processorChanged);
    QSignalSpy texts(&processor, &KtQRTextProcessor::codeProcessed);
    filter.setProcessor(&processor);
    // A second connection would deliver the code twice; the single text after the image shows that
    // there is just one.
    filter.setProcessor(&processor);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(filter.processor(), &processor);
    QVERIFY(filter.addImageFromPath(fileLink(path)));
    QCOMPARE(texts.count(), 1);

    filter.setProcessor(nullptr);
    QCOMPARE(changes.count(), 2);
    QSignalSpy codes(&filter, &KtQRCodeFilter::codeDetected);
    QVERIFY(filter.addImageFromPath(fileLink(path)));
    // Without a processor the filter still reads and reports the code; the first processor's count
    // stays where it was.
    QCOMPARE(codes.count(), 1);
    QCOMPARE(texts.count(), 1);

    // Another processor takes the place of the first.
    KtQRTextProcessor second;
    QSignalSpy secondTexts(&second, &KtQRTextProcessor::codeProcessed);
    filter.setProcessor(&processor);
    filter.setProcessor(&second);
    QVERIFY(filter.addImageFromPath(fileLink(path)));
    // This is still the text of the first image: replacing a processor has to disconnect the old
    // one as well as connect the new one.
    QCOMPARE(texts.count(), 1);
    QCOMPARE(secondTexts.count(), 1);
}

void KtQRCodeFilterTest::destroyedProcessorIsForgotten()
{
    const QString path = writeCode("gone.png", "gone");
    KtQRCodeFilter filter;
    auto processor = std::make_unique<KtQRTextProcessor>();
    filter.setProcessor(processor.get());
    // The filter does not own its processor. When the processor is destroyed first, the filter
    // must drop its pointer, and reading an image afterwards must work with nobody listening.
    processor.reset();
    QCOMPARE(filter.processor(), nullptr);
    QVERIFY(filter.addImageFromPath(fileLink(path)));
    KtQRTextProcessor next;
    filter.setProcessor(&next);
    QCOMPARE(filter.processor(), &next);
}

void KtQRCodeFilterTest::optimalWidth_data()
{
    QTest::addColumn<QList<int>>("widths");
    QTest::addColumn<double>("preferred");
    QTest::addColumn<int>("index");
    const QList<int> camera{ 640, 1280, 1920 };
    // The distance to 800 itself would pick 640, index 0. Measured from 1440, the width 1280 is
    // 160 away and 1920 is 480 away, hence index 1.
    QTest::newRow("800 gives the 1440 target") << camera << 800.0 << 1;
    QTest::newRow("1900") << camera << 1900.0 << 2;
    QTest::newRow("1440") << camera << 1440.0 << 1;
    // From 1600 both 1280 and 1920 are 320 away and the first wins. Without the cut, 1600.9 would
    // be nearer to 1920.
    QTest::newRow("1600.9 is cut to 1600: a tie keeps the first") << camera << 1600.9 << 1;
    QTest::newRow("ties keep the first") << QList<int>{ 1340, 1540, 1340 } << 0.0 << 0;
    QTest::newRow("no formats") << QList<int>() << 1900.0 << -1;
    // The width is 198560 away from the target, past the limit of 100000, so it counts as no match
    // although it is the only one.
    QTest::newRow("none within 100000") << QList<int>{ 200000 } << 1440.0 << -1;
    QTest::newRow("not a number") << camera << std::nan("") << 1;
    // The preferred width must be capped before it becomes an int; the width next to the largest
    // int is then only 5 away.
    QTest::newRow("beyond int") << QList<int>{ 1920, std::numeric_limits<int>::max() - 5 } << 1e300 << 1;
    QTest::newRow("negative") << camera << -5.0 << 1;
    QTest::newRow("1000 gives the 1440 target") << camera << 1000.0 << 1;
    QTest::newRow("2000") << camera << 2000.0 << 2;
    QTest::newRow("1280 and 1600, both 160 from 1440: the first") << QList<int>{ 1280, 1600 } << 1000.0 << 0;
    // This order tells the target from the preferred value: measured from 1000 the nearer width
    // would be 1280, index 1, while from 1440 the two tie and the first one wins.
    QTest::newRow("1600 and 1280: the first again") << QList<int>{ 1600, 1280 } << 1000.0 << 0;
}

void KtQRCodeFilterTest::optimalWidth()
{
    QFETCH(QList<int>, widths);
    QFETCH(double, preferred);
    QFETCH(int, index);
    QCOMPARE(KtQRCodeFilter::optimalWidthIndex(widths, preferred), index);
}

void KtQRCodeFilterTest::destructionWhileLoopWaits()
{
    auto filter = std::make_unique<KtQRCodeFilter>();
    QVideoSink sink;
    filter->selectVideoSink(&sink);
    // A null camera offers no formats, so a null format comes back.
    QCOMPARE(filter->optimalFormat(QCameraDevice(), 1900).isNull(), true);
    // Gives the frame loop time to reach its wait, so that destroying the filter has to wake it
    // up. The time limit below fails if the destructor sits out a long wait.
    QTest::qWait(50);
    QElapsedTimer clock;
    clock.start();
    filter.reset();
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    // The sink's frames no longer reach anything.
    sink.setVideoFrame(frameOf(codePicture("late", QSize(320, 240)), QVideoFrameFormat::Format_NV12));
}

void KtQRCodeFilterTest::destructionWhileListRuns()
{
    const QString big = dir.filePath("big.png");
    QVERIFY(codePicture("big", QSize(2000, 2000)).save(big));
    QVariantList list;
    // One large picture listed 200 times makes the list long enough to be still running when the
    // filter goes.
    for (int i = 0; i < 200; ++i)
        list << fileLink(big);
    auto filter = std::make_unique<KtQRCodeFilter>();
    QueuedSignalSpy added(filter.get(), &KtQRCodeFilter::imagesAdded);
    filter->addImagesFromPath(list);
    // The first report proves that the worker has started, so the filter is destroyed during the
    // list and not before it.
    QTRY_VERIFY_WITH_TIMEOUT(added.count() > 0, 30000);
    QElapsedTimer clock;
    clock.start();
    filter.reset();
    // The worker ends before its next image.
    QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
    QTest::qWait(50);
    // Fewer than 200 reports show that the list was cut short and not worked off inside the
    // destructor.
    QVERIFY(added.count() < 200);
}

void KtQRCodeFilterTest::destructionWhileListWaitsForPermit()
{
    const QString path = writeCode("permit.png", "permit");
    // Workers of earlier tests hand their permits back as their threads end.
    QTRY_COMPARE(workerSemaphore().available(), WorkerSemaphore::kPermits);
    int taken = 0;
    // Takes every permit without blocking. From here on, taken counts the permits this test holds
    // and has to give back.
    while (workerSemaphore().tryAcquire())
        ++taken;
    QCOMPARE(taken, WorkerSemaphore::kPermits);
    auto filter = std::make_unique<KtQRCodeFilter>();
    QueuedSignalSpy added(filter.get(), &KtQRCodeFilter::imagesAdded);
    // With every permit taken the list waits, and the caller does not.
    filter->addImagesFromPath({ fileLink(path) });
    // The list is already queued when addImagesFromPath returns, so the count can be checked
    // without waiting.
    QCOMPARE(workerSemaphore().waiting(), 1);
    QTest::qWait(100);
    QCOMPARE(added.count(), 0);
    // A permit handed back goes to the waiting list, and comes free again when it ends.
    workerSemaphore().release();
    // One permit has passed to the list's worker and is no longer this test's to release.
    --taken;
    QTRY_COMPARE_WITH_TIMEOUT(added.count(), 1, 30000);
    QCOMPARE(added.at(0), (QVariantList{ 0, 1, true }));
    // The worker gives its permit back only as its thread ends, which can be a little after its
    // report, hence the repeated check.
    QTRY_COMPARE(workerSemaphore().available(), 1);

    // Lists that still wait when the filter goes are forgotten.
    QVERIFY(workerSemaphore().tryAcquire());
    // With the free permit taken again nothing is left, and the next two lists have to wait.
    ++taken;
    filter->addImagesFromPath({ fileLink(path) });
    filter->addImagesFromPath({ fileLink(path) });
    QCOMPARE(workerSemaphore().waiting(), 2);
    QElapsedTimer clock;
    clock.start();
    filter.reset();
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(workerSemaphore().waiting(), 0);
    // The permits go back only after the filter and its waiting lists are gone, so they become
    // free instead of starting another list.
    for (; taken > 0; --taken)
        workerSemaphore().release();
    QCOMPARE(workerSemaphore().available(), WorkerSemaphore::kPermits);
    // The count is unchanged since the first list: neither of the two forgotten lists ran.
    QCOMPARE(added.count(), 1);
}

QTEST_MAIN(KtQRCodeFilterTest)
#include "KtQRCodeFilter_test.moc"
