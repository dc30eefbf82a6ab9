#pragma once
// Market data of one currency code as the rate service reports it: change percentages, market
// figures and, per fiat currency, the value with its 24-hour range and price history. Fields whose
// names hold "mil" are thousandths of their unit; numbers are carried as the service sends them.

#include <tamberlib/WalletTypes.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

struct fiatHistoryPointS {
    uint64_t fiatMilUnits = 0;
    uint64_t updated = 0; // the point's time stamp as the service sends it
};

struct fiatValueS {
    uint64_t fiatMilUnits = 0;
    uint64_t min24hMilUnits = 0;
    uint64_t max24hMilUnits = 0;
    std::vector<fiatHistoryPointS> historyDay;
    std::vector<fiatHistoryPointS> historyWeek;
    std::vector<fiatHistoryPointS> historyMonth;
    std::vector<fiatHistoryPointS> historyYear;
};

struct cryptoFiatDetailS {
    // The market block: nine 64-bit values.
    int64_t milPercent1h = 0;
    int64_t milPercent24h = 0;
    int64_t milPercent7d = 0;
    int64_t milPercent30d = 0;
    int64_t milPercentBtc24h = 0;
    uint64_t milTradingVol24h = 0;
    uint64_t totalSupply = 0;
    uint64_t circulatingSupply = 0;
    uint64_t milBtcValue = 0;
    // One entry per fiat currency the service answered for this code.
    std::unordered_map<FiatTypeE, fiatValueS> fiatValues;
};

// The name under which the library interface hands the record to the program.
using cryptoFiatValuesS = cryptoFiatDetailS;
