/*
 * Walks the device's wallet list as records laid end to end, each a fixed WalletListEntry header
 * followed by the address, the user data and the extra-fields text. The lengths are checked before
 * the bytes behind them are read, and one bad record refuses the whole list.
 */
#include "bridge/WalletRecords.h"

#include "bridge/ExtraFieldsText.h"

#include <tamberlib/WalletListEntry.h>

namespace {

quint16 le16(const uchar* p)
{
    return quint16(p[0] | (p[1] << 8));
}

quint32 le32(const uchar* p)
{
    // Widened before shifting: a plain uchar becomes a signed int, and a top byte of 0x80 or more
    // would reach its sign bit.
    return quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24);
}

} // namespace

bool readWalletRecords(const QByteArray& data, quint32 size, QList<WalletRecord>* records)
{
    records->clear();
    if (qsizetype(size) > data.size())
        return false;
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    constexpr quint32 header = sizeof(WalletListEntry);
    // 64 bits wide, so that the sums with 32-bit lengths below cannot wrap around past size.
    quint64 at = 0;
    QList<WalletRecord> read;
    while (at < size) {
        if (size - at < header)
            return false;
        const uchar* h = bytes + at;
        const quint32 addressLength = le16(h + 8);
        const quint32 dataLength = le16(h + 10);
        // User data is counted inside dataLength: with dataLength 30 and userDataLength 10, the
        // last 20 bytes are the extra-fields text.
        const quint32 userDataLength = le16(h + 12);
        if (userDataLength > dataLength || at + header + addressLength + dataLength > size)
            return false;
        WalletRecord record;
        record.walletType = le32(h);
        record.status = le16(h + 4);
        record.passId = h[6];
        const char* address = reinterpret_cast<const char*>(h + header);
        record.address = QString::fromLatin1(address, qsizetype(addressLength));
        record.userData = QByteArray(address + addressLength, qsizetype(userDataLength));
        record.extraFields = extraFieldsFromText(QString::fromUtf8(
            address + addressLength + userDataLength, qsizetype(dataLength - userDataLength)));
        read.append(record);
        at += header + addressLength + dataLength;
    }
    *records = std::move(read);
    return true;
}
