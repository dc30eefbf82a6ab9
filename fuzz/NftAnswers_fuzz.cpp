// The NFT list takes any sequence of holdings answers, token-detail answers (through the bridge's
// conversion of the library's records), row merges and removals of any indexes without failing,
// and after each its index finds what a walk over the rows finds: the first row of equal
// collection key and token id, ignoring case. Staking records of any content convert, and only a
// Cardano type keeps their fields.
#include "bridge/LibraryConversions.h"
#include "models/KtNFTs.h"

#include <cstdlib>
#include <string>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

struct Reader {
    const uint8_t* data;
    size_t size;
    uint8_t byte()
    {
        if (size == 0)
            return 0;
        --size;
        return *data++;
    }
    bool done() const { return size == 0; }
    // A short text: one of a few collection-like texts in either case, or up to 6 raw bytes.
    std::string text()
    {
        static const char* const common[] = { "aa00", "AA00", "bb11", "", "00ff", "policy" };
        const uint8_t choice = byte();
        if (choice < 192)
            return common[choice % 6];
        std::string raw;
        for (int n = byte() % 7; n > 0; --n)
            raw.push_back(char(byte()));
        return raw;
    }
};

const KtInfo::WalletTypeE kTypes[] = { KtInfo::WalletTypeE(0x2B000000), KtInfo::WalletTypeE(0x2B002000),
    KtInfo::WalletTypeE(0x300E0000), KtInfo::WalletTypeE(0x2C120000) };
const char* const kOwners[] = { "0xa1", "0xA1", "0xb2", "addr1x" };

int scan(const KtNFTs& model, const KtInfo::walletTypeWithAddressS& key, const QString& token)
{
    for (int row = 0; row < model.rowCount(); ++row) {
        const KtNFTs::nftRowS* r = model.rowAt(row);
        if (r->fullType.walletType == key.walletType && r->fullType.address.compare(key.address, Qt::CaseInsensitive) == 0
            && r->fullType.network.compare(key.network, Qt::CaseInsensitive) == 0
            && r->itemTokenId.compare(token, Qt::CaseInsensitive) == 0)
            return row;
    }
    return -1;
}

void checkIndex(const KtNFTs& model)
{
    for (int row = 0; row < model.rowCount(); ++row) {
        const KtNFTs::nftRowS* r = model.rowAt(row);
        check(r != nullptr);
        check(model.findRow(r->fullType, r->itemTokenId) == scan(model, r->fullType, r->itemTokenId));
        check(model.findRow(r->fullType, r->itemTokenId) <= row);
        check(model.data(model.index(row, 0), KtNFTs::ItemOwnerRole).isValid());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Reader in{ data, size };
    KtNFTs model(nullptr, nullptr, nullptr);
    for (int step = 0; step < 64 && !in.done(); ++step) {
        const uint8_t op = in.byte() % 4;
        const KtInfo::WalletTypeE type = kTypes[in.byte() % 4];
        if (op == 0) {
            QStringList addresses;
            for (int n = in.byte() % 4; n > 0; --n)
                addresses.append(QString::fromLatin1(kOwners[in.byte() % 4]));
            QHash<QString, QList<KtLib::nftItemS>> balances;
            for (int n = in.byte() % 8; n > 0; --n) {
                KtLib::nftItemS item;
                item.walletType = quint32(in.byte() % 8 ? type : kTypes[in.byte() % 4]);
                item.collection = QString::fromStdString(in.text());
                item.token = QString::fromStdString(in.text());
                balances[QString::fromLatin1(kOwners[in.byte() % 4])].append(item);
            }
            const KtInfo::ErrorCodeE err = in.byte() % 5 ? KtInfo::EC_NO_ERROR : KtInfo::EC_SERVICE_NOT_AVAILABLE;
            const int before = model.rowCount();
            model.onWalletNftBalanceFinished(err, KtInfo::walletTypeWithAddressS(type), addresses, balances);
            check(err == KtInfo::EC_NO_ERROR || model.rowCount() == before);
            check(!model.refreshing());
        } else if (op == 1) {
            std::vector<nftTokenInfoReplyS> records(in.byte() % 3);
            for (nftTokenInfoReplyS& record : records) {
                record.contract = in.text();
                record.name = in.text();
                record.imageUrl = in.text();
                record.items.resize(in.byte() % 4);
                for (nftTokenItemS& token : record.items) {
                    token.id = in.text();
                    token.name = in.text();
                }
            }
            const auto converted = tokenDetailsFromLibrary(quint32(type), records);
            const int before = model.rowCount();
            model.onNftCollectionsFilled(converted);
            // Details never add rows: their tokens have no owner.
            check(model.rowCount() == before);
        } else if (op == 2) {
            QList<int> indexes;
            for (int n = in.byte() % 5; n > 0; --n)
                indexes.append(int(in.byte()) - 8);
            model.removeRowIndexes(indexes);
        } else {
            QList<KtNFTs::nftRowS> rows;
            for (int n = in.byte() % 4; n > 0; --n) {
                KtNFTs::nftRowS r;
                r.fullType = KtInfo::walletTypeWithAddressS(type, QString::fromStdString(in.text()), QString());
                r.itemOwner = in.byte() % 4 ? QString::fromLatin1(kOwners[in.byte() % 4]) : QString();
                r.itemTokenId = QString::fromStdString(in.text());
                rows.append(r);
            }
            model.mergeRows(rows);
        }
        checkIndex(model);
    }

    std::vector<walletStakingInfoS> states(1);
    states[0].address = std::string(reinterpret_cast<const char*>(data), std::min<size_t>(size, 16));
    states[0].stakeAddressRegistered = size % 2;
    states[0].currentPoolHash = std::string(reinterpret_cast<const char*>(data), size / 2);
    states[0].drepCredential.assign(data, data + std::min<size_t>(size, 29));
    for (quint32 type : { 0xE0000u, 0x1000000u }) {
        const auto converted = stakingInfoFromLibrary(type, states);
        check(converted.size() == 1);
        if (type != 0xE0000u)
            check(!converted.begin()->registered && converted.begin()->drep.isEmpty());
    }
    return 0;
}
