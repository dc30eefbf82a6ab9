// Reading and writing the Solana transaction container: the wire message, its sections, and the
// recognition of transfers and account creations.
#include "currency/SolanaTesting.h"

#include <gtest/gtest.h>

// In a namespace of its own, so that the helpers' names stay out of the other files of its batch.
namespace solana_container_test {

namespace {

using namespace soltest;
using tamber::CurrencySolana;
using tamber::solanaMessageS;

const Bytes kSystem(32, 0);
const Bytes kSolanaToken = Key(CurrencySolana::kTokenProgram);
const Bytes kAssociated = Key(CurrencySolana::kAssociatedTokenProgram);

Bytes Le(uint64_t value, int bytes)
{
    Bytes out;
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    return out;
}

Bytes Cat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// A legacy message of these instructions with the keys collected from them, written and read back.
bool Reads(const std::vector<solanaInstructionS>& instructions, solanaMessageS& read)
{
    solanaMessageS m;
    m.recentBlockhash = Bytes(32, 0x42);
    m.instructions = instructions;
    Bytes bytes = CurrencySolana::SerializeMessage(m);
    EXPECT_FALSE(bytes.empty());
    bytes.resize(bytes.size() + 65, 0);
    return CurrencySolana::ParseMessage(bytes.data(), static_cast<uint32_t>(bytes.size()), read, false);
}

solanaInstructionS Instruction(std::vector<Bytes> accounts, Bytes data)
{
    // Roles matter only for writing: the first account signs, the others are read-only.
    solanaInstructionS ix;
    for (auto& a : accounts)
        ix.accounts.push_back({ std::move(a), ix.accounts.empty() ? SAR_WritableSigner : SAR_ReadOnly });
    ix.data = std::move(data);
    return ix;
}

TEST(SolanaContainer, BuiltContainersReadBack)
{
    CurrencySolana sol;
    auto token = Parameters(SF_TransferToken, kReceiver, 77, FromB58(kMint));
    auto create = token;
    create.createAccount = 1;
    const solanaTransactionParametersS cases[] = { Parameters(SF_Transfer, kReceiver, 1), token, create };
    for (const auto& p : cases) {
        const Bytes info = ktest::RandomBytes(1 + ktest::RandomLength(150));
        const Bytes built = Build(sol, kWallet, p, info);
        solanaMessageS read;
        ASSERT_TRUE(
            CurrencySolana::ParseMessage(built.data(), static_cast<uint32_t>(built.size()), read, false));
        EXPECT_EQ(read.kind, p.type);
        EXPECT_EQ(read.amount, p.amount[0]);
        EXPECT_EQ(read.mint, Bytes(p.currencyAddress, p.currencyAddress + 32));
        EXPECT_EQ(read.destination, FromB58(p.destination));
        EXPECT_EQ(read.tokenInfo, info);
        EXPECT_EQ(read.createAccount, p.createAccount);
        EXPECT_EQ(read.totalLength, built.size() - 65);
        EXPECT_EQ(read.messageEnd, read.totalLength - (8 + info.size()) - 8 - 32 - 8 - 32);
        // Written again from what was read (keys as read), the container is the same.
        Bytes again = CurrencySolana::SerializeMessage(read);
        again.resize(again.size() + 65, 0);
        EXPECT_EQ(again, built);
    }
}

TEST(SolanaContainer, ClassifiesInstructions)
{
    const Bytes a = RandomKey(true), b = RandomKey(true), c = RandomKey(false), mint = RandomKey(true);
    const Bytes other = RandomKey(true);
    const Bytes transfer = Cat({ Le(2, 4), Le(500, 8) });
    const Bytes tokenTransfer = Cat({ Bytes{ 3 }, Le(600, 8) });
    const Bytes transferChecked = Cat({ Bytes{ 12 }, Le(600, 8), Bytes{ 6 } });
    const struct {
        const char* name;
        solanaInstructionS ix;
        int result;
    } cases[] = {
        { "coin transfer", Instruction({ a, b, kSystem }, transfer), CurrencySolana::IC_Transfer },
        { "token transfer", Instruction({ a, c, b, kSolanaToken }, tokenTransfer),
            CurrencySolana::IC_TokenTransfer },
        { "account creation", Instruction({ a, c, b, mint, kSystem, kSolanaToken, kAssociated }, {}),
            CurrencySolana::IC_CreateAccount },
        { "idempotent creation", Instruction({ a, c, b, mint, kSystem, kSolanaToken, kAssociated }, { 1 }),
            CurrencySolana::IC_Other },
        { "creation with 5 accounts", Instruction({ a, c, b, mint, kSystem, kAssociated }, {}),
            CurrencySolana::IC_Other },
        { "creation naming another system program",
            Instruction({ a, c, b, mint, other, kSolanaToken, kAssociated }, {}),
            CurrencySolana::IC_Malformed },
        { "creation naming another token program",
            Instruction({ a, c, b, mint, kSystem, other, kAssociated }, {}), CurrencySolana::IC_Malformed },
        { "transfer checked", Instruction({ a, mint, c, b, kSolanaToken }, transferChecked),
            CurrencySolana::IC_Malformed },
        { "token transfer with 2 accounts", Instruction({ a, c, kSolanaToken }, tokenTransfer),
            CurrencySolana::IC_Malformed },
        { "token transfer with 10 data bytes",
            Instruction({ a, c, b, kSolanaToken }, Cat({ tokenTransfer, Bytes{ 0 } })),
            CurrencySolana::IC_Malformed },
        { "token approve", Instruction({ a, c, b, kSolanaToken }, Cat({ Bytes{ 4 }, Le(600, 8) })),
            CurrencySolana::IC_Malformed },
        { "coin transfer with 11 data bytes",
            Instruction({ a, b, kSystem }, Bytes(transfer.begin(), transfer.end() - 1)),
            CurrencySolana::IC_Malformed },
        { "coin transfer with 3 accounts", Instruction({ a, b, c, kSystem }, transfer),
            CurrencySolana::IC_Malformed },
        { "system create account",
            Instruction({ a, b, kSystem }, Cat({ Le(0, 4), Le(1, 8), Le(2, 8), kSolanaToken })),
            CurrencySolana::IC_Other },
        { "system instruction of 3 bytes", Instruction({ a, b, kSystem }, { 2, 0, 0 }),
            CurrencySolana::IC_Other },
        { "unknown program", Instruction({ a, b, other }, transfer), CurrencySolana::IC_Other },
    };
    for (const auto& k : cases) {
        solanaMessageS m;
        EXPECT_EQ(CurrencySolana::ClassifyInstruction(k.ix, m), k.result) << k.name;
    }
    solanaMessageS m;
    ASSERT_EQ(CurrencySolana::ClassifyInstruction(cases[0].ix, m), CurrencySolana::IC_Transfer);
    EXPECT_EQ(m.amount, 500u);
    EXPECT_EQ(m.transferTarget, b);
    ASSERT_EQ(CurrencySolana::ClassifyInstruction(cases[2].ix, m), CurrencySolana::IC_CreateAccount);
    EXPECT_EQ(m.createAccount, 1);
    EXPECT_EQ(m.transferTarget, b); // the owner of the created account
    EXPECT_EQ(m.mint, mint);
    ASSERT_EQ(CurrencySolana::ClassifyInstruction(cases[1].ix, m), CurrencySolana::IC_TokenTransfer);
    EXPECT_EQ(m.amount, 600u);
    EXPECT_EQ(m.transferTarget, c);
}

TEST(SolanaContainer, KindOfWholeMessages)
{
    const Bytes a = RandomKey(true), b = RandomKey(true), c = RandomKey(false), other = RandomKey(true);
    const auto coin = Instruction({ a, b, kSystem }, Cat({ Le(2, 4), Le(500, 8) }));
    const auto token = Instruction({ a, c, a, kSolanaToken }, Cat({ Bytes{ 3 }, Le(9, 8) }));
    const auto checked
        = Instruction({ a, b, c, a, kSolanaToken }, Cat({ Bytes{ 12 }, Le(9, 8), Bytes{ 2 } }));
    const auto create = Instruction({ a, c, b, b, kSystem, kSolanaToken, kAssociated }, {});
    const auto unknown = Instruction({ a, other }, { 1, 2, 3 });
    const struct {
        const char* name;
        std::vector<solanaInstructionS> instructions;
        bool reads;
        uint8_t kind;
    } cases[] = {
        { "coin transfer", { coin }, true, SF_Transfer },
        { "creation then token transfer", { create, token }, true, SF_TransferToken },
        { "lone creation", { create }, true, SF_None },
        { "unknown program", { unknown }, true, SF_CustomInstructions },
        { "transfer then unknown", { coin, unknown }, true, SF_CustomInstructions },
        { "unknown then transfer", { unknown, coin }, true, SF_CustomInstructions },
        // A second transfer would be hidden behind the first one's output.
        { "two transfers", { coin, coin }, true, SF_CustomInstructions },
        { "coin and token transfer", { coin, token }, true, SF_CustomInstructions },
        { "transfer checked", { checked }, false, 0 },
        { "unknown then transfer checked", { unknown, checked }, false, 0 },
        { "no instructions, so no keys", {}, false, 0 },
    };
    for (const auto& c : cases) {
        solanaMessageS read;
        EXPECT_EQ(Reads(c.instructions, read), c.reads) << c.name;
        if (c.reads) {
            EXPECT_EQ(read.kind, c.kind) << c.name;
        }
    }
}

TEST(SolanaContainer, CollectsKeysByRole)
{
    const Bytes k1 = RandomKey(true), k2 = RandomKey(true), k3 = RandomKey(true), k4 = RandomKey(true);
    const Bytes program = RandomKey(true);
    solanaMessageS m;
    m.recentBlockhash = Bytes(32, 1);
    // k3 is read-only first and writable later; k4 a signer named after the others.
    m.instructions.push_back(
        { { { k3, SAR_ReadOnly }, { k1, SAR_Writable }, { program, SAR_ReadOnly } }, {} });
    m.instructions.push_back({ { { k2, SAR_ReadOnly }, { k3, SAR_Writable }, { k4, SAR_WritableSigner },
                                   { program, SAR_ReadOnly } },
        {} });
    const Bytes bytes = CurrencySolana::SerializeMessage(m);
    const auto read = Parse(Cat({ bytes, Bytes(65, 0) }));
    EXPECT_EQ(read.staticKeys, (std::vector<Bytes>{ k4, k3, k1, program, k2 }));
    // Each key is written once; the instructions name them by index.
    EXPECT_EQ(read.instructions[1].accounts[1].key, k3);
    EXPECT_EQ(read.instructions[0].accounts[0].key, k3);
}

TEST(SolanaContainer, WritesNothingForUnwritableInstructions)
{
    const Bytes k1 = RandomKey(true), program = RandomKey(true);
    solanaMessageS legacy = GivenMessage({ k1 }, 1, 0, 0);
    legacy.instructions.push_back({ { { k1, SAR_WritableSigner }, { program, SAR_ReadOnly } }, {} });
    EXPECT_TRUE(CurrencySolana::SerializeMessage(legacy).empty()); // program missing from the keys
    legacy.staticKeys = { program };
    EXPECT_TRUE(CurrencySolana::SerializeMessage(legacy).empty()); // account missing from the keys
    legacy.staticKeys = { k1, program };
    EXPECT_FALSE(CurrencySolana::SerializeMessage(legacy).empty());

    solanaMessageS v0 = GivenMessage({ k1, program }, 1, 0, 1);
    v0.version = 0;
    v0.lookupTables = { 0 };
    v0.instructions.push_back({ { { Bytes{ 0 }, SAR_RawIndices }, { Bytes{ 1 }, SAR_ReadOnly } }, {} });
    EXPECT_FALSE(CurrencySolana::SerializeMessage(v0).empty());
    v0.instructions.push_back(
        { { { Bytes{ 0 }, SAR_RawIndices }, { Bytes{ 0 }, SAR_RawIndices }, { Bytes{ 1 }, SAR_ReadOnly } },
            {} });
    EXPECT_TRUE(CurrencySolana::SerializeMessage(v0).empty());

    solanaMessageS raw;
    raw.recentBlockhash = Bytes(32, 1);
    raw.instructions.push_back({ { { Bytes{ 0 }, SAR_RawIndices }, { program, SAR_ReadOnly } }, {} });
    EXPECT_TRUE(CurrencySolana::SerializeMessage(raw).empty()); // a legacy message has no raw indices
}

TEST(SolanaContainer, VersionZeroKeptRawAndWrittenBack)
{
    const Bytes table = RandomKey(false);
    const Bytes lookups
        = Cat({ Bytes{ 2 }, table, Bytes{ 2, 5, 6, 1, 7 }, RandomKey(false), Bytes{ 0, 3, 1, 2, 3 } });
    solanaMessageS m = GivenMessage({ RandomKey(true), RandomKey(true) }, 1, 0, 1);
    m.version = 0;
    m.lookupTables = lookups;
    m.instructions.push_back(
        { { { Bytes{ 0, 3, 4, 200 }, SAR_RawIndices }, { Bytes{ 1 }, SAR_ReadOnly } }, { 1, 2, 3 } });
    m.instructions.push_back({ { { Bytes{}, SAR_RawIndices }, { Bytes{ 7 }, SAR_ReadOnly } }, {} });
    const Bytes bytes = CurrencySolana::SerializeMessage(m);
    const auto read = Parse(bytes);
    EXPECT_EQ(read.version, 0);
    EXPECT_EQ(read.kind, SF_CustomInstructions);
    EXPECT_EQ(read.instructions, m.instructions);
    EXPECT_EQ(read.lookupTables, lookups);
    EXPECT_EQ(read.messageEnd, bytes.size());
    EXPECT_EQ(CurrencySolana::SerializeMessage(read), bytes);
    // Version 1 is refused.
    Bytes v1 = bytes;
    v1[0] = 0x81;
    solanaMessageS ignored;
    EXPECT_FALSE(CurrencySolana::ParseMessage(v1.data(), static_cast<uint32_t>(v1.size()), ignored, false));
}

TEST(SolanaContainer, SignatureListSectionReplacesSignatures)
{
    CurrencySolana sol;
    const Bytes built = Build(sol, kWallet, Parameters(SF_Transfer, kReceiver, 3));
    const auto unsignedRead = Parse(built);
    const Bytes front = ktest::RandomBytes(64);
    Bytes signedForm = Signed(built, front);
    // The sections of the unsigned container follow the signed message.
    const Bytes sections(built.begin() + unsignedRead.messageEnd, built.begin() + unsignedRead.totalLength);
    signedForm.insert(signedForm.end(), sections.begin(), sections.end());
    EXPECT_EQ(Parse(signedForm, true).signatures, (std::vector<Bytes>{ front }));

    const Bytes listed1 = ktest::RandomBytes(64), listed2 = ktest::RandomBytes(64);
    const Bytes list = Cat({ Bytes{ 2, 64 }, listed1, Bytes{ 64 }, listed2 });
    const Bytes withList
        = Cat({ signedForm, Le(CurrencySolana::kSignatureListTag, 4), Le(list.size(), 4), list });
    const auto read = Parse(withList, true);
    EXPECT_EQ(read.signatures, (std::vector<Bytes>{ listed1, listed2 }));
    EXPECT_EQ(read.totalLength, withList.size());
    EXPECT_EQ(read.messageEnd, 215u);
    // A listed signature of another length than 64 bytes makes the container malformed.
    const Bytes shortList
        = Cat({ Bytes{ 2, 64 }, listed1, Bytes{ 63 }, Bytes(listed2.begin(), listed2.end() - 1) });
    const Bytes withShort
        = Cat({ signedForm, Le(CurrencySolana::kSignatureListTag, 4), Le(shortList.size(), 4), shortList });
    solanaMessageS ignored;
    EXPECT_FALSE(CurrencySolana::ParseMessage(
        withShort.data(), static_cast<uint32_t>(withShort.size()), ignored, true));
    // An empty list leaves the signatures in front.
    const Bytes emptyList
        = Cat({ signedForm, Le(CurrencySolana::kSignatureListTag, 4), Le(1, 4), Bytes{ 0 } });
    EXPECT_EQ(Parse(emptyList, true).signatures, (std::vector<Bytes>{ front }));
}

TEST(SolanaContainer, SectionsInTheirOrderOnly)
{
    CurrencySolana sol;
    const Bytes built = Build(sol, kWallet, Parameters(SF_Transfer, kReceiver, 3));
    const auto m = Parse(built);
    const Bytes message(built.begin(), built.begin() + m.messageEnd);
    const Bytes mint = Cat({ Le(CurrencySolana::kMintTag, 4), Le(2, 4), Bytes{ 5, 6 } });
    const Bytes info = Cat({ Le(CurrencySolana::kTokenInfoTag, 4), Le(1, 4), Bytes{ 9 } });
    // The token information after the mint is not looked for: it stays behind as trailing bytes.
    const auto swapped = Parse(Cat({ message, mint, info }));
    EXPECT_EQ(swapped.mint, (Bytes{ 5, 6 }));
    EXPECT_TRUE(swapped.tokenInfo.empty());
    EXPECT_EQ(swapped.totalLength, message.size() + mint.size());
    // A section whose length runs past the data is refused.
    const Bytes overrun = Cat({ message, Le(CurrencySolana::kMintTag, 4), Le(3, 4), Bytes{ 5, 6 } });
    solanaMessageS ignored;
    EXPECT_FALSE(
        CurrencySolana::ParseMessage(overrun.data(), static_cast<uint32_t>(overrun.size()), ignored, false));
    const Bytes huge = Cat({ message, Le(CurrencySolana::kMintTag, 4), Le(0xFFFFFFFF, 4), Bytes{ 5, 6 } });
    EXPECT_FALSE(
        CurrencySolana::ParseMessage(huge.data(), static_cast<uint32_t>(huge.size()), ignored, false));
    // A section is only ever written with a body: an empty one of any tag is passed over and sets
    // nothing, so the record is what a rewrite reads back (an empty mint section does not blank the
    // mint that the account creation names).
    const Bytes a = RandomKey(true), b = RandomKey(true), c = RandomKey(false), createdMint = RandomKey(true);
    solanaMessageS creation;
    creation.recentBlockhash = Bytes(32, 0x42);
    creation.instructions = { Instruction({ a, c, b, createdMint, kSystem, kSolanaToken, kAssociated }, {}) };
    const Bytes wire = CurrencySolana::SerializeMessage(creation);
    ASSERT_FALSE(wire.empty());
    for (const uint32_t tag : { CurrencySolana::kTokenInfoTag, CurrencySolana::kMintTag,
             CurrencySolana::kDestinationTag, CurrencySolana::kSignatureListTag }) {
        SCOPED_TRACE(tag);
        const Bytes empty = Cat({ wire, Le(tag, 4), Le(0, 4), Bytes(65, 0) });
        const auto read = Parse(empty);
        EXPECT_EQ(read.totalLength, wire.size() + 8);
        EXPECT_EQ(read.createAccount, 1);
        EXPECT_EQ(read.mint, createdMint);
        EXPECT_TRUE(read.tokenInfo.empty());
        EXPECT_TRUE(read.destination.empty());
        Bytes again = CurrencySolana::SerializeMessage(read);
        again.resize(again.size() + 65, 0);
        const auto reread = Parse(again);
        EXPECT_EQ(reread.mint, read.mint);
        EXPECT_EQ(reread.instructions, read.instructions);
    }
}

TEST(SolanaContainer, RefusesMalformedMessages)
{
    const Bytes a = RandomKey(true), b = RandomKey(true);
    const Bytes body = Cat({ Bytes{ 2 }, a, b, Bytes(32, 0x42), Bytes{ 1, 1, 1, 0, 2, 0xAA, 0xBB } });
    const Bytes good = Cat({ Bytes{ 1, 0, 1 }, body });
    solanaMessageS ignored;
    ASSERT_TRUE(
        CurrencySolana::ParseMessage(good.data(), static_cast<uint32_t>(good.size()), ignored, false));
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        { "empty", {} },
        { "header value of 256", Cat({ Bytes{ 0x80, 0x80, 0x02, 0, 1 }, body }) },
        { "header value cut off", Bytes{ 1, 0, 0x81 } },
        { "no keys", Cat({ Bytes{ 1, 0, 1, 0 }, Bytes(32, 0x42), Bytes{ 0, 0 } }) },
        { "more keys than bytes", Cat({ Bytes{ 1, 0, 1, 3 }, a, b, Bytes(32, 0x42), Bytes{ 0 } }) },
        { "program index past the keys",
            Cat({ Bytes{ 1, 0, 1, 2 }, a, b, Bytes(32, 0x42), Bytes{ 1, 2, 1, 0, 0 } }) },
        { "account index past the keys",
            Cat({ Bytes{ 1, 0, 1, 2 }, a, b, Bytes(32, 0x42), Bytes{ 1, 1, 1, 2, 0 } }) },
        { "data past the end",
            Cat({ Bytes{ 1, 0, 1, 2 }, a, b, Bytes(32, 0x42), Bytes{ 1, 1, 1, 0, 3, 0xAA, 0xBB } }) },
        { "data length cut off",
            Cat({ Bytes{ 1, 0, 1, 2 }, a, b, Bytes(32, 0x42), Bytes{ 1, 1, 1, 0, 0x80 } }) },
        { "version 0 without lookups",
            Cat({ Bytes{ 0x80, 1, 0, 1, 2 }, a, b, Bytes(32, 0x42), Bytes{ 1, 1, 1, 0, 0 } }) },
        { "version 0 lookup cut off",
            Cat({ Bytes{ 0x80, 1, 0, 1, 2 }, a, b, Bytes(32, 0x42), Bytes{ 1, 1, 1, 0, 0, 1 }, a,
                Bytes{ 2, 1 } }) },
        { "version 2", Cat({ Bytes{ 0x82, 1, 0, 1, 2 }, a, b, Bytes(32, 0x42), Bytes{ 0, 0 } }) },
    };
    for (const auto& c : cases)
        EXPECT_FALSE(CurrencySolana::ParseMessage(
            c.bytes.data(), static_cast<uint32_t>(c.bytes.size()), ignored, false))
            << c.name;
    // Every cut of a well-formed message before its end is refused.
    for (size_t cut = 0; cut < good.size(); ++cut)
        EXPECT_FALSE(CurrencySolana::ParseMessage(good.data(), static_cast<uint32_t>(cut), ignored, false))
            << cut;
    // Signed: a count of 0, or signatures that fill the data.
    const Bytes noSignature = Cat({ Bytes{ 0 }, good });
    EXPECT_FALSE(CurrencySolana::ParseMessage(
        noSignature.data(), static_cast<uint32_t>(noSignature.size()), ignored, true));
    const Bytes onlySignature = Cat({ Bytes{ 1 }, Bytes(64, 3) });
    EXPECT_FALSE(CurrencySolana::ParseMessage(
        onlySignature.data(), static_cast<uint32_t>(onlySignature.size()), ignored, true));
    EXPECT_FALSE(CurrencySolana::ParseMessage(nullptr, 10, ignored, false));
}

} // namespace

} // namespace solana_container_test
