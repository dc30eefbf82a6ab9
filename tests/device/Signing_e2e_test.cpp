// Transactions and data signed by an emulated device after the user confirmed them, in both
// protocol generations: what the device was asked, what came back, and every way it can fail.

#include "ImageFixture.h"

#include "codec/Ed25519.h"
#include "emulator/Base58.h"

#include <tamberlib/SignDataType.h>
#include <tamberlib/StatusWords.h>
#include <tamberlib/WalletTypes.h>

#include <openssl/sha.h>
#include <secp256k1.h>
#include <secp256k1_recovery.h>

#include <cstring>
#include <thread>

namespace {

using emu::SigningCommands;
using emu::WalletKey;
using ktest::Bytes;
using ktest::kProtocols;
using tamber::DeviceModuleHW;

const std::vector<uint8_t> kSigningPassword = Bytes("correct horse");
emu::SecretKey Secret(uint8_t seed)
{
    emu::SecretKey secret;
    for (size_t i = 0; i < secret.size(); ++i)
        secret[i] = uint8_t(seed + i * 3 + 1);
    return secret;
}

// Whether signature (r || s || recovery id over SHA-256, or Ed25519) is key's signature of message.
bool Verifies(
    const WalletKey& key, const std::vector<uint8_t>& message, const std::vector<uint8_t>& signature)
{
    const std::vector<uint8_t> pub = emu::PublicKeyOf(key.curve, key.key);
    if (key.curve == emu::Curve::ed25519)
        return signature.size() == 64
            && tamber::Ed25519Verify(signature.data(), message.data(), message.size(), pub.data()) == 1;
    static secp256k1_context* ctx = secp256k1_context_create(SECP256K1_CONTEXT_NONE);
    uint8_t digest[32];
    SHA256(message.data(), message.size(), digest);
    secp256k1_ecdsa_recoverable_signature recoverable;
    secp256k1_pubkey recovered, expected;
    uint8_t serialized[33];
    size_t length = sizeof serialized;
    return signature.size() == 65
        && secp256k1_ecdsa_recoverable_signature_parse_compact(
            ctx, &recoverable, signature.data(), signature[64])
        && secp256k1_ecdsa_recover(ctx, &recovered, &recoverable, digest)
        && secp256k1_ec_pubkey_parse(ctx, &expected, pub.data(), pub.size())
        && secp256k1_ec_pubkey_serialize(ctx, serialized, &length, &recovered, SECP256K1_EC_COMPRESSED)
        && std::vector<uint8_t>(serialized, serialized + length) == pub;
}

std::vector<uint8_t> Transaction(size_t length)
{
    std::vector<uint8_t> tx(length);
    for (size_t i = 0; i < length; ++i)
        tx[i] = uint8_t(i * 29 + 5);
    return tx;
}

class SigningTest : public ktest::ImageDeviceTest {
protected:
    void SetUp() override
    {
        ImageDeviceTest::SetUp();
        btcKey = AddWallet("BitCoin1", Secret(7));
        solKey = AddWallet("Solana_1", Secret(90));
        btcWallet = btcKey.address;
        solWallet = solKey.address;
        emulator->AutoResolveAfterPolls(2);
    }

    uint16_t Generate(DeviceModuleHW& d, std::vector<uint8_t>& tx,
        const uint256_t& multiplier = uint256_t(100000000), const char* ticker = nullptr,
        const exchangeSigInfoS* exchange = nullptr, const char* wallet = nullptr)
    {
        if (!wallet)
            wallet = btcWallet.c_str();
        return d.GenerateTransaction(WT_bitCoin, wallet, kSigningPassword.data(),
            uint16_t(kSigningPassword.size()), &tx, multiplier, ticker, exchange);
    }
    // The request text of the last signing command, without its padding.
    std::string LastRequest(uint8_t command) const { return emulator->LastRequestText(command); }

