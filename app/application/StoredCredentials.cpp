/*
 * Turns remembered-password records into settings keys and values and back again. Reading takes an
 * entry apart piece by piece and stops at the first piece that does not fit, so a caller gets a
 * whole record or nothing. Writing joins the same pieces in the same order, and no function here
 * keeps state between calls.
 */
#include "application/StoredCredentials.h"

#include "types/Digests.h"
#include "types/FullTypeText.h"
#include "types/SettingsKeyParts.h"
#include "types/WalletTypeTable.h"

#include <QStringList>

namespace storedcredentials {

const QString kRoot = QStringLiteral("programSettings.managedCredentials");

namespace {

// Empty text passes: its length is even and the loop finds nothing to refuse. An entry value "3;;"
// therefore reads as identifier 3 with an empty blob, while the address hash needs its own length
// check.
bool isHexText(const QString &text)
{
    if (text.size() % 2 != 0)
        return false;
    for (const QChar c : text)
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F')))
            return false;
    return true;
}

} // namespace

QByteArray addressHash(const QString &address)
{
    const QByteArray text = address.toUtf8();
    QByteArray digest(32, '\0');
    Sha256Ctx context;
    sha256Init(&context);
    sha256Update(&context, reinterpret_cast<const std::uint8_t *>(text.constData()), std::size_t(text.size()));
    sha256Final(&context, reinterpret_cast<std::uint8_t *>(digest.data()));
    return digest;
}

QString groupOfTableKey(const QByteArray &tableKey)
{
    return QString::fromLatin1(tableKey.toBase64(QByteArray::Base64UrlEncoding));
}

QByteArray tableKeyOfGroup(const QString &group)
{
    if (group.isEmpty() || group.size() % 4 != 0)
        return {};
    for (const QChar c : group)
        if (c.unicode() > 0x7F)
            return {};
    // Without the abort flag Qt skips characters outside the alphabet, and several group names
    // could decode to one key.
    const QByteArray::FromBase64Result decoded = QByteArray::fromBase64Encoding(
        group.toLatin1(), QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return {};
    return decoded.decoded;
}

std::optional<CredentialRecord> readEntry(const QString &typeGroup, const QString &entryName, const QString &value)
{
    const QStringList parts = value.split(QStringLiteral(";;"), Qt::KeepEmptyParts);
    if (parts.size() < 2)
        return std::nullopt;
    CredentialRecord record;
    if (typeGroup.compare(QLatin1String("erc20"), Qt::CaseInsensitive) == 0) {
        record.walletType = quint32(KtInfo::WT_ethereum);
    } else {
        const quint32 type = quint32(fullTypeFromString(typeGroup).walletType);
        // The all-ones value stays as it is and is not looked up for a parent.
        record.walletType = type == 0xFFFFFFFF ? type : quint32(parentType(type));
    }
    if (entryName.size() != 64 || !isHexText(entryName))
        return std::nullopt;
    record.addressHash = QByteArray::fromHex(entryName.toLatin1());
    bool parsed = false;
    // The range is checked before narrowing: 256 cast to 8 bits would become identifier 0.
    const uint passId = parts[0].toUInt(&parsed, 10);
    if (!parsed || passId > 0xFF)
        return std::nullopt;
    record.passId = quint8(passId);
    if (!isHexText(parts[1]))
        return std::nullopt;
    record.blob = QByteArray::fromHex(parts[1].toLatin1());
    return record;
}

QString entryKey(const QByteArray &tableKey, const CredentialRecord &record)
{
    return kRoot + u'.' + groupOfTableKey(tableKey) + u'.'
        + QString::fromStdString(typeKeyString(record.walletType, std::string())) + u'.'
        + QString::fromLatin1(record.addressHash.toHex());
}

QString entryValue(const CredentialRecord &record)
{
    // The 8-bit identifier is promoted to int, so 7 is written as the digit "7". With the blob
    // bytes 0A FF the value is "7;;0aff".
    return QString::number(record.passId) + QStringLiteral(";;") + escapeKeyPart(QString::fromLatin1(record.blob.toHex()));
}

} // namespace storedcredentials
