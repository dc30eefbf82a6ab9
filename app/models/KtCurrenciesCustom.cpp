// The user's own currencies: custom tokens (their wallet types, records, rows and settings
// entries), the currencies of user-added networks as the custom-network model registers them, the
// import and export of the custom tokens and of the shown-currency choices, and the searches of
// the backend's token directory (the candidates the wallets hold, and where a token can be sent).

#include "models/KtCurrencies.h"

#include "bridge/KtLib.h"
#include "models/KtCurrencyDetails.h"
#include "models/KtFiatCurrencies.h"
#include "models/KtWallets.h"
#include "services/KtSettings.h"
#include "types/FullTypeText.h"
#include "types/Multipliers.h"
#include "types/SettingsKeyParts.h"
#include "types/WalletTypeTable.h"

#include <QJsonValue>
#include <QReadLocker>
#include <QRegularExpression>
#include <QWriteLocker>

#include <algorithm>

namespace {

// The flag bit together with the kind bits makes up kKindBits: 0x20000000 | 0x1E000000 =
// 0x3E000000. A change to one of these masks has to be carried into the others.
constexpr quint32 kCustomListTokenFlag = 0x20000000;
constexpr quint32 kCustomListTokenKind = 0x1E000000;
constexpr quint32 kKindBits = 0x3E000000;
// This bit is cleared before a network type is used to pick an icon or is compared with BT_bnb, so
// types that differ in nothing but this bit are treated alike there.
constexpr quint32 kCustomListVariantFlag = 0x40000000;
constexpr quint32 kCustomListFamily = 0x1FE0000;
// Token indexes run from 0 to 4095. insertCurrency measures an allocated type against this limit
// before it stores anything under it.
constexpr quint32 kTokenIndexLimit = 4096;
constexpr int kMaxDecimalPlaces = 76; // 10^77 does not fit a signed 256-bit amount
constexpr uchar kCustomListNoDevice = 0xFF;

// These three roots are joined with further key parts by dots, so a name used as a key part has to
// go through escapeKeyPart first.
const QString kCustomRoot = QStringLiteral("programSettings.customCurrencies");
const QString kAvailableRoot = QStringLiteral("programSettings.availableCurrencies");
const QString kFavoriteRoot = QStringLiteral("programSettings.favoriteCurrencies");
const QString kLegacyGroup = QStringLiteral("erc20");
// Separates the fields of a stored token: short name, address, multiplier. saveCustomCurrency
// writes it; importCustomCurrencies and removeLegacyEntries split on it.
const QString kFieldSeparator = QStringLiteral(";;");

// "0xAbC1" and "0XAbC1" both give "AbC1". The case of the remaining digits is kept, which is why
// addresses are compared without regard to case.
QString customWithoutHexPrefix(const QString& address)
{
    return address.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) ? address.mid(2) : address;
}

bool customIsEvmFamily(quint32 type)
{
    const KtInfo::BaseTypeE base = baseType(type);
    return base == KtInfo::BT_ethereum || base == KtInfo::BT_ethereumCustom;
}

// The token kind of a type (flag and kind bits), 0 for a type without one.
KtInfo::CustomizableCurrencyTypeE kindOf(quint32 type)
{
    // Both parts are needed: the flag with no kind bits, or kind bits without the flag, count as
    // no token kind.
    if ((type & kCustomListTokenFlag) == 0 || (type & kCustomListTokenKind) == 0)
        return KtInfo::CCT_None;
    // The flag bit stays in the result, so the value can be compared directly with the enum and
    // joined to a network type with a bitwise or.
    return KtInfo::CustomizableCurrencyTypeE(type & kKindBits);
}

// The kinds arrive as variants, so the comparison is made on their unsigned values rather than on
// the enum type.
bool listsKind(const QVariantList &kinds, KtInfo::CustomizableCurrencyTypeE kind)
{
    return std::any_of(kinds.cbegin(), kinds.cend(), [kind](const QVariant &k) { return k.toUInt() == quint32(kind); });
}

// Stores the type in the variant as a plain unsigned number, not as an enum, so that the maps
// handed out hold values that toUInt reads back unchanged.
QVariant customUnsignedType(quint32 type)
{
    return QVariant::fromValue<uint>(type);
}

// A settings group of stored tokens as (network, token kind, network id); the kind is 0 for a group
// that names no token kind.
struct tokenGroupS {
    // The defaults stand for a group that could not be read. Callers test customType against
    // CCT_None, which covers both that case and a group naming a network without a token kind.
    KtInfo::WalletTypeE parent = KtInfo::WT_err_walletType;
    KtInfo::CustomizableCurrencyTypeE customType = KtInfo::CCT_None;
    QString networkId;
};

tokenGroupS resolveGroup(const QString &group)
{
    tokenGroupS resolved;
    // The older group has a fixed name in place of a type text, so its network and kind are set by
    // hand and the network id stays empty.
    if (group.compare(kLegacyGroup, Qt::CaseInsensitive) == 0) {
        resolved.parent = KtInfo::WT_ethereum;
        resolved.customType = KtInfo::CCT_Erc20;
        return resolved;
    }
    const KtInfo::walletTypeWithAddressS parsed = fullTypeFromString(group);
    if (parsed.walletType == KtInfo::WT_err_walletType)
        return resolved;
    // One parsed type carries the network and the token kind in different bits, so it is split
    // here into its two halves.
    resolved.parent = parentType(quint32(parsed.walletType));
    resolved.customType = kindOf(quint32(parsed.walletType));
    resolved.networkId = parsed.network;
    return resolved;
}

// The decimal places of a stored multiplier text, -1 unless it is a power of ten in decimal.
int decimalsOfMultiplierText(const QString &text)
{
    // "1000000" has seven characters and gives 6, "1" gives 0, while an empty text, "1e6" or
    // "2000" gives -1. No upper limit is applied here; insertCurrency checks the range.
    static const QRegularExpression powerOfTenText(QStringLiteral("^10*$"));
    return powerOfTenText.match(text).hasMatch() ? int(text.size()) - 1 : -1;
}

} // namespace

// ---- custom currencies ----

KtInfo::WalletTypeE KtCurrencies::allocateTokenType(
    KtInfo::WalletTypeE parent, KtInfo::CustomizableCurrencyTypeE customType) const
{
    // The table is read under the lock for the whole search for a free type. The leading :: in the
    // call below picks the free function; without it the name would resolve to this method.
    QReadLocker locker(&infoLock_);
    return ::allocateTokenType(currencyInfo_, parentType(quint32(parent)), customType);
}

