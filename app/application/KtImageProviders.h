#pragma once
// Images the program makes at run time and the QML image providers that serve them: caches of
// QR codes and gradients put there beforehand (BackupImageProvider), SVG icons recoloured
// to the asked-for colour (CryptoImageProvider), and the interface's pictures, read ahead while
// the program starts where the first frame shows them (PictureImageProvider).

#include <QCache>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QQuickImageProvider>
#include <QRecursiveMutex>
#include <QString>

#include <future>

// An image cache: id text to image, under its own recursive lock.
struct ImageCache
{
    QRecursiveMutex lock;
    QHash<QString, QImage> images;

    void insert(const QString &id, const QImage &image);
    void clear();
};

// One pixel per module, no quiet zone, dark modules in the colour and light ones transparent
// (32-bit ARGB). Byte mode, the smallest version, error correction M; null when there are no
// bytes or they do not fit.
QImage qrCodeImage(const QByteArray &bytes, const QColor &color);

// A vertical gradient from one colour to the other over the rotated rectangle's bounding box,
// optionally dithered by error diffusion, rotated and cut back to width by height. Null when
// the size is below 1 or the image cannot be made.
QImage gradientImage(int width, int height, double rotation, const QColor &from, const QColor &to, bool dithered);

// Serves one cache, or a model's image table under the model's lock; the engine loads its images
// off the GUI thread. Without a table every image is null.
class BackupImageProvider : public QQuickImageProvider
{
public:
    explicit BackupImageProvider(ImageCache *cache);
    BackupImageProvider(const QHash<QString, QImage> *images, QRecursiveMutex *lock);
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

private:
    const QHash<QString, QImage> *images_;
    QRecursiveMutex *lock_;
};

// A panel's picture: an opaque rounded rectangle in its fill over its soft shadow moved down by the
// offset as the controls' shadow effect draws it (the rectangle's alpha blurred across and then down
// with the effect's Gaussian weights, reach pixels to each side, deviation (reach + 1) / 3.3333, an
// 8-bit picture between the passes, each pass's sum taken as full from 0.98 up), in the shadow
// colour. The rectangle is a square of side 2 * (ceil(radius) + reach) + 1 at (reach, reach) in a
// picture reach pixels larger on every side and offset pixels taller: its middle column and the row
// offset pixels below its middle are those of any larger panel's straight edges, so the picture is a
// nine-patch of every such panel. A fully transparent fill gives the shadow alone, the rectangle's
// place included (for a panel drawn on its own over it). Premultiplied ARGB; null for a radius outside
// 0..64, a reach outside 0..32, an offset outside 0..reach, an invalid colour or a fill neither opaque
// nor fully transparent.
struct PanelLook
{
    double radius = 0;
    int reach = 0;
    int offset = 0;
    QColor shadow;
    QColor fill;
};
QImage panelImage(const PanelLook &look);

// Serves panelImage for "<radius>/<reach>/<offset>/<shadow colour>/<fill colour>", each colour as
// AARRGGBB or RRGGBB hexadecimal digits, or a part of it with "/<x>,<y>,<width>,<height>" after them
// (in the picture's pixels, inside it); a null image for anything else. The last pictures made are
// kept, so that the parts of one picture make it once.
class PanelImageProvider : public QQuickImageProvider
{
public:
    PanelImageProvider();
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

    // The kept pictures' cost limit in bytes of image data.
    static constexpr qsizetype cacheBytes = 4 * 1024 * 1024;

private:
    QMutex lock_;
    QCache<QString, QImage> pictures_;
};

// The interface's pictures, :/Common/Images/<name>.png, by name: letters, digits and '-' only;
// anything else is no picture.
QString picturePath(const QString &name);

// A picture read on a thread of its own from now on (once per name; a name that is no picture is
// left alone), for the provider below to hand over: the start reads the first frame's picture while
// it makes everything else.
void readPictureAhead(const QString &name);

// Serves "<name>" as the interface's picture of that name, the one read ahead when there is one
// (handed over once: a later request reads the picture again); at the asked-for size, its shape
// kept, where one is asked for. A null image for a name that is no picture.
class PictureImageProvider : public QQuickImageProvider
{
public:
    PictureImageProvider();
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
};

// Renders "<name>[#<colour>]" from <base path><name>.svg, every fill="#fff" and stroke="#fff"
// in the colour; a name "<currency>_<suffix>" is a token of that currency, drawn from the
// currency's icon and, with the token mask on, cut by the base path's token_only.svg. With a
// fallback name, a name that has no file of its own (a currency without a logo, a user-added
// network) is drawn from <base path><fallback>.svg instead.
class CryptoImageProvider : public QQuickImageProvider
{
public:
    CryptoImageProvider(const QString &basePath, bool tokenMask, const QString &fallback = QString());
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

    // The render cache's cost limit in bytes of image data.
    static constexpr qsizetype cacheBytes = 32 * 1024 * 1024;

private:
    QImage render(const QByteArray &svg, const QSize &size) const;

    QString basePath_;
    bool tokenMask_;
    QString fallback_;
    QMutex cacheLock_;
    QCache<QString, QImage> cache_;
};

// The colour of an icon id as SVG attribute text: "#" with 6 hexadecimal digits (given in lower
// case, whatever the case in text), or a colour name (lower-case letters only); with 8 digits the first two are the alpha, given as opacity text with
// three decimals. False for anything else.
bool iconColor(const QString &text, QString *color, QString *opacity);
