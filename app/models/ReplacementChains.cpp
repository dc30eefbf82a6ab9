#include "models/ReplacementChains.h"

#include "types/SettingsKeyParts.h"

QStringList splitEscapedList(const QString& value)
{
    QStringList parts;
    QString part;
    const qsizetype n = value.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = value.at(i);
        if (c == QLatin1Char('\\')) {
            part.append(c);
            if (i + 1 < n)
                part.append(value.at(++i)); // the escaped character is never a separator
            continue;
        }
        if (c == QLatin1Char(';') && i + 1 < n && value.at(i + 1) == QLatin1Char(';')) {
            parts.append(part);
            part.clear();
            ++i;
            continue;
        }
        part.append(c);
    }
    parts.append(part);
    return parts;
}

QStringList replacementChainFromSetting(const QString& escapedKey, const QString& value)
{
    if (value.isEmpty())
        return {};
    QStringList chain;
    const QString first = unescapeKeyPart(escapedKey);
    if (!first.isEmpty())
        chain.append(first);
    for (const QString& part : splitEscapedList(value)) {
        const QString id = unescapeKeyPart(part);
        if (!id.isEmpty())
            chain.append(id);
    }
    return chain;
}
