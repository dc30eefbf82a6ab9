#pragma once
// Reading theme files: a JSON object whose members name the theme ("themeName", "themeId",
// "themeBaseId", "themeApiVersion", "author") and hold its "style", the values written onto the
// interface's style object. Values are converted to bools, finite doubles, colours (any colour name
// QColor knows), texts and maps; null, arrays, empty objects and numbers beyond a double's range are
// refused, and so is nesting of 64 levels or more, so that no file can exhaust the stack.

#include "types/KtInfo.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariantMap>

// One theme as the model lists it.
struct themeInfoS {
    QString name;
    QString baseID;
    QString ID; // the theme's key; a duplicate is replaced by "Wrong ID: n"
    int apiVersion = 0;
    QString author;
    QString path;
    QVariantMap content; // the converted root object, merged with the base theme's content
    bool internal = true;
    KtInfo::ThemeErrorE error = KtInfo::THE_NoError;
    QString errorInfo;
    QDateTime modified;
    QVariantMap eventInfo;
};

namespace themefile {

// The deepest nesting of objects a theme file may hold (the root counts as level 1).
constexpr int MaxDepth = 63;

// Reads a file's bytes into a record: error, errorInfo, content and the header fields. A byte-order
// mark is skipped (error offsets still count it). Syntax errors give THE_ParseError with the parser's
// message and the offset ("%1, offset %2"); a value that cannot be converted gives
// THE_WrongMemberType with its dotted path and no content; a root that is not an object gives
// THE_WrongMemberType with an empty errorInfo.
void read(const QByteArray &bytes, themeInfoS &theme);

// Checks a read theme against the reference content, the content of the first theme read without a
// base (which becomes the reference while it is empty): a member the reference also has must have
// its type, else THE_WrongMemberType with the member's dotted path (the content stays).
void checkTypes(themeInfoS &theme, QVariantMap &reference);

// The dotted path of the first member of content whose type differs from the same member of the
// reference (maps compared member by member); empty when every shared member matches.
QString typeMismatch(const QVariantMap &content, const QVariantMap &reference);

// Copies every member of base that content lacks; maps under the same name are merged alike.
void merge(QVariantMap &content, const QVariantMap &base);

} // namespace themefile
