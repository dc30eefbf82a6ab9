// The per-device transaction cache is read back from the settings file, which anyone can edit.
// Whatever the stored text, the reader must not fail, and what it reads must be stable: written,
// read and written again, the text is the same.
#include "models/TransactionCacheFormat.h"

#include "types/FullTypeText.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString value = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    CacheTypeLookup lookup;
    lookup.fullTypeOfNumber = [](quint32 type) { return fullTypeString(KtInfo::walletTypeWithAddressS(KtInfo::WalletTypeE(type))); };
    lookup.typeOfFullType = [](const KtInfo::walletTypeWithAddressS& type) { return quint32(type.walletType); };
    const StoredTransaction first = transactionFromCacheValue(value, lookup);
    const QString written = transactionCacheValue(first);
    if (written.isEmpty())
        return 0;
    const QString again = transactionCacheValue(transactionFromCacheValue(written, lookup));
    if (again != written)
        std::abort();
    return 0;
}
