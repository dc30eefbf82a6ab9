/*
 * Converts a custom network to and from its single settings string. Writing escapes the texts and
 * joins the fields; reading splits without unescaping, then unescapes each text by its position.
 */
#include "models/CustomNetworkStore.h"

#include "types/SettingsKeyParts.h"

namespace {

const QString kSeparator = QStringLiteral(";;");

} // namespace

// The order of the fields is the format: readStoredNetwork finds them by index. The type is
// written unsigned, so -1 becomes 4294967295.
QString storedNetworkValue(const StoredNetworkS &network)
{
    return QStringList{escapeKeyPart(network.name), escapeKeyPart(network.rpcUrl), escapeKeyPart(network.ticker),
        escapeKeyPart(network.explorerUrl), escapeKeyPart(network.explorerApiKey),
        QString::number(network.decimalPlaces), QString::number(quint32(network.type))}
        .join(kSeparator);
}

QStringList splitStoredFields(const QString &value)
{
    QStringList fields;
    QString field;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        // A backslash at the very end has nothing to escape and is kept as an ordinary character.
        if (c == u'\\' && i + 1 < value.size()) {
            // An escape: its next character belongs to the field whatever it is.
            field.append(c);
            field.append(value.at(++i));
        } else if (c == u';' && i + 1 < value.size() && value.at(i + 1) == u';') {
            fields.append(field);
            field.clear();
            ++i;
        } else {
            field.append(c);
        }
    }
    // Added even when empty, so the result has at least one field.
    fields.append(field);
    return fields;
}

StoredNetworkS readStoredNetwork(const QString &value)
{
    const QStringList fields = splitStoredFields(value);
    StoredNetworkS network;
    const auto text = [&](int i) { return i < fields.size() ? unescapeKeyPart(fields.at(i)) : QString(); };
    network.name = text(0);
    network.rpcUrl = text(1);
    network.ticker = text(2);
    network.explorerUrl = text(3);
    network.explorerApiKey = text(4);
    if (fields.size() > 5)
        network.decimalPlaces = fields.at(5).toInt();
    // Read wide and then narrowed: 4294967295 does not fit an int but wraps to -1 here. A type
    // that is no number gives 0, which is not custom.
    if (fields.size() > 6)
        network.type = qint32(quint32(fields.at(6).toULongLong()));
    return network;
}

bool readStoredMemberName(const QString &name, QString *typePart, qint64 *chainId)
{
    const QStringList parts = name.split(u'.');
    if (parts.size() != 2)
        return false;
    *typePart = parts.at(0);
    *chainId = parts.at(1).toLongLong();
    return true;
}
