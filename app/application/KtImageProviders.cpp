#include "application/KtImageProviders.h"

#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QPainter>
#include <QStringBuilder>
#include <QSvgRenderer>
#include <QTransform>

#include <qrencode.h>

#include <algorithm>
#include <array>
#include <cmath>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include <memory>
#include <system_error>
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

namespace {

// The four channels of a pixel as the lanes of one vector.
typedef int Lanes __attribute__((vector_size(16)));

// x / 16 in every lane, rounded toward zero as the integer division is.
inline Lanes sixteenths(Lanes x)
{
    return (x + ((x >> 31) & 15)) >> 4;
}

// Lanes of blue, green, red and alpha (each 0 to 255) as one pixel, the order of a QRgb's bytes.
inline QRgb packed(Lanes c)
{
#ifdef __SSE2__
    const __m128i words = _mm_packs_epi32(__m128i(c), __m128i(c));
    return QRgb(_mm_cvtsi128_si32(_mm_packus_epi16(words, words)));
#else
    return QRgb(unsigned(c[3]) << 24 | unsigned(c[2]) << 16 | unsigned(c[1]) << 8 | unsigned(c[0]));
#endif
}

} // namespace

QImage gradientImage(int width, int height, double rotation, const QColor &from, const QColor &to, bool dithered)
{
    if (width < 1 || height < 1)
        return QImage();
    QTransform turn;
    turn.rotate(rotation);
    // The gradient runs over the rows of the turned rectangle's bounding box, from its first row to
    // its last; the picture is the centred width x height part of that box turned back.
    const QRect box = turn.mapRect(QRect(0, 0, width, height));
    const int rows = box.height();
    // A gradient runs from the first row to the last: a box of one row has no direction to run in.
    if (rows < 2)
        return QImage();
    QImage image(width, height, QImage::Format_ARGB32);
    if (image.isNull())
        return image;

    // Each row's value per channel in 1/256 steps, the four channels (blue, green, red, alpha) in the
    // lanes of one vector.
    const Lanes first{ from.blue(), from.green(), from.red(), from.alpha() };
    const Lanes last{ to.blue(), to.green(), to.red(), to.alpha() };
    std::vector<Lanes> rowValue(static_cast<std::size_t>(rows));
    for (int r = 0; r < rows; ++r)
        rowValue[std::size_t(r)] = first * 256 + (r * (last - first) * 256) / (rows - 1);

    // A pixel's box row: its centre turned back into the box (the box row under it), as a nearest
    // neighbour. Along a picture row the box coordinate moves by a constant step.
    const double radians = rotation * M_PI / 180.0;
    const double sine = std::sin(radians);
    const double cosine = std::cos(radians);
    const double middleX = width / 2.0;
    const double middleY = height / 2.0;
    const double boxMiddle = rows / 2.0;

    // The box row under a pixel of a picture row, pixel by pixel from the left.
    // (The box coordinate in fixed point, 32 bits of fraction: its whole part is the row.)
    struct RowWalk {
        const Lanes *values;
        int rows;
        qint64 boxY;
        qint64 step;
        const Lanes &next()
        {
            int r = int(boxY >> 32);
            if (unsigned(r) >= unsigned(rows))
                r = r < 0 ? 0 : rows - 1;
            boxY -= step;
            return values[r];
        }
    };
    const double unit = 4294967296.0;
    auto walk = [&](int y) {
        const double boxY = -(0.5 - middleX) * sine + (y + 0.5 - middleY) * cosine + boxMiddle;
        return RowWalk{ rowValue.data(), rows, qint64(std::floor(boxY * unit)), qint64(std::llround(sine * unit)) };
    };

    if (!dithered) {
        for (int y = 0; y < height; ++y) {
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            RowWalk row = walk(y);
            for (int x = 0; x < width; ++x)
                line[x] = packed(row.next() >> 8);
        }
        return image;
    }

    // Error diffusion (7/16 right, 3/16, 5/16 and 1/16 below-left, below and below-right) over the
    // picture, row by row from the top and pixel by pixel from the left. What goes right and what
    // the row below collects from the current pixel and its neighbours stay in registers; the row
    // below is written once per pixel, and final once the pixel right of it is done.
    struct RowDither {
        RowWalk row;
        QRgb *line;
        const Lanes *above;
        Lanes *below;
        int width;
        Lanes right{};
        Lanes belowLeft{}; // what the pixel below the previous one has collected so far
        Lanes belowHere{}; // the same for the pixel below this one
        // The pixel x; below[x - 1] is final afterwards (below[x] too after the last pixel). The
        // first pixel has nothing below-left of it: its share goes to below[-1], a spare slot.
        void pixel(int x)
        {
            // The error e stays within -128 to 127 and what a pixel collects within -128 to 128,
            // so the rounded value is always a channel value (0 to 255): no clamping.
            const Lanes value = row.next() + above[x] + right;
            const Lanes rounded = (value + 128) & ~255;
            const Lanes e = value - rounded;
            line[x] = packed(rounded >> 8);
            right = sixteenths((e << 3) - e);
            below[x - 1] = belowLeft + sixteenths((e << 1) + e);
            belowLeft = belowHere + sixteenths((e << 2) + e);
            belowHere = sixteenths(e);
        }
        void finish() { below[width - 1] = belowLeft; }
    };
    // Two rows at a time, the lower two pixels behind the upper (it reads what the upper one has
    // finished), so that the two chains of errors overlap. Each row of errors has a spare slot
    // before its first pixel.
    std::vector<Lanes> above(std::size_t(width) + 1, Lanes{});
    std::vector<Lanes> middle(std::size_t(width) + 1, Lanes{});
    std::vector<Lanes> below(std::size_t(width) + 1, Lanes{});
    for (int y = 0; y < height; y += 2) {
        RowDither upper{ walk(y), reinterpret_cast<QRgb *>(image.scanLine(y)), above.data() + 1, middle.data() + 1, width };
        if (y + 1 == height) {
            for (int x = 0; x < width; ++x)
                upper.pixel(x);
            break;
        }
        RowDither lower{ walk(y + 1), reinterpret_cast<QRgb *>(image.scanLine(y + 1)), middle.data() + 1, below.data() + 1, width };
        const int lag = std::min(2, width);
        for (int x = 0; x < lag; ++x)
            upper.pixel(x);
        if (lag == width)
            upper.finish();
        for (int x = lag; x < width; ++x) {
            upper.pixel(x);
            if (x == width - 1)
                upper.finish();
            lower.pixel(x - lag);
        }
        for (int x = width - lag; x < width; ++x)
            lower.pixel(x);
        lower.finish();
        std::swap(above, below);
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

CryptoImageProvider::CryptoImageProvider(const QString &basePath, bool tokenMask, const QString &fallback)
    : QQuickImageProvider(QQuickImageProvider::Image)
    , basePath_(basePath)
    , tokenMask_(tokenMask)
    , fallback_(fallback)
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
    if (!file.exists() && !fallback_.isEmpty())
        file.setFileName(basePath_ + fallback_ + QLatin1String(".svg"));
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

QImage panelImage(const PanelLook &look)
{
    const double radius = look.radius;
    const int reach = look.reach;
    const int offset = look.offset;
    if (!(radius >= 0 && radius <= 64) || reach < 0 || reach > 32 || offset < 0 || offset > reach
        || !look.shadow.isValid() || !look.fill.isValid() || (look.fill.alpha() != 255 && look.fill.alpha() != 0))
        return QImage();
    const int corner = int(std::ceil(radius));
    const int side = 2 * (corner + reach) + 1;
    const int width = side + 2 * reach;
    const int height = width + offset;
    const QRectF outline(reach, reach, side, side);

    // The rectangle's coverage about as the scene graph draws a rounded rectangle: a ramp one pixel
    // wide across its edge, taken at the pixel's centre.
    const auto coverage = [](double x, double y, const QRectF &box, double corner) {
        const double qx = std::abs(x - box.center().x()) - (box.width() / 2 - corner);
        const double qy = std::abs(y - box.center().y()) - (box.height() / 2 - corner);
        const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - corner;
        return std::clamp(0.5 - outside, 0.0, 1.0);
    };
    QImage mask(width, height, QImage::Format_Alpha8);
    const QRectF shadowOutline = outline.translated(0, offset);
    for (int y = 0; y < height; ++y) {
        uchar *line = mask.scanLine(y);
        for (int x = 0; x < width; ++x)
            line[x] = uchar(std::lround(coverage(x + 0.5, y + 0.5, shadowOutline, radius) * 255));
    }

    // The weights of one pass, and how a pass takes its sum (the effect's thickness for no spread).
    const double deviation = (reach + 1.0) / 3.3333;
    std::vector<double> weights(std::size_t(2 * reach + 1));
    double sum = 0;
    for (int k = -reach; k <= reach; ++k) {
        const double w = std::exp(-double(k) * k / (2 * deviation * deviation));
        weights[std::size_t(k + reach)] = w;
        sum += w;
    }
    for (double &w : weights)
        w /= sum;
    constexpr double thickness = 0.98;
    const auto level = [](double alpha) { return std::clamp(alpha / thickness, 0.0, 1.0); };

    std::vector<double> across(std::size_t(width) * std::size_t(height));
    for (int y = 0; y < height; ++y) {
        const uchar *line = mask.constScanLine(y);
        for (int x = 0; x < width; ++x) {
            double total = 0;
            for (int k = std::max(-reach, -x); k <= std::min(reach, width - 1 - x); ++k)
                total += weights[std::size_t(k + reach)] * line[x + k];
            // Kept in 8 bits between the passes.
            across[std::size_t(y) * std::size_t(width) + std::size_t(x)] = std::round(level(total / 255) * 255) / 255;
        }
    }

    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    const QColor &color = look.shadow;
    const double red = color.redF() * color.alphaF();
    const double green = color.greenF() * color.alphaF();
    const double blue = color.blueF() * color.alphaF();
    const double alpha = color.alphaF();
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            double total = 0;
            for (int k = std::max(-reach, -y); k <= std::min(reach, height - 1 - y); ++k)
                total += weights[std::size_t(k + reach)] * across[std::size_t(y + k) * std::size_t(width) + std::size_t(x)];
            const double t = level(total);
            line[x] = qRgba(int(std::lround(red * t * 255)), int(std::lround(green * t * 255)),
                int(std::lround(blue * t * 255)), int(std::lround(alpha * t * 255)));
        }
    }
    // The rectangle over its shadow; a clear fill leaves the shadow alone.
    if (look.fill.alpha() == 0)
        return image;
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const double cover = coverage(x + 0.5, y + 0.5, outline, radius);
            if (cover <= 0)
                continue;
            const QRgb under = line[x];
            const auto channel = [cover](double fill, int below) {
                return int(std::lround(fill * cover * 255 + below * (1 - cover)));
            };
            line[x] = qRgba(channel(look.fill.redF(), qRed(under)), channel(look.fill.greenF(), qGreen(under)),
                channel(look.fill.blueF(), qBlue(under)), channel(1.0, qAlpha(under)));
        }
    }
    return image;
}

