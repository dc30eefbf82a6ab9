/*
 * Converts settings between QVariant values and a typed JSON text, and plugs both directions into
 * QSettings as a custom format. On a write, QSettings hands its map to writeDevice, and write
 * drops what canWrite refuses and encodes the rest. On a read, readDevice passes the file's bytes
 * to read, which decodes member by member and falls back to splitting the text by hand when it
 * does not parse as a whole. Problems met on the way gather in one process-wide ReadNotes, guarded
 * by its own mutex and handed out as copies by keptAside and leftOut.
 */
#include "services/SettingsJsonFormat.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QMutexLocker>
#include <QTimeZone>
#include <QUrl>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace settingsjson {

namespace {

// Shared by canWriteAt and decode, so that nesting accepted for writing is also accepted when read
// back. The outermost value has depth 0: a number inside 64 nested lists passes, inside 65 it does
// not. It also bounds the recursion of both functions.
constexpr int kMaxDepth = 64;

// Walks the value without encoding it, because encode has no way to report a failure. The types
// accepted here, the cases of encode and the type names in decode must stay in step: a type added
// to one needs the other two.
bool canWriteAt(const QVariant &value, int depth)
{
    if (depth > kMaxDepth)
        return false;
    switch (value.metaType().id()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::QByteArray:
    case QMetaType::QDateTime:
    case QMetaType::QDate:
    case QMetaType::QTime:
    case QMetaType::QUrl:
        return true;
    case QMetaType::QString: {
        // A lone surrogate would not survive the file's UTF-8.
        const QString text = value.toString();
        return QStringView(text).isValidUtf16();
    }
    // One text that is not valid UTF-16 refuses the whole list, as one unfit item does for the
    // containers below; nothing is written in part.
    case QMetaType::QStringList:
        for (const QString &text : value.toStringList())
            if (!QStringView(text).isValidUtf16())
                return false;
        return true;
    case QMetaType::QVariantList:
        for (const QVariant &item : value.toList())
            if (!canWriteAt(item, depth + 1))
                return false;
        return true;
    case QMetaType::QVariantMap: {
        const QVariantMap map = value.toMap();
        // Keys become JSON member names and pass through the same UTF-8, so they are checked like
        // texts.
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            if (!QStringView(it.key()).isValidUtf16() || !canWriteAt(it.value(), depth + 1))
                return false;
        return true;
    }
    case QMetaType::QVariantHash: {
        const QVariantHash hash = value.toHash();
        for (auto it = hash.cbegin(); it != hash.cend(); ++it)
            if (!QStringView(it.key()).isValidUtf16() || !canWriteAt(it.value(), depth + 1))
                return false;
        return true;
    }
    default:
        return false;
    }
}

QJsonObject typed(const char *type, const QJsonValue &value)
{
    return QJsonObject{{QStringLiteral("type"), QLatin1String(type)}, {QStringLiteral("value"), value}};
}

// JSON has no number for NaN or the infinities, so these become texts, which readFloating turns
// back.
QJsonValue floating(double number)
{
    if (std::isnan(number))
        return QStringLiteral("nan");
    if (std::isinf(number))
        return number > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
    return number;
}

QJsonObject encode(const QVariant &value);

// The ISO text of a local time carries no offset, so local and zoned times are first rewritten
// with the offset they have at that moment, and the zone is kept beside the text. Noon in
// Europe/Paris in summer gives a text ending in "T12:00:00.000+02:00" with zone "Europe/Paris".
// The offset also tells apart the two passes of an hour repeated when daylight time ends.
QJsonObject encodeDateTime(const QDateTime &time)
{
    // An invalid time has no text; null stands for it, and decodeDateTime turns null back into an
    // invalid QDateTime.
    if (!time.isValid())
        return typed("datetime", QJsonValue::Null);
    QDateTime instant = time;
    QString zone;
    switch (time.timeSpec()) {
    case Qt::LocalTime:
        zone = QStringLiteral("local");
        instant = time.toOffsetFromUtc(time.offsetFromUtc());
        break;
    case Qt::TimeZone:
        zone = QString::fromLatin1(time.timeZone().id());
        instant = time.toOffsetFromUtc(time.offsetFromUtc());
        break;
    // These need no zone member: the suffix of the text already says all there is.
    case Qt::UTC:
    case Qt::OffsetFromUTC:
        break;
    }
    // The text's offset holds whole minutes only: an instant whose offset has seconds (a zone's
    // local mean time before its standard offsets) is written in UTC so that it reads back the same.
    if (instant.offsetFromUtc() % 60 != 0)
        instant = instant.toUTC();
    QJsonObject out = typed("datetime", instant.toString(Qt::ISODateWithMs));
    if (!zone.isEmpty())
        out.insert(QStringLiteral("zone"), zone);
    return out;
}

// Expects a value that canWriteAt has accepted. For any other type it returns an empty object,
// which decode refuses since it has no type name.
QJsonObject encode(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::UnknownType:
        return QJsonObject{{QStringLiteral("type"), QStringLiteral("invalid")}};
    case QMetaType::Nullptr:
        return QJsonObject{{QStringLiteral("type"), QStringLiteral("null")}};
    case QMetaType::Bool:
        return typed("bool", value.toBool());
    case QMetaType::Int:
        return typed("int", value.toInt());
    case QMetaType::UInt:
        // QJsonValue has no unsigned constructor, so the number is widened to a signed 64-bit one;
        // the highest uint, 4294967295, fits there and is still exact as a double.
        return typed("uint", static_cast<qint64>(value.toUInt()));
    case QMetaType::LongLong:
        // Numbers are read back through a double, which is exact for whole numbers only up to
        // 2^53: 9007199254740993 would return as 9007199254740992. A decimal text keeps every
        // digit.
        return typed("int64", QString::number(value.toLongLong()));
    case QMetaType::ULongLong:
        return typed("uint64", QString::number(value.toULongLong()));
    case QMetaType::Double:
        return typed("double", floating(value.toDouble()));
    // Widening a float to a double is exact, so the narrowing in decode gives the same float
    // again.
    case QMetaType::Float:
        return typed("float", floating(value.toFloat()));
    case QMetaType::QString:
        return typed("string", value.toString());
    case QMetaType::QByteArray:
        return typed("bytes", QString::fromLatin1(value.toByteArray().toBase64()));
    case QMetaType::QStringList:
        return typed("stringlist", QJsonArray::fromStringList(value.toStringList()));
    case QMetaType::QVariantList: {
        QJsonArray items;
        for (const QVariant &item : value.toList())
            items.append(encode(item));
        return typed("list", items);
    }
    case QMetaType::QVariantMap: {
        QJsonObject members;
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            members.insert(it.key(), encode(it.value()));
        return typed("map", members);
    }
    case QMetaType::QVariantHash: {
        QJsonObject members;
        const QVariantHash hash = value.toHash();
        for (auto it = hash.cbegin(); it != hash.cend(); ++it)
            members.insert(it.key(), encode(it.value()));
        return typed("hash", members);
    }
    case QMetaType::QDateTime:
        return encodeDateTime(value.toDateTime());
    case QMetaType::QDate: {
        // A default QJsonValue is null, so an invalid date is written as null and kept apart from
        // a malformed text, which decode refuses. Times work the same way.
        const QDate date = value.toDate();
        return typed("date", date.isValid() ? QJsonValue(date.toString(Qt::ISODate)) : QJsonValue());
    }
    case QMetaType::QTime: {
        const QTime time = value.toTime();
        return typed("time", time.isValid() ? QJsonValue(time.toString(Qt::ISODateWithMs)) : QJsonValue());
    }
    case QMetaType::QUrl:
        return typed("url", QString::fromUtf8(value.toUrl().toEncoded()));
    default:
        return {};
    }
}

