#pragma once
// The wallet list as the program builds it, for end-to-end tests against the real library: the
// settings in a store of their own, a one-device list, the real currency list (with the first
// ERC-20 token of Ethereum enabled) and the wallet list, loaded from the current device, with a
// fatal tester on the wallet list. The test owns the bridge, the emulator and the fixture server.

#include "models/KtCurrencies.h"
#include "models/KtWallets.h"

#include "TestDevices.h"
#include "bridge/KtLib.h"
#include "services/KtSettings.h"
#include "services/ScriptedDeviceSource.h"
#include "services/SettingsTesting.h"
#include "types/WalletTypeTable.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <mutex>

namespace ktest {

struct WalletsProgram {
    explicit WalletsProgram(KtLib *bridge)
        : lib(bridge)
    {
        settingstest::setProgramNames();
        source.setId(7, QByteArray::fromHex("01020304"));
        settings = std::make_unique<KtSettings>(&source);
        currencies = std::make_unique<KtCurrencies>(lib, settings.get(), &devices);
        wallets = std::make_unique<KtWallets>(lib, nullptr, currencies.get(), nullptr, settings.get());
        currencies->setWallets(wallets.get());
        tester = std::make_unique<QAbstractItemModelTester>(wallets.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    }
    // The currency rows of the device's types, with the first ERC-20 token of Ethereum enabled.
    void prepareCurrencies(uchar id)
    {
        {
            std::lock_guard l(devices.lock);
            devices.id = id;
            devices.walletTypes.clear();
            for (KtInfo::WalletTypeE type : lib->SavedWalletTypes(id)) {
                devices.walletTypes.append(int(type));
                devices.cache.insert(type, lib->WalletAddressTypes(id, type));
            }
        }
        const CurrencyInfoTable table = currencies->currencyInfo();
        for (auto it = table.cbegin(); it != table.cend(); ++it) {
            if (parentType(quint32(it.key())) == KtInfo::WT_ethereum && it.key() != KtInfo::WT_ethereum
                && token == KtInfo::WT_err_walletType)
                token = it.key();
        }
        currencyInfoS info;
        if (currencies->currencyRecord(token, &info)) {
            info.isEnabled = true;
            currencies->storeCurrencyRecord(token, info);
        }
    }
    // The device becomes current and its wallets are loaded.
    bool select(uchar id)
    {
        source.setId(id, QByteArray::fromHex("01020304"));
        source.select(id);
        prepareCurrencies(id);
        if (lib->currentDevice() != id) {
            lib->setCurrentDevice(id);
            QTest::qWait(50);
        }
        currencies->onRefresh();
        QSignalSpy added(wallets.get(), &KtWallets::walletsAdded);
        wallets->refresh();
        return added.wait(20000) && !wallets->fetchingWallets();
    }
    // Waits until every balance and staking request of the list was answered.
    bool settled(int ms = 60000)
    {
        return QTest::qWaitFor([this] { return !wallets->refreshingBalance(); }, ms);
    }
    int rowOf(KtInfo::WalletTypeE type, const QString &address) const { return wallets->findAddress(type, address); }
    QVariant value(int row, int role) const { return wallets->data(wallets->index(row, 0), role); }
    QVariantMap extra(int row) const { return value(row, KtWallets::ExtraBalancesRole).toMap(); }

    KtLib *lib;
    ScriptedDeviceSource source;
    TestDevices devices;
    KtInfo::WalletTypeE token = KtInfo::WT_err_walletType;
    std::unique_ptr<KtSettings> settings;
    std::unique_ptr<KtCurrencies> currencies;
    std::unique_ptr<KtWallets> wallets;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

} // namespace ktest
