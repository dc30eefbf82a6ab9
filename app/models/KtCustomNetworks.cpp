#include "models/KtCustomNetworks.h"

#include "bridge/KtLib.h"
#include "models/KtCurrencies.h"
#include "services/KtSettings.h"

KtCustomNetworks::KtCustomNetworks(KtLib *, KtSettings *, KtCurrencies *)
    : QObject(nullptr)
{
}

KtCustomNetworks::~KtCustomNetworks() = default;
