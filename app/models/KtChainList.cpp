#include "models/KtChainList.h"

#include "bridge/KtLib.h"

KtChainList::KtChainList(KtLib *)
    : QObject(nullptr)
{
}

KtChainList::~KtChainList() = default;
