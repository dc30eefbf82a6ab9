// Each test file runs over the root window's composition root and the scripted device, whose
// Ethereum wallet holds 0.0005 ETH and whose NFT questions find no service (so the rows stay as fed),
// with a picture server of its own (application/DataViewTesting.h), and nftFeed, which fills the real
// NFT list the way the library's answers do:
//
//   nftFeed.add(KtNFTs, items)   items: [{type, contract, owner, token, name, image, description,
//                                sourceInfo, collectionName, collectionImage, collectionDescription,
//                                collectionProjectUrl, collectionSourceInfo}], type an NFT wallet type;
//                                the holdings become rows, then the collections' details arrive
//   nftFeed.clear(KtNFTs)        removes every row
//
// The data view's suite, the NFT screen's and the NFT popup's run over this set-up.

#include "application/DataViewTesting.h"
#include "models/KtNFTs.h"
#include "support/QuickRoot.h"

#include <QHash>
#include <QObject>
#include <QQmlContext>
#include <QVariantList>
#include <QVariantMap>

#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace {

const ktest::LoopbackBackend loopbackBackend;

class NftFeed : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE bool add(QObject *model, const QVariantList &items)
    {
        auto *nfts = qobject_cast<KtNFTs *>(model);
        if (!nfts)
            return false;
        QList<KtNFTs::nftRowS> rows;
        QHash<KtInfo::WalletTypeE, QList<KtInfo::nftTokenInfoReplyS>> collections;
        QHash<QString, bool> described;
        for (const QVariant &entry : items) {
            const QVariantMap item = entry.toMap();
            const auto type = KtInfo::WalletTypeE(item.value("type").toUInt());
            const QString contract = item.value("contract").toString();
            KtNFTs::nftRowS row;
            row.fullType = KtInfo::walletTypeWithAddressS(type, contract, QString());
            row.itemOwner = item.value("owner").toString();
            row.itemTokenId = item.value("token").toString();
            row.itemName = item.value("name").toString();
            row.itemImageUrl = item.value("image").toString();
            row.itemDescription = item.value("description").toString();
            row.itemSourceInfo = item.value("sourceInfo").toString();
            row.detailsFilled = true;
            rows.append(row);
            const QString key = QString::number(quint32(type), 16) + QLatin1Char(':') + contract;
            if (described.contains(key))
                continue;
            described.insert(key, true);
            KtInfo::nftTokenInfoReplyS collection;
            collection.contract = contract;
            collection.name = item.value("collectionName").toString();
            collection.imageUrl = item.value("collectionImage").toString();
            collection.description = item.value("collectionDescription").toString();
            collection.projectUrl = item.value("collectionProjectUrl").toString();
            collection.sourceInfo = item.value("collectionSourceInfo").toString();
            collections[type].append(collection);
        }
        nfts->mergeRows(rows);
        nfts->onNftCollectionsFilled(collections);
        return true;
    }

    Q_INVOKABLE bool clear(QObject *model)
    {
        auto *nfts = qobject_cast<KtNFTs *>(model);
        if (!nfts)
            return false;
        nfts->removeAll();
        return true;
    }
};

uint16_t noNftService(uint32_t, const char *, nftHoldingS *, uint64_t *)
{
    return KtInfo::EC_REFERENCED_DATA_NOT_FOUND;
}

} // namespace

void kettaraQuickSetup(QQmlEngine *engine)
{
    TlApi api = ktest::unlockedApi();
    api.WalletBalance = ktest::fundedEtherBalance;
    api.WalletNftBalance = noNftService;
    ktest::installDataView(engine, true, api);
    engine->rootContext()->setContextProperty(QStringLiteral("nftFeed"), new NftFeed(engine));
}

#include "QuickSetupRoot.moc"
