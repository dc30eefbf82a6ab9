/*
 * Supplies the rows of a stake pool list to views by role and converts retirement epochs into
 * calendar times. The base model holds the rows and asks field for one value of one pool; the two
 * retirement time roles are computed from the stored epoch through epochTime on each read. The
 * wallet type given at construction selects the chain's epoch base and cannot change afterwards.
 * When the rows change, rowsChanged brings the isEmpty flag up to date.
 */
#include "models/KtStakePools.h"

#include "models/BusyState.h"

namespace {

// Seconds since the Unix epoch at the start of epoch 0 of Cardano and of the other chains.
constexpr quint64 kCardanoEpochBase = 1506203091;
constexpr quint64 kOtherEpochBase = 1563999616;
constexpr quint64 kEpochSeconds = 432000;

QHash<int, QByteArray> poolRoles()
{
    return {
        {KtStakePools::NameRole, "name"},
        {KtStakePools::DescriptionRole, "description"},
        {KtStakePools::TickerRole, "ticker"},
        {KtStakePools::IdRole, "id"},
        {KtStakePools::HashRole, "hash"},
        {KtStakePools::FixedCostRole, "fixedCost"},
        {KtStakePools::MarginRole, "margin"},
        {KtStakePools::PledgeRole, "pledge"},
        {KtStakePools::RetirementAnnouncedRole, "retirementAnnounced"},
        {KtStakePools::RetirementAnnouncedTimeRole, "retirementAnnouncedTime"},
        {KtStakePools::RetirementEffectiveRole, "retirementEffective"},
        {KtStakePools::RetirementEffectiveTimeRole, "retirementEffectiveTime"},
        {KtStakePools::ActiveStakeRole, "activeStake"},
        {KtStakePools::SaturationLevelRole, "saturationLevel"},
    };
}

} // namespace

KtStakePools::KtStakePools(KtInfo::WalletTypeE walletType, QObject *parent)
    : KtRecordModel(poolRoles(), NameRole, SaturationLevelRole, parent)
    , walletType_(walletType)
{
    // Keeps the QML engine from garbage-collecting a model that the program owns.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
}

KtStakePools::~KtStakePools() = default;

QDateTime KtStakePools::epochTime(quint32 epoch) const
{
    const quint64 base = walletType_ == KtInfo::WT_cardano ? kCardanoEpochBase : kOtherEpochBase;
    // The epoch is widened before the multiplication because 32 bits would overflow from epoch
    // 9943 on. For Cardano, epoch 100 gives 100 * 432000 + 1506203091 = 1549403091.
    return QDateTime::fromSecsSinceEpoch(qint64(quint64(epoch) * kEpochSeconds + base));
}

QVariant KtStakePools::field(const KtInfo::stakePoolInfoS &pool, int role) const
{
    switch (role) {
    case NameRole:
        return pool.name;
    case DescriptionRole:
        return pool.description;
    case TickerRole:
        return pool.ticker;
    case IdRole:
        return pool.id;
    case HashRole:
        return pool.hash;
    case FixedCostRole:
        return QVariant::fromValue<qulonglong>(pool.fixedCost);
    case MarginRole:
        return QVariant::fromValue<qulonglong>(pool.margin);
    case PledgeRole:
        return QVariant::fromValue<qlonglong>(pool.pledge);
    case RetirementAnnouncedRole:
        return QVariant::fromValue<uint>(pool.retirementAnnounced);
    case RetirementAnnouncedTimeRole:
        // An epoch of 0 yields the chain's first moment, not a null time.
        return epochTime(pool.retirementAnnounced);
    case RetirementEffectiveRole:
        return QVariant::fromValue<uint>(pool.retirementEffective);
    case RetirementEffectiveTimeRole:
        return epochTime(pool.retirementEffective);
    case ActiveStakeRole:
        return QVariant::fromValue<qulonglong>(pool.activeStake);
    case SaturationLevelRole:
        return QVariant::fromValue<qulonglong>(pool.saturationLevel);
    default:
        return {};
    }
}

void KtStakePools::rowsChanged()
{
    // The flag is stored before the signal goes out, so a handler that reads isEmpty() sees the
    // new value.
    if (storeFlag(isEmpty_, rows_.isEmpty()))
        emit isEmptyChanged();
}
