#include "currency/CurrencyTesting.h"

#include <gtest/gtest.h>

#include <map>

namespace {

struct Kind {
    const char* name;
    uint8_t type;
    size_t length;
};

std::vector<Kind> KindsOf(const std::string& coin)
{
    if (coin == "doge" || coin == "dash")
        return { { "p2pkh", 2, 20 }, { "p2sh", 3, 20 } };
    if (coin == "bch")
        return { { "p2pkh", 2, 20 }, { "p2sh", 3, 20 }, { "cashpkh", 8, 20 }, { "cashpsh", 9, 20 } };
    return { { "p2pkh", 2, 20 }, { "p2sh", 3, 20 }, { "p2wpkh", 4, 20 }, { "p2wsh", 5, 32 },
        { "p2tr", 6, 32 } };
}

TEST(BitcoinAddressesOracle, HashesAndProgramsInEveryForm)
{
    struct Case {
        std::string coin;
        Kind kind;
        ctest::Bytes hash;
    };
    std::vector<Case> cases;
    std::vector<std::string> lines;
    for (const std::string& coin : ctest::CoinNames()) {
        for (const Kind& kind : KindsOf(coin)) {
            for (int i = 0; i < 30; ++i) {
                ctest::Bytes hash = ctest::RandomHash(kind.length);
                if (i == 0)
                    std::fill(hash.begin(), hash.end(), 0); // leading zeros in base58
                lines.push_back("addr " + coin + " " + kind.name + " " + ctest::Hex(hash));
                cases.push_back({ coin, kind, hash });
            }
        }
    }
    const auto answers = ktest::RunOracle("bitcoin_family.js", lines);
    ASSERT_EQ(answers.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        auto coin = ctest::MakeCoin(c.coin);
        const std::string& text = answers[i];
        EXPECT_EQ(coin->EncodeAddress(c.hash.data(), c.hash.size(), c.kind.type, true), text) << lines[i];
        EXPECT_EQ(coin->AddressType(text.c_str()), c.kind.type) << lines[i] << " " << text;
        EXPECT_EQ(ctest::Hex(coin->AddressPayload(text, c.kind.type)), ctest::Hex(c.hash)) << lines[i];
        // Every other coin refuses the text; only Bitcoin and Bitcoin Cash share the base58 forms.
        for (const std::string& other : ctest::CoinNames()) {
            const bool shared = (c.coin == "btc" || c.coin == "bch") && (other == "btc" || other == "bch")
                && c.kind.type <= 3;
            if (other != c.coin && !shared) {
                EXPECT_EQ(ctest::MakeCoin(other)->AddressType(text.c_str()), 24)
                    << other << " typed " << text;
            }
        }
    }
}

TEST(BitcoinAddressesOracle, KeysAndTheirForms)
{
    struct Case {
        std::string coin;
        ctest::Bytes key;
    };
    std::vector<Case> cases;
    std::vector<std::string> lines;
    for (const std::string& coin : ctest::CoinNames()) {
        for (int i = 0; i < 10; ++i) {
            ctest::Bytes key = ctest::RandomHash(32);
            key[0] &= 0x7F; // below the group order
            key[31] |= 1;
            cases.push_back({ coin, key });
            const std::string k = ctest::Hex(key);
            lines.push_back("key " + coin + " p2pkh " + k);
            lines.push_back("key " + coin + " p2shwpkh " + k);
            lines.push_back("key " + coin + " "
                + (coin == "bch"                           ? "cashpkh "
                        : coin == "doge" || coin == "dash" ? "p2pkh "
                                                           : "p2wpkh ")
                + k);
            lines.push_back(
                "wif " + coin + " " + k + " " + std::to_string(i % 2) + (coin == "tbtc" ? " ef" : " 80"));
        }
    }
    const auto answers = ktest::RunOracle("bitcoin_family.js", lines);
    ASSERT_EQ(answers.size(), lines.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        auto coin = ctest::MakeCoin(cases[i].coin);
        const auto pkh = ctest::Tokens(answers[4 * i]);
        const auto shwpkh = ctest::Tokens(answers[4 * i + 1]);
        const auto third = ctest::Tokens(answers[4 * i + 2]);
        ASSERT_EQ(pkh.size(), 2u) << answers[4 * i];
        const ctest::Bytes pub = ctest::HexBytes(pkh[1]);
        EXPECT_EQ(coin->EncodeAddress(pub.data(), pub.size(), 2, false), pkh[0]);
        const ctest::Bytes keyHash = coin->AddressPayload(pkh[0], 2);
        EXPECT_EQ(coin->EncodeAddress(keyHash.data(), keyHash.size(), 3, false), shwpkh[0]) << cases[i].coin;
        if (coin->SupportsSegwit()) {
            EXPECT_EQ(coin->AddressForType(pkh[0], 3, nullptr), shwpkh[0]) << cases[i].coin;
            EXPECT_EQ(coin->AddressForType(pkh[0], 4, nullptr), third[0]);
            EXPECT_EQ(coin->AddressForType(third[0], 2, nullptr), pkh[0]);
            EXPECT_EQ(coin->AddressForType(third[0], 3, nullptr), shwpkh[0]);
        } else {
            // No witness program wrapping where the chain has no segregated witness.
            EXPECT_EQ(coin->AddressForType(pkh[0], 3, nullptr), "") << cases[i].coin;
        }
        if (cases[i].coin == "bch") {
            EXPECT_EQ(coin->AddressForType(pkh[0], 8, nullptr), third[0]);
            EXPECT_EQ(coin->AddressForType(third[0], 2, nullptr), pkh[0]);
        }
        EXPECT_EQ(ctest::Hex(coin->DecodePrivateKey(answers[4 * i + 3])), ctest::Hex(cases[i].key))
            << answers[4 * i + 3];
    }
}

} // namespace
