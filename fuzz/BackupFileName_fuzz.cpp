// Backup file names come from the device's card. Any name gives a backup whose file name is the
// name itself; a backup's own name is only ever read from base58, and a time stamp only from
// fourteen digits.
#include "bridge/KtLib.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString name = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const KtLib::bkpInfoS info = KtLib::parseBackupFileName(name);
    if (info.fileName != name)
        std::abort();
    const QStringList parts = name.split(QLatin1Char('.')).first().split(QLatin1Char('_'));
    if (!info.name.isEmpty() && parts.size() < 4)
        std::abort();
    if (info.timeStamp.isValid() && parts.size() < 3)
        std::abort();
    return 0;
}
