#pragma once
// What the interface's Quick Tests read pictures and printed pages with, as the context property
// `pictureReaders` (installPictureReaders):
//
//   readCodes(path)           the text of the one QR code in the picture as zbarimg and as ZXingReader
//                             read it: {"zbar": ..., "zxing": ...} ("" where a reader found none)
//   darkOnLight(from, to, border, area)
//                             the area (a rectangle, in pixels) of the picture in grey, turned dark on
//                             light when it is mostly dark (a code drawn light on a dark background),
//                             cut to the box of its dark pixels, inside a white border of that many
//                             pixels: false when it cannot be read or written or holds no dark pixel
//   size(path)                {"width", "height"} of a picture; 0 and 0 when it cannot be read
//   grey(path, x, y)          the grey level (0-255) of a pixel; -1 outside the picture
//   darkRows(path, x0, x1, y0, y1)
//                             how many rows between y0 and y1 hold a pixel darker than 128 between
//                             x0 and x1
//   inkBox(path)              {"left", "top", "right", "bottom"}: the box of the pixels darker than
//                             128; all -1 when there are none
//   printToFileNext(pdf)      the next print dialog that shows is answered with printing to that PDF
//                             file (Qt's own PDF printer); answers whether it showed within a minute
//                             once it has (dialogAnswered())

#include <QObject>
#include <QRectF>
#include <QString>
#include <QVariantMap>

class QQmlEngine;

namespace ktest {

class PictureReaders : public QObject {
    Q_OBJECT

public:
    explicit PictureReaders(QObject* parent = nullptr);

    Q_INVOKABLE QVariantMap readCodes(const QString& path) const;
    Q_INVOKABLE bool darkOnLight(
        const QString& from, const QString& to, int border, const QRectF& area) const;
    Q_INVOKABLE QVariantMap size(const QString& path) const;
    Q_INVOKABLE int grey(const QString& path, int x, int y) const;
    Q_INVOKABLE int darkRows(const QString& path, int x0, int x1, int y0, int y1) const;
    Q_INVOKABLE QVariantMap inkBox(const QString& path) const;
    Q_INVOKABLE void printToFileNext(const QString& pdf);
    Q_INVOKABLE bool dialogAnswered() const { return answered_; }

private:
    void answer(const QString& pdf, int triesLeft);

    bool answered_ = false;
};

// Readers owned by the engine, as the context property pictureReaders.
void installPictureReaders(QQmlEngine* engine);

} // namespace ktest
