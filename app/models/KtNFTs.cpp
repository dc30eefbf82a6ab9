/*
 * Keeps a flat list of NFT rows and a table of their collections, filled from the bridge's answers
 * and trimmed when wallets go. New or changed wallets lead to fetchTokens; the balance answer
 * reconciles the rows and asks for details, and the details answer then fills in names, texts and
 * images. Two indexes, firstRowOf and collectionRows, store row numbers, so they are extended on
 * insertion and rebuilt after removal. Rows, collections and indexes share rowsLock, which methods
 * take again while their caller holds it, so it has to be recursive. A second lock guards the list
 * of requests that a timer repeats.
 */
#include "models/KtNFTs.h"

#include "models/KtWallets.h"
#include "services/KtSettings.h"
#include "types/WalletTypeTable.h"

#include <QJSEngine>
#include <QMutexLocker>
#include <QSet>
#include <QVarLengthArray>

#include <algorithm>
#include <vector>

namespace {

// The mask takes bits 17 to 24 out of a wallet type. The family values below lie wholly inside it;
// one with a bit outside could never equal a masked code.
constexpr quint32 kNftFamilyMask = 0x1FE0000;
constexpr quint32 kNftCardano = 0xE0000;
constexpr quint32 kNftSolana = 0x120000;
constexpr quint32 kNftVelasEvm = 0xC0000;
constexpr quint32 kNftEthereum = 0x1000000;
constexpr quint32 kNftEthereumCustom = 0x1020000;
constexpr quint32 kNftRipple = 0x40000;
constexpr quint32 kNftStellar = 0x20000;

// Handed to the base class constructor. A role added to data() needs its line here too, or it has
// no name to be read by.
QHash<int, QByteArray> nftRoleNames()
{
    return {
        {KtNFTs::WalletTypeRole, "walletType"},
        {KtNFTs::FullTypeRole, "fullType"},
        {KtNFTs::CollectionHashRole, "collectionHash"},
        {KtNFTs::CollectionNameRole, "collectionName"},
        {KtNFTs::CollectionDescriptionRole, "collectionDescription"},
        {KtNFTs::CollectionImageUrlRole, "collectionImageUrl"},
        {KtNFTs::CollectionProjectUrlRole, "collectionProjectUrl"},
        {KtNFTs::CollectionSourceInfoRole, "collectionSourceInfo"},
        {KtNFTs::ItemOwnerRole, "itemOwner"},
        {KtNFTs::ItemTokenIdRole, "itemTokenId"},
        {KtNFTs::ItemNameRole, "itemName"},
        {KtNFTs::ItemDescriptionRole, "itemDescription"},
        {KtNFTs::ItemImageUrlRole, "itemImageUrl"},
        {KtNFTs::ItemSourceInfoRole, "itemSourceInfo"},
    };
}

// A lookup in this set has to lower its own text with toLower first. Texts that differ only in
// case become one entry.
QSet<QString> lowerSet(const QStringList &list)
{
    QSet<QString> set;
    set.reserve(list.size());
    for (const QString &s : list)
        set.insert(s.toLower());
    return set;
}

// Equal texts, telling shared ones (the rows of one answer's collection share their key's) at once.
bool same(const QString &a, const QString &b)
{
    return a.isSharedWith(b) || a == b;
}

constexpr char16_t asciiLower(char16_t u)
{
    // Only the 26 ASCII capitals move: 'Q' (81) becomes 'q' (113), while '[' (91) and every
    // non-ASCII character stay as they are.
    return u >= 'A' && u <= 'Z' ? char16_t(u + 32) : u;
}

// The row index's keys: a collection's number (given at its first sight, kept for the model's
// life) and the token id. The collection's number is looked up again only when the collection
// changes (runs of rows of one collection are the common case).
class RowKeys {
public:
    // With next null, an unknown collection gets no number (-1).
    RowKeys(QHash<KtInfo::walletTypeWithAddressS, int> &numbers, int *next)
        : numbers(numbers)
        , next(next)
    {
    }
    // Builds the full key of a row: the collection's number, the token id and a ready-made hash.
    // Keys must come from here, because lookups rely on the stored hash and on non-ASCII ids being
    // lowered already.
    KtNFTs::rowKeyS key(const KtInfo::walletTypeWithAddressS &collection, const QString &tokenId)
    {
        // The flag covers the first call: a collection equal to the initial type and empty texts
        // would otherwise pass for the cached one and take the number -1 without a lookup.
        if (!cached || collection.walletType != type || !same(collection.address, address) || !same(collection.network, network)) {
            cached = true;
            type = collection.walletType;
            address = collection.address;
            network = collection.network;
            const auto found = numbers.constFind(collection);
            if (found != numbers.cend()) {
                number = *found;
            } else if (next) {
                // The counter only grows, so a number is not given to a second collection, even
                // after the first has left the model.
                number = (*next)++;
                numbers.insert(collection, number);
            } else {
                number = -1;
            }
        }
        // ASCII ids, the usual ones, are shared as they are; any other is lowered once here.
        KtNFTs::rowKeyS made{number, tokenId, 0};
        // One character outside ASCII is enough to lower the whole id: "AbC1" is kept and shares
        // its text, "É1" becomes "é1".
        for (const QChar c : tokenId) {
            if (c.unicode() >= 0x80) {
                made.token = tokenId.toLower();
                break;
            }
        }
        // Comes last because the hash is taken from the token as it was settled above.
        made.hash = hashOf(made);
        return made;
    }

private:
    // The id with its ASCII capitals lowered, in a buffer on the stack (on the heap for a long id).
    static size_t hashOf(const KtNFTs::rowKeyS &key)
    {
        // Keys that compare equal must hash alike, so the folding of operator== is done here too:
        // "AB" and "ab" give one hash. The kept token itself is not altered.
        QVarLengthArray<char16_t, 128> lowered(key.token.size());
        const QChar *from = key.token.constData();
        for (qsizetype i = 0; i < key.token.size(); ++i)
            lowered[i] = asciiLower(from[i].unicode());
        // The collection's number goes into the hash, as low token ids such as "1" recur in many
        // collections.
        return qHashMulti(QHashSeed::globalSeed(), key.collection, QStringView(lowered.constData(), lowered.size()));
    }