KtInfo::ErrorCodeE KtCurrencies::addCustomCurrency(KtInfo::WalletTypeE parentType, KtInfo::CustomizableCurrencyTypeE customType,
    const QString &name, const QString &shortName, const QString &address, int decimalPlaces)
{
    // The last argument marks this as no import: a token whose address is already present is
    // refused instead of updated, and customCurrencyAdded is emitted on success.
    return insertCurrency(parentType, customType, name, shortName, address, decimalPlaces, false, QString(), QDateTime(), false);
}

KtInfo::ErrorCodeE KtCurrencies::changeCustomCurrency(KtInfo::WalletTypeE walletType, const QString &name,
    const QString &shortName, const QString &address, int decimalPlaces)
{
    return changeCustomCurrency(walletType, name, shortName, address, decimalPlaces, false);
}

KtInfo::ErrorCodeE KtCurrencies::removeCustomCurrency(KtInfo::WalletTypeE walletType)
{
    return removeCustomCurrency(walletType, false);
}

// Adds a token to the network `type`, or registers `type` itself as a network when isNetwork is
// set. Checks come first, then the record, the row with its settings entry, and last the requests
// for wallets, fees and exchange data. For a token, `type` must be the network's own type, because
// the duplicate scan compares it with the parent type of the records. With `importing`, a token
// already there is changed instead and no customCurrencyAdded is emitted.
KtInfo::ErrorCodeE KtCurrencies::insertCurrency(KtInfo::WalletTypeE type, KtInfo::CustomizableCurrencyTypeE customType,
    QString name, QString shortName, QString address, int decimalPlaces, bool isNetwork, QString networkId,
    QDateTime lastUsed, bool importing)
{
    currencyInfoS parentRecord;
    const bool parentKnown = currencyRecord(type, &parentRecord);
    // A token needs a known network that accepts its kind. A network being registered has no
    // record yet, so it passes by this check.
    if (!isNetwork && (!parentKnown || !listsKind(parentRecord.availableCustomTypes, customType)))
        return KtInfo::EC_BAD_CURRENCY;
    // The template supplies fee settings and token kinds. A new network borrows them from
    // Ethereum, a token takes them from its own network.
    currencyInfoS templ;
    if (isNetwork)
        currencyRecord(KtInfo::WT_ethereum, &templ);
    else if (parentKnown)
        templ = parentRecord;
    // The precision of this kind is fixed, so the caller's value is replaced. Doing it before the
    // range check means an odd value passed for such a token does not make the call fail.
    if (customType == KtInfo::CCT_Bep2)
        decimalPlaces = 8;
    if (decimalPlaces < 0 || decimalPlaces > kMaxDecimalPlaces)
        return KtInfo::EC_WRONG_PARAMETER_VALUE;

    KtInfo::WalletTypeE newType = type;
    if (!isNetwork) {
        newType = allocateTokenType(type, customType);
        // The index has twelve bits: a network holding token 4095 of the kind takes no more.
        const quint32 first = quint32(customType) | quint32(parentType(quint32(type)));
        // The allocated type minus the type with index 0 is the token's index: 4095 is accepted,
        // 4096 is refused. The subtraction is unsigned, so a type below `first` wraps to a large
        // number and is refused too.
        if (quint32(newType) - first >= kTokenIndexLimit)
            return KtInfo::EC_INSUFFICIENT_MEMORY;
    }
    // The prefix is dropped on the EVM chains alone; an address of another chain is stored exactly
    // as given.
    const QString stored = customIsEvmFamily(quint32(type)) ? customWithoutHexPrefix(address) : address;

    if (!isNetwork) {
        // The scan works on its own copy of the table, so no lock is held while
        // changeCustomCurrency writes to the real one.
        const CurrencyInfoTable table = currencyInfo();
        QList<KtInfo::WalletTypeE> keys = table.keys();
        // Sorting by type makes the outcome repeatable: when one record clashes by name and
        // another by address, the one with the lower type decides which result the caller gets.
        std::sort(keys.begin(), keys.end(), [](KtInfo::WalletTypeE a, KtInfo::WalletTypeE b) { return quint32(a) < quint32(b); });
        for (KtInfo::WalletTypeE k : std::as_const(keys)) {
            // The network is its own parent, so its record is compared as well and a token cannot
            // take both its name and its short name.
            if (parentType(quint32(k)) != type)
                continue;
            const currencyInfoS &other = table[k];
            if (other.currencyAddress.compare(stored, Qt::CaseInsensitive) == 0) {
                // Importing the same export twice therefore updates the tokens instead of failing
                // on each address that is already present.
                if (importing)
                    return changeCustomCurrency(k, name, shortName, address, decimalPlaces, false);
                return KtInfo::EC_DF_NAME_ALREADY_EXISTS;
            }
            // Both texts have to match: two tokens called "Coin" with the short names "AAA" and
            // "BBB" do not clash here.
            if (other.name.compare(name, Qt::CaseInsensitive) == 0 && other.shortName.compare(shortName, Qt::CaseInsensitive) == 0)
                return KtInfo::EC_FILE_ALREADY_EXISTS;
        }
    }

    currencyInfoS info;
    info.name = name;
    info.shortName = shortName;
    // The icon follows the network, not the token, and ignores the variant bit.
    const KtInfo::WalletTypeE iconType
        = KtInfo::WalletTypeE(quint32(parentType(quint32(newType))) & ~kCustomListVariantFlag);
    // An entry with a contract address is told apart from the network's own coin by this ending: a
    // network ticker "abc" gives "abc_token".
    const QString suffix = address.isEmpty() ? QString() : QStringLiteral("_token");
    currencyInfoS iconRecord;
    // Without a record for the icon type, its lower-case type text serves as the ticker.
    info.fontTicker = currencyRecord(iconType, &iconRecord)
        ? iconRecord.fontTicker + suffix
        : fullTypeString(KtInfo::walletTypeWithAddressS(iconType, QString(), QString())).toLower() + suffix;
    info.currencyAddress = stored;
    info.multiplier = powerOfTen(decimalPlaces);
    info.hasGasLimit = templ.hasGasLimit;
    info.feeType = templ.feeType;
    info.isEnabled = true;
    info.newEnabled = true;
    info.customType = customType;
    info.group = customGroupOfType(quint32(newType));
    // Token kinds are kept on networks alone; on a token the list stays empty, as nothing can be
    // added beneath it.
    if (isNetwork)
        info.availableCustomTypes = templ.availableCustomTypes;
    // For a token the networkId argument is not used: the id comes from the network's record, so
    // both agree and the settings keys built from them match.
    info.networkId = isNetwork ? networkId : templ.networkId;
    storeCurrencyRecord(newType, info);

    // The details are made before the views hear of a row: a type without a group makes none.
    QHash<KtInfo::WalletTypeE, QDateTime> lastUsedDates{{newType, lastUsed}};
    KtCurrencyDetails *details = createCurrencyDetails(newType, &lastUsedDates);
    // Nothing beneath a fresh entry has been shown yet, so the flag starts cleared.
    if (details->info_.childrenNewEnabled) {
        details->info_.childrenNewEnabled = false;
        emit details->infoChildrenNewEnabledChanged();
    }
    if (details->group() == KtInfo::WG_unknownGroup) {
        details->deleteLater();
        return KtInfo::EC_RECORD_NOT_FOUND;
    }
    // Appending at the end leaves the numbers of the existing rows unchanged. The list may change
    // only between beginInsertRows and endInsertRows, as Qt models require.
    const int row = int(rows_.size());
    beginInsertRows(QModelIndex(), row, row);
    rows_.append(details);
    // Tokens alone are saved at this point; a network gets no entry under the custom token root
    // from here.
    if (!isNetwork)
        saveCustomCurrency(parentType(quint32(type)), details->info_);
    endInsertRows();
    // A new token is shown: its network's row learns that one of its tokens is.
    if (!isNetwork)
        updateChildrenNewEnabled({ KtInfo::WalletTypeE(parentType(quint32(type))) });

    // Tokens that named this one as a transfer target learn its type.
    if (baseType(quint32(type)) != KtInfo::BT_ethereumCustom) {
        for (int r = 0; r < rows_.size(); ++r) {
            KtCurrencyDetails *d = rows_[r];
            const auto found = d->extraInfo_.constFind(QStringLiteral("canTransferTo"));
            if (found == d->extraInfo_.constEnd())
                continue;
            // Variants hand out copies, so the altered map goes back into the list and the list
            // back into extraInfo_. A change made on the copies alone would be lost.
            QVariantList targets = found->toList();
            bool changed = false;
            for (QVariant &target : targets) {
                QVariantMap map = target.toMap();
                // Network, kind and address must all agree: the same address may well exist on
                // another network as a different token.
                if (map.value(QStringLiteral("parentType")).toUInt() != quint32(type)
                    || map.value(QStringLiteral("customType")).toUInt() != quint32(customType)
                    || map.value(QStringLiteral("address")).toString().compare(address, Qt::CaseInsensitive) != 0)
                    continue;
                map.insert(QStringLiteral("type"), customUnsignedType(quint32(newType)));
                target = map;
                changed = true;
            }
            if (!changed)
                continue;
            d->extraInfo_.insert(QStringLiteral("canTransferTo"), targets);
            emit dataChanged(index(r, 0), index(r, 0), {ExtraInfoRole});
            emit d->extraInfoChanged();
        }
    }

    const KtInfo::walletTypeWithAddressS identity(newType, details->info_.currencyAddress, details->info_.networkId);
    // While currentDevice reports 0xFF, the new type is left without a request for wallets; the
    // row itself exists either way.
    if (lib_ && lib_->currentDevice() != kCustomListNoDevice && wallets_)
        wallets_->addWalletsOfNewTypes({newType});
    if (lib_) {
        lib_->MinMaxFees({newType});
        lib_->CurrencyExtraInfo({newType}, false);
    }
    requestExchangeDetails(indexOfType(KtInfo::WalletTypeE(selectedType_)), {identity});
    // The network's own transfer targets suggest that its tokens may have some too, so the
    // directory is asked about this contract. The search is marked internal: its answer goes
    // through onTokenSearchFilled, which writes canTransferTo into the new row.
    if (const KtCurrencyDetails *network = detailsAt(indexOfType(type))) {
        const QVariantList targets = network->extraInfo_.value(QStringLiteral("canTransferTo")).toList();
        if (!targets.isEmpty() && lib_) {
            KtInfo::fullCustomTypeS key;
            key.type = int(type);
            key.kind = customType;
            lib_->TokenSearch(key, {address}, {}, QString(), true);
            // onTokenSearchFilled takes one off this counter per answer, so a TokenSearch without
            // this step would upset the moment at which missingTokensChanged is emitted.
            ++pendingTokenSearches_;
        }
    }
    if (!importing)
        emit customCurrencyAdded(identity);
    return KtInfo::EC_NO_ERROR;
}