    // A wallet in the device's store, with the test's password.
    WalletKey AddWallet(const std::string& type, const emu::SecretKey& secret)
    {
        emu::StoredWallet added;
        EXPECT_EQ(commands.Store().Add(type, secret, emu::PasswordDigest(kSigningPassword), {}, {}, &added),
            emu::WalletStore::AddResult::added);
        return WalletKey{ type, added.address, added.key, emu::CurveOf(type) };
    }

    WalletKey btcKey, solKey;
    std::string btcWallet, solWallet;
};

TEST_F(SigningTest, TransactionSignedAfterTheUserConfirmed)
{
    for (const auto& protocol : kProtocols) {
        SCOPED_TRACE(protocol.protoVer);
        DeviceModuleHW& d = BuildWithProtocol(protocol.protoVer);
        ASSERT_EQ(d.ProtocolVersion(), protocol.version);
        const std::vector<uint8_t> unsigned_ = Transaction(300);
        std::vector<uint8_t> tx = unsigned_;
        const int pollsBefore = emulator->PollsSeen();
        ASSERT_EQ(Generate(d, tx), EC_NO_ERROR);
        EXPECT_GE(emulator->PollsSeen() - pollsBefore, 2) << "signed only after the user's answer";
        ASSERT_EQ(tx.size(), unsigned_.size() + 65);
        EXPECT_TRUE(std::equal(unsigned_.begin(), unsigned_.end(), tx.begin()));
        EXPECT_TRUE(Verifies(btcKey, unsigned_, { tx.begin() + long(unsigned_.size()), tx.end() }));

        const auto seen = signing.Seen();
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.back().data, unsigned_);
        EXPECT_EQ(seen.back().binaryItems, protocol.version >= 101);
        EXPECT_EQ(emulator->Requests(0x41).size(), protocol.version >= 101 ? 1u : 0u);
        const std::string request = LastRequest(SigningCommands::kGenerateTransaction);
        if (protocol.version >= 101) {
            EXPECT_NE(request.find("\"passwordHash\":\""), std::string::npos);
            EXPECT_NE(request.find(", \"dataBinaryID\":0, "), std::string::npos);
        } else {
            EXPECT_NE(request.find(", \"password\":\"" + emu::Base58(kSigningPassword) + "\", "),
                std::string::npos);
            EXPECT_NE(request.find("\"data\":\"" + emu::Base58(unsigned_) + "\""), std::string::npos);
        }
        device.reset();
    }
}

TEST_F(SigningTest, RequestForm)
{
    DeviceModuleHW& d = BuildWithProtocol("1.1");
    std::vector<uint8_t> tx = Transaction(10);
    ASSERT_EQ(Generate(d, tx, uint256_t(100000000), "BTC"), EC_NO_ERROR);
    const std::string request = LastRequest(SigningCommands::kGenerateTransaction);
    const std::string prefix
        = "{ \"type\": \"BitCoin1\", \"wallet\": \"" + btcWallet + "\", \"passwordHash\":\"";
    EXPECT_EQ(request.rfind(prefix, 0), 0u) << request;
    const std::string tail = "\", \"dataBinaryID\":0, \"multiplier\": 100000000, \"ticker\": \""
        + emu::Base58(Bytes("BTC")) + "\"}";
    ASSERT_GE(request.size(), tail.size());
    EXPECT_EQ(request.substr(request.size() - tail.size()), tail);
}

TEST_F(SigningTest, MultiplierAndTicker)
{
    struct Case {
        uint256_t multiplier;
        const char* ticker;
        const char* multiplierText;
        std::vector<uint8_t> tickerBytes;
    };
    const Case cases[] = {
        { uint256_t(0xFFFFFFFFFFFFFFFFull), nullptr, "18446744073709551615", {} },
        { uint256_t(0xFFFFFFFFFFFFFFFFull) + uint256_t(1), "", "\"18446744073709551616\"", {} },
        { uint256_t(0, 0, 1, 0), "TENLETTERS", "\"18446744073709551616\"", Bytes("TENLETTE") },
        { uint256_t(1), "US\0DT", "1", Bytes("US") },
        { uint256_t(0), "USDT", "0", Bytes("USDT") },
    };
    DeviceModuleHW& d = BuildWithProtocol("1.1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.multiplierText);
        std::vector<uint8_t> tx = Transaction(20);
        ASSERT_EQ(Generate(d, tx, c.multiplier, c.ticker), EC_NO_ERROR);
        const std::string request = LastRequest(SigningCommands::kGenerateTransaction);
        EXPECT_NE(request.find(std::string("\"multiplier\": ") + c.multiplierText + ", "), std::string::npos)
            << request;
        EXPECT_EQ(signing.Seen().back().ticker, c.tickerBytes);
        EXPECT_NE(request.find("\"ticker\": \"" + emu::Base58(c.tickerBytes) + "\"}"), std::string::npos);
    }
}

