/*
 * Writes a wallet's extra fields as a JSON object of strings and reads such a text back. Both
 * directions go through UTF-8, and values lose their type on the way: the number 5 under "a" is
 * written as { "a": "5" } and comes back as text.
 */
#include "bridge/ExtraFieldsText.h"

#include "codec/JsonRead.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace {

// The JSON string form of the text, quotes included.
std::string jsonString(const QByteArray& utf8)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.String(utf8.constData(), rapidjson::SizeType(utf8.size()));
    return std::string(buffer.GetString(), buffer.GetSize());
}

} // namespace

QString extraFieldsToText(const QVariantMap& fields)
{
    if (fields.isEmpty())
        return QString();
    std::string text = "{ ";
    bool first = true;
    // QVariantMap iterates in key order, so equal maps give the same text.
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        if (!first)
            text += ", ";
        first = false;
        text += jsonString(it.key().toUtf8());
        text += ": ";
        text += jsonString(it.value().toString().toUtf8());
    }
    text += " }";
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QVariantMap extraFieldsFromText(const QString& text)
{
    QVariantMap fields;
    if (text.isEmpty())
        return fields;
    const QByteArray utf8 = text.toUtf8();
    rapidjson::Document document;
    // The whole text must be one value: trailing characters other than white space fail.
    if (!tamber::ReadJson(std::string_view(utf8.constData(), size_t(utf8.size())), document)
        || !document.IsObject())
        return fields;
    for (auto member = document.MemberBegin(); member != document.MemberEnd(); ++member) {
        // GetString may only be called on a string value, so numbers, nulls and nested values are
        // passed over first.
        if (!member->value.IsString())
            continue;
        // The explicit lengths keep a name or value whole even when it holds an escaped zero
        // character.
        fields.insert(QString::fromUtf8(member->name.GetString(), qsizetype(member->name.GetStringLength())),
            QString::fromUtf8(member->value.GetString(), qsizetype(member->value.GetStringLength())));
    }
    return fields;
}
