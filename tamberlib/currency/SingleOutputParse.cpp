#include "currency/SingleOutputParse.h"

#include "currency/ExchangeVerification.h"

#include <tamberlib/AddressTypes.h>

namespace tamber {

void DescribeSingleOutput(const Currency& coin, parsedTransactionS& parsed, std::string address,
    const uint256_t& amount, std::string note, int64_t fee)
{
    parsed.notices.clear();
    parsed.warnings.clear();
    transactionIoS output;
    output.address = std::move(address);
    output.amount = amount;
    output.detail = coin.Ticker();
    output.note = std::move(note);
    output.flag = 0;
    output.index = 0;
    output.addressType = AT_errType;
    parsed.outputs.push_back(std::move(output));
    parsed.fee = fee;
    parsed.feeUnitPrice = 1;
    parsed.parsed = 1;
    parsed.tickerText = coin.Ticker();
}

uint32_t AcceptSingleOutputParse(const Currency& coin, parsedTransactionS& result, parsedTransactionS* caller,
    const exchangeSigInfoS* exchange, const uint256_t& sentMultiplier, uint32_t size)
{
    std::vector<std::string> exchangeTexts;
    if (!VerifyExchangeInfo(exchange, sentMultiplier, &exchangeTexts)
        || !coin.CheckExchangeOutput(result.outputs, exchangeTexts))
        return 0;
    result.size = size;
    if (caller != nullptr)
        *caller = std::move(result);
    return size;
}

} // namespace tamber
