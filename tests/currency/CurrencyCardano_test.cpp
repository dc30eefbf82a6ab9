/*
 * Checks the Cardano currency class against fixed expectations: address texts, transaction
 * building, size estimates, transaction ids and the reading of transactions. Most tests are tables
 * of named cases run through one loop. Where a transaction is needed, a wallet with a random key
 * supplies the sender, BuildWith turns a list of amounts into unspent outputs and builds the
 * unsigned bytes, and SignedForm makes the signed form from these. The results are then read back
 * with ParseTransactionCbor for the raw fields or ParseTransaction for the texts shown to a user.
 * The amounts in the successful cases have to balance exactly, which is where the fees come from.
 */
#include "CardanoTesting.h"

#include "codec/Bech32.h"
#include "codec/BinaryCodecs.h"
#include "currency/CurrencyCardanoCustom.h"
#include "currency/RuleHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

// In a namespace of its own, so that the helpers' names stay out of the other files of its batch.
namespace cardano_test {

using namespace cardanotest;
using tamber::parsedTransactionS;

namespace {

// Every instance draws a key of its own. The text is computed from the key, and members are
// initialised in declaration order, so key must stay above text.
struct Wallet {
    Bytes key = Random(96);
    std::string text = KeyText(key);
};

// The base address of the wallet on the network of the given object, so the same wallet has
// different texts for the main network and the testnet.
std::string Shelley(tamber::CurrencyCardano& c, const Wallet& w)
{
    return c.AddressForType(w.text, AT_CardanoShelley, nullptr);
}

// Rewrites a bech32 address with other raw bytes under a chosen prefix.
std::string Bech32Of(const std::string& hrp, const Bytes& raw)
{
    return tamber::EncodeBech32(hrp, raw);
}

} // namespace

TEST(CardanoAddresses, TypesOfTexts)
{
    tamber::CurrencyCardano cardano;
    tamber::CurrencyCardano testnet(true);
    const Wallet w;
    const std::string base = Shelley(cardano, w);
    // A base address is 57 bytes: one header byte, the 28-byte payment hash and the 28-byte stake
    // hash.
    const Bytes raw = cardano.DecodeCardanoAddress(base).raw;
    Bytes script = raw;
    script[0] = 0x11; // script payment credential
    // Header and payment hash only, with the header of a main network enterprise address. The
    // table puts it under the "stake" prefix, so prefix and header contradict each other.
    Bytes enterpriseRaw(raw.begin(), raw.begin() + 29);
    enterpriseRaw[0] = 0x61;
    const std::string byron = cardano.AddressForType(w.text, AT_CardanoByron, nullptr);
    Bytes byronRaw;
    ASSERT_TRUE(tamber::Base58Decode(std::string_view(byron), byronRaw, 0));
    Bytes badCrc = byronRaw;
    // The CRC stands at the end of a Byron address, so this changes the checksum and leaves the
    // payload as it was.
    badCrc.back() ^= 1;
    const std::string testByron = testnet.AddressForType(w.text, AT_CardanoByron, nullptr);

    struct Case {
        std::string text;
        uint8_t type;
    };
    // Apart from the empty text, the refused entries are well-formed in some other sense: a script
    // header, a prefix that does not fit, a pool or representative id, a changed CRC, an address
    // of the other network, a bech32 address of Bitcoin.
    const std::vector<Case> cases = {
        { "", AT_errType },
        { w.text, AT_Base },
        { base, AT_CardanoShelley },
        { cardano.AddressForType(w.text, 17, nullptr), 17 },
        { cardano.AddressForType(w.text, AT_CardanoShelleyJustStake, nullptr), AT_CardanoShelleyJustStake },
        { byron, AT_CardanoByron },
        { Bech32Of("addr", script), AT_errType },
        { Bech32Of("stake", enterpriseRaw), AT_errType },
        { Bech32Of("pool", Random(28)), AT_errType },
        { Bech32Of("drep", Random(28)), AT_errType },
        { tamber::Base58Encode(badCrc.data(), badCrc.size(), 0), AT_errType },
        { testByron, AT_errType },
        { testnet.AddressForType(w.text, AT_CardanoShelley, nullptr), AT_errType },
        { "bc1qw508d6qejxtdg4y5r3zarvary0c5xw7kv8f3t4", AT_errType },
    };
    for (const Case& c : cases)
        EXPECT_EQ(cardano.AddressType(c.text.c_str()), c.type) << c.text;
    // The text refused above is accepted by an object for its own network, so the refusal was due
    // to the network and not to the form.
    EXPECT_EQ(testnet.AddressType(testByron.c_str()), AT_CardanoByron);
    // rfind with position 0 looks only at the start of the text, so a result of 0 means that the
    // text begins with the prefix.
    EXPECT_EQ(base.rfind("addr1", 0), 0u);
    EXPECT_EQ(testnet.AddressForType(w.text, AT_CardanoShelley, nullptr).rfind("addr_test1", 0), 0u);
    EXPECT_EQ(cardano.AddressForType(w.text, AT_CardanoShelleyJustStake, nullptr).rfind("stake1", 0), 0u);
    EXPECT_LT(cardano.AddressForType(w.text, 17, nullptr).size(), base.size());
}

TEST(CardanoAddresses, ConversionsAndValidation)
{
    tamber::CurrencyCardano cardano;
    const Wallet w;
    const std::string base = Shelley(cardano, w);
    // An address text is given back for its own type, but is not turned into the stake address,
    // even though the stake hash is inside it. That conversion starts from a key text.
    EXPECT_EQ(cardano.AddressForType(base, AT_CardanoShelleyJustStake, nullptr), "");
    EXPECT_EQ(cardano.AddressForType(base, AT_CardanoShelley, nullptr), base);
    EXPECT_EQ(cardano.AddressForType(w.text, AT_PKH, nullptr), "");
    EXPECT_EQ(cardano.ValidatedAddress(w.text.c_str()), base);
    EXPECT_EQ(cardano.ValidatedAddress(base.c_str()), base);
    EXPECT_EQ(cardano.ValidatedAddress("addr1xyz"), "");
    // A null text is a permitted argument and gives an empty result, as an unusable address does.
    EXPECT_EQ(cardano.ValidatedAddress(nullptr), "");
    // The lists are compared with their order. The custom class has the same two types the other
    // way round, and destinations also allow type 17.
    EXPECT_EQ(cardano.WalletAddressTypes(), (Bytes{ AT_CardanoByron, AT_CardanoShelley }));
    EXPECT_EQ(
        tamber::CurrencyCardanoCustom().WalletAddressTypes(), (Bytes{ AT_CardanoShelley, AT_CardanoByron }));
    EXPECT_EQ(cardano.DestinationAddressTypes(), (Bytes{ AT_CardanoByron, AT_CardanoShelley, 17 }));
}

// Wallets write a Byron address's CRC-32 as CBOR's shortest unsigned integer, so a key whose CRC is
// small has a shorter address. The addresses are the reference library's (the key and chain code's
// address on the main network); the CRC's head byte says its form.
TEST(CardanoAddresses, ByronCrcInItsShortestForm)
{
    struct Case {
        const char* keyAndChainCode;
        const char* address;
        uint8_t crcHead;
    };
    const Case cases[] = {
        { "949374d9fd9aa73586c7cb2a64ab1dfbe3075e4e79c70a10cc47dcf0efc4270a"
          "3d33202542c1b6f6d585239447db6c75f4b1c99b45a341eb3d371d144d3de447",
            "VhLXUZmS1gXXHB6UPbbRhvjfoo4cMbEZrZmxS7GQwKSG43Jp9sKApYG9", 0x19 },
        { "538bc6afac7d736d5f3360ad1dd370b6b4c01ed8c1998209e4b78b3b3b91ef82"
          "0c74e1b1a006a39d538d11cde7d63b43841cffe117cb5b6936b0fe3d97903db6",
            "7W5RaS6Y3RMukcRGH5CcKbdu1QskVBLe3uA3XdhY5PNBT3zkqRTZx6u", 0x18 },
    };
    tamber::CurrencyCardano cardano;
    const auto typeOf = [&cardano](const Bytes& raw) {
        return cardano.AddressType(tamber::Base58Encode(raw.data(), raw.size(), 0).c_str());
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        const std::vector<unsigned char> hex = ktest::FromHex(c.keyAndChainCode);
        Bytes key(hex.begin(), hex.end());
        // The hex gives 64 bytes, key and chain code. The rest, where the stake key stands, is
        // filled with zeros; it does not enter a Byron address, or the result would differ from
        // the reference's.
        key.resize(96);
        EXPECT_EQ(cardano.AddressForType(KeyText(key), AT_CardanoByron, nullptr), c.address);
        EXPECT_EQ(cardano.AddressType(c.address), AT_CardanoByron);
        Bytes raw;
        ASSERT_TRUE(tamber::Base58Decode(std::string_view(c.address), raw, 0));
        // The address opens with an array head (1 byte), tag 24 (2 bytes) and a byte string head
        // whose length is in the byte at index 4. The payload starts at 5, so a payload of 33
        // bytes puts the CRC at 38.
        const size_t crcAt = 5 + size_t(raw[4]);
        ASSERT_LT(crcAt, raw.size());
        // 0x19 announces a value of two bytes and 0x18 a value of one.
        EXPECT_EQ(raw[crcAt], c.crcHead);
        const uint8_t* cursor = raw.data() + crcAt;
        // Reading the head moves the cursor past the value. That it then stands at the end shows
        // that nothing follows the CRC.
        const tamber::CborHead crc = tamber::CborReadHead(cursor, raw.data() + raw.size());
        ASSERT_EQ(crc.major, 0x00);
        ASSERT_EQ(cursor, raw.data() + raw.size());
        // The same CRC in four bytes reads as the same address.
        Bytes wide(raw.begin(), raw.begin() + crcAt);
        // 0x1A announces four bytes, highest first, so a CRC of 0x0123 is written 1A 00 00 01 23.
        // Such longer forms must be read although they are not written.
        wide.push_back(0x1A);
        for (int shift = 24; shift >= 0; shift -= 8)
            wide.push_back(static_cast<uint8_t>(crc.value >> shift));
        EXPECT_EQ(typeOf(wide), AT_CardanoByron);
        // Another CRC, a CRC cut short or not an unsigned integer, or a byte after it, is no address.
        Bytes wrong = raw;
        wrong.back() ^= 1;
        Bytes cut(raw.begin(), raw.end() - 1);
        Bytes notUnsigned = raw;
        // Turns the head from an unsigned integer into a byte string: 0x19 becomes 0x59 and 0x18
        // becomes 0x58.
        notUnsigned[crcAt] |= 0x40;
        Bytes longer = raw;
        longer.push_back(0x00);
        for (const Bytes& bad : { wrong, cut, notUnsigned, longer })
            EXPECT_EQ(typeOf(bad), AT_errType) << tamber::Base58Encode(bad.data(), bad.size(), 0);
    }
}

TEST(CardanoAddresses, ByronAttributesMaps)
{
    struct Case {
        Bytes cbor;
        bool ok;
        // Bytes from the start of the map to the returned pointer. Like entries, it is compared
        // only in the cases that succeed.
        size_t consumed;
        size_t entries;
    };
    // In the second case, A1 opens a map of one entry, 02 is its key and 45 announces five bytes,
    // so 1 + 1 + 1 + 5 = 8 bytes are consumed. In the third, both entries have key 1, so eight
    // bytes are read but one entry remains.
    const std::vector<Case> cases = {
        { { 0xA0 }, true, 1, 0 },
        { { 0xA1, 0x02, 0x45, 0x1A, 0x41, 0x70, 0xCB, 0x17 }, true, 8, 1 },
        { { 0xA2, 0x01, 0x41, 0x00, 0x01, 0x42, 0x01, 0x02 }, true, 8, 1 }, // a later duplicate replaces
        { { 0xA1, 0x02, 0x45, 0x1A }, false, 0, 0 }, // value runs past the end
        { { 0xA1, 0x20, 0x40 }, false, 0, 0 }, // negative key
        { { 0x80 }, false, 0, 0 },
    };
    for (const Case& c : cases) {
        std::map<uint64_t, std::vector<uint8_t>> attributes;
        const auto after = tamber::CurrencyCardano::ParseByronAttributes(
            c.cbor.data(), c.cbor.data() + c.cbor.size(), attributes);
        // Fatal, because the pointer is dereferenced below when the case is meant to succeed.
        ASSERT_EQ(after.has_value(), c.ok) << Hex(c.cbor);
        if (c.ok) {
            EXPECT_EQ(static_cast<size_t>(*after - c.cbor.data()), c.consumed);
            EXPECT_EQ(attributes.size(), c.entries);
        }
    }
}

namespace {

// The status is kept beside the bytes so that a test can check a refusal as well as a result.
struct CardanoBuilt {
    uint16_t status;
    Bytes bytes;
};

// Every amount becomes an unspent output at the wallet's own base address. The sender is passed as
// key text, from which the reward address for staking tasks can be derived.
CardanoBuilt BuildWith(tamber::CurrencyCardano& cardano, const Wallet& w, std::vector<uint64_t> spend,
    std::vector<transactionIoS> outputs, const cardanoTransactionParametersS& p)
{
    std::vector<unspentOutputS> unspent;
    for (uint64_t amount : spend)
        unspent.push_back(Unspent(amount, Shelley(cardano, w)));
    CardanoBuilt b{ 0, {} };
    b.status = cardano.BuildUnsignedTransaction(w.text.c_str(), &b.bytes, outputs, unspent, p, {});
    return b;
}

} // namespace

// The rule is an exact equation: inputs + withdrawal + returned deposit = outputs + fee + paid
// deposit. A difference of one lovelace is refused.
TEST(CardanoBuilder, BalanceRule)
{
    tamber::CurrencyCardano cardano;
    const Wallet w, to;
    const std::string dest = Shelley(cardano, to);
    const std::string stakeDest = cardano.AddressForType(to.text, AT_CardanoShelleyJustStake, nullptr);
    // 56 hex digits are the 28 bytes of a policy id; what a case appends is the asset name in hex.
    const std::string token(56, 'a');
    struct Case {
        const char* name;
        std::vector<uint64_t> spend;
        std::vector<transactionIoS> outputs;
        uint64_t fee;
        uint32_t tasks;
        uint64_t deposit;
        uint64_t withdraw;
        uint16_t status;
    };
    // Deregistration: 5000000 + 2000000 = 1000000 + 6000000. Withdrawal: 5000000 + 1500000 =
    // 1000000 + 5500000. Empty inputs, or empty outputs without a task, give the parameter status
    // even if the sums agree, while a wrong sum or an unusable destination gives EC_WRONG_DATA.
    // The last two cases balance, so it is their address that is refused.
    const std::vector<Case> cases = {
        { "balanced", { 5000000 }, { Output(dest, 3000000) }, 2000000, 0, 0, 0, EC_NO_ERROR },
        { "fee one short", { 5000000 }, { Output(dest, 3000000) }, 1999999, 0, 0, 0, EC_WRONG_DATA },
        { "spent more than held", { 1000000 }, { Output(dest, 3000000) }, 0, 0, 0, 0, EC_WRONG_DATA },
        { "token output takes 1.6 ADA", { 5000000 }, { Output(dest, 77, token + "41") }, 3400000, 0, 0, 0,
            EC_NO_ERROR },
        { "registration pays the deposit", { 5000000 }, { Output(dest, 1000000) }, 2000000, DT_Register,
            2000000, 0, EC_NO_ERROR },
        { "deregistration returns it", { 5000000 }, { Output(dest, 1000000) }, 6000000, DT_Unregister,
            2000000, 0, EC_NO_ERROR },
        { "withdrawal adds", { 5000000 }, { Output(dest, 1000000) }, 5500000, DT_Withdraw, 0, 1500000,
            EC_NO_ERROR },
        { "delegation without outputs", { 5000000 }, {}, 5000000, DT_Delegate, 0, 0, EC_NO_ERROR },
        { "no outputs and no tasks", { 5000000 }, {}, 5000000, 0, 0, 0, EC_WRONG_PARAMETER_VALUE },
        { "no inputs", {}, { Output(dest, 1) }, 0, 0, 0, 0, EC_WRONG_PARAMETER_VALUE },
        { "stake address output", { 5000000 }, { Output(stakeDest, 3000000) }, 2000000, 0, 0, 0,
            EC_WRONG_DATA },
        { "key text output", { 5000000 }, { Output(to.text, 3000000) }, 2000000, 0, 0, 0, EC_WRONG_DATA },
    };
    for (const Case& c : cases) {
        cardanoTransactionParametersS p = Parameters(c.fee, c.tasks);
        p.deposit = c.deposit;
        p.withdrawAmount = c.withdraw;
        EXPECT_EQ(BuildWith(cardano, w, c.spend, c.outputs, p).status, c.status) << c.name;
    }
    cardanoTransactionParametersS p = Parameters(0);
    std::vector<uint8_t>* none = nullptr;
    // The amounts balance, with 1 in, 1 out and no fee, so the null result pointer is what is
    // refused.
    EXPECT_EQ(cardano.BuildUnsignedTransaction(
                  w.text.c_str(), none, { Output(dest, 1) }, { Unspent(1, dest) }, p, {}),
        EC_WRONG_PARAMETER_VALUE);
    // A delegation needs a sender whose reward address exists.
    p = Parameters(5000000, DT_Delegate);
    Bytes out;
    // The sender is a base address here, and AddressForType gives an empty text when asked for the
    // stake address of one. The fee takes the whole input, so the balance is not the reason.
    EXPECT_EQ(cardano.BuildUnsignedTransaction(dest.c_str(), &out, {}, { Unspent(5000000, dest) }, p, {}),
        EC_WRONG_DATA);
}

TEST(CardanoBuilder, UnsignedLayoutTokenOutputAndPadding)
{
    tamber::CurrencyCardano cardano;
    const Wallet w, to;
    const Bytes policy = Random(28);
    // 5000000 less the 1600000 lovelace that a token output holds. The 123456 below counts tokens
    // and takes no part in the balance.
    cardanoTransactionParametersS p = Parameters(3400000);
    const CardanoBuilt b = BuildWith(
        cardano, w, { 5000000 }, { Output(Shelley(cardano, to), 123456, Hex(policy) + "4142") }, p);
    ASSERT_EQ(b.status, EC_NO_ERROR);
    tamber::cardanoTransactionS tx;
    ASSERT_TRUE(
        cardano.ParseTransactionCbor(b.bytes.data(), static_cast<uint32_t>(b.bytes.size()), tx, false));
    ASSERT_EQ(tx.outputs.size(), 1u);
    EXPECT_EQ(tx.outputs[0].lovelace, 1600000u);
    EXPECT_EQ(tx.outputs[0].tokenAmount, 123456u);
    EXPECT_EQ(tx.outputs[0].policyId, policy);
    EXPECT_EQ(tx.outputs[0].assetName, (Bytes{ 'A', 'B' }));
    // body, tag 0xFEED0001, the input's type 16, then zeros up to the size figure
    const Bytes tail(b.bytes.begin() + tx.bodyLength, b.bytes.begin() + tx.bodyLength + 5);
    // The tag is stored with its lowest byte first. One type byte follows for the single input.
    EXPECT_EQ(tail, (Bytes{ 0x01, 0x00, 0xED, 0xFE, AT_CardanoShelley }));
    for (size_t i = tx.bodyLength + 5; i < b.bytes.size(); ++i)
        ASSERT_EQ(b.bytes[i], 0) << i;
    // the size figure counts the output by its address type (16), not as a token output
    EXPECT_EQ(b.bytes.size(), 33u + 40 + 69 + 136 + 584);
}

TEST(CardanoBuilder, CertificatesInOrder)
{
    tamber::CurrencyCardano cardano;
    const Wallet w;
    // Without outputs the input is used up by the fee and the deposit: 3000000 + 2000000 =
    // 5000000.
    cardanoTransactionParametersS p = Parameters(3000000, DT_Register | DT_Delegate);
    p.deposit = 2000000;
    const CardanoBuilt b = BuildWith(cardano, w, { 5000000 }, {}, p);
    ASSERT_EQ(b.status, EC_NO_ERROR);
    tamber::cardanoTransactionS tx;
    ASSERT_TRUE(
        cardano.ParseTransactionCbor(b.bytes.data(), static_cast<uint32_t>(b.bytes.size()), tx, false));
    EXPECT_EQ(tx.delegation, uint32_t(DT_Register | DT_Delegate));
    // key 4 with two certificates: registration (kind 0) first, then delegation (kind 2)
    const Bytes certs = { 0x04, 0x82, 0x82, 0x00, 0x82, 0x00, 0x58, 0x1C };
    EXPECT_NE(std::search(b.bytes.begin(), b.bytes.end(), certs.begin(), certs.end()), b.bytes.end());

    cardanoSizeParametersS both{ 1, 0, DT_Register | DT_Delegate, 0, nullptr, nullptr, nullptr };
    cardanoSizeParametersS reg{ 1, 0, DT_Register, 0, nullptr, nullptr, nullptr };
    cardanoSizeParametersS del{ 1, 0, DT_Delegate, 0, nullptr, nullptr, nullptr };
    cardanoSizeParametersS none{ 1, 0, 0, 0, nullptr, nullptr, nullptr };
    // The 2 is the cost of the certificate list itself, paid once however many certificates it
    // holds. Adding the two single estimates counts it twice, while the left side has it once.
    EXPECT_EQ(cardano.CardanoTransactionSize(both) + cardano.CardanoTransactionSize(none) + 2,
        cardano.CardanoTransactionSize(reg) + cardano.CardanoTransactionSize(del));
}

TEST(CardanoSize, Estimates)
{
    tamber::CurrencyCardano cardano;
    tamber::CurrencyCardano testnet(true);
    const uint8_t shelley[] = { AT_CardanoShelley };
    const uint8_t byron[] = { AT_CardanoByron };
    const uint8_t mixed[] = { AT_CardanoShelley, AT_CardanoByron };
    const uint8_t token[] = { AT_CardanoToken };
    // Receives the estimate through the last field of the first case; the other cases pass null
    // there.
    uint32_t written = 0;
    struct Case {
        const char* name;
        cardanoSizeParametersS p;
        uint32_t main;
        uint32_t test;
    };
    // With no types given, the signed figure adds the signature parts of both input kinds: 172 +
    // 136 + 138 = 446, or 172 + 136 + 145 = 453 on the testnet. A Shelley input adds 136 alone.
    // When the fourth field is 0 no signature part is added, as in the vote case: 33 + 40 + 66 =
    // 139.
    const std::vector<Case> cases = {
        { "no types, signed", { 1, 1, 0, 1, nullptr, nullptr, &written }, 446, 453 },
        { "unsigned", { 1, 1, 0, 0, nullptr, nullptr, nullptr }, 172, 172 },
        { "shelley input and output", { 1, 1, 0, 1, shelley, shelley, nullptr }, 33 + 40 + 69 + 136, 278 },
        { "byron input", { 1, 1, 0, 1, byron, token, nullptr }, 33 + 40 + 145 + 35 + 138,
            33 + 40 + 145 + 35 + 145 },
        { "both inputs", { 2, 0, 0, 1, mixed, nullptr, nullptr }, 33 + 80 + 136 + 138, 33 + 80 + 136 + 145 },
        { "withdrawal", { 1, 0, DT_Withdraw, 1, shelley, nullptr, nullptr }, 33 + 40 + 38 + 136 + 101, 348 },
        { "registration only", { 1, 0, DT_Register, 1, shelley, nullptr, nullptr }, 33 + 40 + 36 + 136, 245 },
        { "vote", { 1, 0, DT_DelegateRep, 0, shelley, nullptr, nullptr }, 33 + 40 + 66, 139 },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cardano.CardanoTransactionSize(c.p), c.main) << c.name;
        EXPECT_EQ(testnet.CardanoTransactionSize(c.p), c.test) << c.name;
    }
    // The loop asks the main network object first and the testnet one second, so the later figure
    // is the one that stays.
    EXPECT_EQ(written, 453u);
}

