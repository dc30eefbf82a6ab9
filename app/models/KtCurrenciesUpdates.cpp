// What keeps the currency rows current after a refresh: fees and chain parameters, market data
// and exchange offers, stake pools and representatives, the shown, favourite and selected
// currencies, the totals of the wallets and the network status.

#include "models/KtCurrencies.h"

#include "bridge/KtLib.h"
#include "models/KtCurrencyDetails.h"
#include "models/KtDevices.h"
#include "models/KtFiatCurrencies.h"
#include "models/KtWallets.h"
#include "models/TransactionFees.h"
#include "services/KtSettings.h"
#include "types/FullTypeText.h"
#include "types/WalletTypeTable.h"

#include <tamberlib/ExchangeSettings.h>

#include <QMutexLocker>
#include <QWriteLocker>

#include <algorithm>
#include <climits>
#include <cstring>

namespace {

// A wallet type with one of these bits set is taken for a token; the extra chain information then
// leaves that row's minimum send amount alone.
constexpr quint32 kUpdatesTokenKind = 0x1E000000;
// Marks a wallet type that stands for a fiat currency. The type is these bits joined to the fiat's
// number, and clearing them gives the number back: fiat 5 becomes 0x1FE0005, and masking with the
// complement returns 5. That holds only for numbers that share no bit with the mask.
constexpr quint32 kFiatBits = 0x1FE0000;
// Masked out before a network is compared, so that the two forms of a type that differ only in
// this bit count as the same network.
constexpr quint32 kUpdatesVariantFlag = 0x40000000;
constexpr quint64 kBnbRelayFee = 400000;
// Whole seconds only. The text written to the settings and the stamp kept in the row both go
// through this format, so the two agree.
const char kUpdatesDateFormat[] = "yyyy-MM-dd HH:mm:ss";

// Whether the build lacks the key of a signing exchange partner's kind (0 to 2, a build setting): the
// library refuses every exchange through such a partner (a purchase with fiat money is not signed by
// the partner), so those offers are not shown.
bool partnerKeyMissing(quint32 kind)
{
    static constexpr const char *kKeys[] = {KETTARA_EXCHANGE_KEY_0, KETTARA_EXCHANGE_KEY_1, KETTARA_EXCHANGE_KEY_2};
    // The range test comes first, so a kind of 3 or more never indexes the array and counts as not
    // missing.
    return kind < 3 && kKeys[kind][0] == '\0';
}

// Keeps the order in which values were first met. The search is linear, which suits the short
// lists of rows, roles and networks built here; a row or a network that turns up several times is
// then announced or asked for once.
template <typename T>
void appendOnce(QList<T> &list, const T &value)
{
    if (!list.contains(value))
        list.append(value);
}

// Takes the lowest 64 of the 256 bits and drops the rest, and does not look at the amount's state.
// A caller that must tell a missing amount from a real zero has to test isValid as well.
quint64 low64(const KtAmount &amount)
{
    return amount.value.lower().lower();
}

// The figures of a history series as the details object keeps them: seconds and whole units.
QList<QPointF> historyPoints(const std::vector<fiatHistoryPointS> &series)
{
    QList<QPointF> points;
    points.reserve(qsizetype(series.size()));
    // The time is divided by 1000 and the price by 1000000: an updated of 1700000000500 with a
    // fiatMilUnits of 2500000 becomes the point (1700000000.5, 2.5).
    for (const fiatHistoryPointS &point : series)
        points.append(QPointF(double(point.updated) / 1000.0, double(point.fiatMilUnits) / 1000000.0));
    return points;
}

// Point by point with QPointF's fuzzy comparison.
bool samePoints(const QList<QPointF> &a, const QList<QPointF> &b)
{
    // Series of different length differ at once, and the test also keeps b[i] below within its
    // bounds.
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i] != b[i])
            return false;
    }
    return true;
}

// Addresses and network ids are compared without regard to case, so "0xAb" and "0xAB" name the
// same currency. The type must match exactly.
bool sameIdentity(const KtInfo::walletTypeWithAddressS &a, const KtInfo::walletTypeWithAddressS &b)
{
    return a.walletType == b.walletType && a.address.compare(b.address, Qt::CaseInsensitive) == 0
        && a.network.compare(b.network, Qt::CaseInsensitive) == 0;
}

// Writes the field only when the value differs and says whether it did. Callers hang their change
// signals and roles on the result, so an answer that repeats known figures stays silent.
template <typename T, typename V>
bool store(T &field, const V &value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

} // namespace

KtInfo::walletTypeWithAddressS KtCurrencies::identityOf(const KtCurrencyDetails *d) const
{
    // Reads the row's present address and network id. An identity taken before setNetworkId
    // changes the row can differ from one taken afterwards, so it is built when needed and not
    // kept.
    return KtInfo::walletTypeWithAddressS(d->type_, d->info_.currencyAddress, d->info_.networkId);
}

// ---- timers ----

void KtCurrencies::startFeeUpdater(qint64 minutes)
{
    // A stored 0 or less counts as one minute; QTimer holds at most INT_MAX milliseconds.
    const qint64 ms = std::min<qint64>(std::max<qint64>(minutes, 1) * 60000, INT_MAX);
    // The period is kept without the scale, because setTimerScale feeds it back into this method
    // and noteFeeRetries uses it as the longest pause. Keeping the scaled figure would apply the
    // scale twice. Five minutes are kept as 300000; with a scale of 0.01 the timer itself runs
    // every 3000 ms.
    feeIntervalMs_ = int(ms);
    // The lower bound of 1 ms matters for a very small scale: a QTimer with an interval of 0 fires
    // on every pass of the event loop.
    feeUpdater_.start(int(std::clamp<double>(double(ms) * timerScale_, 1.0, double(INT_MAX))));
}

void KtCurrencies::setTimerScale(double scale)
{
    // Zero, a negative number and NaN all fail the comparison and fall back to the normal speed.
    timerScale_ = scale > 0 ? scale : 1.0;
    // Starting the timer again makes the new scale take effect now and not after the running
    // period. The method takes minutes, hence the division.
    startFeeUpdater(feeIntervalMs_ / 60000);
    pendingExchangesTimer_.start(int(std::max(1.0, 30000.0 * timerScale_)));
    // Only the timer is set again. Due times already noted were worked out with the earlier scale
    // and stay as they are.
    armFeeRetry();
}

// ---- fee answers asked again while a send form waits for them ----

void KtCurrencies::watchFees(KtInfo::WalletTypeE walletType, bool open)
{
    // Forms are counted per network, since the fee states are kept per network: a form for a token
    // and one for its network's own coin add up to two on the same entry.
    const KtInfo::WalletTypeE network = parentType(quint32(walletType));
    int& forms = feeWatchers_[network];
    // The floor of 0 keeps an extra close from leaving a negative count, which would swallow the
    // next open. The reference points into the hash and must not be used after the entry is
    // removed below.
    forms = std::max(0, forms + (open ? 1 : -1));
    if (forms == 0)
        feeWatchers_.remove(network);
    // A failure before the form opened is asked again at its time, or at once when that has passed.
    if (open && feeFetchFailed(network) && !feeRetryDue_.contains(network))
        feeRetryDue_.insert(network, feeBackOff_.now());
    // Needed for closing too: a network without forms no longer counts in the search for the next
    // due time, so the timer may have to stop or move to a later one.
    armFeeRetry();
}

// Reads the outcome through feeFetchFailed, so the fee states must already hold the new answer
// when this is called. Each network may appear only once in the list, or one failed answer would
// count as several failures in a row and stretch the pause.
void KtCurrencies::noteFeeRetries(const QList<KtInfo::WalletTypeE>& networks)
{
    for (KtInfo::WalletTypeE network : networks) {
        const QString key = QString::number(quint32(network));
        if (!feeFetchFailed(network)) {
            // A good answer ends the series of failures, and the next failure starts again from
            // the shortest pause.
            feeBackOff_.succeeded(key);
            feeRetryDue_.remove(network);
            continue;
        }
        // Each failure in a row waits twice as long, at most as long as the fee timer's period.
        feeBackOff_.failed(key);
        // The cap is applied before the scale: with a fee period of five minutes no pause exceeds
        // 300000 ms, multiplied afterwards by the timer scale.
        const qint64 pause
            = std::min<qint64>(feeBackOff_.pauseAfter(feeBackOff_.failuresOf(key)), feeIntervalMs_);
        // The time is noted even when no send form is open. A form opened later then finds it and
        // waits out the rest of the pause; armFeeRetry ignores it until then.
        feeRetryDue_.insert(network, feeBackOff_.now() + qint64(double(pause) * timerScale_));
    }
    armFeeRetry();
}

// One timer serves all networks and is set to the earliest due time among those with an open form.
// With the clock at 1000 and watched networks due at 4000 and 2500, it runs for 1500 ms. It has to
// be called after each change to the watchers or to the due times.
void KtCurrencies::armFeeRetry()
{
    // A negative value means that no watched network has been found yet.
    qint64 first = -1;
    for (auto it = feeRetryDue_.cbegin(); it != feeRetryDue_.cend(); ++it) {
        if (feeWatchers_.contains(it.key()) && (first < 0 || it.value() < first))
            first = it.value();
    }
    if (first < 0) {
        feeRetryTimer_.stop();
        return;
    }
    // A due time that has already passed gives a negative difference, raised to 0 so that the
    // timer fires on the next pass of the event loop.
    feeRetryTimer_.start(int(std::clamp<qint64>(first - feeBackOff_.now(), 0, INT_MAX)));
}

