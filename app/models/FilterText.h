#pragma once
// One entry of a filter: a role and a short expression, read once when the filter is written and
// then tested against the rows.
//   boolean value:   "true" passes true values, any other text false ones;
//   date-time role:  an optional operator (< <= > >= = !=) and "currentDateTime" or a date-time
//                    written "yyyy-MM-dd HH.mm.ss";
//   numeric role:    an optional operator and a number (256-bit amounts are compared exactly);
//   any other role:  a regular expression the value's text must contain, or "!=" and one it must not.
// An empty text always passes; a row without the role never does.

#include "models/CompareOperator.h"
#include "models/ModelAdditions.h"
#include "types/Uint256Metatype.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QSet>
#include <QString>

// The kinds of a source model's roles, read once per source model (or reset).
struct RoleKinds {
    QSet<int> numeric;
    QSet<int> dateTime;
};

RoleKinds roleKindsOf(const ModelAdditions *additions);

class FilterText {
public:
    FilterText() = default;
    FilterText(int role, const QString &text, const RoleKinds &kinds, Qt::CaseSensitivity caseSensitivity);

    int role() const { return role_; }
    const QString &text() const { return text_; }
    bool isEmpty() const { return text_.isEmpty(); }

    // Whether a row whose value in the role is value passes.
    bool passes(const QVariant &value) const;

private:
    enum class Kind { Text, DateTime, Numeric };

    int role_ = 0;
    QString text_;
    Kind kind_ = Kind::Text;
    // Date-time and numeric roles.
    compareOperatorE op_ = CO_Equal;
    bool currentDateTime_ = false;
    QDateTime dateTime_;
    uint256_t amount_;
    qlonglong integer_ = 0;
    double number_ = 0;
    // Text roles.
    bool negated_ = false;
    QRegularExpression expression_;
};