TEST(CardanoTransactionId, CapacityBodyAndWitnesses)
{
    tamber::CurrencyCardano cardano;
    const Wallet w, to;
    const CardanoBuilt b
        = BuildWith(cardano, w, { 5000000 }, { Output(Shelley(cardano, to), 3000000) }, Parameters(2000000));
    ASSERT_EQ(b.status, EC_NO_ERROR);
    const Bytes signature = Random(64);
    const Bytes signedBytes = SignedForm(cardano, b.bytes, signature);
    char id[65];
    // One too few for 64 digits and the terminating zero. The refused call writes the needed 65
    // back into capacity, and the calls below rely on that value.
    uint32_t capacity = 64;
    EXPECT_EQ(cardano.TransactionIdFromData(signedBytes.data(), uint32_t(signedBytes.size()), id, &capacity),
        EC_WRONG_LENGTH);
    EXPECT_EQ(capacity, 65u);
    ASSERT_EQ(cardano.TransactionIdFromData(signedBytes.data(), uint32_t(signedBytes.size()), id, &capacity),
        EC_NO_ERROR);
    const std::string first = id;
    EXPECT_EQ(first.size(), 64u);
    EXPECT_EQ(first.find_first_not_of("0123456789ABCDEF"), std::string::npos);

    Bytes otherSignature = signedBytes;
    // The signed form ends with the signature followed by F5 and F6, so the signature's last byte
    // is the third from the end.
    otherSignature[otherSignature.size() - 3] ^= 0x01; // last byte of the signature
    ASSERT_EQ(
        cardano.TransactionIdFromData(otherSignature.data(), uint32_t(otherSignature.size()), id, &capacity),
        EC_NO_ERROR);
    EXPECT_EQ(std::string(id), first);

    // Input and fee both grow by one, so the transaction still balances. The fee is part of the
    // body, so the id must change.
    const CardanoBuilt other
        = BuildWith(cardano, w, { 5000001 }, { Output(Shelley(cardano, to), 3000000) }, Parameters(2000001));
    const Bytes otherSigned = SignedForm(cardano, other.bytes, signature);
    ASSERT_EQ(cardano.TransactionIdFromData(otherSigned.data(), uint32_t(otherSigned.size()), id, &capacity),
        EC_NO_ERROR);
    EXPECT_NE(std::string(id), first);
    // The unsigned bytes are not a signed transaction, so no id is given for them.
    EXPECT_EQ(cardano.TransactionIdFromData(b.bytes.data(), uint32_t(b.bytes.size()), id, &capacity),
        EC_WRONG_CHECKSUM);
}

