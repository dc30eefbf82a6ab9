/*
 * Ties the shared enumerations to the library's numbers at compile time, and supplies the
 * comparison, hashing and registration that let the records serve as keys and travel through Qt.
 * The static assertions cost nothing at run time: a number that drifts from the library stops the
 * build and the message names it. Equality and hash of walletTypeWithAddressS form one contract
 * and must change together, because hash tables with that key rely on both. The registration
 * function goes from enumerations to records to containers, and has to run before Qt is asked for
 * one of these types by name.
 */
#include "types/KtInfo.h"

#include <tamberlib/AddressTypes.h>
#include <tamberlib/AddressVerifiedE.h>
#include <tamberlib/BackupType.h>
#include <tamberlib/DelegationTaskE.h>
#include <tamberlib/EthCallE.h>
#include <tamberlib/ExchangeSigType.h>
#include <tamberlib/InputType.h>
#include <tamberlib/SignDataType.h>
#include <tamberlib/SolFunctionE.h>
#include <tamberlib/StatusWords.h>
#include <tamberlib/WalletTypes.h>
#include <tamberlib/WebServiceTypes.h>
#include <tamberlib/bnbTransactionParametersS.h>
#include <tamberlib/evmChainInfoS.h>
#include <tamberlib/polkadotTransactionParametersS.h>

#include <cstdint>
#include <iterator>

