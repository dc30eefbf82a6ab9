#include "application/KtImageProviders.h"

#include <QFile>
#include <QPainter>
#include <QStringBuilder>
#include <QSvgRenderer>
#include <QTransform>

#include <qrencode.h>

#include <array>
#include <memory>
#include <vector>

void ImageCache::insert(const QString &id, const QImage &image)
{
    QMutexLocker locker(&lock);
    images.insert(id, image);
}

void ImageCache::clear()
{
    QMutexLocker locker(&lock);
    images.clear();
}

QImage qrCodeImage(const QByteArray &bytes, const QColor &color)
{
    if (bytes.isEmpty())
        return QImage();
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeData(int(bytes.size()), reinterpret_cast<const unsigned char *>(bytes.constData()), 0,
            QR_ECLEVEL_M),
        &QRcode_free);
    if (!code)
        return QImage();
    const int width = code->width;
    QImage image(width, width, QImage::Format_ARGB32);
    if (image.isNull())
        return image;
    image.fill(Qt::transparent);
    const QRgb dark = color.rgba();
    for (int y = 0; y < width; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        const unsigned char *modules = code->data + std::size_t(y) * std::size_t(width);
        for (int x = 0; x < width; ++x)
            if (modules[x] & 1)
                line[x] = dark;
    }
    return image;
}

QImage gradientImage(int width, int height, double rotation, const QColor &from, const QColor &to, bool dithered)
{
    if (width < 1 || height < 1)
        return QImage();
    QTransform turn;
    turn.rotate(rotation);
    const QRect box = turn.mapRect(QRect(0, 0, width, height));
    const int w = box.width();
    const int h = box.height();
    // A gradient runs from the first row to the last: a box of one row has no direction to run in.
    if (h < 2)
        return QImage();
    QImage image(w, h, QImage::Format_ARGB32);
    if (image.isNull())
        return image;
    image.fill(0);

    const std::array<int, 4> f{ from.alpha(), from.red(), from.green(), from.blue() };
    const std::array<int, 4> t{ to.alpha(), to.red(), to.green(), to.blue() };
    // The pending errors of the current row and of the one below, per pixel and channel.
    std::vector<int> pending(std::size_t(w) * 4, 0);
    std::vector<int> below(std::size_t(w) * 4, 0);
    for (int r = 0; r < h; ++r) {
        std::array<int, 4> v{};
        for (int c = 0; c < 4; ++c)
            v[c] = f[c] * 256 + (r * (t[c] - f[c]) * 256) / (h - 1);
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(r));
        std::fill(below.begin(), below.end(), 0);
        for (int x = 0; x < w; ++x) {
            std::array<int, 4> out{};
            for (int c = 0; c < 4; ++c) {
                if (!dithered) {
                    out[c] = v[c] >> 8;
                    continue;
                }
                const int value = v[c] + pending[std::size_t(x) * 4 + c];
                out[c] = (value + 128) / 256;
                const int e = value - out[c] * 256;
                if (x + 1 < w)
                    pending[std::size_t(x + 1) * 4 + c] += e * 7 / 16;
                if (r + 1 < h) {
                    if (x > 0)
                        below[std::size_t(x - 1) * 4 + c] += e * 3 / 16;
                    below[std::size_t(x) * 4 + c] += e * 5 / 16;
                    if (x + 1 < w)
                        below[std::size_t(x + 1) * 4 + c] += e * 1 / 16;
                }
            }
            line[x] = qRgba(out[1], out[2], out[3], out[0]);
        }
        std::swap(pending, below);
    }

    if (rotation != 0) {
        const QImage turned = image.transformed(turn, Qt::FastTransformation);
        image = turned.copy((turned.width() - width) / 2, (turned.height() - height) / 2, width, height);
    }
    return image;
}

BackupImageProvider::BackupImageProvider(ImageCache *cache)
    : BackupImageProvider(cache ? &cache->images : nullptr, cache ? &cache->lock : nullptr)
{
}

BackupImageProvider::BackupImageProvider(const QHash<QString, QImage> *images, QRecursiveMutex *lock)
    : QQuickImageProvider(QQuickImageProvider::Image, QQmlImageProviderBase::ForceAsynchronousImageLoading)
    , images_(images)
    , lock_(lock)
{
}

