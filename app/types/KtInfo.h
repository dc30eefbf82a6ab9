#pragma once
// The enumerations and small records shared by the program's layers, the library interface and
// QML. The enumerators are the numbers the library returns, the numbers stored in settings and the
// constants QML compares against, so none of them may change. QML reads every enumerator as a
// signed 32-bit int: codes above 0x7FFFFFFF are written here as the negative numbers QML sees.
// Every enumeration is an int underneath, so any 32-bit code (a token on a network without a name
// here, a variant-flagged type, a fiat id) is a valid value of its type.
//
// The values that TamberLib's public headers also name are checked against them in KtInfo.cpp.

// moc reads no further than it must: the 256-bit integer's C++20 library headers are beyond it.
#ifndef Q_MOC_RUN
#include <tamberlib/uint256_t.h>
#endif

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <utility>
#include <vector>

class KtInfo : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Enums")

public:
    // Target of a device backup: a file on the host or the device's microSD card.
    enum BackupTypeE : int {
        BT_host = 0,
        BT_microSD = 1,
    };
    Q_ENUM(BackupTypeE)

    // The named wallet-type codes (layout and table: WalletTypeTable.h). Any other 32-bit value is
    // a code too: tokens of other networks, user-added EVM networks, fiat codes.
    enum WalletTypeE : int {
        WT_bitCoin = 0,
        WT_bitCoinCash = 1,
        WT_liteCoin = 3,
        WT_dash = 4,
        WT_dogeCoin = 5,
        WT_groestlCoin = 8,
        WT_ripple = 6,
        WT_stellar = 7,
        WT_eos = 0x60000,
        WT_bnb = 0x80000,
        WT_tron = 0xA0000,
        WT_velas = 0xC0000,
        WT_cardano = 0xE0000,
        WT_polkadot = 0x100000,
        WT_kusama = 0x101000,
        WT_polygon = 0x1002000,
        WT_bsc = 0x1003000,
        WT_huobi = 0x1004000,
        WT_fantom = 0x1005000,
        WT_cronos = 0x1006000,
        WT_avalanche = 0x1007000,
        WT_solana = 0x120000,
        WT_velasNative = 0x121000,
        WT_cryptoOrg = 0x140000,
        WT_ethereum = 0x1000000,
        WT_ethErc20Custom = 0x23000000,
        WT_ethErc721Custom = 0x2B000000,
        WT_polygonErc20Custom = 0x23002000,
        WT_polygonErc721Custom = 0x2B002000,
        WT_bscErc20Custom = 0x23003000,
        WT_bscErc721Custom = 0x2B003000,
        WT_huobiErc20Custom = 0x23004000,
        WT_huobiErc721Custom = 0x2B004000,
        WT_fantomErc20Custom = 0x23005000,
        WT_fantomErc721Custom = 0x2B005000,
        WT_cronosErc20Custom = 0x23006000,
        WT_cronosErc721Custom = 0x2B006000,
        WT_avalancheErc20Custom = 0x23007000,
        WT_avalancheErc721Custom = 0x2B007000,
        WT_bnbBep2Custom = 0x24080000,
        WT_cardanoNativeCustom = 0x260E0000,
        WT_cardanoNativeNftCustom = 0x300E0000,
        WT_solanaSplCustom = 0x28120000,
        WT_ethCustom = 0x1020000,
        WT_any_walletType = -2, // 0xFFFFFFFE: all types
        WT_err_walletType = -1, // 0xFFFFFFFF: no or invalid type
    };
    Q_ENUM(WalletTypeE)

    // Custom-token flag and kind as one value (bits 25-29 of a wallet-type code).
    enum CustomizableCurrencyTypeE : int {
        CCT_Erc20 = 0x22000000,
        CCT_Bep2 = 0x24000000,
        CCT_Native = 0x26000000,
        CCT_NativeNft = 0x30000000,
        CCT_Spl = 0x28000000,
        CCT_Erc721 = 0x2A000000,
        CCT_SplNft = 0x2C000000,
        CCT_Trc10 = 0x2E000000,
        CCT_ANY = 0x3E000000,
        CCT_None = 0,
    };
    Q_ENUM(CustomizableCurrencyTypeE)

    // Section of the currency lists: core currencies, core Ethereum tokens, per network its custom
    // tokens (even values) and its test custom tokens (one above), user-added EVM networks and
    // their tokens.
    enum WalletGroupE : int {
        WG_Base = 0,
        WG_Token = 1,
        WG_EthCustom = 2,
        WG_EthTCustom = 3,
        WG_PolygonCustom = 4,
        WG_PolygonTCustom = 5,
        WG_BscCustom = 6,
        WG_BscTCustom = 7,
        WG_HuobiCustom = 8,
        WG_HuobiTCustom = 9,
        WG_FantomCustom = 10,
        WG_FantomTCustom = 11,
        WG_CronosCustom = 12,
        WG_CronosTCustom = 13,
        WG_AvalancheCustom = 14,
        WG_AvalancheTCustom = 15,
        WG_BnbCustom = 16,
        WG_BnbTCustom = 17,
        WG_CardanoCustom = 18,
        WG_CardanoTCustom = 19,
        WG_SolanaCustom = 20,
        WG_SolanaTCustom = 21,
        WG_VelasCustom = 22,
        WG_VelasTCustom = 23,
        WG_VelasNativeCustom = 24,
        WG_VelasNativeTCustom = 25,
        WG_TronCustom = 26,
        WG_TronTCustom = 27,
        WG_CustomNetwork = 28,
        WG_CustomNetworkCustom = 29,
        WG_unknownGroup = -1,
    };
    Q_ENUM(WalletGroupE)

    // Fiat currency id; also bits 0-11 of a fiat wallet-type code.
    enum FiatTypeE : int {
        FT_Euro = 0,
        FT_USDollar = 1,
        FT_Yen = 2,
        FT_Yuan = 3,
        FT_Ruble = 4,
        FT_SwissFranc = 5,
        FT_AustralianDollar = 6,
        FT_CanadianDollar = 7,
        FT_IndianRupee = 8,
        FT_HongKongDollar = 9,
        FT_SouthKoreanWon = 10,
        FT_SouthAfricanRand = 11,
        FT_MexicanPeso = 12,
        FT_SingaporeDollar = 13,
        FT_TurkishLira = 14,
        FT_BrazilianReal = 15,
        FT_BritishPound = 16,
        FT_NewZealandDollar = 17,
        FT_unknown = -1,
    };
    Q_ENUM(FiatTypeE)

    // Direction of a history record.
    enum TransactionDirectionE : int {
        TD_None = 0,
        TD_Sent = 1,
        TD_Received = 2,
        TD_Network = 3,
    };
    Q_ENUM(TransactionDirectionE)

    // Kind of a history record.
    enum TransactionTypeE : int {
        TT_Transfer = 0,
        TT_BuyRam = 1,
        TT_BuyRamBytes = 2,
        TT_SellRam = 3,
        TT_NetStake = 4,
        TT_CpuStake = 5,
        TT_NetUnstake = 6,
        TT_CpuUnstake = 7,
        TT_CreateAccount = 8,
        TT_Register = 9,
        TT_Unregister = 10,
        TT_Delegate = 11,
        TT_DelegateDrep = 12,
        TT_Approve = 13,
        TT_TransferOut = 14,
        TT_TransferFunction = 15,
        TT_Exchange = 128,
        TT_Unknown = 129,
    };
    Q_ENUM(TransactionTypeE)

    // Status of a transaction.
    enum TransactionStatusE : int {
        TS_Finished = 0,
        TS_Pending = 1,
        TS_Rejected = 2,
        TS_NonExistant = 3,
    };
    Q_ENUM(TransactionStatusE)

    // Kind of chain-data provider selectable per wallet type.
    enum WebServiceTypeE : int {
        WS_blockCypher = 0,
        WS_halvern = 1,
        WS_ethereum = 2,
        WS_rippleApi = 3,
        WS_stellarHorizon = 4,
        WS_binanceApi = 5,
        WS_groestlApi = 6,
        WS_tronGrid = 7,
        WS_subscan = 8,
        WS_EtherScan = 9,
        WS_SolScan = 10,
        WS_err_webServiceType = -1,
    };
    Q_ENUM(WebServiceTypeE)

    // The 16-bit status word of every library and device operation; EC_NO_ERROR is success.
    enum ErrorCodeE : int {
        EC_RESPONSE_STILL_AVAILABLE = 0x6100,
        EC_NO_INFORMATION_GIVEN = 0x6300,
        EC_SECURED_TRANSMISSION_NOT_SUPPORTED = 0x6385,
        EC_COMMAND_TIMEOUT = 0x6401,
        EC_WRITE_ERROR = 0x6501,
        EC_MEMORY_FAILURE = 0x6581,
        EC_WRONG_CHECKSUM = 0x6602,
        EC_WRONG_LENGTH = 0x6700,
        EC_COMMAND_NOT_ACCEPTED = 0x6901,
        EC_SECURITY_CONDITION_NOT_SATISFIED = 0x6982,
        EC_FILE_INVALID = 0x6983,
        EC_CONDITIONS_NOT_SATISFIED = 0x6985,
        EC_DATA_MUST_BE_UPDATED = 0x6996,
        EC_RECORD_NOT_FOUND = 0x6A83,
        EC_WRONG_DATA = 0x6A80,
        EC_REFERENCED_DATA_NOT_FOUND = 0x6A88,
        EC_FILE_ALREADY_EXISTS = 0x6A89,
        EC_DF_NAME_ALREADY_EXISTS = 0x6A8A,
        EC_WRONG_PARAMETER_VALUE = 0x6AF0,
        EC_INS_NOT_SUPPORTED = 0x6D00,
        EC_CLA_NOT_SUPPORTED = 0x6E00,
        EC_UNKNOWN = 0x6F00,
        EC_NO_ERROR = 0x9000,
        EC_INSUFFICIENT_MEMORY = 0x910E,
        EC_COMMAND_NOT_ALLOWED = 0x911C,
        EC_PREVIOUS_COMMAND_NOT_COMPLETED = 0x91CA,
        EC_UNRECOVERABLE_ERROR_IN_FILE = 0x91F1,
        EC_INTEGRITY_ERROR = 0x9301,
        EC_CANDIDATE_S2_INVALID = 0x9302,
        EC_CANDIDATE_AMOUNT_TOO_LOW = 0x9403,
        EC_BAD_CURRENCY = 0x9407,
        EC_SERVICE_NOT_AVAILABLE = 0x9789,
        EC_INVALID_SIGNATURE = 0x9D1A,
        EC_USER_CANCELLED_AUTH = 0x9E01,
    };
    Q_ENUM(ErrorCodeE)

    // Side of an exchange offer: crypto or fiat.
    enum ExchangeCurrencyTypeE : int {
        XC_excCrypto = 0,
        XC_excFiat = 1,
    };
    Q_ENUM(ExchangeCurrencyTypeE)

    // Component named by an update check or alert.
    enum UpdateCodeE : int {
        UC_firmware = 0,
        UC_cApi = 1,
        UC_app = 2,
        UC_daemon = 3,
    };
    Q_ENUM(UpdateCodeE)

    // Result of checking backup data before a restore.
    enum RestoreErrorE : int {
        RE_noError = 0,
        RE_differentBackup = 1,
        RE_notBackup = 2,
        RE_wrongBackupVersion = 3,
        RE_crcError = 4,
    };
    Q_ENUM(RestoreErrorE)

    // Overall state of the web services: all answering, some failing, all failing.
    enum NetworkStatusE : int {
        NS_OK = 0,
        NS_Limited = 1,
        NS_Failed = 2,
    };
    Q_ENUM(NetworkStatusE)

    // Conversion applied when a setting is read.
    enum SettingTypeE : int {
        ST_Default = 0,
        ST_Int = 1,
        ST_Bool = 2,
        ST_String = 3,
        ST_Uint64 = 4,
        ST_Float = 5,
        ST_Double = 6,
    };
    Q_ENUM(SettingTypeE)

    // Address format of a wallet; AT_errType marks an invalid address.
    enum AddressTypeE : int {
        AT_All = 0,
        AT_Base = 1,
        AT_PKH = 2,
        AT_PSH = 3,
        AT_P2WPKH = 4,
        AT_B32 = 7,
        AT_BCHPKH = 8,
        AT_BCHPSH = 9,
        AT_EOSAccount = 10,
        AT_EOSOwner = 11,
        AT_EOSActive = 12,
        AT_CardanoByron = 15,
        AT_CardanoShelley = 16,
        AT_CardanoShelleyJustStake = 18,
        AT_CardanoToken = 19,
        AT_XRipple = 20,
        AT_Solana = 21,
        AT_SolanaToken = 22,
        AT_VelasLegacy = 23,
        AT_errType = 24,
    };
    Q_ENUM(AddressTypeE)

    // Result of verifying a stored address.
    enum AddressVerifiedE : int {
        AV_OK = 0,
        AV_Unknown = 1,
        AV_Mismatched = 2,
        AV_errAddressVerified = 3,
    };
    Q_ENUM(AddressVerifiedE)

    // Fee model of a currency.
    enum FeeTypeE : int {
        FT_Normal = 0,
        FT_Fixed = 1,
        FT_None = 2,
    };
    Q_ENUM(FeeTypeE)

    // Result of checking a transaction before it is generated.
    enum TransactionErrorE : int {
        TE_noError = 0,
        TE_amountTooLow = 1,
        TE_unknownCurrency = 2,
        TE_incorrectFixedFee = 3,
        TE_errorFetchingData = 4,
    };
    Q_ENUM(TransactionErrorE)

    // Debug log level; lines above the configured level are dropped.
    enum DebugLevelE : int {
        DL_None = 0,
        DL_Error = 1,
        DL_Warning = 2,
        DL_Info = 3,
        DL_Verbose = 4,
        DL_Extended = 5,
    };
    Q_ENUM(DebugLevelE)

    // Kind of user input to validate.
    enum InputTypeE : int {
        IT_address = 0,
        IT_privateKey = 1,
        IT_contractAddress = 2,
    };
    Q_ENUM(InputTypeE)

    // Error of loading a theme file.
    enum ThemeErrorE : int {
        THE_NoError = 0,
        THE_DuplicateThemeID = 1,
        THE_MissingBaseClass = 2,
        THE_BaseClassLoop = 3,
        THE_ParseError = 100,
        THE_WrongMemberType = 101,
    };
    Q_ENUM(ThemeErrorE)

    // Exchange partner whose signed payloads a device accepts.
    enum ExchangeSigTypeE : int {
        EST_changelly = 0,
        EST_changeNow = 1,
        EST_changeHero = 2,
        EST_refLink1 = 3,
        EST_unknown = 4,
    };
    Q_ENUM(ExchangeSigTypeE)

    // Kind of a device-list change reported by the library callback.
    enum DeviceConnectionChangeE : int {
        DCC_Added = 0,
        DCC_Removed = 1,
        DCC_Changed = 2,
    };
    Q_ENUM(DeviceConnectionChangeE)

    // Chain family of a wallet type (bits 17-24), plus XRP and Stellar, the two coins of family 0
    // that are no Bitcoin-family coins. Velas EVM counts as BT_ethereum; TON (0x160000) is unnamed.
    enum BaseTypeE : int {
        BT_bitcoin = 0,
        BT_stellar = 0x20000,
        BT_ripple = 0x40000,
        BT_eos = 0x60000,
        BT_bnb = 0x80000,
        BT_tron = 0xA0000,
        BT_cardano = 0xE0000,
        BT_ethereum = 0x1000000,
        BT_ethereumCustom = 0x1020000,
        BT_polkadot = 0x100000,
        BT_solana = 0x120000,
        BT_cryptoOrg = 0x140000,
        BT_fiat = 0x1FE0000,
    };
    Q_ENUM(BaseTypeE)

    // Polkadot transfer call.
    enum DotFunctionE : int {
        DF_BalanceSend = 0,
        DF_BalanceSendKeepAlive = 1,
    };
    Q_ENUM(DotFunctionE)

    // Decoded EVM call; a named call's value is its 4-byte function selector.
    enum EthCallE : int {
        ETHC_None = 0,
        ETHC_Unknown = 1,
        ETHC_Transfer = -0x56FA6345, // 0xA9059CBB
        ETHC_Approve = 0x095EA7B3,
        ETHC_TransferOut = -0x558BEA0B, // 0xAA7415F5
        ETHC_SafeTransferFrom = 0x42842E0E,
        ETHC_TransferFrom = 0x23B872DD,
        ETHC_errCall = -1,
    };
    Q_ENUM(EthCallE)

    // Solana instruction kind.
    enum SolFunctionE : int {
        SF_Transfer = 0,
        SF_TransferToken = 1,
        SF_CustomInstructions = 254,
    };
    Q_ENUM(SolFunctionE)

    // Decoded BNB Beacon Chain message; a named message's value is its 4-byte prefix.
    enum BnbCallE : int {
        BNBC_Unknown = 1,
        BNBC_Transfer = 0x2A2C87FA,
        BNBC_TransferOut = -0x7FF7E640, // 0x800819C0
        BNBC_errCall = -1,
    };
    Q_ENUM(BnbCallE)

    // State of a WalletConnect connection.
    enum WalletConnectStateE : int {
        WC_Disconnected = 0,
        WC_StartConnecting = 1,
        WC_ConnectionHadshake = 2,
        WC_ApproveConnecting = 3,
        WC_Connected = 4,
    };
    Q_ENUM(WalletConnectStateE)

    // Classification of a message to be signed for a WalletConnect peer.
    enum WalletConnectMessageStatusE : int {
        WCMS_Normal = 0,
        WCMS_NonText = 1,
        WCMS_WarnSignIn = 2,
        WCMS_MismatchedDomain = 3,
    };
    Q_ENUM(WalletConnectMessageStatusE)

    // Result of checking a WalletConnect peer's web origin.
    enum WalletConnectSiteStateE : int {
        WCSS_Checking = 0,
        WCSS_DomainMatched = 1,
        WCSS_Unverified = 2,
        WCSS_DomainMismatched = 3,
        WCSS_KnownMalicious = 4,
        WCSS_NetworkError = 5,
    };
    Q_ENUM(WalletConnectSiteStateE)

    // Kind of a data-signing request.
    enum SignDataTypeE : int {
        SDT_Default = 0,
        SDT_Eip712 = 1,
        SDT_BtcPKH = 2,
        SDT_BtcPSH = 3,
        SDT_BtcWPKH = 4,
        SDT_CardanoShelley = 5,
        SDT_CardanoStaking = 6,
        SDT_CardanoNoStaking = 7,
    };
    Q_ENUM(SignDataTypeE)

    // Bit flags: parts of the device data exported to the mobile application.
    enum MobileDeviceDataTypeE : int {
        MDDT_WalletData = 1,
        MDDT_CustomNetworksData = 2,
        MDDT_CustomTokensData = 4,
        MDDT_PreferencesData = 8,
        MDDT_EnabledCurrenciesData = 0x10,
        MDDT_error = -1,
    };
    Q_ENUM(MobileDeviceDataTypeE)

    // Operating system.
    enum OSTypeE : int {
        OST_Windows = 1,
        OST_Mac = 2,
        OST_Linux = 3,
        OST_Android = 4,
        OST_Unknown = 5,
    };
    Q_ENUM(OSTypeE)

    // Text encoding of bytes shown to or read from the user.
    enum TextEncodingTypeE : int {
        TET_Utf8 = 0,
        TET_Hex = 1,
        TET_Base64 = 2,
    };
    Q_ENUM(TextEncodingTypeE)

    // Result of a file write.
    enum FileOperationResultE : int {
        FOR_Success = 0,
        FOR_NotFound = 1,
        FOR_WriteError = 2,
    };
    Q_ENUM(FileOperationResultE)

    // Kind of an exchange offer.
    enum ExchangeOfferTypeE : int {
        EOT_Floating = 0,
        EOT_Fixed = 1,
        EOT_Invalid = 2,
    };
    Q_ENUM(ExchangeOfferTypeE)

    // Bit flags: Cardano staking and delegation tasks of a transaction.
    enum DelegationTaskE : int {
        DT_None = 0,
        DT_Register = 1,
        DT_Unregister = 2,
        DT_Delegate = 4,
        DT_Withdraw = 8,
        DT_DelegateRep = 0x10,
        DT_FixByron = 0x10000,
    };
    Q_ENUM(DelegationTaskE)

    // Kind of a Cardano delegated representative.
    enum DRepTypeE : int {
        DRT_KeyHash = 0,
        DRT_ScriptHash = 1,
        DRT_Abstain = 2,
        DRT_NoConfidence = 3,
        DRT_None = 255,
    };
    Q_ENUM(DRepTypeE)

    // Status of an exchange transaction.
    enum ExchangeTxStatusE : int {
        ETS_Waiting = 0,
        ETS_Confirming = 1,
        ETS_Exchanging = 2,
        ETS_Sending = 3,
        ETS_Finished = 4,
        ETS_Failed = 5,
        ETS_Refunded = 6,
        ETS_Overdue = 7,
        ETS_Hold = 8,
        ETS_Expired = 9,
        ETS_Invalid = 10,
    };
    Q_ENUM(ExchangeTxStatusE)

    // Direction of an exchange.
    enum ExchangeDirectionE : int {
        ED_Buy = 0,
        ED_Sell = 1,
    };
    Q_ENUM(ExchangeDirectionE)

    // Status of an EVM chain in the chain list.
    enum EvmChainStatusE : int {
        ECS_Active = 0,
        ECS_Deprecated = 1,
        ECS_Incubating = 2,
    };
    Q_ENUM(EvmChainStatusE)

    // State of an EVM RPC endpoint.
    enum EvmRpcStatusE : int {
        ERS_OK = 0,
        ERS_Behind = 1,
        ERS_Unresponsive = 2,
    };
    Q_ENUM(EvmRpcStatusE)

    // Availability of the platform biometric store.
    enum BiometricsAvailability : int {
        BA_Available = 0,
        BA_Unavailable = 1,
        BA_CurrentlyUnavailable = 2,
        BA_HwNeedsUpdate = 3,
        BA_NotSetUp = 4,
    };
    Q_ENUM(BiometricsAvailability)

    // Result of a biometric prompt.
    enum BiometricsError : int {
        BE_NoError = 0,
        BE_Cancelled = 1,
        BE_DontUse = 2,
        BE_Lockout = 3,
        BE_Timeout = 4,
        BE_InvalidBio = 5,
        BE_UnknownError = 6,
    };
    Q_ENUM(BiometricsError)

    // A wallet type fully qualified: the key of the per-type caches and of many library requests.
    // Equal when the types are equal and the contract addresses and network ids are equal ignoring
    // letter case; the network id takes no part in the hash.
    struct walletTypeWithAddressS {
        WalletTypeE walletType = WT_err_walletType;
        QString address; // contract address of a custom token, else empty
        QString network; // id of a user-added EVM network, else empty

        walletTypeWithAddressS() = default;
        walletTypeWithAddressS(WalletTypeE type, const QString& contractAddress = QString(),
            const QString& networkId = QString())
            : walletType(type)
            , address(contractAddress)
            , network(networkId)
        {
        }
    };

    // A custom-token kind on one network, the key of a token search.
    struct fullCustomTypeS {
        int type = WT_err_walletType; // the network's wallet-type code
        CustomizableCurrencyTypeE kind = CCT_None;
        QString network; // id of a user-added EVM network, else empty
    };

    // Fiat values of one (wallet type, fiat currency) pair, in the fiat model's fixed-point unit.
    struct CurrencyValuesS {
        uint256_t currentValue; // one whole coin
        uint256_t min24h;
        uint256_t max24h;
    };

    // One selectable chain-data provider of a wallet type.
    struct WebServiceDescS {
        WebServiceTypeE type = WS_err_webServiceType;
        QString name;
    };

    // One exchange record of a wallet, as the backend lists them.
    struct metaTransactionS {
        quint8 kind = 1; // 0 for a usable exchange record
        qint32 status = 0; // ExchangeTxStatusE as the service gives it
        QDateTime time;
        QStringList details;
    };

    // One decorated element of the interface during an event.
    struct eventItemS {
        QString qmlId; // object name of the element to decorate
        QString baseTheme;
        qint32 marginLeft = 0;
        qint32 marginRight = 0;
        qint32 marginTop = 0;
        qint32 marginBottom = 0;
        qint32 rotation = 0;
        QImage image;
    };

    // One signed event of the backend's event list.
    struct eventInfoS {
        QString name;
        QString description;
        QList<eventItemS> items;
    };

    // One banner of the backend's banner list.
    struct bannerInfoS {
        QString name;
        QString description;
        QImage image;
        QString link;
    };

    // One RPC endpoint of an EVM chain and the result of its last probe.
    struct evmRpcInfoS {
        qint64 blockHeight = 0;
        qint64 latency = -1;
        EvmRpcStatusE status = ERS_Unresponsive;
        QString url;
    };

    // One EVM chain of the backend's chain list.
    struct evmChainInfoS {
        QString name;
        QString shortName;
        qint64 chainId = 0;
        QString chainIdString; // chainId in decimal
        qint32 decimals = 0;
        bool testnet = false;
        qint32 status = ECS_Active; // EvmChainStatusE
        std::vector<evmRpcInfoS> rpc;
        std::vector<std::pair<QString, QString>> explorer; // (name, URL)
    };

    // One token of an NFT collection.
    struct nftTokenItemS {
        QString id;
        QString name;
        QString description;
        QString imageUrl;
        QString sourceInfo;
    };

    // Details of one NFT collection and its tokens.
    struct nftTokenInfoReplyS {
        QString contract;
        QString name;
        QString description;
        QString imageUrl;
        QString projectUrl;
        QString sourceInfo;
        QList<nftTokenItemS> tokens;
    };

    // Staking state of one address.
    struct walletStakingInfoS {
        bool registered = false; // the stake key is registered
        QString currentPool; // hash of the pool delegated to now
        qint64 currentEpoch = 0;
        QString nextPool; // hash of the pool delegated to from the next epoch
        qint64 nextEpoch = 0;
        uint256_t stakeReward; // smallest units
        QByteArray drep; // DRepTypeE byte, then the credential hash; the single byte DRT_None for none
        QString drepId;
    };

    // One Cardano delegated representative.
    struct dRepInfoS {
        QString id;
        QByteArray hash; // 1 for a script credential, 0 for a key, then the credential hash
        QString paymentAddress;
        QString givenName;
        QString objectives;
        QString motivations;
        QString qualifications;
        QString imageUrl;
        quint64 deposit = 0;
        quint64 amount = 0; // stake delegated to the representative
        bool active = false;
    };

    // One Cardano stake pool.
    struct stakePoolInfoS {
        QString id;
        QString name;
        QString description;
        QString ticker;
        QString hash; // pool key hash
        quint64 fixedCost = 0;
        quint64 margin = 0;
        qint64 pledge = 0; // a pledge of a few thousand coins does not fit 32 bits
        quint32 retirementAnnounced = 0; // epoch; 0 when no retirement is announced
        quint32 retirementEffective = 0; // epoch; 0 when no retirement is announced
        quint64 activeStake = 0;
        quint64 saturationLevel = 0;
    };

    // One offer or partner detail of an exchange for a currency pair.
    struct fullExchangeDetailsS {
        walletTypeWithAddressS from;
        walletTypeWithAddressS to;
        uint256_t fromAmount;
        uint256_t toAmount; // expected payout
        uint256_t minAmount;
        uint256_t maxAmount;
        QString exchangeID; // the partner's 8-character id
        QString offerId; // the offer to accept when the exchange is created, or the partner's name
        int offerType = EOT_Invalid; // ExchangeOfferTypeE
        int sigType = EST_unknown; // ExchangeSigTypeE
    };

    // The parameters of an exchange-transaction request.
    struct cetParametersS {
        QString exchangeID; // the partner's 8-character id
        walletTypeWithAddressS fromCurrency;
        walletTypeWithAddressS toCurrency;
        uint256_t fromAmount;
        QString fromAddress;
        QString toAddress;
        QString toExtraId;
        QString refundAddress;
        QString refundExtraId;
        QString offerId;
        QString deviceTxId; // the exchange order id the device signed
        uint256_t fromMultiplier; // smallest units per coin
        uint256_t toMultiplier;
    };

    // One created exchange transaction: the request's parameters, then the backend's answer.
    struct fullExchangeTransactionS : cetParametersS {
        quint64 exchangeTransactionID = 0; // 0 when the creation failed
        QString exchangeTxString;
        uint256_t expectedTo;
        QString destinationAddress; // where the deposit goes
        QString destinationExtraId;
        QDateTime validUntil;
        bool kycRequired = false;
        QString kycAddress;
        QString fromTypeExchange; // the partner's codes of the two currencies
        QString toTypeExchange;
    };
};