void KtCurrencies::onFeeRetryTimeout()
{
    const qint64 now = feeBackOff_.now();
    // The due networks are collected first and removed in a second loop, because removing entries
    // while the iterator walks the hash would invalidate it.
    QList<KtInfo::WalletTypeE> due;
    for (auto it = feeRetryDue_.cbegin(); it != feeRetryDue_.cend(); ++it) {
        if (feeWatchers_.contains(it.key()) && it.value() <= now)
            due.append(it.key());
    }
    // Asked: the answer sets the next time, if any.
    for (KtInfo::WalletTypeE network : std::as_const(due))
        feeRetryDue_.remove(network);
    // The due times have to be gone before this call: if it is answered at once, noteFeeRetries
    // writes new ones, and removing them afterwards would lose the next retry.
    if (lib_ && !due.isEmpty())
        lib_->MinMaxFees(due);
    // Networks that were not yet due still need the timer.
    armFeeRetry();
}

// ---- fees and chain parameters ----

QList<int> KtCurrencies::rowsOfParentType(KtInfo::WalletTypeE type) const
{
    // Finds the network's own row along with its tokens, since a network is its own parent type.
    // Disabled rows are included.
    QList<int> rows;
    for (int row = 0; row < rows_.size(); ++row) {
        if (rows_[row]->parentType() == type)
            rows.append(row);
    }
    return rows;
}

void KtCurrencies::onFeeUpdaterTimeout()
{
    if (!lib_)
        return;
    // Both lists name networks, not currencies: three enabled tokens of one network lead to a
    // single entry. Disabled rows ask for nothing, but their network is still asked about when
    // another enabled row belongs to it.
    QList<KtInfo::WalletTypeE> fees, extra;
    for (const KtCurrencyDetails *d : std::as_const(rows_)) {
        if (!d->isEnabled())
            continue;
        appendOnce(fees, d->parentType());
        if (needsExtraInfo(d))
            appendOnce(extra, d->parentType());
    }
    if (!fees.isEmpty())
        lib_->MinMaxFees(fees);
    if (!extra.isEmpty())
        lib_->CurrencyExtraInfo(extra, false);
}

// Answers for a network, not for a token. The tests run from the fixed to the learned: the fee
// family, then what the last good answer said, then the fee type of the network's own row. A
// network without a row counts as having levels.
bool KtCurrencies::hasFeeLevels(KtInfo::WalletTypeE network) const
{
    if (fees::familyOf(network) == fees::FeeFamily::None)
        return false;
    // On a network where the user sets a price, an answer without levels does not settle the
    // matter; feeFetchFailed treats it as a failure to be asked again. On the others it means that
    // there are none to wait for.
    if (feeStates_.value(network).withoutLevels && !fees::isUserPrice(network))
        return false;
    const KtCurrencyDetails* d = detailsAt(indexOfType(network));
    return !d || d->feeType() != KtInfo::FT_None;
}

// There are two kinds of failure: an error kept as the network's status, and an answer that came
// without levels on a network that needs them. Tokens are judged by their network.
bool KtCurrencies::feeFetchFailed(KtInfo::WalletTypeE walletType) const
{
    const KtInfo::WalletTypeE network = parentType(quint32(walletType));
    const feeStateS state = feeStates_.value(network);
    if (state.status != KtInfo::EC_NO_ERROR)
        return true;
    // Once usable levels have arrived, levelsKnown stays set, so a later answer without levels is
    // no failure: the rows still hold the earlier figures.
    return state.answered && !state.levelsKnown && fees::isUserPrice(network) && hasFeeLevels(network);
}

bool KtCurrencies::feeIsUserPrice(KtInfo::WalletTypeE walletType) const
{
    return fees::isUserPrice(walletType);
}

// True only until the first answer, good or bad, sets the answered flag. From then on
// feeFetchFailed tells whether something went wrong.
bool KtCurrencies::feeLevelsAwaited(KtInfo::WalletTypeE walletType) const
{
    const KtInfo::WalletTypeE network = parentType(quint32(walletType));
    return fees::isUserPrice(network) && hasFeeLevels(network) && !feeStates_.value(network).answered;
}

void KtCurrencies::onMinMaxFeesFilled(KtInfo::ErrorCodeE err,
    const QHash<KtInfo::WalletTypeE, minMaxFeesS>& reply, const QList<KtInfo::WalletTypeE>& asked)
{
    // Gathers the types this answer concerns, for the signal and for the retries. The reply's own
    // keys come first; the branches below add networks that were asked about but not brought.
    QVariantList keys;
    for (auto it = reply.cbegin(); it != reply.cend(); ++it)
        keys.append(QVariant::fromValue(it.key()));
    // Levels of zero, on a network where the user pays a price for the fee, are no levels: they
    // are not kept, and the answer counts as one that brought none.
    const auto usable = [](KtInfo::WalletTypeE network, const minMaxFeesS &fees) {
        return !fees::isUserPrice(network) || (fees.min != 0 && fees.avg != 0 && fees.max != 0);
    };
    // Each network the answer concerned keeps its status; the answer names every network it
    // concerned: those it brought, failed, or (good) left without levels.
    if (err == KtInfo::EC_NO_ERROR) {
        // Every asked network is first marked as left without levels, and the loop over the reply
        // then takes the mark back where usable levels came. The order matters: run the other way
        // round, this loop would overwrite what the reply brought.
        for (KtInfo::WalletTypeE type : asked) {
            const KtInfo::WalletTypeE network = parentType(quint32(type));
            feeStateS &state = feeStates_[network];
            state.status = KtInfo::EC_NO_ERROR;
            state.withoutLevels = true;
            state.answered = true;
            // The reply may name the asked type itself or its network, so both forms are looked up
            // before the network is added.
            if (!keys.contains(QVariant::fromValue(network)) && !keys.contains(QVariant::fromValue(type)))
                keys.append(QVariant::fromValue(network));
        }
        for (auto it = reply.cbegin(); it != reply.cend(); ++it) {
            const KtInfo::WalletTypeE network = parentType(quint32(it.key()));
            feeStateS &state = feeStates_[network];
            state.status = KtInfo::EC_NO_ERROR;
            state.answered = true;
            if (!usable(network, it.value())) {
                state.withoutLevels = true;
                continue;
            }
            state.withoutLevels = false;
            state.levelsKnown = true;
        }
    } else {
        // A failure changes only the status and the answered flag. What was learned about levels
        // before stays, as do the figures in the rows.
        for (KtInfo::WalletTypeE type : asked) {
            const KtInfo::WalletTypeE network = parentType(quint32(type));
            // A network without fee levels cannot fail to bring them and is passed over. The
            // second test also stops repeats: of two asked tokens on one network, only the first
            // records the failure.
            if (!hasFeeLevels(network) || keys.contains(QVariant::fromValue(network)))
                continue;
            feeStateS &state = feeStates_[network];
            state.status = err;
            state.answered = true;
            keys.append(QVariant::fromValue(network));
        }
    }
    if (err == KtInfo::EC_NO_ERROR) {
        QList<int> noted;
        for (auto it = reply.cbegin(); it != reply.cend(); ++it) {
            const KtInfo::WalletTypeE network = parentType(quint32(it.key()));
            const minMaxFeesS &fees = it.value();
            if (!usable(network, fees))
                continue;
            // The levels belong to the network, so they go to its own row and to all its tokens,
            // enabled or not.
            for (int row = 0; row < rows_.size(); ++row) {
                KtCurrencyDetails *d = rows_[row];
                if (d->parentType() != network)
                    continue;
                if (d->minFee_ == fees.min && d->avgFee_ == fees.avg && d->maxFee_ == fees.max)
                    continue;
                if (store(d->minFee_, fees.min))
                    emit d->minFeeChanged();
                if (store(d->avgFee_, fees.avg))
                    emit d->avgFeeChanged();
                if (store(d->maxFee_, fees.max))
                    emit d->maxFeeChanged();
                appendOnce(noted, row);
            }
        }
        notifyRowsChanged(noted, {MinFeeRole, AvgFeeRole, MaxFeeRole});
    }
    QList<KtInfo::WalletTypeE> concerned;
    // The keys may hold a type and its network side by side. They are reduced to networks here,
    // each once, so that one answer counts as one failure at most.
    for (const QVariant& key : std::as_const(keys))
        appendOnce(concerned, parentType(quint32(key.value<KtInfo::WalletTypeE>())));
    // Comes after the fee states are written, because it decides between success and failure from
    // them, and before the signal, so that listeners find the retries already planned.
    noteFeeRetries(concerned);
    emit minMaxFeesFilled(err, keys);
}

