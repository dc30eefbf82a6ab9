// Test objects of the shared-types QML tests.

#include "types/KtInfo.h"

#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>

namespace {

// Hands enumerators to QML through typed properties, as the program's objects do.
class KtInfoProbe : public QObject {
    Q_OBJECT
    Q_PROPERTY(KtInfo::EthCallE ethCall READ ethCall CONSTANT)
    Q_PROPERTY(KtInfo::WalletTypeE anyWalletType READ anyWalletType CONSTANT)
    Q_PROPERTY(KtInfo::ErrorCodeE status READ status CONSTANT)

public:
    using QObject::QObject;

    KtInfo::EthCallE ethCall() const { return KtInfo::ETHC_Transfer; }
    KtInfo::WalletTypeE anyWalletType() const { return KtInfo::WT_any_walletType; }
    KtInfo::ErrorCodeE status() const { return KtInfo::EC_NO_ERROR; }
};

} // namespace

void kettaraQuickSetup(QQmlEngine* engine)
{
    registerKtInfoMetaTypes();
    engine->rootContext()->setContextProperty("ktInfoProbe", new KtInfoProbe(engine));
}

#include "QuickSetupTypes.moc"
