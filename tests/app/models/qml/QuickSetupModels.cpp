// The models' Quick tests: the composition root's parameter holder, as QML's singleton.
#include "models/KtTransactionParameters.h"

#include <QQmlEngine>

void kettaraQuickSetup(QQmlEngine*)
{
    static KtTransactionParameters parameters(nullptr);
    RootInstance<KtTransactionParameters>::set(&parameters);
}