void KtCurrencies::onCurrencyExtraInfoFilled(
    KtInfo::ErrorCodeE err, const QHash<KtInfo::WalletTypeE, currencyExtraInfoS> &reply)
{
    QVariantList keys;
    for (auto it = reply.cbegin(); it != reply.cend(); ++it)
        keys.append(QVariant::fromValue(it.key()));
    if (err == KtInfo::EC_NO_ERROR) {
        QList<int> noted;
        QList<int> allRoles;
        for (auto it = reply.cbegin(); it != reply.cend(); ++it) {
            const currencyExtraInfoS &r = it.value();
            // The id sits in an array of fixed size that may be filled to the last byte without a
            // terminator; strnlen stops at its end in that case.
            const QString networkId = QString::fromUtf8(r.networkId, qsizetype(strnlen(r.networkId, sizeof r.networkId)));
            // The answer is keyed by network, yet most of its figures apply to the tokens as well,
            // so each row of that network is visited.
            const QList<int> rows = rowsOfParentType(parentType(quint32(it.key())));
            for (int row : rows) {
                KtCurrencyDetails *d = rows_[row];
                const quint32 type = quint32(d->type_);
                const KtInfo::BaseTypeE base = d->baseType();
                QList<int> roles;
                // A Solana row with a currency address is a token. It keeps the minimum balance it
                // has, and the figure in the answer goes only to rows without an address.
                const bool solanaToken = base == KtInfo::BT_solana && !d->info_.currencyAddress.isEmpty();
                // Has to be stored before recount runs, which reads the minimum balance from the
                // row.
                if (!solanaToken && store(d->minAccountBalance_, r.minAccountBalance)) {
                    emit d->minAccountBalanceChanged();
                    roles.append(MinAccountBalanceRole);
                    // The reserve is kept out of the available total.
                    if (recount(row))
                        roles << TotalFullAmountRole << TotalAvailableAmountRole << FiatFullAmountRole
                              << FiatAvailableAmountRole;
                }
                // Unlike the minimum balance, this goes to every row of the network, tokens
                // included.
                if (store(d->accountCreationFee_, r.accountCreationFee)) {
                    emit d->accountCreationFeeChanged();
                    roles.append(AccountCreationFeeRole);
                }
                if ((type & kUpdatesTokenKind) == 0 && store(d->minSendAmount_, r.minSendAmount)) {
                    emit d->minSendAmountChanged();
                    roles.append(MinSendAmountRole);
                }
                // The network id exists twice, in the row and in the record of currencyInfo_, and
                // both must change together. The record is written under infoLock_, held only for
                // the inner block. The unique id is announced along with the network id. Roles are
                // added once because this can run twice for a row.
                auto setNetworkId = [&](const QString &text) {
                    if (d->info_.networkId == text)
                        return;
                    d->setNetworkId(text);
                    appendOnce(roles, int(UniqueIdRole));
                    {
                        QWriteLocker locker(&infoLock_);
                        const auto record = currencyInfo_.find(d->type_);
                        if (record != currencyInfo_.end())
                            record->networkId = text;
                    }
                    appendOnce(roles, int(NetworkIdRole));
                };
                setNetworkId(networkId);
                if (store(d->baseFee_, r.baseFee)) {
                    emit d->baseFeeChanged();
                    roles.append(BaseFeeRole);
                }
                // A reference into the row: inserting changes the stored map directly, so each
                // insertion has to be followed by extraChanged.
                QVariantMap &extra = d->extraInfo_;
                // A key that was never stored reads as 0. An answer whose figures are all 0
                // therefore shows no difference from an empty map and stores nothing.
                auto number = [&](const char *key) { return extra.value(QLatin1String(key)).toULongLong(); };
                auto amountLow = [&](const char *key) { return low64(extra.value(QLatin1String(key)).value<KtAmount>()); };
                auto extraChanged = [&] {
                    emit d->extraInfoChanged();
                    appendOnce(roles, int(ExtraInfoRole));
                };
                switch (base) {
                case KtInfo::BT_eos: {
                    const auto &eos = r.family.eos;
                    const std::pair<const char *, quint64> values[] = {{"eosNetPriceKB", eos.eosNetPriceKB},
                        {"eosCpuPriceMS", eos.eosCpuPriceMS}, {"eosRamPriceKB", eos.eosRamPriceKB},
                        {"recommendedRAM", eos.recommendedRAM}, {"recommendedCPU", eos.recommendedCPU},
                        {"recommendedNetwork", eos.recommendedNetwork}};
                    // One differing figure is enough to write all six, so listeners get a single
                    // signal with a consistent set.
                    const bool differs =
                        std::any_of(std::begin(values), std::end(values), [&](const auto &v) { return number(v.first) != v.second; });
                    if (differs) {
                        for (const auto &v : values)
                            extra.insert(QLatin1String(v.first), QVariant::fromValue<qulonglong>(v.second));
                        extraChanged();
                    }
                    break;
                }
                case KtInfo::BT_cardano: {
                    const auto &c = r.family.cardano;
                    // The key deposit is kept as a KtAmount and the other three as plain numbers,
                    // so each is read back through its own type. All four are written together
                    // when one differs, for example when only the epoch has moved on.
                    if (amountLow("keyDeposit") != c.keyDeposit || number("poolDeposit") != c.poolDeposit
                        || number("minPoolCost") != c.minPoolCost || number("curEpoch") != c.curEpoch) {
                        extra.insert(QStringLiteral("keyDeposit"), QVariant::fromValue(KtAmount(quint64(c.keyDeposit))));
                        extra.insert(QStringLiteral("poolDeposit"), QVariant::fromValue<qulonglong>(c.poolDeposit));
                        extra.insert(QStringLiteral("minPoolCost"), QVariant::fromValue<qulonglong>(c.minPoolCost));
                        extra.insert(QStringLiteral("curEpoch"), QVariant::fromValue<qulonglong>(c.curEpoch));
                        extraChanged();
                    }
                    break;
                }
                case KtInfo::BT_bnb: {
                    // The chain's relay fee is fixed; the answer does not carry it.
                    const KtAmount stored = extra.value(QStringLiteral("transferRelayFee")).value<KtAmount>();
                    // After the first answer has stored the fee, later ones find it equal and
                    // valid and send no signal.
                    if (low64(stored) != kBnbRelayFee || !stored.isValid()) {
                        extra.insert(QStringLiteral("transferRelayFee"), QVariant::fromValue(KtAmount(kBnbRelayFee)));
                        extraChanged();
                    }
                    break;
                }
                case KtInfo::BT_ethereum:
                case KtInfo::BT_ethereumCustom: {
                    // On these networks the id is the chain id in decimal, so a chainId of 56
                    // gives "56". It takes the place of the text id set above.
                    setNetworkId(QString::number(r.family.evm.chainId));
                    // The variant bit is cleared first, so the relay fee is kept for either form
                    // of the network type.
                    if ((quint32(d->parentType()) & ~kUpdatesVariantFlag) == quint32(KtInfo::WT_bsc)) {
                        const KtAmount stored = extra.value(QStringLiteral("transferRelayFee")).value<KtAmount>();
                        // The validity test matters for a relay fee of 0: a missing entry has the
                        // same low bits, and without the test it would never be stored.
                        if (low64(stored) != r.family.evm.relayFee || !stored.isValid()) {
                            extra.insert(
                                QStringLiteral("transferRelayFee"), QVariant::fromValue(KtAmount(quint64(r.family.evm.relayFee))));
                            extraChanged();
                        }
                    }
                    break;
                }
                default:
                    break;
                }
                if (!roles.isEmpty()) {
                    appendOnce(noted, row);
                    // The roles of all rows are merged into one list. A row may then be announced
                    // with a role that changed only in another row, which costs the views no more
                    // than a fresh read.
                    for (int role : std::as_const(roles))
                        appendOnce(allRoles, role);
                }
                // Set by the first good answer, even when every figure matched what the row
                // already had.
                if (!d->hasCurrencyInfo_) {
                    d->hasCurrencyInfo_ = true;
                    emit d->hasCurrencyInfoChanged();
                }
            }
        }
        notifyRowsChanged(noted, allRoles);
    }
    // Sent after a failure as well, so that whoever waits for the refresh learns that it has
    // ended.
    emit currencyInfoRefreshed(err, keys);
}

// ---- stake pools and delegated representatives ----

void KtCurrencies::requestStakingInfo(KtCurrencyDetails *details)
{
    // Sends two requests, each counted on its own in the shared counter. Their answers come to
    // onStakePoolInfoFilled and onDrepInfoFilled, which take one off each; the refresh is over
    // when both have answered.
    const KtInfo::WalletTypeE type = details->type_;
    // Counted before it is sent: a request the bridge refuses at once is answered inside the call.
    // The bridge sends nothing once it is finishing; the requests are counted all the same.
    if (++refreshingStakePoolsCount_ == 1)
        emit refreshingStakePoolsChanged();
    if (lib_)
        lib_->StakePoolInfo(type, QString());
    // Normally the counter goes from 1 to 2 here and nothing is signalled. If the first request
    // was already answered inside its call, the counter is back at 0 and the start is announced
    // anew.
    if (++refreshingStakePoolsCount_ == 1)
        emit refreshingStakePoolsChanged();
    if (lib_)
        lib_->DrepInfo(type, QString());
}