// Rewrites name, short name, address and decimals of an existing entry while its type stays the
// same. `unchecked` leaves out the test for a token kind and the duplicate tests; the decimal
// range and the presence of a record and a row are tested regardless.
KtInfo::ErrorCodeE KtCurrencies::changeCustomCurrency(KtInfo::WalletTypeE walletType, const QString &name,
    const QString &shortName, const QString &address, int decimalPlaces, bool unchecked)
{
    // The old record is kept for the whole call: its name is part of the settings key that has to
    // be removed further down.
    currencyInfoS old;
    if (!currencyRecord(walletType, &old))
        return KtInfo::EC_RECORD_NOT_FOUND;
    const KtInfo::WalletTypeE network = parentType(quint32(walletType));
    if (!unchecked) {
        currencyInfoS parent;
        if (old.customType == KtInfo::CCT_None || !currencyRecord(network, &parent) || parent.availableCustomTypes.isEmpty())
            return KtInfo::EC_BAD_CURRENCY;
    }
    if (decimalPlaces < 0 || decimalPlaces > kMaxDecimalPlaces)
        return KtInfo::EC_WRONG_PARAMETER_VALUE;
    const QString stored = customWithoutHexPrefix(address);
    if (!unchecked) {
        const CurrencyInfoTable table = currencyInfo();
        // Two passes rather than one: an address clash anywhere in the network is reported ahead
        // of a name clash, whatever order the table yields its records in. The entry itself is
        // left out, so saving it unaltered is no clash.
        for (auto it = table.cbegin(); it != table.cend(); ++it) {
            if (it.key() == walletType || parentType(quint32(it.key())) != network)
                continue;
            if (it->currencyAddress.compare(stored, Qt::CaseInsensitive) == 0)
                return KtInfo::EC_DF_NAME_ALREADY_EXISTS;
        }
        for (auto it = table.cbegin(); it != table.cend(); ++it) {
            if (it.key() == walletType || parentType(quint32(it.key())) != network)
                continue;
            if (it->name.compare(name, Qt::CaseInsensitive) == 0 && it->shortName.compare(shortName, Qt::CaseInsensitive) == 0)
                return KtInfo::EC_FILE_ALREADY_EXISTS;
        }
    }
    // The row is looked up before the record is stored, so a type without a row leaves the table
    // as it was.
    const int row = indexOfType(walletType);
    KtCurrencyDetails *d = detailsAt(row);
    if (!d)
        return KtInfo::EC_RECORD_NOT_FOUND;

    currencyInfoS info;
    info.name = name;
    info.shortName = shortName;
    const KtInfo::WalletTypeE iconType = KtInfo::WalletTypeE(quint32(network) & ~kCustomListVariantFlag);
    info.fontTicker = fullTypeString(KtInfo::walletTypeWithAddressS(iconType, QString(), QString())).toLower()
        + (address.isEmpty() ? QString() : QStringLiteral("_token"));
    info.currencyAddress = stored;
    info.multiplier = powerOfTen(decimalPlaces);
    info.hasGasLimit = true;
    info.isEnabled = true;
    info.newEnabled = true;
    info.customType = d->info_.customType;
    info.feeType = KtInfo::FT_Normal;
    info.group = customGroupOfType(quint32(walletType));
    info.isRemoved = false;
    info.needsMinBalance = false;
    info.supportsStaking = false;
    info.childrenNewEnabled = false;
    info.favorite = false;
    storeCurrencyRecord(walletType, info);

    // Roles are gathered while the fields are compared, so the views get a single dataChanged for
    // the row, or none when nothing differs. The objects' own signals are emitted field by field.
    QList<int> roles;
    if (d->info_.name != info.name) {
        d->info_.name = info.name;
        emit d->infoNameChanged();
        emit d->groupNameChanged();
        roles << NameRole << GroupNameRole;
    }
    if (d->info_.shortName != info.shortName) {
        d->info_.shortName = info.shortName;
        emit d->infoShortNameChanged();
        roles.append(ShortNameRole);
    }
    const QString oldAddress = d->info_.currencyAddress;
    if (oldAddress != info.currencyAddress) {
        // The identity contains the address, so the old one has to be built before the row's
        // address is overwritten.
        const KtInfo::walletTypeWithAddressS oldIdentity(walletType, oldAddress, d->info_.networkId);
        d->info_.currencyAddress = info.currencyAddress;
        emit d->infoCurrencyAddressChanged();
        emit d->uniqueIdChanged();
        roles << CurrencyAddressRole << UniqueIdRole;
        const KtInfo::walletTypeWithAddressS newIdentity(walletType, info.currencyAddress, d->info_.networkId);
        // Offers are dropped and asked for again under the new address, since the token is now a
        // different contract.
        removeExchangeOffersTo(newIdentity);
        requestExchangeDetails(indexOfType(KtInfo::WalletTypeE(selectedType_)), {newIdentity});
        // The fiat values are requested for the new identity, with the old one passed along as the
        // one it replaces.
        if (fiat_)
            fiat_->requestFiatValues({newIdentity}, {oldIdentity});
    }
    // Going from 6 to 8 decimals changes the multiplier from 1000000 to 100000000. The same raw
    // total then stands for a hundredth of the coins, so the fiat amounts are announced too
    // although no balance moved.
    if (!(d->info_.multiplier == info.multiplier)) {
        d->info_.multiplier = info.multiplier;
        emit d->infoMultiplierChanged();
        emit d->decimalPlacesChanged();
        // The fiat values divide the totals by the multiplier.
        emit d->fiatFullAmountChanged();
        emit d->fiatAvailableAmountChanged();
        roles << MultiplierRole << DecimalPlacesRole << FiatFullAmountRole << FiatAvailableAmountRole;
    }

    if (settings_) {
        const QString typeKey = QString::fromStdString(
            typeKeyString(quint32(network) | quint32(d->info_.customType), d->info_.networkId.toStdString()));
        // The key contains the name, so a renamed token would otherwise keep its old entry beside
        // the new one. This must come before the save below: with an unchanged name both use the
        // same key, and removing afterwards would delete the fresh value.
        settings_->removeSetting(kCustomRoot + QLatin1Char('.') + typeKey + QLatin1Char('.') + escapeKeyPart(old.name));
        // Entries of the older group are found by contract, so the address from before the change
        // is used.
        if (network == KtInfo::WT_ethereum && d->info_.customType == KtInfo::CCT_Erc20)
            removeLegacyEntries(oldAddress);
    }
    // The row's info is passed because it has the current fields together with the token kind and
    // network id that make up the settings key.
    saveCustomCurrency(network, d->info_);
    if (!roles.isEmpty())
        emit dataChanged(index(row, 0), index(row, 0), roles);
    return KtInfo::EC_NO_ERROR;
}

