#include "models/KtFiatCurrencies.h"

#include "bridge/KtLib.h"
#include "models/KtCurrencies.h"
#include "services/KtSettings.h"

KtFiatCurrencies::KtFiatCurrencies(KtLib *, KtSettings *, KtCurrencies *)
    : QObject(nullptr)
{
}

KtFiatCurrencies::~KtFiatCurrencies() = default;
