#include "currency/CurrencyHuobi.h"

namespace tamber {

CurrencyHuobi::CurrencyHuobi() : CurrencyEthereum("HT", 128, true) {}

}  // namespace tamber
