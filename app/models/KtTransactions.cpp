#include "models/KtTransactions.h"

#include "bridge/KtLib.h"
#include "models/KtCurrencies.h"
#include "models/KtFiatCurrencies.h"
#include "models/KtNFTs.h"
#include "models/KtTransactionParameters.h"
#include "models/KtWallets.h"
#include "services/KtSettings.h"

KtTransactions::KtTransactions(KtLib *, KtSettings *, KtFiatCurrencies *, KtWallets *, KtCurrencies *, KtTransactionParameters *, KtNFTs *, KtPassMan *)
    : QObject(nullptr)
{
}

KtTransactions::~KtTransactions() = default;
