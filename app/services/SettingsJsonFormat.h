#pragma once
// The settings file: a JSON object whose members are the store's full keys ("AppSettings/Fiat")
// and whose values carry their type, so that every value reads back as it was written:
//
//   {"AppSettings/Fiat": {"type": "string", "value": "EUR"},
//    "programSettings/big": {"type": "uint64", "value": "18446744073709551615"}}
//
// Types: "invalid", "null", "bool", "int", "uint", "int64", "uint64" (64-bit values as decimal
// texts), "double", "float" (numbers, or "nan", "inf", "-inf"), "string", "bytes" (Base64),
// "list", "stringlist", "map", "hash" (members typed in turn), "datetime" (ISO 8601 with
// milliseconds and offset, in UTC when the offset is not whole minutes; "zone" names "local" or a
// time-zone id when the value had one), "date", "time", "url". A file that is not such an object
// does not parse at all; a member that is not such a value (one nested deeper than 64 levels or
// than the JSON reader goes, a number beyond a double, a value of the wrong type, an empty key) is
// left out, and the rest reads.

#include <QByteArray>
#include <QSettings>
#include <QStringList>
#include <QVariant>

namespace settingsjson {

// The format registered with QSettings (once per process), file extension "json".
QSettings::Format format();

// Whether the file can hold the value (recursively for lists and maps).
bool canWrite(const QVariant &value);

// The file's text of the entries; entries of other types are left out (canWrite refuses them).
QByteArray write(const QSettings::SettingsMap &entries);

// The entries of a file's text; false (and no entries) when the text does not parse. The keys of
// the members left out, in the order met, go to leftOut.
bool read(const QByteArray& text, QSettings::SettingsMap& entries, QStringList* leftOut = nullptr);

// The settings files that this process found unreadable, each where it was kept (moved aside as
// "<file>.unreadable-<time>", or its own path when it could not be moved), in the order met.
QStringList keptAside();

// The keys of the members that this process's reads of settings files left out, each once.
QStringList leftOut();

} // namespace settingsjson
