#pragma once
// Wallet-type codes and the wallet-type table, shared by the library and the program.
//
// Every currency, network, token kind and fiat currency is named by one 32-bit code:
//
//   bits  0-11  0x00000FFF  sub-type: the coin number when the family bits are 0 (Bitcoin family,
//                           6 XRP, 7 Stellar), the fiat id in fiat codes, a custom token's index
//   bits 12-16  0x0001F000  chain index inside the family, in steps of 0x1000
//   bits 17-24  0x01FE0000  chain family (BaseTypeE)
//   bits 25-28  0x1E000000  custom-token kind
//   bit  29     0x20000000  custom-token flag: the code names a token on the network of the others
//   bit  30     0x40000000  variant flag (a testnet code), carried through unchanged
//   bit  31     0x80000000  set only in WT_any_walletType and WT_err_walletType
//
// The table below is the one copy of the rows: both deliverables compile it from this header, so
// the library's rows and the program's rows cannot differ. Lookups scan it from the first row and
// take the first match, so the order of the rows is part of its meaning.

#include <tamberlib/uint256_t.h>

#include <cstdint>

// Masks of the code's fields.
inline constexpr uint32_t WTM_subType = 0x00000FFFu;
inline constexpr uint32_t WTM_chainIndex = 0x0001F000u;
inline constexpr uint32_t WTM_family = 0x01FE0000u;
inline constexpr uint32_t WTM_kind = 0x1E000000u;
inline constexpr uint32_t WTM_customFlag = 0x20000000u;
inline constexpr uint32_t WTM_variantFlag = 0x40000000u;
inline constexpr uint32_t WTM_special = 0x80000000u;
// What the network of a token code keeps: chain index, family and the two top bits.
inline constexpr uint32_t WTM_network = 0xC1FFF000u;
// One step of the chain index.
inline constexpr uint32_t WTM_chainStep = 0x00001000u;