TEST_F(SigningTest, ExchangeSignatureBlock)
{
    DeviceModuleHW& d = BuildWithProtocol("1.1");
    exchangeSigInfoS exchange;
    for (size_t i = 0; i < 100; ++i)
        exchange.sigData[i] = uint8_t(i + 1);
    exchange.sigDestType = WT_ethereum;
    exchange.sigDestMultiplier = uint256_t(1000000000000000000ull);

    struct Case {
        uint32_t sigType;
        bool block;
        const char* id;
    };
    for (const Case& c : { Case{ EST_unknown, false, "" }, Case{ EST_changeHero, true, "CHGHER01" },
             Case{ EST_changelly, true, "CHANGE01" }, Case{ 9, true, "" } }) {
        SCOPED_TRACE(c.sigType);
        exchange.sigType = c.sigType;
        std::vector<uint8_t> tx = Transaction(40);
        ASSERT_EQ(Generate(d, tx, uint256_t(100000000), "BTC", &exchange), EC_NO_ERROR);
        const auto seen = signing.Seen().back();
        ASSERT_EQ(seen.exchange.has_value(), c.block);
        if (!c.block)
            continue;
        EXPECT_EQ(seen.exchange->sigType, c.id);
        EXPECT_EQ(seen.exchange->sigData,
            std::vector<uint8_t>(std::begin(exchange.sigData), std::end(exchange.sigData)));
        EXPECT_EQ(seen.exchange->sigDestType, "Ethereum");
        EXPECT_EQ(seen.exchange->sigDestMultiplier, "1000000000000000000");
        EXPECT_FALSE(seen.exchange->sigDestMultiplierQuoted);
        const std::string request = LastRequest(SigningCommands::kGenerateTransaction);
        const size_t sigData = request.find("\"sigData\": \"");
        ASSERT_NE(sigData, std::string::npos);
        const std::string text = request.substr(sigData + 12, request.find('"', sigData + 12) - sigData - 12);
        EXPECT_EQ(text.size(), 824u);
        EXPECT_EQ(text.substr(text.size() - 4), "====");
        EXPECT_EQ(request.substr(request.size() - 3), " }}");
    }
    exchange.sigType = EST_changeNow;
    exchange.sigDestMultiplier = uint256_t(0, 0, 1, 0);
    std::vector<uint8_t> tx = Transaction(8);
    ASSERT_EQ(Generate(d, tx, uint256_t(1), nullptr, &exchange), EC_NO_ERROR);
    EXPECT_TRUE(signing.Seen().back().exchange->sigDestMultiplierQuoted);
}