void KtCurrencies::onStakePoolInfoFilled(
    KtInfo::ErrorCodeE err, KtInfo::WalletTypeE walletType, const QList<KtInfo::stakePoolInfoS> &poolInfo)
{
    const KtCurrencyDetails *d = detailsAt(indexOfType(walletType));
    if (err == KtInfo::EC_NO_ERROR && d && d->stakePoolData_) {
        KtStakePools *pools = d->stakePoolData_;
        // Held from the search to the append, since the row numbers found are valid only while no
        // one else changes the list.
        QMutexLocker locker(&pools->rowLock());
        QList<KtInfo::stakePoolInfoS> added;
        for (const KtInfo::stakePoolInfoS &p : poolInfo) {
            int found = -1;
            for (int row = 0; row < pools->rowCount() && found < 0; ++row) {
                if (pools->recordAt(row).id == p.id)
                    found = row;
            }
            if (found < 0) {
                // New pools are collected and appended after the loop in one step, so the row
                // count stays the same while the loop searches.
                added.append(p);
                continue;
            }
            // Known pools are refreshed only in a Cardano list; in the others a known pool keeps
            // its first record, and only new pools are added.
            if (pools->walletType() != KtInfo::WT_cardano)
                continue;
            // Works on a copy: the differing fields are written to it with their roles noted, and
            // replaceRecord then puts the whole record back and receives the list of what changed.
            // Pools that the answer does not name stay in the list.
            KtInfo::stakePoolInfoS stored = pools->recordAt(found);
            QList<int> roles;
            if (store(stored.name, p.name))
                roles.append(KtStakePools::NameRole);
            if (store(stored.description, p.description))
                roles.append(KtStakePools::DescriptionRole);
            if (store(stored.ticker, p.ticker))
                roles.append(KtStakePools::TickerRole);
            if (store(stored.fixedCost, p.fixedCost))
                roles.append(KtStakePools::FixedCostRole);
            if (store(stored.margin, p.margin))
                roles.append(KtStakePools::MarginRole);
            if (store(stored.pledge, p.pledge))
                roles.append(KtStakePools::PledgeRole);
            if (store(stored.retirementAnnounced, p.retirementAnnounced))
                roles.append(KtStakePools::RetirementAnnouncedRole);
            if (store(stored.retirementEffective, p.retirementEffective))
                roles.append(KtStakePools::RetirementEffectiveRole);
            if (store(stored.activeStake, p.activeStake))
                roles.append(KtStakePools::ActiveStakeRole);
            if (store(stored.saturationLevel, p.saturationLevel))
                roles.append(KtStakePools::SaturationLevelRole);
            pools->replaceRecord(found, stored, roles);
        }
        // appendRecords announces isEmpty when it changes.
        pools->appendRecords(added);
    }
    // Runs for every answer, including errors and currencies without a row, because
    // requestStakingInfo counted the request before sending it. A return placed above this line
    // would leave the refresh running for good.
    if (--refreshingStakePoolsCount_ == 0)
        emit refreshingStakePoolsChanged();
    emit stakePoolsFilled(err, walletType);
}

void KtCurrencies::onDrepInfoFilled(
    KtInfo::ErrorCodeE err, KtInfo::WalletTypeE walletType, const QList<KtInfo::dRepInfoS> &dRepInfo)
{
    const KtCurrencyDetails *d = detailsAt(indexOfType(walletType));
    if (err == KtInfo::EC_NO_ERROR && d && d->delegatedRepData_) {
        KtDelegatedReps *reps = d->delegatedRepData_;
        QMutexLocker locker(&reps->rowLock());
        QList<KtInfo::dRepInfoS> added;
        for (const KtInfo::dRepInfoS &p : dRepInfo) {
            // Looked up by id, as the pools are. A representative not found is kept back and
            // appended after the loop, so the rows do not shift while others are updated.
            const int found = reps->rowOf(KtDelegatedReps::IdRole, p.id);
            if (found < 0) {
                added.append(p);
                continue;
            }
            // As with the pools, known entries are refreshed only in a Cardano list.
            if (reps->walletType() != KtInfo::WT_cardano)
                continue;
            KtInfo::dRepInfoS stored = reps->recordAt(found);
            QList<int> roles;
            if (store(stored.id, p.id))
                roles.append(KtDelegatedReps::IdRole);
            if (store(stored.hash, p.hash))
                roles.append(KtDelegatedReps::DelegatedRepresentativeRole);
            if (store(stored.paymentAddress, p.paymentAddress))
                roles.append(KtDelegatedReps::PaymentAddressRole);
            if (store(stored.givenName, p.givenName))
                roles.append(KtDelegatedReps::GivenNameRole);
            if (store(stored.objectives, p.objectives))
                roles.append(KtDelegatedReps::ObjectivesRole);
            if (store(stored.motivations, p.motivations))
                roles.append(KtDelegatedReps::MotivationsRole);
            if (store(stored.qualifications, p.qualifications))
                roles.append(KtDelegatedReps::QualificationsRole);
            if (store(stored.imageUrl, p.imageUrl))
                roles.append(KtDelegatedReps::ImageUrlRole);
            if (store(stored.deposit, p.deposit))
                roles.append(KtDelegatedReps::DepositRole);
            if (store(stored.amount, p.amount))
                roles.append(KtDelegatedReps::PowerRole);
            if (store(stored.active, p.active))
                roles.append(KtDelegatedReps::ActiveRole);
            reps->replaceRecord(found, stored, roles);
        }
        reps->appendRecords(added);
    }
    // The other half of what requestStakingInfo counted. It has to run on each path through this
    // method, failed answers included.
    if (--refreshingStakePoolsCount_ == 0)
        emit refreshingStakePoolsChanged();
}

// ---- market data and exchange offers ----

QSet<int> KtCurrencies::exchangeSignatureTypes() const
{
    // Stays empty without the library or the device list. In that case onExchangeDetailsFilled
    // finds no supported kind and drops every offer.
    QSet<int> kinds;
    if (!lib_ || !devices_)
        return kinds;
    // The device list read the device's signature names when the device arrived: the GUI thread
    // does not wait for the device here.
    for (int kind : devices_->exchangeSignatureTypeSet(lib_->currentDevice()))
        kinds.insert(kind);
    return kinds;
}

void KtCurrencies::onExchangeCurrencyInfoFilled(
    KtInfo::ErrorCodeE err, const QHash<KtInfo::walletTypeWithAddressS, cryptoFiatDetailS> &info)
{
    if (err != KtInfo::EC_NO_ERROR)
        return;
    QList<int> changed;
    for (auto it = info.cbegin(); it != info.cend(); ++it) {
        // The service may report currencies that have no row here; these are skipped.
        const int row = findCurrencyIdx(it.key());
        if (row < 0)
            continue;
        KtCurrencyDetails *d = rows_[row];
        const cryptoFiatDetailS &data = it.value();
        bool rowChanged = false;
        // Stores one figure, emits the signal passed as a member pointer if it changed, and notes
        // that the row needs announcing. The result lets the caller send signals for figures
        // derived from this one. Values are converted to the field's type before the call.
        auto take = [&](auto& field, auto value, void (KtCurrencyDetails::*signal)()) {
            const bool stored = store(field, value);
            if (stored) {
                emit(d->*signal)();
                rowChanged = true;
            }
            return stored;
        };
        take(d->changePercent1h_, qint64(data.milPercent1h), &KtCurrencyDetails::changePercent1hChanged);
        take(d->changePercent24h_, qint64(data.milPercent24h), &KtCurrencyDetails::changePercent24hChanged);
        take(d->changePercent7d_, qint64(data.milPercent7d), &KtCurrencyDetails::changePercent7dChanged);
        take(d->changePercent30d_, qint64(data.milPercent30d), &KtCurrencyDetails::changePercent30dChanged);
        take(d->changePercentBtc24h_, qint64(data.milPercentBtc24h), &KtCurrencyDetails::changePercentBtc24hChanged);
        take(d->tradingVol24h_, quint64(data.milTradingVol24h), &KtCurrencyDetails::tradingVol24hChanged);
        // The valuations are the price times the supplies.
        if (take(d->totalSupply_, quint64(data.totalSupply), &KtCurrencyDetails::totalSupplyChanged))
            emit d->dilutedValuationChanged();
        if (take(d->circulatingSupply_, quint64(data.circulatingSupply),
                &KtCurrencyDetails::circulatingSupplyChanged))
            emit d->marketCapChanged();
        take(d->btcValue_, quint64(data.milBtcValue), &KtCurrencyDetails::btcValueChanged);
        // The service's order of fiats does not matter: each has its own entry.
        bool historyChanged = false;
        for (auto f = data.fiatValues.cbegin(); f != data.fiatValues.cend(); ++f) {
            // All four series are converted before anything is compared, because they are replaced
            // as a set: a new point in the day series alone puts in fresh lists for week, month
            // and year too.
            KtCurrencyDetails::historyS fresh{historyPoints(f->second.historyDay), historyPoints(f->second.historyWeek),
                historyPoints(f->second.historyMonth), historyPoints(f->second.historyYear)};
            // Creates an empty entry for a fiat seen for the first time. The comparison then finds
            // a difference as soon as one of the series has a point.
            KtCurrencyDetails::historyS &stored = d->histories_[KtInfo::FiatTypeE(int(f->first))];
            if (samePoints(stored.day, fresh.day) && samePoints(stored.week, fresh.week)
                && samePoints(stored.month, fresh.month) && samePoints(stored.year, fresh.year))
                continue;
            stored = std::move(fresh);
            rowChanged = true;
            historyChanged = true;
        }
        // The screens that follow the object (the currency details) learn of the new lists.
        if (historyChanged) {
            // Sent once per currency, after the loop over the fiats, however many of them brought
            // new points.
            emit d->historyDayChanged();
            emit d->historyWeekChanged();
            emit d->historyMonthChanged();
            emit d->historyYearChanged();
            emit d->lastUpdateChanged();
        }
        if (rowChanged)
            appendOnce(changed, row);
    }
    // The changed rows are announced with the full set of market roles, whichever figure it was
    // that changed.
    notifyRowsChanged(changed,
        { ChangePercent1hRole, ChangePercent24hRole, ChangePercent7dRole, ChangePercent30dRole,
            ChangePercentBtc24hRole, HistoryDayRole, HistoryWeekRole, HistoryMonthRole, HistoryYearRole,
            CurrentValueRole, Min24hRole, Max24hRole, TradingVol24hRole, TotalSupplyRole,
            CirculatingSupplyRole, BtcValueRole, LastUpdateRole, MarketCapRole, DilutedValuationRole });
}

