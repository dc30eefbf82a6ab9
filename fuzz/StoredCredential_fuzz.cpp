// Remembered passwords as the settings store gives them back to the loader: a group name, a type
// group, an entry name and a value, one per line.
#include "application/StoredCredentials.h"

#include <QByteArrayList>
#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayList lines = QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)).split('\n');
    const auto line = [&lines](int i) { return i < lines.size() ? QString::fromUtf8(lines[i]) : QString(); };
    const QByteArray tableKey = storedcredentials::tableKeyOfGroup(line(0));
    // A table key read from a group is the one whose group it names.
    if (!tableKey.isEmpty() && storedcredentials::tableKeyOfGroup(storedcredentials::groupOfTableKey(tableKey)) != tableKey)
        std::abort();
    const std::optional<storedcredentials::CredentialRecord> record
        = storedcredentials::readEntry(line(1), line(2), line(3));
    if (!record)
        return 0;
    if (record->addressHash.size() != 32)
        std::abort();
    // What was read stores as a value that reads back the same.
    const QString hash = QString::fromLatin1(record->addressHash.toHex());
    const std::optional<storedcredentials::CredentialRecord> again
        = storedcredentials::readEntry(line(1), hash, storedcredentials::entryValue(*record));
    if (!again || again->passId != record->passId || again->blob != record->blob || again->addressHash != record->addressHash
        || again->walletType != record->walletType)
        std::abort();
    return 0;
}
