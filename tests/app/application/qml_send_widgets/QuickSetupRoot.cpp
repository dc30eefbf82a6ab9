// Each test file runs over the composition root's real singletons, in a profile of its own, with
// the device's answers of the library scripted (application/InterfaceLibrary.h). The context
// property `networkFeed` reports the web services' outcomes of a currency to the currency model, as
// the library's status report does: setOutcomes(KtCurrencies, walletType, [[status, code], ...]).

#include "application/InterfaceLibrary.h"
#include "models/KtCurrencies.h"
#include "support/QuickRoot.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QVariantList>

namespace {

const ktest::LoopbackBackend loopbackBackend;

class NetworkFeed : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    Q_INVOKABLE bool setOutcomes(QObject* currencies, int walletType, const QVariantList& outcomes)
    {
        auto* model = qobject_cast<KtCurrencies*>(currencies);
        if (!model)
            return false;
        KtCurrencies::NetworkOutcomes all = model->networkOutcomes();
        QList<QPair<KtInfo::NetworkStatusE, KtInfo::ErrorCodeE>> list;
        for (const QVariant& entry : outcomes) {
            const QVariantList pair = entry.toList();
            if (pair.size() != 2)
                return false;
            list.append(
                { KtInfo::NetworkStatusE(pair.at(0).toInt()), KtInfo::ErrorCodeE(pair.at(1).toUInt()) });
        }
        all[KtInfo::WalletTypeE(walletType)] = list;
        model->updateNetworkStatus(all);
        return true;
    }
};

} // namespace

void kettaraQuickSetup(QQmlEngine* engine)
{
    ktest::installQuickRoot(engine, ktest::interfacelibrary::api());
    engine->rootContext()->setContextProperty(QStringLiteral("networkFeed"), new NetworkFeed(engine));
}

#include "QuickSetupRoot.moc"