TEST_F(SigningTest, UserRefusesOrTheDeviceFails)
{
    for (const auto& protocol : kProtocols) {
        SCOPED_TRACE(protocol.protoVer);
        DeviceModuleHW& d = BuildWithProtocol(protocol.protoVer);
        emulator->AutoResolveAfterPolls(1, 0x6982);
        std::vector<uint8_t> tx = Transaction(50);
        EXPECT_EQ(Generate(d, tx), 0x6982);
        EXPECT_EQ(tx, Transaction(50)) << "the unsigned transaction stays";
        std::vector<uint8_t> signature{ 1, 2, 3 };
        const std::vector<uint8_t> message = Bytes("hello");
        EXPECT_EQ(d.SignData(WT_bitCoin, SDT_Default, btcWallet.c_str(), kSigningPassword.data(),
                      uint16_t(kSigningPassword.size()), &message, &signature),
            0x6982);
        EXPECT_EQ(signature, (std::vector<uint8_t>{ 1, 2, 3 }));

        // Refused after the user confirmed (the device would not sign what it was given).
        emulator->AutoResolveAfterPolls(1);
        signing.SetHook(emu::hooks::Refuse(0x6A80));
        EXPECT_EQ(Generate(d, tx), EC_WRONG_DATA);
        EXPECT_EQ(tx, Transaction(50));
        signing.SetHook(emu::hooks::Signed);

        // A wrong password, an unknown wallet: answered before the user is asked.
        const uint8_t wrong[] = { 'x' };
        EXPECT_EQ(d.GenerateTransaction(
                      WT_bitCoin, btcWallet.c_str(), wrong, 1, &tx, uint256_t(1), nullptr, nullptr),
            0x6982);
        EXPECT_EQ(Generate(d, tx, uint256_t(1), nullptr, nullptr, "1Unknown"), 0x6A88);
        EXPECT_EQ(tx, Transaction(50));
        device.reset();
    }
}

TEST_F(SigningTest, UserAnswersWhileTheLibraryWaits)
{
    emulator->AutoResolveAfterPolls(-1);
    DeviceModuleHW& d = BuildWithProtocol("1.1");
    std::vector<uint8_t> tx = Transaction(64);
    uint16_t status = 0;
    std::thread signer([&] { status = Generate(d, tx); });
    ASSERT_TRUE(emulator->WaitForPending(1, 5000));
    emulator->Refuse(0x6985);
    signer.join();
    EXPECT_EQ(status, 0x6985);
    EXPECT_EQ(tx, Transaction(64));

    std::thread again([&] { status = Generate(d, tx); });
    ASSERT_TRUE(emulator->WaitForPending(1, 5000));
    emulator->Confirm();
    again.join();
    EXPECT_EQ(status, EC_NO_ERROR);
    EXPECT_EQ(tx.size(), 64u + 65u);
}

TEST_F(SigningTest, WithoutWaitingTheBusyStatusComesBack)
{
    emulator->AutoResolveAfterPolls(-1);
    DeviceModuleHW& d = BuildWithProtocol("1.0", 0);
    std::vector<uint8_t> tx = Transaction(16);
    EXPECT_EQ(Generate(d, tx), EC_PREVIOUS_COMMAND_NOT_COMPLETED);
    EXPECT_EQ(tx, Transaction(16));
    ASSERT_TRUE(emulator->WaitForPending(1, 1000));
    emulator->Refuse();
}

// What a device returns is what the library hands on: the checks of what was signed come later.
TEST_F(SigningTest, SigningHooks)
{
    DeviceModuleHW& d = BuildWithProtocol("1.1");
    std::vector<uint8_t> tx = Transaction(30);
    signing.SetHook(emu::hooks::Echo());
    ASSERT_EQ(Generate(d, tx), EC_NO_ERROR);
    EXPECT_EQ(tx, Transaction(30));

    signing.SetHook(emu::hooks::Transform([](std::vector<uint8_t>& bytes) { bytes[9] += 1; }));
    ASSERT_EQ(Generate(d, tx), EC_NO_ERROR);
    std::vector<uint8_t> tampered = Transaction(30);
    tampered[9] += 1;
    ASSERT_EQ(tx.size(), 30u + 65u);
    EXPECT_TRUE(std::equal(tampered.begin(), tampered.end(), tx.begin()));
    EXPECT_TRUE(Verifies(btcKey, tampered, { tx.begin() + 30, tx.end() }));
}

