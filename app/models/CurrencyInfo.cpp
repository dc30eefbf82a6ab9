/*
 * Fills the currency table from two static lists, the coins and networks first and then the
 * Ethereum tokens. A coin's key is the fixed wallet type in its row, while a token's key is worked
 * out from what the table already holds. The table is therefore both the output and the input of
 * the token step, and the order of the token rows decides which type each token gets.
 */
#include "models/CurrencyInfo.h"

#include "types/Multipliers.h"
#include "types/WalletTypeTable.h"

#include <algorithm>

namespace {

// One row of the coin list. Fields of currencyInfoS without a column here keep their defaults, so
// a coin starts enabled, in the base group and with no custom type. customTypes does not own its
// elements; they live as long as the static rows do.
struct nativeRowS {
    KtInfo::WalletTypeE type;
    const char* name;
    const char* shortName;
    const char* fontTicker;
    int decimals;
    bool hasGasLimit;
    bool isRemoved;
    KtInfo::FeeTypeE feeType;
    bool needsMinBalance;
    bool supportsStaking;
    std::initializer_list<KtInfo::CustomizableCurrencyTypeE> customTypes;
};

// One row of the Ethereum token list; what the tokens have in common is set in the loop that reads
// the rows.
struct tokenRowS {
    const char* name;
    const char* shortName;
    const char* fontTicker;
    int decimals;
    const char* address;
};

constexpr auto N = KtInfo::FT_Normal;
constexpr auto F = KtInfo::FT_Fixed;
constexpr auto X = KtInfo::FT_None;

} // namespace

// Finds the type from the table alone and does not reserve it: the caller has to insert the token
// before asking again, or the same type comes back.
KtInfo::WalletTypeE allocateTokenType(
    const CurrencyInfoTable& table, KtInfo::WalletTypeE parent, KtInfo::CustomizableCurrencyTypeE kind)
{
    quint32 candidate = quint32(kind) | quint32(parent);
    QList<quint32> known;
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        // Both tests are needed: a network can carry several token kinds, as Tron does with Trc10
        // and Erc20, and the same kind exists on many networks.
        if (parentType(quint32(it.key())) == parentType(candidate) && it->customType == kind)
            known.append(quint32(it.key()));
    }
    std::sort(known.begin(), known.end());
    for (quint32 type : known) {
        // Ends one past the highest known type and does not fill gaps: if the first candidate is c
        // and c and c + 2 are known, it moves to c + 1 and then to c + 3. With nothing known, c
        // itself is the answer.
        if (type >= candidate)
            candidate = type + 1;
    }
    return KtInfo::WalletTypeE(candidate);
}