    // Borrowed, like the counter below: both have to outlive this object, which is meant to live
    // within one call, under the lock that guards them.
    QHash<KtInfo::walletTypeWithAddressS, int> &numbers;
    int *next;
    bool cached = false;
    int number = -1;
    KtInfo::WalletTypeE type = KtInfo::WT_err_walletType;
    QString address, network;
};

// The row lists of the collection index, looked up again only when the collection changes.
class CollectionList {
public:
    explicit CollectionList(QHash<KtInfo::walletTypeWithAddressS, QList<int>> &index)
        : index(index)
    {
    }
    // Gives the row list of a collection, creating an empty one for a new collection. The
    // reference holds only until the next call, since adding an entry can move the others.
    QList<int> &of(const KtInfo::walletTypeWithAddressS &key)
    {
        // The null test forces a lookup on the first call, when the remembered type and texts are
        // still just initial values.
        if (!list || key.walletType != type || !same(key.address, address) || !same(key.network, network)) {
            type = key.walletType;
            address = key.address;
            network = key.network;
            // An insertion made here may move the hash's contents, but the pointer is renewed by
            // the same statement. Nothing else may insert into or remove from the hash while this
            // object is in use.
            list = &index[key];
        }
        return *list;
    }

private:
    QHash<KtInfo::walletTypeWithAddressS, QList<int>> &index;
    QList<int> *list = nullptr;
    KtInfo::WalletTypeE type = KtInfo::WT_err_walletType;
    QString address, network;
};

bool sameWatch(const KtNFTs::watchEntryS &entry, const KtInfo::walletTypeWithAddressS &type, const QStringList &addresses)
{
    // The addresses must agree in order and letter case: {a, b} is not the same watch as {b, a}.
    // An answer is therefore tied to its entry only when it carries the list exactly as it was
    // requested.
    return entry.walletType == type && entry.addresses == addresses;
}

} // namespace

// A lower-cased id has no ASCII capitals left, so ignoring ASCII case over the kept forms compares
// the ids after toLower.
bool operator==(const KtNFTs::rowKeyS &a, const KtNFTs::rowKeyS &b) noexcept
{
    // The cheap tests come first, so most unequal keys never reach their texts. Equal sizes also
    // let the loop below use one index for both.
    if (a.hash != b.hash || a.collection != b.collection || a.token.size() != b.token.size())
        return false;
    const QChar *x = a.token.constData();
    const QChar *y = b.token.constData();
    for (qsizetype i = 0; i < a.token.size(); ++i) {
        if (x[i] != y[i] && asciiLower(x[i].unicode()) != asciiLower(y[i].unicode()))
            return false;
    }
    return true;
}

size_t qHash(const KtNFTs::rowKeyS &key, size_t seed) noexcept
{
    // The costly part was done when the key was made, so a lookup only mixes in the table's seed.
    return key.hash ^ seed;
}

KtNFTs::KtNFTs(KtLib *bridge, KtSettings *store, KtWallets *walletModel)
    : KtItemModel(nftRoleNames())
    , lib(bridge)
    , wallets(walletModel)
    , settings(store)
{
    // Qt needs these types registered to carry them as signal arguments through a queued
    // connection, as between threads.
    qRegisterMetaType<QHash<KtInfo::WalletTypeE, QList<KtInfo::nftTokenInfoReplyS>>>();
    qRegisterMetaType<QHash<QString, QList<KtLib::nftItemS>>>();
    // Without this the QML engine could take ownership of an object handed to it by a method call,
    // and delete it while C++ still uses it.
    QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
    refreshTimer.setSingleShot(false);
    // The bridge, the wallets and the settings are borrowed and may each be null; the features
    // that need an absent one then do nothing. The connections are kept so that the destructor can
    // cut them.
    if (lib) {
        connections << connect(lib, &KtLib::walletNftBalanceFinished, this, &KtNFTs::onWalletNftBalanceFinished);
        connections << connect(lib, &KtLib::nftCollectionsFilled, this, &KtNFTs::onNftCollectionsFilled);
    }
    if (wallets) {
        connections << connect(wallets, &QAbstractItemModel::rowsInserted, this, &KtNFTs::onWalletsInserted);
        // Direct, because the slot reads the wallets that are about to go: a queued call would run
        // after the removal, when the same row numbers mean other wallets or none.
        connections << connect(wallets, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            &KtNFTs::onWalletsAboutToBeRemoved, Qt::DirectConnection);
        connections << connect(wallets, &QAbstractItemModel::modelReset, this, &KtNFTs::onWalletModelRest);
        connections << connect(wallets, &QAbstractItemModel::dataChanged, this, &KtNFTs::onWalletDataChanged);
    }
    if (settings)
        connections << connect(settings, &KtSettings::settingChanged, this, &KtNFTs::onSettingChanged);
    connect(&refreshTimer, &QTimer::timeout, this, &KtNFTs::onRefreshTimeout);
}

KtNFTs::~KtNFTs()
{
    // Settings, wallets, then the bridge, as they were made in the other order.
    for (auto it = connections.crbegin(); it != connections.crend(); ++it)
        disconnect(*it);
    // Runs after the disconnection, so no late answer or wallet change can put rows back while the
    // model is being taken down.
    removeAll();
    refreshTimer.stop();
}

// ---- list model ----

int KtNFTs::rowCount(const QModelIndex &parent) const
{
    // The rows of a flat list have no children, so a valid parent has to report none.
    if (parent.isValid())
        return 0;
    QMutexLocker locker(&rowsLock);
    return int(rows.size());
}

int KtNFTs::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 1;
}

