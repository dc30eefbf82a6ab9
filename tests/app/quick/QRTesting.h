#pragma once
// What the QR tests (and the QR benchmark) make their pictures from: backup parts written by a
// writer of their own, whose digests come from OpenSSL rather than from the program, and QR codes
// drawn by libqrencode (8-bit byte mode, error-correction level M, the smallest version); and the
// two independent readers of pictures, zbarimg and ZXingReader.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QDebug>
#include <QPainter>
#include <QProcess>
#include <QStringList>
#include <QtEndian>

#include <openssl/sha.h>
#include <qrencode.h>

#include <algorithm>
#include <optional>
#include <random>

namespace qrtest {

inline QByteArray randomBytes(int size, std::mt19937_64& rng)
{
    QByteArray bytes(size, '\0');
    for (char& b : bytes)
        b = char(rng() & 0xff);
    return bytes;
}

// The first four bytes of SHA-256(SHA-256(data)) as the part format stores them.
inline QByteArray shortDigest(const QByteArray& data)
{
    unsigned char first[SHA256_DIGEST_LENGTH];
    unsigned char second[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(data.constData()), std::size_t(data.size()), first);
    SHA256(first, sizeof first, second);
    return QByteArray(reinterpret_cast<const char*>(second), 4);
}

inline QByteArray le32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// One part with the given fields; check is the payload's digest unless given.
inline QByteArray part(quint32 version, quint32 number, quint32 count, const QByteArray& setId,
    const QByteArray& payload, const QByteArray& check = {})
{
    QByteArray bytes("KETTARA", 8);
    bytes += le32(version) + le32(number) + le32(count) + setId;
    bytes += check.isNull() ? shortDigest(payload) : check;
    return bytes + payload;
}

// data cut into parts of chunk bytes, numbered from 1.
inline QList<QByteArray> writeParts(const QByteArray& data, quint32 version, int chunk = 256)
{
    const QByteArray setId = shortDigest(data);
    const auto count = quint32((data.size() + chunk - 1) / chunk);
    QList<QByteArray> parts;
    for (quint32 i = 1; i <= count; ++i)
        parts.append(part(version, i, count, setId, data.mid(qsizetype(i - 1) * chunk, chunk)));
    return parts;
}

// A grey picture of a QR code of data: scale pixels per module and a quiet zone of four modules,
// in the middle of a white canvas of the given size (just the code and its zone for an empty size).
inline QImage qrImage(const QByteArray& data, int scale, QSize canvas = {})
{
    QRcode* code = QRcode_encodeData(int(data.size()), reinterpret_cast<const unsigned char*>(data.constData()), 0,
        QR_ECLEVEL_M);
    if (code == nullptr)
        return {};
    const int side = (code->width + 8) * scale;
    if (canvas.isEmpty())
        canvas = QSize(side, side);
    QImage image(canvas, QImage::Format_Grayscale8);
    image.fill(255);
    const int left = (canvas.width() - side) / 2 + 4 * scale;
    const int top = (canvas.height() - side) / 2 + 4 * scale;
    for (int y = 0; y < code->width; ++y) {
        for (int x = 0; x < code->width; ++x) {
            if ((code->data[y * code->width + x] & 1) == 0)
                continue;
            for (int dy = 0; dy < scale; ++dy)
                std::fill_n(image.scanLine(top + y * scale + dy) + left + x * scale, scale, uchar(0));
        }
    }
    QRcode_free(code);
    return image;
}

// The area of a picture in grey, turned dark on light when its edge is mostly dark (a code drawn
// light on a dark background; the area holds some background around the code) and cut to the box of
// its dark pixels, inside a white border of that many pixels: what the readers read a code on the
// screen from. The edge decides, not the whole area: a code with more dark modules than light would
// otherwise tip the balance and stay inverted. A null image when the area holds no dark pixel.
inline QImage darkOnLight(const QImage& picture, const QRect& area, int border)
{
    QImage grey = picture.copy(area).convertToFormat(QImage::Format_Grayscale8);
    if (grey.isNull())
        return {};
    qint64 sum = 0;
    const int w = grey.width(), h = grey.height();
    for (int x = 0; x < w; ++x)
        sum += grey.constScanLine(0)[x] + grey.constScanLine(h - 1)[x];
    for (int y = 1; y < h - 1; ++y)
        sum += grey.constScanLine(y)[0] + grey.constScanLine(y)[w - 1];
    if (sum < qint64(2 * (w + h) - 4) * 128)
        grey.invertPixels();
    // Only the code itself: the box of its dark modules.
    int left = grey.width(), top = grey.height(), right = -1, bottom = -1;
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* line = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x) {
            if (line[x] >= 128)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0)
        return {};
    grey = grey.copy(left, top, right - left + 1, bottom - top + 1);
    QImage framed(grey.width() + 2 * border, grey.height() + 2 * border, QImage::Format_Grayscale8);
    framed.fill(Qt::white);
    QPainter painter(&framed);
    painter.drawImage(border, border, grey);
    painter.end();
    return framed;
}

inline std::optional<QByteArray> run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning() << program << arguments << process.readAllStandardError();
        return std::nullopt;
    }
    return process.readAllStandardOutput();
}

// The arguments of zbarimg that read QR codes alone, with binary data kept as bytes: with every
// symbology on, the modules of a QR code of random bytes can also read as a bar code (an EAN-13),
// whose digits zbarimg then adds to the code's bytes.
inline QStringList zbarimgQrOnly()
{
    return { "--raw", "-q", "-Sdisable", "-Sqrcode.enable", "-Sbinary" };
}

// zbarimg on one QR code in a picture. Without its D-Bus message, whose bus may not answer for
// over a minute on a busy machine.
inline std::optional<QByteArray> zbarimg(const QString& path)
{
    return run(QStringLiteral("zbarimg"), zbarimgQrOnly() << "--nodbus" << path);
}

// ZXingReader's "Bytes:" line, hexadecimal.
inline std::optional<QByteArray> zxingReader(const QString& path)
{
    const std::optional<QByteArray> out = run(QStringLiteral("ZXingReader"), { "-format", "QRCode", path });
    if (!out)
        return std::nullopt;
    for (const QByteArray& line : out->split('\n')) {
        if (line.startsWith("Bytes:"))
            return QByteArray::fromHex(line.mid(6).trimmed().replace(' ', ""));
    }
    return std::nullopt;
}

} // namespace qrtest
