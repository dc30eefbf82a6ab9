// Camera frames as they reach the grey conversion: any pixel format, frame size, line length and
// plane bytes. The conversion either refuses the frame or gives exactly width x height bytes, and
// never reads outside the plane (the sanitizers watch); luma formats give their bytes unchanged.
#include "quick/GreyConversion.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 8)
        return 0;
    const auto format = QVideoFrameFormat::PixelFormat(data[0] % QVideoFrameFormat::NPixelFormats);
    const bool bottomToTop = (data[1] & 1) != 0;
    const int width = data[2] | (data[3] & 0x0f) << 8;
    const int height = data[4] | (data[5] & 0x0f) << 8;
    const int bytesPerLine = qint16(quint16(data[6] | data[7] << 8));
    const uchar* plane = data + 8;
    const auto planeSize = qsizetype(size - 8);

    std::vector<uchar> grey;
    const greyconversion::Outcome outcome
        = greyconversion::fromPlane(plane, planeSize, width, height, bytesPerLine, format, bottomToTop, grey);
    if (outcome != greyconversion::Outcome::Converted)
        return 0;
    if (width <= 0 || height <= 0 || grey.size() != std::size_t(width) * std::size_t(height)
        || qint64(bytesPerLine) * height > planeSize)
        std::abort();
    if (format == QVideoFrameFormat::Format_NV12 || format == QVideoFrameFormat::Format_YUV420P) {
        for (int y = 0; y < height; ++y) {
            const uchar* row = plane + qsizetype(bytesPerLine) * (bottomToTop ? height - 1 - y : y);
            if (std::memcmp(grey.data() + qsizetype(width) * y, row, std::size_t(width)) != 0)
                std::abort();
        }
    }
    return 0;
}