TEST(CardanoReading, StakingTexts)
{
    tamber::CurrencyCardano cardano;
    const Wallet w;
    const std::string reward = cardano.AddressForType(w.text, AT_CardanoShelleyJustStake, nullptr);
    const Bytes pool = Random(28);
    const std::string poolText = tamber::EncodeBech32("pool", pool);
    struct Case {
        const char* name;
        uint32_t tasks;
        uint8_t drep;
        uint64_t fee;
        std::vector<std::string> notices;
    };
    // The fees follow from the balance of a 5000000 input without outputs: 3000000 after paying
    // the deposit, 7000000 with it returned, 6500000 with 1500000 withdrawn. With two tasks, the
    // pool text comes before the vote text.
    const std::vector<Case> cases = {
        { "registration", DT_Register, 0, 3000000, { "Register address:\n" + reward, "Deposit (ADA):\n2" } },
        { "deregistration", DT_Unregister, 0, 7000000,
            { "Unregister address:\n" + reward, "Return (ADA):\n2" } },
        { "withdrawal", DT_Withdraw, 0, 6500000, { "Withdraw rewards (ADA):\n1.5" } },
        { "pool and abstain", DT_Delegate | DT_DelegateRep, DRT_Abstain, 5000000,
            { "Delegate to pool " + poolText + "\n", "Always abstain from voting\n" } },
        { "no confidence", DT_DelegateRep, DRT_NoConfidence, 5000000, { "Always no confidence vote\n" } },
    };
    for (const Case& c : cases) {
        cardanoTransactionParametersS p = Parameters(c.fee, c.tasks);
        // Deposit, withdrawal and hashes are filled in for every case. The task bits alone decide
        // which of them are used, and comparing the whole notice list would show one that slipped
        // in.
        p.deposit = 2000000;
        p.withdrawAmount = 1500000;
        std::memcpy(p.poolHash, pool.data(), 28);
        p.delegatedRep[0] = c.drep;
        const CardanoBuilt b = BuildWith(cardano, w, { 5000000 }, {}, p);
        ASSERT_EQ(b.status, EC_NO_ERROR) << c.name;
        parsedTransactionS parsed;
        // The result is a size, and 0 stands for failure.
        ASSERT_NE(cardano.ParseTransaction(b.bytes.data(), uint32_t(b.bytes.size()), &parsed, false, nullptr,
                      uint256_t(1000000), ""),
            0u)
            << c.name;
        EXPECT_EQ(parsed.notices, c.notices) << c.name;
        EXPECT_EQ(parsed.fee, int64_t(c.fee));
        EXPECT_EQ(parsed.parsed, 1);
        EXPECT_EQ(parsed.tickerText, "ADA");
    }
    // A representative given by key hash is shown as a drep text.
    const Bytes rep = Random(28);
    cardanoTransactionParametersS p = Parameters(5000000, DT_DelegateRep);
    // The first byte is the kind and the 28 bytes after it are the hash, which this kind needs and
    // the two fixed votes above do not.
    p.delegatedRep[0] = DRT_KeyHash;
    std::memcpy(p.delegatedRep + 1, rep.data(), 28);
    const CardanoBuilt b = BuildWith(cardano, w, { 5000000 }, {}, p);
    parsedTransactionS parsed;
    ASSERT_NE(cardano.ParseTransaction(
                  b.bytes.data(), uint32_t(b.bytes.size()), &parsed, false, nullptr, uint256_t(1000000), ""),
        0u);
    EXPECT_EQ(parsed.notices,
        (std::vector<std::string>{ "Delegate to dRep " + tamber::EncodeBech32("drep", rep) + "\n" }));
}

