// One 1440x1080 camera frame showing a backup part's QR code, as the QR-code filter handles it:
// the first plane copied out of the mapped frame, converted to grey and decoded by both readers
// (OursNV12, OursXRGB); beside ZBar and zxing-cpp alone, called directly on the ready grey
// picture with the same settings (ReferenceNV12, ReferenceXRGB).

#include "Ratio.h"

#include "quick/GreyConversion.h"
#include "quick/QRCodeReaders.h"
#include "quick/QRTesting.h"

#include <QGuiApplication>
#include <QVideoFrame>

// ZBar's C++ classes come before zxing-cpp's error macros, which share their names.
#include <zbar.h>

// Only the result's bytes are read; its texts in the library's coming UTF-8 form, whose header
// otherwise prints a notice on every build.
#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

#include <cstring>

namespace {

// 600 bytes of a fixed pattern, of which the first part written is what the code shows.
QByteArray payload()
{
    QByteArray data(600, '\0');
    // 131 is odd, so any 256 bytes in a row hold each byte value once (7, 138, 13 and so on).
    // Zeros and values above 127 are thus among them, and the data is not plain text.
    for (int i = 0; i < data.size(); ++i)
        data[i] = char((i * 131 + 7) & 0xff);
    return qrtest::writeParts(data, 1).at(0);
}

// Drawn once and shared, so both sides decode the same picture. The code below reads its lines as
// one byte per pixel, so it has to stay an 8-bit grey image.
const QImage& picture()
{
    static const QImage image = qrtest::qrImage(payload(), 6, QSize(1440, 1080));
    return image;
}

QVideoFrame frameOf(QVideoFrameFormat::PixelFormat format)
{
    const QImage& grey = picture();
    QVideoFrame frame(QVideoFrameFormat(grey.size(), format));
    frame.map(QVideoFrame::WriteOnly);
    // 128 is the neutral value of NV12's colour plane and leaves the frame grey. XRGB has a single
    // plane, so this loop does nothing for it.
    for (int plane = 1; plane < frame.planeCount(); ++plane)
        std::memset(frame.bits(plane), 128, std::size_t(frame.mappedBytes(plane)));
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* source = grey.constScanLine(y);
        // Lines are stepped by the frame's own line length, which may be longer than the visible
        // pixels.
        uchar* row = frame.bits(0) + qsizetype(frame.bytesPerLine(0)) * y;
        for (int x = 0; x < grey.width(); ++x) {
            if (format == QVideoFrameFormat::Format_NV12) {
                row[x] = source[x];
            } else {
                // The bytes lie in memory as X, R, G, B; three equal channels keep the grey, so
                // 200 becomes 255, 200, 200, 200.
                const uchar pixel[4] = { 255, source[x], source[x], source[x] };
                std::memcpy(row + 4 * x, pixel, 4);
            }
        }
    }
    frame.unmap();
    return frame;
}

void ours(benchmark::State& state, QVideoFrameFormat::PixelFormat format)
{
    // The frame is made before the loop and is not timed. The readers and both buffers are kept
    // over the iterations, so the buffers' memory can be reused.
    QVideoFrame frame = frameOf(format);
    QRCodeReaders readers;
    QByteArray bytes;
    std::vector<uchar> grey;
    for (auto _ : state) {
        frame.map(QVideoFrame::ReadOnly);
        // The whole plane is copied, line padding included: at least 1,555,200 bytes for NV12 and
        // four times that for XRGB. With its own copy the frame can be unmapped before the
        // decoding.
        bytes.resize(frame.mappedBytes(0));
        std::memcpy(bytes.data(), frame.bits(0), std::size_t(bytes.size()));
        // Read before unmap(), as the line length is only valid while the frame is mapped.
        const int bytesPerLine = frame.bytesPerLine(0);
        frame.unmap();
        greyconversion::fromPlane(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size(), frame.width(),
            frame.height(), bytesPerLine, format, false, grey);
        const QList<QByteArray> codes = readers.read(grey.data(), frame.width(), frame.height());
        // The picture holds one code, so an empty list or a second entry counts as a failure.
        if (codes.size() != 1)
            state.SkipWithError("the code was not read once");
        benchmark::DoNotOptimize(codes);
    }
}

// Takes no pixel format, because it starts from the grey picture: both reference entries do the
// same work.
void reference(benchmark::State& state)
{
    const QImage& grey = picture();
    const int width = grey.width();
    const int height = grey.height();
    std::vector<uchar> pixels(std::size_t(width) * std::size_t(height));
    // Copied line by line because QImage may pad its lines, while ZBar's Y800 format expects width
    // * height bytes without gaps.
    for (int y = 0; y < height; ++y)
        std::memcpy(pixels.data() + qsizetype(width) * y, grey.constScanLine(y), std::size_t(width));
    zbar::zbar_image_scanner_t* scanner = zbar::zbar_image_scanner_create();
    zbar::zbar_image_scanner_set_config(scanner, zbar::ZBAR_NONE, zbar::ZBAR_CFG_ENABLE, 1);
    // Binary mode makes ZBar hand out the raw bytes without converting them to text.
    zbar::zbar_image_scanner_set_config(scanner, zbar::ZBAR_QRCODE, zbar::ZBAR_CFG_BINARY, 1);
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode);
    for (auto _ : state) {
        zbar::zbar_image_t* image = zbar::zbar_image_create();
        zbar::zbar_image_set_format(image, zbar_fourcc('Y', '8', '0', '0'));
        zbar::zbar_image_set_size(image, unsigned(width), unsigned(height));
        // No cleanup handler is given, so the pixels stay the vector's: destroying the image
        // leaves them in place for zxing-cpp and the next iteration.
        zbar::zbar_image_set_data(image, pixels.data(), pixels.size(), nullptr);
        const int found = zbar::zbar_scan_image(scanner, image);
        zbar::zbar_image_destroy(image);
        const ZXing::Results results
            = ZXing::ReadBarcodes(ZXing::ImageView(pixels.data(), width, height, ZXing::ImageFormat::Lum, width, 1), hints);
        // ZBar returns the number of symbols, 0 for none and -1 for an error, so anything but 1 is
        // a failure.
        if (found != 1 || results.size() != 1)
            state.SkipWithError("the code was not read by both");
        benchmark::DoNotOptimize(results);
    }
    zbar::zbar_image_scanner_destroy(scanner);
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Registered at run time, as the pixel format is passed on as an argument. This has to come
    // before the benchmarks are run.
    benchmark::RegisterBenchmark("OursNV12", ours, QVideoFrameFormat::Format_NV12)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ReferenceNV12", reference)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("OursXRGB", ours, QVideoFrameFormat::Format_XRGB8888)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ReferenceXRGB", reference)->Unit(benchmark::kMillisecond);
    kbench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
