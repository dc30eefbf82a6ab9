#include "application/KtPassMan.h"

#include "models/KtCurrencies.h"
#include "models/KtDevices.h"
#include "models/KtWallets.h"
#include "services/KtSettings.h"

KtPassMan::KtPassMan(KtSettings *, KtCurrencies *, KtWallets *, KtDevices *)
    : QObject(nullptr)
{
}

KtPassMan::~KtPassMan() = default;