// Chain families (code & WTM_family), plus BT_ripple and BT_stellar for the two coins of family 0
// that are no Bitcoin-family coins. The TON family 0x160000 has no name.
enum BaseTypeE : uint32_t {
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

// Family bits that are no BaseTypeE of their own: Velas EVM counts as BT_ethereum, TON is unnamed.
inline constexpr uint32_t WTF_velas = 0xC0000u;
inline constexpr uint32_t WTF_ton = 0x160000u;

// Custom-token flag and kind as one value (bits 25-29 of a code).
enum CustomizableCurrencyTypeE : uint32_t {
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

// Fiat currency ids: bits 0-11 of a fiat code (id | BT_fiat).
enum FiatTypeE : uint32_t {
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
    FT_unknown = 0xFFFFFFFF,
};

// The named wallet-type codes. Any other 32-bit value is a code too (tokens of other networks,
// user-added EVM networks, fiat codes), which is why the type has a fixed underlying type.
enum walletTypeE : uint32_t {
    WT_bitCoin = 0,
    WT_bitCoinCash = 1,
    WT_liteCoin = 3,
    WT_dash = 4,
    WT_dogeCoin = 5,
    WT_groestlCoin = 8,
    WT_ripple = 6,
    WT_stellar = 7,
    WT_eos = BT_eos,
    WT_bnb = BT_bnb,
    WT_tron = BT_tron,
    WT_velas = WTF_velas,
    WT_cardano = BT_cardano,
    WT_polkadot = BT_polkadot,
    WT_kusama = BT_polkadot | 1 * WTM_chainStep,
    WT_polygon = BT_ethereum | 2 * WTM_chainStep,
    WT_bsc = BT_ethereum | 3 * WTM_chainStep,
    WT_huobi = BT_ethereum | 4 * WTM_chainStep,
    WT_fantom = BT_ethereum | 5 * WTM_chainStep,
    WT_cronos = BT_ethereum | 6 * WTM_chainStep,
    WT_avalanche = BT_ethereum | 7 * WTM_chainStep,
    WT_solana = BT_solana,
    WT_velasNative = BT_solana | 1 * WTM_chainStep,
    WT_cryptoOrg = BT_cryptoOrg,
    WT_ethereum = BT_ethereum,
    WT_ethErc20Custom = CCT_Erc20 | WT_ethereum,
    WT_ethErc721Custom = CCT_Erc721 | WT_ethereum,
    WT_polygonErc20Custom = CCT_Erc20 | WT_polygon,
    WT_polygonErc721Custom = CCT_Erc721 | WT_polygon,
    WT_bscErc20Custom = CCT_Erc20 | WT_bsc,
    WT_bscErc721Custom = CCT_Erc721 | WT_bsc,
    WT_huobiErc20Custom = CCT_Erc20 | WT_huobi,
    WT_huobiErc721Custom = CCT_Erc721 | WT_huobi,
    WT_fantomErc20Custom = CCT_Erc20 | WT_fantom,
    WT_fantomErc721Custom = CCT_Erc721 | WT_fantom,
    WT_cronosErc20Custom = CCT_Erc20 | WT_cronos,
    WT_cronosErc721Custom = CCT_Erc721 | WT_cronos,
    WT_avalancheErc20Custom = CCT_Erc20 | WT_avalanche,
    WT_avalancheErc721Custom = CCT_Erc721 | WT_avalanche,
    WT_bnbBep2Custom = CCT_Bep2 | WT_bnb,
    WT_cardanoNativeCustom = CCT_Native | WT_cardano,
    WT_cardanoNativeNftCustom = CCT_NativeNft | WT_cardano,
    WT_solanaSplCustom = CCT_Spl | WT_solana,
    WT_ethCustom = BT_ethereumCustom,
    WT_any_walletType = 0xFFFFFFFE,
    WT_err_walletType = 0xFFFFFFFF,
};

// One row of the wallet-type table.
struct walletTypeInfoS {
    uint32_t code;
    char typeId[9]; // the 8-character id the device uses for the type, zero-terminated
    char ticker[12]; // zero-terminated; empty in the custom-token rows
    char secondTicker[12]; // the unique currency code; differs from the ticker in four rows
    uint256_t multiplier; // smallest units per coin, a power of ten
};

inline constexpr unsigned walletTypeTableSize = 52;

// The rows, in lookup order. Every multiplier is at most 10^18 and so fits a 64-bit word.
inline const walletTypeInfoS walletTypeTable[walletTypeTableSize] = {
    { WT_bitCoin, "BitCoin1", "BTC", "BTC", uint256_t(100000000ull) },
    { WT_ethereum, "Ethereum", "ETH", "ETH", uint256_t(1000000000000000000ull) },
    { WT_ripple, "Ripple01", "XRP", "XRP", uint256_t(1000000ull) },
    { WT_stellar, "Stellar1", "XLM", "XLM", uint256_t(10000000ull) },
    { WT_eos, "Eos____1", "EOS", "EOS", uint256_t(10000ull) },
    { WT_bnb, "Bnb____1", "BNB", "BNB", uint256_t(100000000ull) },
    { WT_tron, "Tron___1", "TRX", "TRX", uint256_t(1000000ull) },
    { WT_bitCoinCash, "BcCash01", "BCH", "BCH", uint256_t(100000000ull) },
    { WT_liteCoin, "LiteCoi1", "LTC", "LTC", uint256_t(100000000ull) },
    { WT_dash, "Dash0001", "DASH", "DASH", uint256_t(100000000ull) },
    { WT_dogeCoin, "DogeCoi1", "DOGE", "DOGE", uint256_t(100000000ull) },
    { WT_groestlCoin, "Groestl1", "GRS", "GRS", uint256_t(100000000ull) },
    { WT_velas, "Velas__1", "VLX", "VLX", uint256_t(1000000000000000000ull) },
    { WT_cardano, "Cardano1", "ADA", "ADA", uint256_t(1000000ull) },
    { WT_polkadot, "Polkado1", "DOT", "DOT", uint256_t(10000000000ull) },
    { WT_kusama, "DotKusa1", "KSM", "KSM", uint256_t(1000000000000ull) },
    { WT_polygon, "Polygon1", "POL", "MATIC", uint256_t(1000000000000000000ull) },
    { WT_bsc, "BnbBsc_1", "BNB", "BSC", uint256_t(1000000000000000000ull) },
    { WT_huobi, "Huobi__1", "HT", "HT", uint256_t(1000000000000000000ull) },
    { WT_fantom, "Fantom_1", "FTM", "FTM", uint256_t(1000000000000000000ull) },
    { WT_cronos, "Cronos_1", "CRO", "CRO", uint256_t(1000000000000000000ull) },
    { WT_avalanche, "Avalan_1", "AVAX", "AVAX", uint256_t(1000000000000000000ull) },
    { WT_ethCustom, "EthCusto", "ETHCUSTOM", "ETHCUSTOM", uint256_t(1000000000000000000ull) },
    { WT_solana, "Solana_1", "SOL", "SOL", uint256_t(1000000000ull) },
    { WT_velasNative, "VelasNa1", "VLX", "VLS", uint256_t(1000000000ull) },
    { WT_cryptoOrg, "CrypOrg1", "CRO", "CRORG", uint256_t(100000000ull) },
    { WTF_ton, "Ton____1", "TON", "TON", uint256_t(1000000000ull) },
    { WT_ethErc20Custom, "E2Custom", "", "", uint256_t(1000000000000000000ull) },
    { WT_ethErc721Custom, "E2Custom", "", "", uint256_t(1000000000000000000ull) },
    { WT_polygonErc20Custom, "PolyE2Cu", "", "", uint256_t(1000000000000000000ull) },
    { WT_polygonErc721Custom, "PolyE2Cu", "", "", uint256_t(1000000000000000000ull) },
    { WT_bscErc20Custom, "BSCE2Cus", "", "", uint256_t(1000000000000000000ull) },
    { WT_bscErc721Custom, "BSCE2Cus", "", "", uint256_t(1000000000000000000ull) },
    { WT_huobiErc20Custom, "HuoE2Cus", "", "", uint256_t(1000000000000000000ull) },
    { WT_huobiErc721Custom, "HuoE2Cus", "", "", uint256_t(1000000000000000000ull) },
    { WT_fantomErc20Custom, "FtmE2Cus", "", "", uint256_t(1000000000000000000ull) },
    { WT_fantomErc721Custom, "FtmE2Cus", "", "", uint256_t(1000000000000000000ull) },
    { WT_cronosErc20Custom, "CroE2Cus", "", "", uint256_t(1000000000000000000ull) },
    { WT_cronosErc721Custom, "CroE2Cus", "", "", uint256_t(1000000000000000000ull) },
    { WT_avalancheErc20Custom, "AvaE2Cus", "", "", uint256_t(1000000000000000000ull) },
    { WT_avalancheErc721Custom, "AvaE2Cus", "", "", uint256_t(1000000000000000000ull) },
    { CCT_Erc20 | WTF_velas, "VelE2Cus", "", "", uint256_t(1000000000000000000ull) },
    { CCT_Erc721 | WTF_velas, "VelE2Cus", "", "", uint256_t(1000000000000000000ull) },
    { CCT_Erc20 | uint32_t(BT_ethereumCustom), "EthCuE2C", "", "", uint256_t(1000000000000000000ull) },
    { WT_bnbBep2Custom, "BNBB2Cus", "", "", uint256_t(100000000ull) },
    { WT_cardanoNativeCustom, "AdaNaCus", "", "", uint256_t(1000000ull) },
    { WT_cardanoNativeNftCustom, "AdaNaCus", "", "", uint256_t(1000000ull) },
    { WT_solanaSplCustom, "SolSplCu", "", "", uint256_t(1000000000ull) },
    { CCT_SplNft | uint32_t(BT_solana), "SolSplCu", "", "", uint256_t(1000000000ull) },
    { CCT_Spl | uint32_t(WT_velasNative), "VelSplCu", "", "", uint256_t(1000000000ull) },
    { CCT_Trc10 | uint32_t(BT_tron), "Tron___1", "", "", uint256_t(1000000ull) },
    { CCT_Erc20 | uint32_t(BT_tron), "Tron___1", "", "", uint256_t(1000000ull) },
};
