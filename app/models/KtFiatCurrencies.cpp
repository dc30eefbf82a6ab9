/*
 * Lists the fiat currencies for QML and converts coin amounts into the selected one. Changes in
 * the currency list, the settings or the network state and a periodic timer lead to requests
 * through requester_; the answers reach onExchangeFiatValueFilled, which fills values_ for
 * fiatValue and currencyValue. refreshing_ counts the requests under way, and fiatChanged waits
 * until it is back at zero with valuesChanged_ set. Removal of currencies takes two steps in
 * order: their rows are read before they go, and their values are dropped afterwards.
 */
#include "models/KtFiatCurrencies.h"

#include "bridge/KtLib.h"
#include "models/KtCurrencies.h"
#include "services/KtSettings.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QLocale>
#include <QMutexLocker>
#include <QThread>

#include <algorithm>
#include <limits>

namespace {

// The class declaration repeats these numbers: 257 and 261 as numeric roles, 262 as the date role.
// A role inserted in the middle shifts the later ones and breaks that match.
enum FiatRole {
    FiatTypeRole = 257,
    FiatNameRole,
    FiatShortNameRole,
    FiatSymbolRole,
    FiatMultiplierRole,
    FiatLastUsedRole
};

// The code and symbol of every fiat currency (symbols as UTF-8).
struct FiatRecord {
    qint32 type;
    char code[4];
    char symbol[4];
};

// addRow looks records up by type, so their order has no effect; the constructor's calls set the
// order of rows. A new currency needs a record here and a call there.
constexpr FiatRecord kFiatRecords[18] = {
    {KtInfo::FT_Euro, "EUR", "\xE2\x82\xAC"},
    {KtInfo::FT_USDollar, "USD", "$"},
    {KtInfo::FT_Yen, "JPY", "\xC2\xA5"},
    {KtInfo::FT_Yuan, "CNY", "\xC2\xA5"},
    {KtInfo::FT_Ruble, "RUB", "\xE2\x82\xBD"},
    {KtInfo::FT_SwissFranc, "CHF", "CHF"},
    {KtInfo::FT_AustralianDollar, "AUD", "$"},
    {KtInfo::FT_CanadianDollar, "CAD", "$"},
    {KtInfo::FT_IndianRupee, "INR", "\xE2\x82\xB9"},
    {KtInfo::FT_HongKongDollar, "HKD", "$"},
    {KtInfo::FT_SouthKoreanWon, "KRW", "\xE2\x82\xA9"},
    {KtInfo::FT_SouthAfricanRand, "ZAR", "R"},
    {KtInfo::FT_MexicanPeso, "MXN", "$"},
    {KtInfo::FT_SingaporeDollar, "SGD", "$"},
    {KtInfo::FT_TurkishLira, "TRY", "\xE2\x82\xBA"},
    {KtInfo::FT_BrazilianReal, "BRL", "R$"},
    {KtInfo::FT_BritishPound, "GBP", "\xC2\xA3"},
    {KtInfo::FT_NewZealandDollar, "NZD", "$"},
};

// Must stay equal to the context in the QT_TRANSLATE_NOOP marks, because translate looks a text up
// by context and source text together.
const char *const kContext = "KtFiatCurrencies";
// A value the market data has none for, as the transaction lists show it.
const char *const kNotAvailable = QT_TRANSLATE_NOOP("KtFiatCurrencies", "N/A");

// Amounts are unsigned 256-bit numbers read as two's complement, so a set top bit means negative:
// 0 minus 1 sets all the bits.
bool isNegative(const uint256_t &value)
{
    return value.bits() == 256;
}

} // namespace

