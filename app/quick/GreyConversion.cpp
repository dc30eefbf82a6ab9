/*
 * Picks a route from the frame's pixel format, then walks the plane row by row into a tightly
 * packed grey buffer. fromPlane gets a Conversion from conversionOf, holds the plane's size and
 * stride against it before a byte is read, and hands over to convertRgb, copyLuma or fromImage.
 * The first two write into a buffer fromPlane has already sized, while fromImage sizes it itself.
 * Each route turns a bottom-up frame round by choosing the source row, so no second pass is
 * needed.
 */
#include "quick/GreyConversion.h"

#include <algorithm>
#include <cstring>

namespace greyconversion {

namespace {

// Byte offsets of red, green, blue and alpha within a 4-byte pixel; alpha -1 when there is none
// to divide by.
struct RgbLayout {
    int r, g, b, alpha;
};

// The weights add up to 1024, so the shift by 10 takes them out again, and 512 rounds to nearest.
// White stays within a byte: 255 * 1024 + 512 = 261632, shifted to 255. Pure red gives 78542 >> 10
// = 76.
inline uchar luma(unsigned r, unsigned g, unsigned b)
{
    return uchar((306 * r + 601 * g + 117 * b + 512) >> 10);
}

// A premultiplied colour value back to its straight value, kept within 8 bits.
inline unsigned unpremultiplied(unsigned value, unsigned alpha)
{
    // alpha must not be 0; convertRgb tests for that first. A value of 64 under alpha 128 gives
    // 16320 / 128 = 127; a value above its alpha, such as 200 under 100, would give 510 and is cut
    // to 255.
    return std::min(255u, value * 255 / alpha);
}

enum class Path { None, Rgb, Luma, PackedLumaEven, PackedLumaOdd, Image };

struct Conversion {
    Path path = Path::None;
    RgbLayout rgb{};
    QImage::Format imageFormat = QImage::Format_Invalid;
    // Bytes per pixel in a row of the first plane, from which fromPlane works out the shortest
    // stride it accepts.
    int pixelBytes = 0;
};

Conversion conversionOf(QVideoFrameFormat::PixelFormat format)
{
    using F = QVideoFrameFormat;
    switch (format) {
    case F::Format_ARGB8888:
    case F::Format_XRGB8888:
        return { Path::Rgb, { 1, 2, 3, -1 }, QImage::Format_Invalid, 4 };
    case F::Format_ARGB8888_Premultiplied:
        return { Path::Rgb, { 1, 2, 3, 0 }, QImage::Format_Invalid, 4 };
    case F::Format_BGRA8888:
    case F::Format_BGRX8888:
        return { Path::Rgb, { 2, 1, 0, -1 }, QImage::Format_Invalid, 4 };
    case F::Format_BGRA8888_Premultiplied:
        return { Path::Rgb, { 2, 1, 0, 3 }, QImage::Format_Invalid, 4 };
    case F::Format_YUV420P:
    case F::Format_YUV422P:
    case F::Format_YV12:
    case F::Format_NV12:
    case F::Format_NV21:
        // The first plane of these formats is luma alone, so the chroma planes are not needed.
        return { Path::Luma, {}, QImage::Format_Invalid, 1 };
    case F::Format_YUYV:
        return { Path::PackedLumaEven, {}, QImage::Format_Invalid, 2 };
    case F::Format_UYVY:
        return { Path::PackedLumaOdd, {}, QImage::Format_Invalid, 2 };
    default:
        break;
    }
    const QImage::Format imageFormat = QVideoFrameFormat::imageFormatFromPixelFormat(format);
    if (imageFormat == QImage::Format_Invalid)
        return {};
    return { Path::Image, {}, imageFormat, QImage::toPixelFormat(imageFormat).bitsPerPixel() / 8 };
}

// Straight colours at fixed offsets: a loop the compiler can vectorise.
template <int R, int G, int B>
void convertStraight(const uchar* plane, int width, int height, qsizetype stride, bool bottomToTop, uchar* out)
{
    for (int y = 0; y < height; ++y) {
        const uchar* src = plane + stride * (bottomToTop ? height - 1 - y : y);
        uchar* dst = out + qsizetype(width) * y;
        for (int x = 0; x < width; ++x)
            dst[x] = luma(src[4 * x + R], src[4 * x + G], src[4 * x + B]);
    }
}

void convertRgb(const uchar* plane, int width, int height, qsizetype stride, RgbLayout layout, bool bottomToTop,
    uchar* out)
{
    // conversionOf yields just two layouts without alpha, red at 1 or red at 2, so one test picks
    // the loop. Another such layout would need its own branch here.
    if (layout.alpha < 0) {
        if (layout.r == 1)
            convertStraight<1, 2, 3>(plane, width, height, stride, bottomToTop, out);
        else
            convertStraight<2, 1, 0>(plane, width, height, stride, bottomToTop, out);
        return;
    }
    for (int y = 0; y < height; ++y) {
        const uchar* src = plane + stride * (bottomToTop ? height - 1 - y : y);
        uchar* dst = out + qsizetype(width) * y;
        for (int x = 0; x < width; ++x, src += 4) {
            const unsigned alpha = src[layout.alpha];
            // A fully transparent pixel becomes black, which also keeps 0 out of the division.
            dst[x] = alpha == 0 ? 0
                                : luma(unpremultiplied(src[layout.r], alpha), unpremultiplied(src[layout.g], alpha),
                                    unpremultiplied(src[layout.b], alpha));
        }
    }
}

void copyLuma(const uchar* plane, int width, int height, qsizetype stride, int step, int first, bool bottomToTop,
    uchar* out)
{
    for (int y = 0; y < height; ++y) {
        const uchar* src = plane + stride * (bottomToTop ? height - 1 - y : y);
        uchar* dst = out + qsizetype(width) * y;
        if (step == 1) {
            std::memcpy(dst, src, std::size_t(width));
            continue;
        }
        // Step 2 skips the chroma between luma bytes: first 0 reads bytes 0, 2, 4 and first 1
        // reads bytes 1, 3, 5.
        src += first;
        for (int x = 0; x < width; ++x, src += step)
            dst[x] = *src;
    }
}

} // namespace

Outcome fromPlane(const uchar* plane, qsizetype size, int width, int height, int bytesPerLine,
    QVideoFrameFormat::PixelFormat format, bool bottomToTop, std::vector<uchar>& grey)
{
    const Conversion conversion = conversionOf(format);
    if (conversion.path == Path::None)
        return Outcome::Unsupported;
    // The products are taken in 64 bits so that large dimensions cannot wrap. A 1920 x 1080 frame
    // of 4-byte pixels needs a stride of at least 7680 and, at that stride, 8294400 bytes.
    if (plane == nullptr || width <= 0 || height <= 0 || bytesPerLine <= 0
        || qint64(bytesPerLine) < qint64(width) * conversion.pixelBytes
        || qint64(size) < qint64(height) * bytesPerLine)
        return Outcome::NotConverted;
    const qsizetype stride = bytesPerLine;
    if (conversion.path != Path::Image)
        grey.resize(std::size_t(width) * std::size_t(height));
    switch (conversion.path) {
    case Path::Rgb:
        convertRgb(plane, width, height, stride, conversion.rgb, bottomToTop, grey.data());
        break;
    case Path::Luma:
        copyLuma(plane, width, height, stride, 1, 0, bottomToTop, grey.data());
        break;
    case Path::PackedLumaEven:
        copyLuma(plane, width, height, stride, 2, 0, bottomToTop, grey.data());
        break;
    case Path::PackedLumaOdd:
        copyLuma(plane, width, height, stride, 2, 1, bottomToTop, grey.data());
        break;
    case Path::Image:
        // The QImage borrows the plane's memory, which must therefore outlive this call; fromImage
        // has copied the rows into grey by the time it returns.
        if (!fromImage(QImage(plane, width, height, bytesPerLine, conversion.imageFormat), width, height,
                bottomToTop, grey))
            return Outcome::NotConverted;
        break;
    case Path::None:
        break;
    }
    return Outcome::Converted;
}

bool fromImage(const QImage& image, int width, int height, bool bottomToTop, std::vector<uchar>& grey)
{
    if (width <= 0 || height <= 0 || image.width() < width || image.height() < height)
        return false;
    const QImage grey8 = image.convertToFormat(QImage::Format_Grayscale8);
    if (grey8.isNull())
        return false;
    grey.resize(std::size_t(width) * std::size_t(height));
    // Rows are copied one by one because QImage pads its lines to 4 bytes: a width of 5 takes 8
    // there and 5 in grey. A larger image is cropped to its first width columns and height rows.
    for (int y = 0; y < height; ++y)
        std::memcpy(grey.data() + qsizetype(width) * y, grey8.constScanLine(bottomToTop ? height - 1 - y : y),
            std::size_t(width));
    return true;
}

} // namespace greyconversion
