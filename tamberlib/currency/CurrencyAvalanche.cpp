#include "currency/CurrencyAvalanche.h"

namespace tamber {

CurrencyAvalanche::CurrencyAvalanche() : CurrencyEthereum("AVAX", 43114, true) {}

}  // namespace tamber