TEST_F(SigningTest, LargeTransactionsInBothForms)
{
    for (const auto& protocol : kProtocols) {
        SCOPED_TRACE(protocol.protoVer);
        DeviceModuleHW& d = BuildWithProtocol(protocol.protoVer);
        const std::vector<uint8_t> unsigned_ = Transaction(9000);
        std::vector<uint8_t> tx = unsigned_;
        ASSERT_EQ(Generate(d, tx), EC_NO_ERROR);
        EXPECT_TRUE(Verifies(btcKey, unsigned_, { tx.begin() + long(unsigned_.size()), tx.end() }));
        const auto json = emulator->Requests(SigningCommands::kGenerateTransaction).back();
        // Base58 text grows the request past one chunk; binary items leave it small.
        EXPECT_EQ(json.chunks.size() > 1, protocol.version < 101);
        if (protocol.version >= 101) {
            EXPECT_EQ(emulator->Requests(0x41).back().chunks.size(), 2u);
        }
        device.reset();
    }
}

TEST_F(SigningTest, DataSignedPerSignatureType)
{
    struct Case {
        uint8_t type;
        const char* id;
    };
    const Case cases[]
        = { { SDT_Default, "SDTDefau" }, { SDT_Eip712, "SDTEi712" }, { SDT_BtcPKH, "SDTBTPKH" },
              { SDT_BtcPSH, "SDTBTPSH" }, { SDT_BtcWPKH, "SDTBWPKH" }, { SDT_CardanoShelley, "SDTCSHEL" },
              { SDT_CardanoStaking, "SDTCSTAK" }, { SDT_CardanoNoStaking, "SDTCNOST" }, { 200, "SDTDefau" } };
    for (const auto& protocol : kProtocols) {
        SCOPED_TRACE(protocol.protoVer);
        DeviceModuleHW& d = BuildWithProtocol(protocol.protoVer);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.id);
            const std::vector<uint8_t> message = Bytes(std::string("message for ") + c.id);
            std::vector<uint8_t> signature;
            ASSERT_EQ(d.SignData(WT_bitCoin, c.type, btcWallet.c_str(), kSigningPassword.data(),
                          uint16_t(kSigningPassword.size()), &message, &signature),
                EC_NO_ERROR);
            EXPECT_TRUE(Verifies(btcKey, message, signature));
            EXPECT_EQ(signing.Seen().back().signatureType, c.id);
            const std::string request = LastRequest(SigningCommands::kSignData);
            EXPECT_EQ(request.rfind(std::string("{ \"type\": \"BitCoin1\", \"signatureType\":\"") + c.id
                              + "\", \"wallet\": \"" + btcWallet.c_str() + "\", ",
                          0),
                0u)
                << request;
            EXPECT_EQ(request.substr(request.size() - 2), " }");
        }
        const std::vector<uint8_t> message = Bytes("ed25519 message");
        std::vector<uint8_t> signature;
        ASSERT_EQ(d.SignData(WT_solana, SDT_Default, solWallet.c_str(), kSigningPassword.data(),
                      uint16_t(kSigningPassword.size()), &message, &signature),
            EC_NO_ERROR);
        EXPECT_TRUE(Verifies(solKey, message, signature));
        device.reset();
    }
}