PanelImageProvider::PanelImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image)
    , pictures_(cacheBytes)
{
}

namespace {

// A colour of an id: 6 or 8 hexadecimal digits (any case).
bool idColor(const QString &text, QColor *color)
{
    const QString digits = text.toLower();
    if ((digits.size() != 6 && digits.size() != 8) || !isHexDigits(digits))
        return false;
    *color = QColor(u'#' + digits);
    return color->isValid();
}

} // namespace

QImage PanelImageProvider::requestImage(const QString &id, QSize *size, const QSize &)
{
    QImage image;
    const QStringList parts = id.split(u'/');
    PanelLook look;
    if (parts.size() == 5 || parts.size() == 6) {
        bool radiusRead = false;
        bool reachRead = false;
        bool offsetRead = false;
        look.radius = parts[0].toDouble(&radiusRead);
        look.reach = parts[1].toInt(&reachRead);
        look.offset = parts[2].toInt(&offsetRead);
        if (radiusRead && reachRead && offsetRead && idColor(parts[3], &look.shadow) && idColor(parts[4], &look.fill)) {
            // Kept by what it shows, whatever the case of its digits.
            const QString key = QString::number(look.radius) % u'/' % QString::number(look.reach) % u'/'
                % QString::number(look.offset) % u'/' % QString::number(look.shadow.rgba(), 16) % u'/'
                % QString::number(look.fill.rgba(), 16);
            QMutexLocker locked(&lock_);
            if (const QImage *kept = pictures_.object(key)) {
                image = *kept;
            } else {
                image = panelImage(look);
                if (!image.isNull())
                    pictures_.insert(key, new QImage(image), qMax<qsizetype>(1, image.sizeInBytes()));
            }
        }
        if (!image.isNull() && parts.size() == 6) {
            const QStringList numbers = parts[5].split(u',');
            bool read = numbers.size() == 4;
            int values[4] = {};
            for (int i = 0; read && i < 4; ++i)
                values[i] = numbers[i].toInt(&read);
            const auto [x, y, width, height] = values;
            const bool inside = read && x >= 0 && y >= 0 && width > 0 && height > 0 && width <= image.width() - x
                && height <= image.height() - y;
            image = inside ? image.copy(x, y, width, height) : QImage();
        }
    }
    if (size)
        *size = image.size();
    return image;
}

