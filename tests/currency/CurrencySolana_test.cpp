#include "currency/CurrencVelasNative.h"
#include "currency/CurrencySolanaCustom.h"
#include "currency/SolanaTesting.h"

#include <tamberlib/AddressTypes.h>

#include <gtest/gtest.h>

#include <memory>

// In a namespace of its own, so that the helpers' names stay out of the other files of its batch.
namespace solana_test {

namespace {

using namespace soltest;
using tamber::CurrencySolana;

TEST(CurrencySolana, AddressTypes)
{
    CurrencySolana sol;
    const Bytes key31 = ktest::RandomBytes(31);
    const Bytes key33 = RandomKey(true);
    const struct {
        std::string text;
        uint8_t type;
    } cases[] = {
        { kWallet, AT_Solana },
        { kMint, AT_Solana },
        { kWalletAccount, AT_SolanaToken },
        { B58(RandomKey(false)), AT_SolanaToken },
        { B58(RandomKey(true)), AT_Solana },
        { B58(key31), AT_errType },
        { B58(Bytes(33, 1)), AT_errType },
        { std::string(kWallet) + "1", AT_errType }, // a leading-zero character more: 33 bytes
        { "9WzDXwBbmkg8ZTbNMqUxvQRAyrZzDsGYdLVL9zYtAWW0", AT_errType }, // 0 is not base58
        { "", AT_errType },
        { "0x" + ktest::ToHex(key33), AT_errType },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sol.AddressType(c.text.c_str()), c.type) << c.text;
        EXPECT_EQ(sol.ValidatedAddress(c.text.c_str()), c.type == AT_errType ? "" : c.text) << c.text;
    }
    EXPECT_EQ(sol.AddressType(nullptr), AT_errType);
    EXPECT_EQ(sol.ValidatedAddress(nullptr), "");
}

// Encodings that some libraries refuse but the chain's point decoder takes: y at or above the
// field prime (reduced), and x = 0 with the sign bit set. They count as wallet keys.
TEST(CurrencySolana, NonCanonicalPointsAreWallets)
{
    CurrencySolana sol;
    Bytes p(32, 0xFF);
    p[0] = 0xED;
    p[31] = 0x7F;
    Bytes pPlusOne = p;
    pPlusOne[0] = 0xEE;
    Bytes signedOne(32, 0);
    signedOne[0] = 1;
    signedOne[31] = 0x80;
    for (const Bytes& k : { p, pPlusOne, Bytes(32, 0xFF), signedOne })
        EXPECT_EQ(sol.AddressType(B58(k).c_str()), AT_Solana) << ktest::ToHex(k);
}

TEST(CurrencySolana, AddressForType)
{
    CurrencySolana sol;
    const struct {
        const char* address;
        uint8_t target;
        const char* mint;
        std::string expected;
    } cases[] = {
        { kWallet, AT_SolanaToken, kMint, kWalletAccount },
        { kReceiver, AT_SolanaToken, kMint, kReceiverAccount },
        { kWallet, AT_SolanaToken, "11111111111111111111111111111111", kWalletZeroMintAccount },
        { kWallet, AT_Solana, kMint, kWallet }, // already a wallet
        { kWalletAccount, AT_SolanaToken, kMint, kWalletAccount }, // already a token account
        { kWalletAccount, AT_Solana, kMint, "" }, // no way back to the owner
        { kWalletAccount, AT_Solana, nullptr, "" },
        { kWallet, AT_SolanaToken, nullptr, "" },
        { kWallet, AT_SolanaToken, "", "" },
        { kWallet, AT_SolanaToken, "not base58 0", "" },
        { kWallet, AT_SolanaToken, "2g", "" }, // decodes, but not to 32 bytes
        { kWallet, AT_PKH, kMint, "" },
        { "", AT_SolanaToken, kMint, "" },
        { "3yZe7d", AT_SolanaToken, kMint, "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(sol.AddressForType(c.address, c.target, c.mint), c.expected)
            << c.address << " " << int(c.target);
}

TEST(CurrencySolana, FamilyAnswers)
{
    struct Case {
        std::unique_ptr<CurrencySolana> coin;
        std::string ticker;
        std::vector<uint8_t> destinations;
    };
    Case cases[] = {
        { std::make_unique<CurrencySolana>(), "SOL", { AT_Solana } },
        { std::make_unique<tamber::CurrencySolanaCustom>(), "SOL", { AT_Solana, AT_SolanaToken } },
        { std::make_unique<tamber::CurrencVelasNative>(), "VLX", { AT_Solana } },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.coin->Ticker(), c.ticker);
        EXPECT_FALSE(c.coin->Testnet());
        EXPECT_EQ(c.coin->WalletAddressTypes(), (std::vector<uint8_t>{ AT_Solana, AT_SolanaToken }));
        EXPECT_EQ(c.coin->DestinationAddressTypes(), c.destinations) << c.ticker;
        EXPECT_FALSE(c.coin->IsBitcoinFamily());
        EXPECT_TRUE(c.coin->IsSequenced());
        EXPECT_TRUE(c.coin->IsEdwardsFamily());
    }
}

TEST(CurrencySolana, TransactionSize)
{
    CurrencySolana sol;
    const struct {
        uint8_t signedData, createAccount, tokenTransfer;
        uint32_t size;
    } cases[] = {
        { 0, 0, 0, 150 },
        { 1, 0, 0, 215 },
        { 0, 1, 0, 180 },
        { 0, 0, 1, 415 },
        { 1, 1, 1, 510 },
        { 0, 1, 1, 445 },
    };
    for (const auto& c : cases) {
        uint32_t written = 0;
        transactionSizeParameters parameters{};
        auto& arm = *reinterpret_cast<solanaSizeParametersS*>(&parameters);
        arm = { c.signedData, c.createAccount, c.tokenTransfer, &written };
        EXPECT_EQ(sol.TransactionSize(&parameters), c.size);
        EXPECT_EQ(written, c.size);
        arm.size = nullptr;
        EXPECT_EQ(sol.TransactionSize(&parameters), c.size);
    }
    EXPECT_EQ(sol.TransactionSize(nullptr), 0u);
}

TEST(CurrencySolana, BuildsCoinTransfer)
{
    CurrencySolana sol;
    const Bytes built = Build(sol, kWallet, Parameters(SF_Transfer, kReceiver, 123456789));
    const auto m = Parse(built);
    EXPECT_EQ(m.totalLength + CurrencySolana::kUnsignedPadding, built.size());
    EXPECT_EQ(Bytes(built.end() - 65, built.end()), Bytes(65, 0));
    // Keys in signer, writable, read-only order; one signer, one read-only unsigned account.
    EXPECT_EQ(m.staticKeys, (std::vector<Bytes>{ FromB58(kWallet), FromB58(kReceiver), Bytes(32, 0) }));
    EXPECT_EQ(m.numRequiredSignatures, 1);
    EXPECT_EQ(m.numReadonlySigned, 0);
    EXPECT_EQ(m.numReadonlyUnsigned, 1);
    EXPECT_EQ(m.kind, SF_Transfer);
    EXPECT_EQ(m.amount, 123456789u);
    EXPECT_EQ(m.transferTarget, FromB58(kReceiver));
    EXPECT_EQ(m.mint, Bytes(32, 0));
    EXPECT_EQ(m.destination, FromB58(kReceiver));
    EXPECT_TRUE(m.tokenInfo.empty());
    ASSERT_EQ(m.instructions.size(), 1u);
    EXPECT_EQ(ktest::ToHex(m.instructions[0].data), "0200000015cd5b0700000000");
    // One signature in front of the message: exactly 215 bytes, what the estimate gives.
    const Bytes signedForm = Signed(built, ktest::RandomBytes(64));
    EXPECT_EQ(signedForm.size(), CurrencySolana::EstimatedSize(true, false, false));
}

TEST(CurrencySolana, BuildsTokenTransferWithAccountCreation)
{
    CurrencySolana sol;
    auto p = Parameters(SF_TransferToken, kReceiver, 5000, FromB58(kMint));
    p.createAccount = 1;
    const Bytes built = Build(sol, kWallet, p, { 0xA1, 0xA2 });
    const auto m = Parse(built);
    ASSERT_EQ(m.instructions.size(), 2u);
    const auto& create = m.instructions[0];
    const auto& transfer = m.instructions[1];
    ASSERT_EQ(create.accounts.size(), 7u);
    ASSERT_EQ(transfer.accounts.size(), 4u);
    EXPECT_EQ(create.accounts.back().key, Key(CurrencySolana::kAssociatedTokenProgram));
    EXPECT_EQ(transfer.accounts.back().key, Key(CurrencySolana::kTokenProgram));
    EXPECT_EQ(create.accounts[1].key, FromB58(kReceiverAccount));
    EXPECT_EQ(create.accounts[2].key, FromB58(kReceiver));
    EXPECT_EQ(transfer.accounts[0].key, FromB58(kWalletAccount));
    EXPECT_EQ(transfer.accounts[1].key, create.accounts[1].key); // both name the same account
    EXPECT_EQ(transfer.accounts[2].key, FromB58(kWallet));
    EXPECT_TRUE(create.data.empty());
    EXPECT_EQ(ktest::ToHex(transfer.data), "038813000000000000");
    EXPECT_EQ(m.kind, SF_TransferToken);
    EXPECT_EQ(m.createAccount, 1);
    EXPECT_EQ(m.amount, 5000u);
    EXPECT_EQ(m.mint, FromB58(kMint));
    EXPECT_EQ(m.tokenInfo, (Bytes{ 0xA1, 0xA2 }));
    EXPECT_EQ(m.transferTarget, FromB58(kReceiverAccount));
    // The header of every built transaction is 1, 0, 1.
    EXPECT_EQ(m.numReadonlyUnsigned, 1);
    EXPECT_EQ(m.staticKeys.front(), FromB58(kWallet));
}

TEST(CurrencySolana, BuildRefusals)
{
    CurrencySolana sol;
    const auto token = [](const char* to) { return Parameters(SF_TransferToken, to, 1, FromB58(kMint)); };
    auto create = token(kWalletAccount);
    create.createAccount = 1; // a token account cannot get an account of its own
    auto tooLarge = Parameters(SF_Transfer, kReceiver, 1);
    tooLarge.amount[1] = 1;
    auto unknownKind = Parameters(SF_None, kReceiver, 1);
    auto customCreate = Parameters(SF_CustomInstructions, kReceiver, 1);
    customCreate.createAccount = 1;
    const std::vector<solanaInstructionS> missingProgram
        = { { { { FromB58(kWallet), SAR_WritableSigner }, { Bytes(32, 9), SAR_ReadOnly } }, {} } };
    const std::vector<Bytes> keys = { FromB58(kWallet) };
    const auto custom = ApplicationParameters(missingProgram, &keys);
    const struct {
        const char* sender;
        solanaTransactionParametersS p;
    } cases[] = {
        { "", Parameters(SF_Transfer, kReceiver, 1) },
        { nullptr, Parameters(SF_Transfer, kReceiver, 1) },
        { "0OIl", Parameters(SF_Transfer, kReceiver, 1) },
        { "2g", Parameters(SF_Transfer, kReceiver, 1) },
        { kWallet, Parameters(SF_Transfer, "", 1) },
        { kWallet, Parameters(SF_Transfer, "2g", 1) },
        { kWallet, Parameters(SF_Transfer, "not an address", 1) },
        { kWallet, create },
        { kWallet, tooLarge },
        { kWallet, unknownKind },
        { kWallet, customCreate },
        { kWallet, custom },
    };
    for (const auto& c : cases) {
        Bytes out{ 1, 2, 3 };
        EXPECT_EQ(sol.BuildTransaction(c.sender, out, c.p, {}), 0x6AF0) << (c.sender ? c.sender : "null");
        EXPECT_EQ(out, (Bytes{ 1, 2, 3 }));
    }
    Bytes out;
    EXPECT_EQ(sol.BuildAccountTransaction(kWallet, out, nullptr, {}), 0x6AF0);
}

TEST(CurrencySolana, BuildsApplicationTransaction)
{
    CurrencySolana sol;
    const Bytes program = RandomKey(true);
    const Bytes lookups = { 1, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7,
        7, 7, 7, 7, 7, 7, 2, 0, 1, 1, 3 };
    const std::vector<solanaInstructionS> instructions
        = { { { { Bytes{ 0, 2 }, SAR_RawIndices }, { Bytes{ 1 }, SAR_ReadOnly } }, { 9, 9 } } };
    const std::vector<Bytes> keys = { FromB58(kWallet), program };
    const std::vector<Bytes> signatures = { Bytes(64, 0x11), Bytes(64, 0x22) };
    const Bytes built
        = Build(sol, kWallet, ApplicationParameters(instructions, &keys, &signatures, &lookups));
    const auto m = Parse(built);
    EXPECT_EQ(m.version, 0);
    EXPECT_EQ(m.kind, SF_CustomInstructions);
    EXPECT_EQ(m.staticKeys, keys);
    EXPECT_EQ(m.lookupTables, lookups);
    EXPECT_EQ(m.instructions, instructions);
    EXPECT_EQ(m.signatures, signatures); // from the signature-list section
    EXPECT_TRUE(m.destination.empty());
    EXPECT_EQ(m.mint, Bytes(32, 0));
    EXPECT_EQ(built[0], 0x80);
}

TEST(CurrencySolana, TransactionId)
{
    CurrencySolana sol;
    const Bytes built = Build(sol, kWallet, Parameters(SF_Transfer, kReceiver, 1));
    const Bytes signature = ktest::RandomBytes(64);
    const Bytes signedForm = Signed(built, signature);
    const std::string id = B58(signature);

    char text[100];
    uint32_t capacity = sizeof text;
    ASSERT_EQ(sol.TransactionIdFromData(signedForm.data(), signedForm.size(), text, &capacity), 0x9000);
    EXPECT_EQ(std::string(text), id);
    EXPECT_EQ(capacity, id.size() + 1);

    capacity = static_cast<uint32_t>(id.size());
    std::memset(text, 'x', sizeof text);
    EXPECT_EQ(sol.TransactionIdFromData(signedForm.data(), signedForm.size(), text, &capacity), 0x6700);
    EXPECT_EQ(capacity, id.size() + 1);
    EXPECT_EQ(text[0], 'x');

    // The unsigned container has no signatures in front of it.
    capacity = sizeof text;
    EXPECT_EQ(sol.TransactionIdFromData(built.data(), built.size(), text, &capacity), 0x6602);
    EXPECT_EQ(sol.TransactionIdFromData(signedForm.data(), 100, text, &capacity), 0x6602);
    EXPECT_EQ(sol.TransactionIdFromData(signedForm.data(), signedForm.size(), text, nullptr), 0x6AF0);
}

} // namespace

} // namespace solana_test
