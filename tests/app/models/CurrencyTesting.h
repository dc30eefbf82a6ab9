#pragma once
// Testers (fatal) on the list models every currency row carries: its exchange offers and, for a
// staking currency, its stake pools and representatives.

#include "models/KtCurrencies.h"
#include "models/KtCurrencyDetails.h"

#include <QAbstractItemModelTester>

#include <memory>
#include <vector>

inline void testSubModels(const KtCurrencies &model, std::vector<std::unique_ptr<QAbstractItemModelTester>> &testers)
{
    for (int row = 0; row < model.rowCount(); ++row) {
        const auto type = KtInfo::WalletTypeE(model.data(model.index(row, 0), KtCurrencies::TypeRole).toUInt());
        const KtCurrencyDetails *d = model.currencyObject(type);
        for (QAbstractItemModel *sub : {static_cast<QAbstractItemModel *>(d->exchangeData()),
                 static_cast<QAbstractItemModel *>(d->stakePoolData()),
                 static_cast<QAbstractItemModel *>(d->delegatedRepData())}) {
            if (sub)
                testers.push_back(
                    std::make_unique<QAbstractItemModelTester>(sub, QAbstractItemModelTester::FailureReportingMode::Fatal));
        }
    }
}
