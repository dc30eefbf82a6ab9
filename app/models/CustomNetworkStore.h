#pragma once
// The stored form of one custom EVM network, or of the endpoint overrides of a built-in network:
// the settings value under "programSettings.customNetworks.<type key part>.<chain id>", seven
// fields joined with ";;":
//
//   name;;rpcUrl;;ticker;;explorerUrl;;explorerApiKey;;decimalPlaces;;type
//
// The five texts are escaped with escapeKeyPart (so ";" is "\;" and never joins a separator);
// type is the built-in network's wallet type as an unsigned 32-bit decimal, or 4294967295 for a
// custom network. The device-data transfer carries the values as members "<type key part>.<chain
// id>" of a JSON object.

#include "types/KtInfo.h"

#include <QString>
#include <QStringList>

struct StoredNetworkS {
    QString name;
    QString rpcUrl;
    QString ticker;
    QString explorerUrl;
    QString explorerApiKey;
    int decimalPlaces = 18;
    // The built-in network's own wallet type; -1 marks a custom network.
    qint32 type = -1;

    bool isCustom() const { return type == -1; }
};

// The settings value of a network.
QString storedNetworkValue(const StoredNetworkS &network);
// A settings value read back: the fields by position, missing ones at their defaults (texts empty,
// 18 decimal places, custom); a decimal-places field that is no number gives 0.
StoredNetworkS readStoredNetwork(const QString &value);
// The fields of a value: split at every ";;" that is not part of an escape, empty fields kept, each
// still escaped.
QStringList splitStoredFields(const QString &value);
// A member name "<type key part>.<chain id>": false unless it has exactly one "."; a chain id that
// is no decimal number reads as 0.
bool readStoredMemberName(const QString &name, QString *typePart, qint64 *chainId);
