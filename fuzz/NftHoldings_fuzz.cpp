// NFT holdings come from the library's web services as flat 289-byte records. Any bytes give one
// item per record for the EVM, Solana and Cardano families, with the fields read only within their
// records: an EVM collection of 40 lower-case hexadecimal digits and a token of upper-case ones
// without leading zero bytes, a Cardano collection of at most 56 characters.
#include "bridge/LibraryConversions.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    static const quint32 types[] = { 0x2A000000u | 0x1000000u, 0x2A000000u | 0x1020000u, 0x2C000000u | 0x120000u,
        0x30000000u | 0xE0000u, 0x2A000000u | 0x6 };
    const quint32 type = types[data[0] % 5];
    ++data;
    --size;
    std::vector<nftHoldingS> records(size / sizeof(nftHoldingS));
    if (!records.empty())
        std::memcpy(records.data(), data, records.size() * sizeof(nftHoldingS));
    QHash<QString, QList<KtLib::nftItemS>> items;
    nftItemsFromLibrary(type, records, QStringLiteral("asked"), &items);
    qsizetype count = 0;
    for (const auto& list : std::as_const(items))
        count += list.size();
    const bool known = data[-1] % 5 != 4;
    if (count != (known ? qsizetype(records.size()) : 0))
        std::abort();
    for (const auto& list : std::as_const(items))
        for (const KtLib::nftItemS& item : list) {
            if (item.walletType != type || !item.detail.isEmpty())
                std::abort();
            if (data[-1] % 5 < 2) {
                if (item.collection.size() != 40 || item.collection != item.collection.toLower())
                    std::abort();
                if (item.token != item.token.toUpper() || item.token.isEmpty() || item.token.size() % 2
                    || (item.token.startsWith(QLatin1String("00")) && item.token != QLatin1String("00")))
                    std::abort();
            }
            if (data[-1] % 5 == 3 && item.collection.size() > 56)
                std::abort();
        }
    return 0;
}
