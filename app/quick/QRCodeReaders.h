#pragma once
// The two barcode readers the QR-code filter decodes grey images with: ZBar's image scanner with
// every symbology it knows (so it also reads one-dimensional barcodes), and zxing-cpp limited to QR
// codes. One object is used by one thread at a time.

#include <QByteArray>
#include <QList>

namespace zbar {
struct zbar_image_scanner_s;
}

class QRCodeReaders {
public:
    QRCodeReaders();
    ~QRCodeReaders();
    QRCodeReaders(const QRCodeReaders&) = delete;
    QRCodeReaders& operator=(const QRCodeReaders&) = delete;

    // The raw content of every code found in a grey image of width x height bytes (rows top to
    // bottom, no padding): ZBar's symbols in its order, then zxing-cpp's results that ZBar did not
    // report already.
    QList<QByteArray> read(const uchar* grey, int width, int height);

private:
    zbar::zbar_image_scanner_s* scanner;
};
