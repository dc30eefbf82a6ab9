#include "models/KtCurrencies.h"

#include "bridge/KtLib.h"
#include "models/KtDevices.h"
#include "models/KtFiatCurrencies.h"
#include "models/KtWallets.h"
#include "services/KtSettings.h"

KtCurrencies::KtCurrencies(KtLib *, KtSettings *, KtDevices *)
    : KtItemModel({})
{
}

KtCurrencies::~KtCurrencies() = default;

int KtCurrencies::rowCount(const QModelIndex &) const
{
    return 0;
}

QVariant KtCurrencies::data(const QModelIndex &, int) const
{
    return {};
}

bool KtCurrencies::currencyMultiplier(KtInfo::WalletTypeE, uint256_t *) const
{
    return false;
}

// ---- custom currencies: stand-ins until the custom-token work fills them in ----

KtInfo::ErrorCodeE KtCurrencies::insertCurrency(KtInfo::WalletTypeE, KtInfo::CustomizableCurrencyTypeE, QString,
    QString, QString, int, bool, QString, QDateTime, bool)
{
    return KtInfo::EC_RECORD_NOT_FOUND;
}

KtInfo::ErrorCodeE KtCurrencies::removeCustomCurrency(KtInfo::WalletTypeE, bool)
{
    return KtInfo::EC_RECORD_NOT_FOUND;
}

KtInfo::WalletTypeE KtCurrencies::findCurrencyByChainId(qulonglong)
{
    return KtInfo::WT_err_walletType;
}

QJsonObject KtCurrencies::customCurrenciesJson()
{
    return {};
}

void KtCurrencies::importCustomCurrencies(const QJsonObject &)
{
}

// ---- end of custom currencies ----

void KtCurrencies::onClear()
{
}

void KtCurrencies::onRefresh()
{
}

void KtCurrencies::onFiatChanged()
{
}

void KtCurrencies::onWalletsInserted(const QModelIndex &, int, int)
{
}

void KtCurrencies::onWalletsAboutToBeRemoved(const QModelIndex &, int, int)
{
}

void KtCurrencies::onWalletsRemoved(const QModelIndex &, int, int)
{
}

void KtCurrencies::onWalletDataChanged(const QModelIndex &, const QModelIndex &, const QList<int> &)
{
}

void KtCurrencies::setFiatCurrencies(KtFiatCurrencies *fiat)
{
    if (fiat_)
        disconnect(fiat_, &KtFiatCurrencies::fiatChanged, this, &KtCurrencies::onFiatChanged);
    fiat_ = fiat;
    if (fiat_)
        connect(fiat_, &KtFiatCurrencies::fiatChanged, this, &KtCurrencies::onFiatChanged);
}

void KtCurrencies::setWallets(KtWallets *wallets)
{
    wallets_ = wallets;
    if (!wallets_)
        return;
    connect(wallets_, &QAbstractItemModel::rowsInserted, this, &KtCurrencies::onWalletsInserted, Qt::DirectConnection);
    connect(wallets_, &QAbstractItemModel::rowsAboutToBeRemoved, this, &KtCurrencies::onWalletsAboutToBeRemoved,
        Qt::DirectConnection);
    connect(wallets_, &QAbstractItemModel::rowsRemoved, this, &KtCurrencies::onWalletsRemoved, Qt::DirectConnection);
    connect(wallets_, &QAbstractItemModel::dataChanged, this, &KtCurrencies::onWalletDataChanged);
}

void KtCurrencies::updateNetworkStatus(const NetworkOutcomes &outcomes)
{
    networkOutcomes_ = outcomes;
}
