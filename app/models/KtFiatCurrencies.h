#pragma once
// The fiat currencies and their rates.
// So far it holds what the composition root wires and publishes: its constructor, the signals
// and slots the root connects, and its QML singleton, which is the root's instance.

#include "types/RootInstance.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class KtCurrencies;
class KtLib;
class KtSettings;

class KtFiatCurrencies : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    KtFiatCurrencies(KtLib *bridge, KtSettings *settings, KtCurrencies *currencies);
    ~KtFiatCurrencies() override;

    static KtFiatCurrencies *create(QQmlEngine *engine, QJSEngine *scriptEngine)
    {
        return RootInstance<KtFiatCurrencies>::create(engine, scriptEngine);
    }

signals:
    void fiatChanged();
};
