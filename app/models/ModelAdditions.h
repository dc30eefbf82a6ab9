#pragma once
// What a list model or proxy tells the proxies stacked on it about the kinds of its roles, so that
// sorting and filtering compare values as numbers, booleans and date-times rather than as texts.

#include <QList>

class ModelAdditions {
public:
    virtual ~ModelAdditions() = default;
    // Role ids whose values compare as numbers (256-bit amounts, 64-bit integers, doubles).
    virtual QList<int> numericRoles() const { return {}; }
    virtual QList<int> boolRoles() const { return {}; }
    virtual QList<int> dateTimeRoles() const { return {}; }
};
