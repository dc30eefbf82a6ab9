#pragma once
// The bounds of the numeric settings the program reads: one row per key with its kind, lowest and
// highest value and its default. The store applies them whenever a value enters it (loaded from
// the file, written, imported), so that no timer, queue or limit ever sees a value outside them.

#include <QString>
#include <QVariant>

#include <span>

namespace settingbounds {

enum class Kind {
    Unsigned, // a whole number, fractions truncated
    Signed, // a whole number, fractions truncated
    Minutes, // a number of minutes kept as written; readers truncate it
    Real, // any number
};

struct Bound {
    const char* key;
    Kind kind;
    double minimum;
    double maximum;
    double fallback; // the default, also taken for a value that is no number
};

std::span<const Bound> table();

// The row of a key, compared without regard to letter case and under every spelling of the same
// entry ("programSettings/fiatUpdateInterval", "programSettings..fiatUpdateInterval"); null for
// other keys.
const Bound* find(const QString& key);
// The dotted path of the entry a plain key reaches: "programSettings/fiatUpdateInterval" and
// "programSettings..fiatUpdateInterval" give "programSettings.fiatUpdateInterval".
QString entryPath(const QString& key);

// A value brought inside its bound. `value` itself when it already lies inside; otherwise the
// nearest bound (the default for a value that is no number), as an integer for the whole-number
// kinds and as a number, or a text with two decimals when it came as a text, for the others.
QVariant bounded(const Bound& bound, const QVariant& value, bool* changed = nullptr);

// The number a value stands for, and whether it is one (texts of numbers count).
double number(const QVariant& value, bool* ok);

} // namespace settingbounds
