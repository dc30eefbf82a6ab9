// Solana node replies from any input. The first byte picks the reader (and, for histories, SOL
// or a token mint), the rest is the reply body. Every reader must answer without reading past the
// body; every history record must pair each sender with a receiver.
#include "web/SolanaRpc.h"

#include <tamberlib/StatusWords.h>

#include <cstdint>
#include <cstdlib>
#include <set>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    namespace solana = tamber::solana;
    if (size == 0)
        return 0;
    const uint8_t pick = data[0];
    const std::string_view body(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::string_view contract = (pick & 0x80) ? "8SFqwqnq4whPhs8icwHA2hQg3hUoN1qrCLK1SBx3WKwe" : "";

    switch (pick & 15) {
    case 0: {
        std::vector<std::string> signatures;
        (void)solana::ReadSignaturesBatch(0, body, signatures);
        break;
    }
    case 1: {
        std::vector<transactionDataS> records;
        (void)solana::ReadTransactionBatch(0, body, contract, records);
        for (const transactionDataS& r : records) {
            if (r.outputs.empty() || r.inputs.size() != r.outputs.size())
                std::abort();
        }
        break;
    }
    case 2: {
        std::string signature;
        (void)solana::ReadSendReply(0, body, signature);
        break;
    }
    case 3: {
        std::vector<std::optional<uint8_t>> statuses;
        (void)solana::ReadSignatureStatuses(0, body, statuses);
        for (const auto& s : statuses) {
            if (s && *s != TXS_inBlockchain && *s != TXS_inMempool && *s != TXS_rejected)
                std::abort();
        }
        break;
    }
    case 4: {
        bool exists = false;
        (void)solana::ReadAccountExists(0, body, exists);
        break;
    }
    case 5: {
        std::vector<solana::tokenAccountS> accounts;
        if (solana::ReadTokenAccounts(0, body, accounts) != EC_NO_ERROR)
            break;
        std::set<std::string> listed;
        std::vector<tokenSearchResultS> tokens;
        solana::AppendTokens(accounts, (pick & 0x80) != 0, listed, tokens);
        if (tokens.size() != listed.size())
            std::abort();
        break;
    }
    case 6: {
        uint64_t fee = 0;
        (void)solana::ReadFeeForMessage(0, body, fee);
        break;
    }
    case 7:
        (void)solana::ReadLatestBlockhash(0, body);
        break;
    case 8:
        (void)solana::ReadVersion(0, body);
        break;
    default:
        (void)solana::ReadBalanceReply(0, 200, body);
        break;
    }
    return 0;
}
