#include "walletconnect/KtWalletConnect.h"

#include "bridge/KtLib.h"
#include "models/KtCurrencies.h"
#include "models/KtTransactionParameters.h"
#include "models/KtWallets.h"

KtWalletConnect::KtWalletConnect(KtLib *, KtCurrencies *, KtWallets *, KtTransactionParameters *)
    : QObject(nullptr)
{
}

KtWalletConnect::~KtWalletConnect() = default;