KtFiatCurrencies::KtFiatCurrencies(KtLib* bridge, KtSettings* settings, KtCurrencies* currencies)
    : KtItemModel({ { FiatTypeRole, "type" }, { FiatNameRole, "name" }, { FiatShortNameRole, "shortName" },
        { FiatSymbolRole, "symbol" }, { FiatMultiplierRole, "multiplier" },
        { FiatLastUsedRole, "lastUsed" } })
    , lib_(bridge)
    , settings_(settings)
    , currencies_(currencies)
    , clock_([] { return QDateTime::currentDateTimeUtc(); })
{
    QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
    requester_ = [this](const QList<KtInfo::walletTypeWithAddressS> &types, const QList<KtInfo::FiatTypeE> &fiats) {
        // The bridge's request of market values; its answer comes as exchangeFiatValueFilled.
        if (!lib_)
            return false;
        lib_->ExchangeFiatValue(types, fiats);
        return true;
    };

    addRow(QT_TRANSLATE_NOOP("KtFiatCurrencies", "Euro"), KtInfo::FT_Euro);
    addRow(QT_TRANSLATE_NOOP("KtFiatCurrencies", "US dollar"), KtInfo::FT_USDollar);
    addRow(QT_TRANSLATE_NOOP("KtFiatCurrencies", "Japanese yen"), KtInfo::FT_Yen);
    addRow(QT_TRANSLATE_NOOP("KtFiatCurrencies", "Chinese yuan"), KtInfo::FT_Yuan);
    addRow(QT_TRANSLATE_NOOP("KtFiatCurrencies", "Russian ruble"), KtInfo::FT_Ruble);
    addRow(QT_TRANSLATE_NOOP("KtFiatCurrencies", "Swiss franc"), KtInfo::FT_SwissFranc);
    addRow(QT_TRANSLATE_NOOP("KtFiatCurrencies", "Australian dollar"), KtInfo::FT_AustralianDollar);
    addRow(QT_TRANSLATE_NOOP("KtFiatCurrencies", "Canadian dollar"), KtInfo::FT_CanadianDollar);
    addRow(QT_TRANSLATE_NOOP("KtFiatCurrencies", "Indian rupee"), KtInfo::FT_IndianRupee);
    addRow(QT_TRANSLATE_NOOP("KtFiatCurrencies", "Hong Kong dollar"), KtInfo::FT_HongKongDollar);
    addRow(QT_TRANSLATE_NOOP("KtFiatCurrencies", "South Korean won"), KtInfo::FT_SouthKoreanWon);
    addRow(QT_TRANSLATE_NOOP("KtFiatCurrencies", "South African rand"), KtInfo::FT_SouthAfricanRand);
    addRow(QT_TRANSLATE_NOOP("KtFiatCurrencies", "Mexican peso"), KtInfo::FT_MexicanPeso);
    addRow(QT_TRANSLATE_NOOP("KtFiatCurrencies", "Singapore dollar"), KtInfo::FT_SingaporeDollar);
    addRow(QT_TRANSLATE_NOOP("KtFiatCurrencies", "Turkish lira"), KtInfo::FT_TurkishLira);
    addRow(QT_TRANSLATE_NOOP("KtFiatCurrencies", "Brazilian real"), KtInfo::FT_BrazilianReal);
    addRow(QT_TRANSLATE_NOOP("KtFiatCurrencies", "Pound sterling"), KtInfo::FT_BritishPound);
    addRow(QT_TRANSLATE_NOOP("KtFiatCurrencies", "New Zealand dollar"), KtInfo::FT_NewZealandDollar);

    if (lib_) {
        connections_ << connect(lib_, &KtLib::exchangeFiatValueFilled, this, &KtFiatCurrencies::onExchangeFiatValueFilled);
        connections_ << connect(lib_, &KtLib::networkStatus, this,
            [this](KtInfo::NetworkStatusE status) { onNetworkStatus(status); });
    }
    if (currencies_) {
        connections_ << connect(currencies_, &QAbstractItemModel::rowsInserted, this, &KtFiatCurrencies::onCurrenciesInserted);
        // A direct connection runs the slot while the rows still exist; later their data could no
        // longer be read.
        connections_ << connect(currencies_, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            &KtFiatCurrencies::onCurrenciesAboutToBeRemoved, Qt::DirectConnection);
        connections_ << connect(currencies_, &QAbstractItemModel::rowsRemoved, this, &KtFiatCurrencies::onCurrenciesRemoved);
        connections_ << connect(currencies_, &QAbstractItemModel::dataChanged, this,
            qOverload<const QModelIndex &, const QModelIndex &, const QList<int> &>(&KtFiatCurrencies::onCurrenciesDataChanged));
    }
    if (settings_)
        connections_ << connect(settings_, &KtSettings::settingChanged, this, &KtFiatCurrencies::onSettingChanged);
    connections_ << connect(&updateTimer_, &QTimer::timeout, this, &KtFiatCurrencies::fiatAutoUpdate);

    if (settings_) {
        // The lookup needs the rows added above. For a code without a row EUR is written to the
        // settings, and selectedFiat_ keeps its default, the US dollar, until onSettingChanged
        // hears of the change.
        const int row = rowOfCode(settings_->fiatCode());
        if (row >= 0)
            selectedFiat_.storeRelaxed(rows_.at(row).type);
        else
            settings_->writeSetting(QStringLiteral("AppSettings.Fiat"), QStringLiteral("EUR"));
        startTimer(settings_->fiatUpdateInterval());
    }
}

