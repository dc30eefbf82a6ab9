// The send dialog's tests over the composition root's real singletons, in a profile of each test
// file's own, with the device's answers and the chains' unspent outputs, sizes and fee rates
// scripted (application/InterfaceLibrary.h, sendFlowApi), and an XRP and a Cardano wallet besides
// the send flow's; one device emulator for the whole run stands behind the scripted device, so that
// the library's own readings of a device (the address types) are real. A Solana wallet has its
// address and each token's associated token account, as a Solana device answers. The exchange
// partner quotes every pair at 15 target coins (10^18 units) per source coin (10^8 units). The
// context property `dialogPeer` makes the chain answers fail on demand and reaches the models' own
// hooks:
//
//   failUnspent(on)        every unspent-output request from now on fails (EC_SERVICE_NOT_AVAILABLE)
//   failFees(on)           every fee request from now on fails (EC_SERVICE_NOT_AVAILABLE)
//   feesWithout(type)      the good fee answers leave out the levels of that type's network from
//                          now on (-1: every network's levels again)
//   askFees(currencies)    the currency model's fee refresh, as its timer runs it
//   answerExchange(code)   the status of the exchange partner's quotes from now on
//   exchangeRequests()     how many quotes were asked for (of the scripted partner)
//   quoteReply(satoshi)    the backend's answer to a quote of the first partner (ExchangePartners.h)
//                          for that amount of bitcoin: 15 ether a bitcoin; partner() its id
//   holdExchange(on)       the partner's answers wait from now on until released
//   lastUnspentUnconfirmed()
//                          the unconfirmed flag of the latest unspent-output request (-1: none yet)
//   setExtraBalance(wallets, row, key, value)
//                          one entry of a wallet's extra balances, as the balance answers write it
//   rippleAddress(), cardanoAddress(), solanaAddress()
//                          the added wallets' addresses
//   answerAccount(address, code, exists)
//                          the chains' answer about the account of the address from now on (every
//                          other account exists); forgetAccounts() drops all of them
//   chainInfo(on)          the chains' network information from now on: XRP's reserve of 10 XRP,
//                          Tron's account-creation fee of 1 TRX and Solana's (its tokens' too) of
//                          0.00203928 SOL
//                          (off: the library's own answer); askFees() has the model ask again
//   holdAccounts(on)       the account answers wait from now on until released
//   accountQueries()       how many account questions the chains were asked
//   resolveRequests()      how many name resolutions were asked of the library
// With a keyring (SendDialogSetup.h), each test file also has a Secret Service of its own (a private
// session bus with gnome-keyring-daemon, support/PrivateKeyring.h) for the remembered passwords.
//
//   debugLog(), clearDebugLog()
//                          the debug lines the program wrote since the last clearing
//   stepsOf(item)          the send steps as an item of the send dialog sees them: an object whose
//                          call(name, args) runs a function of SendFunctions.js in that dialog's scope
//                          (a step that the steps before it would reach only through others' answers)
//   depositReply(deposit)  the backend's signed answer that registers an exchange (below)
//
// With the backend's fees as well, the library asks the backend for the chains' fee
// levels and the unspent outputs of the Bitcoin family and Cardano (the chains that have them),
// which it answers with the scripted ones above (the same levels for every chain, the same two
// outputs for every address); failFees(on) and failUnspent(on) make it answer a server error from
// now on (off: the answers again).
// With the backend's quotes and the backend (below), the exchange partners' quotes are
// the backend's answers too (the scripted partner and its hooks above answer nothing).
// With the exchange backend, the HTTPS fixture server is the backend (QML reaches it as
// `backend`, support/QuickBackend.h): the partners' offers and deposits are its answers, and the
// device emulator makes the exchange orders; the desktop's link handler records (`linkCatcher`).
//   scriptTransactions(on)  generation, signing and broadcast answered here from now on (off: the
//                          library's own): the unsigned bytes are "unsigned " and the wallet type,
//                          the signed ones those with " signed" after them
//   answerGeneration(code), answerSigning(code), answerSending(code)
//                          the status of those answers from now on (0x9000 unless set)
//   holdGeneration(on), holdSigning(on), holdSending(on)
//                          those answers wait from now on until released
//   generations(), signings(), sendings()
//                          how many of them were asked for since the last scriptTransactions(true)
//   signingPasswords()     the passwords the signing requests carried, oldest first
//   lastSent()             the bytes of the latest broadcast (as text)
//   answerBalance(type, amount, big)
//                          the balance (and available amount) of every address of the coin type from
//                          now on, in base units below 2^64, in the big layout (EVM, Polkadot) or the
//                          simple one; a negative amount gives the library's own answers again
//   answerTokenBalance(amount)
//                          the same for every token balance (any contract), in the big layout