// A value that is neither a number nor a text yields an empty text here and so ends in the false
// branch.
bool readFloating(const QJsonValue &value, double &out)
{
    if (value.isDouble()) {
        out = value.toDouble();
        return true;
    }
    const QString text = value.toString();
    if (text == QLatin1String("nan"))
        out = std::numeric_limits<double>::quiet_NaN();
    else if (text == QLatin1String("inf"))
        out = std::numeric_limits<double>::infinity();
    else if (text == QLatin1String("-inf"))
        out = -std::numeric_limits<double>::infinity();
    else
        return false;
    return true;
}

// A whole number held exactly by a JSON number.
bool readWhole(const QJsonValue &value, double low, double high, qint64 &out)
{
    if (!value.isDouble())
        return false;
    const double number = value.toDouble();
    // Both ends are inclusive. The range test comes before the cast because converting a double
    // outside the target's range is undefined; the truncation test refuses fractions, so 1.5 fails
    // as 1 != 1.5.
    if (!(number >= low && number <= high) || std::trunc(number) != number)
        return false;
    out = static_cast<qint64>(number);
    return true;
}

bool decode(const QJsonValue &json, QVariant &out, int depth);

// Reverses encodeDateTime: the text fixes the instant, then the zone decides how it is presented.
bool decodeDateTime(const QJsonObject &object, QVariant &out)
{
    const QJsonValue value = object.value(QStringLiteral("value"));
    // Only an explicit null means an invalid time. A missing "value" member is undefined rather
    // than null and fails the text check below.
    if (value.isNull()) {
        out = QDateTime();
        return true;
    }
    if (!value.isString())
        return false;
    QDateTime time = QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
    if (!time.isValid())
        return false;
    const QJsonValue zone = object.value(QStringLiteral("zone"));
    if (zone.isString()) {
        if (zone.toString() == QLatin1String("local")) {
            // The instant is kept, not the clock reading: 12:00+02:00 read on a machine whose
            // local time is UTC becomes 10:00.
            time = time.toLocalTime();
        } else {
            // A zone id unknown to this system refuses the value instead of silently giving it
            // another zone.
            const QTimeZone timeZone(zone.toString().toLatin1());
            if (!timeZone.isValid())
                return false;
            time = time.toTimeZone(timeZone);
        }
    } else if (!zone.isUndefined()) {
        return false;
    }
    out = time;
    return true;
}

