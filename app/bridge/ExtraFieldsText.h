#pragma once
// A wallet's extra fields: a QVariantMap on the program's side, a JSON object text of text members
// on the library's side. Pure functions, any thread.

#include <QString>
#include <QVariantMap>

// "{ "name": "value", ... }" with every entry's value as text, names and values escaped as JSON
// strings; the empty map gives the empty text.
QString extraFieldsToText(const QVariantMap& fields);
// The text members of a JSON object text (UTF-8); anything that is not one object, alone, gives
// an empty map. Members of other kinds are left out; of a name given twice the later member wins.
QVariantMap extraFieldsFromText(const QString& text);
