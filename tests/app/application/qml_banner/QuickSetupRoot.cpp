// The banner strip in the root window over the composition root's real singletons and the real
// library in a profile of its own, with the HTTPS fixture server as the maker's backend that serves
// signed banner lists (support/QuickBackend.h: the context property `backend`), the scripted device
// of application/UnlockedTesting.h and the desktop's link handler caught (linkCatcher). QML reaches
// the banner model's fetch as `bannerFetch.start()`: the fetch that the banner period starts.

#include "application/UnlockedTesting.h"
#include "bridge/BridgeTesting.h"
#include "models/KtBanners.h"
#include "support/QuickBackend.h"
#include "support/QuickRoot.h"

#include <QMetaObject>
#include <QQmlContext>

namespace {

[[maybe_unused]] const bool runAgain = ktest::startBackendAndRunAgain();

class BannerFetch : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE bool start()
    {
        KtBanners* model = KtBanners::create(nullptr, nullptr);
        return model && QMetaObject::invokeMethod(model, "onUpdateTimer");
    }
};

} // namespace

void kettaraQuickSetup(QQmlEngine* engine)
{
    ktest::installQuickBackend(engine);
    ktest::installUnlockedRoot(engine);
    engine->rootContext()->setContextProperty(QStringLiteral("bannerFetch"), new BannerFetch(engine));
}

#include "QuickSetupRoot.moc"