void KtCurrencies::onExchangeDetailsFilled(KtInfo::ErrorCodeE err, const QList<KtInfo::walletTypeWithAddressS> &from,
    const QList<KtInfo::walletTypeWithAddressS> &to, const KtAmount &, const QString &exchangeID, bool,
    const QList<KtInfo::fullExchangeDetailsS> &details)
{
    // Asked about one partner outside this model.
    if (!exchangeID.isEmpty())
        return;
    // Gives null for a row of -1, so a currency without a row can be passed on without a test of
    // its own.
    auto offersOf = [this](int row) { return detailsAt(row) ? rows_[row]->exchangeData_ : nullptr; };
    // An answer that says the previous command was not completed is used like a good one: its
    // offers are taken in, and the request is queued further down to be asked again.
    if (err == KtInfo::EC_NO_ERROR || err == KtInfo::EC_PREVIOUS_COMMAND_NOT_COMPLETED) {
        // Read from the device only when there are offers to check.
        const QSet<int> kinds = details.isEmpty() ? QSet<int>() : exchangeSignatureTypes();
        const KtInfo::FiatTypeE selected = fiat_ ? fiat_->fiatCurrency() : KtInfo::FT_unknown;
        // The row the request was counted on.
        int askedRow = -1;
        // A request starts from a single currency. When the pair comes with the fiat first, the
        // currency is on the other side, so the single target is tried next. If neither fits, the
        // row stays -1 and no refresh mark is cleared through it.
        if (from.size() == 1 && !isFiatType(quint32(from[0].walletType)))
            askedRow = findCurrencyIdx(from[0]);
        else if (to.size() == 1 && !isFiatType(quint32(to[0].walletType)))
            askedRow = findCurrencyIdx(to[0]);

        // Remembers the order in which rows were first met, which the hash beside it does not
        // keep.
        QList<int> order;
        QHash<int, QList<exchangeOfferS>> gathered;
        for (const KtInfo::fullExchangeDetailsS &entry : details) {
            exchangeOfferS offer;
            offer.value = KtAmount(uint256_t(entry.toAmount));
            offer.minAmount = KtAmount(uint256_t(entry.minAmount));
            offer.maxAmount = KtAmount(uint256_t(entry.maxAmount));
            offer.exchangeId = entry.exchangeID;
            offer.exchangeName = entry.offerId;
            offer.offerType = quint32(entry.offerType);
            offer.sigType = quint32(entry.sigType);
            int row = -1;
            // A purchase with fiat money, whichever way round the pair comes: the currency to the
            // fiat, as the model asks for the offers, or the fiat to the currency.
            const bool fiatFirst = isFiatType(quint32(entry.from.walletType));
            const bool buy = fiatFirst || isFiatType(quint32(entry.to.walletType));
            const KtInfo::walletTypeWithAddressS &paidIn = fiatFirst ? entry.from : entry.to;
            const KtInfo::walletTypeWithAddressS &bought = fiatFirst ? entry.to : entry.from;
            if (buy) {
                row = findCurrencyIdx(bought);
                offer.direction = KtInfo::ED_Buy;
                offer.target = paidIn;
                // Clearing the fiat bits leaves the fiat's own number: 0x1FE0003 gives 3.
                const auto fiat = KtInfo::FiatTypeE(qint32(quint32(paidIn.walletType) & ~kFiatBits));
                int fiatRow = -1;
                // Looks for the list row whose role 257 holds this fiat; role 259 of the same row
                // supplies the name shown for the offer. Without a fiat list the loop does not
                // run.
                for (int i = 0; fiat_ && i < fiat_->rowCount() && fiatRow < 0; ++i) {
                    if (fiat_->data(fiat_->index(i, 0), 257).toInt() == int(fiat))
                        fiatRow = i;
                }
                // A fiat that the list does not know has no name to show, so the offer is dropped.
                if (fiatRow < 0)
                    continue;
                if (fiat != selected && row >= 0) {
                    // The offer's value in the selected fiat, from the currency's prices in both;
                    // without both prices it is not known.
                    const KtAmount inOffer = fiat_->currencyValue(rows_[row]->type_, fiat, 0);
                    const KtAmount inSelected = fiat_->currencyValue(rows_[row]->type_, selected, 0);
                    // A price of 0 in the selected fiat counts as unknown too, since it is the
                    // divisor below.
                    if (!inOffer.isValid() || !inSelected.isValid() || inSelected.value == uint256_t())
                        offer.value = KtAmount();
                    else
                        offer.value = KtAmount(offer.value.value * inOffer.value / inSelected.value);
                }
                offer.targetName = fiat_->data(fiat_->index(fiatRow, 0), 259).toString();
                // Records the fiat selected when the offer was taken in, not the one the partner
                // is paid in. onFiatChanged compares this mark to find purchases that no longer
                // fit; exchanges between currencies carry -1.
                offer.fiat = qint32(selected);
            } else {
                row = findCurrencyIdx(entry.from);
                offer.direction = KtInfo::ED_Sell;
                // The other side of an exchange must have a row, because its type and name are
                // taken from there.
                const KtCurrencyDetails *counter = detailsAt(findCurrencyIdx(entry.to));
                if (!counter)
                    continue;
                offer.target = KtInfo::walletTypeWithAddressS(counter->type_, entry.to.address, QString());
                offer.targetName = counter->name();
                offer.fiat = -1;
            }
            if (row < 0 || !kinds.contains(int(offer.sigType)) || (!fiatFirst && partnerKeyMissing(offer.sigType)))
                continue;
            // Has to come before the line that follows, where the subscript creates the entry and
            // would make the row look already known.
            if (!gathered.contains(row))
                order.append(row);
            QList<exchangeOfferS> &list = gathered[row];
            if (buy) {
                // Each partner has one purchase per row. With euro selected and a partner that
                // quotes in euro and dollar, the euro quote remains in either order: coming second
                // it replaces the dollar one, coming first it is kept and the dollar one is
                // skipped.
                auto same = std::find_if(list.begin(), list.end(), [&](const exchangeOfferS &o) {
                    return o.direction == offer.direction && o.exchangeId == offer.exchangeId;
                });
                if (same != list.end()) {
                    // The partner's offer in the selected fiat itself stays; one converted from
                    // another fiat gives way to the later one.
                    if (qint32(quint32(same->target.walletType) & ~kFiatBits) != qint32(selected))
                        *same = offer;
                    continue;
                }
            }
            list.append(offer);
        }

        // A reply whose offers were all dropped ends the request like one without offers.
        if (!gathered.contains(askedRow)) {
            if (KtExchangeData *offers = offersOf(askedRow)) {
                offers->setRefreshing(false);
                offers->setErrorFetching(false);
            }
        }
        // Stored offers are updated or new ones added; an offer that the reply does not name stays
        // in the list.
        for (int row : std::as_const(order)) {
            KtExchangeData *offers = offersOf(row);
            {
                // Covers everything from the search to the flags, as the row found must still be
                // the same when its record is replaced. The block ends before the refresh marks
                // are set, which therefore happens without the lock.
                QMutexLocker locker(&offers->rowLock());
                QList<exchangeOfferS> added;
                for (const exchangeOfferS &offer : std::as_const(gathered[row])) {
                    // An offer is the same one when target, partner and offer type agree. A change
                    // in any of these adds a row, while new amounts update the old one.
                    const int found = offers->findOffer(offer.target, offer.exchangeId, offer.offerType);
                    if (found < 0) {
                        added.append(offer);
                        continue;
                    }
                    exchangeOfferS stored = offers->recordAt(found);
                    QList<int> roles;
                    if (store(stored.targetName, offer.targetName))
                        roles.append(KtExchangeData::ToNameRole);
                    // The state is compared beside the value, so an amount that changes from
                    // unknown to a known figure with the same number is still announced.
                    auto amount = [&](KtAmount &field, const KtAmount &value, int role) {
                        if (field.value != value.value || field.state != value.state) {
                            field = value;
                            roles.append(role);
                        }
                    };
                    amount(stored.value, offer.value, KtExchangeData::ValueRole);
                    amount(stored.minAmount, offer.minAmount, KtExchangeData::MinAmountRole);
                    amount(stored.maxAmount, offer.maxAmount, KtExchangeData::MaxAmountRole);
                    if (store(stored.direction, offer.direction))
                        roles.append(KtExchangeData::DirectionRole);
                    if (store(stored.sigType, offer.sigType))
                        roles.append(KtExchangeData::ExchangeSigTypeRole);
                    // No role goes with this mark, so it is copied without noting a change;
                    // onFiatChanged reads it from the record.
                    stored.fiat = offer.fiat;
                    offers->replaceRecord(found, stored, roles);
                }
                offers->appendRecords(added);
                offers->updateOfferFlags();
            }
            offers->setRefreshing(false);
            offers->setErrorFetching(false);
        }

        if (err == KtInfo::EC_PREVIOUS_COMMAND_NOT_COMPLETED && !from.isEmpty()) {
            pendingExchangeS retry;
            // For a request that began with a fiat, the currency is queued as its own only
            // counterpart. requestExchangeDetails sees that there is nothing to exchange for,
            // skips the first request and asks only for the purchases.
            if (isFiatType(quint32(from[0].walletType)) && !to.isEmpty())
                retry = {to[0], {to[0]}};
            else
                retry = {from[0], to};
            QMutexLocker locker(&pendingExchangesMutex_);
            // A request already waiting is not queued twice, however often its answer comes back
            // unfinished. The counterparts must match in the same order.
            const bool queued = std::any_of(pendingExchanges_.cbegin(), pendingExchanges_.cend(), [&](const pendingExchangeS &p) {
                return p.currency == retry.currency && p.counterparts == retry.counterparts;
            });
            if (!queued)
                pendingExchanges_.append(retry);
        }
    } else {
        // Only the currencies that asked are marked as failed; the offers they already have are
        // not removed.
        for (const KtInfo::walletTypeWithAddressS &currency : from) {
            if (KtExchangeData *offers = offersOf(findCurrencyIdx(currency))) {
                offers->setErrorFetching(true);
                offers->setRefreshing(false);
            }
        }
    }
    // Matches the one count made by requestExchangeDetails for each request sent. Answers about a
    // single partner returned at the top and are not counted.
    if (--refreshingExchangeDetailsCount_ == 0)
        emit refreshingExchangeDetailsChanged();
}