// Removes an entry from wallets, rows, record table, exchange offers and settings. For a network,
// its tokens are removed first through the same method. `unchecked` skips the test that the entry
// is a token of a network which accepts tokens.
KtInfo::ErrorCodeE KtCurrencies::removeCustomCurrency(KtInfo::WalletTypeE walletType, bool unchecked)
{
    const KtInfo::WalletTypeE network = parentType(quint32(walletType));
    if (!unchecked) {
        currencyInfoS record, parent;
        if (!currencyRecord(walletType, &record) || record.customType == KtInfo::CCT_None
            || !currencyRecord(network, &parent) || parent.availableCustomTypes.isEmpty())
            return KtInfo::EC_BAD_CURRENCY;
    }
    if (network == walletType) {
        // The types are collected before the first removal because each removal changes rows_,
        // which must not happen while it is being walked.
        QList<KtInfo::WalletTypeE> tokens;
        for (const KtCurrencyDetails *d : std::as_const(rows_)) {
            if (d->type_ != walletType && parentType(quint32(d->type_)) == walletType)
                tokens.append(d->type_);
        }
        for (KtInfo::WalletTypeE token : std::as_const(tokens))
            removeCustomCurrency(token, unchecked);
    }
    int row = indexOfType(walletType);
    if (row < 0)
        return KtInfo::EC_RECORD_NOT_FOUND;
    const KtCurrencyDetails *d = rows_[row];
    // Identity, kind and settings key are copied now: the row's object is given up below, but they
    // are still needed afterwards for the offers and the settings.
    const KtInfo::walletTypeWithAddressS identity = identityOf(d);
    const KtInfo::CustomizableCurrencyTypeE customType = d->info_.customType;
    const QString typeKey = QString::fromStdString(
        typeKeyString(quint32(network) | quint32(customType), d->info_.networkId.toStdString()));

    // The wallets go first: their recount announces changes of rows that are all still there.
    if (wallets_)
        wallets_->removeWalletsOfTypes({walletType});
    // The row number is looked up afresh, since the number found before the call into the wallets
    // model may no longer hold.
    row = indexOfType(walletType);
    if (row < 0)
        return KtInfo::EC_RECORD_NOT_FOUND;
    beginRemoveRows(QModelIndex(), row, row);
    // The name is read before the record is erased, as it is needed for the settings key.
    currencyInfoS record;
    currencyRecord(walletType, &record);
    const QString name = record.name;
    eraseCurrencyRecord(walletType);
    // deleteLater puts the deletion off until control returns to the event loop, so the object
    // outlives the signals still being sent here.
    rows_.takeAt(row)->deleteLater();
    endRemoveRows();

    removeExchangeOffersTo(identity);
    if (settings_) {
        settings_->removeSetting(kCustomRoot + QLatin1Char('.') + typeKey + QLatin1Char('.') + escapeKeyPart(name));
        if (network == KtInfo::WT_ethereum && customType == KtInfo::CCT_Erc20)
            removeLegacyEntries(identity.address);
        // The choices are stored under the type without its token index. The index depends on what
        // was free when the token was added, whereas the contract address names the token
        // lastingly.
        const QString shownKey = fullTypeString(
            KtInfo::walletTypeWithAddressS(typeWithoutTokenIndex(quint32(walletType)), identity.address, identity.network));
        settings_->removeSetting(kAvailableRoot + QLatin1Char('.') + shownKey);
        settings_->removeSetting(kFavoriteRoot + QLatin1Char('.') + shownKey);
    }
    emit customCurrencyRemoved(walletType);
    // The network's flag is worked out again after the row is gone, so the removed token no longer
    // counts. For a network there is no parent row to update.
    if (network != walletType)
        updateChildrenNewEnabled({network});
    return KtInfo::EC_NO_ERROR;
}