QVariant KtNFTs::data(const QModelIndex &index, int role) const
{
    // Held until the value is made, since the reference to the row below would dangle if the rows
    // moved meanwhile.
    QMutexLocker locker(&rowsLock);
    if (index.row() < 0 || index.column() < 0 || !index.model() || index.row() >= rows.size())
        return {};
    const nftRowS &r = rows.at(index.row());
    // Run only for the roles that need it, so row roles cost no hash lookup. For a collection not
    // in the table it gives a default record, whose texts are empty.
    const auto collection = [&]() {
        return collections.value(collectionKey(r.fullType));
    };
    switch (role) {
    case WalletTypeRole:
        return quint32(parentType(quint32(r.fullType.walletType)));
    case FullTypeRole:
        return QVariant::fromValue(r.fullType);
    case CollectionHashRole:
        return r.fullType.address;
    case CollectionNameRole:
        return collection().collectionName;
    case CollectionDescriptionRole:
        return collection().collectionDescription;
    case CollectionImageUrlRole:
        return collection().collectionImageUrl;
    case CollectionProjectUrlRole:
        return collection().collectionProjectUrl;
    case CollectionSourceInfoRole:
        return collection().collectionSourceInfo;
    case ItemOwnerRole:
        return r.itemOwner;
    case ItemTokenIdRole:
        return r.itemTokenId;
    case ItemNameRole:
        return r.itemName;
    case ItemDescriptionRole:
        return r.itemDescription;
    case ItemImageUrlRole:
        return r.itemImageUrl;
    case ItemSourceInfoRole:
        return r.itemSourceInfo;
    default:
        return {};
    }
}

// Refuses every edit: the rows change only through the bridge's answers and the wallet list.
bool KtNFTs::setData(const QModelIndex &, const QVariant &, int)
{
    return false;
}

QList<int> KtNFTs::numericRoles() const
{
    return {WalletTypeRole};
}

bool KtNFTs::hasCollection(const KtInfo::walletTypeWithAddressS &key) const
{
    // A collection is entered as soon as a balance answer reports it, so this can be true while
    // its name is still empty.
    QMutexLocker locker(&rowsLock);
    return collections.contains(collectionKey(key));
}

// ---- keys and indexes ----

KtInfo::walletTypeWithAddressS KtNFTs::collectionKey(const KtInfo::walletTypeWithAddressS &type)
{
    // Keeps just the type, address and network, the same three that RowKeys and CollectionList
    // compare.
    return KtInfo::walletTypeWithAddressS(type.walletType, type.address, type.network);
}

void KtNFTs::rebuildIndexes()
{
    // Takes no lock itself: the caller has to hold rowsLock. Walking the rows upwards leaves each
    // collection's list in ascending order.
    firstRowOf.clear();
    collectionRows.clear();
    firstRowOf.reserve(rows.size());
    RowKeys keys(collectionNumbers, &nextCollectionNumber);
    CollectionList lists(collectionRows);
    for (int row = 0; row < rows.size(); ++row) {
        const nftRowS &r = rows.at(row);
        // A new entry starts with a negative row and takes the first row seen; later rows with an
        // equal key leave it alone. With one token at rows 2 and 5, firstRowOf holds 2 while the
        // collection's list holds both.
        firstRowS &first = firstRowOf[keys.key(r.fullType, r.itemTokenId)];
        if (first.row < 0)
            first.row = row;
        lists.of(r.fullType).append(row);
    }
}

QList<int> KtNFTs::rowsOfCollection(const KtInfo::walletTypeWithAddressS &key) const
{
    QMutexLocker locker(&rowsLock);
    // A copy, empty for an unknown collection. Its numbers are good only until rows are next
    // inserted or removed.
    return collectionRows.value(key);
}

int KtNFTs::findRow(const KtInfo::walletTypeWithAddressS &key, const QString &tokenId) const
{
    QMutexLocker locker(&rowsLock);
    // The null counter makes this a pure lookup: a collection not seen before gets -1 and is not
    // entered in the numbers, so a query never makes the table grow.
    const rowKeyS k = RowKeys(collectionNumbers, nullptr).key(key, tokenId);
    return k.collection < 0 ? -1 : firstRowOf.value(k).row;
}

// ---- row operations ----

bool KtNFTs::mergeRows(const QList<nftRowS> &incoming)
{
    // Held from the making of the keys to the end of the merge; mergeKeyedRows locks it once more.
    QMutexLocker locker(&rowsLock);
    QList<rowKeyS> keys;
    keys.reserve(incoming.size());
    RowKeys maker(collectionNumbers, &nextCollectionNumber);
    for (const nftRowS &in : incoming)
        keys.append(maker.key(in.fullType, in.itemTokenId));
    // A copy, since mergeKeyedRows moves the texts out of the rows it is given.
    QList<nftRowS> own = incoming;
    return mergeKeyedRows(own, keys, nullptr);
}

// Updates the rows that match and appends the others that have an owner. The keys, and the matches
// if given, run parallel to the incoming rows, and the matches must have been taken after the last
// removal. The incoming rows are used up. Returns whether a shown value or the number of rows
// changed; a newly set detailsFilled alone does not count.
bool KtNFTs::mergeKeyedRows(QList<nftRowS> &incoming, const QList<rowKeyS> &keys, const QList<int> *matches)
{
    QMutexLocker locker(&rowsLock);
    bool changed = false;
    QList<qsizetype> kept; // incoming rows to insert
    QList<int> roles;
    for (qsizetype i = 0; i < incoming.size(); ++i) {
        nftRowS &in = incoming[i];
        // Matched against the rows present before this call: kept rows are indexed only below.
        const int match = matches ? matches->at(i) : firstRowOf.value(keys.at(i)).row;
        if (match < 0) {
            // Without an owner this is a detail record for a token that no row holds, for instance
            // because its wallet was removed while the answer was on its way. It is dropped.
            if (!in.itemOwner.isEmpty())
                kept.append(i);
            continue;
        }
        nftRowS &stored = rows[match];
        // Emptied for each row, so that the signal below names only the roles that changed in this
        // one.
        roles.resize(0);
        // An empty value never overwrites. A balance answer brings only the owner and the token
        // id, so the name, description and image from an earlier details answer survive it.
        const auto take = [&roles](QString &field, QString &value, int role) {
            if (!value.isEmpty() && value != field) {
                field = std::move(value);
                roles.append(role);
            }
        };
        take(stored.itemOwner, in.itemOwner, ItemOwnerRole);
        take(stored.itemName, in.itemName, ItemNameRole);
        take(stored.itemDescription, in.itemDescription, ItemDescriptionRole);
        // Since the keys matched, the two ids can differ only in letter case. The index entry
        // stays valid, as its hash and comparison ignore case.
        take(stored.itemTokenId, in.itemTokenId, ItemTokenIdRole);
        take(stored.itemImageUrl, in.itemImageUrl, ItemImageUrlRole);
        take(stored.itemSourceInfo, in.itemSourceInfo, ItemSourceInfoRole);
        if (in.detailsFilled)
            stored.detailsFilled = true;
        if (!roles.isEmpty()) {
            changed = true;
            const QModelIndex at = index(match, 0);
            // Sent with rowsLock held; a view that answers by calling data() in this thread locks
            // it again.
            emit dataChanged(at, at, roles);
        }
    }
    if (!kept.isEmpty()) {
        // Qt wants the exact range announced before the rows go in: with 10 rows and 3 to add, it
        // is 10 to 12.
        const int first = int(rows.size());
        beginInsertRows(QModelIndex(), first, first + int(kept.size()) - 1);
        CollectionList lists(collectionRows);
        for (const qsizetype i : std::as_const(kept)) {
            // Moved out of the incoming list; the key was made beforehand and is still whole for
            // the index below.
            rows.append(std::move(incoming[i]));
            const int row = int(rows.size()) - 1;
            // Already set when an earlier row of this batch had the same key; the first one keeps
            // the entry.
            firstRowS &firstOfKey = firstRowOf[keys.at(i)];
            if (firstOfKey.row < 0)
                firstOfKey.row = row;
            // Both indexes are complete before endInsertRows, so a slot that reacts to the
            // insertion can already look up the new rows.
            lists.of(rows.at(row).fullType).append(row);
        }
        endInsertRows();
        changed = true;
    }
    updateEmpty();
    return changed;
}