// Picks the branch by type name and checks that the JSON value has the matching kind before
// converting, so nothing is coerced. `out` is assigned only on success. A failure inside a list or
// map fails the container too, up to the top-level member, which read then leaves out whole.
bool decode(const QJsonValue &json, QVariant &out, int depth)
{
    if (!json.isObject() || depth > kMaxDepth)
        return false;
    const QJsonObject object = json.toObject();
    const QString type = object.value(QStringLiteral("type")).toString();
    const QJsonValue value = object.value(QStringLiteral("value"));
    qint64 whole = 0;
    double number = 0;
    bool ok = false;
    if (type == QLatin1String("invalid")) {
        out = QVariant();
    } else if (type == QLatin1String("null")) {
        out = QVariant::fromValue(nullptr);
    } else if (type == QLatin1String("bool")) {
        if (!value.isBool())
            return false;
        out = value.toBool();
    } else if (type == QLatin1String("int")) {
        // The limits of the target type make an out-of-range number fail rather than wrap:
        // 2147483648 under "int" is refused.
        if (!readWhole(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), whole))
            return false;
        out = static_cast<int>(whole);
    } else if (type == QLatin1String("uint")) {
        if (!readWhole(value, 0, std::numeric_limits<uint>::max(), whole))
            return false;
        out = static_cast<uint>(whole);
    } else if (type == QLatin1String("int64")) {
        const qlonglong parsed = value.toString().toLongLong(&ok);
        // Writing the parsed number out again and comparing accepts only the spelling that encode
        // produces: "007" parses as 7, gives "7" and is refused. A value that is no text arrives
        // as an empty one and fails to parse.
        if (!ok || QString::number(parsed) != value.toString())
            return false;
        out = parsed;
    } else if (type == QLatin1String("uint64")) {
        const qulonglong parsed = value.toString().toULongLong(&ok);
        if (!ok || QString::number(parsed) != value.toString())
            return false;
        out = parsed;
    } else if (type == QLatin1String("double")) {
        if (!readFloating(value, number))
            return false;
        out = number;
    } else if (type == QLatin1String("float")) {
        if (!readFloating(value, number))
            return false;
        out = static_cast<float>(number);
    } else if (type == QLatin1String("string")) {
        if (!value.isString())
            return false;
        out = value.toString();
    } else if (type == QLatin1String("bytes")) {
        if (!value.isString())
            return false;
        // By default the decoder skips characters outside the alphabet; with this option damaged
        // Base64 fails instead of giving other bytes.
        const auto bytes = QByteArray::fromBase64Encoding(value.toString().toLatin1(),
                                                          QByteArray::AbortOnBase64DecodingErrors);
        if (!bytes)
            return false;
        out = bytes.decoded;
    } else if (type == QLatin1String("stringlist")) {
        if (!value.isArray())
            return false;
        QStringList texts;
        for (const QJsonValue &item : value.toArray()) {
            if (!item.isString())
                return false;
            texts.append(item.toString());
        }
        out = texts;
    } else if (type == QLatin1String("list")) {
        if (!value.isArray())
            return false;
        QVariantList items;
        for (const QJsonValue &item : value.toArray()) {
            QVariant decoded;
            if (!decode(item, decoded, depth + 1))
                return false;
            items.append(decoded);
        }
        out = items;
    } else if (type == QLatin1String("map") || type == QLatin1String("hash")) {
        if (!value.isObject())
            return false;
        const QJsonObject members = value.toObject();
        QVariantMap map;
        QVariantHash hash;
        // Both containers share this loop; only the one the type names is filled, and the same
        // test picks it afterwards.
        for (auto it = members.begin(); it != members.end(); ++it) {
            QVariant decoded;
            if (!decode(it.value(), decoded, depth + 1))
                return false;
            if (type == QLatin1String("map"))
                map.insert(it.key(), decoded);
            else
                hash.insert(it.key(), decoded);
        }
        out = type == QLatin1String("map") ? QVariant(map) : QVariant(hash);
    } else if (type == QLatin1String("datetime")) {
        return decodeDateTime(object, out);
    } else if (type == QLatin1String("date")) {
        if (value.isNull()) {
            out = QDate();
            return true;
        }
        const QDate date = QDate::fromString(value.toString(), Qt::ISODate);
        if (!date.isValid())
            return false;
        out = date;
    } else if (type == QLatin1String("time")) {
        if (value.isNull()) {
            out = QTime();
            return true;
        }
        const QTime time = QTime::fromString(value.toString(), Qt::ISODateWithMs);
        if (!time.isValid())
            return false;
        out = time;
    } else if (type == QLatin1String("url")) {
        if (!value.isString())
            return false;
        out = QUrl::fromEncoded(value.toString().toUtf8());
    } else {
        // Reached by unknown type names and by a missing or non-text "type", which reads as an
        // empty name.
        return false;
    }
    return true;
}