void KtCurrencies::onExchangePairsFilled(
    KtInfo::ErrorCodeE, const QHash<KtInfo::walletTypeWithAddressS, QList<KtInfo::walletTypeWithAddressS>> &)
{
}

void KtCurrencies::onPendingExchangesTimeout()
{
    // Takes one waiting request per tick, the oldest first, so several unfinished ones are spread
    // over time.
    pendingExchangeS next;
    {
        QMutexLocker locker(&pendingExchangesMutex_);
        if (pendingExchanges_.isEmpty())
            return;
        next = pendingExchanges_.takeFirst();
    }
    // The mutex is released by now, and it must be: if the request is answered inside the call,
    // onExchangeDetailsFilled may lock the same mutex to queue it again, and a QMutex cannot be
    // locked twice by one thread. A request whose currency has no row is dropped.
    const int row = findCurrencyIdx(next.currency);
    if (!next.counterparts.isEmpty() && row >= 0)
        requestExchangeDetails(row, next.counterparts);
}

void KtCurrencies::onFiatChanged(KtInfo::FiatTypeE fiat)
{
    // Without rows the last index below would be that of row -1.
    if (rows_.isEmpty())
        return;
    for (KtCurrencyDetails *d : std::as_const(rows_)) {
        KtExchangeData *offers = d->exchangeData_;
        QMutexLocker locker(&offers->rowLock());
        // Runs from the end, because removing a row moves the later ones up and a forward loop
        // would skip the next.
        for (int row = offers->rowCount() - 1; row >= 0; --row) {
            const exchangeOfferS offer = offers->recordAt(row);
            // Only purchases depend on the selected fiat. Offers with another currency as target
            // stay, whatever their mark says.
            if (isFiatType(quint32(offer.target.walletType)) && offer.fiat != qint32(fiat))
                offers->removeRecord(row);
        }
        offers->updateOfferFlags();
    }
    emit dataChanged(index(0, 0), index(int(rows_.size()) - 1, 0),
        { FiatFullAmountRole, FiatAvailableAmountRole, HistoryDayRole, HistoryWeekRole, HistoryMonthRole,
            HistoryYearRole, LastUpdateRole, CurrentValueRole, Min24hRole, Max24hRole, TradingVol24hRole,
            DilutedValuationRole, MarketCapRole });
    // The fiat figures depend on the selected fiat, so no stored field reports the change; both
    // the views of the model and the followers of each object have to be told to read again.
    for (KtCurrencyDetails *d : std::as_const(rows_)) {
        emit d->fiatFullAmountChanged();
        emit d->fiatAvailableAmountChanged();
        emit d->historyDayChanged();
        emit d->historyWeekChanged();
        emit d->historyMonthChanged();
        emit d->historyYearChanged();
        emit d->lastUpdateChanged();
        emit d->currentValueChanged();
        emit d->min24hChanged();
        emit d->max24hChanged();
        emit d->tradingVol24hChanged();
        emit d->dilutedValuationChanged();
        emit d->marketCapChanged();
    }
}

void KtCurrencies::requestExchangeDetails(int row, const QList<KtInfo::walletTypeWithAddressS> &targets)
{
    KtCurrencyDetails *d = detailsAt(row);
    if (!d || !lib_)
        return;
    const KtInfo::walletTypeWithAddressS own = identityOf(d);
    // The refresh mark and the counter are set before the request goes out, because an answer
    // given inside the call clears both. The empty exchange id is what makes
    // onExchangeDetailsFilled treat the answer as one of this model's.
    auto ask = [this](KtCurrencyDetails *details, const QList<KtInfo::walletTypeWithAddressS> &from,
                   const QList<KtInfo::walletTypeWithAddressS> &to) {
        details->exchangeData_->setRefreshing(true);
        if (++refreshingExchangeDetailsCount_ == 1)
            emit refreshingExchangeDetailsChanged();
        lib_->ExchangeDetails(from, to, KtAmount(), KtInfo::EOT_Invalid, QString(), false);
    };
    // Without another currency there is nothing to exchange for, but the purchases are still asked.
    if (!targets.isEmpty() && !(targets.size() == 1 && sameIdentity(targets[0], own)))
        ask(d, {own}, targets);
    if (!fiat_)
        return;
    const KtInfo::FiatTypeE selected = fiat_->fiatCurrency();
    // The selected fiat comes first, and the US dollar is added unless it is the selected one.
    // With euro selected two fiats are asked for, with the dollar selected one.
    QList<KtInfo::walletTypeWithAddressS> fiats{
        KtInfo::walletTypeWithAddressS(KtInfo::WalletTypeE(kFiatBits | quint32(selected)), QString(), QString())};
    if (selected != KtInfo::FT_USDollar)
        fiats.append(KtInfo::walletTypeWithAddressS(
            KtInfo::WalletTypeE(kFiatBits | quint32(KtInfo::FT_USDollar)), QString(), QString()));
    // Purchases are asked for the currency selected in the model, which need not be the one in the
    // given row. Without a selected row no purchases are asked.
    KtCurrencyDetails *current = detailsAt(indexOfType(KtInfo::WalletTypeE(selectedType_)));
    if (current)
        ask(current, {identityOf(current)}, fiats);
}

void KtCurrencies::removeExchangeOffersTo(const KtInfo::walletTypeWithAddressS &identity)
{
    for (KtCurrencyDetails *d : std::as_const(rows_)) {
        KtExchangeData *offers = d->exchangeData_;
        QMutexLocker locker(&offers->rowLock());
        // The search starts afresh after each removal, since the row numbers have shifted. Every
        // pass takes one row away, so the loop ends.
        for (int row = offers->findOffer(identity, QString(), KtInfo::EOT_Invalid); row >= 0;
             row = offers->findOffer(identity, QString(), KtInfo::EOT_Invalid))
            offers->removeRecord(row);
        offers->updateOfferFlags();
    }
}

// ---- shown, favourite and selected currencies ----

void KtCurrencies::applyNewEnabled()
{
    // A chosen token brings its network along: the network is marked as chosen before the
    // differences are worked out below, so it is enabled in the same pass even if the user picked
    // only the token.
    for (KtCurrencyDetails *d : std::as_const(rows_)) {
        if (d->type_ == d->parentType() || !d->info_.newEnabled)
            continue;
        KtCurrencyDetails *network = detailsAt(indexOfType(d->parentType()));
        if (!network || network->info_.newEnabled)
            continue;
        network->info_.newEnabled = true;
        emit network->infoNewEnabledChanged();
        // Taken after the signal, so a slot that reads the records under this lock does not block
        // itself. It is released at the end of each pass of the loop.
        QWriteLocker locker(&infoLock_);
        const auto record = currencyInfo_.find(network->type_);
        if (record != currencyInfo_.end())
            record->newEnabled = true;
    }
    QList<KtInfo::WalletTypeE> enabledTypes, disabledTypes, fees, extra;
    QList<KtInfo::walletTypeWithAddressS> enabled, disabled;
    QList<int> noted;
    for (int row = 0; row < rows_.size(); ++row) {
        KtCurrencyDetails *d = rows_[row];
        // Only rows whose choice differs from the present state are touched; applying an unchanged
        // selection writes no setting and sends no request.
        const bool n = d->info_.newEnabled;
        if (n == d->info_.isEnabled)
            continue;
        const KtInfo::walletTypeWithAddressS identity = identityOf(d);
        (n ? enabledTypes : disabledTypes).append(d->type_);
        (n ? enabled : disabled).append(identity);
        {
            QWriteLocker locker(&infoLock_);
            const auto record = currencyInfo_.find(d->type_);
            if (record != currencyInfo_.end()) {
                record->newEnabled = n;
                record->isEnabled = n;
            }
        }
        d->info_.isEnabled = n;
        emit d->infoIsEnabledChanged();
        // The store tells onSettingChanged at once, which finds the row already changed.
        if (settings_) {
            // The token index is taken out of the type, so the key names a token by its address
            // and network.
            const KtInfo::walletTypeWithAddressS key(typeWithoutTokenIndex(quint32(d->type_)), identity.address, identity.network);
            settings_->writeSetting(QStringLiteral("programSettings.availableCurrencies.") + fullTypeString(key), n);
        }
        noted.append(row);
        if (n) {
            // A currency that has just been shown gets its fees now and does not wait for the next
            // run of the fee timer. Several tokens of one network lead to one request.
            appendOnce(fees, d->parentType());
            if (needsExtraInfo(d))
                appendOnce(extra, d->parentType());
        }
    }
    notifyRowsChanged(noted, {IsEnabledRole});
    if (lib_ && !fees.isEmpty())
        lib_->MinMaxFees(fees);
    if (lib_ && !extra.isEmpty())
        lib_->CurrencyExtraInfo(extra, false);
    // Follows the loop, when every row has its final state. The hidden currencies also disappear
    // as targets from the offers of all other rows.
    if (!disabledTypes.isEmpty()) {
        if (wallets_)
            wallets_->removeWalletsOfTypes(disabledTypes);
        for (const KtInfo::walletTypeWithAddressS &identity : std::as_const(disabled))
            removeExchangeOffersTo(identity);
    }
    if (!enabledTypes.isEmpty()) {
        if (wallets_)
            wallets_->addWalletsOfNewTypes(enabledTypes);
        // Only the newly shown currencies are asked for, as counterparts of the selected one;
        // offers for the others are already there. Without a selected row the call returns at
        // once.
        requestExchangeDetails(indexOfType(KtInfo::WalletTypeE(selectedType_)), enabled);
    }
}

