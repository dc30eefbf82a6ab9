#pragma once
// Remembered passwords as records and in their stored form (plain keys of the settings store):
//
//   "programSettings.managedCredentials.<table key>.<type key>.<address hash>" = "<passId>;;<blob>"
//
// <table key>: the record's table key (32 bytes) in URL-safe Base64 with "=" padding; <type key>:
// the type key text of the record's wallet type; <address hash>: SHA-256 of the UTF-8 address in
// lower-case hex; <passId>: decimal; <blob>: the protected blob in lower-case hex.

#include <QByteArray>
#include <QString>

#include <optional>

namespace storedcredentials {

// The settings group that holds every remembered password.
extern const QString kRoot;

struct CredentialRecord {
    quint32 walletType = 0xFFFFFFFF; // a network row type
    QByteArray addressHash; // 32 bytes
    QByteArray blob;
    quint8 passId = 0;
};

// SHA-256 of the address's UTF-8 text.
QByteArray addressHash(const QString &address);

// The group name of a table key, and the table key of a group name: empty when the name is not
// URL-safe Base64 of a length divisible by 4 or decodes to nothing.
QString groupOfTableKey(const QByteArray &tableKey);
QByteArray tableKeyOfGroup(const QString &group);

// The record of one stored entry (its type group, entry name and value text); nothing for an
// entry to skip: a value without ";;", an identifier that is not a decimal number of 8 bits, an
// address hash that is not 64 hex digits or a blob that is not hex. A type group "ERC20" (any
// case) is Ethereum; any other is read as a type text and reduced to its parent type.
std::optional<CredentialRecord> readEntry(const QString &typeGroup, const QString &entryName, const QString &value);

// The key and the value under which a record is stored.
QString entryKey(const QByteArray &tableKey, const CredentialRecord &record);
QString entryValue(const CredentialRecord &record);

} // namespace storedcredentials