void KtNFTs::updateEmpty()
{
    // Emptiness is judged by the collections, not the rows, and the signal goes out only when the
    // answer flips.
    QMutexLocker locker(&rowsLock);
    const bool nowEmpty = collections.isEmpty();
    if (empty.load(std::memory_order_acquire) != nowEmpty) {
        empty.store(nowEmpty, std::memory_order_release);
        emit isEmptyChanged();
    }
}

QStringList KtNFTs::tokensWithoutDetails(const KtInfo::walletTypeWithAddressS &key) const
{
    // Rows leave this list for good once a details answer has covered them, even if that answer
    // brought no name or image.
    QMutexLocker locker(&rowsLock);
    QStringList ids;
    const QList<int> rowsOfKey = collectionRows.value(key);
    ids.reserve(rowsOfKey.size());
    for (int row : rowsOfKey) {
        if (!rows.at(row).detailsFilled)
            ids.append(rows.at(row).itemTokenId);
    }
    return ids;
}

// Accepts rows in any order, with duplicates and numbers out of range, and removes them in runs of
// neighbours from the bottom up, so the numbers still to be handled stay right. With 10 rows, {2,
// 7, 6, 3, 7} becomes 7, 6, 3, 2 and goes as the runs 6 to 7 and 2 to 3.
void KtNFTs::removeRowIndexes(QList<int> indexes)
{
    if (indexes.isEmpty())
        return;
    QMutexLocker locker(&rowsLock);
    std::sort(indexes.begin(), indexes.end(), std::greater<int>());
    indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
    // After the descending sort, numbers past the end stand at the front and negative ones at the
    // back, so trimming both ends is enough.
    while (!indexes.isEmpty() && indexes.constFirst() >= rows.size())
        indexes.removeFirst();
    while (!indexes.isEmpty() && indexes.constLast() < 0)
        indexes.removeLast();
    if (indexes.isEmpty())
        return;
    qsizetype i = 0;
    while (i < indexes.size()) {
        const int high = indexes.at(i);
        qsizetype j = i;
        // Stretches the run while the next number is exactly one lower; for 7, 6, 3, 2 it stops at
        // 6.
        while (j + 1 < indexes.size() && indexes.at(j + 1) == indexes.at(j) - 1)
            ++j;
        const int low = indexes.at(j);
        beginRemoveRows(QModelIndex(), low, high);
        rows.remove(low, high - low + 1);
        endRemoveRows();
        i = j + 1;
    }
    // Once after the last run rather than after each. Until then both indexes still give the old
    // row numbers.
    rebuildIndexes();
}

void KtNFTs::removeAll()
{
    QMutexLocker locker(&rowsLock);
    // An empty list sends no removal signals: the range would be 0 to -1, which Qt does not
    // accept.
    if (!rows.isEmpty()) {
        beginRemoveRows(QModelIndex(), 0, int(rows.size()) - 1);
        rows.clear();
        firstRowOf.clear();
        collectionRows.clear();
        endRemoveRows();
    }
    collections.clear();
}

// ---- fetching ----

KtInfo::WalletTypeE KtNFTs::nftTypeOf(KtInfo::WalletTypeE walletType)
{
    // Works from the parent type, so an NFT type passed in has to come out unchanged;
    // onWalletsInserted depends on it, as it converts a type that fetchTokens then converts again.
    // The bits added below lie above the family mask and so do not alter the family.
    const quint32 p = quint32(parentType(quint32(walletType)));
    const quint32 f = quint32(walletType) & kNftFamilyMask;
    switch (f) {
    case kNftCardano:
        return KtInfo::WalletTypeE(p | 0x30000000u);
    case kNftSolana:
        return KtInfo::WalletTypeE(p | 0x2C000000u);
    case kNftVelasEvm:
    case kNftEthereum:
    case kNftEthereumCustom:
        // The switch lets this family in, but its bare parent type is turned away. Bit 30 is
        // ignored in the test, so 0xC0000 and 0x400C0000 both end here.
        if ((p & 0xBFFFFFFFu) == kNftVelasEvm)
            return KtInfo::WT_err_walletType;
        return KtInfo::WalletTypeE(p | 0x2A000000u);
    default:
        return KtInfo::WT_err_walletType;
    }
}

