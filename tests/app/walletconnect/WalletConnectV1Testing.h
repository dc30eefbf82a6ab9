#pragma once
// The version 1 engine with its session members in reach of the tests, a currency model of EVM
// networks, a token, a Velas EVM and a user-added network, a Bitcoin row and a hidden network,
// whose descriptions say which are enabled, and the local bridge's log as Qt values.

#include "fixtures/WalletConnectBridge.h"
#include "models/CurrencyInfo.h"
#include "models/TestCurrencies.h"
#include "walletconnect/WalletConnect1.h"

class V1Engine : public WalletConnect1
{
public:
    explicit V1Engine(KtCurrencies *currencies)
        : WalletConnect1(nullptr, currencies, nullptr, nullptr)
    {
    }
    using WalletConnect1::chainId;
    using WalletConnect1::clientId;
    using WalletConnect1::lastRequestId;
    using WalletConnect1::onSocketMessageReceived;
    using WalletConnect1::openTimer;
    using WalletConnect1::peerUrl;
    using WalletConnect1::permittedWallets;
    using WalletConnect1::sessionKey;
    using WalletConnect1::sessionTopic;
    using WalletConnect1::socket;
};

namespace v1test {

constexpr int kEthereumToken = 0x22000000 | 0x1000000 | 0x004; // an ERC-20 of Ethereum
constexpr int kUserNetwork = 0x1021000; // a user-added EVM network
constexpr int kHiddenNetwork = int(KtInfo::WT_cronos); // an EVM network the user hides
constexpr int kNoRowNetwork = int(KtInfo::WT_huobi); // enabled in its description, without a row of its own type

// Ethereum (1), its token, Polygon (137), Velas EVM, a user-added network (8453), Bitcoin, a
// hidden EVM network (56).
inline void fill(TestCurrencies &currencies)
{
    currencies.append({
        {int(KtInfo::WT_ethereum), true, {}, QStringLiteral("1")},
        {kEthereumToken, true, QStringLiteral("0xdac17f958d2ee523a2206206994597c13d831ec7"), QStringLiteral("1"), true},
        {int(KtInfo::WT_polygon), true, {}, QStringLiteral("137")},
        {int(KtInfo::WT_velas), true, {}, QStringLiteral("106")},
        {kUserNetwork, true, {}, QStringLiteral("8453")},
        {int(KtInfo::WT_bitCoin), true, {}, {}},
        {kHiddenNetwork, false, {}, QStringLiteral("56")},
    });
    for (int type : {int(KtInfo::WT_ethereum), kEthereumToken, int(KtInfo::WT_polygon), int(KtInfo::WT_velas),
             kUserNetwork, int(KtInfo::WT_bitCoin), kHiddenNetwork, kNoRowNetwork}) {
        currencyInfoS info;
        info.isEnabled = type != kHiddenNetwork;
        currencies.storeCurrencyRecord(KtInfo::WalletTypeE(type), info);
    }
}

// One entry of the bridge's log.
struct LogEntry {
    QString event; // "open", "in", "out", "close"
    int conn = 0;
    QString text;
    int code = 0; // of a close
};

inline QList<LogEntry> bridgeLog(ktest::WalletConnectBridge &bridge)
{
    QList<LogEntry> list;
    const rapidjson::Document d = bridge.Log();
    for (const auto &e : d.GetArray()) {
        LogEntry entry;
        entry.event = QString::fromUtf8(e["event"].GetString());
        entry.conn = e["conn"].GetInt();
        if (e.HasMember("text"))
            entry.text = QString::fromUtf8(e["text"].GetString(), int(e["text"].GetStringLength()));
        if (e.HasMember("code") && e["code"].IsInt())
            entry.code = e["code"].GetInt();
        list.append(entry);
    }
    return list;
}

} // namespace v1test
