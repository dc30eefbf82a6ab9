// XRP Ledger server replies from any input. The first byte picks the reader, the rest is the
// reply body; every reader must answer a status word without reading past the body, and every
// history record it accepts must hold one sender and one receiver with the same amount.
#include "web/RippleRpc.h"

#include <tamberlib/StatusWords.h>

#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    namespace ripple = tamber::ripple;
    if (size == 0)
        return 0;
    const uint8_t pick = data[0];
    const std::string_view body(reinterpret_cast<const char*>(data + 1), size - 1);
    const int32_t verifyError = (pick & 0x80) ? 10 : 0;

    switch (pick & 7) {
    case 0: {
        std::vector<transactionDataS> records;
        const uint16_t status = ripple::ReadAccountTxReply(verifyError, body, records);
        if (status != EC_NO_ERROR && !records.empty())
            std::abort();
        for (const transactionDataS& r : records) {
            if (r.inputs.size() != 1 || r.outputs.size() != 1 || r.inputs[0].amount != r.outputs[0].amount
                || r.time < ripple::kEpochOffset)
                std::abort();
        }
        break;
    }
    case 1: {
        transactionDataS record = ripple::NewRecord();
        if (ripple::ReadTxReply(verifyError, body, record) == EC_NO_ERROR && record.outputs.size() != 1)
            std::abort();
        break;
    }
    case 2: {
        uint8_t status = 0;
        if (ripple::ReadTxStatusReply(verifyError, body, status) == EC_NO_ERROR && status != TXS_nonExistant
            && status != TXS_inBlockchain && status != TXS_rejected)
            std::abort();
        break;
    }
    case 3: {
        std::string text;
        (void)ripple::ReadSubmitReply(verifyError, body, text);
        break;
    }
    case 4: {
        uint64_t sequence = 0;
        (void)ripple::ReadSequenceReply(verifyError, body, sequence);
        break;
    }
    case 5: {
        bool exists = false;
        (void)ripple::ReadAccountExistsReply(verifyError, body, exists);
        break;
    }
    case 6:
        (void)ripple::ReadLedgerCurrentReply(verifyError, body);
        break;
    default:
        (void)ripple::ReadBalanceReply(verifyError, 200, body);
        break;
    }
    return 0;
}