#include "application/InterfaceLibrary.h"
#include "fixtures/ExchangePartners.h"
#include "models/KtWallets.h"
#include "support/EmulatorProcess.h"
#include "support/ProgramTesting.h"
#include "support/QuickEmulator.h"
#include "support/QuickRoot.h"
#include "types/WalletTypeTable.h"
#include "SendDialogSetup.h"
#include "bridge/BridgeTesting.h"
#include "codec/WalletTypeCodes.h"
#include "support/LinkCatcher.h"
#include "support/PrivateKeyring.h"
#include "support/QuickBackend.h"

#include <tamberlib/ExchangeSettings.h>

#include <QDebug>
#include <QHash>
#include <QMetaObject>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSet>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>

namespace {

const ktest::SendDialogSetup& setup = ktest::kSendDialogSetup;

// What runs before main, in this order: the backend first (the stand-ins start the test again with
// the environment it leaves), then, for a suite that remembers passwords, its own Secret Service
// (before the stand-ins, see there).
struct BeforeStandIns {
    BeforeStandIns()
    {
        if (setup.exchangeBackend)
            ktest::startBackendAndRunAgain();
        else
            loopbackBackend.emplace();
        if (setup.keyring)
            keyringSession.emplace();
    }
    std::optional<ktest::LoopbackBackend> loopbackBackend;
    std::optional<ktest::PrivateKeyringSession> keyringSession;
};
const BeforeStandIns beforeStandIns;
const ktest::PreloadedStandIns preloaded;

namespace lib = ktest::interfacelibrary;

#define SEND_SCRIPTS "qrc:/com/halvern/kettara/gui/Common/Components/SendScreen2/"

std::atomic<bool> unspentFails{ false };
std::atomic<bool> feesFail{ false };
// The network whose levels the good fee answers leave out (-1: none).
std::atomic<qint64> feesLeftOut{ -1 };
std::atomic<uint16_t> exchangeStatus{ KtInfo::EC_NO_ERROR };
std::atomic<int> exchangeAsked{ 0 };
std::atomic<int> lastUnconfirmed{ -1 };

// Quotes held back: the partner's answer waits until released.
std::mutex holdLock;
std::condition_variable holdChanged;
bool holdQuotes = false;

void setHold(bool on)
{
    {
        std::lock_guard<std::mutex> lock(holdLock);
        holdQuotes = on;
    }
    holdChanged.notify_all();
}

// The chains' answers about accounts: a status and whether the account exists, by address.
struct AccountAnswer {
    uint16_t code = KtInfo::EC_NO_ERROR;
    bool exists = true;
};
std::mutex accountLock;
std::condition_variable accountChanged;
QHash<QByteArray, AccountAnswer> accountAnswers;
bool holdAccountAnswers = false;
std::atomic<int> accountAsked{ 0 };
std::atomic<int> resolveAsked{ 0 };

uint16_t addressExists(int32_t, const char* address, void* result)
{
    ++accountAsked;
    std::unique_lock<std::mutex> lock(accountLock);
    accountChanged.wait(lock, [] { return !holdAccountAnswers; });
    const AccountAnswer answer = accountAnswers.value(QByteArray(address));
    *static_cast<bool*>(result) = answer.exists;
    return answer.code;
}

uint16_t resolveName(
    const std::string& crypto, const std::vector<std::string>& names, tlResolveNameDoneF done)
{
    ++resolveAsked;
    return ::tl_ResolveName(crypto, names, done);
}

std::atomic<bool> chainInfoOn{ false };

uint16_t currencyInfo(const std::vector<walletTypeE>& types,
    std::function<void(uint16_t, const std::unordered_map<walletTypeE, currencyExtraInfoS>&)> callback,
    uint8_t flag)
{
    if (!chainInfoOn)
        return ::tl_CurrencyInfo(types, callback, flag);
    std::unordered_map<walletTypeE, currencyExtraInfoS> info;
    for (walletTypeE type : types) {
        currencyExtraInfoS entry;
        if (uint32_t(type) == uint32_t(KtInfo::WT_ripple))
            entry.minAccountBalance = 10000000;
        if (uint32_t(type) == uint32_t(KtInfo::WT_tron))
            entry.accountCreationFee = 1000000;
        // A Solana token's account costs its holder the rent of a token account, as a new coin account does.
        if (uint32_t(parentType(uint32_t(type))) == uint32_t(KtInfo::WT_solana))
            entry.accountCreationFee = 2039280;
        info[type] = entry;
    }
    callback(KtInfo::EC_NO_ERROR, info);
    return KtInfo::EC_NO_ERROR;
}

// The program's debug lines, kept for the tests that read what a step logged.
std::mutex logLock;
QStringList debugLines;
QtMessageHandler previousHandler = nullptr;

void keepDebugLine(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    {
        std::lock_guard<std::mutex> lock(logLock);
        debugLines.append(message);
    }
    if (previousHandler)
        previousHandler(type, context, message);
}

const lib::Wallet kRipple{ KtInfo::WT_ripple, "rHb9CJAWyB4rj91VRWn96DkukG4bwdtyTh", "Ripple tip" };
const lib::Wallet kCardano{ KtInfo::WT_cardano,
    "addr1qx2fxv2umyhttkxyxp8x0dlpdt3k6cwng5pxj3jhsydzer3n0d3vllmyqwsx5wktcd8cc3sq835lu7drv2xwl2wywfgse35a3x",
    "Ada pot" };

// Whether a chain's unspent outputs are the backend's: those of the two families that have outputs,
// the Bitcoin family's and Cardano's (the program asks for no other chain's).
bool unspentFromBackend(uint32_t type)
{
    if (!setup.backendFees)
        return false;
    const uint32_t family = type & 0x1FE0000u;
    return family == uint32_t(KtInfo::BT_bitcoin) || family == uint32_t(KtInfo::BT_cardano);
}

uint16_t unspent(
    uint32_t type, const char* address, std::vector<unspentOutputS>* out, uint8_t unconfirmed, char* info)
{
    lastUnconfirmed = unconfirmed;
    if (unspentFromBackend(type))
        return ::tl_UnspentTransactions(type, address, out, unconfirmed, info);
    if (unspentFails)
        return KtInfo::EC_SERVICE_NOT_AVAILABLE;
    return lib::sendFlowUnspent(type, address, out, unconfirmed, info);
}

// The backend's fee levels of every chain: those of the scripted answer (sendFlowFees), for the
// library to ask as it does.
QString feeRecommendations()
{
    QStringList entries;
    QSet<QString> listed;
    const auto& tickers = tamber::nativeTickerMap();
    const qint64 leftOut = feesLeftOut;
    if (leftOut >= 0) {
        const auto found = tickers.find(walletTypeE(parentType(quint32(leftOut))));
        if (found != tickers.end())
            listed.insert(QString::fromStdString(found->second));
    }
    for (const auto& [type, ticker] : tickers) {
        const QString tag = QString::fromStdString(ticker);
        if (listed.contains(tag))
            continue;
        listed.insert(tag);
        const bool doge = uint32_t(type) == uint32_t(KtInfo::WT_dogeCoin);
        entries.append(
            QStringLiteral("{\"tag\":\"%1\",\"fees\":{\"min\":\"%2\",\"avg\":\"%3\",\"max\":\"%4\"}}")
                .arg(tag, doge ? QStringLiteral("50000000") : QStringLiteral("1000"),
                    doge ? QStringLiteral("100000000") : QStringLiteral("2000"),
                    doge ? QStringLiteral("200000000") : QStringLiteral("3000")));
    }
    return QLatin1Char('[') + entries.join(QLatin1Char(',')) + QLatin1Char(']');
}

// The fixture server's object of the engine, when it is the backend (support/QuickBackend.h).
QPointer<QObject> feeBackend;

// The backend's fee answer from now on: the levels, or a server error.
void serveFees(bool fail)
{
    auto* backend = qobject_cast<ktest::QuickBackend*>(feeBackend.data());
    if (!backend)
        qFatal("no backend to serve the fees");
    if (fail)
        backend->route(QStringLiteral("rates/feeRecommendation"), 500, QStringLiteral("{}"));
    else
        backend->route(
            QStringLiteral("rates/feeRecommendation"), 200, backend->envelope(feeRecommendations()));
}

// The backend's unspent outputs of every address of the Bitcoin family's chains and Cardano from
// now on: those of the scripted answer (sendFlowUnspent), or a server error.
void serveUnspent(bool fail)
{
    auto* backend = qobject_cast<ktest::QuickBackend*>(feeBackend.data());
    if (!backend)
        qFatal("no backend to serve the unspent outputs");
    std::vector<unspentOutputS> outputs;
    char info[256] = {};
    lib::sendFlowUnspent(uint32_t(KtInfo::WT_bitCoin), "", &outputs, 0, info);
    QStringList entries;
    for (const unspentOutputS& output : outputs)
        entries.append(
            QStringLiteral("{\"address\":\"\",\"txHash\":\"%1\",\"vOut\":%2,\"amount\":\"%3\",\"type\":16}")
                .arg(QString::fromStdString(output.txHash))
                .arg(output.index)
                .arg(QString::fromStdString(output.amount.str())));
    const QString body
        = backend->envelope(QLatin1Char('[') + entries.join(QLatin1Char(',')) + QLatin1Char(']'));
    QSet<QString> listed;
    for (const auto& [type, ticker] : tamber::nativeTickerMap()) {
        const QString tag = QString::fromStdString(ticker);
        if (!unspentFromBackend(uint32_t(type)) || listed.contains(tag))
            continue;
        listed.insert(tag);
        const QString path = QStringLiteral("blockChain/%1/getUnspent").arg(tag);
        if (fail)
            backend->route(path, 500, QStringLiteral("{}"));
        else
            backend->route(path, 200, body);
    }
}

// Unspent-output requests fail from now on, or are answered again.
void failUnspentFromNow(bool on)
{
    unspentFails = on;
    if (setup.backendFees)
        serveUnspent(on);
}

// Fee requests fail from now on, or are answered again.
void failFeesFromNow(bool on)
{
    feesFail = on;
    if (setup.backendFees)
        serveFees(on);
}

uint16_t fees(const std::vector<walletTypeE>& types,
    std::function<void(uint16_t, const std::unordered_map<walletTypeE, minMaxFeesS>&)> completion)
{
    // With the backend's fees, the library asks the backend.
    if (setup.backendFees)
        return ::tl_MinMaxFees(types, completion);
    if (feesFail) {
        completion(KtInfo::EC_SERVICE_NOT_AVAILABLE, {});
        return KtInfo::EC_SERVICE_NOT_AVAILABLE;
    }
    std::vector<walletTypeE> answered;
    for (walletTypeE type : types) {
        if (qint64(parentType(quint32(type))) != feesLeftOut)
            answered.push_back(type);
    }
    return lib::sendFlowFees(answered, completion);
}

const lib::Wallet kSolana{ KtInfo::WT_solana, "9WzDXwBbmkg8ZTbNMqUxvQRAyrZzDsGYdLVL9zYtAWWM", "Sol box" };

// The address types of the device's wallets: a Solana wallet has its own address and, for each token,
// the associated token account (the program asks this for Solana tokens: a token wallet without it has
// no address to ask its balance for); the other wallets those of the scripted device.
uint16_t walletAddressTypes(uint8_t device, uint32_t walletType, uint8_t* out, uint16_t* count)
{
    if (walletType != uint32_t(KtInfo::WT_solana))
        return lib::addressTypes(device, walletType, out, count);
    return lib::addressTypesAnswer(device, { KtInfo::AT_Solana, KtInfo::AT_SolanaToken }, out, count);
}

// The send flow's wallets with the XRP and the Cardano wallet after them, then the Solana wallet.
uint16_t walletsOfTypes(
    uint8_t device, const uint32_t* types, uint16_t typeCount, uint32_t, uint8_t* out, uint32_t* size)
{
    static const QList<lib::Wallet> list = lib::wallets() + QList<lib::Wallet>{ kRipple, kCardano, kSolana };
    return lib::walletListOf(list, device, types, typeCount, out, size);
}

uint16_t exchangeDetails(const char* fromCurrencies, const char* toCurrencies, const uint256_t& fromAmount,
    int32_t txType, uint64_t exchangeId, uint8_t offer, pairExchangeDetailS* out, uint32_t* count)
{
    // With the exchange backend, the partner's offers are the backend's (with the backend's quotes,
    // its quotes too).
    if (setup.exchangeBackend && (offer || setup.backendQuotes))
        return ::tl_ExchangeDetails(
            fromCurrencies, toCurrencies, fromAmount, txType, exchangeId, offer, out, count);
    ++exchangeAsked;
    {
        std::unique_lock<std::mutex> lock(holdLock);
        holdChanged.wait(lock, [] { return !holdQuotes; });
    }
    const uint16_t status = exchangeStatus;
    if (status != KtInfo::EC_NO_ERROR)
        return status;
    if (*count < 1) {
        *count = 1;
        return KtInfo::EC_WRONG_LENGTH;
    }
    out[0].fromCurrency = fromCurrencies;
    out[0].toCurrency = toCurrencies;
    out[0].fromAmount = fromAmount;
    out[0].toAmount = fromAmount * uint256_t(150000000000ULL);
    out[0].exchangeId = exchangeId;
    out[0].txType = txType;
    *count = 1;
    return KtInfo::EC_NO_ERROR;
}

// The transaction steps' answers, when scripted.
struct TransactionScript {
    std::mutex lock;
    std::condition_variable changed;
    bool on = false;
    uint16_t generation = KtInfo::EC_NO_ERROR;
    uint16_t signing = KtInfo::EC_NO_ERROR;
    uint16_t sending = KtInfo::EC_NO_ERROR;
    bool holdGeneration = false;
    bool holdSigning = false;
    bool holdSending = false;
    int generations = 0;
    int signings = 0;
    int sendings = 0;
    QStringList passwords;
    QByteArray lastSent;
};

TransactionScript& script()
{
    static TransactionScript s;
    return s;
}

// Waits while the hold is on (a minute at most, so that a forgotten hold cannot hang the run).
void waitWhile(std::unique_lock<std::mutex>& lock, bool TransactionScript::*hold)
{
    script().changed.wait_for(lock, std::chrono::seconds(60), [hold] { return !(script().*hold); });
}

uint16_t generateUnsigned(uint8_t device, uint32_t walletType, std::vector<uint8_t>* transaction,
    const char* wallet, generateTransactionParameters* parameters)
{
    TransactionScript& s = script();
    std::unique_lock<std::mutex> lock(s.lock);
    if (!s.on) {
        lock.unlock();
        return ::tl_GenerateUnsignedTransaction(device, walletType, transaction, wallet, parameters);
    }
    ++s.generations;
    waitWhile(lock, &TransactionScript::holdGeneration);
    if (s.generation != KtInfo::EC_NO_ERROR)
        return s.generation;
    const std::string bytes = "unsigned " + std::to_string(walletType);
    transaction->assign(bytes.begin(), bytes.end());
    return KtInfo::EC_NO_ERROR;
}

uint16_t signTransactionData(uint8_t device, uint32_t walletType, const char* wallet, const uint8_t* password,
    uint16_t passwordLength, const std::vector<uint8_t>* unsignedTransaction,
    std::vector<uint8_t>* signedTransaction, const uint64_t multiplier[4], const char* ticker,
    const exchangeSigInfoS* exchange)
{
    TransactionScript& s = script();
    std::unique_lock<std::mutex> lock(s.lock);
    if (!s.on) {
        lock.unlock();
        return ::tl_SignTransactionData(device, walletType, wallet, password, passwordLength,
            unsignedTransaction, signedTransaction, multiplier, ticker, exchange);
    }
    ++s.signings;
    s.passwords.append(QString::fromUtf8(reinterpret_cast<const char*>(password), passwordLength));
    waitWhile(lock, &TransactionScript::holdSigning);
    if (s.signing != KtInfo::EC_NO_ERROR)
        return s.signing;
    static const std::string mark = " signed";
    *signedTransaction = *unsignedTransaction;
    signedTransaction->insert(signedTransaction->end(), mark.begin(), mark.end());
    return KtInfo::EC_NO_ERROR;
}

uint16_t sendTransaction(uint32_t walletType, uint8_t* buffer, uint64_t length, uint8_t flag)
{
    TransactionScript& s = script();
    std::unique_lock<std::mutex> lock(s.lock);
    if (!s.on) {
        lock.unlock();
        return ::tl_SendTransaction(walletType, buffer, length, flag);
    }
    ++s.sendings;
    s.lastSent = QByteArray(reinterpret_cast<const char*>(buffer), qsizetype(length));
    waitWhile(lock, &TransactionScript::holdSending);
    return s.sending;
}

// Balances answered here, by wallet type: the amount and whether the family's layout is the big one.
struct ScriptedBalance {
    quint64 amount = 0;
    bool big = false;
};
std::mutex balanceLock;
QHash<uint32_t, ScriptedBalance> scriptedBalances;
// The key of the token balances (no wallet type has it).
constexpr uint32_t kTokenBalances = 0xFFFFFFFFu;

uint16_t walletBalance(uint32_t walletType, const std::vector<std::string>& addresses,
    const std::string& contract, tlBalanceDoneF done)
{
    ScriptedBalance answer;
    {
        std::lock_guard<std::mutex> lock(balanceLock);
        const uint32_t key = contract.empty() ? walletType : kTokenBalances;
        if (!scriptedBalances.contains(key) || !done)
            return ::tl_WalletBalance(walletType, addresses, contract, done);
        answer = scriptedBalances.value(key);
    }
    std::unordered_map<std::string, balanceReply> replies;
    for (const std::string& address : addresses) {
        balanceReply reply;
        if (answer.big) {
            reply.big.balance[0] = answer.amount;
            reply.big.available[0] = answer.amount;
        } else {
            reply.simple.balance = answer.amount;
            reply.simple.available = answer.amount;
        }
        replies[address] = reply;
    }
    done(KtInfo::EC_NO_ERROR, replies);
    return KtInfo::EC_NO_ERROR;
}

void setScripted(bool TransactionScript::*hold, bool on)
{
    {
        std::lock_guard<std::mutex> lock(script().lock);
        script().*hold = on;
    }
    script().changed.notify_all();
}

class DialogPeer : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    Q_INVOKABLE void failUnspent(bool on) { failUnspentFromNow(on); }
    Q_INVOKABLE void failFees(bool on) { failFeesFromNow(on); }
    Q_INVOKABLE void feesWithout(int type)
    {
        feesLeftOut = type < 0 ? -1 : qint64(quint32(type));
        if (setup.backendFees && !feesFail)
            serveFees(false);
    }
    Q_INVOKABLE bool askFees(QObject* currencies)
    {
        return currencies && QMetaObject::invokeMethod(currencies, "onFeeUpdaterTimeout");
    }
    Q_INVOKABLE void answerExchange(int code) { exchangeStatus = uint16_t(code); }
    Q_INVOKABLE int exchangeRequests() const { return exchangeAsked; }
    Q_INVOKABLE void holdExchange(bool on) { setHold(on); }
    Q_INVOKABLE int lastUnspentUnconfirmed() const { return lastUnconfirmed; }
    Q_INVOKABLE bool setExtraBalance(QObject* wallets, int row, const QString& key, const QVariant& value)
    {
        auto* model = qobject_cast<KtWallets*>(wallets);
        if (!model)
            return false;
        model->setExtraBalance(row, key, value);
        return true;
    }
    Q_INVOKABLE void answerAccount(const QString& address, int code, bool exists)
    {
        std::lock_guard<std::mutex> lock(accountLock);
        accountAnswers.insert(address.toLatin1(), AccountAnswer{ uint16_t(code), exists });
    }
    Q_INVOKABLE void forgetAccounts()
    {
        std::lock_guard<std::mutex> lock(accountLock);
        accountAnswers.clear();
    }
    Q_INVOKABLE void chainInfo(bool on) { chainInfoOn = on; }
    Q_INVOKABLE void holdAccounts(bool on)
    {
        {
            std::lock_guard<std::mutex> lock(accountLock);
            holdAccountAnswers = on;
        }
        accountChanged.notify_all();
    }
    Q_INVOKABLE int accountQueries() const { return accountAsked; }
    Q_INVOKABLE int resolveRequests() const { return resolveAsked; }
    Q_INVOKABLE QStringList debugLog() const
    {
        std::lock_guard<std::mutex> lock(logLock);
        return debugLines;
    }
    // The first clearing starts the keeping, once for the run (the test runner installs its own
    // handler before the tests, and the set-up runs for every test file).
    Q_INVOKABLE void clearDebugLog()
    {
        static const bool kept = [] {
            previousHandler = qInstallMessageHandler(keepDebugLine);
            return true;
        }();
        Q_UNUSED(kept);
        std::lock_guard<std::mutex> lock(logLock);
        debugLines.clear();
    }
    Q_INVOKABLE QObject* stepsOf(QObject* item)
    {
        QQmlContext* scope = item ? qmlContext(item) : nullptr;
        if (!scope)
            return nullptr;
        QQmlComponent component(scope->engine());
        component.setData(
            "import QtQml\n"
            "import com.halvern.kettara\n"
            "import \"" SEND_SCRIPTS "Functions.js\" as Functions\n"
            "import \"" SEND_SCRIPTS "SendFunctions.js\" as Send\n"
            "import \"" SEND_SCRIPTS "Processors.js\" as Cproc\n"
            "import \"qrc:/com/halvern/kettara/gui/Common/transactionRules.js\" as TransactionRules\n"
            "QtObject { function call(name, args) { return Send[name].apply(null, args === undefined ? [] : "
            "args) } }\n",
            QUrl(QStringLiteral(SEND_SCRIPTS "StepsScope.qml")));
        // A context below the dialog's: the scripts find its items and properties by name.
        auto* context = new QQmlContext(scope, item);
        QObject* steps = component.create(context);
        if (!steps) {
            qWarning() << component.errors();
            return nullptr;
        }
        steps->setParent(item);
        return steps;
    }
    // The backend's answer that registers an exchange with the first partner, its deposit payload
    // signed with that partner's key: the deposit's "address" and "memo" (empty: none), the partner's
    // names of the two currencies "fromName" and "toName" ("btc" and "eth" unless given), the offer's
    // "validUntil" (seconds since the epoch), "kycRequired", the contact "kycAddress" (a JSON value,
    // empty: none) and the partner's transaction text "txString". Empty when the build trusts
    // another key than the development partner's.
    Q_INVOKABLE QString depositReply(const QVariantMap& deposit) const
    {
        const std::string address = deposit.value(QStringLiteral("address")).toString().toStdString();
        const std::string memo = deposit.value(QStringLiteral("memo")).toString().toStdString();
        std::vector<unsigned char> message
            = ktest::OfferMessage(address, memo, { 0x02, 0x49, 0xF0 }, { 0x11, 0x58, 0x0D, 0xB8 });
        ktest::AppendField(message, 7,
            deposit.value(QStringLiteral("fromName"), QStringLiteral("btc")).toString().toStdString());
        ktest::AppendField(message, 8,
            deposit.value(QStringLiteral("toName"), QStringLiteral("eth")).toString().toStdString());
        const QByteArray hex
            = QByteArray(reinterpret_cast<const char*>(message.data()), qsizetype(message.size())).toHex();
        const auto answer = ktest::runOracle(QStringLiteral("exchange_sign.js"),
            { QString::fromStdString(ktest::PartnerSignLine(0, hex.toStdString())) });
        if (!answer || answer->size() != 1
            || answer->at(0).section(' ', 0, 0) != QLatin1String(KETTARA_EXCHANGE_KEY_0))
            return QString();
        ktest::depositReplyS reply;
        reply.providedSignature
            = ktest::SignedPayloadJsonHex(answer->at(0).section(' ', 1, 1).toStdString(), hex.toStdString());
        reply.address = address;
        reply.extraId = memo.empty() ? std::string("null") : "\"" + memo + "\"";
        reply.kycAddress = deposit.value(QStringLiteral("kycAddress")).toString().toStdString();
        reply.validUntil = deposit.value(QStringLiteral("validUntil")).toLongLong();
        reply.kycRequired = deposit.value(QStringLiteral("kycRequired")).toBool();
        reply.exchangeTxString = deposit.value(QStringLiteral("txString")).toString().toStdString();
        return QString::fromStdString(ktest::DepositReply(reply));
    }
    Q_INVOKABLE void scriptTransactions(bool on)
    {
        {
            std::lock_guard<std::mutex> lock(script().lock);
            TransactionScript& s = script();
            s.on = on;
            s.generation = s.signing = s.sending = KtInfo::EC_NO_ERROR;
            s.holdGeneration = s.holdSigning = s.holdSending = false;
            s.generations = s.signings = s.sendings = 0;
            s.passwords.clear();
            s.lastSent.clear();
        }
        script().changed.notify_all();
    }
    Q_INVOKABLE void answerGeneration(int code) { setAnswer(&TransactionScript::generation, code); }
    Q_INVOKABLE void answerSigning(int code) { setAnswer(&TransactionScript::signing, code); }
    Q_INVOKABLE void answerSending(int code) { setAnswer(&TransactionScript::sending, code); }
    Q_INVOKABLE void holdGeneration(bool on) { setScripted(&TransactionScript::holdGeneration, on); }
    Q_INVOKABLE void holdSigning(bool on) { setScripted(&TransactionScript::holdSigning, on); }
    Q_INVOKABLE void holdSending(bool on) { setScripted(&TransactionScript::holdSending, on); }
    Q_INVOKABLE int generations() const { return counted(&TransactionScript::generations); }
    Q_INVOKABLE int signings() const { return counted(&TransactionScript::signings); }
    Q_INVOKABLE int sendings() const { return counted(&TransactionScript::sendings); }
    Q_INVOKABLE QStringList signingPasswords() const
    {
        std::lock_guard<std::mutex> lock(script().lock);
        return script().passwords;
    }
    Q_INVOKABLE QString lastSent() const
    {
        std::lock_guard<std::mutex> lock(script().lock);
        return QString::fromLatin1(script().lastSent);
    }
    Q_INVOKABLE void answerBalance(int walletType, qlonglong amount, bool big)
    {
        std::lock_guard<std::mutex> lock(balanceLock);
        if (amount < 0)
            scriptedBalances.remove(uint32_t(walletType));
        else
            scriptedBalances.insert(uint32_t(walletType), ScriptedBalance{ quint64(amount), big });
    }
    Q_INVOKABLE void answerTokenBalance(qlonglong amount)
    {
        answerBalance(int(kTokenBalances), amount, true);
    }
    // The backend's answer to a quote of the first partner for an amount of bitcoin (base units,
    // decimal): 15 ether a bitcoin, at least 0.001 BTC, fixed.
    Q_INVOKABLE QString quoteReply(const QString& satoshi) const
    {
        ktest::conversionReplyS reply;
        reply.toAmount = (uint256_t(satoshi.toULongLong()) * uint256_t(150000000000ULL)).str();
        return QString::fromStdString(ktest::ConversionsReply(reply));
    }
    // The first partner's id.
    Q_INVOKABLE QString partner() const { return QString::fromLatin1(ktest::kPartnerIdText[0]); }
    Q_INVOKABLE QString rippleAddress() const { return QString::fromLatin1(kRipple.address); }
    Q_INVOKABLE QString cardanoAddress() const { return QString::fromLatin1(kCardano.address); }
    Q_INVOKABLE QString solanaAddress() const { return QString::fromLatin1(kSolana.address); }

private:
    static void setAnswer(uint16_t TransactionScript::*answer, int code)
    {
        std::lock_guard<std::mutex> lock(script().lock);
        script().*answer = uint16_t(code);
    }
    static int counted(int TransactionScript::*count)
    {
        std::lock_guard<std::mutex> lock(script().lock);
        return script().*count;
    }
};

} // namespace