// Writes a token as one text under its type key and name. With 6 decimals the value is the escaped
// short name, ";;", the address, ";;1000000". importCustomCurrencies reads the same layout back
// and turns the multiplier into decimals with decimalsOfMultiplierText.
void KtCurrencies::saveCustomCurrency(KtInfo::WalletTypeE parentType, const currencyInfoS &record)
{
    if (!settings_)
        return;
    const QString typeKey = QString::fromStdString(
        typeKeyString(quint32(parentType) | quint32(record.customType), record.networkId.toStdString()));
    const QString value = escapeKeyPart(record.shortName) + kFieldSeparator + record.currencyAddress + kFieldSeparator
        + QString::fromStdString(record.multiplier.str(10));
    settings_->writeSetting(kCustomRoot + QLatin1Char('.') + typeKey + QLatin1Char('.') + escapeKeyPart(record.name), value);
}

// Removes the older group's entries for one contract, whatever name they were stored under.
// settings_ must be set: both callers test it before the call.
void KtCurrencies::removeLegacyEntries(const QString &contract)
{
    // The older group is read at every start: an entry left there would bring the token back.
    const QString group = kCustomRoot + QLatin1Char('.') + kLegacyGroup;
    const QStringList keys = settings_->enumerateKeys(group, false);
    for (const QString &key : keys) {
        const QStringList parts = settings_->readSetting(group + QLatin1Char('.') + key, KtInfo::ST_Default)
                                      .toString()
                                      .split(kFieldSeparator, Qt::KeepEmptyParts);
        // An entry with fewer than two fields has no address to compare and stays. The prefix is
        // taken off both sides because an older entry may have been stored with or without it.
        if (parts.size() >= 2
            && customWithoutHexPrefix(parts[1]).compare(customWithoutHexPrefix(contract), Qt::CaseInsensitive)
                == 0)
            settings_->removeSetting(group + QLatin1Char('.') + key);
    }
}

// ---- import and export of the choices ----

QJsonObject KtCurrencies::customCurrenciesJson()
{
    QJsonObject object;
    if (!settings_)
        return object;
    // The first listing asks for the groups below the root, the one inside the loop for the values
    // within a group.
    const QStringList groups = settings_->enumerateKeys(kCustomRoot, true);
    for (const QString &group : groups) {
        if (resolveGroup(group).customType == KtInfo::CCT_None)
            continue;
        const QString groupKey = kCustomRoot + QLatin1Char('.') + group;
        const QStringList keys = settings_->enumerateKeys(groupKey, false);
        // Member names are the group, a dot and the key just as stored, still escaped.
        // importCustomCurrencies relies on that when it splits at the dot.
        for (const QString &key : keys)
            object.insert(group + QLatin1Char('.') + key,
                settings_->readSetting(groupKey + QLatin1Char('.') + key, KtInfo::ST_Default).toString());
    }
    return object;
}

// Reads what customCurrenciesJson produces. An entry that cannot be read is skipped and the rest
// still go in; the result of a single insertion is not reported.
void KtCurrencies::importCustomCurrencies(const QJsonObject &object)
{
    const QStringList members = object.keys();
    for (const QString &member : members) {
        const QStringList keyParts = member.split(QLatin1Char('.'), Qt::KeepEmptyParts);
        const QJsonValue value = object.value(member);
        // Exactly two parts are expected, group and escaped name. A member such as "a.b.c" is
        // passed over, since it is unclear where the name begins.
        if (keyParts.size() != 2 || !value.isString())
            continue;
        const tokenGroupS group = resolveGroup(keyParts[0]);
        if (group.customType == KtInfo::CCT_None)
            continue;
        KtInfo::WalletTypeE parent = group.parent;
        if ((quint32(parent) & kCustomListFamily) == quint32(KtInfo::BT_ethereumCustom)) {
            // Network types are handed out per installation: the id names the network.
            const CurrencyInfoTable table = currencyInfo();
            for (auto it = table.cbegin(); it != table.cend(); ++it) {
                // Only records that are their own parent are considered, so a token of a custom
                // network is not mistaken for the network itself.
                if ((quint32(it.key()) & kCustomListFamily) == quint32(KtInfo::BT_ethereumCustom)
                    && parentType(quint32(it.key())) == it.key() && it->networkId == group.networkId) {
                    parent = it.key();
                    break;
                }
            }
        }
        const QStringList fields = value.toString().split(kFieldSeparator, Qt::KeepEmptyParts);
        // Fields beyond the third are ignored.
        if (fields.size() < 3)
            continue;
        const int decimals = decimalsOfMultiplierText(fields[2]);
        if (decimals < 0)
            continue;
        // The final `true` makes a token that is already present get the imported values, and
        // keeps customCurrencyAdded from being emitted for each entry. The import time is used as
        // the last-used date.
        insertCurrency(parent, group.customType, unescapeKeyPart(keyParts[1]), unescapeKeyPart(fields[0]),
            customWithoutHexPrefix(fields[1]), decimals, false, group.networkId, now(), true);
    }
}