TEST(CardanoReading, OutputsSizesAndSignedLength)
{
    tamber::CurrencyCardano cardano;
    const Wallet w, to;
    const std::string dest = Shelley(cardano, to);
    const Bytes policy = Random(28);
    cardanoTransactionParametersS p = Parameters(3400000);
    const CardanoBuilt b = BuildWith(cardano, w, { 5000000 }, { Output(dest, 9, Hex(policy) + "4142") }, p);
    ASSERT_EQ(b.status, EC_NO_ERROR);
    parsedTransactionS parsed;
    const uint32_t figure = cardano.ParseTransaction(
        b.bytes.data(), uint32_t(b.bytes.size()), &parsed, false, nullptr, uint256_t(1), "");
    // The builder pads unsigned bytes up to the size figure, so the figure read back equals their
    // length.
    EXPECT_EQ(figure, b.bytes.size());
    // One output of the transaction gives two entries: the tokens first, then the lovelace that
    // travels with them, both from the same output.
    ASSERT_EQ(parsed.outputs.size(), 2u);
    // The hex name 4142 is shown as the text AB.
    EXPECT_EQ(parsed.outputs[0].detail, "Token " + Hex(policy) + ".AB");
    EXPECT_EQ(parsed.outputs[0].amount, uint256_t(9));
    EXPECT_EQ(parsed.outputs[0].addressType, AT_CardanoToken);
    EXPECT_EQ(parsed.outputs[0].address, dest);
    EXPECT_EQ(parsed.outputs[1].detail, "ADA");
    EXPECT_EQ(parsed.outputs[1].amount, uint256_t(1600000));
    EXPECT_EQ(parsed.outputs[1].addressType, AT_CardanoShelley);
    EXPECT_TRUE(parsed.remarks.empty());

    // The caller's ticker names the token when no token information verifies.
    ASSERT_NE(cardano.ParseTransaction(
                  b.bytes.data(), uint32_t(b.bytes.size()), &parsed, false, nullptr, uint256_t(100), "HOSKY"),
        0u);
    EXPECT_EQ(parsed.outputs[0].detail, "HOSKY");
    EXPECT_EQ(parsed.multiplier, uint256_t(100));

    // Plain output: 33 + 40 + 69 + 136 + 584
    const CardanoBuilt plain
        = BuildWith(cardano, w, { 5000000 }, { Output(dest, 3000000) }, Parameters(2000000));
    // The result pointer may be null when only the figure is wanted: 33 + 40 + 69 + 136 + 584 =
    // 862.
    EXPECT_EQ(cardano.ParseTransaction(plain.bytes.data(), uint32_t(plain.bytes.size()), nullptr, false,
                  nullptr, uint256_t(1), ""),
        862u);

    Bytes signedBytes = SignedForm(cardano, plain.bytes, Random(64));
    const uint32_t signedLength = uint32_t(signedBytes.size());
    ASSERT_EQ(signedBytes.back(), 0xF6);
    // Three bytes that do not belong to the transaction. A signed reading returns the length up to
    // F6, so the caller can tell where the transaction ends.
    signedBytes.insert(signedBytes.end(), { 0x00, 0x01, 0x02 });
    EXPECT_EQ(cardano.ParseTransaction(
                  signedBytes.data(), uint32_t(signedBytes.size()), &parsed, true, nullptr, uint256_t(1), ""),
        signedLength);
    // The same bytes read as unsigned are refused. The structure still holds the successful
    // reading from before, so the next two checks also show that a failure resets it to parsed 0
    // and fee -1.
    EXPECT_EQ(cardano.ParseTransaction(signedBytes.data(), uint32_t(signedBytes.size()), &parsed, false,
                  nullptr, uint256_t(1), ""),
        0u);
    EXPECT_EQ(parsed.parsed, 0);
    EXPECT_EQ(parsed.fee, -1);
    // The opposite mismatch: unsigned bytes read as signed.
    EXPECT_EQ(cardano.ParseTransaction(
                  plain.bytes.data(), uint32_t(plain.bytes.size()), &parsed, true, nullptr, uint256_t(1), ""),
        0u);
}

