#pragma once
// The NFT list of the current device's wallets: one row per token item, each row carrying its own
// texts and the key of its collection; the collections' texts are kept once per collection beside
// the rows.
//
// Requests: fetchTokens asks the bridge for the items held by a set of addresses of one network;
// a request made with shouldChange joins the watch list and is sent again every 10 s until one of
// its answers changes the list (at most 60 times, then it is dropped). Answers: the items per owner
// (onWalletNftBalanceFinished) become the rows of their collections for the addresses asked for,
// and the token details (onNftCollectionsFilled) fill the texts. The list follows the wallet list:
// listed wallets are asked for, removed ones lose their items, hiding a wallet or the hidden-balance
// setting asks again.
//
// Rows are found again by (collection key, lower-cased token id) through an index to the first row
// of that key in row order, and a collection's rows through a second index; both follow every
// insertion and removal. Everything runs on the GUI thread; the locks guard the rows and the watch
// list as the interface's readers expect.

#include "models/KtItemModel.h"
#include "types/KtInfo.h"
#include "types/RootInstance.h"

#include <QAtomicInt>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QModelIndex>
#include <QObject>
#include <QPair>
#include <QRecursiveMutex>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <atomic>
#include <functional>

#include "bridge/KtLib.h"

class KtSettings;
class KtWallets;

class KtNFTs : public KtItemModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged FINAL)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY isEmptyChanged FINAL)

public:
    enum Roles {
        WalletTypeRole = 257,
        FullTypeRole,
        CollectionHashRole,
        CollectionNameRole,
        CollectionDescriptionRole,
        CollectionImageUrlRole,
        CollectionProjectUrlRole,
        CollectionSourceInfoRole,
        ItemOwnerRole,
        ItemTokenIdRole,
        ItemNameRole,
        ItemDescriptionRole,
        ItemImageUrlRole,
        ItemSourceInfoRole,
    };

    // One NFT item.
    struct nftRowS {
        KtInfo::walletTypeWithAddressS fullType; // NFT wallet type, collection contract, no network
        QString itemOwner;
        QString itemTokenId;
        QString itemName;
        QString itemDescription;
        QString itemImageUrl;
        QString itemSourceInfo;
        bool detailsFilled = false;
    };
    // The texts of one collection.
    struct collectionInfoS {
        QString collectionName;
        QString collectionDescription;
        QString collectionImageUrl;
        QString collectionProjectUrl;
        QString collectionSourceInfo;
    };
    // One balance request repeated until its answer changes the list.
    struct watchEntryS {
        KtInfo::walletTypeWithAddressS walletType;
        QStringList addresses;
        int resends = 0; // times the timer sent it
    };
    // The addresses last asked for on one NFT wallet type, and when.
    struct recentFetchS {
        QStringList addresses;
        QDateTime fetchedAt;
    };
    // Re-sends of a watch entry before it is given up (ten minutes at 10 s).
    static constexpr int kMaxResends = 60;
    static constexpr int kRefreshIntervalMs = 10000;
    static constexpr qint64 kRecentFetchSeconds = 15;

    KtNFTs(KtLib *bridge, KtSettings *settings, KtWallets *wallets);
    ~KtNFTs() override;

    static KtNFTs *create(QQmlEngine *engine, QJSEngine *scriptEngine)
    {
        return RootInstance<KtNFTs>::create(engine, scriptEngine);
    }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    // With one argument, the base's data(index) asks for role 0 (Qt::DisplayRole).
    Q_INVOKABLE QVariant data(const QModelIndex &index, int role) const override;
    using KtItemModel::data;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    using KtItemModel::setData;
    QList<int> numericRoles() const override;

    bool refreshing() const { return refreshCount.loadAcquire() != 0; }
    bool isEmpty() const { return empty.load(std::memory_order_acquire); }

    Q_INVOKABLE void fetchTokens(KtInfo::WalletTypeE walletType, const QStringList &toUpdateNft, bool shouldChange);

    // The NFT wallet type of a network (or of an NFT wallet type), -1 when the network has none.
    static KtInfo::WalletTypeE nftTypeOf(KtInfo::WalletTypeE walletType);

    // ---- row operations ----
    // A key of the row index: the collection's number and the token id, equal when the ids are
    // equal after QString::toLower. An id of ASCII characters is kept as given and its letter case
    // ignored where keys are hashed and compared; any other id is kept lower-cased. The hash is
    // made once, with the key (a key is looked up and then inserted).
    struct rowKeyS {
        int collection = -1; // -1: a collection never seen
        QString token;
        size_t hash = 0;
        friend bool operator==(const rowKeyS &a, const rowKeyS &b) noexcept;
        friend size_t qHash(const rowKeyS &key, size_t seed) noexcept;
    };
    int findRow(const KtInfo::walletTypeWithAddressS &key, const QString &tokenId) const;
    bool mergeRows(const QList<nftRowS> &incoming);
    QStringList tokensWithoutDetails(const KtInfo::walletTypeWithAddressS &key) const;
    void removeRowIndexes(QList<int> indexes);
    void removeAll();

    const nftRowS *rowAt(int row) const { return row >= 0 && row < rows.size() ? &rows.at(row) : nullptr; }
    bool hasCollection(const KtInfo::walletTypeWithAddressS &key) const;

    // ---- tests ----
    // The time the recent-fetch window is measured by, and the factor the watch timer's interval
    // is multiplied by.
    void setClock(std::function<QDateTime()> clock) { clock_ = std::move(clock); }
    void setTimerScale(double scale);
    int watchCount() const;
    bool watching() const { return refreshTimer.isActive(); }