KtFiatCurrencies::~KtFiatCurrencies()
{
    // The slots use members that are about to be destroyed. Left alone, the connections would last
    // until the QObject base is destroyed, which is after those members are gone.
    for (const QMetaObject::Connection &c : std::as_const(connections_))
        disconnect(c);
    updateTimer_.stop();
    while (updateTimer_.isActive()) {
        QThread::msleep(10);
        QCoreApplication::processEvents();
    }
}

// Joins the name with the code and symbol of the record for this type; a type without a record
// adds no row. The multiplier keeps its default, so one fiat unit is 1000000 base units.
void KtFiatCurrencies::addRow(const char *englishName, KtInfo::FiatTypeE type)
{
    for (const FiatRecord &record : kFiatRecords) {
        if (record.type != type)
            continue;
        fiatCurrencyS row;
        row.type = type;
        row.englishName = QString::fromLatin1(englishName);
        row.name = QCoreApplication::translate(kContext, englishName);
        row.shortName = QString::fromLatin1(record.code);
        row.symbol = QString::fromUtf8(record.symbol);
        rows_.append(row);
        return;
    }
}

int KtFiatCurrencies::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant KtFiatCurrencies::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rows_.size())
        return {};
    const fiatCurrencyS &row = rows_.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
    case FiatNameRole:
        return row.name;
    case FiatTypeRole:
        return QVariant::fromValue(uint(row.type));
    case FiatShortNameRole:
        return row.shortName;
    case FiatSymbolRole:
        return row.symbol;
    case FiatMultiplierRole:
        return QVariant::fromValue(KtAmount(std::uint64_t(row.multiplier)));
    case FiatLastUsedRole:
        return row.lastUsed;
    default:
        return {};
    }
}

bool KtFiatCurrencies::setData(const QModelIndex &, const QVariant &, int)
{
    return false;
}

QVariant KtFiatCurrencies::data(int idx, const QString &role) const
{
    if (roleForName(role) == -1)
        return {};
    return dataFromRow(idx, role);
}

int KtFiatCurrencies::lastUsedIndex() const
{
    QDateTime latest;
    int answer = -1;
    for (int i = 0; i < rows_.size(); ++i) {
        const QDateTime &used = rows_.at(i).lastUsed;
        // Only a strictly later date replaces the candidate, so of two equal dates the upper row
        // wins; without a valid date the answer stays -1.
        if (used.isValid() && (!latest.isValid() || used > latest)) {
            latest = used;
            answer = i;
        }
    }
    return answer;
}

int KtFiatCurrencies::rowOfType(KtInfo::FiatTypeE type) const
{
    for (int i = 0; i < rows_.size(); ++i)
        if (rows_.at(i).type == type)
            return i;
    return -1;
}

