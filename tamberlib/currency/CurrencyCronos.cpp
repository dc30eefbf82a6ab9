#include "currency/CurrencyCronos.h"

namespace tamber {

CurrencyCronos::CurrencyCronos() : CurrencyEthereum("CRO", 25, true) {}

}  // namespace tamber
