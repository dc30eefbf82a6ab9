#include "models/KtWallets.h"

#include "bridge/KtLib.h"
#include "models/KtCurrencies.h"
#include "models/KtFiatCurrencies.h"
#include "services/KtSettings.h"

KtWallets::KtWallets(KtLib *, KtFiatCurrencies *, KtCurrencies *, KtApplication *, KtSettings *)
    : KtItemModel({})
{
}

KtWallets::~KtWallets() = default;

int KtWallets::rowCount(const QModelIndex &) const
{
    return 0;
}

QVariant KtWallets::data(const QModelIndex &, int) const
{
    return {};
}

void KtWallets::clear()
{
}

void KtWallets::refresh()
{
}

int KtWallets::findAddress(KtInfo::WalletTypeE, const QString &) const
{
    return -1;
}

// ---- the currency model's stand-ins ----

KtWallets::balanceTotalS KtWallets::totalBalance(KtInfo::WalletTypeE, quint64) const
{
    return {};
}

QList<int> KtWallets::rowsOfType(KtInfo::WalletTypeE) const
{
    return {};
}

void KtWallets::removeWalletsOfTypes(const QList<KtInfo::WalletTypeE> &)
{
}

void KtWallets::addWalletsOfNewTypes(const QList<KtInfo::WalletTypeE> &)
{
}