namespace {

// The pictures read ahead, by name, until handed over.
struct PicturesAhead
{
    QMutex lock;
    QHash<QString, std::shared_future<QImage>> reads;
};

PicturesAhead &picturesAhead()
{
    static PicturesAhead pictures;
    return pictures;
}

QImage readPicture(const QString &path)
{
    QImage picture(path);
    // As the scene graph's texture takes it: converted here rather than on the GUI thread.
    if (!picture.isNull() && picture.hasAlphaChannel())
        picture.convertTo(QImage::Format_ARGB32_Premultiplied);
    return picture;
}

} // namespace

QString picturePath(const QString &name)
{
    if (name.isEmpty() || name.size() > 64)
        return {};
    for (const QChar c : name) {
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'-')
            return {};
    }
    const QString path = QStringLiteral(":/Common/Images/") + name + QStringLiteral(".png");
    return QFile::exists(path) ? path : QString();
}

void readPictureAhead(const QString &name)
{
    const QString path = picturePath(name);
    if (path.isEmpty())
        return;
    PicturesAhead &pictures = picturesAhead();
    QMutexLocker locked(&pictures.lock);
    if (pictures.reads.contains(name))
        return;
    try {
        pictures.reads.insert(name, std::async(std::launch::async, readPicture, path).share());
    } catch (const std::system_error &) {
        // No thread to be had: the provider reads it when it is asked for.
    }
}

PictureImageProvider::PictureImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image)
{
}

QImage PictureImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    std::shared_future<QImage> ahead;
    {
        PicturesAhead &pictures = picturesAhead();
        QMutexLocker locked(&pictures.lock);
        ahead = pictures.reads.take(id);
    }
    QImage picture;
    if (ahead.valid()) {
        try {
            picture = ahead.get();
        } catch (const std::exception &) {
            // The read ahead failed (out of memory): read it again below.
        }
    }
    if (picture.isNull()) {
        if (const QString path = picturePath(id); !path.isEmpty())
            picture = readPicture(path);
    }
    if (!picture.isNull() && (requestedSize.width() > 0 || requestedSize.height() > 0)) {
        const QSize wanted = requestedSize.width() > 0 && requestedSize.height() > 0
            ? requestedSize
            : requestedSize.width() > 0 ? QSize(requestedSize.width(), picture.height() * requestedSize.width() / picture.width())
                                        : QSize(picture.width() * requestedSize.height() / picture.height(), requestedSize.height());
        if (wanted != picture.size() && !wanted.isEmpty())
            picture = picture.scaled(wanted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    if (size)
        *size = picture.size();
    return picture;
}