// Every enumerator that the library's headers also name has the library's value (compared as the
// 32-bit pattern, so -1 here matches 0xFFFFFFFF there).
#define SAME_AS_LIBRARY(name)                                                                                \
    static_assert(uint32_t(KtInfo::name) == uint32_t(::name), "KtInfo::" #name " differs from the library")

// BackupTypeE
SAME_AS_LIBRARY(BT_host);
// The enumerators are unscoped, so BackupTypeE and BaseTypeE put their BT_ names into the same
// class scope; a new name must be unique across both, and the macro needs no enumeration name to
// find it.
SAME_AS_LIBRARY(BT_microSD);
// WalletTypeE
SAME_AS_LIBRARY(WT_bitCoin);
SAME_AS_LIBRARY(WT_bitCoinCash);
SAME_AS_LIBRARY(WT_liteCoin);
SAME_AS_LIBRARY(WT_dash);
SAME_AS_LIBRARY(WT_dogeCoin);
SAME_AS_LIBRARY(WT_groestlCoin);
SAME_AS_LIBRARY(WT_ripple);
SAME_AS_LIBRARY(WT_stellar);
SAME_AS_LIBRARY(WT_eos);
SAME_AS_LIBRARY(WT_bnb);
SAME_AS_LIBRARY(WT_tron);
SAME_AS_LIBRARY(WT_velas);
SAME_AS_LIBRARY(WT_cardano);
SAME_AS_LIBRARY(WT_polkadot);
// Kusama shares the Polkadot family: 0x101000 masked with the family bits 0x1FE0000 gives
// 0x100000, which is BT_polkadot.
SAME_AS_LIBRARY(WT_kusama);
SAME_AS_LIBRARY(WT_polygon);
SAME_AS_LIBRARY(WT_bsc);
SAME_AS_LIBRARY(WT_huobi);
SAME_AS_LIBRARY(WT_fantom);
SAME_AS_LIBRARY(WT_cronos);
SAME_AS_LIBRARY(WT_avalanche);
SAME_AS_LIBRARY(WT_solana);
SAME_AS_LIBRARY(WT_velasNative);
SAME_AS_LIBRARY(WT_cryptoOrg);
SAME_AS_LIBRARY(WT_ethereum);
SAME_AS_LIBRARY(WT_ethErc20Custom);
SAME_AS_LIBRARY(WT_ethErc721Custom);
// A custom-token code is the token kind combined with the network's own code: CCT_Erc20 0x22000000
// | WT_polygon 0x1002000 = 0x23002000. Changing a network or kind number therefore also means
// changing the custom codes built from it.
SAME_AS_LIBRARY(WT_polygonErc20Custom);
SAME_AS_LIBRARY(WT_polygonErc721Custom);
SAME_AS_LIBRARY(WT_bscErc20Custom);
SAME_AS_LIBRARY(WT_bscErc721Custom);
SAME_AS_LIBRARY(WT_huobiErc20Custom);
SAME_AS_LIBRARY(WT_huobiErc721Custom);
SAME_AS_LIBRARY(WT_fantomErc20Custom);
SAME_AS_LIBRARY(WT_fantomErc721Custom);
SAME_AS_LIBRARY(WT_cronosErc20Custom);
SAME_AS_LIBRARY(WT_cronosErc721Custom);
SAME_AS_LIBRARY(WT_avalancheErc20Custom);
SAME_AS_LIBRARY(WT_avalancheErc721Custom);
SAME_AS_LIBRARY(WT_bnbBep2Custom);
SAME_AS_LIBRARY(WT_cardanoNativeCustom);
SAME_AS_LIBRARY(WT_cardanoNativeNftCustom);
SAME_AS_LIBRARY(WT_solanaSplCustom);
SAME_AS_LIBRARY(WT_ethCustom);
SAME_AS_LIBRARY(WT_any_walletType);
SAME_AS_LIBRARY(WT_err_walletType);
// CustomizableCurrencyTypeE
SAME_AS_LIBRARY(CCT_Erc20);
SAME_AS_LIBRARY(CCT_Bep2);
SAME_AS_LIBRARY(CCT_Native);
SAME_AS_LIBRARY(CCT_NativeNft);
SAME_AS_LIBRARY(CCT_Spl);
SAME_AS_LIBRARY(CCT_Erc721);
SAME_AS_LIBRARY(CCT_SplNft);
SAME_AS_LIBRARY(CCT_Trc10);
// Bit 29 is set in every token kind and the kind number sits in bits 25 to 28: 0x22000000 gives 1
// for CCT_Erc20 and 0x2A000000 gives 5 for CCT_Erc721. CCT_ANY has all five bits set, so it also
// works as the mask that cuts the kind out of a code.
SAME_AS_LIBRARY(CCT_ANY);
SAME_AS_LIBRARY(CCT_None);
// FiatTypeE
SAME_AS_LIBRARY(FT_Euro);
SAME_AS_LIBRARY(FT_USDollar);
SAME_AS_LIBRARY(FT_Yen);
SAME_AS_LIBRARY(FT_Yuan);
SAME_AS_LIBRARY(FT_Ruble);
SAME_AS_LIBRARY(FT_SwissFranc);
SAME_AS_LIBRARY(FT_AustralianDollar);
SAME_AS_LIBRARY(FT_CanadianDollar);
SAME_AS_LIBRARY(FT_IndianRupee);
SAME_AS_LIBRARY(FT_HongKongDollar);
SAME_AS_LIBRARY(FT_SouthKoreanWon);
SAME_AS_LIBRARY(FT_SouthAfricanRand);
SAME_AS_LIBRARY(FT_MexicanPeso);
SAME_AS_LIBRARY(FT_SingaporeDollar);
SAME_AS_LIBRARY(FT_TurkishLira);
SAME_AS_LIBRARY(FT_BrazilianReal);
SAME_AS_LIBRARY(FT_BritishPound);
SAME_AS_LIBRARY(FT_NewZealandDollar);
SAME_AS_LIBRARY(FT_unknown);
// WebServiceTypeE
SAME_AS_LIBRARY(WS_blockCypher);
SAME_AS_LIBRARY(WS_halvern);
// WS_ethereum (2) lies between WS_halvern and this enumerator and has no check here, so the build
// does not notice when its number changes.
SAME_AS_LIBRARY(WS_rippleApi);
SAME_AS_LIBRARY(WS_stellarHorizon);
SAME_AS_LIBRARY(WS_binanceApi);
SAME_AS_LIBRARY(WS_groestlApi);
SAME_AS_LIBRARY(WS_tronGrid);
SAME_AS_LIBRARY(WS_subscan);
SAME_AS_LIBRARY(WS_EtherScan);
SAME_AS_LIBRARY(WS_SolScan);
// ErrorCodeE
SAME_AS_LIBRARY(EC_RESPONSE_STILL_AVAILABLE);
SAME_AS_LIBRARY(EC_NO_INFORMATION_GIVEN);
SAME_AS_LIBRARY(EC_SECURED_TRANSMISSION_NOT_SUPPORTED);
SAME_AS_LIBRARY(EC_COMMAND_TIMEOUT);
SAME_AS_LIBRARY(EC_WRITE_ERROR);
SAME_AS_LIBRARY(EC_MEMORY_FAILURE);
SAME_AS_LIBRARY(EC_WRONG_CHECKSUM);
SAME_AS_LIBRARY(EC_WRONG_LENGTH);
SAME_AS_LIBRARY(EC_COMMAND_NOT_ACCEPTED);
SAME_AS_LIBRARY(EC_SECURITY_CONDITION_NOT_SATISFIED);
SAME_AS_LIBRARY(EC_FILE_INVALID);
SAME_AS_LIBRARY(EC_CONDITIONS_NOT_SATISFIED);
SAME_AS_LIBRARY(EC_DATA_MUST_BE_UPDATED);
SAME_AS_LIBRARY(EC_RECORD_NOT_FOUND);
SAME_AS_LIBRARY(EC_WRONG_DATA);
SAME_AS_LIBRARY(EC_REFERENCED_DATA_NOT_FOUND);
SAME_AS_LIBRARY(EC_FILE_ALREADY_EXISTS);
SAME_AS_LIBRARY(EC_DF_NAME_ALREADY_EXISTS);
SAME_AS_LIBRARY(EC_WRONG_PARAMETER_VALUE);
SAME_AS_LIBRARY(EC_INS_NOT_SUPPORTED);
SAME_AS_LIBRARY(EC_CLA_NOT_SUPPORTED);
SAME_AS_LIBRARY(EC_UNKNOWN);
// Success is 0x9000 and not 0, so a status must be compared with this name; a zero-initialised
// status does not read as success.
SAME_AS_LIBRARY(EC_NO_ERROR);
SAME_AS_LIBRARY(EC_INSUFFICIENT_MEMORY);
SAME_AS_LIBRARY(EC_COMMAND_NOT_ALLOWED);
SAME_AS_LIBRARY(EC_PREVIOUS_COMMAND_NOT_COMPLETED);
SAME_AS_LIBRARY(EC_UNRECOVERABLE_ERROR_IN_FILE);
SAME_AS_LIBRARY(EC_INTEGRITY_ERROR);
SAME_AS_LIBRARY(EC_CANDIDATE_S2_INVALID);
SAME_AS_LIBRARY(EC_CANDIDATE_AMOUNT_TOO_LOW);
SAME_AS_LIBRARY(EC_BAD_CURRENCY);
SAME_AS_LIBRARY(EC_SERVICE_NOT_AVAILABLE);
SAME_AS_LIBRARY(EC_INVALID_SIGNATURE);
SAME_AS_LIBRARY(EC_USER_CANCELLED_AUTH);
// AddressTypeE
SAME_AS_LIBRARY(AT_All);
SAME_AS_LIBRARY(AT_Base);
SAME_AS_LIBRARY(AT_PKH);
SAME_AS_LIBRARY(AT_PSH);
SAME_AS_LIBRARY(AT_P2WPKH);
SAME_AS_LIBRARY(AT_B32);
SAME_AS_LIBRARY(AT_BCHPKH);
SAME_AS_LIBRARY(AT_BCHPSH);
SAME_AS_LIBRARY(AT_EOSAccount);
SAME_AS_LIBRARY(AT_EOSOwner);
SAME_AS_LIBRARY(AT_EOSActive);
SAME_AS_LIBRARY(AT_CardanoByron);
SAME_AS_LIBRARY(AT_CardanoShelley);
SAME_AS_LIBRARY(AT_CardanoShelleyJustStake);
SAME_AS_LIBRARY(AT_CardanoToken);
SAME_AS_LIBRARY(AT_XRipple);
SAME_AS_LIBRARY(AT_Solana);
SAME_AS_LIBRARY(AT_SolanaToken);
SAME_AS_LIBRARY(AT_VelasLegacy);
// The address types have gaps, for example no 5 or 6 and no 17. Keep them when adding a name, as
// closing a gap would shift the numbers that follow.
SAME_AS_LIBRARY(AT_errType);
// AddressVerifiedE
SAME_AS_LIBRARY(AV_OK);
SAME_AS_LIBRARY(AV_Unknown);
SAME_AS_LIBRARY(AV_Mismatched);
SAME_AS_LIBRARY(AV_errAddressVerified);
// InputTypeE
SAME_AS_LIBRARY(IT_address);
SAME_AS_LIBRARY(IT_privateKey);
SAME_AS_LIBRARY(IT_contractAddress);
// ExchangeSigTypeE
SAME_AS_LIBRARY(EST_changelly);
SAME_AS_LIBRARY(EST_changeNow);
SAME_AS_LIBRARY(EST_changeHero);
SAME_AS_LIBRARY(EST_refLink1);
SAME_AS_LIBRARY(EST_unknown);
// BaseTypeE
SAME_AS_LIBRARY(BT_bitcoin);
// WT_stellar (7) and WT_ripple (6) both have family bits of 0, the same as WT_bitCoin. Their base
// types 0x20000 and 0x40000 therefore cannot be found by masking the wallet code; the two codes
// need a test of their own.
SAME_AS_LIBRARY(BT_stellar);
SAME_AS_LIBRARY(BT_ripple);
SAME_AS_LIBRARY(BT_eos);
SAME_AS_LIBRARY(BT_bnb);
SAME_AS_LIBRARY(BT_tron);
SAME_AS_LIBRARY(BT_cardano);
SAME_AS_LIBRARY(BT_ethereum);
SAME_AS_LIBRARY(BT_ethereumCustom);
SAME_AS_LIBRARY(BT_polkadot);
SAME_AS_LIBRARY(BT_solana);
SAME_AS_LIBRARY(BT_cryptoOrg);
SAME_AS_LIBRARY(BT_fiat);
// DotFunctionE
SAME_AS_LIBRARY(DF_BalanceSend);
SAME_AS_LIBRARY(DF_BalanceSendKeepAlive);
// EthCallE
SAME_AS_LIBRARY(ETHC_None);
SAME_AS_LIBRARY(ETHC_Unknown);
// This selector has its top bit set, so the signed enumerator is negative: 0x100000000 -
// 0x56FA6345 = 0xA9059CBB. The cast to uint32_t in the macro brings both sides to that pattern.
SAME_AS_LIBRARY(ETHC_Transfer);
SAME_AS_LIBRARY(ETHC_Approve);
SAME_AS_LIBRARY(ETHC_TransferOut);
SAME_AS_LIBRARY(ETHC_SafeTransferFrom);
SAME_AS_LIBRARY(ETHC_TransferFrom);
SAME_AS_LIBRARY(ETHC_errCall);
// SolFunctionE
SAME_AS_LIBRARY(SF_Transfer);
SAME_AS_LIBRARY(SF_TransferToken);
SAME_AS_LIBRARY(SF_CustomInstructions);
// BnbCallE
SAME_AS_LIBRARY(BNBC_Unknown);
SAME_AS_LIBRARY(BNBC_Transfer);
SAME_AS_LIBRARY(BNBC_TransferOut);
SAME_AS_LIBRARY(BNBC_errCall);
// SignDataTypeE
SAME_AS_LIBRARY(SDT_Default);
SAME_AS_LIBRARY(SDT_Eip712);
SAME_AS_LIBRARY(SDT_BtcPKH);
SAME_AS_LIBRARY(SDT_BtcPSH);
SAME_AS_LIBRARY(SDT_BtcWPKH);
SAME_AS_LIBRARY(SDT_CardanoShelley);
SAME_AS_LIBRARY(SDT_CardanoStaking);
SAME_AS_LIBRARY(SDT_CardanoNoStaking);
// DelegationTaskE
SAME_AS_LIBRARY(DT_Register);
// These are single bits and may be combined: DT_Register | DT_Delegate is 1 | 4 = 5, a value
// without a name of its own. Test them with a mask, not with a comparison or a switch.
SAME_AS_LIBRARY(DT_Unregister);
SAME_AS_LIBRARY(DT_Delegate);
SAME_AS_LIBRARY(DT_Withdraw);
SAME_AS_LIBRARY(DT_DelegateRep);
SAME_AS_LIBRARY(DT_FixByron);
// DRepTypeE
SAME_AS_LIBRARY(DRT_KeyHash);
SAME_AS_LIBRARY(DRT_ScriptHash);
SAME_AS_LIBRARY(DRT_Abstain);
// DRT_None (255) has no check here; only the four kinds above are held to the library's numbers.
SAME_AS_LIBRARY(DRT_NoConfidence);
// EvmChainStatusE
SAME_AS_LIBRARY(ECS_Active);
SAME_AS_LIBRARY(ECS_Deprecated);
SAME_AS_LIBRARY(ECS_Incubating);

#undef SAME_AS_LIBRARY

// The values the library has no header for, written in the negative form QML reads.
static_assert(uint32_t(KtInfo::WT_any_walletType) == 0xFFFFFFFEu);
// In 32 bits -1 is 0xFFFFFFFF and -2 is 0xFFFFFFFE, so the invalid type and the all-types marker
// stay distinct whether a code is held signed or unsigned.
static_assert(uint32_t(KtInfo::WT_err_walletType) == 0xFFFFFFFFu);
static_assert(uint32_t(KtInfo::MDDT_error) == 0xFFFFFFFFu);
static_assert(uint32_t(KtInfo::WS_err_webServiceType) == 0xFFFFFFFFu);
// The checks above cast to uint32_t, which would hide the upper half of a wider enumeration.
// Fixing the size at 4 bytes makes equal patterns mean equal values.
static_assert(
    sizeof(KtInfo::WalletTypeE) == 4 && sizeof(KtInfo::EthCallE) == 4 && sizeof(KtInfo::BnbCallE) == 4);

// Goes from cheap to costly: the type codes first, then the exact address, and only when that
// differs the two lower-cased copies. With equal types and networks, "0xAb" and "0xAB" are the
// same key.
bool operator==(const KtInfo::walletTypeWithAddressS& a, const KtInfo::walletTypeWithAddressS& b)
{
    // The address is compared in the lower-cased form the hash is made of, so that equal keys
    // always hash equally (a case-insensitive compare also folds characters that lower-casing
    // keeps apart).
    return a.walletType == b.walletType
        && (a.address == b.address || a.address.toLower() == b.address.toLower())
        && a.network.compare(b.network, Qt::CaseInsensitive) == 0;
}

// Since the network id is left out, the same contract on two user-added networks lands on the same
// hash and operator== has to tell the two keys apart. Any change to how addresses are folded must
// be made in both functions.
size_t qHash(const KtInfo::walletTypeWithAddressS& key, size_t seed)
{
    // The hash of the lower-cased address; an ASCII address (the usual kind) is lowered into a
    // buffer on the stack rather than a new string, which hashes the same.
    const QString& address = key.address;
    char16_t lowered[128];
    // An address of exactly 128 units still fits the buffer; from 129 on the flag starts out
    // false, the loop does not run and the buffer is never written.
    bool ascii = address.size() <= qsizetype(std::size(lowered));
    for (qsizetype i = 0; ascii && i < address.size(); ++i) {
        const char16_t u = address.at(i).unicode();
        // The first unit of 0x80 or above ends the loop and leaves the buffer partly filled, which
        // is harmless because the buffer is read only while the flag is true.
        ascii = u < 0x80;
        // Adding 32 turns an ASCII capital into its small letter: 'A' is 65 and 'a' is 97.
        lowered[i] = u >= 'A' && u <= 'Z' ? char16_t(u + 32) : u;
    }
    // The view covers just the address.size() units that were written, so the uninitialised rest
    // of the buffer is not hashed. An empty address gives an empty view, and the type code alone
    // then separates such keys.
    if (ascii)
        return qHash(QStringView(lowered, address.size()), seed) ^ uint32_t(key.walletType);
    // Both returns must keep the same formula, because equal keys can take different paths: the
    // Kelvin sign U+212A is not ASCII but lowers to a plain k, so it equals an address that went
    // through the buffer.
    return qHash(address.toLower(), seed) ^ uint32_t(key.walletType);
}

bool operator==(const KtInfo::fullCustomTypeS& a, const KtInfo::fullCustomTypeS& b)
{
    // The network is compared exactly here, letter case included, unlike in
    // walletTypeWithAddressS; ids that differ only in case make two different kinds.
    return a.type == b.type && a.kind == b.kind && a.network == b.network;
}

// Qt can look a type up by name only after it has been registered, so a new enumeration, record or
// container that is passed by name needs its own line here as well as its declaration in the
// header.
void registerKtInfoMetaTypes()
{
    // Enumerations.
    qRegisterMetaType<KtInfo::BackupTypeE>();
    qRegisterMetaType<KtInfo::WalletTypeE>();
    qRegisterMetaType<KtInfo::CustomizableCurrencyTypeE>();
    qRegisterMetaType<KtInfo::WalletGroupE>();
    qRegisterMetaType<KtInfo::FiatTypeE>();
    qRegisterMetaType<KtInfo::TransactionDirectionE>();
    qRegisterMetaType<KtInfo::TransactionTypeE>();
    qRegisterMetaType<KtInfo::TransactionStatusE>();
    qRegisterMetaType<KtInfo::WebServiceTypeE>();
    qRegisterMetaType<KtInfo::ErrorCodeE>();
    qRegisterMetaType<KtInfo::ExchangeCurrencyTypeE>();
    qRegisterMetaType<KtInfo::UpdateCodeE>();
    qRegisterMetaType<KtInfo::RestoreErrorE>();
    qRegisterMetaType<KtInfo::NetworkStatusE>();
    qRegisterMetaType<KtInfo::SettingTypeE>();
    qRegisterMetaType<KtInfo::AddressTypeE>();
    qRegisterMetaType<KtInfo::AddressVerifiedE>();
    qRegisterMetaType<KtInfo::FeeTypeE>();
    qRegisterMetaType<KtInfo::TransactionErrorE>();
    qRegisterMetaType<KtInfo::DebugLevelE>();
    qRegisterMetaType<KtInfo::InputTypeE>();
    qRegisterMetaType<KtInfo::ThemeErrorE>();
    qRegisterMetaType<KtInfo::ExchangeSigTypeE>();
    qRegisterMetaType<KtInfo::DeviceConnectionChangeE>();
    qRegisterMetaType<KtInfo::BaseTypeE>();
    qRegisterMetaType<KtInfo::DotFunctionE>();
    qRegisterMetaType<KtInfo::EthCallE>();
    qRegisterMetaType<KtInfo::SolFunctionE>();
    qRegisterMetaType<KtInfo::BnbCallE>();
    qRegisterMetaType<KtInfo::WalletConnectStateE>();
    qRegisterMetaType<KtInfo::WalletConnectMessageStatusE>();
    qRegisterMetaType<KtInfo::WalletConnectSiteStateE>();
    qRegisterMetaType<KtInfo::SignDataTypeE>();
    qRegisterMetaType<KtInfo::MobileDeviceDataTypeE>();
    qRegisterMetaType<KtInfo::OSTypeE>();
    qRegisterMetaType<KtInfo::TextEncodingTypeE>();
    qRegisterMetaType<KtInfo::FileOperationResultE>();
    qRegisterMetaType<KtInfo::ExchangeOfferTypeE>();
    qRegisterMetaType<KtInfo::DelegationTaskE>();
    qRegisterMetaType<KtInfo::DRepTypeE>();
    qRegisterMetaType<KtInfo::ExchangeTxStatusE>();
    qRegisterMetaType<KtInfo::ExchangeDirectionE>();
    qRegisterMetaType<KtInfo::EvmChainStatusE>();
    qRegisterMetaType<KtInfo::EvmRpcStatusE>();
    qRegisterMetaType<KtInfo::BiometricsAvailability>();
    qRegisterMetaType<KtInfo::BiometricsError>();

    // Records.
    qRegisterMetaType<KtInfo::walletTypeWithAddressS>();
    qRegisterMetaType<KtInfo::fullCustomTypeS>();
    qRegisterMetaType<KtInfo::CurrencyValuesS>();
    qRegisterMetaType<KtInfo::WebServiceDescS>();
    qRegisterMetaType<KtInfo::metaTransactionS>();
    qRegisterMetaType<KtInfo::eventItemS>();
    qRegisterMetaType<KtInfo::eventInfoS>();
    qRegisterMetaType<KtInfo::bannerInfoS>();
    qRegisterMetaType<KtInfo::evmRpcInfoS>();
    qRegisterMetaType<KtInfo::evmChainInfoS>();
    qRegisterMetaType<KtInfo::nftTokenItemS>();
    qRegisterMetaType<KtInfo::nftTokenInfoReplyS>();
    qRegisterMetaType<KtInfo::walletStakingInfoS>();
    qRegisterMetaType<KtInfo::dRepInfoS>();
    qRegisterMetaType<KtInfo::stakePoolInfoS>();
    qRegisterMetaType<KtInfo::fullExchangeDetailsS>();
    qRegisterMetaType<KtInfo::cetParametersS>();
    // Although this record derives from cetParametersS, Qt treats the two as unrelated types: a
    // QVariant that holds the derived record does not yield the base record, so each is
    // registered.
    qRegisterMetaType<KtInfo::fullExchangeTransactionS>();

    // The lists and maps of them that signals carry.
    qRegisterMetaType<QList<KtInfo::WalletTypeE>>();
    qRegisterMetaType<QList<KtInfo::AddressTypeE>>();
    qRegisterMetaType<QList<KtInfo::walletTypeWithAddressS>>();
    // This table works through the operator== and qHash above, so two keys that differ only in
    // letter case share one entry and the later insert replaces the value.
    qRegisterMetaType<QHash<KtInfo::walletTypeWithAddressS, QList<KtInfo::walletTypeWithAddressS>>>();
    // Each entry pairs (wallet type, fiat currency) with its values. It is a list and not a hash,
    // so nothing in the type prevents the same pair from appearing twice.
    qRegisterMetaType<QList<QPair<QPair<KtInfo::WalletTypeE, KtInfo::FiatTypeE>, KtInfo::CurrencyValuesS>>>();
    qRegisterMetaType<QList<KtInfo::WebServiceDescS>>();
    qRegisterMetaType<QList<KtInfo::metaTransactionS>>();
    qRegisterMetaType<QList<KtInfo::eventInfoS>>();
    qRegisterMetaType<QList<KtInfo::bannerInfoS>>();
    qRegisterMetaType<QList<KtInfo::evmChainInfoS>>();
    qRegisterMetaType<QHash<KtInfo::WalletTypeE, QList<KtInfo::nftTokenInfoReplyS>>>();
    // The keys here and in the string-keyed tables below are plain QStrings, which match exactly;
    // no letter case is folded as it is for walletTypeWithAddressS.
    qRegisterMetaType<QHash<QString, KtInfo::walletStakingInfoS>>();
    qRegisterMetaType<QList<KtInfo::dRepInfoS>>();
    qRegisterMetaType<QList<KtInfo::stakePoolInfoS>>();
    qRegisterMetaType<QList<KtInfo::fullExchangeDetailsS>>();
    qRegisterMetaType<QHash<QString, KtInfo::AddressVerifiedE>>();
    qRegisterMetaType<QHash<QString, KtInfo::FileOperationResultE>>();
    qRegisterMetaType<QHash<QString, KtInfo::TransactionStatusE>>();
}
