#include "currency/CurrencyFantom.h"

namespace tamber {

CurrencyFantom::CurrencyFantom() : CurrencyEthereum("FTM", 250, true) {}

}  // namespace tamber