int KtFiatCurrencies::rowOfCode(const QString &code) const
{
    for (int i = 0; i < rows_.size(); ++i)
        if (rows_.at(i).shortName.compare(code, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// The selected fiat comes first, then the US dollar unless it is the selected one: EUR gives {EUR,
// USD}, USD gives {USD}.
QList<KtInfo::FiatTypeE> KtFiatCurrencies::fiatList() const
{
    const KtInfo::FiatTypeE selected = fiatCurrency();
    QList<KtInfo::FiatTypeE> fiats{selected};
    if (selected != KtInfo::FT_USDollar)
        fiats.append(KtInfo::FT_USDollar);
    return fiats;
}

// Starts the timer or restarts a running one. 300 seconds at 1000 ms make 300000 ms; 0 seconds
// become 1 ms, and very long periods stop at the largest int. updateSeconds_ keeps the value as
// given, so setTimerSecond can work the period out again.
void KtFiatCurrencies::startTimer(qint64 seconds)
{
    updateSeconds_ = seconds;
    updateTimer_.start(int(std::clamp<qint64>(seconds * timerSecond_, 1, std::numeric_limits<int>::max())));
}

void KtFiatCurrencies::setTimerSecond(int milliseconds)
{
    timerSecond_ = std::max(1, milliseconds);
    if (updateTimer_.isActive())
        startTimer(updateSeconds_);
}

// Updates tracked_, the list fiatAutoUpdate asks for, then asks at once for the added entries that
// are due. The two locks are taken one after the other, and this method holds neither while
// requester_ runs.
void KtFiatCurrencies::requestFiatValues(const QList<KtInfo::walletTypeWithAddressS> &add,
    const QList<KtInfo::walletTypeWithAddressS> &remove)
{
    {
        QMutexLocker locker(&trackedLock_);
        // Removal comes first, so an entry in both lists ends up tracked.
        for (const KtInfo::walletTypeWithAddressS &entry : remove)
            tracked_.removeOne(entry);
        for (const KtInfo::walletTypeWithAddressS &entry : add)
            if (!tracked_.contains(entry))
                tracked_.append(entry);
    }
    if (add.isEmpty())
        return;

    const QList<KtInfo::FiatTypeE> fiats = fiatList();
    QList<KtInfo::walletTypeWithAddressS> request;
    {
        QMutexLocker locker(&valuesLock_);
        const QDateTime now = clock_();
        for (const KtInfo::walletTypeWithAddressS &entry : add) {
            bool due = false;
            for (KtInfo::FiatTypeE fiat : fiats) {
                // An entry is due when one of the fiats was not asked for yet or was asked for
                // more than 5 seconds ago: at 5 it still waits, at 6 it does not. After a switch
                // from USD to EUR the missing EUR time alone makes it due.
                const auto it = requestTimes_.constFind({entry.walletType, fiat});
                if (it == requestTimes_.constEnd() || it->secsTo(now) > 5) {
                    due = true;
                    break;
                }
            }
            if (!due)
                continue;
            request.append(entry);
            // The key has no address, as in values_, so a second entry of the same type in this
            // call finds the time just written and is left out.
            for (KtInfo::FiatTypeE fiat : fiats)
                requestTimes_.insert({entry.walletType, fiat}, now);
        }
    }
    if (!request.isEmpty()) {
        // Counted before sending, so that an answer arriving during the call finds a count to
        // lower. A request that was not sent gets no answer, so its count is taken back.
        refreshing_.fetchAndAddOrdered(1);
        if (!requester_(request, fiats)) {
            refreshing_.fetchAndAddOrdered(-1);
            return;
        }
    }
    if (refreshing_.loadAcquire() == 1)
        emit refreshingFiatsChanged();
}

// Turns a range of rows into entries for requestFiatValues. Changed rows, a new fiat and a
// returning network also come through here, so rows may be seen repeatedly; the check of tracked_
// and the 5-second rule absorb that. Nothing happens until the currency list is filled.
void KtFiatCurrencies::onCurrenciesInserted(const QModelIndex &parent, int first, int last)
{
    if (!currencies_ || !currencies_->isFilled())
        return;
    QList<KtInfo::walletTypeWithAddressS> added;
    for (int r = first; r <= last; ++r) {
        const QModelIndex index = currencies_->index(r, 0, parent);
        // A row whose role 300 is not true is passed over; onCurrenciesDataChanged brings it back
        // when that role changes.
        if (!currencies_->data(index, 300).toBool())
            continue;
        const KtInfo::walletTypeWithAddressS entry(KtInfo::WalletTypeE(currencies_->data(index, 257).toInt()),
            currencies_->data(index, 306).toString(), currencies_->data(index, 310).toString());
        if (!added.contains(entry))
            added.append(entry);
    }
    if (!added.isEmpty())
        requestFiatValues(added, {});
}

void KtFiatCurrencies::onCurrenciesDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
    const QList<int> &walletRoles)
{
    // An empty role list means in Qt that anything may have changed, so it must not be ignored
    // here.
    if (!walletRoles.isEmpty() && !walletRoles.contains(300))
        return;
    const QModelIndex parent = topLeft.model() ? topLeft.model()->parent(topLeft) : QModelIndex();
    onCurrenciesInserted(parent, topLeft.row(), bottomRight.row());
}

void KtFiatCurrencies::onCurrenciesDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    onCurrenciesDataChanged(topLeft, bottomRight, {});
}

// First half of a removal. removedTypes_ carries the types over to onCurrenciesRemoved, whose row
// numbers no longer lead to them.
void KtFiatCurrencies::onCurrenciesAboutToBeRemoved(const QModelIndex &parent, int first, int last)
{
    if (!currencies_)
        return;
    QList<KtInfo::walletTypeWithAddressS> gone;
    for (int r = first; r <= last; ++r) {
        const QModelIndex index = currencies_->index(r, 0, parent);
        const auto type = KtInfo::WalletTypeE(currencies_->data(index, 257).toInt());
        if (!removedTypes_.contains(type))
            removedTypes_.append(type);
        // Built from the same three roles as on insertion, because removeOne finds the tracked
        // entry by equality.
        gone.append({type, currencies_->data(index, 306).toString(), currencies_->data(index, 310).toString()});
    }
    // Removed currencies are no longer asked for by the periodic update.
    QMutexLocker locker(&trackedLock_);
    for (const KtInfo::walletTypeWithAddressS &entry : std::as_const(gone))
        tracked_.removeOne(entry);
}

// Second half of a removal: drops the remembered types' values in the selected fiat, and their
// request times in every fiat.
void KtFiatCurrencies::onCurrenciesRemoved(const QModelIndex &, int, int)
{
    QMutexLocker locker(&valuesLock_);
    const KtInfo::FiatTypeE selected = fiatCurrency();
    for (KtInfo::WalletTypeE type : std::as_const(removedTypes_)) {
        values_.remove({type, selected});
        // Its value is gone: a currency listed again (the next unlock) is asked for at once, not
        // only after the short wait that keeps a held value from being asked for twice.
        for (auto it = requestTimes_.begin(); it != requestTimes_.end();)
            it = it.key().first == type ? requestTimes_.erase(it) : std::next(it);
    }
    // Emptied so that the next removal does not drop these types again after they were listed
    // anew.
    removedTypes_.clear();
}

// Asks for the whole tracked list at each timeout, without checking or writing request times.
void KtFiatCurrencies::fiatAutoUpdate()
{
    const QList<KtInfo::FiatTypeE> fiats = fiatList();
    {
        QMutexLocker locker(&trackedLock_);
        if (tracked_.isEmpty())
            return;
        refreshing_.fetchAndAddOrdered(1);
        // The list is passed by reference, so the lock is held through the call. It is recursive,
        // so a call back into requestFiatValues on this thread does not block.
        if (!requester_(tracked_, fiats)) {
            refreshing_.fetchAndAddOrdered(-1);
            return;
        }
    }
    if (refreshing_.loadAcquire() == 1)
        emit refreshingFiatsChanged();
}

// With two requests under way, the first good answer only stores its prices; the second brings the
// count to 0 and emits fiatChanged once for both.
void KtFiatCurrencies::onExchangeFiatValueFilled(KtInfo::ErrorCodeE err, const ValueList &values)
{
    // An answer without a request of ours (another caller of the bridge) leaves the count alone.
    if (refreshing_.loadAcquire() > 0)
        refreshing_.fetchAndAddOrdered(-1);
    if (err == KtInfo::EC_NO_ERROR) {
        {
            QMutexLocker locker(&valuesLock_);
            for (const auto &[key, v] : values) {
                // A price of zero is treated as no price, so an older value that is held stays in
                // use.
                if (v.currentValue == uint256_t())
                    continue;
                const ValueKey k{key.first, key.second};
                const auto it = values_.constFind(k);
                // An answer that repeats the held numbers leaves valuesChanged_ alone, so an
                // update without news emits no fiatChanged.
                if (it != values_.constEnd() && it->currentValue == v.currentValue && it->min24h == v.min24h
                    && it->max24h == v.max24h)
                    continue;
                values_.insert(k, v);
                valuesChanged_.storeRelease(1);
            }
        }
        // Testing and clearing the flag in one step announces a change once. It stays set while
        // other requests are open and through an answer with an error. valuesLock_ is released by
        // now, so receivers of the signal do not keep other threads out of fiatValue.
        if (refreshing_.loadAcquire() == 0 && valuesChanged_.testAndSetOrdered(1, 0))
            emit fiatChanged(fiatCurrency());
        lastRequestFailed_.storeRelease(0);
    } else {
        lastRequestFailed_.storeRelease(1);
    }
    if (refreshing_.loadAcquire() == 0)
        emit refreshingFiatsChanged();
}

void KtFiatCurrencies::onNetworkStatus(KtInfo::NetworkStatusE status)
{
    if (lastRequestFailed_.loadAcquire() != 1 || refreshing_.loadAcquire() >= 2 || status != KtInfo::NS_OK)
        return;
    // Makes the next good answer that leaves no request open emit fiatChanged, even if its prices
    // equal the held ones.
    valuesChanged_.storeRelease(1);
    if (currencies_ && currencies_->rowCount() > 0)
        onCurrenciesInserted(QModelIndex(), 0, currencies_->rowCount() - 1);
}

// The new fiat is stored first, because the request started below reads it through fiatList.
// fiatChanged is not emitted here: the raised flag leaves that to a later good answer, when no
// request is open.
void KtFiatCurrencies::applySelection(KtInfo::FiatTypeE fiat)
{
    selectedFiat_.storeRelease(fiat);
    valuesChanged_.storeRelease(1);
    if (currencies_ && currencies_->rowCount() > 0)
        onCurrenciesInserted(QModelIndex(), 0, currencies_->rowCount() - 1);
}

// Does not write the setting. With force the same fiat is applied again, which asks for values
// that are due.
void KtFiatCurrencies::selectFiat(KtInfo::FiatTypeE fiat, bool force)
{
    if (force || fiat != fiatCurrency())
        applySelection(fiat);
}

void KtFiatCurrencies::onSettingChanged(const QString &key, const QVariant &value)
{
    if (key.compare(QLatin1String("programSettings.fiatUpdateInterval"), Qt::CaseInsensitive) == 0) {
        // The store's bounded value: a period of 0 would ask for values on every pass.
        startTimer(settings_ ? settings_->fiatUpdateInterval() : std::max(value.toLongLong(), 60ll));
    } else if (key.compare(QLatin1String("AppSettings.Fiat"), Qt::CaseInsensitive) == 0) {
        const int row = rowOfCode(settings_ ? settings_->fiatCode() : value.toString());
        if (row >= 0 && rows_.at(row).type != fiatCurrency())
            applySelection(rows_.at(row).type);
    } else if (key.compare(QLatin1String("AppSettings.selectedLanguage"), Qt::CaseInsensitive) == 0) {
        // Translated from the English text, because name holds the previous language's word, which
        // is no key for the lookup.
        for (fiatCurrencyS &row : rows_)
            row.name = QCoreApplication::translate(kContext, row.englishName.toLatin1().constData());
        if (!rows_.isEmpty())
            emit dataChanged(index(0), index(int(rows_.size()) - 1), { FiatNameRole });
    }
}

// Multiplies before dividing, to keep the fraction. With a coin multiplier of 100000000, a price
// of 2000000 (2.00) and an amount of 150000000 the result is 3000000, or 3.00. Without a held
// price, a currency list or a multiplier a default KtAmount comes back.
KtAmount KtFiatCurrencies::fiatValue(KtInfo::WalletTypeE type, const KtAmount &amount) const
{
    QMutexLocker locker(&valuesLock_);
    KtAmount result;
    const auto it = values_.constFind({type, fiatCurrency()});
    uint256_t multiplier;
    if (it == values_.constEnd() || !currencies_ || !currencies_->currencyMultiplier(type, &multiplier))
        return result;
    const uint256_t &price = it->currentValue;
    // Negative amounts (bit 255 set) convert by their magnitude and keep their sign.
    const bool negative = isNegative(amount.value);
    const uint256_t magnitude = negative ? uint256_t() - amount.value : amount.value;
    if (multiplier != uint256_t()) {
        result.value = magnitude * price / multiplier;
        result.state = amount.stateWithNumber();
    }
    // A valid amount that divides down to nothing becomes one base unit, so it does not read as
    // zero: 1 * 2000000 / 100000000 is 0 and turns into 1, which amountText shows as less than a
    // cent.
    if (price != uint256_t() && magnitude != uint256_t() && amount.isValid() && result.value == uint256_t()
        && result.state == KtAmount::Valid)
        result.value = uint256_t(1);
    if (negative)
        result.value = uint256_t() - result.value;
    // The state set beside the division served the test above; the caller gets the state of the
    // amount passed in.
    result.state = amount.state;
    return result;
}

QVariant KtFiatCurrencies::variantFiatValue(KtInfo::WalletTypeE type, const KtAmount &amount) const
{
    return QVariant::fromValue(fiatValue(type, amount));
}

KtAmount KtFiatCurrencies::currencyValue(KtInfo::WalletTypeE type, KtInfo::FiatTypeE fiat, int selector) const
{
    QMutexLocker locker(&valuesLock_);
    const auto it = values_.constFind({type, fiat});
    if (it == values_.constEnd() || selector < 0 || selector > 2)
        return {};
    uint256_t value = selector == 0 ? it->currentValue : selector == 1 ? it->min24h : it->max24h;
    return KtAmount(std::move(value));
}

// The number format follows the default locale, but the symbol comes from the fiat's row. -1
// leaves the number of decimals to QLocale, and a type without a row gives an empty text.
QString KtFiatCurrencies::valueWithSymbol(KtInfo::FiatTypeE type, double value) const
{
    const int row = rowOfType(type);
    if (row < 0)
        return {};
    return QLocale().toCurrencyString(value, rows_.at(row).symbol, -1);
}

QString KtFiatCurrencies::amountText(const KtAmount& amount) const
{
    const int row = rowOfType(fiatCurrency());
    if (row < 0)
        return {};
    const qint64 multiplier = std::max<qint64>(rows_.at(row).multiplier, 1);
    const bool negative = isNegative(amount.value);
    const uint256_t magnitude = negative ? uint256_t() - amount.value : amount.value;
    // Whole cents, rounded half up in integers: a double would round 1.855 down.
    uint256_t cents = magnitude;
    // With a multiplier of 1000000 a cent is 10000 base units. Half of that is added before
    // dividing: 1855000 gives 1860000 / 10000 = 186 cents, 1854999 gives 185.
    if (multiplier >= 100) {
        const uint256_t perCent(std::uint64_t(multiplier / 100));
        cents = (magnitude + perCent / uint256_t(2)) / perCent;
    } else {
        cents = magnitude * uint256_t(std::uint64_t(100 / multiplier));
    }
    // 4999 base units come to 9999 / 10000 = 0 cents and get the "<" form; 5000 make a full cent.
    // Zero itself is shown as zero.
    if (cents == uint256_t() && magnitude != uint256_t() && !negative)
        return QStringLiteral("<") + valueWithSymbol(fiatCurrency(), 0.01);
    // Beyond 2^53 cents a double keeps what a person reads of the amount.
    const uint256_t limit(std::uint64_t(1) << 53);
    const double value = double((cents < limit ? cents : limit).low64()) / 100.0;
    // A negative amount that rounds to zero cents loses its sign, so no minus zero is shown.
    return valueWithSymbol(fiatCurrency(), negative && cents != uint256_t() ? -value : value);
}

QString KtFiatCurrencies::valueNAWithSymbolFromAmount(const KtAmount &amount, int numDecimals) const
{
    if (!amount.isValid())
        return QCoreApplication::translate(kContext, kNotAvailable);
    // Cents read as every other fiat amount of the program does.
    if (numDecimals == 2)
        return amountText(amount);
    uint256_t scale(1);
    // 10^19 is the largest power of ten below 2^64, the width of the text's number.
    for (int i = 0; i < qBound(0, numDecimals, 19); ++i)
        scale = scale * uint256_t(10);
    const bool negative = isNegative(amount.value);
    const uint256_t magnitude = negative ? uint256_t() - amount.value : amount.value;
    // Counts whole steps of the last wanted decimal and cuts off the rest: with 4 decimals 1234567
    // * 10000 / 1000000 is 12345, which becomes 1.2345.
    const uint256_t q = magnitude * scale / uint256_t(1000000);
    double x = double(q.low64()) / double(scale.low64());
    if (negative)
        x = -x;
    return valueWithSymbol(fiatCurrency(), x);
}
