#include "currency/RuleHelpers.h"

#include "codec/Bech32.h"
#include "codec/SignedTokenRecord.h"

#include <limits>

namespace tamber {

std::string EncodeBech32(const std::string& hrp, const std::vector<uint8_t>& bytes)
{
    std::vector<uint8_t> values;
    if (!ConvertBits(8, 5, true, values, bytes))
        return {};
    return Bech32Encode(hrp, values, kBech32);
}

tokenInfoS ReadSignedTokenInfo(std::vector<uint8_t> blob)
{
    // Fields the record leaves out keep these values, which is how an absent decimals shows.
    constexpr uint32_t kAbsent = std::numeric_limits<uint32_t>::max();
    signedTokenInfoS record;
    record.decimals = kAbsent;
    tokenInfoS info;
    if (!ParseSignedTokenInfo(blob, record) || record.contract.empty())
        return info;
    info.tokenAddress = std::move(record.contract);
    info.symbol.assign(record.ticker.begin(), record.ticker.end());
    info.decimals = record.decimals == kAbsent ? -1 : static_cast<int64_t>(record.decimals);
    info.extraBytes = std::move(record.extraData);
    info.extraNumber = static_cast<uint8_t>(record.kindCode);
    return info;
}

uint256_t& AddToUint256(uint256_t& value, uint64_t add)
{
    value += uint256_t(add);
    return value;
}

std::string LowerHexWithoutLeadingZeros(const uint256_t& value)
{
    const std::string text = value.str(16);
    const size_t first = text.find_first_not_of('0');
    return first == std::string::npos ? "0" : text.substr(first);
}

int64_t FindNonHexDigit(const std::string& text)
{
    for (size_t i = 2; i < text.size(); ++i) {
        const char c = text[i];
        const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (!hex)
            return static_cast<int64_t>(i);
    }
    return -1;
}

} // namespace tamber
