#pragma once
// Turns the first plane of a camera frame into the 8-bit grey image the QR readers take: one byte
// per pixel, rows from top to bottom without padding. RGB frames are weighted with the BT.601 luma
// weights in integer arithmetic; YUV frames give their luma bytes; a few more formats go through
// QImage.

#include <QImage>
#include <QVideoFrameFormat>

#include <vector>

namespace greyconversion {

enum class Outcome {
    Converted,
    Unsupported, // the pixel format has no conversion
    NotConverted, // the plane holds fewer bytes than the frame's rows need, or no memory
};

// The first plane of a frame: size bytes, rows of bytesPerLine bytes, bottom row first when
// bottomToTop. grey is resized to width x height and filled when the result is Converted.
Outcome fromPlane(const uchar* plane, qsizetype size, int width, int height, int bytesPerLine,
    QVideoFrameFormat::PixelFormat format, bool bottomToTop, std::vector<uchar>& grey);

// The image in grey, width bytes of each of height rows, in reverse row order when bottomToTop;
// false (grey unchanged) when the image is smaller or cannot be converted.
bool fromImage(const QImage& image, int width, int height, bool bottomToTop, std::vector<uchar>& grey);

} // namespace greyconversion
