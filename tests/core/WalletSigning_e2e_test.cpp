// Transactions and data signed through the library by an emulated device: the signed form must
// carry what the unsigned one did. Real signed forms come from the reference libraries (Bitcoin:
// bitcoinjs-lib, EVM: ethers) and from the Cardano rules with a witness added; the device's
// signing hook answers them, or a form with one amount changed, as a tampered device would.

#include "CoreFixture.h"

#include "currency/AccountRulesTesting.h"
#include "currency/BitcoinTransactionsOracle.h"
#include "currency/CardanoTesting.h"
#include "currency/CurrencyRipple.h"
#include "currency/EvmTesting.h"
#include "currency/EvmTransactionReader.h"
#include "device/DevChannel.h"
#include "emulator/SigningCommands.h"
#include "emulator/WalletKeys.h"
#include "support/Oracle.h"

#include "codec/BinaryCodecs.h"

#include <tamberlib/SignDataType.h>
#include <tamberlib/WalletTypes.h>
#include <tamberlib/rippleTransactionParametersS.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <future>

namespace {

using Bytes = std::vector<uint8_t>;

const Bytes kSigningPassword = { 's', 'e', 'c', 'r', 'e', 't', '-', '1' };

// One family's transaction: the unsigned form the library is handed, the signed form an honest
// device answers, and a signed form with one amount changed.
struct FamilyCase {
    std::string name;
    uint32_t walletType;
    std::string typeId;
    uint256_t multiplier;
    Bytes unsignedForm, signedForm, tamperedForm;
};

// The first place where value stands as 8 little-endian bytes gets one unit more.
Bytes BumpLe64(Bytes bytes, uint64_t value)
{
    uint8_t pattern[8];
    for (int i = 0; i < 8; ++i)
        pattern[i] = uint8_t(value >> (8 * i));
    for (size_t at = 0; at + 8 <= bytes.size(); ++at)
        if (std::memcmp(bytes.data() + at, pattern, 8) == 0) {
            uint64_t bumped = value + 1;
            for (int i = 0; i < 8; ++i)
                bytes[at + size_t(i)] = uint8_t(bumped >> (8 * i));
            return bytes;
        }
    ADD_FAILURE() << "amount not found";
    return bytes;
}

FamilyCase BitcoinCase()
{
    FamilyCase c{ "bitcoin", WT_bitCoin, "BitCoin1", uint256_t(100000000), {}, {}, {} };
    const std::vector<ctest::SignedCase> built = ctest::BuildAndSign({ "btc" }, 1);
    if (built.empty() || built[0].signedForm.empty()) {
        ADD_FAILURE() << "no signed Bitcoin transaction from the reference";
        return c;
    }
    c.unsignedForm = built[0].unsignedForm;
    c.signedForm = built[0].signedForm;
    c.tamperedForm = BumpLe64(c.signedForm, built[0].outputs[0].amount.lower().lower());
    return c;
}

FamilyCase EvmCase()
{
    FamilyCase c{ "evm", WT_ethereum, "Ethereum", uint256_t(1000000000000000000ull), {}, {}, {} };
    tamber::CurrencyEthereum rules;
    const std::string destination = etest::RandomAddressHex();
    const uint256_t amount(123456789012345ull);
    c.unsignedForm = etest::Build(rules, etest::Parameters(destination, amount));
    const Bytes changed = etest::Build(rules, etest::Parameters(destination, amount + uint256_t(1)));
    const std::string key = etest::Hex(Bytes(32, 0x42));
    auto body = [&](const Bytes& form) {
        tamber::evmTransactionS read;
        EXPECT_TRUE(tamber::ParseEvmTransaction(rules, form.data(), uint32_t(form.size()), read, false));
        return etest::Hex(Bytes(form.begin(), form.begin() + read.bodyLength));
    };
    const std::vector<std::string> lines
        = { "sign " + body(c.unsignedForm) + " " + key, "sign " + body(changed) + " " + key };
    const auto answers = ktest::RunOracle("evm.js", lines);
    if (answers.size() != 2) {
        ADD_FAILURE() << "no signed EVM transaction from the reference";
        return c;
    }
    c.signedForm = etest::HexBytes(answers[0].substr(0, answers[0].find(' ')));
    c.tamperedForm = etest::HexBytes(answers[1].substr(0, answers[1].find(' ')));
    return c;
}

FamilyCase CardanoCase()
{
    using namespace cardanotest;
    FamilyCase c{ "cardano", WT_cardano, "Cardano1", uint256_t(1000000), {}, {}, {} };
    tamber::CurrencyCardano cardano;
    const std::string from = cardano.AddressForType(KeyText(Random(96)), AT_CardanoShelley, nullptr);
    const std::string to = cardano.AddressForType(KeyText(Random(96)), AT_CardanoShelley, nullptr);
    EXPECT_EQ(cardano.BuildUnsignedTransaction(from.c_str(), &c.unsignedForm, { Output(to, 3000000) },
                  { Unspent(5000000, from) }, Parameters(2000000), {}),
        EC_NO_ERROR);
    c.signedForm = SignedForm(cardano, c.unsignedForm, Random(64));
    tamber::cardanoTransactionS tx;
    EXPECT_TRUE(cardano.ParseTransactionCbor(c.signedForm.data(), uint32_t(c.signedForm.size()), tx, true));
    if (!tx.outputs.empty())
        tx.outputs[0].lovelace += 1;
    c.tamperedForm = cardano.SerializeTransactionCbor(tx, false);
    return c;
}

class SigningCoreTest : public ktest::CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        ktest::EmulatedDevice& device = Plug("/dev/hidraw-signing");
        emulator = device.emulator;
        commands = &device.commands;
        signing = std::make_unique<emu::SigningCommands>(*emulator, device.commands.SharedStore());
        emulator->AutoResolveAfterPolls(1);
        ASSERT_EQ(Init(), TLI_Ok);
        const auto ids = DeviceIds();
        ASSERT_EQ(ids.size(), 1u);
        id = ids[0];
    }
    void TearDown() override
    {
        EXPECT_THAT(signing->Violations(), ::testing::IsEmpty());
        CoreTest::TearDown();
    }

    emu::StoredWallet AddWallet(const std::string& typeId)
    {
        emu::StoredWallet added;
        EXPECT_EQ(commands->Store().Add(
                      typeId, std::nullopt, emu::PasswordDigest(kSigningPassword), {}, {}, &added),
            emu::WalletStore::AddResult::added)
            << typeId;
        return added;
    }

    // The device answers form (then its signature, which the library cuts off) whatever it was asked.
    void DeviceAnswers(const Bytes& form)
    {
        signing->SetHook(emu::hooks::Transform([form](std::vector<uint8_t>& bytes) { bytes = form; }));
    }

    uint16_t Sign(const FamilyCase& c, const std::string& wallet, std::vector<uint8_t>& out,
        const exchangeSigInfoS* exchange = nullptr)
    {
        uint64_t words[4];
        AmountToWords(c.multiplier, words);
        return tl_SignTransactionData(id, c.walletType, wallet.c_str(), kSigningPassword.data(),
            uint16_t(kSigningPassword.size()), &c.unsignedForm, &out, words, nullptr, exchange);
    }

    std::shared_ptr<emu::Emulator> emulator;
    emu::DeviceCommands* commands = nullptr;
    std::unique_ptr<emu::SigningCommands> signing;
    uint8_t id = 0;
};

