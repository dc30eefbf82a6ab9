// What the Solana rules show before signing (ParseTransaction) and the raw listing of a
// transaction's content (DecodeTransaction).
#include "codec/SignedTokenTesting.h"
#include "currency/CurrencVelasNative.h"
#include "currency/CurrencySolanaCustom.h"
#include "currency/SolanaTesting.h"

#include <tamberlib/AddressTypes.h>

#include <gtest/gtest.h>

#include <memory>

// In a namespace of its own, so that the helpers' names stay out of the other files of its batch.
namespace solana_signing_test {

namespace {

using namespace soltest;
using tamber::CurrencySolana;
using tamber::parsedTransactionS;

// Compared whole with parsed.remarks, so a change of wording in the rules needs the same change
// here.
const char* const kDecimalsRemark = "Decimals setting for this custom token differs from the blockchain.";

// A token record signed with the development key: mint (raw bytes or text), symbol, decimals.
Bytes TokenInfo(const Bytes& mint, const std::string& symbol, uint64_t decimals, uint8_t mintMajor = 0x40)
{
    // The record is a CBOR map of three pairs: key 8 holds the mint, 9 the symbol, 10 the
    // decimals. mintMajor picks the mint's string type, 0x40 for bytes or 0x60 for text. The
    // signature covers the finished payload, so each field has to be in before Sign runs.
    Bytes payload;
    ktest::Head(payload, 0xA0, 3);
    ktest::Head(payload, 0x00, 8);
    ktest::ByteString(payload, mint, mintMajor);
    ktest::Head(payload, 0x00, 9);
    ktest::ByteString(payload, Bytes(symbol.begin(), symbol.end()), 0x60);
    ktest::Head(payload, 0x00, 10);
    ktest::Head(payload, 0x00, decimals);
    return ktest::Blob(payload, ktest::Sign(payload, ktest::FromHex(ktest::kDevelopmentTokenKey)));
}

uint32_t ParseUnsigned(CurrencySolana& coin, const Bytes& bytes, parsedTransactionS& parsed,
    uint64_t multiplier, const char* ticker)
{
    // false marks the bytes as the unsigned form and the first nullptr means no exchange offer,
    // which leaves the callers only the multiplier and the ticker to vary.
    return coin.ParseTransaction(bytes.data(), static_cast<uint32_t>(bytes.size()), &parsed, false, nullptr,
        uint256_t(multiplier), ticker);
}

solanaTransactionParametersS TokenTransfer(const char* to = kReceiver, bool create = false)
{
    // The amount is in the token's smallest unit: with six decimals, 2500000 is 2.5 tokens.
    auto p = Parameters(SF_TransferToken, to, 2500000, FromB58(kMint));
    p.createAccount = create ? 1 : 0;
    return p;
}

TEST(SolanaSigning, CoinTransfer)
{
    // The pointer lets derived rules run through the base class. It also makes Case move-only,
    // which is why the loop takes its elements by reference.
    struct Case {
        std::unique_ptr<CurrencySolana> coin;
        std::string ticker;
    };
    Case cases[] = { { std::make_unique<CurrencySolana>(), "SOL" },
        { std::make_unique<tamber::CurrencVelasNative>(), "VLX" },
        { std::make_unique<tamber::CurrencySolanaCustom>(), "SOL" } };
    for (auto& c : cases) {
        const Bytes built = Build(*c.coin, kWallet, Parameters(SF_Transfer, kReceiver, 1500000000));
        parsedTransactionS parsed;
        // The caller's ticker "USDC" matches none of the cases, so detail and tickerText below
        // pass only when the text comes from the coin's own rules.
        EXPECT_EQ(ParseUnsigned(*c.coin, built, parsed, 1000000000, "USDC"), built.size());
        ASSERT_EQ(parsed.outputs.size(), 1u);
        EXPECT_EQ(parsed.outputs[0].address, kReceiver);
        EXPECT_EQ(parsed.outputs[0].amount, uint256_t(1500000000));
        EXPECT_EQ(parsed.outputs[0].detail, c.ticker);
        EXPECT_EQ(parsed.outputs[0].note, "");
        EXPECT_EQ(parsed.outputs[0].addressType, AT_Solana);
        EXPECT_TRUE(parsed.details.empty());
        EXPECT_TRUE(parsed.notices.empty());
        EXPECT_TRUE(parsed.warnings.empty());
        EXPECT_TRUE(parsed.remarks.empty());
        EXPECT_EQ(parsed.fee, 0);
        EXPECT_EQ(parsed.feeUnitPrice, 1u);
        EXPECT_EQ(parsed.parsed, 1);
        // The built container runs 65 bytes past what size reports, while the return value above
        // counts it whole.
        EXPECT_EQ(parsed.size, built.size() - 65);
        EXPECT_EQ(parsed.tickerText, c.ticker);

        // The signed form answers the length of the wire transaction; sections after it are cut.
        Bytes signedForm = Signed(built, ktest::RandomBytes(64));
        // Eight more bytes make the vector 223 long, yet the answer stays 215: a count byte, a
        // 64-byte signature and a 150-byte message. The message is 3 header bytes, 1 + 96 for
        // three keys, 32 for the block hash and 18 for the transfer instruction with its count.
        signedForm.insert(signedForm.end(), { 1, 0, 0xED, 0xFE, 0, 0, 0, 0 });
        parsedTransactionS again;
        EXPECT_EQ(c.coin->ParseTransaction(signedForm.data(), signedForm.size(), &again, true, nullptr,
                      uint256_t(1000000000), "USDC"),
            215u);
        ASSERT_EQ(again.outputs.size(), 1u);
        EXPECT_EQ(again.outputs[0].address, kReceiver);
    }
}

// A token record decides the text only when its signature verifies, it names the mint being
// transferred and its symbol is not empty. Its symbol then wins over the caller's ticker "X".
// Otherwise the caller's ticker is shown and the mint's address goes into details.
TEST(SolanaSigning, TokenTransferTexts)
{
    CurrencySolana sol;
    const Bytes mint = FromB58(kMint);
    const std::string mintLine = std::string("Token Address: ") + kMint;
    const std::string created = std::string("Generate token account for:\n") + kReceiver;
    Bytes corrupted = TokenInfo(mint, "USDC", 6);
    corrupted[corrupted.size() - 70] ^= 1; // a payload byte: the signature no longer verifies
    // The multiplier is compared with ten to the power of the record's decimals. Six decimals
    // match 1000000; against 1000000000 they raise the remark. Twenty decimals would need 10^20,
    // above the 64-bit limit of about 1.8 * 10^19, and have to end as a mismatch too.
    const struct {
        const char* name;
        solanaTransactionParametersS p;
        Bytes info;
        uint64_t multiplier;
        const char* ticker;
        std::string detail;
        std::vector<std::string> details, notices, remarks;
    } cases[] = {
        { "matching decimals", TokenTransfer(), TokenInfo(mint, "USDC", 6), 1000000, "X", "USDC", {}, {},
            {} },
        { "mint as text", TokenTransfer(), TokenInfo(Bytes(kMint, kMint + strlen(kMint)), "USDC", 6, 0x60),
            1000000, "X", "USDC", {}, {}, {} },
        { "other decimals", TokenTransfer(), TokenInfo(mint, "USDC", 6), 1000000000, "X", "USDC", {}, {},
            { kDecimalsRemark } },
        { "decimals beyond 64 bits", TokenTransfer(), TokenInfo(mint, "USDC", 20), 1000000, "X", "USDC", {},
            {}, { kDecimalsRemark } },
        { "account created", TokenTransfer(kReceiver, true), TokenInfo(mint, "USDC", 6), 1000000, "X", "USDC",
            {}, { created }, {} },
        { "no token information", TokenTransfer(), {}, 1000000, "MYTOK", "MYTOK", { mintLine }, {}, {} },
        { "no information, no ticker", TokenTransfer(), {}, 1000000, nullptr, "", { mintLine }, {}, {} },
        { "unverified information", TokenTransfer(), corrupted, 1000000, "MYTOK", "MYTOK", { mintLine }, {},
            {} },
        { "information of another mint", TokenTransfer(), TokenInfo(RandomKey(true), "FAKE", 6), 1000000,
            "MYTOK", "MYTOK", { mintLine }, {}, {} },
        { "information without symbol", TokenTransfer(), TokenInfo(mint, "", 6), 1000000, "MYTOK", "MYTOK",
            { mintLine }, {}, {} },
        { "to the receiver's token account", TokenTransfer(kReceiverAccount), TokenInfo(mint, "USDC", 6),
            1000000, "X", "USDC", {}, {}, {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes built = Build(sol, kWallet, c.p, c.info);
        parsedTransactionS parsed;
        // A record that is unverified, foreign or incomplete changes the texts but does not refuse
        // the transaction: the full length is expected in every case.
        EXPECT_EQ(ParseUnsigned(sol, built, parsed, c.multiplier, c.ticker), built.size());
        ASSERT_EQ(parsed.outputs.size(), 1u);
        // The address is shown as the caller gave it. For kReceiverAccount that is the token
        // account itself, not the wallet behind it.
        EXPECT_EQ(parsed.outputs[0].address, c.p.destination);
        EXPECT_EQ(parsed.outputs[0].amount, uint256_t(2500000));
        EXPECT_EQ(parsed.outputs[0].detail, c.detail);
        EXPECT_EQ(parsed.outputs[0].addressType, AT_SolanaToken);
        EXPECT_EQ(parsed.details, c.details);
        EXPECT_EQ(parsed.notices, c.notices);
        EXPECT_EQ(parsed.remarks, c.remarks);
        // tickerText stays the chain's coin even for a token transfer; the token's name is in
        // detail.
        EXPECT_EQ(parsed.tickerText, "SOL");
    }
}

TEST(SolanaSigning, ApplicationTransactions)
{
    CurrencySolana sol;
    const Bytes program = RandomKey(true);
    // The last account of an instruction names the program it calls, here a random key. The
    // transaction is still accepted at full length, and the notice is what tells the user that no
    // output describes it.
    const std::vector<solanaInstructionS> unknown
        = { { { { FromB58(kWallet), SAR_WritableSigner }, { program, SAR_ReadOnly } }, { 7 } } };
    const Bytes built = Build(sol, kWallet, ApplicationParameters(unknown));
    parsedTransactionS parsed;
    EXPECT_EQ(ParseUnsigned(sol, built, parsed, 1000000000, nullptr), built.size());
    EXPECT_TRUE(parsed.outputs.empty());
    EXPECT_EQ(parsed.notices, (std::vector<std::string>{ "Contains unknown instructions" }));
    EXPECT_EQ(parsed.parsed, 1);

    // A lone account creation is shown as nothing more than its notice.
    const Bytes receiver = FromB58(kReceiver);
    // Accounts in the order of the associated token program's create call: payer, new account, its
    // owner, mint, the two programs it uses and, last, the called program. The instruction data is
    // empty.
    const std::vector<solanaInstructionS> create
        = { { { { FromB58(kWallet), SAR_WritableSigner }, { FromB58(kReceiverAccount), SAR_Writable },
                  { receiver, SAR_ReadOnly }, { FromB58(kMint), SAR_ReadOnly },
                  { Bytes(32, 0), SAR_ReadOnly }, { Key(CurrencySolana::kTokenProgram), SAR_ReadOnly },
                  { Key(CurrencySolana::kAssociatedTokenProgram), SAR_ReadOnly } },
            {} } };
    const Bytes creation = Build(sol, kWallet, ApplicationParameters(create));
    parsedTransactionS created;
    EXPECT_EQ(ParseUnsigned(sol, creation, created, 1000000000, nullptr), creation.size());
    EXPECT_TRUE(created.outputs.empty());
    // The text stops at its line break with no receiver after it, unlike the notice in
    // TokenTransferTexts.
    EXPECT_EQ(created.notices, (std::vector<std::string>{ "Generate token account for:\n" }));
}

TEST(SolanaSigning, Refusals)
{
    CurrencySolana sol;
    // A token transfer paying some other token account than the receiver's for the mint.
    auto p = TokenTransfer();
    // The accepted baseline. Each altered message is parsed afresh from it, so no change carries
    // over into the next.
    Bytes built = Build(sol, kWallet, p);
    auto m = Parse(built);
    // back() is the transfer, whose accounts are source, destination, owner and program, so index
    // 1 is where the tokens go. The new key lies off the curve, as a derived token account does.
    m.instructions.back().accounts[1].key = RandomKey(false);
    Bytes diverted = CurrencySolana::SerializeMessage(m);
    diverted.resize(diverted.size() + 65);
    // The receiver section names another wallet than the one whose account is paid.
    m = Parse(built);
    // The paid account stays the one derived for kReceiver, so it cannot match the account derived
    // for this new wallet.
    m.destination = RandomKey(true);
    Bytes otherReceiver = CurrencySolana::SerializeMessage(m);
    // A token transfer without a receiver section has no account to compare with.
    m = Parse(built);
    m.destination.clear();
    const Bytes noReceiver = CurrencySolana::SerializeMessage(m);
    // TransferChecked is not read.
    m = Parse(built);
    // Tag 12, the amount 1 in eight little-endian bytes, then 6 decimals. A plain transfer has tag
    // 3 and no decimals byte.
    m.instructions.back().data = { 12, 1, 0, 0, 0, 0, 0, 0, 0, 6 };
    const Bytes checked = CurrencySolana::SerializeMessage(m);

    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        { "diverted", diverted },
        { "other receiver", otherReceiver },
        { "no receiver", noReceiver },
        { "transfer checked", checked },
        { "cut", Bytes(built.begin(), built.begin() + 100) },
        { "empty", {} },
    };
    for (const auto& c : cases) {
        parsedTransactionS parsed;
        // Preset so that a reset can be told from an untouched field: a refusal puts parsed back
        // to 0 and sets fee to -1, while the three outputs stay.
        parsed.parsed = 1;
        parsed.outputs.resize(3);
        EXPECT_EQ(ParseUnsigned(sol, c.bytes, parsed, 1000000, "T"), 0u) << c.name;
        EXPECT_EQ(parsed.parsed, 0) << c.name;
        EXPECT_EQ(parsed.fee, -1) << c.name;
        EXPECT_EQ(parsed.outputs.size(), 3u) << c.name; // nothing partial is copied
    }
    // Without an output record the answer is the same.
    EXPECT_EQ(
        sol.ParseTransaction(built.data(), built.size(), nullptr, false, nullptr, uint256_t(1), nullptr),
        built.size());
    EXPECT_EQ(sol.ParseTransaction(
                  diverted.data(), diverted.size(), nullptr, false, nullptr, uint256_t(1), nullptr),
        0u);
}

TEST(SolanaSigning, ExchangeOfferIsChecked)
{
    CurrencySolana sol;
    const Bytes built = Build(sol, kWallet, Parameters(SF_Transfer, kReceiver, 10));
    // A default record counts as no offer: the answer is the full length, as with nullptr.
    exchangeSigInfoS none;
    EXPECT_EQ(sol.ParseTransaction(built.data(), built.size(), nullptr, false, &none, uint256_t(1), nullptr),
        built.size());
    // An offer whose signature does not verify refuses the transaction.
    exchangeSigInfoS offer;
    // The transaction and the other arguments are those of the call above, so the offer alone
    // turns the answer to 0.
    offer.sigType = EST_changelly;
    offer.sigData[0] = 2;
    EXPECT_EQ(
        sol.ParseTransaction(built.data(), built.size(), nullptr, false, &offer, uint256_t(1), nullptr), 0u);
}

TEST(SolanaSigning, DecodesLegacyContent)
{
    CurrencySolana sol;
    // Creating the account adds an instruction before the transfer. Each instruction becomes one
    // output in message order: outputs[0] is the creation, outputs[1] the transfer.
    auto p = TokenTransfer(kReceiver, true);
    const Bytes built = Build(sol, kWallet, p);
    const auto m = Parse(built);
    transactionDataS data;
    ASSERT_TRUE(sol.DecodeTransaction(built.data(), built.size(), false, &data));
    ASSERT_EQ(data.outputs.size(), 2u);
    std::vector<std::string> keys;
    for (const auto& a : m.instructions[1].accounts)
        keys.push_back(tamber::HexEncode(a.key, false));
    ASSERT_EQ(keys.size(), 4u);
    // Accounts are listed as upper-case hex keys joined by commas, with the called program last;
    // keys[3] is therefore the token program.
    EXPECT_EQ(data.outputs[1].address, keys[0] + "," + keys[1] + "," + keys[2] + "," + keys[3]);
    EXPECT_EQ(keys[3], "06DDF6E1D765A193D9CBE146CEEB79AC1CB485ED5F5B37913A8CF5857EFF00A9");
    // Tag 3, then 2500000, which is 0x2625A0, in eight little-endian bytes: A0 25 26 and five
    // zeros.
    EXPECT_EQ(data.outputs[1].note, "03A025260000000000");
    EXPECT_EQ(data.outputs[1].addressType, AT_errType);
    EXPECT_EQ(data.outputs[0].note, "");
    EXPECT_EQ(data.hash, "");
    ASSERT_EQ(data.inputs.size(), 1u);
    // Eight keys of 64 hex digits and the seven commas between them, 519 characters, with the
    // paying wallet first.
    EXPECT_EQ(data.inputs[0].address.size(), 8 * 64 + 7u);
    EXPECT_EQ(data.inputs[0].address.substr(0, 64), tamber::HexEncode(FromB58(kWallet), false));
    // The block hash as Parameters fills it, counting up from 0xB0 to 0xB0 + 31 = 0xCF.
    EXPECT_EQ(data.extraText, "B0B1B2B3B4B5B6B7B8B9BABBBCBDBEBFC0C1C2C3C4C5C6C7C8C9CACBCCCDCECF");
    EXPECT_EQ(data.feeUnits, 1u);
    EXPECT_EQ(data.feeUnitPrice, 0u);
    EXPECT_EQ(data.confirmations, 1u);

    Bytes s1 = ktest::RandomBytes(64);
    // Read as an unsigned form, the signature's first bytes are the header's counts; a random
    // signature can happen to read as a whole message, so these two make the counts too large and
    // the refusal below does not depend on chance.
    s1[0] = s1[1] = 0xFF;
    const Bytes signedForm = Signed(built, s1);
    transactionDataS signedData;
    ASSERT_TRUE(sol.DecodeTransaction(signedForm.data(), signedForm.size(), true, &signedData));
    EXPECT_EQ(signedData.hash, tamber::HexEncode(s1, false));
    EXPECT_TRUE(sol.DecodeTransaction(signedForm.data(), signedForm.size(), true, nullptr));
    EXPECT_FALSE(sol.DecodeTransaction(signedForm.data(), signedForm.size(), false, &signedData));
    // The header and key count take 4 bytes and the first key 32, so 50 bytes end inside the
    // second key.
    EXPECT_FALSE(sol.DecodeTransaction(built.data(), 50, false, &data));
}

TEST(SolanaSigning, DecodesVersionZeroContent)
{
    CurrencySolana sol;
    const Bytes k0 = RandomKey(true), k1 = RandomKey(true);
    // One lookup table in wire form: the count, the 32-byte table key, then one writable index, 4,
    // and no read-only ones.
    const Bytes lookups = { 1, 0xAB, 0xAB, 0xAB, 0xAB, 0xAB, 0xAB, 0xAB, 0xAB, 0xAB, 0xAB, 0xAB, 0xAB, 0xAB,
        0xAB, 0xAB, 0xAB, 0xAB, 0xAB, 0xAB, 0xAB, 0xAB, 0xAB, 0xAB, 0xAB, 0xAB, 0xAB, 0xAB, 0xAB, 0xAB, 0xAB,
        0xAB, 0xAB, 1, 4, 0 };
    // SAR_RawIndices carries index bytes in place of a key. Two static keys and one looked-up
    // account give indices 0 to 2, so 0x7F points at nothing; the listing prints the bytes
    // unresolved, as "00027F".
    const std::vector<solanaInstructionS> instructions
        = { { { { Bytes{ 0, 2, 0x7F }, SAR_RawIndices }, { Bytes{ 1 }, SAR_ReadOnly } }, { 0xDE, 0xAD } } };
    // Named locals, because the parameters keep only pointers to these lists until Build has read
    // them.
    const std::vector<Bytes> keys = { k0, k1 };
    const std::vector<Bytes> signatures = { Bytes(64, 0x5A) };
    const Bytes built
        = Build(sol, kWallet, ApplicationParameters(instructions, &keys, &signatures, &lookups));
    transactionDataS data;
    ASSERT_TRUE(sol.DecodeTransaction(built.data(), built.size(), false, &data));
    ASSERT_EQ(data.outputs.size(), 1u);
    EXPECT_EQ(data.outputs[0].address, "00027F,01");
    EXPECT_EQ(data.outputs[0].note, "DEAD");
    // Version 0 adds a second input for the version and the raw lookup tables; the legacy listing
    // has one input.
    ASSERT_EQ(data.inputs.size(), 2u);
    EXPECT_EQ(data.inputs[0].address, tamber::HexEncode(k0, false) + "," + tamber::HexEncode(k1, false));
    EXPECT_EQ(data.inputs[1].address, "v0");
    EXPECT_EQ(data.inputs[1].note, tamber::HexEncode(lookups, false));
    std::string listed;
    for (int i = 0; i < 64; ++i)
        listed += "5A";
    EXPECT_EQ(data.hash, listed); // the application's signature, from its section
}

} // namespace

} // namespace solana_signing_test
