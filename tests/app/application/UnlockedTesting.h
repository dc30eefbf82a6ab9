#pragma once
// The Quick Test setup of the unlocked screen's suites: the root window's composition root over the
// scripted device of application/InterfaceLibrary.h, en_US, which takes any global password at once
// and, being set up, gives no identifier while locked (no first-use tutorial). Links handed to the
// desktop are caught (linkCatcher). A suite's QuickSetup*.cpp defines kettaraQuickSetup with it, and
// one ktest::LoopbackBackend at namespace scope;
// it may replace further entries of the scripted library (unlockedApi()).

#include "application/InterfaceLibrary.h"
#include "support/LinkCatcher.h"
#include "support/QuickRoot.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QQmlEngine>
#include <QStringList>

#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace ktest {

inline uint16_t unlockedEnterGlobalPin(uint8_t device, const uint8_t *, uint16_t)
{
    return device == interfacelibrary::kDevice ? KtInfo::EC_NO_ERROR : KtInfo::EC_WRONG_PARAMETER_VALUE;
}

inline uint16_t unlockedNoDeviceId(uint8_t, std::vector<uint8_t> *)
{
    return KtInfo::EC_WRONG_PARAMETER_VALUE;
}

// The scripted library; a suite may replace further entries before installing it.
inline TlApi unlockedApi()
{
    TlApi api = interfacelibrary::api();
    api.EnterGlobalPin = unlockedEnterGlobalPin;
    api.DeviceID = unlockedNoDeviceId;
    return api;
}

inline void installUnlockedRoot(QQmlEngine *engine, const TlApi &api = unlockedApi())
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    installQuickRoot(engine, api);
    installLinkCatcher(engine);
}

// The same with the run's log at this level (KtInfo::DebugLevelE).
inline void installUnlockedRoot(QQmlEngine *engine, const TlApi &api, int logLevel)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    installQuickRoot(engine, api, logLevel);
    installLinkCatcher(engine);
}

// A balance entry of the scripted library: every Bitcoin address holds 0.001 BTC (100000 satoshis),
// confirmed, every other wallet nothing; answered later, on a thread of its own, as the library's
// web client does.
inline uint16_t fundedBitcoinBalance(uint32_t walletType, const std::vector<std::string>& addresses,
    const std::string& contract, tlBalanceDoneF done)
{
    constexpr uint64_t kBitcoinSatoshis = 100000;
    if (!done)
        return KtInfo::EC_WRONG_PARAMETER_VALUE;
    std::unordered_map<std::string, balanceReply> balances;
    for (const std::string& address : addresses) {
        balanceReply reply{};
        if (walletType == KtInfo::WT_bitCoin && contract.empty()) {
            reply.simple.balance = kBitcoinSatoshis;
            reply.simple.available = kBitcoinSatoshis;
        }
        balances.emplace(address, reply);
    }
    std::thread([done = std::move(done), balances = std::move(balances)] {
        done(KtInfo::EC_NO_ERROR, balances);
    }).detach();
    return KtInfo::EC_NO_ERROR;
}

// The same with 0.0005 ETH (500000000000000 wei) on every Ethereum address, in the big layout of
// the EVM chains.
inline uint16_t fundedEtherBalance(uint32_t walletType, const std::vector<std::string>& addresses,
    const std::string& contract, tlBalanceDoneF done)
{
    constexpr uint64_t kEtherWei = 500000000000000;
    if (walletType != KtInfo::WT_ethereum || !contract.empty())
        return fundedBitcoinBalance(walletType, addresses, contract, std::move(done));
    if (!done)
        return KtInfo::EC_WRONG_PARAMETER_VALUE;
    std::unordered_map<std::string, balanceReply> balances;
    for (const std::string& address : addresses) {
        balanceReply reply{};
        reply.big.balance[0] = reply.big.available[0] = kEtherWei;
        balances.emplace(address, reply);
    }
    std::thread([done = std::move(done), balances = std::move(balances)] {
        done(KtInfo::EC_NO_ERROR, balances);
    }).detach();
    return KtInfo::EC_NO_ERROR;
}

// The test file the next engine of a Quick Test runner is made for: the runner makes one engine per
// file, in the order of its list (the file given with -input, or the tst_*.qml files of the folder
// given, by name), so a setup that calls this once per engine learns which file it serves.
inline QString nextQuickTestFile()
{
    static const QStringList files = [] {
        const QStringList arguments = QCoreApplication::arguments();
        const qsizetype at = arguments.indexOf(QStringLiteral("-input"));
        const QFileInfo input(
            at >= 0 && at + 1 < arguments.size() ? arguments.at(at + 1) : QDir::currentPath());
        if (!input.isDir())
            return QStringList{ input.fileName() };
        return QDir(input.filePath()).entryList({ QStringLiteral("tst_*.qml") }, QDir::Files, QDir::Name);
    }();
    static qsizetype next = 0;
    return next < files.size() ? files.at(next++) : QString();
}

} // namespace ktest
