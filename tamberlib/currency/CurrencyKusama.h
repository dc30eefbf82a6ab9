#pragma once
// Rules of Kusama: the Polkadot rules with the ticker "KSM" and SS58 prefix 2.

#include "currency/CurrencyPolkadot.h"

namespace tamber {

class CurrencyKusama : public CurrencyPolkadot {
public:
    CurrencyKusama();

    uint8_t Ss58Prefix() const override;
};

} // namespace tamber