// Yields the shown or hidden choice per currency, either as saved in the settings or as the rows
// have it now. Both use the full type text as key, so importEnabledCurrencies takes either.
QJsonObject KtCurrencies::enabledCurrenciesJson(bool fromSettings)
{
    QJsonObject object;
    if (fromSettings) {
        if (!settings_)
            return object;
        const QStringList keys = settings_->enumerateKeys(kAvailableRoot, false);
        for (const QString &key : keys)
            object.insert(key, settings_->readSetting(kAvailableRoot + QLatin1Char('.') + key, KtInfo::ST_Default).toBool());
        return object;
    }
    for (const KtCurrencyDetails *d : std::as_const(rows_))
        object.insert(fullTypeString(identityOf(d)), d->info_.isEnabled);
    return object;
}

// Marks the wanted state on records and rows, then applies it in one go. importingEnabled_ stays
// set from the first entry until the rows have been announced, so an early return added in between
// would have to clear it.
void KtCurrencies::importEnabledCurrencies(const QJsonObject &object, bool writeSettings)
{
    importingEnabled_ = true;
    QList<int> changed;
    const auto setRecord = [this](KtInfo::WalletTypeE type, bool value) {
        // The lock is held for one record at a time and released before signals are emitted. A
        // type without a record is passed over.
        QWriteLocker locker(&infoLock_);
        const auto record = currencyInfo_.find(type);
        if (record != currencyInfo_.end()) {
            record->isEnabled = value;
            record->newEnabled = value;
        }
    };
    const auto setNewEnabled = [](KtCurrencyDetails *d, bool value) {
        if (d->info_.newEnabled == value)
            return;
        d->info_.newEnabled = value;
        emit d->infoNewEnabledChanged();
    };
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        // Anything but a JSON true counts as hidden, including the text "true" and the number 1.
        const bool value = it.value().isBool() && it.value().toBool();
        const KtInfo::walletTypeWithAddressS identity = fullTypeFromString(it.key());
        if (identity.walletType == KtInfo::WT_err_walletType) {
            // A key that does not parse cannot name a currency, so its stored choice is dropped.
            // This happens even when writeSettings is false.
            if (settings_)
                settings_->removeSetting(kAvailableRoot + QLatin1Char('.') + it.key());
            continue;
        }
        const int row = findCurrencyIdx(identity);
        KtCurrencyDetails *d = detailsAt(row);
        // A readable key without a row is ignored, but its setting is left in place.
        if (!d)
            continue;
        setRecord(d->type_, value);
        if (value != d->info_.isEnabled) {
            if (writeSettings && settings_)
                settings_->writeSetting(kAvailableRoot + QLatin1Char('.') + it.key(), value);
            // A row can come up twice, once through its own entry and again through one of its
            // tokens, yet it is to be announced once.
            if (!changed.contains(row))
                changed.append(row);
            setNewEnabled(d, value);
        }
        if (value && d->type_ != d->parentType()) {
            // A shown token brings its network along.
            const int networkRow = indexOfType(d->parentType());
            KtCurrencyDetails *network = detailsAt(networkRow);
            if (network && !network->info_.isEnabled) {
                if (!changed.contains(networkRow))
                    changed.append(networkRow);
                setRecord(network->type_, true);
                setNewEnabled(network, true);
            }
        }
    }
    // Up to here the rows have merely been marked through newEnabled. The marks are applied once
    // for the whole batch, before the views are told and before the networks' flags are worked
    // out.
    applyNewEnabled();
    notifyRowsChanged(changed, {IsEnabledRole, NewEnabledRole});
    updateChildrenNewEnabledOfRows(changed);
    importingEnabled_ = false;
}

void KtCurrencies::loadEnabledCurrencies()
{
    // The values come from the settings, so they are not written back there.
    importEnabledCurrencies(enabledCurrenciesJson(true), false);
}

// ---- token searches ----

bool KtCurrencies::missingTokenS::sameToken(const missingTokenS &other) const
{
    // Name, short name and decimals do not count: the directory may describe one contract
    // differently, and it is still the same token.
    return parentType == other.parentType && customType == other.customType
        && address.compare(other.address, Qt::CaseInsensitive) == 0;
}

// The keys of these maps are those addMissingTokens reads, so the list can be handed back to it
// whole or in part.
QVariantList KtCurrencies::missingTokens() const
{
    QVariantList list;
    for (const missingTokenS &t : missingTokens_) {
        QVariantMap map;
        map.insert(QStringLiteral("parentType"), customUnsignedType(quint32(t.parentType)));
        map.insert(QStringLiteral("customType"), customUnsignedType(quint32(t.customType)));
        map.insert(QStringLiteral("name"), t.name);
        map.insert(QStringLiteral("shortName"), t.shortName);
        map.insert(QStringLiteral("address"), t.address);
        map.insert(QStringLiteral("decimalPlaces"), t.decimals);
        map.insert(QStringLiteral("supported"), t.supported);
        list.append(map);
    }
    return list;
}

void KtCurrencies::requestTokenSearch(const KtInfo::fullCustomTypeS &type, const QStringList &contracts)
{
    if (!lib_)
        return;
    // The search is marked internal, so the answer updates transfer targets and missing tokens
    // instead of being emitted through tokenSearchFilled.
    lib_->TokenSearch(type, contracts, {}, QString(), true);
    ++pendingTokenSearches_;
}

