/*
 * Prepares a filter once and then tests row values against it. The constructor picks date-time,
 * numeric or text from the role and parses the operand for that kind; passes() only compares,
 * choosing the parsed form that suits the value's type.
 */
#include "models/FilterText.h"

#include "types/KtAmount.h"

RoleKinds roleKindsOf(const ModelAdditions *additions)
{
    // Without additions both sets stay empty, and filters on any role are text filters.
    RoleKinds kinds;
    if (!additions)
        return kinds;
    const QList<int> numeric = additions->numericRoles();
    const QList<int> dateTime = additions->dateTimeRoles();
    kinds.numeric = QSet<int>(numeric.cbegin(), numeric.cend());
    kinds.dateTime = QSet<int>(dateTime.cbegin(), dateTime.cend());
    return kinds;
}

FilterText::FilterText(int role, const QString &text, const RoleKinds &kinds, Qt::CaseSensitivity caseSensitivity)
    : role_(role)
    , text_(text)
{
    if (text.isEmpty())
        return;
    // A role listed as both counts as a date-time.
    if (kinds.dateTime.contains(role)) {
        kind_ = Kind::DateTime;
        QString operand = text;
        op_ = readCompareOperator(operand);
        // Only noted here; passes() reads the clock for each value, so the limit moves on with
        // time.
        if (operand == QStringLiteral("currentDateTime"))
            currentDateTime_ = true;
        else
            dateTime_ = QDateTime::fromString(operand, QStringLiteral("yyyy-MM-dd HH.mm.ss"));
    } else if (kinds.numeric.contains(role)) {
        kind_ = Kind::Numeric;
        QString operand = text;
        op_ = readCompareOperator(operand);
        // The operand is read as a 256-bit amount, an integer and a double because the type of the
        // row values is not known yet. The byte array has to outlive the string view made on it.
        const QByteArray utf8 = operand.toUtf8();
        amount_ = uint256_t(std::string_view(utf8.constData(), size_t(utf8.size())));
        bool ok = false;
        integer_ = operand.toLongLong(&ok, 10);
        if (!ok)
            integer_ = 0;
        number_ = operand.toDouble(&ok);
        if (!ok)
            number_ = 0;
    }
    if (kind_ != Kind::Text)
        return;
    // Read once per filter write, not once per row.
    QString pattern = text;
    // Text filters know only this operator; "<5" on a text role is the pattern "<5". A bare "!="
    // leaves an empty pattern, which matches any text, so no text passes.
    if (pattern.startsWith(QStringLiteral("!="))) {
        negated_ = true;
        pattern = pattern.mid(2);
    }
    expression_ = QRegularExpression(pattern, caseSensitivity == Qt::CaseInsensitive
                                                  ? QRegularExpression::CaseInsensitiveOption
                                                  : QRegularExpression::NoPatternOption);
    expression_.optimize();
}

bool FilterText::passes(const QVariant &value) const
{
    // Comes before the validity test, so an empty filter also lets rows without a value through.
    if (text_.isEmpty())
        return true;
    if (!value.isValid())
        return false;
    // Applies whatever the role's kind: exactly "true" selects true values, and any other text
    // selects false ones.
    if (value.metaType().id() == QMetaType::Bool)
        return text_ == QStringLiteral("true") ? value.toBool() : !value.toBool();
    switch (kind_) {
    case Kind::DateTime: {
        const QDateTime right = currentDateTime_ ? QDateTime::currentDateTime() : dateTime_;
        return compareByOperator(value.toDateTime(), right, op_);
    }
    case Kind::Numeric: {
        // Amounts are compared in full width: ten coins with 18 decimals are 10^19 units, more
        // than a qlonglong can hold.
        if (value.metaType() == QMetaType::fromType<KtAmount>())
            return compareByOperator(value.value<KtAmount>().value, amount_, op_);
        if (value.metaType() == QMetaType::fromType<uint256_t>())
            return compareByOperator(value.value<uint256_t>(), amount_, op_);
        bool ok = false;
        const qlonglong left = value.toLongLong(&ok);
        if (ok)
            return compareByOperator(left, integer_, op_);
        return compareByOperator(value.toDouble(), number_, op_);
    }
    case Kind::Text:
        break;
    }
    // An invalid expression matches no text.
    const bool found = expression_.isValid() && expression_.match(value.toString()).hasMatch();
    // The match may lie anywhere in the text. With the broken pattern "(" nothing is found, so "("
    // passes no text and "!=(" passes them all.
    return found != negated_;
}