void kettaraQuickSetup(QQmlEngine* engine)
{
    // With a keyring, the keyring of each test file, stopped by its pid with the file's engine.
    std::shared_ptr<ktest::KeyringDaemon> daemon;
    if (setup.keyring) {
        daemon = std::make_shared<ktest::KeyringDaemon>("keyring-send");
        if (!daemon->ready)
            qFatal("gnome-keyring-daemon did not start");
    }
    unspentFails = false;
    feesFail = false;
    exchangeStatus = KtInfo::EC_NO_ERROR;
    // A device the library itself knows, for what it reads of the device (address types).
    const auto process = ktest::runSharedEmulator(QStringLiteral("senddialog"), QStringLiteral("signer evm"));
    TlApi api = lib::sendFlowApi();
    api.UnspentTransactions = unspent;
    api.MinMaxFees = fees;
    api.WalletsOfTypes = walletsOfTypes;
    api.WalletAddressTypes = walletAddressTypes;
    api.ExchangeDetails = exchangeDetails;
    api.AddressExists = addressExists;
    api.CurrencyInfo = currencyInfo;
    api.ResolveName = resolveName;
    api.GenerateUnsignedTransaction = generateUnsigned;
    api.SignTransactionData = signTransactionData;
    api.SendTransaction = sendTransaction;
    api.WalletBalance = walletBalance;
    ktest::installQuickRoot(engine, api);
    ktest::installQuickEmulator(engine, process);
    engine->rootContext()->setContextProperty(QStringLiteral("dialogPeer"), new DialogPeer(engine));
    if (setup.exchangeBackend) {
        ktest::installQuickBackend(engine);
        ktest::installLinkCatcher(engine);
    }
    if (setup.backendFees) {
        feeBackend = engine->rootContext()->contextProperty(QStringLiteral("backend")).value<QObject*>();
        serveFees(false);
        serveUnspent(false);
    }
    if (daemon) {
        // After the composition root, which goes first.
        QObject::connect(engine, &QObject::destroyed, [daemon]() mutable { daemon.reset(); });
    }
}

#include "QuickSetupRoot.moc"
