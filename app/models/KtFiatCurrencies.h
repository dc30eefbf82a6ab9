#pragma once
// The fiat currencies the program shows values in, and the market values of the tracked coins in
// them. A read-only list of 18 rows (the preferences' comparison fiat box), the selected fiat that
// follows "AppSettings.Fiat", the requests of market values through the library bridge, and the
// conversion of coin amounts into millionths of the selected fiat unit.
//
// Lives on the GUI thread; fiatValue and currencyValue are also called from other threads, so
// market values and request times are read and written under the values lock only.

#include "models/KtItemModel.h"
#include "types/KtAmount.h"
#include "types/KtInfo.h"
#include "types/RootInstance.h"

#include <QAtomicInt>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QRecursiveMutex>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <utility>

class KtCurrencies;
class KtLib;
class KtSettings;

class KtFiatCurrencies : public KtItemModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QML_UNCREATABLE("The application provides KtFiatCurrencies")
    Q_PROPERTY(bool refreshingFiats READ refreshingFiats NOTIFY refreshingFiatsChanged)

public:
    using ValueKey = std::pair<KtInfo::WalletTypeE, KtInfo::FiatTypeE>;
    using ValueList = QList<QPair<QPair<KtInfo::WalletTypeE, KtInfo::FiatTypeE>, KtInfo::CurrencyValuesS>>;
    // Hands a request of market values to the bridge; false when it could not be sent.
    using Requester = std::function<bool(const QList<KtInfo::walletTypeWithAddressS> &, const QList<KtInfo::FiatTypeE> &)>;

    struct fiatCurrencyS {
        KtInfo::FiatTypeE type = KtInfo::FT_unknown;
        QString name;
        QString englishName;
        QString shortName;
        QString symbol;
        qint64 multiplier = 1000000;
        QDateTime lastUsed;
    };

    KtFiatCurrencies(KtLib *bridge, KtSettings *settings, KtCurrencies *currencies);
    ~KtFiatCurrencies() override;

    static KtFiatCurrencies *create(QQmlEngine *engine, QJSEngine *scriptEngine)
    {
        return RootInstance<KtFiatCurrencies>::create(engine, scriptEngine);
    }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QList<int> numericRoles() const override { return {257, 261}; }
    QList<int> boolRoles() const override { return {}; }
    QList<int> dateTimeRoles() const override { return {262}; }

    Q_INVOKABLE QVariant data(const QModelIndex &index) const { return data(index, Qt::DisplayRole); }
    Q_INVOKABLE QVariant data(int idx, const QString &role) const;
    Q_INVOKABLE int lastUsedIndex() const;
    Q_INVOKABLE void selectFiat(KtInfo::FiatTypeE fiat, bool force = false);
    Q_INVOKABLE KtAmount fiatValue(KtInfo::WalletTypeE type, const KtAmount &amount) const;
    Q_INVOKABLE QVariant variantFiatValue(KtInfo::WalletTypeE type, const KtAmount &amount) const;
    Q_INVOKABLE KtInfo::FiatTypeE fiatCurrency() const { return selectedFiat_.loadRelaxed() == -1 ? KtInfo::FT_unknown : KtInfo::FiatTypeE(selectedFiat_.loadRelaxed()); }
    Q_INVOKABLE QString valueWithSymbol(KtInfo::FiatTypeE type, double value) const;
    Q_INVOKABLE QString valueWithSymbol(double value) const { return valueWithSymbol(fiatCurrency(), value); }
    // "N/A" for an amount that is not valid; with 2 decimals the amount's amountText.
    Q_INVOKABLE QString valueNAWithSymbolFromAmount(const KtAmount &amount, int numDecimals) const;
    // The text of an amount of the selected fiat currency in its base units, wherever it is shown:
    // rounded to the cent (half a cent up) with the currency's symbol; an amount above zero that
    // rounds to nothing reads as less than a cent ("<" and 0.01).
    Q_INVOKABLE QString amountText(const KtAmount& amount) const;

    bool refreshingFiats() const { return refreshing_.loadAcquire() != 0; }

    // Changes the tracked currencies and asks for the values of the added ones.
    void requestFiatValues(const QList<KtInfo::walletTypeWithAddressS> &add,
        const QList<KtInfo::walletTypeWithAddressS> &remove);
    // One stored market value: selector 0 current, 1 lowest and 2 highest of the last 24 hours.
    KtAmount currencyValue(KtInfo::WalletTypeE type, KtInfo::FiatTypeE fiat, int selector) const;

    // The clock of the 5-second rule (tests set their own).
    void setClock(std::function<QDateTime()> clock) { clock_ = std::move(clock); }
    // Where requests go; by default the bridge's ExchangeFiatValue.
    void setRequester(Requester requester) { requester_ = std::move(requester); }
    // The length of one second of the update timer in milliseconds (tests shorten it).
    void setTimerSecond(int milliseconds);
    // The update timer's period in milliseconds (0 when stopped).
    int updatePeriodMs() const { return updateTimer_.isActive() ? updateTimer_.interval() : 0; }

signals:
    void fiatChanged(KtInfo::FiatTypeE fiat);
    void refreshingFiatsChanged();

private slots:
    void onExchangeFiatValueFilled(KtInfo::ErrorCodeE err, const ValueList &values);
    void onCurrenciesInserted(const QModelIndex &parent, int first, int last);
    void onCurrenciesAboutToBeRemoved(const QModelIndex &parent, int first, int last);
    void onCurrenciesRemoved(const QModelIndex &parent, int first, int last);
    void onCurrenciesDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &walletRoles);
    void onCurrenciesDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void onNetworkStatus(KtInfo::NetworkStatusE status);
    void onSettingChanged(const QString &key, const QVariant &value);
    void fiatAutoUpdate();

private:
    void addRow(const char *englishName, KtInfo::FiatTypeE type);
    QList<KtInfo::FiatTypeE> fiatList() const;
    int rowOfType(KtInfo::FiatTypeE type) const;
    int rowOfCode(const QString &code) const;
    void applySelection(KtInfo::FiatTypeE fiat);
    void startTimer(qint64 seconds);

    KtLib *lib_;
    KtSettings *settings_;
    KtCurrencies *currencies_;
    QList<fiatCurrencyS> rows_;
    QList<KtInfo::WalletTypeE> removedTypes_;
    QAtomicInt selectedFiat_ = KtInfo::FT_USDollar;
    QHash<ValueKey, KtInfo::CurrencyValuesS> values_;
    QAtomicInt refreshing_ = 0;
    QAtomicInt lastRequestFailed_ = 0;
    QAtomicInt valuesChanged_ = 0;
    mutable QRecursiveMutex trackedLock_;
    mutable QRecursiveMutex valuesLock_;
    QList<KtInfo::walletTypeWithAddressS> tracked_;
    QTimer updateTimer_;
    qint64 updateSeconds_ = 0;
    int timerSecond_ = 1000;
    QHash<ValueKey, QDateTime> requestTimes_;
    QList<QMetaObject::Connection> connections_;
    std::function<QDateTime()> clock_;
    Requester requester_;
};
