#include "device/CommandSender.h"

#include "support/Oracle.h"
#include "support/Random.h"

#include <gtest/gtest.h>

namespace {

using tamber::CommandSender;

TEST(CommandFields, PasswordAndDataMembersMatchTheReference)
{
    std::vector<std::string> lines;
    std::vector<std::pair<uint32_t, std::vector<unsigned char>>> inputs;
    for (uint32_t protocol : { 0u, 100u, 101u, 102u }) {
        for (int i = 0; i < 250; ++i) {
            auto bytes = ktest::RandomBytesWithLeadingZeros(64);
            lines.push_back(std::to_string(protocol) + " " + ktest::ToHex(bytes));
            inputs.emplace_back(protocol, std::move(bytes));
        }
    }
    const auto answers = ktest::RunOracle("device_fields.js", lines);
    ASSERT_EQ(answers.size(), inputs.size());
    CommandSender sender;
    for (size_t i = 0; i < inputs.size(); ++i) {
        const auto& [protocol, bytes] = inputs[i];
        SCOPED_TRACE(lines[i]);
        sender.SetProtocolVersion(protocol);
        const std::string password = sender.PasswordField("password", bytes.data(), uint16_t(bytes.size()));
        const std::string data = sender.DataField(bytes.data(), bytes.size());
        EXPECT_EQ(password + "\t" + data, answers[i]);
    }
}

TEST(CommandFields, HashedPasswordHidesTheBase58Text)
{
    const std::vector<uint8_t> secret = { 'h', 'u', 'n', 't', 'e', 'r', '2' };
    CommandSender sender;
    sender.SetProtocolVersion(100);
    const std::string plain = sender.PasswordField("oldPassword", secret.data(), uint16_t(secret.size()));
    ASSERT_EQ(plain, "\"oldPassword\":\"" + std::string("4xbTD11oSH") + "\"") << "Base58 of \"hunter2\"";
    sender.SetProtocolVersion(101);
    const std::string hashed = sender.PasswordField("oldPassword", secret.data(), uint16_t(secret.size()));
    EXPECT_EQ(hashed.rfind("\"oldPasswordHash\":\"", 0), 0u);
    EXPECT_EQ(hashed.find("4xbTD11oSH"), std::string::npos);
}

} // namespace