void KtNFTs::setTimerScale(double scale)
{
    // Zero or a negative scale counts as 1. A running timer is started afresh with the new
    // interval; the lower limit of 1 ms matters for tiny scales, as an interval of 0 would fire on
    // every pass of the event loop.
    timerScale = scale > 0 ? scale : 1.0;
    if (refreshTimer.isActive())
        refreshTimer.start(std::max(1, int(kRefreshIntervalMs * timerScale)));
}

int KtNFTs::watchCount() const
{
    QMutexLocker locker(&watchLock);
    return int(watchList.size());
}

void KtNFTs::countRequest()
{
    // The addition returns the value before it, so only the step from 0 to 1 announces that
    // refreshing began.
    if (refreshCount.fetchAndAddOrdered(1) == 0)
        emit refreshingChanged();
}

void KtNFTs::uncountRequest()
{
    int value = refreshCount.loadAcquire();
    // Repeats when another thread changed the count between the read and the swap. The test for a
    // positive value keeps an answer to a request that was not counted here from taking the count
    // below zero.
    while (value > 0 && !refreshCount.testAndSetOrdered(value, value - 1))
        value = refreshCount.loadAcquire();
    if (refreshCount.loadAcquire() == 0)
        emit refreshingChanged();
}

// Sends one balance request. With shouldChange it is also put on the watch list, from which
// onRefreshTimeout sends it again until an answer counts as a change or the resends run out.
void KtNFTs::fetchTokens(KtInfo::WalletTypeE walletType, const QStringList &toUpdateNft, bool shouldChange)
{
    const KtInfo::WalletTypeE t = nftTypeOf(walletType);
    // A network without NFTs is never answered: nothing is sent or counted.
    if (t == KtInfo::WT_err_walletType || !lib)
        return;
    // Carries the type alone, without address or network. The answer has to bring back the same
    // type and addresses to be recognised by sameWatch.
    const KtInfo::walletTypeWithAddressS request(t, QString(), QString());
    {
        QMutexLocker locker(&watchLock);
        if (shouldChange) {
            bool found = false;
            for (watchEntryS &entry : watchList) {
                if (sameWatch(entry, request, toUpdateNft)) {
                    entry.resends = 0; // asked again: watched for as long again
                    found = true;
                }
            }
            if (!found)
                watchList.append({request, toUpdateNft, 0});
        }
        // The first entry starts the timer; with more entries it is already running. The lock is
        // released before the request is sent.
        if (watchList.size() == 1)
            refreshTimer.start(std::max(1, int(kRefreshIntervalMs * timerScale)));
    }
    // A request that joined an equal one still waiting gets no answer of its own: not counted.
    if (lib->WalletBalance(request, toUpdateNft))
        countRequest();
}

void KtNFTs::onRefreshTimeout()
{
    QMutexLocker locker(&watchLock);
    for (qsizetype i = 0; i < watchList.size();) {
        // Tested before the count goes up, so an entry stays for one more interval after its last
        // resend and that answer can still be matched. The index does not advance on removal,
        // because the next entry slides into its place.
        if (watchList.at(i).resends >= kMaxResends) {
            watchList.removeAt(i);
            continue;
        }
        ++watchList[i].resends;
        if (lib && lib->WalletBalance(watchList.at(i).walletType, watchList.at(i).addresses))
            countRequest();
        ++i;
    }
    if (watchList.isEmpty())
        refreshTimer.stop();
}