// Drops choices that were not applied by copying the present state over them, in the row and in
// its record. It is the counterpart of applyNewEnabled and writes no settings.
void KtCurrencies::resetNewEnabled()
{
    QList<int> noted;
    for (int row = 0; row < rows_.size(); ++row) {
        KtCurrencyDetails *d = rows_[row];
        if (d->info_.isEnabled == d->info_.newEnabled)
            continue;
        d->info_.newEnabled = d->info_.isEnabled;
        emit d->infoNewEnabledChanged();
        {
            QWriteLocker locker(&infoLock_);
            const auto record = currencyInfo_.find(d->type_);
            if (record != currencyInfo_.end())
                record->newEnabled = d->info_.isEnabled;
        }
        noted.append(row);
    }
    notifyRowsChanged(noted, {NewEnabledRole});
    // Has to wait until the loop is done, because a network's flag depends on the choices of all
    // its tokens.
    updateChildrenNewEnabledOfRows(noted);
}

void KtCurrencies::updateChildrenNewEnabledOfRows(const QList<int> &rows)
{
    // Rows that are networks themselves are left out: the flag kept on a network depends on its
    // tokens alone.
    QList<KtInfo::WalletTypeE> networks;
    for (int row : rows) {
        const KtCurrencyDetails *d = detailsAt(row);
        if (d && d->type_ != d->parentType())
            appendOnce(networks, d->parentType());
    }
    updateChildrenNewEnabled(networks);
}

// Works out afresh for each network whether at least one token is chosen. With one token off and
// another on, the flag is true; it becomes false only when the last one is switched off.
void KtCurrencies::updateChildrenNewEnabled(const QList<KtInfo::WalletTypeE> &networks)
{
    QList<int> noted;
    for (KtInfo::WalletTypeE network : networks) {
        bool flag = false;
        int networkRow = -1;
        for (int row = 0; row < rows_.size(); ++row) {
            const KtCurrencyDetails *d = rows_[row];
            // The network's own choice is kept out of the flag; its row is only remembered so the
            // result can be stored there.
            if (d->type_ == network)
                networkRow = row;
            else if (d->parentType() == network)
                flag = flag || d->info_.newEnabled;
        }
        KtCurrencyDetails *d = detailsAt(networkRow);
        if (d && d->info_.childrenNewEnabled != flag) {
            d->info_.childrenNewEnabled = flag;
            emit d->infoChildrenNewEnabledChanged();
            appendOnce(noted, networkRow);
        }
    }
    notifyRowsChanged(noted, { NewEnabledRole, ChildrenNewEnabledRole });
}

void KtCurrencies::onSettingChanged(const QString &key, const QVariant &value)
{
    if (key == QLatin1String("programSettings.countHiddenWalletBalance")) {
        // Whether hidden wallets count changes the sums themselves, so they are all worked out
        // again.
        recountAllTotals();
    } else if (key.contains(QLatin1String("programSettings.availableCurrencies"))) {
        // While an import is running, changes to the shown currencies are not taken over one by
        // one here.
        if (importingEnabled_.load())
            return;
        const int row = rowOfSettingKey(key);
        KtCurrencyDetails *d = detailsAt(row);
        const bool v = value.toBool();
        // Also ends the echo of applyNewEnabled, which sets the row before it writes the setting.
        if (!d || d->info_.isEnabled == v)
            return;
        d->info_.isEnabled = v;
        emit d->infoIsEnabledChanged();
        // The pending choice follows a change that came from the settings. Left behind, it would
        // differ from the present state, and the next applyNewEnabled would undo the change.
        if (d->info_.newEnabled != v) {
            d->info_.newEnabled = v;
            emit d->infoNewEnabledChanged();
        }
        {
            QWriteLocker locker(&infoLock_);
            const auto record = currencyInfo_.find(d->type_);
            if (record != currencyInfo_.end()) {
                record->isEnabled = v;
                record->newEnabled = v;
            }
        }
        emit dataChanged(index(row, 0), index(row, 0), {IsEnabledRole, NewEnabledRole});
        // A token switched on or off may change the flag on its network's row.
        updateChildrenNewEnabledOfRows({row});
    } else if (key.contains(QLatin1String("programSettings.favoriteCurrencies"))) {
        const int row = rowOfSettingKey(key);
        KtCurrencyDetails *d = detailsAt(row);
        const bool v = value.toBool();
        if (!d || d->info_.favorite == v)
            return;
        d->info_.favorite = v;
        emit d->infoFavoriteChanged();
        {
            // As with the other settings, the row and its record are kept equal, and the lock is
            // let go before the views are told.
            QWriteLocker locker(&infoLock_);
            const auto record = currencyInfo_.find(d->type_);
            if (record != currencyInfo_.end())
                record->favorite = v;
        }
        emit dataChanged(index(row, 0), index(row, 0), {FavoriteRole});
    } else if (key == QLatin1String("programSettings.feeUpdateInterval")) {
        // The store's cached value: a stored 0 must not make the timer fire on every pass.
        startFeeUpdater(settings_ ? settings_->feeUpdateInterval() : value.toLongLong());
    }
}

void KtCurrencies::selectCurrency(KtInfo::WalletTypeE currency)
{
    if (currency != KtInfo::WT_err_walletType) {
        const QDateTime when = now();
        // Formatting and reading back cuts the time to whole seconds, as the saved text will give
        // it: 12:30:15.480 becomes 12:30:15. Selecting the same currency twice within one second
        // therefore announces the date only once.
        const QDateTime stamp = QDateTime::fromString(
            when.toString(QLatin1String(kUpdatesDateFormat)), QLatin1String(kUpdatesDateFormat));
        if (settings_)
            settings_->writeSetting(
                QStringLiteral("curDevice.currencies.") + QString::number(quint32(currency)),
                when.toString(QLatin1String(kUpdatesDateFormat)));
        const int row = indexOfType(currency);
        if (KtCurrencyDetails *d = detailsAt(row)) {
            // Set before refreshExchangeInfo is called, because requestExchangeDetails asks for
            // the purchases of the currency named here.
            selectedType_ = int(currency);
            if (d->lastUsed_ != stamp) {
                d->setLastUsed(stamp);
                emit dataChanged(index(row, 0), index(row, 0), {LastUsedRole});
            }
        }
        refreshExchangeInfo(currency);
    }
    // Sent for the error type as well, though the selected type, the date and the offers are then
    // left as they were.
    emit selectedCurrencyChanged(currency);
}

// Finds the row with the latest date. Rows that were never used have an invalid date and are
// skipped, the lower row wins when two dates are equal, and -1 means that no currency was used
// yet.
int KtCurrencies::lastUsedIndex() const
{
    int best = -1;
    for (int row = 0; row < rows_.size(); ++row) {
        const QDateTime &date = rows_[row]->lastUsed_;
        if (date.isValid() && (best < 0 || date > rows_[best]->lastUsed_))
            best = row;
    }
    return best;
}

void KtCurrencies::refreshExchangeInfo(KtInfo::WalletTypeE walletType)
{
    const int row = indexOfType(walletType);
    if (row < 0)
        return;
    // Every other enabled currency is a possible counterpart. If there is none the list stays
    // empty, and requestExchangeDetails then asks only for the purchases.
    QList<KtInfo::walletTypeWithAddressS> counterparts;
    for (int other = 0; other < rows_.size(); ++other) {
        if (other != row && rows_[other]->info_.isEnabled)
            counterparts.append(identityOf(rows_[other]));
    }
    requestExchangeDetails(row, counterparts);
}

QString KtCurrencies::currencyName(const QVariant &type) const
{
    // A type without a record gives an empty name.
    currencyInfoS info;
    return currencyRecord(KtInfo::WalletTypeE(quint32(type.toULongLong())), &info) ? info.name : QString();
}

// ---- totals of the wallets ----

int KtCurrencies::rowOfWalletType(KtInfo::WalletTypeE type) const
{
    return indexOfType(type);
}

