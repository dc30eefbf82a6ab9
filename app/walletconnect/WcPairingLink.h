#pragma once
// The parameters of a version-2 pairing link ("wc:" topic "@2?" key "=" value ...): the relay
// protocol ("relay-protocol", which must be "irn") and the pairing key ("symKey", 64 hex digits of
// either case; other characters between them are skipped). Other parameters are not read.

#include <QByteArray>
#include <QHash>
#include <QString>

namespace wcpairing {

// Whether the link names the relay protocol the sessions speak ("irn", exactly).
bool usesKnownRelay(const QHash<QString, QString> &params);
// The 32-byte pairing key of "symKey", or nothing when its hex digits are not exactly 64.
QByteArray pairingKey(const QHash<QString, QString> &params);
// `checkUriParameters`: true for a topic that is not empty, the known relay protocol and a
// 32-byte pairing key. Stores nothing.
bool checkUriParameters(const QString &topic, const QHash<QString, QString> &params);

} // namespace wcpairing