void KtCurrencies::tokenSearch(KtInfo::WalletTypeE parentType, KtInfo::CustomizableCurrencyTypeE customType,
    const QString &contractAddress, const QStringList &addresses, const QString &nameContains)
{
    // The contract is passed as a list of one even when it is empty. The final `false` sends the
    // answer out through tokenSearchFilled.
    tokenSearchInt(parentType, customType, QStringList{contractAddress}, addresses, nameContains, false);
}

void KtCurrencies::tokenSearchInt(KtInfo::WalletTypeE parentType, KtInfo::CustomizableCurrencyTypeE customType,
    const QStringList &contractAddress, const QStringList &addresses, const QString &nameContains, bool internal)
{
    if (!lib_)
        return;
    KtInfo::fullCustomTypeS key;
    key.type = int(parentType);
    key.kind = customType;
    lib_->TokenSearch(key, contractAddress, addresses, nameContains, internal);
    ++pendingTokenSearches_;
}

void KtCurrencies::tokenSearch2(const KtInfo::walletTypeWithAddressS &type)
{
    // The kind is taken from the type's own bits, so a type without a token kind searches with
    // CCT_None.
    tokenSearch(type.walletType, kindOf(quint32(type.walletType)), type.address);
}

// Turns the directory's type texts into maps of network, kind and address. A text that does not
// parse or whose network has no row is left out.
QVariantList KtCurrencies::canTransferToTargets(const QVariantMap &token) const
{
    QVariantList targets;
    const QStringList texts = token.value(QStringLiteral("canTransferTo")).toStringList();
    for (const QString &text : texts) {
        KtInfo::walletTypeWithAddressS q = fullTypeFromString(text);
        if (q.walletType == KtInfo::WT_err_walletType)
            continue;
        const KtInfo::WalletTypeE network = parentType(quint32(q.walletType));
        // Clearing the variant bit first excludes BT_bnb with and without it.
        if ((quint32(network) & ~kCustomListVariantFlag) == quint32(KtInfo::BT_bnb)
            || indexOfType(network) < 0)
            continue;
        // Contracts are kept without "0x" on the EVM chains: the same form finds the row.
        if (customIsEvmFamily(quint32(q.walletType)))
            q.address = customWithoutHexPrefix(q.address);
        QVariantMap target;
        target.insert(QStringLiteral("parentType"), customUnsignedType(quint32(network)));
        target.insert(
            QStringLiteral("customType"), customUnsignedType(quint32(kindOf(quint32(q.walletType)))));
        target.insert(QStringLiteral("address"), q.address);
        // "type" is set only when the target is already among the rows. Otherwise insertCurrency
        // fills it in once a token with the same network, kind and address is added.
        if (const KtCurrencyDetails *row = detailsAt(findCurrencyIdx(q)))
            target.insert(QStringLiteral("type"), customUnsignedType(quint32(row->type_)));
        targets.append(target);
    }
    return targets;
}

void KtCurrencies::onTokenSearchFilled(
    KtInfo::ErrorCodeE err, const KtInfo::fullCustomTypeS &type, const QVariantList &tokenData, bool internalCall)
{
    // This counts down for failed and external answers too, since each request counted up. It has
    // to come before the tests for zero, or the last answer would not be recognised as the last.
    --pendingTokenSearches_;
    if (!internalCall) {
        emit tokenSearchFilled(err, KtInfo::WalletTypeE(type.type), type.kind, tokenData);
        // The last answer of a detection run came before this one: its announcement is due now.
        if (missingTokensHeldBack_ && pendingTokenSearches_.load() == 0) {
            missingTokensHeldBack_ = false;
            emit missingTokensChanged();
        }
        return;
    }
    if (err == KtInfo::EC_NO_ERROR) {
        const std::string typeKey = typeKeyString(quint32(type.type) | quint32(type.kind), type.network.toStdString());
        for (const QVariant &entry : tokenData) {
            const QVariantMap m = entry.toMap();
            // The identity is built as text, type key, "~" and contract, and then parsed, so it
            // has the form findCurrencyIdx looks for.
            KtInfo::walletTypeWithAddressS r = fullTypeFromString(
                QString::fromStdString(typeKey) + QLatin1Char('~') + m.value(QStringLiteral("contractAddress")).toString());
            if (customIsEvmFamily(quint32(r.walletType)))
                r.address = customWithoutHexPrefix(r.address);
            const QVariantList targets = canTransferToTargets(m);
            const int row = findCurrencyIdx(r);
            // An answer without targets leaves the targets already stored on the row as they are.
            if (!targets.isEmpty() && row >= 0) {
                KtCurrencyDetails *d = rows_[row];
                d->extraInfo_.insert(QStringLiteral("canTransferTo"), targets);
                emit dataChanged(index(row, 0), index(row, 0), {ExtraInfoRole});
                emit d->extraInfoChanged();
            }
            missingTokenS candidate;
            candidate.parentType = KtInfo::WalletTypeE(type.type);
            candidate.customType = type.kind;
            candidate.name = m.value(QStringLiteral("name")).toString();
            candidate.shortName = m.value(QStringLiteral("shortName")).toString();
            candidate.address = r.address;
            candidate.decimals = m.value(QStringLiteral("decimals")).toInt();
            // An entry with neither name nor short name cannot be offered to the user. The test
            // comes after the transfer targets, which such an entry may still have supplied.
            if (candidate.name.isEmpty() && candidate.shortName.isEmpty())
                continue;
            candidate.supported = m.value(QStringLiteral("supported")).toBool();
            // Several wallets may hold the same token, so it can arrive in more than one answer
            // but is kept once.
            const bool known = std::any_of(foundTokens_.cbegin(), foundTokens_.cend(),
                [&candidate](const missingTokenS &t) { return t.sameToken(candidate); });
            if (!known)
                foundTokens_.append(candidate);
        }
    }
    // This runs after an error as well: a failed answer can be the last one outstanding, and the
    // tokens found by the others still have to be announced.
    publishMissingTokens();
}

