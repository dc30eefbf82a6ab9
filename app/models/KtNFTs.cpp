#include "models/KtNFTs.h"

#include "bridge/KtLib.h"
#include "models/KtWallets.h"
#include "services/KtSettings.h"

KtNFTs::KtNFTs(KtLib *, KtSettings *, KtWallets *)
    : QObject(nullptr)
{
}

KtNFTs::~KtNFTs() = default;
