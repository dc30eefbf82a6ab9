#pragma once
// One component of a dotted settings key, escaped so that it can never split the key: the
// settings store joins escaped components with ".", and "/" or a backslash would open a group of
// the native store.
//
//   "\" -> "\\"   "." -> "\2e"   "/" -> "\2f"   '"' -> "\22"   ";" -> "\;"
//
// unescapeKeyPart reads the escapes back in one left-to-right pass, so that
// unescapeKeyPart(escapeKeyPart(x)) == x for every text; a backslash that starts none of the
// escapes above is kept as it is.

#include <QString>

#include <string>

std::string escapeKeyPart(const std::string& text);
QString escapeKeyPart(const QString& text);

std::string unescapeKeyPart(const std::string& text);
QString unescapeKeyPart(const QString& text);
