#include "currency/CurrencyPolygon.h"

namespace tamber {

CurrencyPolygon::CurrencyPolygon() : CurrencyEthereum("POL", 137, true) {}

}  // namespace tamber