TEST_F(SigningCoreTest, SignedFormMustCarryWhatTheUnsignedOneDid)
{
    for (const FamilyCase& c : { BitcoinCase(), EvmCase(), CardanoCase() }) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.unsignedForm.empty());
        ASSERT_FALSE(c.signedForm.empty());
        ASSERT_NE(c.tamperedForm, c.signedForm);
        const std::string wallet = AddWallet(c.typeId).address;

        // An honest device: the signed form comes back, cut to what the transaction's rules read.
        DeviceAnswers(c.signedForm);
        std::vector<uint8_t> out;
        ASSERT_EQ(Sign(c, wallet, out), EC_NO_ERROR);
        EXPECT_EQ(out, c.signedForm);
        ASSERT_FALSE(signing->Seen().empty());
        EXPECT_EQ(signing->Seen().back().data, c.unsignedForm);

        // One amount changed by the device: refused, and nothing is left to broadcast.
        DeviceAnswers(c.tamperedForm);
        out = { 1, 2, 3 };
        EXPECT_EQ(Sign(c, wallet, out), EC_INVALID_SIGNATURE);
        EXPECT_TRUE(out.empty());

        // An answer that is no signed transaction of the family.
        DeviceAnswers(Bytes{ 0x00, 0x01, 0x02 });
        out = { 1, 2, 3 };
        EXPECT_EQ(Sign(c, wallet, out), EC_WRONG_DATA);
        EXPECT_TRUE(out.empty());

        // What the device itself answers passes through, before any check.
        signing->SetHook(emu::hooks::Refuse(0x6985));
        EXPECT_EQ(Sign(c, wallet, out), 0x6985);
    }
}

