/*
 * Splits a filter text into its comparison operator and the operand left in text.
 */
#include "models/CompareOperator.h"

#include <QString>

compareOperatorE readCompareOperator(QString &text)
{
    if (text.isEmpty())
        return CO_Equal;
    const QChar first = text.at(0);
    if (first.unicode() > 255)
        return CO_Equal;
    switch (first.toLatin1()) {
    case '=':
        text = text.mid(1).trimmed();
        return CO_Equal;
    case '!':
        if (text.size() > 1 && text.at(1) == QLatin1Char('=')) {
            text = text.mid(2).trimmed();
            return CO_NotEqual;
        }
        // The "!" stays in text here, and compareByOperator answers false for CO_Not.
        return CO_Not;
    case '<':
    case '>': {
        const bool less = first == QLatin1Char('<');
        text = text.mid(1).trimmed();
        // Looked for after trimming, so "< = 5" also gives CO_LessOrEqual and leaves "5".
        if (text.startsWith(QLatin1Char('='))) {
            text = text.mid(1).trimmed();
            return less ? CO_LessOrEqual : CO_GreaterOrEqual;
        }
        return less ? CO_Less : CO_Greater;
    }
    default:
        return CO_Equal;
    }
}
