// The token, wallet-name and Byron-fix popups' tests: the composition root over the scripted device
// (application/UnlockedTesting.h: its wallets and the real currency list of its wallet types), with
// the HTTPS fixture server as the maker's backend, whose token search answers the Ethereum wallet's
// holder with three records signed with the development token key.

#include "application/UnlockedTesting.h"
#include "bridge/BridgeTesting.h"
#include "support/QuickRoot.h"
#include "walletconnect/TransactionRequestTesting.h"

#include <QQmlEngine>

#include <memory>

namespace {

// The backend first: the scripted root runs with the environment it leaves.
[[maybe_unused]] const bool runAgain = ktest::startBackendAndRunAgain();

constexpr const char* kHolder = "52908400098527886E0F7030069857D2E4169EE7";

void answerTokenSearch(ktest::HttpsFixture& server)
{
    const QStringList records{
        wctest::signedTokenRecord(
            QStringLiteral("0xa1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1"), QStringLiteral("ALPHA"), 18, 1),
        wctest::signedTokenRecord(
            QStringLiteral("0xb2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2"), QStringLiteral("BETA"), 6, 1),
        wctest::signedTokenRecord(
            QStringLiteral("0xc3c3c3c3c3c3c3c3c3c3c3c3c3c3c3c3c3c3c3c3"), QStringLiteral("<b>x</b>"), 8, 1),
    };
    for (const QString& holder : { QString::fromLatin1(kHolder), QString::fromLatin1(kHolder).toLower() })
        wctest::routeTokenSearch(server, holder, 200, records.join(QLatin1Char(',')));
}

} // namespace

void kettaraQuickSetup(QQmlEngine* engine)
{
    static std::unique_ptr<ktest::HttpsFixture> server = ktest::HttpsFixture::Adopt();
    if (!server)
        qFatal("no fixture server was handed over");
    static const bool routed = (answerTokenSearch(*server), true);
    (void)routed;
    ktest::installUnlockedRoot(engine, ktest::unlockedApi());
}