// What the reads of this process left behind, for the program to tell once it is up.
struct ReadNotes {
    // Guards both lists; hold it for every access, as settings may be read on several threads.
    QMutex lock;
    QStringList keptAside;
    QStringList leftOut;
};

// A function-local static is built on first use, and that construction is thread-safe, so a read
// during static initialisation of another unit finds it ready.
ReadNotes& readNotes()
{
    static ReadNotes notes;
    return notes;
}

// The file's top-level object split into its members' texts (each key's JSON text and its value's),
// found without reading the values, so that a value the reader refuses (one nested deeper than it
// goes, a number beyond a double) is one member that does not read rather than a file that does
// not. False when the text is not one object of members.
struct MemberText {
    // The raw bytes, with quotes and escapes still in place; parseAlone turns them into the real
    // key.
    QByteArray key;
    QByteArray value;
};

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Past the JSON string that starts at i (its opening quote); false when it does not end.
bool skipString(const QByteArray& text, qsizetype& i)
{
    for (++i; i < text.size(); ++i) {
        if (text[i] == '\\') {
            // The byte after a backslash belongs to the escape, so an escaped quote does not end
            // the string. Scanning bytes is sound for UTF-8, whose multi-byte characters never
            // contain the byte of a quote or a backslash.
            ++i;
        } else if (text[i] == '"') {
            ++i;
            return true;
        }
    }
    return false;
}

