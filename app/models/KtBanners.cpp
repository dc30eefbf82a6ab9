#include "models/KtBanners.h"

#include "bridge/KtLib.h"
#include "services/KtSettings.h"

KtBanners::KtBanners(KtLib *, KtSettings *, QQmlEngine *)
    : QObject(nullptr)
{
}

KtBanners::~KtBanners() = default;
