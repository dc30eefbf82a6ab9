/*
 * Answers role lookups and row searches over the representative records that KtRecordModel holds,
 * and keeps three flags beside them for views. The field method turns one record into the value of
 * a role, while rowOf goes the other way, from an id or key text to a row. The flags are atomics,
 * so they are read without the row lock, and their change signals depend on the helper reporting a
 * change.
 */
#include "models/KtDelegatedReps.h"

#include "models/BusyState.h"

#include <QMutexLocker>

namespace {

QHash<int, QByteArray> dRepRoles()
{
    return {
        {KtDelegatedReps::IdRole, "id"},
        {KtDelegatedReps::PaymentAddressRole, "paymentAddress"},
        {KtDelegatedReps::GivenNameRole, "givenName"},
        {KtDelegatedReps::ObjectivesRole, "objectives"},
        {KtDelegatedReps::MotivationsRole, "motivations"},
        {KtDelegatedReps::QualificationsRole, "qualifications"},
        {KtDelegatedReps::ImageUrlRole, "imageUrl"},
        {KtDelegatedReps::DepositRole, "deposit"},
        {KtDelegatedReps::PowerRole, "power"},
        {KtDelegatedReps::ActiveRole, "active"},
        {KtDelegatedReps::DelegatedRepresentativeRole, "delegatedRepresentative"},
    };
}

} // namespace

QVariant KtDelegatedReps::field(const KtInfo::dRepInfoS &rep, int role) const
{
    switch (role) {
    case KtDelegatedReps::IdRole:
        return rep.id;
    case KtDelegatedReps::PaymentAddressRole:
        return rep.paymentAddress;
    case KtDelegatedReps::GivenNameRole:
        return rep.givenName;
    case KtDelegatedReps::ObjectivesRole:
        return rep.objectives;
    case KtDelegatedReps::MotivationsRole:
        return rep.motivations;
    case KtDelegatedReps::QualificationsRole:
        return rep.qualifications;
    case KtDelegatedReps::ImageUrlRole:
        return rep.imageUrl;
    case KtDelegatedReps::DepositRole:
        // Wrapped explicitly so that the variant holds an unsigned 64-bit number; numericRoles
        // names this role and the power role.
        return QVariant::fromValue<quint64>(rep.deposit);
    case KtDelegatedReps::PowerRole:
        return QVariant::fromValue<quint64>(rep.amount);
    case KtDelegatedReps::ActiveRole:
        return rep.active;
    case KtDelegatedReps::DelegatedRepresentativeRole:
        // The key bytes leave as lower-case hexadecimal, the form delegatedRepresentative builds
        // too, so the two texts can be compared directly.
        return QString::fromLatin1(rep.hash.toHex());
    default:
        return {};
    }
}

KtDelegatedReps::KtDelegatedReps(KtInfo::WalletTypeE walletType, QObject *parent)
    : KtRecordModel(dRepRoles(), IdRole, DelegatedRepresentativeRole, parent)
    , walletType_(walletType)
{
    // Keeps the QML engine from deleting the model when QML gets hold of it.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
}

KtDelegatedReps::~KtDelegatedReps() = default;

int KtDelegatedReps::rowOf(int role, const QVariant &value) const
{
    QMutexLocker locker(&lock_);
    if (role == IdRole) {
        const QString id = value.toString();
        for (int row = 0; row < rows_.size(); ++row) {
            if (rows_[row].id == id)
                return row;
        }
    } else if (role == DelegatedRepresentativeRole) {
        // Decoded once and compared as bytes, which is why upper and lower case find the same row.
        const QByteArray key = QByteArray::fromHex(value.toString().toLatin1());
        for (int row = 0; row < rows_.size(); ++row) {
            if (rows_[row].hash == key)
                return row;
        }
    }
    return -1;
}

QString KtDelegatedReps::delegatedRepresentative(KtInfo::DRepTypeE type) const
{
    QByteArray key(29, '\0');
    // The 29 bytes become 58 characters: a type with the value 2 gives 02 followed by 56 zeros.
    key[0] = char(quint8(type));
    return QString::fromLatin1(key.toHex());
}

void KtDelegatedReps::setRefreshing(bool up)
{
    if (countRequest(refreshCount_, up))
        emit refreshingChanged();
}

void KtDelegatedReps::setErrorFetching(bool value)
{
    if (storeFlag(errorFetching_, value))
        emit errorFetchingChanged();
}

void KtDelegatedReps::rowsChanged()
{
    // Reads rows_ without taking lock_ here. The stored copy lets isEmpty() answer without the
    // lock as well.
    const bool empty = rows_.isEmpty();
    if (storeFlag(isEmpty_, empty))
        emit isEmptyChanged();
}