// Brings missingTokens_ in line with the rows: a found token that has a row is taken out, one
// without a row is added unless already there. It goes through foundTokens_ from the start each
// time, so a token added between two answers drops out again.
void KtCurrencies::publishMissingTokens()
{
    for (const missingTokenS &candidate : std::as_const(foundTokens_)) {
        const bool listed = std::any_of(rows_.cbegin(), rows_.cend(), [&candidate](const KtCurrencyDetails *d) {
            return d->info_.currencyAddress.compare(candidate.address, Qt::CaseInsensitive) == 0;
        });
        const auto same = [&candidate](const missingTokenS &t) { return t.sameToken(candidate); };
        const auto it = std::find_if(missingTokens_.begin(), missingTokens_.end(), same);
        if (listed) {
            if (it != missingTokens_.end())
                missingTokens_.erase(it);
        } else if (it == missingTokens_.end()) {
            missingTokens_.append(candidate);
        }
    }
    // With three searches under way, the first two answers leave 2 and 1 pending and merely set
    // the flag; the third leaves 0 and emits. If an external answer is the last,
    // onTokenSearchFilled sees the flag and emits instead.
    missingTokensHeldBack_ = pendingTokenSearches_.load() != 0;
    if (!missingTokensHeldBack_)
        emit missingTokensChanged();
}

// Starts the searches for tokens held by the given addresses or, when none are given, by the
// wallets of searchType. Earlier finds are discarded first; the answers then arrive one by one in
// onTokenSearchFilled.
void KtCurrencies::findMissingTokens(KtInfo::WalletTypeE searchType, const QStringList &walletAdresses)
{
    const KtCurrencyDetails *searched = detailsAt(indexOfType(searchType));
    if (!wallets_ || !searched || searched->info_.availableCustomTypes.isEmpty()) {
        emit tokenSearchFilled(KtInfo::EC_CONDITIONS_NOT_SATISFIED, KtInfo::WT_err_walletType, KtInfo::CCT_None, {});
        return;
    }
    foundTokens_.clear();
    missingTokens_.clear();
    const QVariantList kinds = searched->info_.availableCustomTypes;
    QList<QPair<KtInfo::fullCustomTypeS, QStringList>> searches;
    // Holders are gathered per network and kind, without repeats: two holders and two kinds make
    // two searches with two holders each, not four searches.
    const auto add = [&searches](KtInfo::WalletTypeE network, KtInfo::CustomizableCurrencyTypeE kind, const QString &holder) {
        auto it = std::find_if(searches.begin(), searches.end(),
            [&](const auto &entry) { return entry.first.type == int(network) && entry.first.kind == kind; });
        if (it == searches.end()) {
            KtInfo::fullCustomTypeS key;
            key.type = int(network);
            key.kind = kind;
            searches.append({key, {holder}});
        } else if (!it->second.contains(holder)) {
            it->second.append(holder);
        }
    };
    if (!walletAdresses.isEmpty()) {
        const KtInfo::WalletTypeE network = parentType(quint32(searchType));
        for (const QString &address : walletAdresses) {
            if (address.isEmpty())
                continue;
            for (const QVariant &kind : kinds)
                add(network, KtInfo::CustomizableCurrencyTypeE(kind.toUInt()), address);
        }
    } else {
        for (int row = 0; row < wallets_->rowCount(); ++row) {
            const QModelIndex at = wallets_->index(row, 0);
            const quint32 walletType = wallets_->data(at, KtWallets::kWalletTypeRole).toUInt();
            // Wallets of the network's coin and of its tokens both pass, as they share the parent
            // type. searchType has to be the network itself for this comparison to match.
            if (parentType(walletType) != searchType)
                continue;
            const QString holder = wallets_->data(at, KtWallets::DisplayNameRole).toString();
            if (holder.isEmpty())
                continue;
            for (const QVariant &kind : kinds)
                add(parentType(walletType), KtInfo::CustomizableCurrencyTypeE(kind.toUInt()), holder);
        }
    }
    // With no holder there is nothing to ask, and so no answer would follow; the signal tells the
    // caller now.
    if (searches.isEmpty()) {
        emit tokenSearchFilled(KtInfo::EC_REFERENCED_DATA_NOT_FOUND, searchType, KtInfo::CCT_None, {});
        return;
    }
    for (const auto &search : std::as_const(searches)) {
        // A kind of CCT_None names no token standard to search for, so it is not sent or counted.
        if (search.first.kind == KtInfo::CCT_None || !lib_)
            continue;
        lib_->TokenSearch(search.first, {}, search.second, QString(), true);
        ++pendingTokenSearches_;
    }
}

// Inserts the listed tokens one after another and goes on after a failure. The result holds the
// names that went in and one code for the whole list.
QVariant KtCurrencies::addMissingTokens(const QVariantList &tokenList)
{
    QStringList added;
    bool failed = false;
    for (const QVariant &entry : tokenList) {
        const QVariantMap m = entry.toMap();
        // A missing "supported" counts as true, so a list put together by hand need not have it.
        // An unsupported token is neither added nor counted as a failure.
        if (!m.value(QStringLiteral("supported"), true).toBool())
            continue;
        const QString name = m.value(QStringLiteral("name")).toString();
        const KtInfo::ErrorCodeE err = insertCurrency(KtInfo::WalletTypeE(m.value(QStringLiteral("parentType")).toUInt()),
            KtInfo::CustomizableCurrencyTypeE(m.value(QStringLiteral("customType")).toUInt()), name,
            m.value(QStringLiteral("shortName")).toString(), m.value(QStringLiteral("address")).toString(),
            m.value(QStringLiteral("decimalPlaces")).toInt(), false, QString(), QDateTime(), false);
        if (err == KtInfo::EC_NO_ERROR)
            added.append(name);
        else
            failed = true;
    }
    QVariantMap result;
    // No failure gives EC_NO_ERROR, also for an empty list. If two of three tokens go in, the code
    // is EC_RECORD_NOT_FOUND with two names in "added"; if none does, it is EC_WRONG_DATA.
    const KtInfo::ErrorCodeE err = !failed ? KtInfo::EC_NO_ERROR
        : added.isEmpty()                  ? KtInfo::EC_WRONG_DATA
                                           : KtInfo::EC_RECORD_NOT_FOUND;
    result.insert(QStringLiteral("err"), int(err));
    result.insert(QStringLiteral("added"), added);
    return result;
}

QVariant KtCurrencies::addMissingTokens()
{
    // missingTokens() builds a separate list, so changes to missingTokens_ during the insertions
    // do not disturb the loop.
    return addMissingTokens(missingTokens());
}

void KtCurrencies::clearMissingTokens()
{
    // An empty list emits nothing, so repeated calls do not make the views refresh.
    if (missingTokens_.isEmpty())
        return;
    missingTokens_.clear();
    emit missingTokensChanged();
}
