#include "quick/KtThemes.h"

#include "bridge/KtLib.h"

KtThemes::KtThemes(KtLib *, QQmlEngine *)
    : QObject(nullptr)
{
}

KtThemes::~KtThemes() = default;
