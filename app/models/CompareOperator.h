#pragma once
// The comparison operators of filter expressions ("<", "<=", ">", ">=", "=" or none, "!=", and a "!"
// not followed by "=") and the relation each names.

enum compareOperatorE {
    CO_Less = 0,
    CO_LessOrEqual = 1,
    CO_Greater = 2,
    CO_GreaterOrEqual = 3,
    CO_Equal = 4,
    CO_NotEqual = 5,
    // A "!" not followed by "=".
    CO_Not = 6,
};

class QString;

// Reads a comparison operator at the start of text and removes it with the blanks after it; no
// operator (or a character above 255) is equal.
compareOperatorE readCompareOperator(QString &text);

// Whether a and b stand in the relation the code names; false for any other code.
template <typename T>
bool compareByOperator(const T &a, const T &b, int code)
{
    switch (code) {
    case CO_Less:
        return a < b;
    case CO_LessOrEqual:
        return a <= b;
    case CO_Greater:
        return a > b;
    case CO_GreaterOrEqual:
        return a >= b;
    case CO_Equal:
        return a == b;
    case CO_NotEqual:
        return a != b;
    default:
        return false;
    }
}
