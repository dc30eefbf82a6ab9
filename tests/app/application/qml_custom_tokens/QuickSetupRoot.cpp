// The custom tokens page's tests, with the HTTPS fixture server as the maker's backend for all of
// them. Its token search answers a lookup of each contract below as named, with records signed with
// the development token key, and the Ethereum wallet's auto detect with two tokens.
//
// The files named tst_emulated_*.qml get the composition root's real singletons over the real
// library, with one device emulator for the whole run (the hidapi and libudev stand-ins preloaded)
// that holds an Ethereum, a Tron, a BNB Beacon Chain and a Solana wallet behind the PIN "1234": the
// device's own check of what is typed as a contract address decides there. QML reaches the
// emulator as `emulator`.
//
// The other files get the composition root over the scripted device (application/UnlockedTesting.h,
// with the wallets of the send flow: Ethereum, Velas EVM and Tron among them), which holds wallets
// of BNB Beacon Chain, Cronos and Solana as well. It cannot check a contract address itself, so its
// check is the shape of one: 40 hexadecimal digits after an optional "0x" on the EVM chains, a
// base58 address beginning with "T" or a TRC10 number on Tron, a symbol on BNB Beacon Chain, a
// base58 address on Solana; those files type only addresses on which both checks agree.
//
// Both kinds reach the token searches the backend received as `backend`.

#include "application/UnlockedTesting.h"
#include "bridge/BridgeTesting.h"
#include "support/EmulatorProcess.h"
#include "support/QuickEmulator.h"
#include "support/QuickRoot.h"
#include "walletconnect/TransactionRequestTesting.h"

#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QRegularExpression>

#include <cstring>
#include <memory>

