#include "quick/QRCodeReaders.h"

// ZBar's C++ classes come before zxing-cpp's error macros, which share their names.
#include <zbar.h>

// Only the result's bytes are read; its texts in the library's coming UTF-8 form, whose header
// otherwise prints a notice on every build.
#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

#include <exception>

QRCodeReaders::QRCodeReaders()
    : scanner(zbar::zbar_image_scanner_create())
{
    zbar::zbar_image_scanner_set_config(scanner, zbar::ZBAR_NONE, zbar::ZBAR_CFG_ENABLE, 1);
    // QR codes of binary data keep their bytes instead of being read as text, so that both readers
    // report the same content.
    zbar::zbar_image_scanner_set_config(scanner, zbar::ZBAR_QRCODE, zbar::ZBAR_CFG_BINARY, 1);
}

QRCodeReaders::~QRCodeReaders()
{
    zbar::zbar_image_scanner_destroy(scanner);
}

QList<QByteArray> QRCodeReaders::read(const uchar* grey, int width, int height)
{
    QList<QByteArray> results;
    if (grey == nullptr || width <= 0 || height <= 0)
        return results;

    zbar::zbar_image_t* image = zbar::zbar_image_create();
    zbar::zbar_image_set_format(image, zbar_fourcc('Y', '8', '0', '0'));
    zbar::zbar_image_set_size(image, unsigned(width), unsigned(height));
    zbar::zbar_image_set_data(image, grey, unsigned(width) * unsigned(height), nullptr);
    if (zbar::zbar_scan_image(scanner, image) > 0) {
        for (const zbar::zbar_symbol_t* symbol = zbar::zbar_image_first_symbol(image); symbol != nullptr;
             symbol = zbar::zbar_symbol_next(symbol))
            results.append(QByteArray(zbar::zbar_symbol_get_data(symbol), qsizetype(zbar::zbar_symbol_get_data_length(symbol))));
    }
    zbar::zbar_image_destroy(image);

    try {
        ZXing::DecodeHints hints;
        hints.setFormats(ZXing::BarcodeFormat::QRCode);
        const ZXing::Results found
            = ZXing::ReadBarcodes(ZXing::ImageView(grey, width, height, ZXing::ImageFormat::Lum, width, 1), hints);
        for (const ZXing::Result& result : found) {
            if (!result.isValid())
                continue;
            const ZXing::ByteArray& bytes = result.bytes();
            const QByteArray data(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
            if (!results.contains(data))
                results.append(data);
        }
    } catch (const std::exception&) {
        // A reader that runs out of memory finds nothing; ZBar's results stand.
    }
    return results;
}