// Takes the sums from the wallet list and stores them where they differ. The objects' signals are
// sent here, but the model's views are not told: the caller has to announce the total roles.
// Returns false when nothing changed and also when there is no row or no wallet list.
bool KtCurrencies::recount(int row)
{
    KtCurrencyDetails *d = detailsAt(row);
    if (!d || !wallets_)
        return false;
    const KtWallets::balanceTotalS total = wallets_->totalBalance(d->type_, d->minAccountBalance_);
    bool changed = false;
    // A total that changes from unknown to a known figure with the same number counts as a change,
    // hence the state.
    auto differs = [](const KtAmount &a, const KtAmount &b) { return a.value != b.value || a.state != b.state; };
    if (differs(total.fullAmount, d->totalFullAmount_)) {
        d->totalFullAmount_ = total.fullAmount;
        emit d->totalFullAmountChanged();
        // The fiat figure is derived from the amount, so its followers must hear of it at the same
        // time.
        emit d->fiatFullAmountChanged();
        changed = true;
    }
    if (differs(total.availableAmount, d->totalAvailableAmount_)) {
        d->totalAvailableAmount_ = total.availableAmount;
        emit d->totalAvailableAmountChanged();
        emit d->fiatAvailableAmountChanged();
        changed = true;
    }
    return changed;
}

void KtCurrencies::onWalletsInserted(const QModelIndex &parent, int first, int last)
{
    if (!wallets_)
        return;
    QList<int> usedRows, recountRows;
    for (int w = first; w <= last; ++w) {
        const QModelIndex wallet = wallets_->index(w, 0, parent);
        const int row = rowOfWalletType(KtInfo::WalletTypeE(wallets_->data(wallet, KtWallets::kWalletTypeRole).toUInt()));
        KtCurrencyDetails *d = detailsAt(row);
        if (!d)
            continue;
        // The first wallet of a currency marks it as used; onWalletsRemoved takes the mark back
        // with the last one.
        if (!d->used_) {
            d->used_ = true;
            emit d->usedChanged();
            appendOnce(usedRows, row);
        }
        // Brought to upper case so that one address written in two ways is listed once.
        // onWalletsAboutToBeRemoved has to use the same form to find it again.
        const QString address = wallets_->data(wallet, KtWallets::kPublicAddressRole).toString().toUpper();
        if (!d->availableWallets_.contains(address)) {
            d->availableWallets_.append(address);
            emit d->availableWalletsChanged();
        }
        appendOnce(recountRows, row);
    }
    // Counting waits until all new wallets have been seen: ten wallets of one currency lead to one
    // recount.
    for (int row : std::as_const(recountRows))
        recount(row);
    notifyRowsChanged(recountRows, {TotalFullAmountRole, TotalAvailableAmountRole, FiatFullAmountRole, FiatAvailableAmountRole});
    notifyRowsChanged(usedRows, {UsedRole});
}

void KtCurrencies::onWalletsAboutToBeRemoved(const QModelIndex &parent, int first, int last)
{
    if (!wallets_)
        return;
    // The wallets can still be read at this point, and no longer once they are removed. Their
    // types and currency rows are therefore kept in removedWalletTypes_ and rowsToRecount_ for
    // onWalletsRemoved, since the sums can only be taken after the removal.
    QList<int> noted;
    for (int w = first; w <= last; ++w) {
        const QModelIndex wallet = wallets_->index(w, 0, parent);
        const auto type = KtInfo::WalletTypeE(wallets_->data(wallet, KtWallets::kWalletTypeRole).toUInt());
        appendOnce(removedWalletTypes_, type);
        const int row = rowOfWalletType(type);
        KtCurrencyDetails *d = detailsAt(row);
        if (!d)
            continue;
        appendOnce(noted, row);
        if (d->availableWallets_.removeOne(
                wallets_->data(wallet, KtWallets::kPublicAddressRole).toString().toUpper()))
            emit d->availableWalletsChanged();
    }
    rowsToRecount_ = noted;
}

void KtCurrencies::onWalletsRemoved(const QModelIndex &, int, int)
{
    QList<int> unused;
    for (KtInfo::WalletTypeE type : std::as_const(removedWalletTypes_)) {
        const int row = indexOfType(type);
        KtCurrencyDetails *d = detailsAt(row);
        // The wallet list no longer holds the removed rows, so an empty result means that the last
        // wallet of this type is gone.
        if (wallets_ && wallets_->rowsOfType(type).isEmpty() && d && d->used_) {
            d->used_ = false;
            emit d->usedChanged();
            unused.append(row);
        }
    }
    // These are rows of currencies, not of wallets, so removing the wallets has not shifted them.
    for (int row : std::as_const(rowsToRecount_))
        recount(row);
    removedWalletTypes_.clear();
    notifyRowsChanged(unused, {UsedRole});
    notifyRowsChanged(rowsToRecount_, {TotalFullAmountRole, TotalAvailableAmountRole, FiatFullAmountRole, FiatAvailableAmountRole});
    // Cleared only after the announcement above has used the list, so that the next removal starts
    // from nothing.
    rowsToRecount_.clear();
}

void KtCurrencies::onWalletDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &walletRoles)
{
    if (!wallets_)
        return;
    // In Qt an empty list of roles means that anything may have changed, so it goes on to the
    // recount. Otherwise only the two amounts and the hidden mark can affect a total.
    if (!walletRoles.isEmpty() && !walletRoles.contains(KtWallets::kFullAmountRole)
        && !walletRoles.contains(KtWallets::kAvailableAmountRole) && !walletRoles.contains(KtWallets::kHiddenRole))
        return;
    QList<int> noted;
    for (int w = topLeft.row(); w <= bottomRight.row(); ++w) {
        const QModelIndex wallet = wallets_->index(w, 0, topLeft.parent());
        const int row = rowOfWalletType(KtInfo::WalletTypeE(wallets_->data(wallet, KtWallets::kWalletTypeRole).toUInt()));
        if (row >= 0)
            appendOnce(noted, row);
    }
    for (int row : std::as_const(noted))
        recount(row);
    notifyRowsChanged(noted, {TotalFullAmountRole, TotalAvailableAmountRole, FiatFullAmountRole, FiatAvailableAmountRole});
}

void KtCurrencies::onWalletDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    // The empty list makes the method above treat the change as one that may concern every role.
    onWalletDataChanged(topLeft, bottomRight, {});
}

void KtCurrencies::recountAllTotals()
{
    if (!wallets_)
        return;
    // Each currency that has wallets is counted once, however many wallets it has.
    QList<int> noted;
    for (int w = 0; w < wallets_->rowCount(); ++w) {
        const int row =
            rowOfWalletType(KtInfo::WalletTypeE(wallets_->data(wallets_->index(w, 0), KtWallets::kWalletTypeRole).toUInt()));
        if (row >= 0)
            appendOnce(noted, row);
    }
    for (int row : std::as_const(noted))
        recount(row);
    // All rows are announced, those without wallets too, whether or not their sums changed.
    if (!rows_.isEmpty())
        emit dataChanged(index(0, 0), index(int(rows_.size()) - 1, 0),
            {TotalFullAmountRole, TotalAvailableAmountRole, FiatFullAmountRole, FiatAvailableAmountRole});
    for (KtCurrencyDetails *d : std::as_const(rows_)) {
        emit d->totalFullAmountChanged();
        emit d->totalAvailableAmountChanged();
        emit d->fiatFullAmountChanged();
        emit d->fiatAvailableAmountChanged();
    }
}

// ---- network status ----

void KtCurrencies::updateNetworkStatus(const NetworkOutcomes &outcomes)
{
    // Treats every network in the outcomes as changed.
    updateNetworkStatus(outcomes, outcomes.keys());
}

void KtCurrencies::updateNetworkStatus(const NetworkOutcomes &outcomes, const QList<KtInfo::WalletTypeE> &changedTypes)
{
    // The whole set is kept, although only the rows of the changed types are brought up to date
    // below.
    networkOutcomes_ = outcomes;
    QList<int> noted;
    for (const KtInfo::WalletTypeE type : changedTypes) {
        const auto it = outcomes.constFind(type);
        // A type named as changed but without outcomes keeps its present status.
        if (it == outcomes.cend())
            continue;
        int good = 0, failed = 0;
        QList<quint32> codes;
        for (const auto &outcome : it.value()) {
            if (outcome.first == KtInfo::NS_OK) {
                ++good;
                continue;
            }
            ++failed;
            // Each error code is kept once, in the order of its first appearance. The same codes
            // in another order therefore count as a change below.
            appendOnce(codes, quint32(outcome.second));
        }
        const int row = indexOfType(it.key());
        KtCurrencyDetails *d = detailsAt(row);
        if (!d)
            continue;
        // Two good outcomes and one failed give Limited, three failed give Failed. An empty list
        // has no failure in it and counts as OK.
        const KtInfo::NetworkStatusE status = failed == 0 ? KtInfo::NS_OK : good == 0 ? KtInfo::NS_Failed : KtInfo::NS_Limited;
        bool changed = false;
        if (store(d->networkStatus_, status)) {
            emit d->networkStatusChanged();
            changed = true;
        }
        // Compared apart from the status, as a network can stay Limited while the reason changes.
        if (store(d->networkErrors_, codes)) {
            emit d->networkErrorChanged();
            changed = true;
        }
        if (changed)
            appendOnce(noted, row);
    }
    notifyRowsChanged(noted, {NetworkStatusRole, NetworkErrorRole});
}
