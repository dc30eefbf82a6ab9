#pragma once
// The small services the interface cannot do itself: the rule for links opened from outside,
// 256-bit amount arithmetic, wiping a text, conversions between texts and bytes, and files named
// by URL. Plain functions, so the fuzz targets and benchmarks reach them without an application.

#include "types/KtAmount.h"
#include "types/KtInfo.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QVariant>

#include <optional>

namespace ui_utils {

// A link opened from outside: at most 4096 bytes, none below 0x09 nor 0x80 or above; the text is
// percent-decoded and loses a leading "kettara://" (letter case significant). Nothing for a
// link that breaks the rules.
std::optional<QString> openedLinkText(const QByteArray &url);

KtAmount add256(const KtAmount &a, const KtAmount &b);
KtAmount add256(const KtAmount &a, qulonglong b);
KtAmount sub256(const KtAmount &a, const KtAmount &b);
KtAmount sub256(const KtAmount &a, qulonglong b);
KtAmount mul256(const KtAmount &a, const KtAmount &b);
KtAmount mul256(const KtAmount &a, qulonglong b);
// The 256 bits read as unsigned; a zero divisor gives zero in the empty state.
KtAmount div256(const KtAmount &a, const KtAmount &b);
KtAmount div256(const KtAmount &a, qulonglong b);
// 1, -1 or 0 by the unsigned values; states take no part.
int compare256(const KtAmount &a, const KtAmount &b);
int compare256(const KtAmount &a, qulonglong b);
KtAmount min256(const KtAmount &a, const KtAmount &b);
KtAmount max256(const KtAmount &a, const KtAmount &b);
KtAmount abs256(const KtAmount &v);
bool isNegative256(const KtAmount &v);
// The unsigned value in base 2 to 16 (base 16 with an even number of digits); another base
// gives the empty text.
QString amountToString(const KtAmount &amount, int base);

// Zeroes a text's characters in place when the variant's text owns its storage alone; a text
// shared with other holders (or a literal) is left as it is, so no other holder is changed.
void wipe(QVariant &value);

QByteArray stringToArray(const QString &text, KtInfo::TextEncodingTypeE encoding);
QString arrayToString(const QByteArray &array, KtInfo::TextEncodingTypeE encoding);

// The local path of a file URL text (or of an absolute path without a scheme, percent-encoded as a
// URL's path) or the resource path of a "qrc:" URL; empty for others.
QString pathFromUrl(const QString &file);
// The file as the user typed or chose it, for the words that name it: the local path of a file URL
// (pathFromUrl), any other text as it is.
QString shownPath(const QString& file);
// Writes data whole through a temporary file beside it renamed over the old one; false when
// anything fails, the old content then kept and reason (when given) saying why in the user's
// words. A resource URL is never written.
bool writeToFile(const QString &file, const QByteArray &data, QString *reason = nullptr);
// The whole file; empty when it cannot be opened or holds more than maxReadSize bytes.
constexpr qint64 maxReadSize = 64 * 1024 * 1024;
QByteArray readFromFile(const QString &file);
// An image, or a value the type system converts to one; null otherwise.
QImage imageFromVariant(const QVariant &value);
QByteArray imageToFileData(const QVariant &image, const QString &format);

} // namespace ui_utils