// Meant for a table that has not been filled yet. On a second call the coins would replace their
// entries, losing changed flags such as isEnabled, while the tokens would be added again under new
// types.
void addBuiltInCurrencies(CurrencyInfoTable& table)
{
    using K = KtInfo;
    // Short names are not unique: BNB, VLX and CRO each stand in two rows with different decimals
    // (BNB has 8 on the Beacon Chain and 18 on the Smart Chain). Look a coin up by wallet type,
    // since an amount scaled with the other row's multiplier would be wrong.
    static const nativeRowS natives[] = {
        {K::WT_bitCoin, "Bitcoin", "BTC", "btc", 8, false, false, N, false, false, {}},
        {K::WT_ethereum, "Ethereum", "ETH", "eth", 18, true, false, N, false, false, {K::CCT_Erc20}},
        {K::WT_ripple, "Ripple", "XRP", "xrp", 6, false, false, N, true, false, {}},
        {K::WT_stellar, "Stellar", "XLM", "xlm", 7, false, false, F, true, false, {}},
        {K::WT_eos, "Eos", "EOS", "eos", 4, false, true, X, false, false, {}},
        {K::WT_bnb, "BNB Beacon Chain", "BNB", "bnb", 8, false, true, F, false, false, {K::CCT_Bep2}},
        {K::WT_tron, "Tron", "TRX", "trx", 6, false, false, X, false, false, {K::CCT_Trc10, K::CCT_Erc20}},
        {K::WT_bitCoinCash, "Bitcoin Cash", "BCH", "bch", 8, false, false, N, false, false, {}},
        {K::WT_liteCoin, "Litecoin", "LTC", "ltc", 8, false, false, N, false, false, {}},
        {K::WT_dash, "Dash", "DASH", "dash", 8, false, false, N, false, false, {}},
        {K::WT_dogeCoin, "Dogecoin", "DOGE", "doge", 8, false, false, N, true, false, {}},
        {K::WT_groestlCoin, "Groestlcoin", "GRS", "grs", 8, false, false, N, false, false, {}},
        {K::WT_velas, "Velas EVM", "VLX", "vlx", 18, true, false, N, false, false, {K::CCT_Erc20}},
        {K::WT_cardano, "Cardano", "ADA", "ada", 6, false, false, N, false, true, {K::CCT_Native}},
        {K::WT_polkadot, "Polkadot", "DOT", "dot", 10, false, false, N, true, false, {}},
        {K::WT_kusama, "Kusama", "KSM", "ksm", 12, false, false, N, true, false, {}},
        {K::WT_polygon, "Polygon", "POL", "pol", 18, true, false, N, false, false, {K::CCT_Erc20}},
        {K::WT_bsc, "BNB Smart Chain", "BNB", "bsc", 18, true, false, N, false, false, {K::CCT_Erc20}},
        {K::WT_huobi, "Huobi Eco Chain", "HT", "ht", 18, true, true, N, false, false, {K::CCT_Erc20}},
        {K::WT_fantom, "Fantom", "FTM", "ftm", 18, true, false, N, false, false, {K::CCT_Erc20}},
        {K::WT_cronos, "Cronos", "CRO", "cro", 18, true, false, N, false, false, {K::CCT_Erc20}},
        {K::WT_avalanche, "Avalanche C-Chain", "AVAX", "avax", 18, true, false, N, false, false, {K::CCT_Erc20}},
        {K::WT_solana, "Solana", "SOL", "sol", 9, false, false, F, false, false, {K::CCT_Spl}},
        {K::WT_velasNative, "Velas Native", "VLX", "vlx", 9, false, false, F, false, false, {}},
        {K::WT_cryptoOrg, "Crypto.org", "CRO", "crorg", 8, false, false, N, false, false, {}},
    };
    for (const nativeRowS& row : natives) {
        currencyInfoS info;
        info.name = QString::fromLatin1(row.name);
        info.shortName = QString::fromLatin1(row.shortName);
        info.fontTicker = QString::fromLatin1(row.fontTicker);
        // The row holds the exponent, the table the factor: Bitcoin's 8 decimals become 100000000
        // units per coin.
        info.multiplier = powerOfTen(row.decimals);
        info.hasGasLimit = row.hasGasLimit;
        // Networks no longer supported are still inserted, so their wallet types can be found in
        // the table.
        info.isRemoved = row.isRemoved;
        info.feeType = row.feeType;
        info.needsMinBalance = row.needsMinBalance;
        info.supportsStaking = row.supportsStaking;
        for (KtInfo::CustomizableCurrencyTypeE kind : row.customTypes)
            info.availableCustomTypes.append(int(kind));
        if (row.type == K::WT_eos)
            info.extraFields = QStringLiteral("account");
        // 40 hexadecimal digits, the length of a 20-byte EVM address; the other coins in the list
        // leave this field empty.
        if (row.type == K::WT_bsc)
            info.currencyAddress = QString(40, QLatin1Char('0'));
        table.insert(row.type, info);
    }

    // Contract addresses as published, checksum case kept.
    static const tokenRowS tokens[] = {
        {"Salt", "SALT", "salt", 8, "4156D3342D5c385a87D264F90653733592000581"},
        {"Polymath", "POLY", "poly", 18, "9992ec3cf6a55b00978cddf2b27bc6882d88d1ec"},
        {"0X", "ZRX", "zrx", 18, "e41d2489571d322189246dafa5ebde1f4699f498"},
        {"Cindicator", "CND", "cnd", 18, "d4c435f5b09f855c3317c8524cb1f586e42795fa"},
        {"CargoX", "CXO", "cxo", 18, "b6ee9668771a79be7967ee29a63d4184f8097143"},
        {"Viberate", "VIB", "vib", 18, "2C974B2d0BA1716E644c1FC59982a89DDD2fF724"},
        {"OriginTrail", "TRAC", "trac", 18, "aa7a9ca87d3694b5755f213b5d04094b8d0f0a6f"},
        {"OmiseGo", "OMG", "omg", 18, "d26114cd6EE289AccF82350c8d8487fedB8A0C07"},
        {"BlockBank", "BBANK", "bbank", 18, "f4b5470523ccd314c6b9da041076e7d79e0df267"},
    };
    for (const tokenRowS& row : tokens) {
        currencyInfoS info;
        info.name = QString::fromLatin1(row.name);
        info.shortName = QString::fromLatin1(row.shortName);
        info.fontTicker = QString::fromLatin1(row.fontTicker);
        info.currencyAddress = QString::fromLatin1(row.address);
        info.multiplier = powerOfTen(row.decimals);
        // Tokens move by contract calls on Ethereum, so they need a gas limit as its own row does;
        // the fee kind stays at the default, FT_Normal, which that row has too.
        info.hasGasLimit = true;
        // Both flags default to true and are cleared together, so that the editor's pending choice
        // starts out equal to the current state.
        info.isEnabled = false;
        info.newEnabled = false;
        info.customType = K::CCT_Erc20;
        info.group = K::WG_Token;
        // The type is allocated with the earlier rows already inserted, which gives the tokens
        // consecutive types in row order. A row put in the middle shifts the types of those after
        // it, so new tokens belong at the end.
        table.insert(allocateTokenType(table, K::WT_ethereum, K::CCT_Erc20), info);
    }
}