// Brings the rows of one NFT type into line with an answer for the addresses asked: group the
// items, drop what owners no longer hold, merge what they do, then drop collections left without
// rows. A failed answer changes no row.
void KtNFTs::onWalletNftBalanceFinished(KtInfo::ErrorCodeE err, const KtInfo::walletTypeWithAddressS &walletType,
    const QStringList &addresses, const QHash<QString, QList<KtLib::nftItemS>> &balances)
{
    // Noted at the start; the entry itself goes only at the end, and only if the answer also
    // counts as a change. Otherwise the timer goes on asking.
    bool watched = false;
    {
        QMutexLocker locker(&watchLock);
        for (const watchEntryS &entry : std::as_const(watchList))
            watched = watched || sameWatch(entry, walletType, addresses);
    }
    bool changed = false;
    if (err == KtInfo::EC_NO_ERROR) {
        const KtInfo::WalletTypeE nftType = walletType.walletType;
        const KtInfo::WalletTypeE network = parentType(quint32(nftType));
        // Without a settings store, hidden wallets count.
        const bool countHidden = settings ? settings->countHiddenWalletBalance() : true;

        // Step 1: the reported items by collection, in the order their collections first appear.
        // Grouped by the exact texts first (no case folding per item), then groups of one
        // collection in other letter cases are joined.
        struct itemRefS {
            qsizetype owner; // owner number
            // Points into the answer, so the groups may not outlive the balances argument.
            const KtLib::nftItemS *item;
        };
        struct groupS {
            KtInfo::walletTypeWithAddressS key;
            QList<itemRefS> items;
            // Where the items of a group joined in another letter case start, with that group's key.
            QList<QPair<qsizetype, KtInfo::walletTypeWithAddressS>> joined;
            QList<bool> holders; // by owner number: the owner holds an item of the collection
        };
        // The owners by number, in the answer's order.
        QStringList owners;
        QList<groupS> groups;
        {
            // Holds positions in the groups list rather than pointers, since the list may move as
            // it grows.
            QHash<QPair<quint32, QString>, qsizetype> exact;
            for (auto it = balances.cbegin(); it != balances.cend(); ++it) {
                const QString &owner = it.key();
                if (!countHidden) {
                    // An owner who is hidden, or not in the wallet list, gets no owner number.
                    // Step 2 then sees that address as holding nothing and removes its rows, which
                    // is how hiding a wallet takes its NFTs off the list.
                    const int r = wallets ? wallets->findAddress(network, owner) : -1;
                    if (r < 0 || wallets->data(wallets->index(r, 0), KtWallets::HiddenRole).toBool())
                        continue;
                }
                const qsizetype ownerNumber = owners.size();
                owners.append(owner);
                for (const KtLib::nftItemS &item : it.value()) {
                    auto found = exact.find({item.walletType, item.collection});
                    if (found == exact.end()) {
                        found = exact.insert({item.walletType, item.collection}, groups.size());
                        groups.append({KtInfo::walletTypeWithAddressS(KtInfo::WalletTypeE(item.walletType), item.collection, QString()), {}, {}, {}});
                    }
                    groupS &group = groups[*found];
                    group.items.append({ownerNumber, &item});
                    // Sized once for every owner in the answer, which is the upper limit of the
                    // owner numbers.
                    if (group.holders.size() <= ownerNumber)
                        group.holders.resize(balances.size(), false);
                    group.holders[ownerNumber] = true;
                }
            }
            // Example: "0xAB" with 2 items and later "0xab" with 3. The second is noted as
            // starting at item 2, its items are appended to make 5, and its group is removed.
            QHash<KtInfo::walletTypeWithAddressS, qsizetype> folded;
            for (qsizetype i = 0; i < groups.size();) {
                const auto first = folded.constFind(groups.at(i).key);
                if (first == folded.cend()) {
                    folded.insert(groups.at(i).key, i);
                    ++i;
                    continue;
                }
                groupS &into = groups[*first];
                // The size has to be read before the items are appended, as it marks where the
                // joined ones begin.
                into.joined.append({into.items.size(), groups.at(i).key});
                into.items << groups.at(i).items;
                into.holders.resize(balances.size(), false);
                for (qsizetype o = 0; o < groups.at(i).holders.size(); ++o)
                    into.holders[o] = into.holders.at(o) || groups.at(i).holders.at(o);
                // Shifts only later groups. The positions kept in folded are all below i and stay
                // right, and i now stands for the next group.
                groups.removeAt(i);
            }
        }
        // A group's rows, each under the collection text of its own answer.
        const auto rowsOf = [&owners](const groupS &group) {
            QList<nftRowS> made;
            made.reserve(group.items.size());
            const KtInfo::walletTypeWithAddressS *type = &group.key;
            qsizetype nextJoin = 0;
            for (qsizetype i = 0; i < group.items.size(); ++i) {
                // Switches to the joined group's own spelling at its first item: in the example
                // above rows 0 and 1 keep "0xAB" and rows 2 to 4 get "0xab".
                while (nextJoin < group.joined.size() && group.joined.at(nextJoin).first == i)
                    type = &group.joined.at(nextJoin++).second;
                nftRowS row;
                row.fullType = *type;
                row.itemOwner = owners.at(group.items.at(i).owner);
                row.itemTokenId = group.items.at(i).item->token;
                made.append(std::move(row));
            }
            return made;
        };
        // Made only now, because joining has moved the groups' positions.
        QHash<KtInfo::walletTypeWithAddressS, qsizetype> groupOf;
        for (qsizetype i = 0; i < groups.size(); ++i)
            groupOf.insert(groups.at(i).key, i);
        // The owner number of each address asked for (exact comparison), -1 for none.
        QList<qsizetype> addressOwner;
        {
            QHash<QString, qsizetype> ownerNumberOf;
            for (qsizetype o = 0; o < owners.size(); ++o)
                ownerNumberOf.insert(owners.at(o), o);
            for (const QString &a : addresses)
                addressOwner.append(ownerNumberOf.value(a, -1));
        }

        // Step 2: owners asked for that no longer hold a collection they held.
        const QSet<QString> askedExact(addresses.cbegin(), addresses.cend());
        const QSet<QString> askedLower = lowerSet(addresses);
        // The exact test comes first and usually saves lowering the owner's text.
        const auto asked = [&askedExact, &askedLower](const QString &owner) {
            return askedExact.contains(owner) || askedLower.contains(owner.toLower());
        };
        // Copied out under the lock, so that the loop below can lock for one collection at a time.
        QList<KtInfo::walletTypeWithAddressS> known;
        {
            QMutexLocker locker(&rowsLock);
            for (auto it = collections.cbegin(); it != collections.cend(); ++it)
                if (it.key().walletType == nftType)
                    known.append(it.key());
        }
        for (const KtInfo::walletTypeWithAddressS &key : std::as_const(known)) {
            const auto group = groupOf.constFind(key);
            const QList<bool> none;
            const QList<bool> &holders = group == groupOf.cend() ? none : groups.at(*group).holders;
            QSet<QString> stale;
            for (qsizetype j = 0; j < addresses.size(); ++j) {
                const qsizetype o = addressOwner.at(j);
                // An address is stale for this collection if it has no owner number, if the
                // collection was not reported at all (the list is then empty), or if its owner
                // holds none of it. With A and B asked and only A reported as a holder, B is
                // stale.
                if (o < 0 || o >= holders.size() || !holders.at(o))
                    stale.insert(addresses.at(j).toLower());
            }
            if (stale.isEmpty())
                continue;
            QMutexLocker locker(&rowsLock);
            QList<int> gone;
            for (int row : collectionRows.value(key))
                if (stale.contains(rows.at(row).itemOwner.toLower()))
                    gone.append(row);
            removeRowIndexes(gone);
            changed = true;
        }

        // Step 3: each reported collection becomes exactly the items reported for the owners asked.
        {
            // Room for every reported item at once, instead of growing collection by collection.
            qsizetype reported = 0;
            for (const groupS &group : std::as_const(groups))
                reported += group.items.size();
            QMutexLocker locker(&rowsLock);
            firstRowOf.reserve(rows.size() + reported);
            rows.reserve(rows.size() + reported);
        }
        QList<QPair<QString, QStringList>> detailsRequest;
        // Rows matched by the group in hand, by row number (set and cleared group by group).
        std::vector<bool> matched;
        for (const groupS &group : std::as_const(groups)) {
            const KtInfo::walletTypeWithAddressS &key = group.key;
            QList<nftRowS> incoming = rowsOf(group);
            bool needsCollection = false;
            bool removedSome = false;
            bool merged = false;
            {
                QMutexLocker locker(&rowsLock);
                const auto c = collections.find(key);
                if (c == collections.end()) {
                    // Entered with empty texts, which is what makes it ask for its details below.
                    collections.insert(key, collectionInfoS());
                    needsCollection = true;
                } else {
                    // A collection whose name is still empty is asked about again with every
                    // balance answer that reports it.
                    needsCollection = c->collectionName.isEmpty();
                }
                QList<rowKeyS> keys;
                keys.reserve(incoming.size());
                RowKeys maker(collectionNumbers, &nextCollectionNumber);
                for (const nftRowS &in : std::as_const(incoming))
                    keys.append(maker.key(in.fullType, in.itemTokenId));
                QList<int> matches;
                matches.reserve(keys.size());
                for (const rowKeyS &k : std::as_const(keys))
                    matches.append(firstRowOf.value(k).row);
                // Rows of the owners asked for go, except the first row of each reported token,
                // whoever owned it.
                QList<int> candidates;
                // Only ever grows. Between groups every flag is false, so a new group needs no
                // refill of the whole vector.
                if (matched.size() < size_t(rows.size()))
                    matched.resize(size_t(rows.size()), false);
                for (int row : std::as_const(matches))
                    if (row >= 0)
                        matched[size_t(row)] = true;
                // Rows of owners who were not asked for are left alone, since this answer says
                // nothing about them.
                for (int row : collectionRows.value(key))
                    if (!matched[size_t(row)] && asked(rows.at(row).itemOwner))
                        candidates.append(row);
                // Must come before the removal: the matches still hold the numbers under which the
                // flags were set.
                for (int row : std::as_const(matches))
                    if (row >= 0)
                        matched[size_t(row)] = false;
                removedSome = !candidates.isEmpty();
                // Removal moves the rows below it, so the matches are taken again. Say token 1 is
                // at row 4 and token 2 at row 5, and only token 2 is reported: row 4 goes, and the
                // match changes from 5 to 4.
                if (removedSome) {
                    removeRowIndexes(candidates);
                    for (qsizetype i = 0; i < keys.size(); ++i)
                        matches[i] = firstRowOf.value(keys.at(i)).row;
                }
                // Still under the lock of the matching, so no other thread can shift the rows
                // between the two.
                merged = mergeKeyedRows(incoming, keys, &matches);
                updateEmpty();
            }
            changed = changed || merged || removedSome;
            // Read after the merge, so the rows just added are included. A nameless collection is
            // asked for even if this list is empty.
            const QStringList ids = tokensWithoutDetails(key);
            if (!ids.isEmpty() || needsCollection)
                detailsRequest.append({key.address, ids});
        }

        // Step 4: collections of this type that no row belongs to any more.
        {
            // Has to follow step 3: a collection reported for the first time has its rows by now
            // and is kept.
            QMutexLocker locker(&rowsLock);
            for (auto it = collections.begin(); it != collections.end();) {
                if (it.key().walletType == nftType && collectionRows.value(it.key()).isEmpty())
                    it = collections.erase(it);
                else
                    ++it;
            }
        }
        if (!detailsRequest.isEmpty() && lib)
            lib->TokenDetailsInfo(nftType, detailsRequest);

        // fetchTokens does not add an equal entry twice, so the first match is the only one to
        // remove. An empty list stops the timer.
        if (watched && changed) {
            QMutexLocker locker(&watchLock);
            for (qsizetype i = 0; i < watchList.size(); ++i) {
                if (sameWatch(watchList.at(i), walletType, addresses)) {
                    watchList.removeAt(i);
                    break;
                }
            }
            if (watchList.isEmpty())
                refreshTimer.stop();
        }
    }
    // Outside the error test, so that a failed request is uncounted too; otherwise the refreshing
    // state would never end.
    uncountRequest();
}