signals:
    void refreshingChanged();
    void isEmptyChanged();

public slots:
    void onNftCollectionsFilled(const QHash<KtInfo::WalletTypeE, QList<KtInfo::nftTokenInfoReplyS>> &collections);
    void onWalletNftBalanceFinished(KtInfo::ErrorCodeE err, const KtInfo::walletTypeWithAddressS &walletType,
        const QStringList &addresses, const QHash<QString, QList<KtLib::nftItemS>> &balances);
    void onWalletsAboutToBeRemoved(const QModelIndex &parent, int first, int last);
    void onWalletDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &walletRoles = QList<int>());
    void onWalletsInserted(const QModelIndex &parent, int first, int last);
    void onSettingChanged(const QString &key, const QVariant &value);
    void balanceAddresses(int first, int last, QHash<KtInfo::WalletTypeE, QStringList> *toUpdate);
    void onWalletModelRest();

private:
    void onRefreshTimeout();
    void refreshType(KtInfo::WalletTypeE walletType);
    void countRequest();
    void uncountRequest();
    void updateEmpty();
    // The rows of one collection, ascending.
    QList<int> rowsOfCollection(const KtInfo::walletTypeWithAddressS &key) const;
    void rebuildIndexes();
    // mergeRows with the rows' index keys made already (and their matches, when given); the
    // incoming rows are moved from.
    bool mergeKeyedRows(QList<nftRowS> &incoming, const QList<rowKeyS> &keys, const QList<int> *matches);
    QDateTime now() const { return clock_ ? clock_() : QDateTime::currentDateTime(); }

    static KtInfo::walletTypeWithAddressS collectionKey(const KtInfo::walletTypeWithAddressS &type);

    QHash<KtInfo::walletTypeWithAddressS, collectionInfoS> collections;
    QList<nftRowS> rows;
    QList<watchEntryS> watchList;
    mutable QRecursiveMutex rowsLock;
    mutable QRecursiveMutex watchLock;
    QAtomicInt refreshCount{0};
    std::atomic<bool> empty{true};
    KtLib *lib;
    KtWallets *wallets;
    KtSettings *settings;
    QTimer refreshTimer;
    QHash<KtInfo::WalletTypeE, recentFetchS> recentFetches;
    // (collection key, lower-cased token id) -> the first row of that key.
    struct firstRowS {
        int row = -1;
    };
    QHash<rowKeyS, firstRowS> firstRowOf;
    // collection key -> its number in the keys of firstRowOf.
    mutable QHash<KtInfo::walletTypeWithAddressS, int> collectionNumbers;
    int nextCollectionNumber = 0;
    // collection key -> its rows, ascending.
    QHash<KtInfo::walletTypeWithAddressS, QList<int>> collectionRows;
    std::function<QDateTime()> clock_;
    double timerScale = 1.0;
    QList<QMetaObject::Connection> connections;
};

// Rows move by their bytes when the list grows or rows are removed (strings and a plain key).
Q_DECLARE_TYPEINFO(KtNFTs::nftRowS, Q_RELOCATABLE_TYPE);
Q_DECLARE_METATYPE(KtNFTs::nftRowS)
