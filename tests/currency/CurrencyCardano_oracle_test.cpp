/*
 * Checks the Cardano currency class against a reference script, cardano.js, which ktest::RunOracle
 * runs. Each test first draws random cases and writes one request line per case, then runs the
 * script over the whole batch and compares the answers by index, so a case and its line must be
 * added together. Transactions come from one generator that writes the expected summary from the
 * values it drew, not from the built bytes, so an encoding error cannot hide in both sides. Ids
 * are taken from a signed form and compared with the hash that opens the reference's answer.
 */
#include "CardanoTesting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>

// In a namespace of its own, so that the helpers' names stay out of the other files of its batch.
namespace cardano_oracle_test {

using namespace cardanotest;

TEST(CardanoOracle, AddressesOfKeyTextsInEveryForm)
{
    struct Case {
        bool testnet;
        Bytes key;
    };
    std::vector<Case> cases;
    std::vector<std::string> lines;
    for (int i = 0; i < 200; ++i) {
        Case c{ i % 2 == 1, Random(96) };
        // Odd cases are testnet ones. The last figure tells the reference which network to encode
        // for: 0 for the testnet, 1 for the main network.
        lines.push_back("addr " + Hex(c.key) + (c.testnet ? " 0" : " 1"));
        cases.push_back(c);
    }
    const std::vector<std::string> answers = ktest::RunOracle("cardano.js", lines);
    // Answers are matched to cases by index alone, so the test must stop here if the counts
    // differ.
    ASSERT_EQ(answers.size(), cases.size());
    // The order is part of the comparison: the four addresses are joined with single spaces and
    // compared with the whole answer line.
    const uint8_t types[4] = { AT_CardanoShelley, 17, AT_CardanoShelleyJustStake, AT_CardanoByron };
    for (size_t i = 0; i < cases.size(); ++i) {
        tamber::CurrencyCardano cardano(cases[i].testnet);
        const std::string keyText = KeyText(cases[i].key);
        std::string ours;
        for (uint8_t type : types) {
            const std::string address = cardano.AddressForType(keyText, type, nullptr);
            EXPECT_EQ(cardano.AddressType(address.c_str()), type) << address;
            ours += (ours.empty() ? "" : " ") + address;
        }
        EXPECT_EQ(ours, answers[i]) << lines[i];
        EXPECT_EQ(cardano.ValidatedAddress(keyText.c_str()),
            cardano.AddressForType(keyText, AT_CardanoShelley, nullptr));
    }
}

namespace {

struct BuiltCase {
    // Holds more than the body, so the tests cut it at the parsed bodyLength before they give it
    // to the reference.
    Bytes unsignedBytes;
    std::string expected; // the reference's summary, without the hash
};

// A random balanced transaction with random tasks; the expected summary is built from the inputs.
BuiltCase RandomTransaction(tamber::CurrencyCardano& cardano, std::mt19937_64& rng)
{
    const Bytes senderKey = Random(96);
    const std::string sender = KeyText(senderKey);
    // The stake credential is the hash of the part of the 96-byte key that starts at byte 64;
    // certificates and withdrawals name it.
    const Bytes stake = KeyHash(senderKey.data() + 64);
    const uint32_t tasks = static_cast<uint32_t>(rng() % 32);
    cardanoTransactionParametersS p = Parameters(150000 + rng() % 100000, tasks);
    p.ttl = rng() % 100000000;
    std::string certs, withdrawals;
    if (tasks & (DT_Register | DT_Unregister)) {
        p.deposit = 2000000;
        // When both bits are drawn, the expected text names the registration only. Certificates
        // are listed in a fixed order: registration or deregistration, delegation, vote.
        certs = std::string((tasks & DT_Register) ? "reg:" : "unreg:") + Hex(stake);
    }
    if (tasks & DT_Delegate) {
        const Bytes pool = Random(28);
        std::memcpy(p.poolHash, pool.data(), 28);
        certs += (certs.empty() ? "" : ",") + std::string("deleg:") + Hex(stake) + ":" + Hex(pool);
    }
    if (tasks & DT_DelegateRep) {
        const Bytes rep = Random(28);
        // Kinds 0 and 1 carry a hash. For 2 and 3 the hash is still copied into the parameters,
        // but the expected text ends after the colon, so the builder has to leave it out.
        p.delegatedRep[0] = static_cast<uint8_t>(rng() % 4);
        std::memcpy(p.delegatedRep + 1, rep.data(), 28);
        certs += (certs.empty() ? "" : ",") + std::string("vote:") + Hex(stake) + ":"
            + std::to_string(p.delegatedRep[0]) + ":" + (p.delegatedRep[0] <= 1 ? Hex(rep) : "");
    }
    if (tasks & DT_Withdraw) {
        p.withdrawAmount = rng() % 5000000;
        // 0xE1 is the header byte of a main network reward address with a key hash, so the
        // generator fits only a main network object.
        withdrawals = "e1" + Hex(stake) + ":" + std::to_string(p.withdrawAmount);
    }

    std::vector<transactionIoS> outputs;
    std::string outputText;
    uint64_t spentLovelace = 0;
    const int outputCount = static_cast<int>(rng() % 4) + (tasks == 0 ? 1 : 0);
    for (int i = 0; i < outputCount; ++i) {
        const uint8_t type = std::vector<uint8_t>{ AT_CardanoShelley, 17, AT_CardanoByron }[rng() % 3];
        const std::string address = cardano.AddressForType(KeyText(Random(96)), type, nullptr);
        const uint64_t amount = 1000000 + rng() % 100000000;
        const tamber::CurrencyCardano::DecodedAddress raw = cardano.DecodeCardanoAddress(address);
        if (rng() % 3 == 0) {
            const Bytes policy = Random(28);
            // The name is 0 to 32 bytes long, so the empty name and the ledger's longest one both
            // occur.
            const Bytes asset = Random(rng() % 33);
            outputs.push_back(Output(address, amount, Hex(policy) + Hex(asset)));
            // In a token output the drawn amount counts tokens; the output itself holds a fixed
            // 1600000 lovelace, and that is what enters the balance.
            outputText += (outputText.empty() ? "" : ",") + Hex(raw.raw) + ":1600000:" + Hex(policy) + "."
                + Hex(asset) + ":" + std::to_string(amount);
            spentLovelace += 1600000;
        } else {
            outputs.push_back(Output(address, amount));
            outputText += (outputText.empty() ? "" : ",") + Hex(raw.raw) + ":" + std::to_string(amount);
            spentLovelace += amount;
        }
    }
    // The 10000000 on top is what the change output later takes, so there is change whatever the
    // tasks are.
    uint64_t total = spentLovelace + p.fee + 10000000;
    if (tasks & DT_Register)
        total += p.deposit;
    std::vector<unspentOutputS> unspent;
    std::string inputText;
    const int inputCount = static_cast<int>(rng() % 3) + 1;
    uint64_t left = total;
    for (int i = 0; i < inputCount; ++i) {
        // Each input but the last takes half of what is left, and the last takes the rest, so no
        // lovelace is lost to rounding: 12000001 over three inputs gives 6000000, 3000000 and
        // 3000001.
        const uint64_t amount = i + 1 == inputCount ? left : left / 2;
        left -= amount;
        unspent.push_back(Unspent(amount, cardano.AddressForType(sender, AT_CardanoShelley, nullptr),
            static_cast<uint32_t>(rng() % 70000)));
        inputText += (inputText.empty() ? "" : ",") + unspent.back().txHash + "#"
            + std::to_string(unspent.back().index);
    }
    // What the inputs carry beyond the outputs, fee and deposit goes to one more output.
    uint64_t change = 10000000;
    // A returned deposit and a withdrawal add value without an input, so the change must grow by
    // them for the transaction to balance.
    if (tasks & DT_Unregister)
        change += p.deposit;
    if (tasks & DT_Withdraw)
        change += p.withdrawAmount;
    const std::string changeAddress = cardano.AddressForType(sender, AT_CardanoShelley, nullptr);
    outputs.push_back(Output(changeAddress, change));
    outputText += (outputText.empty() ? "" : ",") + Hex(cardano.DecodeCardanoAddress(changeAddress).raw) + ":"
        + std::to_string(change);

    BuiltCase built;
    const uint16_t status
        = cardano.BuildUnsignedTransaction(sender.c_str(), &built.unsignedBytes, outputs, unspent, p, {});
    // A fatal assertion cannot be used in a function that returns a value, so a failed build is
    // recorded and the case goes on.
    EXPECT_EQ(status, EC_NO_ERROR);
    // Six fields separated by bars: inputs, outputs, fee, time to live, certificates, withdrawals.
    // An empty field keeps its bar.
    built.expected = inputText + "|" + outputText + "|" + std::to_string(p.fee) + "|" + std::to_string(p.ttl)
        + "|" + certs + "|" + withdrawals;
    return built;
}

// Our id of a signed transaction against the reference's: the text before the first "|" of its
// answer to the body.
void ExpectReferenceId(tamber::CurrencyCardano& cardano, const Bytes& signedBytes, const std::string& answer)
{
    // 64 hex digits and the terminating zero.
    char id[65];
    uint32_t capacity = sizeof id;
    ASSERT_EQ(cardano.TransactionIdFromData(
                  signedBytes.data(), static_cast<uint32_t>(signedBytes.size()), id, &capacity),
        EC_NO_ERROR);
    std::string hash = answer.substr(0, answer.find('|'));
    // Our id is in capital hex digits. The cast to unsigned char is needed because toupper is
    // undefined for negative values.
    for (char& ch : hash)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    EXPECT_EQ(std::string(id), hash);
}

} // namespace

TEST(CardanoOracle, BuiltBodiesReadTheSameAndHashToOurId)
{
    tamber::CurrencyCardano cardano;
    std::mt19937_64 rng(ktest::Rng()());
    std::vector<BuiltCase> cases;
    std::vector<std::string> lines;
    for (int i = 0; i < 300; ++i) {
        BuiltCase c = RandomTransaction(cardano, rng);
        // Parsed only to learn bodyLength, as the reference takes the body without the bytes that
        // follow it.
        tamber::cardanoTransactionS tx;
        ASSERT_TRUE(cardano.ParseTransactionCbor(
            c.unsignedBytes.data(), static_cast<uint32_t>(c.unsignedBytes.size()), tx, false));
        lines.push_back(
            "body " + Hex(Bytes(c.unsignedBytes.begin(), c.unsignedBytes.begin() + tx.bodyLength)));
        cases.push_back(std::move(c));
    }
    const std::vector<std::string> answers = ktest::RunOracle("cardano.js", lines);
    ASSERT_EQ(answers.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        const size_t bar = answers[i].find('|');
        // Without a bar, bar + 1 would wrap to 0 and the whole answer would be compared as if it
        // were a summary.
        ASSERT_NE(bar, std::string::npos) << answers[i];
        EXPECT_EQ(answers[i].substr(bar + 1), cases[i].expected) << lines[i];

        // The id covers the body alone, so 64 random bytes can stand as the signature.
        ExpectReferenceId(cardano, SignedForm(cardano, cases[i].unsignedBytes, Random(64)), answers[i]);
    }
}

namespace {

// The CBOR head of an unsigned integer in its shortest form, or in the widest (eight bytes).
Bytes UnsignedHead(uint64_t value, bool widest)
{
    Bytes head;
    if (!widest && value < 24) {
        head.push_back(static_cast<uint8_t>(value));
        return head;
    }
    unsigned bytes = 8;
    if (!widest)
        bytes = value <= 0xFF ? 1 : value <= 0xFFFF ? 2 : value <= 0xFFFFFFFF ? 4 : 8;
    // 24 to 27 announce 1, 2, 4 or 8 value bytes, highest byte first. 1000 becomes 19 03 E8 in the
    // shortest form and 1B 00 00 00 00 00 00 03 E8 in the widest.
    head.push_back(static_cast<uint8_t>(24 + (bytes == 1 ? 0 : bytes == 2 ? 1 : bytes == 4 ? 2 : 3)));
    for (unsigned i = bytes; i-- > 0;)
        head.push_back(static_cast<uint8_t>(value >> (8 * i)));
    return head;
}

} // namespace

// A signed transaction whose body another program wrote with longer integer heads than needed:
// its id is the digest of those very bytes, as the reference computes it.
TEST(CardanoOracle, IdsOfBodiesWithNonCanonicalIntegerHeads)
{
    tamber::CurrencyCardano cardano;
    std::mt19937_64 rng(ktest::Rng()());
    std::vector<Bytes> signedForms;
    std::vector<std::string> lines;
    for (int i = 0; i < 100; ++i) {
        const BuiltCase c = RandomTransaction(cardano, rng);
        tamber::cardanoTransactionS tx;
        ASSERT_TRUE(cardano.ParseTransactionCbor(
            c.unsignedBytes.data(), static_cast<uint32_t>(c.unsignedBytes.size()), tx, false));
        Bytes body(c.unsignedBytes.begin(), c.unsignedBytes.begin() + tx.bodyLength);
        // The fee (key 2) and the time to live (key 3) with eight-byte heads.
        for (const auto& [key, value] : { std::pair<uint8_t, uint64_t>{ 2, tx.fee }, { 3, tx.ttl } }) {
            // The key byte is searched together with its value. A fee of 200000 is found as 02 1A
            // 00 03 0D 40 and becomes 02 1B 00 00 00 00 00 03 0D 40.
            Bytes canonical = { key };
            const Bytes head = UnsignedHead(value, false);
            canonical.insert(canonical.end(), head.begin(), head.end());
            auto at = std::search(body.begin(), body.end(), canonical.begin(), canonical.end());
            ASSERT_NE(at, body.end());
            const Bytes wide = UnsignedHead(value, true);
            // The key byte stays and only the head after it goes. The iterator that erase returns
            // is the one to insert at, since erasing invalidates the old ones.
            at = body.erase(at + 1, at + 1 + static_cast<std::ptrdiff_t>(head.size()));
            body.insert(at, wide.begin(), wide.end());
        }
        // A signed transaction is an array of four: body, witness set, the validity flag (F5,
        // true) and the auxiliary data (F6, null).
        Bytes signedForm = { 0x84 };
        signedForm.insert(signedForm.end(), body.begin(), body.end());
        // Only the witness set of this ordinary signed form is used. It is made from the body
        // before widening, which does not matter to the id.
        const Bytes witness = SignedForm(cardano, c.unsignedBytes, Random(64));
        tamber::cardanoTransactionS signedTx;
        ASSERT_TRUE(cardano.ParseTransactionCbor(
            witness.data(), static_cast<uint32_t>(witness.size()), signedTx, true));
        signedForm.insert(signedForm.end(), signedTx.witnessSet.begin(), signedTx.witnessSet.end());
        signedForm.insert(signedForm.end(), { 0xF5, 0xF6 });
        lines.push_back("body " + Hex(body));
        signedForms.push_back(std::move(signedForm));
    }
    const std::vector<std::string> answers = ktest::RunOracle("cardano.js", lines);
    ASSERT_EQ(answers.size(), signedForms.size());
    for (size_t i = 0; i < signedForms.size(); ++i) {
        SCOPED_TRACE(lines[i]);
        ASSERT_NE(answers[i].find('|'), std::string::npos) << answers[i];
        ExpectReferenceId(cardano, signedForms[i], answers[i]);
    }
}

} // namespace cardano_oracle_test
