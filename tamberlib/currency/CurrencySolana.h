#pragma once
// Rules of Solana: 32-byte account keys written in base58, wallet keys told from program-derived
// addresses by the Ed25519 curve test, associated token accounts, the unsigned transaction
// container that the device signs (a wire transaction followed by tagged sections), the checks
// and texts shown before signing, and the transaction id. CurrencySolanaCustom (SPL tokens) and
// CurrencVelasNative (the native Velas chain) reuse these rules.

#include "currency/Currency.h"
#include "currency/solanaMessageS.h"

#include <tamberlib/solanaSizeParametersS.h>
#include <tamberlib/solanaTransactionParametersS.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tamber {

class CurrencySolana : public Currency {
public:
    explicit CurrencySolana(std::string tickerText = "SOL");

    // Tags of the container sections that follow the wire transaction, in their fixed order.
    static constexpr uint32_t kTokenInfoTag = 0xFEED0001;
    static constexpr uint32_t kMintTag = 0xFEED0002;
    static constexpr uint32_t kDestinationTag = 0xFEED0003;
    static constexpr uint32_t kSignatureListTag = 0xFEED0004;
    // An unsigned container as built ends with this many zero bytes after the sections.
    static constexpr uint32_t kUnsignedPadding = 65;

    static const std::array<uint8_t, 32> kSystemProgram;
    static const std::array<uint8_t, 32> kTokenProgram;
    static const std::array<uint8_t, 32> kAssociatedTokenProgram;

    // What ClassifyInstruction answers.
    enum InstructionClassE : int {
        IC_CreateAccount = 0,
        IC_Transfer = 1,
        IC_TokenTransfer = 2,
        IC_Other = 3,
        IC_Malformed = 4,
    };

    std::string ValidatedAddress(const char* address) override;
    bool IsBitcoinFamily() const override;
    bool IsSequenced() const override;
    bool IsEdwardsFamily() const override;
    // For a signed container the length of the wire transaction; for an unsigned one the length
    // of the container as built (sections and trailing zero bytes included); 0 when refused.
    uint32_t ParseTransaction(const uint8_t* data, uint32_t length, parsedTransactionS* parsed, bool isSigned,
        const exchangeSigInfoS* exchange, const uint256_t& multiplier, const char* ticker) override;
    // The base58 text of the first signature.
    uint16_t TransactionIdFromData(
        const uint8_t* data, uint32_t length, char* out, uint32_t* capacity) override;
    // Reads the solana arm (solanaSizeParametersS) of the parameters.
    uint32_t TransactionSize(const transactionSizeParameters* parameters) override;
    std::vector<uint8_t> WalletAddressTypes() const override;
    std::vector<uint8_t> DestinationAddressTypes() const override;
    // With target type 22 and a mint's base58 text as extra: the wallet's associated token
    // account for that mint. An address that already has the target type comes back unchanged.
    std::string AddressForType(const std::string& address, uint8_t targetType, const char* extra) override;
    uint8_t AddressType(const char* address) override;
    // Reads the solana arm (solanaTransactionParametersS) of the parameters; familyData is the
    // signed token-information blob of the mint (empty when there is none).
    uint16_t BuildAccountTransaction(const char* sender, std::vector<uint8_t>& out,
        generateTransactionParameters* parameters, const std::vector<uint8_t>& familyData) override;
    bool DecodeTransaction(
        const uint8_t* data, uint32_t length, bool isSigned, transactionDataS* out) override;

    // The size estimate: 150 bytes, 30 more for an account creation, 265 more for a token
    // transfer and 65 more for the signature.
    static uint32_t EstimatedSize(bool signedData, bool createAccount, bool tokenTransfer);
    // The builder on the solana arm itself.
    uint16_t BuildTransaction(const char* sender, std::vector<uint8_t>& out,
        const solanaTransactionParametersS& parameters, const std::vector<uint8_t>& tokenInfo);

    // Reads a container (signatures first when signed). False when any part is malformed; the
    // record is then not to be used.
    static bool ParseMessage(const uint8_t* data, uint32_t length, solanaMessageS& message, bool isSigned);
    // The container without the signature-list section and without the trailing zero bytes;
    // empty when an instruction cannot be written against the key list.
    static std::vector<uint8_t> SerializeMessage(const solanaMessageS& message);
    // Recognises the transfer and account-creation instructions, filling what they name into
    // the message record.
    static int ClassifyInstruction(const solanaInstructionS& instruction, solanaMessageS& message);
    // The outputs and texts shown for signing; false when the transaction may not be shown.
    bool DescribeForSigning(
        const solanaMessageS& message, parsedTransactionS& parsed, uint64_t multiplier, const char* ticker);

private:
    // The associated token account of a 32-byte wallet key for a mint; empty when none exists.
    static std::vector<uint8_t> DeriveAssociatedAccount(
        const std::vector<uint8_t>& wallet, const std::vector<uint8_t>& mint);
};

} // namespace tamber
