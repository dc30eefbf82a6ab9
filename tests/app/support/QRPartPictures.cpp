/*
 * Keeps series of QR backup parts in memory and shows them to QML as picture files or as video
 * frames. A series is made first, and its number then selects the data and parts in two lists that
 * grow together. Files go into one temporary folder that lasts as long as the helper. Bad series
 * or part numbers give an empty string or false.
 */
#include "support/QRPartPictures.h"

#include "quick/QRTesting.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

#include <cstring>
#include <random>

namespace ktest {

QRPartPictures::QRPartPictures(QObject* parent)
    : QObject(parent)
{
}

int QRPartPictures::newSeries(int parts, int seed)
{
    std::mt19937_64 rng{ static_cast<std::mt19937_64::result_type>(seed) };
    // Three parts give 2 * 256 + 100 = 612 bytes, so the last part is shorter than the others. A
    // single part gets 100 bytes, chosen in the next statement.
    const int size = qMax(1, parts - 1) * 256 + (parts > 1 ? 100 : 0);
    const QByteArray data = qrtest::randomBytes(parts > 1 ? size : 100, rng);
    data_.append(data);
    parts_.append(qrtest::writeParts(data, 1));
    return int(data_.size()) - 1;
}

QString QRPartPictures::save(const QByteArray& part, const QString& name)
{
    const QString path = dir_.filePath(name);
    if (!qrtest::qrImage(part, 4, QSize(900, 900)).save(path))
        return QString();
    return QUrl::fromLocalFile(path).toString();
}

QString QRPartPictures::partFile(int series, int number)
{
    if (series < 0 || series >= parts_.size() || number < 1 || number > parts_[series].size())
        return QString();
    return save(parts_[series][number - 1], QStringLiteral("series%1-part%2.png").arg(series).arg(number));
}

QString QRPartPictures::damagedFile(int series, int number)
{
    if (series < 0 || series >= parts_.size() || number < 1 || number > parts_[series].size())
        return QString();
    QByteArray part = parts_[series][number - 1];
    // XOR with a nonzero value is certain to change the byte, for example 0x00 to 0x5a. The write
    // detaches this copy, so the stored part stays intact for partFile.
    part[part.size() - 1] = char(part.at(part.size() - 1) ^ 0x5a);
    return save(part, QStringLiteral("series%1-damaged%2.png").arg(series).arg(number));
}

QString QRPartPictures::dataHex(int series) const
{
    return series < 0 || series >= data_.size() ? QString() : QString::fromLatin1(data_[series].toHex());
}

QString QRPartPictures::hex(const QByteArray& bytes) const
{
    return QString::fromLatin1(bytes.toHex());
}

bool QRPartPictures::showOnSink(QObject* sink, int series, int number) const
{
    if (series < 0 || series >= parts_.size() || number < 1 || number > parts_[series].size())
        return false;
    return showPicture(sink, parts_[series][number - 1]);
}

bool QRPartPictures::showTextOnSink(QObject* sink, const QString& text) const
{
    return showPicture(sink, text.toUtf8());
}

bool QRPartPictures::showPicture(QObject* sink, const QByteArray& content)
{
    auto* videoSink = qobject_cast<QVideoSink*>(sink);
    if (videoSink == nullptr)
        return false;
    const QImage picture = qrtest::qrImage(content, 4, QSize(960, 720));
    QVideoFrame frame(QVideoFrameFormat(picture.size(), QVideoFrameFormat::Format_Y8));
    if (!frame.map(QVideoFrame::WriteOnly))
        return false;
    // Rows are copied one at a time because a frame's rows may be padded beyond the picture's
    // width. Each picture row must hold one grey byte per pixel.
    for (int y = 0; y < picture.height(); ++y)
        std::memcpy(frame.bits(0) + qsizetype(frame.bytesPerLine(0)) * y, picture.constScanLine(y),
            std::size_t(picture.width()));
    // The mapping has to end before the sink gets the frame, as the written pixels are handed over
    // on unmapping.
    frame.unmap();
    videoSink->setVideoFrame(frame);
    return true;
}

QString QRPartPictures::filePath(const QString& name) const
{
    // Only the path is built; no file is created.
    return dir_.filePath(name);
}

void installQRPartPictures(QQmlEngine* engine)
{
    engine->rootContext()->setContextProperty(QStringLiteral("qrParts"), new QRPartPictures(engine));
}

} // namespace ktest
