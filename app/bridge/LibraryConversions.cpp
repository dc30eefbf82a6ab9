/*
 * Turns the answers a web request brings from the library into Qt values that own their data, so
 * they can outlive the completion that received them. The converters walk a container, copy its
 * records field by field and share no state, so none relies on another having run first. Pictures
 * pass through imageFromDataUrl, and banners or event items whose picture comes out null are left
 * out. The staking, dRep, pool and NFT converters also look at the wallet type, because it decides
 * which fields are filled or how a record's bytes are read.
 */
#include "bridge/LibraryConversions.h"

#include "types/ByteEncoders.h"
#include "types/WalletTypeTable.h"

#include <tamberlib/nftHoldingLayouts.h>

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstring>

namespace {

// Counted in characters of the text, prefix included; as 4 Base64 characters carry 3 bytes, the
// decoded data stays below 6 MiB.
constexpr qsizetype kMaxDataUrlLength = 8 * 1024 * 1024;
constexpr int kMaxImageSide = 4096;
constexpr quint32 kConversionFamilyMask = 0x1FE0000;

QString text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

QByteArray bytes(const std::vector<uint8_t>& data)
{
    return QByteArray(reinterpret_cast<const char*>(data.data()), qsizetype(data.size()));
}

// The standard string-to-int reading: leading blanks, an optional sign, the digits up to the first
// other character. nothing when there is no digit or the number leaves the 32-bit range.
bool readDecimal(const std::string& text, qint32* out)
{
    // For "  +12px" the blanks and the plus are skipped, from_chars reads 12 and stops at p, and
    // the result is 12.
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    // from_chars takes a minus but no plus, so one plus is skipped here. It stays in place before
    // a minus or at the end of the text, which makes "+-5" and "+" fail instead of being read.
    if (i < text.size() && text[i] == '+' && i + 1 < text.size() && text[i + 1] != '-')
        ++i;
    int32_t value = 0;
    const char* begin = text.data() + i;
    const auto [end, error] = std::from_chars(begin, text.data() + text.size(), value, 10);
    // On failure out is left untouched, so the caller's initial value stands; 2147483648 ends here
    // because it is one above the 32-bit maximum.
    if (error != std::errc() || end == begin)
        return false;
    *out = value;
    return true;
}

// Null for a missing key, which differs from a present but empty text. The pointer leads into the
// map and holds only as long as its entry does.
const std::string* field(const signedEventFieldsT& map, const char* key)
{
    const auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

} // namespace

QImage imageFromDataUrl(const QString& text)
{
    static const QString prefix = QStringLiteral("data:image/");
    if (text.size() <= 10 || text.size() > kMaxDataUrlLength || !text.startsWith(prefix))
        return {};
    // In "data:image/png;base64,AAAA" the prefix takes 11 characters, the semicolon is at 14, the
    // format is PNG and the payload starts at 22, eight past the semicolon.
    const qsizetype semicolon = text.indexOf(QLatin1Char(';'), prefix.size());
    if (semicolon < 0)
        return {};
    const QByteArray format = text.mid(prefix.size(), semicolon - prefix.size()).toUpper().toLatin1();
    // The view is cut at the end of a short text, so a text that stops early fails the comparison
    // instead of being read past its end.
    if (QStringView(text).mid(semicolon + 1, 6) != QLatin1String("base64"))
        return {};
    QByteArray data = QByteArray::fromBase64(text.mid(semicolon + 8).toLatin1());
    // QBuffer works on data without copying it, so data is declared first and outlives both buffer
    // and reader.
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    // A picture whose header gives no size is held to Qt's allocation limit while it is read.
    const QSize size = reader.size();
    // Refusing by the header keeps a small payload that declares a huge picture from having its
    // pixels allocated; an invalid size goes on to the check after the read.
    if (size.isValid() && (size.width() > kMaxImageSide || size.height() > kMaxImageSide))
        return {};
    QImage image;
    if (!reader.read(&image))
        return {};
    if (image.width() > kMaxImageSide || image.height() > kMaxImageSide)
        return {};
    return image;
}

QList<KtInfo::bannerInfoS> bannersFromLibrary(const bannersInfoS& banners)
{
    QList<KtInfo::bannerInfoS> list;
    for (const bannerEntryS& entry : banners.banners) {
        KtInfo::bannerInfoS banner;
        banner.name = text(entry.name);
        banner.description = text(entry.description);
        banner.link = text(entry.link);
        banner.image = imageFromDataUrl(text(entry.image));
        // An entry whose picture can't be read is dropped whole, name and link included.
        if (!banner.image.isNull())
            list.append(banner);
    }
    return list;
}

KtInfo::eventItemS eventItemFromLibrary(const signedEventFieldsT& map)
{
    KtInfo::eventItemS item;
    if (const std::string* v = field(map, "qmlId"))
        item.qmlId = text(*v);
    if (const std::string* v = field(map, "baseTheme"))
        item.baseTheme = text(*v);
    // Each key is paired with the address of the field it fills, so another number needs only
    // another row. A missing key or an unreadable text leaves the field at its initial value.
    const std::pair<const char*, qint32*> numbers[] = {
        { "marginLeft", &item.marginLeft },
        { "marginRight", &item.marginRight },
        { "marginTop", &item.marginTop },
        { "marginBottom", &item.marginBottom },
        { "rotation", &item.rotation },
    };
    for (const auto& [key, target] : numbers)
        if (const std::string* v = field(map, key))
            readDecimal(*v, target);
    if (const std::string* v = field(map, "image"))
        item.image = imageFromDataUrl(text(*v));
    return item;
}

QList<KtInfo::eventInfoS> eventsFromLibrary(const signedEventListT& events)
{
    QList<KtInfo::eventInfoS> list;
    for (const auto& [attributes, items] : events) {
        KtInfo::eventInfoS event;
        if (const std::string* v = field(attributes, "name"))
            event.name = text(*v);
        if (const std::string* v = field(attributes, "description"))
            event.description = text(*v);
        for (const signedEventFieldsT& map : items) {
            KtInfo::eventItemS item = eventItemFromLibrary(map);
            // Items are filtered, events aren't: an event whose items all lack a usable picture is
            // still listed, with an empty item list.
            if (!item.image.isNull())
                event.items.append(item);
        }
        list.append(event);
    }
    return list;
}

QList<KtInfo::evmChainInfoS> evmChainsFromLibrary(const std::vector<evmChainInfoS>& chains)
{
    QList<KtInfo::evmChainInfoS> list;
    list.reserve(qsizetype(chains.size()));
    for (const evmChainInfoS& chain : chains) {
        KtInfo::evmChainInfoS info;
        info.name = text(chain.name);
        info.shortName = text(chain.shortName);
        info.chainId = chain.chainId;
        info.chainIdString = QString::number(chain.chainId, 10);
        info.decimals = qint32(chain.decimals);
        info.testnet = chain.testnet;
        info.status = chain.status;
        // Nothing is contacted here: each endpoint starts as unresponsive, with 0 and -1 in its
        // first two fields.
        for (const std::string& url : chain.rpc)
            info.rpc.push_back(KtInfo::evmRpcInfoS{ 0, -1, KtInfo::ERS_Unresponsive, text(url) });
        for (const auto& [name, url] : chain.explorer)
            info.explorer.emplace_back(text(name), text(url));
        list.append(info);
    }
    return list;
}

bool isCardanoType(quint32 walletType)
{
    return (walletType & kConversionFamilyMask) == quint32(KtInfo::BT_cardano);
}

QHash<QString, KtInfo::walletStakingInfoS> stakingInfoFromLibrary(
    quint32 walletType, const std::vector<walletStakingInfoS>& states)
{
    const bool cardano = isCardanoType(walletType);
    QHash<QString, KtInfo::walletStakingInfoS> hash;
    hash.reserve(qsizetype(states.size()));
    for (const walletStakingInfoS& state : states) {
        KtInfo::walletStakingInfoS info;
        // For another type each address still gets an entry, with the fields at their defaults.
        if (cardano) {
            info.registered = state.stakeAddressRegistered;
            info.currentPool = text(state.currentPoolHash);
            info.currentEpoch = state.currentEpoch;
            info.nextPool = text(state.nextPoolHash);
            info.nextEpoch = state.nextEpoch;
            info.stakeReward = uint256_t(state.stakeReward);
            info.drep = bytes(state.drepCredential);
            info.drepId = text(state.drepId);
        }
        // insert replaces, so of two states for one address the later one stays.
        hash.insert(text(state.address), info);
    }
    return hash;
}

namespace {

// The records of a Cardano type copied by copy, those without an id left out; none for another type.
template <typename Out, typename In, typename Copy>
QList<Out> cardanoRecords(quint32 walletType, const std::vector<In>& records, Copy copy)
{
    const bool cardano = isCardanoType(walletType);
    QList<Out> list;
    list.reserve(qsizetype(records.size()));
    for (const In& record : records) {
        Out info;
        // The filter below rests on copy setting id: for another type copy isn't run, id stays
        // empty and the record is left out, so the list comes back empty.
        if (cardano)
            copy(record, info);
        if (!info.id.isEmpty())
            list.append(info);
    }
    return list;
}

} // namespace

QList<KtInfo::dRepInfoS> drepsFromLibrary(quint32 walletType, const std::vector<dRepInfoS>& representatives)
{
    return cardanoRecords<KtInfo::dRepInfoS>(walletType, representatives, [](const dRepInfoS& rep, KtInfo::dRepInfoS& info) {
        info.id = text(rep.id);
        info.hash = bytes(rep.credential);
        info.paymentAddress = text(rep.paymentAddress);
        info.givenName = text(rep.givenName);
        info.objectives = text(rep.objectives);
        info.motivations = text(rep.motivations);
        info.qualifications = text(rep.qualifications);
        info.imageUrl = text(rep.imageUrl);
        info.deposit = rep.deposit;
        info.amount = rep.amount;
        info.active = rep.active;
    });
}

QList<KtInfo::stakePoolInfoS> stakePoolsFromLibrary(quint32 walletType, const std::vector<stakePoolInfoS>& pools)
{
    return cardanoRecords<KtInfo::stakePoolInfoS>(walletType, pools, [](const stakePoolInfoS& pool, KtInfo::stakePoolInfoS& info) {
        info.id = text(pool.id);
        info.name = text(pool.name);
        info.description = text(pool.description);
        info.ticker = text(pool.ticker);
        info.hash = text(pool.hash);
        info.fixedCost = pool.fixedCost;
        info.margin = pool.margin;
        info.pledge = pool.pledge;
        info.retirementAnnounced = pool.retirementAnnounced;
        info.retirementEffective = pool.retirementEffectiveFrom;
        info.activeStake = pool.activeStake;
        info.saturationLevel = pool.saturationLevel;
    });
}

QString namingProviderName(int32_t provider)
{
    switch (provider) {
    case NP_unstoppableDomains:
        return QStringLiteral("Unstoppable Domains");
    case NP_ethereumNameService:
        return QStringLiteral("Ethereum Name Service");
    default:
        return QString();
    }
}

QHash<QString, QList<KtLib::resolvedAddressS>> resolvedAddressesFromLibrary(const std::vector<resolveAddressS>& names)
{
    QHash<QString, QList<KtLib::resolvedAddressS>> hash;
    // operator[] starts an empty list at the first name of an address, so two records for one
    // address end as two entries in one list; an unknown provider code gives an empty service
    // name.
    for (const resolveAddressS& record : names)
        hash[text(record.address)].append(KtLib::resolvedAddressS{ text(record.name), namingProviderName(record.provider) });
    return hash;
}

QHash<QString, QString> resolvedNamesFromLibrary(const std::vector<std::pair<std::string, std::string>>& pairs)
{
    QHash<QString, QString> hash;
    // One address per name: a repeated name keeps its last address.
    for (const auto& [name, address] : pairs)
        hash.insert(text(name), text(address));
    return hash;
}

QHash<KtInfo::WalletTypeE, QList<KtInfo::nftTokenInfoReplyS>> tokenDetailsFromLibrary(
    quint32 walletType, const std::vector<nftTokenInfoReplyS>& collections)
{
    const KtInfo::BaseTypeE base = baseType(walletType);
    const bool trim = base == KtInfo::BT_ethereum || base == KtInfo::BT_ethereumCustom;
    QHash<KtInfo::WalletTypeE, QList<KtInfo::nftTokenInfoReplyS>> hash;
    for (const nftTokenInfoReplyS& collection : collections) {
        KtInfo::nftTokenInfoReplyS info;
        for (const nftTokenItemS& token : collection.items) {
            QString id = text(token.id);
            // Zeros go in pairs, so the id keeps whole bytes: "00000a" becomes "0a", and the zero
            // before the a stays.
            if (trim)
                while (id.startsWith(QLatin1String("00")))
                    id.remove(0, 2);
            info.tokens.append(KtInfo::nftTokenItemS{
                id, text(token.name), text(token.description), text(token.imageUrl), text(token.sourceInfo) });
        }
        info.contract = text(collection.contract);
        info.name = text(collection.name);
        info.description = text(collection.description);
        info.imageUrl = text(collection.imageUrl);
        info.projectUrl = text(collection.projectUrl);
        info.sourceInfo = text(collection.sourceInfo);
        hash[KtInfo::WalletTypeE(walletType)].append(info);
    }
    return hash;
}

QList<KtInfo::metaTransactionS> metaTransactionsFromLibrary(const std::vector<metaTransactionDetailS>& records)
{
    QList<KtInfo::metaTransactionS> list;
    list.reserve(qsizetype(records.size()));
    for (const metaTransactionDetailS& record : records) {
        KtInfo::metaTransactionS info;
        info.kind = record.recordKind;
        info.status = qint32(record.status);
        info.time.setSecsSinceEpoch(qint64(record.timestamp));
        for (const std::string& detail : record.fields)
            info.details.append(text(detail));
        list.append(info);
    }
    return list;
}

QHash<QString, balanceReply> balancesFromLibrary(const std::unordered_map<std::string, balanceReply>& balances)
{
    QHash<QString, balanceReply> hash;
    hash.reserve(qsizetype(balances.size()));
    // Lookups in the result must use the lower-cased address, since QHash compares QString keys
    // case-sensitively.
    for (const auto& [address, reply] : balances)
        hash.insert(text(address).toLower(), reply);
    return hash;
}

// ---- non-fungible holdings ----

namespace {

QString fieldText(const char* field, size_t size)
{
    // strnlen stops at size, so a field filled to its last byte needs no terminating zero.
    return QString::fromUtf8(field, qsizetype(strnlen(field, size)));
}

} // namespace

void nftItemsFromLibrary(quint32 walletType, const std::vector<nftHoldingS>& records, const QString& owner,
    QHash<QString, QList<KtLib::nftItemS>>* items)
{
    const KtInfo::BaseTypeE family = baseType(walletType);
    for (const nftHoldingS& record : records) {
        KtLib::nftItemS item;
        item.walletType = walletType;
        if (family == KtInfo::BT_solana) {
            nftHoldingSolanaS holding;
            // The record's bytes are read anew in the Solana layout. Copying them avoids the
            // aliasing and alignment trouble of a pointer cast, and requires that layout to be no
            // larger than nftHoldingS.
            std::memcpy(&holding, &record, sizeof holding);
            item.token = fieldText(holding.mint, sizeof holding.mint);
            (*items)[owner].append(item);
        } else if (family == KtInfo::BT_cardano) {
            nftHoldingCardanoS holding;
            std::memcpy(&holding, &record, sizeof holding);
            // The asset text: 56 characters of policy id, then the asset name.
            const QString asset = QString::fromLatin1(
                holding.assetUnit, qsizetype(strnlen(holding.assetUnit, sizeof holding.assetUnit)));
            // A 60-character asset gives a 56-character collection and a 4-character token; one of
            // 56 or fewer leaves the token empty.
            item.collection = asset.left(56);
            item.token = asset.mid(56);
            (*items)[owner].append(item);
        } else if (family == KtInfo::BT_ethereum || family == KtInfo::BT_ethereumCustom) {
            item.collection = QString::fromStdString(
                toHexString(std::vector<uint8_t>(record.contract, record.contract + sizeof record.contract), true));
            // Leading zero bytes are dropped before the conversion: an id whose only non-zero
            // bytes are the final 01 2c is written from those two bytes. When all bytes are zero,
            // first reaches the end and "00" stands for the id, so that it isn't empty.
            size_t first = 0;
            while (first < sizeof record.tokenId && record.tokenId[first] == 0)
                ++first;
            item.token = first == sizeof record.tokenId
                ? QStringLiteral("00")
                : QString::fromStdString(toHexString(
                      std::vector<uint8_t>(record.tokenId + first, record.tokenId + sizeof record.tokenId), false));
            (*items)[fieldText(record.owner, sizeof record.owner)].append(item);
        }
    }
}
