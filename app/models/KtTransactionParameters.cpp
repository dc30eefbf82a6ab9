#include "models/KtTransactionParameters.h"

KtTransactionParameters::KtTransactionParameters(QObject *parent)
    : QObject(parent)
{
}

KtTransactionParameters::~KtTransactionParameters() = default;