// Past the JSON value that starts at i: a string, an object or an array whose brackets pair (at
// any depth: the closers waiting are kept in a list, not on the call stack), or a scalar.
bool skipValue(const QByteArray& text, qsizetype& i)
{
    if (i >= text.size())
        return false;
    if (text[i] == '"')
        return skipString(text, i);
    if (text[i] != '{' && text[i] != '[') {
        // Takes everything up to the next separator without judging it: 1e999 comes out as one
        // piece, and parseAlone decides later whether it reads. An empty run, as in a colon
        // followed directly by a comma, is an error.
        const qsizetype start = i;
        while (i < text.size() && !isSpace(text[i]) && text[i] != ',' && text[i] != '}' && text[i] != ']'
            && text[i] != '{' && text[i] != '[' && text[i] != '"' && text[i] != ':')
            ++i;
        return i > start;
    }
    // Holds the brackets still to be closed, innermost last. For [{"a":1}] it grows to "]}",
    // shrinks to "]" and is empty at the final bracket, where the value ends.
    std::string closers;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '"') {
            // Strings are passed over whole, so brackets inside them do not count.
            if (!skipString(text, i))
                return false;
            continue;
        }
        if (c == '{' || c == '[') {
            closers.push_back(c == '{' ? '}' : ']');
        } else if (c == '}' || c == ']') {
            if (closers.empty() || closers.back() != c)
                return false;
            closers.pop_back();
            if (closers.empty()) {
                ++i;
                return true;
            }
        }
        ++i;
    }
    return false;
}

// Members are appended in file order and repeated keys stay separate. On false the vector may hold
// the members found so far, so the caller must not use it.
bool splitMembers(const QByteArray& text, std::vector<MemberText>& members)
{
    qsizetype i = 0;
    const auto space = [&] {
        while (i < text.size() && isSpace(text[i]))
            ++i;
    };
    space();
    if (i >= text.size() || text[i] != '{')
        return false;
    ++i;
    space();
    if (i < text.size() && text[i] == '}') {
        ++i;
    } else {
        while (true) {
            space();
            const qsizetype keyStart = i;
            if (i >= text.size() || text[i] != '"' || !skipString(text, i))
                return false;
            MemberText member{ text.mid(keyStart, i - keyStart), {} };
            space();
            if (i >= text.size() || text[i] != ':')
                return false;
            ++i;
            space();
            const qsizetype valueStart = i;
            if (!skipValue(text, i))
                return false;
            member.value = text.mid(valueStart, i - valueStart);
            members.push_back(std::move(member));
            space();
            // After a comma the loop demands another key, so a trailing comma as in {"a":1,} makes
            // the whole text fail.
            if (i < text.size() && text[i] == ',') {
                ++i;
                continue;
            }
            if (i < text.size() && text[i] == '}') {
                ++i;
                break;
            }
            return false;
        }
    }
    space();
    // Anything but white space after the closing brace means this was not one object.
    return i == text.size();
}

// One JSON text alone (a member's key or value): its value, or false when it does not parse.
bool parseAlone(const QByteArray& json, QJsonValue& out)
{
    QJsonParseError error;
    // A bare text or number is wrapped in an array because QJsonDocument holds only an array or an
    // object at its top. The size check then makes sure that exactly one value was inside.
    const QJsonDocument document = QJsonDocument::fromJson('[' + json + ']', &error);
    if (error.error != QJsonParseError::NoError || !document.isArray() || document.array().size() != 1)
        return false;
    out = document.array().first();
    return true;
}

// The read function registered with QSettings. Members left out do not make it fail; false is
// returned only when the text could not be split into members at all.
bool readDevice(QIODevice &device, QSettings::SettingsMap &entries)
{
    QStringList leftOut;
    const QString name
        = qobject_cast<QFile*>(&device) ? qobject_cast<QFile*>(&device)->fileName() : QString();
    if (read(device.readAll(), entries, &leftOut)) {
        // Named by key alone: a value may be a secret.
        ReadNotes& notes = readNotes();
        QMutexLocker locker(&notes.lock);
        for (const QString& key : std::as_const(leftOut)) {
            // A settings file can be read many times in one process; a key already noted is
            // neither noted nor logged again, even when it comes from another file.
            if (notes.leftOut.contains(key))
                continue;
            notes.leftOut.append(key);
            // Both texts go into one arg() call, which fills the markers in a single pass, so a
            // "%2" inside a key is not replaced by the file name.
            qWarning().noquote() << QStringLiteral(
                "Settings: the member \"%1\" of %2 does not read; it is left out")
                                        .arg(key.left(200), name);
        }
        return true;
    }
    // A file that does not parse keeps its content: it is moved aside, and the store starts from
    // no entries rather than writing over it.
    if (auto *file = qobject_cast<QFile *>(&device)) {
        const QString aside = file->fileName() + QStringLiteral(".unreadable-")
            + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmsszzz"));
        // QFile::rename does not overwrite an existing file. When it fails for this or another
        // reason, the file stays where it is and its own path is noted.
        const bool moved = QFile::rename(file->fileName(), aside);
        const QString kept = moved ? aside : file->fileName();
        qWarning().noquote()
            << QStringLiteral("Settings: %1 does not read; it is kept as %2").arg(file->fileName(), kept);
        ReadNotes& notes = readNotes();
        QMutexLocker locker(&notes.lock);
        notes.keptAside.append(kept);
    }
    return false;
}