// An XRP payment answered in forms that read only because a field stands where the writer never
// puts one: a signed answer whose signature is empty, or a LastLedgerSequence of 0. The library
// takes the signed form's id over a rewrite of it, so such an answer is refused, never broadcast.
TEST_F(SigningCoreTest, SignedAnswersThatNoRewriteGivesAreRefused)
{
    tamber::CurrencyRipple xrp;
    const std::string wallet = AddWallet("Ripple01").address;
    FamilyCase c{ "xrp", WT_ripple, "Ripple01", uint256_t(1000000), {}, {}, {} };
    auto arm = atest::ZeroArm<rippleTransactionParametersS>();
    atest::SetDestination(arm, "rGWrZyQqhTp9Xu7G5Pkayo7bXjH4k4QYpf");
    arm.amount[0] = 2500000;
    arm.fee = 12;
    arm.nonce = 7;
    arm.destinationTag = "";
    ASSERT_EQ(xrp.BuildAccountTransaction(
                  wallet.c_str(), c.unsignedForm, reinterpret_cast<generateTransactionParameters*>(&arm), {}),
        EC_NO_ERROR);
    tamber::xrpPaymentS payment;
    ASSERT_TRUE(xrp.ParsePayment(c.unsignedForm.data(), c.unsignedForm.size(), payment, false));
    payment.SigningPubKey = atest::RandomBytes(33);
    Bytes emptySignature;
    xrp.SerializePayment(payment, emptySignature, false);
    const auto key = std::find(emptySignature.begin(), emptySignature.end(), uint8_t(0x73));
    ASSERT_NE(key, emptySignature.end());
    emptySignature.insert(key + 2 + 33, { 0x74, 0x00 });
    payment.TxnSignature = atest::RandomBytes(71);
    Bytes honest;
    xrp.SerializePayment(payment, honest, false);
    Bytes zeroLedger = honest;
    zeroLedger.insert(zeroLedger.begin() + 1 + 2 + 1 + 4 + 1 + 4, { 0x20, 0x1B, 0, 0, 0, 0 });

    std::vector<uint8_t> out;
    DeviceAnswers(honest);
    ASSERT_EQ(Sign(c, wallet, out), EC_NO_ERROR);
    EXPECT_EQ(out, honest);
    for (const Bytes* answer : { &emptySignature, &zeroLedger }) {
        DeviceAnswers(*answer);
        out = { 1, 2, 3 };
        EXPECT_EQ(Sign(c, wallet, out), EC_WRONG_DATA);
        EXPECT_TRUE(out.empty());
    }
}

