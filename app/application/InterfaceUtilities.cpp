/*
 * Checks, converts and stores values for the interface, keeping no state between calls. Input that
 * breaks a rule comes back as an empty or null value, or as false. The file functions first turn
 * their argument into a path with pathFromUrl, so a URL and an absolute path name the same file in
 * each of them.
 */
#include "application/InterfaceUtilities.h"

#include "platform/WholeFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QtQml/qqmlfile.h>

namespace ui_utils {

std::optional<QString> openedLinkText(const QByteArray &url)
{
    if (url.size() > 4096)
        return std::nullopt;
    for (const char c : url) {
        const auto byte = static_cast<unsigned char>(c);
        // The test sees the encoded bytes: %C3%A9 is six ASCII characters here and becomes one
        // accented letter only in the decoding below.
        if (byte < 0x09 || byte >= 0x80)
            return std::nullopt;
    }
    QString text = QUrl::fromPercentEncoding(url);
    if (text.startsWith(QLatin1String("kettara://")))
        text.remove(0, 10);
    return text;
}

KtAmount add256(const KtAmount &a, const KtAmount &b) { return a + b; }
KtAmount add256(const KtAmount &a, qulonglong b) { return a + uint256_t(b); }
KtAmount sub256(const KtAmount &a, const KtAmount &b) { return a - b; }
KtAmount sub256(const KtAmount &a, qulonglong b) { return a - uint256_t(b); }
KtAmount mul256(const KtAmount &a, const KtAmount &b) { return a * b; }
KtAmount mul256(const KtAmount &a, qulonglong b) { return a * uint256_t(b); }

KtAmount div256(const KtAmount &a, const KtAmount &b)
{
    if (b.value == uint256_t())
        return KtAmount();
    return a / b;
}

KtAmount div256(const KtAmount &a, qulonglong b)
{
    if (b == 0)
        return KtAmount();
    return a / uint256_t(b);
}

int compare256(const KtAmount &a, const KtAmount &b)
{
    return a.value > b.value ? 1 : (a.value < b.value ? -1 : 0);
}

int compare256(const KtAmount &a, qulonglong b)
{
    const uint256_t right(b);
    return a.value > right ? 1 : (a.value < right ? -1 : 0);
}

KtAmount min256(const KtAmount &a, const KtAmount &b) { return a.value < b.value ? a : b; }
KtAmount max256(const KtAmount &a, const KtAmount &b) { return a.value > b.value ? a : b; }

// The top bit of the 256 is the sign in two's complement; upper().upper() is the highest 64 bits.
bool isNegative256(const KtAmount &v) { return (v.value.upper().upper() >> 63) != 0; }

// Relies on the subtraction wrapping modulo 2^256: with all bits set, read as -1, zero minus v is
// 1.
KtAmount abs256(const KtAmount &v)
{
    if (!isNegative256(v))
        return v;
    return sub256(KtAmount(std::uint64_t(0)), v);
}

QString amountToString(const KtAmount &amount, int base)
{
    if (base < 2 || base > 16)
        return QString();
    return QString::fromStdString(amount.value.str(static_cast<unsigned>(base)));
}

void wipe(QVariant &value)
{
    if (value.metaType() != QMetaType::fromType<QString>())
        return;
    // data() detaches the variant itself, never the text inside it: a text that another holder
    // shares is not sole-owned and stays untouched.
    auto *text = static_cast<QString *>(value.data());
    if (text->isEmpty() || !text->isDetached())
        return;
    // The text was found unshared above, so data() makes no copy and the zeros land in the buffer
    // that held the characters.
    std::fill_n(text->data(), text->size(), QChar(0));
}

// Both decoders pass over characters outside their alphabet, so malformed input gives fewer bytes
// and no error: the hex text "12 zz 34" gives the two bytes 0x12 and 0x34.
QByteArray stringToArray(const QString &text, KtInfo::TextEncodingTypeE encoding)
{
    switch (encoding) {
    case KtInfo::TET_Hex:
        return QByteArray::fromHex(text.toLatin1());
    case KtInfo::TET_Base64:
        return QByteArray::fromBase64(text.toLatin1());
    default:
        return text.toUtf8();
    }
}

QString arrayToString(const QByteArray &array, KtInfo::TextEncodingTypeE encoding)
{
    switch (encoding) {
    case KtInfo::TET_Hex:
        return QString::fromLatin1(array.toHex());
    case KtInfo::TET_Base64:
        return QString::fromLatin1(array.toBase64());
    default:
        return QString::fromUtf8(array);
    }
}

QString pathFromUrl(const QString &file)
{
    const QUrl url = QUrl::fromEncoded(file.toUtf8());
    // Qt Quick's own file dialog names a file typed into its name field by its path alone, without
    // the scheme: an absolute path is a local file.
    if (url.scheme().isEmpty() && url.host().isEmpty() && url.path().startsWith(QLatin1Char('/')))
        return url.path(QUrl::FullyDecoded);
    return QQmlFile::urlToLocalFileOrQrc(url);
}

QString shownPath(const QString& file)
{
    const QString path = pathFromUrl(file);
    // A resource path starts with a colon; for such a file the URL is shown as it was given
    // instead of the internal path.
    return path.isEmpty() || path.startsWith(QLatin1Char(':')) ? file : path;
}

bool writeToFile(const QString &file, const QByteArray &data, QString *reason)
{
    const QString path = pathFromUrl(file);
    // pathFromUrl also answers for "qrc:" URLs, with a path that starts with a colon, so resources
    // have to be turned away here by hand.
    if (path.isEmpty() || path.startsWith(QLatin1Char(':'))) {
        if (reason)
            *reason = QCoreApplication::translate("WholeFile", "The place is not a file on this computer");
        return false;
    }
    const wholefile::Outcome outcome = wholefile::write(path, data);
    if (!outcome.ok)
        qWarning().noquote() << QStringLiteral("Writing %1 failed: %2").arg(QFileInfo(path).fileName(), outcome.reason);
    // Set after a successful write too, so a caller's old reason does not outlive it.
    if (reason)
        *reason = outcome.reason;
    return outcome.ok;
}

QByteArray readFromFile(const QString &file)
{
    const QString path = pathFromUrl(file);
    // Unlike writeToFile, this lets a resource path through, and QFile reads it like a file.
    if (path.isEmpty())
        return {};
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly) || in.size() > maxReadSize)
        return {};
    // A file that grows while it is read still gives at most the cap.
    QByteArray content = in.read(maxReadSize + 1);
    // The read asked for one byte more than the cap, so a content that is too long shows here
    // instead of being cut off unnoticed.
    if (content.size() > maxReadSize)
        return {};
    return content;
}

QImage imageFromVariant(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<QImage>())
        return value.value<QImage>();
    QImage image;
    if (!QMetaType::convert(value.metaType(), value.constData(), QMetaType::fromType<QImage>(), &image))
        return QImage();
    return image;
}

QByteArray imageToFileData(const QVariant &image, const QString &format)
{
    const QImage picture = imageFromVariant(image);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A null picture, or a format Qt has no writer for, makes save() fail; the caller then gets
    // empty bytes and never a partial file.
    if (!picture.save(&buffer, format.toLatin1().constData()))
        return {};
    return bytes;
}

} // namespace ui_utils