bool writeDevice(QIODevice &device, const QSettings::SettingsMap &entries)
{
    const QByteArray text = write(entries);
    // A short write counts as a failure, so QSettings learns that the text was not taken in full.
    return device.write(text) == text.size();
}

} // namespace

// QSettings has a limited number of custom format slots and each registration takes one, so the
// static registers once and later calls return the same value. Keys are case-sensitive at this
// level.
QSettings::Format format()
{
    static const QSettings::Format registered =
        QSettings::registerFormat(QStringLiteral("json"), readDevice, writeDevice, Qt::CaseSensitive);
    return registered;
}

bool canWrite(const QVariant &value)
{
    return canWriteAt(value, 0);
}

// Entries that cannot be held are skipped without a report; a caller that needs to know must ask
// canWrite first.
QByteArray write(const QSettings::SettingsMap &entries)
{
    QJsonObject file;
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        if (canWrite(it.value()))
            file.insert(it.key(), encode(it.value()));
    return QJsonDocument(file).toJson(QJsonDocument::Indented);
}

// Collects into local containers and hands them over only at the end, so after a failure both
// `entries` and `leftOut` are empty rather than half filled.
bool read(const QByteArray& text, QSettings::SettingsMap& entries, QStringList* leftOut)
{
    entries.clear();
    if (leftOut)
        leftOut->clear();
    QSettings::SettingsMap parsed;
    QStringList left;
    // The last occurrence of a key wins, which matters when split members repeat one. A good value
    // followed by a bad one removes the entry and lists the key as left out; a bad one followed by
    // a good one stores the value and takes the key off the list.
    const auto take = [&](const QString& key, const QJsonValue& json) {
        QVariant value;
        if (key.isEmpty() || !decode(json, value, 0)) {
            parsed.remove(key);
            if (!left.contains(key))
                left.append(key);
            return;
        }
        parsed.insert(key, value);
        left.removeAll(key);
    };
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error == QJsonParseError::NoError) {
        // Valid JSON with an array at the top is refused here; splitting it could not find members
        // either.
        if (!document.isObject())
            return false;
        const QJsonObject file = document.object();
        for (auto it = file.begin(); it != file.end(); ++it)
            take(it.key(), it.value());
    } else {
        // Not one document the reader takes: the members it can tell apart, each read alone.
        std::vector<MemberText> members;
        if (!splitMembers(text, members))
            return false;
        for (const MemberText& member : members) {
            QJsonValue key;
            // A key that does not parse cannot be named in leftOut, so the whole text is refused
            // instead of losing a member unnoticed.
            if (!parseAlone(member.key, key) || !key.isString())
                return false;
            QJsonValue value;
            // An undefined value is no object, so decode refuses it and take records the key as
            // left out.
            if (parseAlone(member.value, value))
                take(key.toString(), value);
            else
                take(key.toString(), QJsonValue::Undefined);
        }
    }
    entries = std::move(parsed);
    if (leftOut)
        *leftOut = std::move(left);
    return true;
}

// The copy is made before the lock is released, so the caller's list is unaffected by later reads
// on other threads; leftOut works alike.
QStringList keptAside()
{
    ReadNotes& notes = readNotes();
    QMutexLocker locker(&notes.lock);
    return notes.keptAside;
}

QStringList leftOut()
{
    ReadNotes& notes = readNotes();
    QMutexLocker locker(&notes.lock);
    return notes.leftOut;
}

} // namespace settingsjson
