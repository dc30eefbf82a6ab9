#pragma once
// The seam between the bridge and the library: one entry per tl_ function the bridge calls, each
// the library's own function unless a test put another one in its place. A default TlApi is the
// real library; a test copies it, replaces the one entry the real library cannot answer on
// demand, and hands the copy to KtLib.

#include <tamberlib/TamberLib.h>

// X(name) for every tl_name the bridge calls. tl_Init is the composition root's: its entry stands
// apart, so that a start whose library answers a failure can be tested.
#define KT_TL_FUNCTIONS(X) \
    X(Finish) \
    X(Devices) \
    X(TerminateCurrentAction) \
    X(FirmwareVersion) \
    X(AvailableSpace) \
    X(ExchangeSignatureTypes) \
    X(WalletTypes) \
    X(WalletAddressTypes) \
    X(SavedWalletTypes) \
    X(AddressToType) \
    X(WalletsOfTypes) \
    X(GenerateWallet) \
    X(ImportWallet) \
    X(WalletUserData) \
    X(SetWalletUserData) \
    X(WalletStatus) \
    X(SetWalletStatus) \
    X(RemoveWallet) \
    X(ChangeWalletPassword) \
    X(CheckWalletPassword) \
    X(CopyWalletToType) \
    X(MaxInputsForOutputs) \
    X(Backup) \
    X(AvailableBackups) \
    X(Restore) \
    X(FormatSDCard) \
    X(EraseBackups) \
    X(EnterGlobalPin) \
    X(DisplayPrivateKey) \
    X(DeviceID) \
    X(ResetRNGSeed) \
    X(ForgetGlobalPin) \
    X(DisplayAddress) \
    X(DeviceDataAdd) \
    X(DeviceDataRemove) \
    X(GenerateUnsignedTransaction) \
    X(GenerateTransaction) \
    X(FeeForTransaction) \
    X(UnspentTransactions) \
    X(RawTransactions) \
    X(TransactionDetails) \
    X(CurrencyInfo) \
    X(AddressExists) \
    X(SignTransactionData) \
    X(SignData) \
    X(UpdateFirmware) \
    X(UpdateCheck) \
    X(IsInputValid) \
    X(CreateExchangeTransactionID) \
    X(DeviceDataList) \
    X(DecodeTransaction) \
    X(TransactionSize) \
    X(TransactionIdFromData) \
    X(AddressType) \
    X(ExchangeSupportedCurrencies) \
    X(ExchangeFiatValue) \
    X(ExchangeMarketCap) \
    X(MinMaxFees) \
    X(ExchangeDetails) \
    X(CreateExchangeTransaction) \
    X(DecodeExchangeInfo) \
    X(ExchangeCurrencyID) \
    X(ExchangeTransactionSent) \
    X(MetaTransactions) \
    X(TokenSearch) \
    X(WalletNftBalance) \
    X(StakePoolInfo) \
    X(DrepInfo) \
    X(WalletStakingInfo) \
    X(RemoveProvider) \
    X(TokenDetailsInfo) \
    X(ResolveName) \
    X(ResolveAddress) \
    X(WalletBalance) \
    X(SpenderBalance) \
    X(Transactions) \
    X(TransactionStatus) \
    X(OutboundTransactionsCount) \
    X(VerifyAddress) \
    X(SendTransaction) \
    X(WebServices) \
    X(SelectWebService) \
    X(SetDefaultWebService) \
    X(SetWebServiceInfo) \
    X(AddProvider) \
    X(CheckProviderInfo) \
    X(AddViewOnlyDevice) \
    X(ViewOnlyDevices) \
    X(RemoveViewOnlyDevice) \
    X(InitViewOnlyDevice) \
    X(FetchEvents) \
    X(FetchBanners) \
    X(EvmChainList) \
    X(SubmitDebugLog) \

struct TlApi {
    decltype(&::tl_Init) Init = &::tl_Init;
#define KT_TL_ENTRY(name) decltype(&::tl_##name) name = &::tl_##name;
    KT_TL_FUNCTIONS(KT_TL_ENTRY)
#undef KT_TL_ENTRY
};
