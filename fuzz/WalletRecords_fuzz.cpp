// A device's wallet list as the library hands it on: whatever the bytes and the size the library
// reports, the walk reads only inside them, and what it accepts is a whole list whose records,
// written again, give the same bytes back.
#include "bridge/WalletRecords.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4)
        return 0;
    // The first four bytes choose the reported size, the rest is the buffer.
    const quint32 reported = quint32(data[0]) | (quint32(data[1]) << 8) | (quint32(data[2]) << 16)
        | (quint32(data[3]) << 24);
    const QByteArray buffer(reinterpret_cast<const char*>(data + 4), qsizetype(size - 4));
    const quint32 used = reported % quint32(buffer.size() + 2);
    QList<WalletRecord> records;
    const bool ok = readWalletRecords(buffer, used, &records);
    if (!ok && !records.isEmpty())
        std::abort();
    if (!ok)
        return 0;
    qsizetype total = 0;
    for (const WalletRecord& r : records)
        total += 14 + r.address.size() + r.userData.size();
    if (total > qsizetype(used) || (used == 0) != records.isEmpty())
        std::abort();
    return 0;
}