TEST(CardanoReading, RefusedLayouts)
{
    tamber::CurrencyCardano cardano;
    const Wallet w, to;
    const CardanoBuilt plain
        = BuildWith(cardano, w, { 5000000 }, { Output(Shelley(cardano, to), 3000000) }, Parameters(2000000));
    ASSERT_EQ(plain.status, EC_NO_ERROR);
    tamber::cardanoTransactionS tx;
    ASSERT_TRUE(cardano.ParseTransactionCbor(plain.bytes.data(), uint32_t(plain.bytes.size()), tx, false));
    const Bytes body(plain.bytes.begin(), plain.bytes.begin() + tx.bodyLength);
    // Adds the section that must follow the body: tag 0xFEED0001, lowest byte first, and the type
    // of the one input. The bytes are taken by value, so the caller's copy is unchanged.
    const auto withTypes = [](Bytes bytes) {
        bytes.insert(bytes.end(), { 0x01, 0x00, 0xED, 0xFE, 16 });
        return bytes;
    };
    Bytes indefinite = body;
    // 0xBF opens a map of indefinite length. The rest of the body stays as it was.
    indefinite[0] = 0xBF;
    Bytes extraKey = body;
    // The head now announces five entries, and the fifth is the appended key 7 with value 0. The
    // count agrees with the content, so the refusal is about the key.
    extraKey[0] = 0xA5;
    extraKey.insert(extraKey.end(), { 0x07, 0x00 });
    Bytes blobPastEnd = withTypes(body);
    // A second section with tag 0xFEED0002 announces 0xFF = 255 bytes, of which one follows. Its
    // length has to be checked against the end of the input before it is used.
    blobPastEnd.insert(blobPastEnd.end(), { 0x02, 0x00, 0xED, 0xFE, 0xFF, 0x00, 0x00, 0x00, 0x01 });
    struct Case {
        const char* name;
        Bytes bytes;
        bool ok;
    };
    const std::vector<Case> cases = {
        { "body with input types", withTypes(body), true },
        { "no input types", body, false },
        { "wrong section tag",
            [&] {
                Bytes b = body;
                // The tag of the later section stands where the input types are required.
                b.insert(b.end(), { 0x02, 0x00, 0xED, 0xFE, 16 });
                return b;
            }(),
            false },
        { "indefinite map", withTypes(indefinite), false },
        { "unknown key", withTypes(extraKey), false },
        { "token blob past the end", blobPastEnd, false },
        { "too short", { 0xA0, 0x00 }, false },
    };
    for (const Case& c : cases) {
        // A fresh structure for each case, so that no reading can lean on fields left by the one
        // before.
        tamber::cardanoTransactionS read;
        EXPECT_EQ(cardano.ParseTransactionCbor(c.bytes.data(), uint32_t(c.bytes.size()), read, false), c.ok)
            << c.name;
    }
}

} // namespace cardano_test
