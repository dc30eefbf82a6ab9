#pragma once
// The library as the interface's Quick Tests see it: the real library, with the answers a device
// would give scripted. One device (id 1, firmware 3.3.0, password identifier 7) holds the wallet
// types of the interface's tests (the Bitcoin family, XRP, Stellar, Ethereum with its built-in
// tokens, Velas EVM, Cardano, Solana and EOS, whose support the program removed) and one wallet each
// of Bitcoin, Ethereum, Velas EVM and Stellar. Velas addresses that begin with "V" are of the legacy
// address type, every account asked about exists on its chain, and a wallet-password check is
// answered with success and its password is recorded.
//
// The library loads its backend host from the environment before main: ktest::LoopbackBackend at
// namespace scope (before any other starter) starts the test again with the backend on a closed
// loopback port, so nothing reaches outside the machine.

#include "bridge/TlApi.h"
#include "types/KtInfo.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <mutex>
#include <string>
#include <vector>

#include <unistd.h>

namespace ktest {

struct LoopbackBackend {
    LoopbackBackend()
    {
        static constexpr const char *kHost = "127.0.0.1:9";
        const char *current = std::getenv("KETTARA_BACKEND_HOST");
        if (current && std::strcmp(current, kHost) == 0)
            return;
        ::setenv("KETTARA_BACKEND_HOST", kHost, 1);
        ::setenv("KETTARA_UPDATE_HOST", kHost, 1);
        std::vector<std::string> arguments;
        {
            FILE *file = std::fopen("/proc/self/cmdline", "rb");
            if (!file) {
                std::perror("cmdline");
                std::_Exit(127);
            }
            std::string argument;
            for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) {
                if (c == 0) {
                    arguments.push_back(argument);
                    argument.clear();
                } else {
                    argument.push_back(char(c));
                }
            }
            std::fclose(file);
        }
        std::vector<char *> argv;
        for (std::string &argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        ::execv("/proc/self/exe", argv.data());
        std::perror("execv");
        std::_Exit(127);
    }
};

namespace interfacelibrary {

constexpr uint8_t kDevice = 1;
constexpr uint8_t kDevicePassId = 7;

// The send flow's tests add wallets of Dogecoin, Tron and Polkadot (sendFlowApi below).
inline bool &sendFlowWallets()
{
    static bool on = false;
    return on;
}

inline const QList<uint32_t> &walletTypes()
{
    static const QList<uint32_t> types = { KtInfo::WT_bitCoin, KtInfo::WT_liteCoin, KtInfo::WT_dogeCoin,
        KtInfo::WT_dash, KtInfo::WT_groestlCoin, KtInfo::WT_bitCoinCash, KtInfo::WT_ripple, KtInfo::WT_stellar,
        KtInfo::WT_ethereum, KtInfo::WT_velas, KtInfo::WT_cardano, KtInfo::WT_solana, KtInfo::WT_eos };
    static const QList<uint32_t> sendTypes = types + QList<uint32_t>{ KtInfo::WT_tron, KtInfo::WT_polkadot };
    return sendFlowWallets() ? sendTypes : types;
}

struct Wallet {
    uint32_t type;
    QByteArray address;
    QByteArray name;
};

inline const QList<Wallet> &wallets()
{
    static const QList<Wallet> list = {
        { KtInfo::WT_bitCoin, "bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq", "Savings" },
        { KtInfo::WT_ethereum, "52908400098527886E0F7030069857D2E4169EE7", "Main account" },
        { KtInfo::WT_velas, "V8hs8qrwDrdaFVDpgzXbqVVXjQUkWuNrd7", "Velas legacy" },
        { KtInfo::WT_stellar, "GBRPYHIL2CI3FNQ4BXLFMNDLFJUNPU2HY3ZMFSHONUCEOASW7QC7OX2H", "Lumens" },
    };
    static const QList<Wallet> sendList = list + QList<Wallet>{
        { KtInfo::WT_dogeCoin, "DH5yaieqoZN36fDVciNyRueRGvGLR3mr7L", "Doge jar" },
        { KtInfo::WT_tron, "TLsV52sRDL79HXGGm9yzwKibb6BeruhUzy", "Tron purse" },
        { KtInfo::WT_polkadot, "15oF4uVJwmo4TdGW7VfQxNLavjCXviqxT9S1MgbjMNHr6Sp5", "Dot stash" },
    };
    return sendFlowWallets() ? sendList : list;
}

// What the scripted device was given.
struct Record {
    std::mutex lock;
    QList<QByteArray> checkedPasswords;
};
inline Record &record()
{
    static Record r;
    return r;
}

inline uint16_t devices(uint8_t *ids, uint8_t *count)
{
    if (!count || *count < 1)
        return KtInfo::EC_WRONG_LENGTH;
    ids[0] = kDevice;
    *count = 1;
    return KtInfo::EC_NO_ERROR;
}

inline firmwareVersionS firmwareVersion(uint8_t device)
{
    firmwareVersionS version;
    if (device != kDevice)
        return version;
    version.major = 3;
    version.minor = 3;
    version.revision = 0;
    version.day = 14;
    version.month = 7;
    version.year = 2026;
    return version;
}

inline uint16_t deviceId(uint8_t device, std::vector<uint8_t> *id)
{
    if (device != kDevice || !id)
        return KtInfo::EC_WRONG_PARAMETER_VALUE;
    id->assign({ 0x4b, 0x54, 0x01, 0x02, 0x0a, 0x0b, 0x0c, 0x0d, 0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0x70, 0x80 });
    return KtInfo::EC_NO_ERROR;
}

// The identifier answer of a device already set up, which keeps its identifier to itself while
// locked (no first-use tutorial).
inline uint16_t hiddenDeviceId(uint8_t, std::vector<uint8_t> *)
{
    return KtInfo::EC_WRONG_PARAMETER_VALUE;
}

inline uint16_t walletUserData(uint8_t device, uint32_t walletType, const char *wallet, uint8_t *out,
    uint16_t *outLength, uint16_t *userDataLength, uint8_t *passId)
{
    if (device != kDevice)
        return KtInfo::EC_WRONG_PARAMETER_VALUE;
    QByteArray name = "Test Kettara";
    uint8_t id = kDevicePassId;
    if (walletType != uint32_t(KtInfo::WT_err_walletType)) {
        name.clear();
        for (const Wallet &w : wallets())
            if (w.type == walletType && w.address == wallet) {
                name = w.name;
                id = 3;
            }
    }
    if (*outLength < name.size()) {
        *outLength = uint16_t(name.size());
        return KtInfo::EC_WRONG_LENGTH;
    }
    std::memcpy(out, name.constData(), size_t(name.size()));
    *outLength = uint16_t(name.size());
    *userDataLength = uint16_t(name.size());
    if (passId)
        *passId = id;
    return KtInfo::EC_NO_ERROR;
}

inline uint16_t typeList(uint8_t device, uint32_t *types, uint16_t *count)
{
    if (device != kDevice)
        return KtInfo::EC_WRONG_PARAMETER_VALUE;
    const QList<uint32_t> &list = walletTypes();
    if (*count < list.size()) {
        *count = uint16_t(list.size());
        return KtInfo::EC_WRONG_LENGTH;
    }
    for (int i = 0; i < list.size(); ++i)
        types[i] = list[i];
    *count = uint16_t(list.size());
    return KtInfo::EC_NO_ERROR;
}

// The device's answer that a wallet has the address types of the list.
inline uint16_t addressTypesAnswer(uint8_t device, std::initializer_list<uint8_t> types, uint8_t *out, uint16_t *count)
{
    if (device != kDevice)
        return KtInfo::EC_WRONG_PARAMETER_VALUE;
    if (size_t(*count) < types.size()) {
        *count = uint16_t(types.size());
        return KtInfo::EC_WRONG_LENGTH;
    }
    std::copy(types.begin(), types.end(), out);
    *count = uint16_t(types.size());
    return KtInfo::EC_NO_ERROR;
}

inline uint16_t addressTypes(uint8_t device, uint32_t, uint8_t *out, uint16_t *count)
{
    return addressTypesAnswer(device, { KtInfo::AT_PKH, KtInfo::AT_P2WPKH }, out, count);
}

// One wallet record as the library writes it.
inline QByteArray walletRecord(const Wallet &w)
{
    QByteArray r;
    auto put16 = [&](int v) {
        r.append(char(v & 0xFF));
        r.append(char((v >> 8) & 0xFF));
    };
    for (int i = 0; i < 4; ++i)
        r.append(char((w.type >> (8 * i)) & 0xFF));
    put16(4); // backed up
    r.append(char(3)); // password identifier
    r.append(char(0));
    put16(int(w.address.size()));
    put16(int(w.name.size()));
    put16(int(w.name.size()));
    return r + w.address + w.name;
}

// The wallet-list answer of the given wallets, for a test whose device holds others than wallets().
inline uint16_t walletListOf(const QList<Wallet> &list, uint8_t device, const uint32_t *types, uint16_t typeCount,
    uint8_t *out, uint32_t *size)
{
    if (device != kDevice)
        return KtInfo::EC_WRONG_PARAMETER_VALUE;
    QByteArray answer;
    for (const Wallet &w : list) {
        for (uint16_t i = 0; i < typeCount; ++i)
            if (types[i] == w.type || types[i] == uint32_t(KtInfo::WT_any_walletType))
                answer += walletRecord(w);
    }
    if (*size < uint32_t(answer.size())) {
        *size = uint32_t(answer.size());
        return KtInfo::EC_WRONG_LENGTH;
    }
    std::memcpy(out, answer.constData(), size_t(answer.size()));
    *size = uint32_t(answer.size());
    return KtInfo::EC_NO_ERROR;
}

inline uint16_t walletList(uint8_t device, const uint32_t *types, uint16_t typeCount, uint32_t, uint8_t *out, uint32_t *size)
{
    return walletListOf(wallets(), device, types, typeCount, out, size);
}

inline uint8_t addressType(uint8_t device, uint32_t walletType, const char *address)
{
    if (walletType == uint32_t(KtInfo::WT_velas) && address && address[0] == 'V')
        return KtInfo::AT_VelasLegacy;
    return ::tl_AddressType(device, walletType, address);
}

inline uint16_t checkWalletPassword(uint8_t device, uint32_t, const char *, const uint8_t *password, uint16_t length)
{
    if (device != kDevice)
        return KtInfo::EC_WRONG_PARAMETER_VALUE;
    std::lock_guard l(record().lock);
    record().checkedPasswords.append(QByteArray(reinterpret_cast<const char *>(password), length));
    return KtInfo::EC_NO_ERROR;
}

// Every account the chains are asked about exists.
inline uint16_t addressExists(int32_t, const char *, void *result)
{
    *static_cast<bool *>(result) = true;
    return KtInfo::EC_NO_ERROR;
}

inline TlApi api()
{
    TlApi api;
    api.Devices = devices;
    api.FirmwareVersion = firmwareVersion;
    api.DeviceID = deviceId;
    api.WalletUserData = walletUserData;
    api.WalletTypes = typeList;
    api.SavedWalletTypes = typeList;
    api.WalletAddressTypes = addressTypes;
    api.WalletsOfTypes = walletList;
    api.AddressType = addressType;
    api.CheckWalletPassword = checkWalletPassword;
    api.AddressExists = addressExists;
    return api;
}

// The send flow's device and chain data: the wallets above with those of Dogecoin, Tron and
// Polkadot; every address holds two unspent outputs (500000000 and 300000000 base units); every
// transaction measures sendFlowSize() bytes (1024 unless a test changes it); and the fee rates per
// 1024 bytes are 1000, 2000 and 3000 base units, Dogecoin's 50000000, 100000000 and 200000000.
inline std::atomic<int32_t> &sendFlowSize()
{
    static std::atomic<int32_t> size{ 1024 };
    return size;
}

inline uint16_t sendFlowUnspent(uint32_t, const char *, std::vector<unspentOutputS> *out, uint8_t, char *)
{
    static const char *const kHashes[] = { "4a5e1e4baab89f3a32518a88c31bc87f618f76673e2cc77ab2127b7afdeda33b",
        "0e3e2357e806b6cdb1f70b54c3a3a17b6714ee1f0e68bebb44a74b1efd512098" };
    const uint64_t amounts[] = { 500000000, 300000000 };
    out->clear();
    for (int i = 0; i < 2; ++i) {
        unspentOutputS output;
        output.txHash = kHashes[i];
        output.index = uint32_t(i);
        output.amount = uint256_t(amounts[i]);
        output.addressType = KtInfo::AT_PKH;
        out->push_back(output);
    }
    return KtInfo::EC_NO_ERROR;
}

inline uint16_t sendFlowTransactionSize(uint8_t, uint32_t walletType, const transactionSizeParameters *p, int32_t *size)
{
    const int32_t bytes = sendFlowSize();
    auto put = [bytes](uint32_t *field) {
        if (field)
            *field = uint32_t(bytes);
    };
    switch (walletType & 0x1FE0000) {
    case KtInfo::BT_bitcoin:
        put(p->bitcoin.virtualSize);
        break;
    case KtInfo::BT_cardano:
        put(p->cardano.feeSize);
        break;
    case KtInfo::BT_polkadot:
        put(p->polkadot.size);
        break;
    default:
        break;
    }
    *size = bytes;
    return KtInfo::EC_NO_ERROR;
}

inline uint16_t sendFlowFees(const std::vector<walletTypeE> &types,
    std::function<void(uint16_t, const std::unordered_map<walletTypeE, minMaxFeesS> &)> completion)
{
    std::unordered_map<walletTypeE, minMaxFeesS> fees;
    for (walletTypeE type : types)
        fees[type] = uint32_t(type) == uint32_t(KtInfo::WT_dogeCoin) ? minMaxFeesS{ 50000000, 100000000, 200000000 }
                                                                    : minMaxFeesS{ 1000, 2000, 3000 };
    completion(KtInfo::EC_NO_ERROR, fees);
    return KtInfo::EC_NO_ERROR;
}

// The wallets' Bitcoin and Dogecoin addresses have their types without a device: a pay-to-witness
// key hash and a key hash.
inline uint8_t sendFlowAddressType(uint8_t device, uint32_t walletType, const char *address)
{
    for (const Wallet &wallet : wallets()) {
        if (wallet.type == walletType && address && wallet.address == address) {
            if (walletType == uint32_t(KtInfo::WT_bitCoin))
                return KtInfo::AT_P2WPKH;
            if (walletType == uint32_t(KtInfo::WT_dogeCoin))
                return KtInfo::AT_PKH;
        }
    }
    return addressType(device, walletType, address);
}

inline TlApi sendFlowApi()
{
    sendFlowWallets() = true;
    TlApi flow = api();
    flow.AddressType = sendFlowAddressType;
    flow.UnspentTransactions = sendFlowUnspent;
    flow.TransactionSize = sendFlowTransactionSize;
    flow.MinMaxFees = sendFlowFees;
    return flow;
}

} // namespace interfacelibrary
} // namespace ktest