void KtNFTs::onNftCollectionsFilled(const QHash<KtInfo::WalletTypeE, QList<KtInfo::nftTokenInfoReplyS>> &answer)
{
    // Holds each collection once, in the order the records come, for the signals at the end.
    QList<KtInfo::walletTypeWithAddressS> order;
    QHash<KtInfo::walletTypeWithAddressS, QList<int>> changedRoles;
    QList<nftRowS> batch;
    {
        QMutexLocker locker(&rowsLock);
        for (auto it = answer.cbegin(); it != answer.cend(); ++it) {
            for (const KtInfo::nftTokenInfoReplyS &record : it.value()) {
                const KtInfo::walletTypeWithAddressS key(it.key(), record.contract, QString());
                // Creates the entry if there is none. One that gains no rows is dropped by step 4
                // of the next successful balance answer for its type.
                collectionInfoS &info = collections[key];
                QList<int> roles;
                const auto take = [&roles](QString &field, const QString &value, int role) {
                    // An empty text in the answer leaves the earlier one standing and reports no
                    // change.
                    if (!value.isEmpty() && value != field) {
                        field = value;
                        roles.append(role);
                    }
                };
                take(info.collectionName, record.name, CollectionNameRole);
                take(info.collectionDescription, record.description, CollectionDescriptionRole);
                take(info.collectionImageUrl, record.imageUrl, CollectionImageUrlRole);
                take(info.collectionProjectUrl, record.projectUrl, CollectionProjectUrlRole);
                take(info.collectionSourceInfo, record.sourceInfo, CollectionSourceInfoRole);
                if (!changedRoles.contains(key))
                    order.append(key);
                changedRoles.insert(key, roles);
                for (const KtInfo::nftTokenItemS &token : record.tokens) {
                    // The owner stays empty on purpose of the merge: such a row can fill in an
                    // existing one but is never inserted.
                    nftRowS row;
                    row.fullType = key;
                    row.itemTokenId = token.id;
                    row.itemName = token.name;
                    row.itemDescription = token.description;
                    row.itemImageUrl = token.imageUrl;
                    row.itemSourceInfo = token.sourceInfo;
                    row.detailsFilled = true;
                    batch.append(row);
                }
            }
        }
    }
    // Comes before the collection signals, whose row numbers are looked up afresh for each
    // collection. Details requests are not part of the refresh count, so nothing is uncounted in
    // this method.
    mergeRows(batch);
    for (const KtInfo::walletTypeWithAddressS &key : std::as_const(order)) {
        const QList<int> roles = changedRoles.value(key);
        if (roles.isEmpty())
            continue;
        notifyRowsChanged(rowsOfCollection(key), roles);
    }
}

// ---- reactions to the wallet list and the settings ----

