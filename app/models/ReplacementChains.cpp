/*
 * Rebuilds a speed-up chain from one stored setting, splitting the value first and unescaping each
 * part afterwards.
 */
#include "models/ReplacementChains.h"

#include "models/TransactionCacheFormat.h"
#include "types/SettingsKeyParts.h"

QStringList splitEscapedList(const QString& value)
{
    return splitOutsideEscapes(value, QStringLiteral(";;"));
}

QStringList replacementChainFromSetting(const QString& escapedKey, const QString& value)
{
    if (value.isEmpty())
        return {};
    QStringList chain;
    const QString first = unescapeKeyPart(escapedKey);
    if (!first.isEmpty())
        chain.append(first);
    // Unescaping before the split would turn an id's escaped separator into a real one. Key "x"
    // with value "a;;;;b" gives x, a, b: the empty middle part is dropped.
    for (const QString& part : splitEscapedList(value)) {
        const QString id = unescapeKeyPart(part);
        if (!id.isEmpty())
            chain.append(id);
    }
    return chain;
}
