#pragma once
// Speed-up chains as the per-device settings keep them: the key names the chain's first id, the
// value lists the later ids, each escaped as a key part and joined by ";;". The settings store is
// outside input to this reader: a separator is only a ";;" outside an escape, each part is
// unescaped exactly once, empty ids are skipped, and nothing past the value's end is read.

#include <QString>
#include <QStringList>

// The parts of an escaped list, split at every ";;" that is not inside an escape ("\;" is one),
// each still escaped; empty parts kept.
QStringList splitEscapedList(const QString& value);

// The chain of a stored setting: the key's id, then the value's ids, each unescaped once; empty
// ids left out. An empty value gives no chain (an empty list).
QStringList replacementChainFromSetting(const QString& escapedKey, const QString& value);