namespace {

// The server starts before the stand-ins are preloaded, so it runs without them.
[[maybe_unused]] const bool runAgain = ktest::startBackendAndRunAgain();
const ktest::PreloadedStandIns preloaded;

constexpr const char* kHolder = "52908400098527886E0F7030069857D2E4169EE7";
// The Cronos wallet's token search answers after five seconds.
constexpr const char* kCronosWallet = "1234567890123456789012345678901234567890";

QString contract(char digit)
{
    return QString(40, QLatin1Char(digit));
}

QString record(char digit, const QString& ticker, int decimals)
{
    return wctest::signedTokenRecord(QStringLiteral("0x") + contract(digit), ticker, decimals, 1);
}

void answerTokenSearch(ktest::HttpsFixture& server)
{
    // 1: one record, its name of 16 and its ticker of 10 characters.
    wctest::routeTokenSearch(server, contract('1'), 200, record('1', QStringLiteral("TENLETTERS"), 18));
    // 2: two records.
    wctest::routeTokenSearch(server, contract('2'), 200,
        record('2', QStringLiteral("TWO"), 6) + QLatin1Char(',') + record('2', QStringLiteral("TWIN"), 6));
    // 3: none.
    wctest::routeTokenSearch(server, contract('3'), 200, QString());
    // 4: the backend fails.
    wctest::routeTokenSearch(server, contract('4'), 500, QString());
    // 5: a deprecated token.
    wctest::routeTokenSearch(server, contract('5'), 200,
        record('5', QStringLiteral("OLD"), 8)
            .replace(QStringLiteral("{\"contractAddress\""),
                QStringLiteral("{\"isDeprecated\":true,\"contractAddress\"")));
    // 6: one record, three seconds late.
    wctest::routeTokenSearch(server, contract('6'), 200, record('6', QStringLiteral("LATE"), 9), 3000);
    // 7: a record without a ticker.
    wctest::routeTokenSearch(server, contract('7'), 200,
        record('7', QStringLiteral("NOTICK"), 4)
            .replace(QStringLiteral("\"shortName\":\"NOTICK\""), QStringLiteral("\"shortName\":\"\"")));
    // 8: one record, 77 decimals.
    wctest::routeTokenSearch(server, contract('8'), 200, record('8', QStringLiteral("HUGE"), 77));
    // The Ethereum wallet holds two tokens the program does not list.
    const QString held = record('a', QStringLiteral("ALPHA"), 18) + QLatin1Char(',')
        + record('b', QStringLiteral("BETA"), 6);
    for (const QString& holder : { QString::fromLatin1(kHolder), QString::fromLatin1(kHolder).toLower() })
        wctest::routeTokenSearch(server, holder, 200, held);
    wctest::routeTokenSearch(server, QString::fromLatin1(kCronosWallet), 200, held, 5000);
}

// Wallets the scripted device holds besides its own: BNB Beacon Chain, Cronos and Solana.

const QList<ktest::interfacelibrary::Wallet>& extraWallets()
{
    static const QList<ktest::interfacelibrary::Wallet> list = {
        { KtInfo::WT_bnb, "bnb1grpf0955h0ykzq3ar5nmum7y6gdfl6lxfn46h2", "Beacon purse" },
        { KtInfo::WT_cronos, kCronosWallet, "Cronos purse" },
        { KtInfo::WT_solana, "9WzDXwBbmkg8ZTbNMqUxvQRAyrZzDsGYdLVL9zYtAWWM", "Solana purse" },
    };
    return list;
}

uint16_t typesWithExtra(uint8_t device, uint32_t* types, uint16_t* count)
{
    const uint16_t room = *count;
    const uint16_t extra = uint16_t(extraWallets().size());
    const uint16_t status = ktest::interfacelibrary::typeList(device, types, count);
    if (status == KtInfo::EC_WRONG_LENGTH || (status == KtInfo::EC_NO_ERROR && *count + extra > room)) {
        *count = uint16_t(*count + extra);
        return KtInfo::EC_WRONG_LENGTH;
    }
    if (status != KtInfo::EC_NO_ERROR)
        return status;
    for (const auto& w : extraWallets())
        types[(*count)++] = w.type;
    return status;
}

uint16_t walletsWithExtra(
    uint8_t device, const uint32_t* types, uint16_t typeCount, uint32_t flags, uint8_t* out, uint32_t* size)
{
    QByteArray extra;
    for (const auto& w : extraWallets()) {
        for (uint16_t i = 0; i < typeCount; ++i)
            if (types[i] == w.type || types[i] == uint32_t(KtInfo::WT_any_walletType)) {
                extra += ktest::interfacelibrary::walletRecord(w);
                break;
            }
    }
    const uint32_t room = *size;
    const uint16_t status = ktest::interfacelibrary::walletList(device, types, typeCount, flags, out, size);
    if (status == KtInfo::EC_WRONG_LENGTH) {
        *size += uint32_t(extra.size());
        return status;
    }
    if (status != KtInfo::EC_NO_ERROR)
        return status;
    if (room < *size + uint32_t(extra.size())) {
        *size += uint32_t(extra.size());
        return KtInfo::EC_WRONG_LENGTH;
    }
    std::memcpy(out + *size, extra.constData(), size_t(extra.size()));
    *size += uint32_t(extra.size());
    return status;
}

// A Solana token of a kind the program does not support. Solana's lookups go to a node, which
// names tokens by holder only; this one answers at the library's seam.
constexpr const char* kUnsupportedMint = "Unsupported11111111111111111111111111111111";

uint16_t tokenSearch(
    const char* query, const tokenSearchFilterS* request, std::vector<tokenSearchResultS>* results)
{
    if (request && results && request->contractAddress
        && std::strcmp(request->contractAddress, kUnsupportedMint) == 0) {
        tokenSearchResultS odd;
        odd.contractAddress = kUnsupportedMint;
        odd.name = "Odd token";
        odd.shortName = "ODD";
        odd.decimals = 6;
        odd.type = 3;
        results->push_back(odd);
        return KtInfo::EC_NO_ERROR;
    }
    return tl_TokenSearch(query, request, results);
}

uint16_t contractShape(uint8_t, uint32_t walletType, uint8_t inputType, const char* input)
{
    if (inputType != KtInfo::IT_contractAddress || !input)
        return KtInfo::EC_WRONG_PARAMETER_VALUE;
    const QString text = QString::fromUtf8(input);
    static const QRegularExpression evm(QStringLiteral("^(0x)?[0-9a-fA-F]{40}$"));
    static const QRegularExpression tron(QStringLiteral("^(T[1-9A-HJ-NP-Za-km-z]{33}|[0-9]{1,7})$"));
    static const QRegularExpression base58(QStringLiteral("^[1-9A-HJ-NP-Za-km-z]{32,44}$"));
    static const QRegularExpression symbol(QStringLiteral("^[A-Z0-9]{2,8}(-[A-Z0-9]{3})?$"));
    const uint32_t family = walletType & 0x1FE0000u;
    const bool valid = family == KtInfo::BT_tron ? tron.match(text).hasMatch()
        : family == uint32_t(KtInfo::WT_bnb)     ? symbol.match(text).hasMatch()
        : family == uint32_t(KtInfo::BT_solana)  ? base58.match(text).hasMatch()
                                                 : evm.match(text).hasMatch();
    return valid ? KtInfo::EC_NO_ERROR : KtInfo::EC_WRONG_PARAMETER_VALUE;
}

// The token searches the backend received, as the tests read them (context property `backend`).
class Backend : public QObject {
    Q_OBJECT

public:
    Backend(ktest::HttpsFixture& server, QObject* parent)
        : QObject(parent)
        , server_(server)
    {
    }