void KtNFTs::balanceAddresses(int first, int last, QHash<KtInfo::WalletTypeE, QStringList> *toUpdate)
{
    // Adds the addresses of the wallet rows first to last, both included, to the map under their
    // parent type. Shared by the insertion and removal slots.
    if (last < first || !toUpdate || !wallets)
        return;
    for (int i = first; i <= last; ++i) {
        const QModelIndex at = wallets->index(i, 0);
        const QStringList addresses = wallets->data(at, KtWallets::QueryAddressesRole).toStringList();
        const KtInfo::WalletTypeE type = parentType(wallets->data(at, KtWallets::WalletTypeRole).toUInt());
        // The entry is made even for a wallet without addresses, so a caller has to be ready for
        // an empty list.
        QStringList &entry = (*toUpdate)[type];
        for (const QString &a : addresses)
            if (!a.isEmpty() && !entry.contains(a))
                entry.append(a);
    }
}

void KtNFTs::onWalletsInserted(const QModelIndex &, int first, int last)
{
    if (!wallets)
        return;
    QHash<KtInfo::WalletTypeE, QStringList> map;
    balanceAddresses(first, last, &map);
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const KtInfo::WalletTypeE d = nftTypeOf(it.key());
        if (it.value().isEmpty() || d == KtInfo::WT_err_walletType)
            continue;
        QStringList all;
        // Widens the request from the new rows to every wallet that findAddresses gives for these
        // addresses, with all the addresses each one is queried by.
        for (int row : wallets->findAddresses(parentType(quint32(it.key())), it.value())) {
            if (const KtWallets::walletInfo *w = wallets->walletAt(row))
                all << wallets->queryAddresses(*w);
        }
        all.removeDuplicates();
        all.removeAll(QString());
        const QDateTime time = now();
        QStringList toFetch;
        auto recent = recentFetches.find(d);
        // Within the window only addresses not yet recorded are fetched, and each insertion
        // restarts it. After A and B, a wallet with B and C leads to a request for C alone, and
        // the record becomes A, B, C. An age of exactly kRecentFetchSeconds still counts as
        // recent.
        if (recent == recentFetches.end() || recent->fetchedAt.secsTo(time) > kRecentFetchSeconds) {
            toFetch = all;
            recentFetches.insert(d, {all, time});
        } else {
            for (const QString &a : std::as_const(all))
                if (!recent->addresses.contains(a))
                    toFetch.append(a);
            recent->addresses << toFetch;
            recent->fetchedAt = time;
        }
        // Sent once and not watched: the timer does not repeat it.
        if (!toFetch.isEmpty())
            fetchTokens(d, toFetch, false);
    }
}

void KtNFTs::onWalletsAboutToBeRemoved(const QModelIndex &, int first, int last)
{
    QHash<KtInfo::WalletTypeE, QStringList> map;
    balanceAddresses(first, last, &map);
    if (map.isEmpty())
        return;
    QHash<KtInfo::WalletTypeE, QSet<QString>> owners;
    // Lowered to match the row owners, which are lowered in the loop below.
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        owners.insert(it.key(), lowerSet(it.value()));
    QMutexLocker locker(&rowsLock);
    QList<int> gone;
    for (int row = 0; row < rows.size(); ++row) {
        // The map is keyed by parent type, so the row's NFT type has to be reduced to its parent
        // before the lookup.
        const auto found = owners.constFind(parentType(quint32(rows.at(row).fullType.walletType)));
        if (found != owners.cend() && found->contains(rows.at(row).itemOwner.toLower()))
            gone.append(row);
    }
    locker.unlock();
    removeRowIndexes(gone);
}

void KtNFTs::onWalletDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &walletRoles)
{
    // An empty role list means, by Qt's convention, that anything may have changed. Otherwise only
    // the hidden flag matters here, as it decides whose items are counted.
    if (!wallets || (!walletRoles.isEmpty() && !walletRoles.contains(KtWallets::HiddenRole)))
        return;
    // Each type is kept once, so a change across many wallets of one network leads to a single
    // request.
    QList<KtInfo::WalletTypeE> types;
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        const KtInfo::WalletTypeE type = parentType(wallets->data(wallets->index(row, 0), KtWallets::WalletTypeRole).toUInt());
        if (!types.contains(type))
            types.append(type);
    }
    for (KtInfo::WalletTypeE type : std::as_const(types))
        refreshType(type);
}

void KtNFTs::refreshType(KtInfo::WalletTypeE walletType)
{
    if (!wallets)
        return;
    // Nothing is filtered by the hidden flag here; that is decided when the answer arrives in
    // onWalletNftBalanceFinished.
    const QStringList addresses = wallets->walletAddresses(walletType);
    const quint32 code = quint32(walletType);
    quint32 family = code & kNftFamilyMask;
    if (family == kNftVelasEvm)
        family = kNftEthereum;
    else if (family == 0 && (code & 0xFFF) == 6)
        family = kNftRipple;
    else if (family == 0 && (code & 0xFFF) == 7)
        family = kNftStellar;
    // Only the Ethereum value, into which the Velas one was folded above, leads to a request; the
    // other families send nothing from here.
    if (!addresses.isEmpty() && family == kNftEthereum)
        fetchTokens(walletType, addresses, false);
}

void KtNFTs::onSettingChanged(const QString &key, const QVariant &)
{
    if (key.compare(QStringLiteral("programSettings.countHiddenWalletBalance"), Qt::CaseInsensitive) != 0)
        return;
    QList<KtInfo::WalletTypeE> types;
    {
        // The types are gathered under the lock and the requests sent after it is released.
        QMutexLocker locker(&rowsLock);
        for (const nftRowS &r : std::as_const(rows)) {
            const KtInfo::WalletTypeE type = parentType(quint32(r.fullType.walletType));
            if (!types.contains(type))
                types.append(type);
        }
    }
    for (KtInfo::WalletTypeE type : std::as_const(types))
        refreshType(type);
}

void KtNFTs::onWalletModelRest()
{
    if (!wallets)
        return;
    const int n = wallets->rowCount(QModelIndex());
    if (n == 0)
        return;
    // The old rows go first, then all wallets are treated as newly inserted; the range includes
    // its end, hence n - 1.
    removeAll();
    onWalletsInserted(QModelIndex(), 0, n - 1);
}