bool operator==(const KtInfo::walletTypeWithAddressS& a, const KtInfo::walletTypeWithAddressS& b);
size_t qHash(const KtInfo::walletTypeWithAddressS& key, size_t seed = 0);

bool operator==(const KtInfo::fullCustomTypeS& a, const KtInfo::fullCustomTypeS& b);

// Registers the enumerations and records that travel in signals, variants and queued calls under
// their qualified names ("KtInfo::ErrorCodeE"), together with the lists and maps of them that
// signals carry. Idempotent; called once at start-up before any worker runs.
void registerKtInfoMetaTypes();

Q_DECLARE_METATYPE(KtInfo::walletTypeWithAddressS)
Q_DECLARE_METATYPE(KtInfo::fullCustomTypeS)
Q_DECLARE_METATYPE(KtInfo::CurrencyValuesS)
Q_DECLARE_METATYPE(KtInfo::WebServiceDescS)
Q_DECLARE_METATYPE(KtInfo::metaTransactionS)
Q_DECLARE_METATYPE(KtInfo::eventItemS)
Q_DECLARE_METATYPE(KtInfo::eventInfoS)
Q_DECLARE_METATYPE(KtInfo::bannerInfoS)
Q_DECLARE_METATYPE(KtInfo::evmRpcInfoS)
Q_DECLARE_METATYPE(KtInfo::evmChainInfoS)
Q_DECLARE_METATYPE(KtInfo::nftTokenItemS)
Q_DECLARE_METATYPE(KtInfo::nftTokenInfoReplyS)
Q_DECLARE_METATYPE(KtInfo::walletStakingInfoS)
Q_DECLARE_METATYPE(KtInfo::dRepInfoS)
Q_DECLARE_METATYPE(KtInfo::stakePoolInfoS)
Q_DECLARE_METATYPE(KtInfo::fullExchangeDetailsS)
Q_DECLARE_METATYPE(KtInfo::cetParametersS)
Q_DECLARE_METATYPE(KtInfo::fullExchangeTransactionS)