    // The bodies of the searches received so far, oldest first.
    Q_INVOKABLE QStringList searches() const { return wctest::tokenSearchBodies(server_); }

private:
    ktest::HttpsFixture& server_;
};

// The run's emulator with its four wallets, set up for the first file that plays it.
void setUpEmulator(QQmlEngine* engine)
{
    const auto emulator = ktest::runSharedEmulator(
        QStringLiteral("customtokens"), QStringLiteral("types Ethereum Tron___1 Bnb____1 Solana_1"));
    static const bool walletsAdded = [&emulator] {
        for (const QString& setUp : { QStringLiteral("version 3.3.0"), QStringLiteral("savedtypes"),
                 QStringLiteral("addwallet Ethereum 6 Main"), QStringLiteral("addwallet Tron___1 6 Tron"),
                 QStringLiteral("addwallet Bnb____1 6 Beacon"), QStringLiteral("addwallet Solana_1 6 Solana"),
                 QStringLiteral("pin 1234") }) {
            const QString answer = emulator->run(setUp);
            if (answer.isEmpty() || answer.startsWith(QLatin1String("error")))
                qFatal("the emulator refused %s: %s", qPrintable(setUp), qPrintable(answer));
        }
        return true;
    }();
    (void)walletsAdded;
    ktest::installQuickRoot(engine);
    ktest::installQuickEmulator(engine, emulator);
}

} // namespace

void kettaraQuickSetup(QQmlEngine* engine)
{
    if (!qEnvironmentVariableIsSet("KETTARA_BRIDGE_PRELOADED"))
        qFatal("the device stand-ins are not preloaded");
    static std::unique_ptr<ktest::HttpsFixture> server = ktest::HttpsFixture::Adopt();
    if (!server)
        qFatal("no fixture server was handed over");
    static const bool routed = (answerTokenSearch(*server), true);
    (void)routed;
    if (ktest::nextQuickTestFile().startsWith(QLatin1String("tst_emulated_"))) {
        setUpEmulator(engine);
    } else {
        qunsetenv("KETTARA_FAKEHID_SOCKET");
        ktest::interfacelibrary::sendFlowWallets() = true;
        TlApi api = ktest::unlockedApi();
        api.IsInputValid = contractShape;
        api.WalletTypes = typesWithExtra;
        api.SavedWalletTypes = typesWithExtra;
        api.WalletsOfTypes = walletsWithExtra;
        api.TokenSearch = tokenSearch;
        ktest::installUnlockedRoot(engine, api);
    }
    engine->rootContext()->setContextProperty(QStringLiteral("backend"), new Backend(*server, engine));
}

#include "QuickSetupRoot.moc"
