/*
 * Turns theme JSON into nested QVariantMaps, then compares and merges such maps. read parses the
 * bytes and converts the tree recursively, setting the record's header fields only once the whole
 * tree has converted. checkTypes compares that content with a reference map the caller keeps
 * between calls, and merge fills gaps from a base map. The recursions count depth alike, from 1 at
 * the root's members, and stop at MaxDepth.
 */
#include "quick/ThemeFile.h"

#include <QColor>

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <cmath>
#include <limits>

namespace themefile {

namespace {

using Value = rapidjson::Value;

// The length is passed along, so a string with an escaped NUL keeps what follows it.
QString text(const Value &value)
{
    return QString::fromUtf8(value.GetString(), qsizetype(value.GetStringLength()));
}

QString joined(const QString &path, const QString &name)
{
    return path.isEmpty() ? name : path + QLatin1Char('.') + name;
}

// Converts one value at depth (the root object's members are at 1); on failure failedPath names it.
bool convert(const Value &value, const QString &path, int depth, QVariant &out, QString &failedPath);

bool convertObject(const Value &object, const QString &path, int depth, QVariantMap &out, QString &failedPath)
{
    for (auto it = object.MemberBegin(); it != object.MemberEnd(); ++it) {
        const QString name = text(it->name);
        const QString memberPath = joined(path, name);
        QVariant converted;
        // The innermost failure sets failedPath and the outer calls hand it up unchanged, for
        // example "style.button.color".
        if (!convert(it->value, memberPath, depth, converted, failedPath))
            return false;
        // The later of two members of one name counts.
        out.insert(name, converted);
    }
    return true;
}

bool convert(const Value &value, const QString &path, int depth, QVariant &out, QString &failedPath)
{
    switch (value.GetType()) {
    case rapidjson::kTrueType:
    case rapidjson::kFalseType:
        out = value.GetBool();
        return true;
    case rapidjson::kNumberType:
        // The parser reads a literal beyond a double's range (many digits before a large
        // exponent) as infinity: no style value is one.
        if (!std::isfinite(value.GetDouble()))
            break;
        // Whole numbers become doubles too, so 1 in one theme and 1.5 in another have the same
        // type when compared.
        out = value.GetDouble();
        return true;
    case rapidjson::kStringType: {
        const QString s = text(value);
        // "red" becomes a QColor and so differs in type from a text that names no colour.
        if (QColor::isValidColorName(s))
            out = QColor::fromString(s);
        else
            out = s;
        return true;
    }
    case rapidjson::kObjectType: {
        // An object met at depth d is nesting level d + 1: at depth 62 it is level 63 and passes,
        // at depth 63 it would be level 64 and is refused.
        if (value.MemberCount() == 0 || depth >= MaxDepth) {
            failedPath = path;
            return false;
        }
        QVariantMap map;
        if (!convertObject(value, path, depth + 1, map, failedPath))
            return false;
        out = map;
        return true;
    }
    case rapidjson::kNullType:
    case rapidjson::kArrayType:
        break;
    }
    failedPath = path;
    return false;
}

// Clamps before the cast, since casting a double outside int's range is undefined: 2.9 gives 2,
// 1e12 gives 2147483647. Other types go through QVariant, so the text "7" gives 7 and "x" gives 0.
int integer(const QVariant &value)
{
    if (value.typeId() != QMetaType::Double)
        return value.toInt();
    const double d = value.toDouble();
    if (d >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (d <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(d);
}

// Walks content in key order, not the file's order, and stops at the first difference; members the
// reference lacks pass unchecked.
QString mismatch(const QVariantMap &content, const QVariantMap &reference, const QString &path, int depth)
{
    for (auto it = content.cbegin(); it != content.cend(); ++it) {
        const auto ref = reference.constFind(it.key());
        if (ref == reference.cend())
            continue;
        const QString memberPath = joined(path, it.key());
        if (it.value().typeId() != ref.value().typeId())
            return memberPath;
        if (it.value().typeId() == QMetaType::QVariantMap) {
            // Ends the recursion by reporting the member although both sides are maps; maps
            // converted by read do not nest this deep.
            if (depth >= MaxDepth)
                return memberPath;
            const QString inner = mismatch(it.value().toMap(), ref.value().toMap(), memberPath, depth + 1);
            if (!inner.isEmpty())
                return inner;
        }
    }
    return QString();
}

void mergeAt(QVariantMap &content, const QVariantMap &base, int depth)
{
    for (auto it = base.cbegin(); it != base.cend(); ++it) {
        auto own = content.find(it.key());
        if (own == content.end()) {
            content.insert(it.key(), it.value());
        } else if (depth < MaxDepth && own.value().typeId() == QMetaType::QVariantMap
                   && it.value().typeId() == QMetaType::QVariantMap) {
            // toMap returns a copy, so the merged map has to be stored back. Own {x: 1} with base
            // {x: 5, y: 6} becomes {x: 1, y: 6}.
            QVariantMap inner = own.value().toMap();
            mergeAt(inner, it.value().toMap(), depth + 1);
            own.value() = inner;
        }
    }
}

} // namespace

void read(const QByteArray &bytes, themeInfoS &theme)
{
    // The mark's bytes EF BB BF are matched one at a time, each only after the one before it, so
    // start ends between 0 and 3.
    qsizetype start = 0;
    if (start < bytes.size() && uchar(bytes[start]) == 0xEF)
        ++start;
    if (start > 0 && start < bytes.size() && uchar(bytes[start]) == 0xBB)
        ++start;
    if (start > 1 && start < bytes.size() && uchar(bytes[start]) == 0xBF)
        ++start;

    rapidjson::Document document;
    // The iterative parser keeps its state off the call stack, so deeply nested input gets as far
    // as convert's depth check. Encoding validation turns malformed UTF-8 into a parse error.
    document.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag>(
        bytes.constData() + start, size_t(bytes.size() - start));
    if (document.HasParseError()) {
        theme.error = KtInfo::THE_ParseError;
        // The parser counts from start: an error at its offset 10 after a three-byte mark is
        // reported as 13.
        theme.errorInfo = QStringLiteral("%1, offset %2")
                              .arg(QString::fromUtf8(rapidjson::GetParseError_En(document.GetParseError())))
                              .arg(qulonglong(document.GetErrorOffset() + size_t(start)));
        theme.content.clear();
        return;
    }
    if (!document.IsObject()) {
        theme.error = KtInfo::THE_WrongMemberType;
        theme.errorInfo.clear();
        theme.content.clear();
        return;
    }

    QVariantMap content;
    QString failedPath;
    if (!convertObject(document, QString(), 1, content, failedPath)) {
        theme.error = KtInfo::THE_WrongMemberType;
        theme.errorInfo = failedPath;
        theme.content.clear();
        return;
    }
    theme.content = content;
    // A header member the file lacks leaves the record's field as it was. Success writes neither
    // error nor errorInfo either.
    if (content.contains(QStringLiteral("themeName")))
        theme.name = content.value(QStringLiteral("themeName")).toString();
    if (content.contains(QStringLiteral("themeBaseId")))
        theme.baseID = content.value(QStringLiteral("themeBaseId")).toString();
    if (content.contains(QStringLiteral("themeId")))
        theme.ID = content.value(QStringLiteral("themeId")).toString();
    if (content.contains(QStringLiteral("author")))
        theme.author = content.value(QStringLiteral("author")).toString();
    if (content.contains(QStringLiteral("themeApiVersion")))
        theme.apiVersion = integer(content.value(QStringLiteral("themeApiVersion")));
}

void checkTypes(themeInfoS &theme, QVariantMap &reference)
{
    // A theme that read refused for a wrong type goes on with empty content, which matches any
    // reference, so its error stays.
    if (theme.error == KtInfo::THE_ParseError)
        return;
    if (reference.isEmpty() && theme.baseID.isEmpty())
        reference = theme.content;
    // A theme with a base that comes before any reference exists passes unchecked, so the order of
    // calls matters.
    if (reference.isEmpty())
        return;
    const QString mismatch = typeMismatch(theme.content, reference);
    if (!mismatch.isEmpty()) {
        theme.error = KtInfo::THE_WrongMemberType;
        theme.errorInfo = mismatch;
    }
}

QString typeMismatch(const QVariantMap &content, const QVariantMap &reference)
{
    return mismatch(content, reference, QString(), 1);
}

void merge(QVariantMap &content, const QVariantMap &base)
{
    mergeAt(content, base, 1);
}

} // namespace themefile
