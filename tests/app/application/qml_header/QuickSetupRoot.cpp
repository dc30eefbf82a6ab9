// Each test file runs the root window over the scripted device (application/UnlockedTesting.h), in a
// profile of its own, with a wallet list of the header's suite: one wallet of each of twelve chains.
// The device gives its identifier once it has taken the global password (not while the locked screen
// chooses it: no first-use tutorial), so the settings of the current device are kept.
// The tests switch on two of Ethereum's built-in tokens, whose wallets the Ethereum wallet gives.
// The context property `lastUsedClock` gives the currency model a clock of its own:
// install(KtCurrencies) makes every later reading one second after the one before, so each currency
// picked is the most recent one, however fast the test picks.

#include "application/UnlockedTesting.h"
#include "models/KtCurrencies.h"
#include "support/QuickRoot.h"

#include <QDateTime>
#include <QQmlContext>
#include <memory>

#include <atomic>

namespace {

const ktest::LoopbackBackend loopbackBackend;

using ktest::interfacelibrary::Wallet;

const QList<Wallet>& headerWallets()
{
    static const QList<Wallet> list = {
        { KtInfo::WT_bitCoin, "bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq", "Savings" },
        { KtInfo::WT_bitCoinCash, "qpm2qsznhks23z7629mms6s4cwef74vcwvy22gdx6a", "Cash" },
        { KtInfo::WT_liteCoin, "ltc1qg82tnfyhfdj9ymqktpdqf4w8d9l3gwglqvf8q3", "Silver" },
        { KtInfo::WT_dash, "XpESxaUmonkq8RaLLp46Dkz9Hmx7J2YVMX", "Dash wallet" },
        { KtInfo::WT_dogeCoin, "DH5yaieqoZN36fDVciNyRueRGvGLR3mr7L", "Doge" },
        { KtInfo::WT_groestlCoin, "grs1qw508d6qejxtdg4y5r3zarvary0c5xw7k3lh5j5", "Groestl" },
        { KtInfo::WT_ripple, "rHb9CJAWyB4rj91VRWn96DkukG4bwdtyTh", "Ripple" },
        { KtInfo::WT_stellar, "GBRPYHIL2CI3FNQ4BXLFMNDLFJUNPU2HY3ZMFSHONUCEOASW7QC7OX2H", "Lumens" },
        { KtInfo::WT_ethereum, "52908400098527886E0F7030069857D2E4169EE7", "Main account" },
        { KtInfo::WT_polkadot, "15oF4uVJwmo4TdGW7VfQxNLavjCXviqxT9S1MgbjMNHr6Sp5", "Polkadot" },
        { KtInfo::WT_cardano,
            "addr1qx2fxv2umyhttkxyxp8x0dlpdt3k6cwng5pxj3jhsydzer3n0d3vllmyqwsx5wktcd8cc3sq835lu7drv2xwl2wywfg"
            "se35a3x",
            "Cardano" },
        { KtInfo::WT_solana, "9WzDXwBbmkg8ZTbNMqUxvQRAyrZzDsGYdLVL9zYtAWWM", "Solana" },
    };
    return list;
}

uint16_t headerWalletTypes(uint8_t device, uint32_t* types, uint16_t* count)
{
    if (device != ktest::interfacelibrary::kDevice)
        return KtInfo::EC_WRONG_PARAMETER_VALUE;
    const QList<Wallet>& list = headerWallets();
    if (*count < list.size()) {
        *count = uint16_t(list.size());
        return KtInfo::EC_WRONG_LENGTH;
    }
    for (int i = 0; i < list.size(); ++i)
        types[i] = list[i].type;
    *count = uint16_t(list.size());
    return KtInfo::EC_NO_ERROR;
}

uint16_t headerWalletsOfTypes(
    uint8_t device, const uint32_t* types, uint16_t typeCount, uint32_t, uint8_t* out, uint32_t* size)
{
    if (device != ktest::interfacelibrary::kDevice)
        return KtInfo::EC_WRONG_PARAMETER_VALUE;
    QByteArray answer;
    for (const Wallet& w : headerWallets()) {
        for (uint16_t i = 0; i < typeCount; ++i)
            if (types[i] == w.type || types[i] == uint32_t(KtInfo::WT_any_walletType))
                answer += ktest::interfacelibrary::walletRecord(w);
    }
    if (*size < uint32_t(answer.size())) {
        *size = uint32_t(answer.size());
        return KtInfo::EC_WRONG_LENGTH;
    }
    std::memcpy(out, answer.constData(), size_t(answer.size()));
    *size = uint32_t(answer.size());
    return KtInfo::EC_NO_ERROR;
}

class LastUsedClock : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    Q_INVOKABLE bool install(QObject* currencies)
    {
        auto* model = qobject_cast<KtCurrencies*>(currencies);
        if (!model)
            return false;
        const QDateTime start = QDateTime::currentDateTime().addDays(1);
        auto readings = std::make_shared<int>(0);
        model->setClock([start, readings] { return start.addSecs((*readings)++); });
        return true;
    }
};

std::atomic<bool> passwordTaken{ false };

uint16_t headerEnterGlobalPin(uint8_t device, const uint8_t* pin, uint16_t length)
{
    const uint16_t status = ktest::unlockedEnterGlobalPin(device, pin, length);
    if (status == KtInfo::EC_NO_ERROR)
        passwordTaken.store(true);
    return status;
}

uint16_t headerDeviceId(uint8_t device, std::vector<uint8_t>* id)
{
    if (!passwordTaken.load())
        return KtInfo::EC_WRONG_PARAMETER_VALUE;
    return ktest::interfacelibrary::deviceId(device, id);
}

} // namespace

void kettaraQuickSetup(QQmlEngine* engine)
{
    passwordTaken.store(false);
    TlApi api = ktest::unlockedApi();
    api.EnterGlobalPin = headerEnterGlobalPin;
    api.DeviceID = headerDeviceId;
    api.WalletTypes = headerWalletTypes;
    api.SavedWalletTypes = headerWalletTypes;
    api.WalletsOfTypes = headerWalletsOfTypes;
    ktest::installUnlockedRoot(engine, api);
    engine->rootContext()->setContextProperty(QStringLiteral("lastUsedClock"), new LastUsedClock(engine));
}

#include "QuickSetupRoot.moc"
