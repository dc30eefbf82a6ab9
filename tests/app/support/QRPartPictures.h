#pragma once
// The QR backup parts the Quick Tests of the QR readers show, as the context property `qrParts`:
// series of parts written by quick/QRTesting.h (digests from OpenSSL, codes drawn by libqrencode),
// each part as a PNG file, and a part pushed into a video sink as a camera frame would be.
//
//   newSeries(parts, seed)     a series of that many backup parts over random data; its number
//   partFile(series, number)   a PNG file of part number (from 1), as a file link
//   damagedFile(series, number) the same part with one payload byte changed (its check fails)
//   dataHex(series)            the series' whole data, hexadecimal
//   hex(bytes)                 bytes (an ArrayBuffer from QML) as hexadecimal
//   showOnSink(sink, series, number)  the part's picture as the next frame of a QVideoSink
//   showTextOnSink(sink, text) a QR code of the text (UTF-8) as the next frame of a QVideoSink
//   filePath(name)             a path for a file of that name in the helper's own folder

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QTemporaryDir>

class QQmlEngine;

namespace ktest {

class QRPartPictures : public QObject {
    Q_OBJECT

public:
    explicit QRPartPictures(QObject* parent = nullptr);

    Q_INVOKABLE int newSeries(int parts, int seed);
    Q_INVOKABLE QString partFile(int series, int number);
    Q_INVOKABLE QString damagedFile(int series, int number);
    Q_INVOKABLE QString dataHex(int series) const;
    Q_INVOKABLE QString hex(const QByteArray& bytes) const;
    Q_INVOKABLE bool showOnSink(QObject* sink, int series, int number) const;
    Q_INVOKABLE bool showTextOnSink(QObject* sink, const QString& text) const;
    Q_INVOKABLE QString filePath(const QString& name) const;

private:
    QString save(const QByteArray& part, const QString& name);
    static bool showPicture(QObject* sink, const QByteArray& content);
    QTemporaryDir dir_;
    QList<QByteArray> data_;
    QList<QList<QByteArray>> parts_;
};

void installQRPartPictures(QQmlEngine* engine);

} // namespace ktest