TEST_F(SigningCoreTest, RefusedBeforeTheDeviceIsAsked)
{
    const FamilyCase c = EvmCase();
    const std::string wallet = AddWallet(c.typeId).address;
    DeviceAnswers(c.signedForm);
    std::vector<uint8_t> out;
    uint64_t words[4] = { 1, 0, 0, 0 };

    // An unsigned form the rules cannot read.
    const std::vector<uint8_t> garbage = { 0xC0 };
    EXPECT_EQ(tl_SignTransactionData(id, WT_ethereum, wallet.c_str(), kSigningPassword.data(),
                  uint16_t(kSigningPassword.size()), &garbage, &out, words, nullptr, nullptr),
        EC_WRONG_DATA);
    // No output vector, no multiplier, a type without rules, an unknown device.
    EXPECT_EQ(tl_SignTransactionData(id, WT_ethereum, wallet.c_str(), kSigningPassword.data(),
                  uint16_t(kSigningPassword.size()), &c.unsignedForm, nullptr, words, nullptr, nullptr),
        EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(tl_SignTransactionData(id, WT_ethereum, wallet.c_str(), kSigningPassword.data(),
                  uint16_t(kSigningPassword.size()), &c.unsignedForm, &out, nullptr, nullptr, nullptr),
        EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(tl_SignTransactionData(id, 0x7FFFFFF0u, wallet.c_str(), kSigningPassword.data(),
                  uint16_t(kSigningPassword.size()), &c.unsignedForm, &out, words, nullptr, nullptr),
        EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(tl_SignTransactionData(uint8_t(id + 1), WT_ethereum, wallet.c_str(), kSigningPassword.data(),
                  uint16_t(kSigningPassword.size()), &c.unsignedForm, &out, words, nullptr, nullptr),
        EC_WRONG_PARAMETER_VALUE);

    // An exchange signature type the device does not offer (it lists the first two partners).
    exchangeSigInfoS exchange;
    exchange.sigType = EST_changeHero;
    EXPECT_EQ(Sign(c, wallet, out, &exchange), EC_WRONG_PARAMETER_VALUE);
    EXPECT_TRUE(signing->Seen().empty());
}

// A transaction whose fee price is zero, on a network where the user pays one, never reaches the
// device, whichever road built it: a coin send or its speed-up, a token transfer, a request of a
// connected application (a typed transaction), a user-added network, the Bitcoin family. One unit of
// price is enough to ask the device (which refuses here, so that its answer shows it was asked).
TEST_F(SigningCoreTest, AZeroFeePriceNeverReachesTheDevice)
{
    tamber::CurrencyEthereum ether;
    const std::string recipient = ether.AddressForType(etest::RandomAddressHex(), 2, nullptr);
    const auto evm = [&](uint64_t gasPrice, int64_t priorityFee, uint32_t call) {
        evmTransactionParametersS p = etest::Parameters(recipient, uint256_t(1000), 4, priorityFee);
        p.gasPrice = gasPrice;
        if (call == ETHC_None)
            return etest::Build(ether, p);
        etest::TokenCall token;
        token.contract = etest::RandomAddressHex();
        token.recipient = recipient;
        token.amount = uint256_t(5);
        return etest::BuildTokenCall(ether, token, {}, priorityFee, gasPrice);
    };
    const auto bitcoinFamily = [](const std::string& coin, uint64_t fee) {
        const std::vector<ctest::SignedCase> built = ctest::BuildAndSign({ coin }, 1, fee);
        return built.empty() ? Bytes() : built[0].unsignedForm;
    };
    struct Row {
        const char* road;
        uint32_t walletType;
        const char* typeId;
        Bytes form;
        bool refused;
    };
    const Row rows[] = {
        { "ether, gas price 0", WT_ethereum, "Ethereum", evm(0, -1, ETHC_None), true },
        { "ether, gas price 1 wei", WT_ethereum, "Ethereum", evm(1, -1, ETHC_None), false },
        { "typed request, maximum fee 0", WT_ethereum, "Ethereum", evm(0, 0, ETHC_None), true },
        { "typed request, maximum fee 1 wei, no tip", WT_ethereum, "Ethereum", evm(1, 0, ETHC_None), false },
        { "token transfer, gas price 0", WT_ethereum, "Ethereum", evm(0, -1, ETHC_Transfer), true },
        { "token transfer, gas price 1 wei", WT_ethereum, "Ethereum", evm(1, -1, ETHC_Transfer), false },
        { "another EVM chain, gas price 0", WT_polygon, "Polygon1", evm(0, -1, ETHC_None), true },
        { "user-added network, gas price 0", WT_ethCustom, "EthCusto", evm(0, -1, ETHC_None), true },
        { "user-added network, gas price 1 wei", WT_ethCustom, "EthCusto", evm(1, -1, ETHC_None), false },
        { "bitcoin, fee 0", WT_bitCoin, "BitCoin1", bitcoinFamily("btc", 0), true },
        { "bitcoin, fee 1 satoshi", WT_bitCoin, "BitCoin1", bitcoinFamily("btc", 1), false },
        { "litecoin, fee 0", WT_liteCoin, "LiteCoi1", bitcoinFamily("ltc", 0), true },
    };
    signing->SetHook(emu::hooks::Refuse(0x6985));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.road);
        ASSERT_FALSE(row.form.empty());
        const std::string wallet = AddWallet(row.typeId).address;
        const size_t asked = signing->Seen().size();
        const FamilyCase c{ row.road, row.walletType, row.typeId, uint256_t(1000000000000000000ull), row.form,
            {}, {} };
        std::vector<uint8_t> out = { 1, 2, 3 };
        if (row.refused) {
            EXPECT_EQ(Sign(c, wallet, out), EC_CANDIDATE_S2_INVALID);
            EXPECT_EQ(signing->Seen().size(), asked) << "the device was asked";
            EXPECT_EQ(out, (Bytes{ 1, 2, 3 }));
        } else {
            EXPECT_EQ(Sign(c, wallet, out), 0x6985);
            ASSERT_EQ(signing->Seen().size(), asked + 1) << "the device was not asked";
            EXPECT_EQ(signing->Seen().back().data, row.form);
        }
    }
}

// Families whose transactions the rules cannot read are not signed: nothing could be checked before
// or after the device step. A device that would answer with a long signed form is never asked.
TEST_F(SigningCoreTest, FamiliesWithoutARuleReaderAreNotSigned)
{
    DeviceAnswers(Bytes(30000, 0x5A));
    const Bytes transaction(40000, 0x11);
    uint64_t words[4] = { 10000, 0, 0, 0 };
    for (const auto& [walletType, wallet] : { std::pair<uint32_t, std::string>{ WT_eos, "kettaraeos11" },
             std::pair<uint32_t, std::string>{ WT_bnb, "bnb1grpf0955h0ykzq3ar5nmum7y6gdfl6lxfn46h2" } }) {
        SCOPED_TRACE(wallet);
        Bytes out = { 7 };
        EXPECT_EQ(tl_SignTransactionData(id, walletType, wallet.c_str(), kSigningPassword.data(),
                      uint16_t(kSigningPassword.size()), &transaction, &out, words, nullptr, nullptr),
            EC_INS_NOT_SUPPORTED);
        EXPECT_EQ(out, Bytes{ 7 });
    }
    EXPECT_TRUE(signing->Seen().empty());
}

// The signature answers of data signing: most families give the signature alone, Cardano a CBOR
// array of the signature and the public key.
emu::SigningHook DataHook(size_t cardanoItems)
{
    return [cardanoItems](const emu::SignRequest& request) {
        if (request.command != emu::SigningCommands::kSignData || request.type != "Cardano1")
            return emu::hooks::Signed(request);
        const Bytes signature = emu::SignWithKey(request.key, request.data);
        const Bytes key = emu::PublicKeyOf(request.key.curve, request.key.key);
        Bytes answer;
        tamber::CborWriteHead({ 0x80, cardanoItems }, answer);
        for (size_t i = 0; i < cardanoItems; ++i) {
            const Bytes& item = i % 2 == 0 ? signature : key;
            tamber::CborWriteHead({ 0x40, item.size() }, answer);
            answer.insert(answer.end(), item.begin(), item.end());
        }
        return emu::SignOutcome{ 0x9000, answer };
    };
}

// The signing fixture with the user wait shortened, as the tests shorten it, for the channels the
// library opens.
class ShortUserWaitSigningTest : public SigningCoreTest {
protected:
    static constexpr int kUserWaitMs = 5000;
    void SetUp() override
    {
        ::setenv(tamber::DevChannel::kUserWaitVariable, std::to_string(kUserWaitMs).c_str(), 1);
        SigningCoreTest::SetUp();
        ::unsetenv(tamber::DevChannel::kUserWaitVariable);
    }
};

// The user leaves a signing unanswered, and the program terminates the current action or the
// library's user wait runs out: the call ends busy (terminated) or with the device's own timeout
// status (the wait ran out), the device holds nothing of it, and the next signing is the one the
// user's confirm on the device answers.
TEST_F(ShortUserWaitSigningTest, AGivenUpSigningLeavesTheNextOneToTheUser)
{
    const struct {
        const char* name;
        bool terminated;
        uint16_t status;
    } cases[] = {
        { "terminated", true, EC_PREVIOUS_COMMAND_NOT_COMPLETED },
        { "past the user wait", false, EC_COMMAND_TIMEOUT },
    };
    emulator->AutoResolveAfterPolls(-1);
    const emu::StoredWallet wallet = AddWallet("Ethereum");
    const emu::WalletKey key{ "Ethereum", wallet.address, wallet.key, emu::CurveOf("Ethereum") };
    auto sign = [&](const Bytes& message) {
        return std::async(std::launch::async, [this, &wallet, message] {
            std::pair<uint16_t, Bytes> result;
            result.first
                = tl_SignData(id, WT_ethereum, SDT_Default, wallet.address.c_str(), kSigningPassword.data(),
                    uint16_t(kSigningPassword.size()), &message, &result.second, nullptr);
            return result;
        });
    };
    const Bytes stale = { 'f', 'i', 'r', 's', 't' };
    const Bytes next = { 's', 'e', 'c', 'o', 'n', 'd' };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto start = std::chrono::steady_clock::now();
        auto first = sign(stale);
        ASSERT_TRUE(emulator->WaitForPending(1, 20000));
        if (c.terminated)
            tl_TerminateCurrentAction(id);
        ASSERT_EQ(first.wait_for(std::chrono::seconds(kUserWaitMs / 1000 + 20)), std::future_status::ready);
        const auto [given, nothing] = first.get();
        EXPECT_EQ(given, c.status);
        EXPECT_TRUE(nothing.empty());
        if (!c.terminated)
            EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(kUserWaitMs));
        EXPECT_EQ(emulator->Unanswered(), 0u) << "the device still holds the given-up signing";

        auto second = sign(next);
        ASSERT_TRUE(emulator->WaitForPending(1, 20000));
        emulator->Confirm();
        if (second.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
            ADD_FAILURE() << "the confirm did not reach the new signing";
            tl_TerminateCurrentAction(id);
        }
        const auto [status, signature] = second.get();
        ASSERT_EQ(status, EC_NO_ERROR);
        EXPECT_EQ(signature, emu::SignWithKey(key, next));
        EXPECT_NE(signature, emu::SignWithKey(key, stale));
        EXPECT_EQ(emulator->Unanswered(), 0u);
        EXPECT_EQ(tl_CurrentChannel(id), 0);
    }
}