TEST_F(SigningTest, ArgumentsCheckedBeforeAnythingIsSent)
{
    DeviceModuleHW& d = BuildWithProtocol("1.1");
    emulator->ClearRecords();
    std::vector<uint8_t> tx = Transaction(4);
    const std::vector<uint8_t> message = Bytes("m");
    std::vector<uint8_t> signature;
    const uint8_t* pw = kSigningPassword.data();
    const auto n = uint16_t(kSigningPassword.size());
    EXPECT_EQ(
        d.GenerateTransaction(0x0FFFFFFF, btcWallet.c_str(), pw, n, &tx, uint256_t(1), nullptr, nullptr),
        EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(d.GenerateTransaction(WT_bitCoin, nullptr, pw, n, &tx, uint256_t(1), nullptr, nullptr),
        EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(d.GenerateTransaction(WT_bitCoin, "", pw, n, &tx, uint256_t(1), nullptr, nullptr),
        EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(
        d.GenerateTransaction(WT_bitCoin, btcWallet.c_str(), pw, n, nullptr, uint256_t(1), nullptr, nullptr),
        EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(
        d.SignData(0x0FFFFFFF, 0, btcWallet.c_str(), pw, n, &message, &signature), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(d.SignData(WT_bitCoin, 0, "", pw, n, &message, &signature), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(
        d.SignData(WT_bitCoin, 0, btcWallet.c_str(), pw, n, nullptr, &signature), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(
        d.SignData(WT_bitCoin, 0, btcWallet.c_str(), pw, n, &message, nullptr), EC_WRONG_PARAMETER_VALUE);
    EXPECT_TRUE(emulator->Requests().empty());
}

// Replies that cannot be read leave the transaction as it was.
TEST_F(SigningTest, UnreadableReplies)
{
    struct Case {
        const char* name;
        const char* protoVer;
        std::vector<uint8_t> reply;
        uint16_t status;
    };
    const Case cases[] = {
        { "empty signedData", "1.0", Bytes(R"({"signedData":""})"), EC_WRONG_DATA },
        { "signedData not Base58", "1.0", Bytes(R"({"signedData":"0OIl"})"), EC_WRONG_DATA },
        { "signedData a number", "1.0", Bytes(R"({"signedData":5})"), EC_WRONG_DATA },
        { "no signedData", "1.0", Bytes(R"({"signed":"abc"})"), EC_WRONG_DATA },
        { "not JSON", "1.0", Bytes("{\"signedData\":"), EC_WRONG_CHECKSUM },
        { "no item 0", "1.1", { 1, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 'a', 'b' }, EC_WRONG_DATA },
        { "item cut short", "1.1", { 1, 0, 0, 0, 0, 0, 0, 0, 9, 0, 0, 0, 'a', 'b' }, EC_WRONG_DATA },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeviceModuleHW& d = BuildWithProtocol(c.protoVer);
        const std::vector<uint8_t> reply = c.reply;
        emulator->SetHandler(SigningCommands::kGenerateTransaction, [reply](const emu::Request&) {
            emu::Reply r{ 0x9000, {}, false };
            r.extraData = [reply](const emu::Items&) { return emu::Reply{ 0x9000, reply, false }; };
            return r;
        });
        if (std::string(c.protoVer) == "1.0")
            emulator->SetHandler(SigningCommands::kGenerateTransaction, [reply](const emu::Request&) {
                return emu::Reply{ 0x9000, reply, false };
            });
        std::vector<uint8_t> tx = Transaction(12);
        EXPECT_EQ(Generate(d, tx), c.status);
        EXPECT_EQ(tx, Transaction(12));
        device.reset();
    }
}

// The Velas family's wallets are known to the device by their legacy address; a wallet text is
// written as a JSON string.
TEST_F(SigningTest, WalletInTheDevicesForm)
{
    class LegacyCore : public tamber::DeviceCore {
    public:
        std::optional<std::string> AddressForType(
            uint32_t, const std::string& address, uint8_t target, const char*) override
        {
            return target == 23 && address == "chain form" ? legacy : address;
        }
        std::string legacy;
    } core;
    core.legacy = AddWallet("Velas__1", Secret(33)).address;
    device = std::make_unique<DeviceModuleHW>(
        &core, nullptr, nullptr, path, 1, tamber::BuiltInDeviceIdentity(), &FixedTime);
    std::vector<uint8_t> tx = Transaction(10);
    EXPECT_EQ(device->GenerateTransaction(WT_velas, "chain form", kSigningPassword.data(),
                  uint16_t(kSigningPassword.size()), &tx, uint256_t(1), nullptr, nullptr),
        EC_NO_ERROR);
    EXPECT_NE(LastRequest(SigningCommands::kGenerateTransaction).find("\"wallet\": \"" + core.legacy + "\""),
        std::string::npos);
    EXPECT_EQ(signing.Seen().back().wallet, core.legacy);

    // Quotes, backslashes and control characters reach the device as the text they are.
    const std::string odd = "1Odd\"wallet\\\n";
    EXPECT_EQ(Generate(*device, tx, uint256_t(1), nullptr, nullptr, odd.c_str()), 0x6A88);
    EXPECT_NE(LastRequest(SigningCommands::kGenerateTransaction).find(R"("wallet": "1Odd\"wallet\\\n")"),
        std::string::npos);
}

} // namespace