QImage BackupImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    if (!images_ || !lock_)
        return QImage();
    QMutexLocker locker(lock_);
    const auto found = images_->constFind(id);
    if (found == images_->constEnd())
        return QImage();
    if (size)
        *size = found->size();
    if (requestedSize.width() >= 0 && requestedSize.height() >= 0)
        return found->scaled(requestedSize, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return *found;
}

namespace {

bool isHexDigits(QStringView text)
{
    for (const QChar c : text)
        if (!c.isDigit() && !(c >= QLatin1Char('a') && c <= QLatin1Char('f')))
            return false;
    return true;
}

} // namespace

bool iconColor(const QString &text, QString *color, QString *opacity)
{
    opacity->clear();
    if (text.startsWith(QLatin1Char('#'))) {
        const QString digits = text.mid(1).toLower();
        if ((digits.size() != 6 && digits.size() != 8) || !isHexDigits(digits))
            return false;
        if (digits.size() == 8) {
            const int alpha = digits.left(2).toInt(nullptr, 16);
            *opacity = QString::number(alpha / 255.0, 'f', 3);
            *color = QLatin1Char('#') + digits.mid(2);
        } else {
            *color = QLatin1Char('#') + digits;
        }
        return true;
    }
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (c < QLatin1Char('a') || c > QLatin1Char('z'))
            return false;
    *color = text;
    return true;
}

CryptoImageProvider::CryptoImageProvider(const QString &basePath, bool tokenMask)
    : QQuickImageProvider(QQuickImageProvider::Image)
    , basePath_(basePath)
    , tokenMask_(tokenMask)
    , cache_(cacheBytes)
{
}

QImage CryptoImageProvider::render(const QByteArray &svg, const QSize &size) const
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return QImage();
    QImage image(size, QImage::Format_ARGB32);
    if (image.isNull())
        return image;
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(0, 0, size.width(), size.height()));
    return image;
}

QImage CryptoImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    QString name = id.toLower();
    const QSize target = requestedSize.width() >= 0 && requestedSize.height() >= 0 ? requestedSize : QSize(300, 300);
    // "<name>{<width>x<height>}", built in one allocation (a hit costs little more than a copy).
    const QString key = name + QLatin1Char('{') + QString::number(target.width()) + QLatin1Char('x')
        + QString::number(target.height()) + QLatin1Char('}');
    {
        QMutexLocker locker(&cacheLock_);
        if (const QImage *hit = cache_.object(key)) {
            if (size)
                *size = target;
            return *hit;
        }
    }
    if (target.isEmpty())
        return QImage();

    const qsizetype hash = name.indexOf(QLatin1Char('#'));
    QString color = QStringLiteral("white");
    QString opacity;
    if (hash >= 0 && !iconColor(name.mid(hash + 1), &color, &opacity))
        return QImage();
    if (hash >= 0)
        name.truncate(hash);
    bool token = false;
    if (const qsizetype underscore = name.indexOf(QLatin1Char('_')); underscore >= 0) {
        name.truncate(underscore);
        token = true;
    }
    // The name becomes part of a path: it never leaves the base folder.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name.contains(QLatin1String("..")))
        return QImage();

    QFile file(basePath_ + name + QLatin1String(".svg"));
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    QString text = QString::fromUtf8(file.readAll());
    QString paint = QLatin1String("=\"") + color + QLatin1Char('"');
    if (!opacity.isEmpty())
        paint += QStringLiteral(" fill-opacity=\"%1\" stroke-opacity=\"%1\"").arg(opacity);
    text.replace(QLatin1String("fill=\"#fff\""), QLatin1String("fill") + paint);
    text.replace(QLatin1String("stroke=\"#fff\""), QLatin1String("stroke") + paint);

    QImage image = render(text.toLatin1(), target);
    if (image.isNull())
        return QImage();
    if (tokenMask_ && token) {
        QFile maskFile(basePath_ + QLatin1String("token_only.svg"));
        const QImage mask = maskFile.open(QIODevice::ReadOnly) ? render(maskFile.readAll(), target) : QImage();
        if (mask.isNull())
            return QImage();
        for (int y = 0; y < image.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            const auto *cut = reinterpret_cast<const QRgb *>(mask.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                line[x] = qRgba(qRed(line[x]), qGreen(line[x]), qBlue(line[x]), qAlpha(line[x]) * qAlpha(cut[x]) / 255);
        }
    }

    {
        QMutexLocker locker(&cacheLock_);
        cache_.insert(key, new QImage(image), image.sizeInBytes());
    }
    if (size)
        *size = target;
    return image;
}