TEST_F(SigningCoreTest, DataSignedInEachChainsForm)
{
    struct Case {
        const char* typeId;
        uint32_t walletType;
        uint8_t kind;
        const char* kindId; // as the device reads it
        bool withKey;
    };
    const Case cases[] = {
        { "BitCoin1", WT_bitCoin, SDT_BtcWPKH, "SDTBWPKH", false },
        { "Ethereum", WT_ethereum, SDT_Default, "SDTDefau", false },
        { "Ethereum", WT_ethereum, SDT_Eip712, "SDTEi712", false },
        { "Cardano1", WT_cardano, SDT_CardanoShelley, "SDTCSHEL", true },
    };
    signing->SetHook(DataHook(2));
    const Bytes message = { 'h', 'e', 'l', 'l', 'o', ' ', 0x00, 0xFF };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typeId) + " " + std::to_string(c.kind));
        const emu::StoredWallet wallet = AddWallet(c.typeId);
        const emu::WalletKey key{ c.typeId, wallet.address, wallet.key, emu::CurveOf(c.typeId) };
        std::vector<uint8_t> signature, publicKey = { 0xAA };
        ASSERT_EQ(tl_SignData(id, c.walletType, c.kind, wallet.address.c_str(), kSigningPassword.data(),
                      uint16_t(kSigningPassword.size()), &message, &signature, &publicKey),
            EC_NO_ERROR);
        EXPECT_EQ(signature, emu::SignWithKey(key, message));
        EXPECT_EQ(publicKey, c.withKey ? emu::PublicKeyOf(key.curve, key.key) : Bytes{ 0xAA });
        EXPECT_EQ(signing->Seen().back().signatureType, c.kindId);
        // Without a public-key vector the signature still comes.
        signature.clear();
        ASSERT_EQ(tl_SignData(id, c.walletType, c.kind, wallet.address.c_str(), kSigningPassword.data(),
                      uint16_t(kSigningPassword.size()), &message, &signature, nullptr),
            EC_NO_ERROR);
        EXPECT_EQ(signature, emu::SignWithKey(key, message));
    }

    // A Cardano answer of another shape, and the device's own refusal.
    const emu::StoredWallet cardano = AddWallet("Cardano1");
    std::vector<uint8_t> signature;
    for (size_t items : { size_t(1), size_t(3) }) {
        signing->SetHook(DataHook(items));
        EXPECT_EQ(
            tl_SignData(id, WT_cardano, SDT_CardanoShelley, cardano.address.c_str(), kSigningPassword.data(),
                uint16_t(kSigningPassword.size()), &message, &signature, nullptr),
            EC_WRONG_CHECKSUM)
            << items;
    }
    signing->SetHook(emu::hooks::Refuse(0x6982));
    EXPECT_EQ(tl_SignData(id, WT_cardano, SDT_CardanoShelley, cardano.address.c_str(),
                  kSigningPassword.data(), uint16_t(kSigningPassword.size()), &message, &signature, nullptr),
        0x6982);
    EXPECT_EQ(tl_SignData(id, WT_cardano, SDT_CardanoShelley, cardano.address.c_str(),
                  kSigningPassword.data(), uint16_t(kSigningPassword.size()), &message, nullptr, nullptr),
        EC_WRONG_PARAMETER_VALUE);
}

} // namespace
