// Address and key texts of the Bitcoin family, from any bytes: typing, validation, conversion,
// payload extraction and WIF decoding must never fail badly, and a conversion must give a text
// of the type asked for.
#include "currency/CurrencyBitCoin.h"
#include "currency/CurrencyBitCoinCash.h"
#include "currency/CurrencyDash.h"
#include "currency/CurrencyDogeCoin.h"
#include "currency/CurrencyGroestlCoin.h"
#include "currency/CurrencyLiteCoin.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static std::vector<std::unique_ptr<tamber::CurrencyBitCoin>> coins = [] {
        std::vector<std::unique_ptr<tamber::CurrencyBitCoin>> v;
        v.push_back(std::make_unique<tamber::CurrencyBitCoin>());
        v.push_back(std::make_unique<tamber::CurrencyBitCoin>("BTC", true));
        v.push_back(std::make_unique<tamber::CurrencyBitCoinCash>());
        v.push_back(std::make_unique<tamber::CurrencyLiteCoin>());
        v.push_back(std::make_unique<tamber::CurrencyDash>());
        v.push_back(std::make_unique<tamber::CurrencyDogeCoin>());
        v.push_back(std::make_unique<tamber::CurrencyGroestlCoin>());
        return v;
    }();
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (auto& coin : coins) {
        const uint8_t type = coin->AddressType(text.c_str());
        const std::string validated = coin->ValidatedAddress(text.c_str());
        if ((type == 24) != validated.empty())
            std::abort();
        for (uint8_t target = 0; target <= 10; ++target) {
            const std::string converted = coin->AddressForType(text, target, nullptr);
            if (!converted.empty() && coin->AddressType(converted.c_str()) != target)
                std::abort();
            (void)coin->AddressPayload(text, target);
        }
        (void)coin->DecodePrivateKey(text);
        (void)coin->CanonicalAddress(text);
    }
    return 0;
}
