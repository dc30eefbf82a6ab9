#pragma once
// What the unsigned transaction generation of one call carries from its entry to the preparation
// of the chain family, and the steps that several families share.

#include <tamberlib/WalletTypes.h>
#include <tamberlib/generateTransactionParameters.h>
#include <tamberlib/uint256_t.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tamber {

class Currency;
class Wallet;
class WebService;

struct generationS {
    Wallet& core;
    uint8_t device;
    walletTypeE type;
    std::vector<uint8_t>* transaction;
    const char* from; // as the caller passed it
    std::string fromAddress; // decoded by the chain's rules
    generateTransactionParameters* parameters;
    Currency* coin;
    WebService* service; // may be null: only steps that need it check it
};

inline constexpr uint64_t kFill64 = ~0ull;
inline constexpr uint32_t kFill32 = ~0u;

// The text of a fixed-size field (it need not be terminated).
template <size_t N> std::string FieldText(const char (&field)[N])
{
    size_t length = 0;
    while (length < N && field[length] != '\0')
        ++length;
    return std::string(field, length);
}

// Writes text into a fixed-size field, cut to fit, and terminates it.
template <size_t N> void SetFieldText(char (&field)[N], const std::string& text)
{
    const size_t length = text.size() < N - 1 ? text.size() : N - 1;
    text.copy(field, length);
    field[length] = '\0';
}

// The unit in which the device shows the amounts of a transaction of the type: the wallet-type
// table's row of exactly that code, else the record's own token fields.
struct displayUnitS {
    uint256_t multiplier;
    std::string ticker;
};
displayUnitS DisplayUnit(walletTypeE type, const generateTransactionParameters& parameters);

// The account sequence when the field asks for it: 0x6A88 without a service.
uint16_t AccountSequenceStep(const generationS& g, const std::string& address, uint64_t* field);
// The account number of an address (BNB Beacon Chain, Crypto.org) from its balance answer.
uint16_t AccountNumberStep(const generationS& g, const std::string& address, uint64_t* accountNumber);
// The chain's rules build the transaction from the completed parameters.
uint16_t BuildStep(const generationS& g, const char* sender, const std::vector<uint8_t>& blob);

// Preparations of the account families; each ends with the build.
uint16_t PrepareRipple(generationS& g);
uint16_t PrepareStellar(generationS& g);
uint16_t PrepareEos(generationS& g);
uint16_t PrepareBnb(generationS& g);
uint16_t PrepareTron(generationS& g);
uint16_t PrepareEvm(generationS& g);
uint16_t PrepareSolana(generationS& g);
uint16_t PrepareCryptoOrg(generationS& g);
uint16_t PreparePolkadot(generationS& g);

} // namespace tamber
