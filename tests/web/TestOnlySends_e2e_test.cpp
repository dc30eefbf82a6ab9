// A send flagged test-only is never broadcast, by any explorer or node client: the server, which
// would take anything, sees no broadcast, and the call answers that testing is not offered.

#include "web/WebServiceBlockCypher.h"
#include "web/WebServiceBnb.h"
#include "web/WebServiceBscTrace.h"
#include "web/WebServiceEtherScan.h"
#include "web/WebServiceGroestl.h"
#include "web/WebServiceRipple.h"
#include "web/WebServiceSolScan.h"
#include "web/WebServiceStellar.h"
#include "web/WebServiceSubScan.h"
#include "web/WebServiceTron.h"

#include "ExplorerFixture.h"

#include <tamberlib/StatusWords.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using tamber::WebService;
using tamber::WebServiceSettingsMap;

class TestOnlySends : public ktest::ExplorerTest { };

template <typename Client>
std::function<std::unique_ptr<WebService>()> Make(WebServiceSettingsMap explorer, WebServiceSettingsMap node)
{
    return [explorer, node] {
        return std::make_unique<Client>(nullptr, nullptr, nullptr, nullptr, explorer, node);
    };
}

TEST_F(TestOnlySends, NoClientBroadcastsThem)
{
    const std::string base = Base("/api");
    auto on = [&](walletTypeE type) { return WebServiceSettingsMap{ { type, { base, "site", "", "1" } } }; };
    struct Case {
        const char* name;
        walletTypeE type;
        std::function<std::unique_ptr<WebService>()> make;
        uint16_t expected;
        std::vector<std::string> allowedTargets; // what a test may ask without broadcasting
    };
    const Case cases[] = {
        { "EVM node", WT_ethereum, Make<tamber::WebServiceEtherScan>({}, on(WT_ethereum)),
            EC_SERVICE_NOT_AVAILABLE, {} },
        { "EVM explorer", WT_polygon, Make<tamber::WebServiceEtherScan>(on(WT_polygon), {}),
            EC_SERVICE_NOT_AVAILABLE, {} },
        { "BSC", WT_bsc, Make<tamber::WebServiceBscTrace>({}, on(WT_bsc)), EC_SERVICE_NOT_AVAILABLE, {} },
        { "BNB Beacon Chain", WT_bnb, Make<tamber::WebServiceBnb>(on(WT_bnb), {}), EC_SERVICE_NOT_AVAILABLE,
            {} },
        { "GroestlCoin", WT_groestlCoin, Make<tamber::WebServiceGroestl>(on(WT_groestlCoin), {}),
            EC_SERVICE_NOT_AVAILABLE, {} },
        { "XRP", WT_ripple, Make<tamber::WebServiceRipple>({}, on(WT_ripple)), EC_SERVICE_NOT_AVAILABLE, {} },
        { "Solana", WT_solana, Make<tamber::WebServiceSolScan>({}, on(WT_solana)), EC_SERVICE_NOT_AVAILABLE,
            {} },
        { "Stellar", WT_stellar, Make<tamber::WebServiceStellar>(on(WT_stellar), {}),
            EC_SERVICE_NOT_AVAILABLE, {} },
        { "Tron", WT_tron, Make<tamber::WebServiceTron>(on(WT_tron), {}), EC_SERVICE_NOT_AVAILABLE, {} },
        { "Subscan", WT_polkadot, Make<tamber::WebServiceSubScan>(on(WT_polkadot), {}), EC_INS_NOT_SUPPORTED,
            {} },
        // BlockCypher has a decoding endpoint that checks a transaction without relaying it.
        { "BlockCypher", WT_bitCoin, Make<tamber::WebServiceBlockCypher>(on(WT_bitCoin), {}), EC_NO_ERROR,
            { "/api/txs/decode" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server->Clear();
        // Whatever is asked gets an answer that looks like a success.
        Answer("*", "/*",
            R"({"result":"0x88df016429689c079f3b2f6ad39fa052532c56795b733da78a91ebe6a713944b","tx":{"hash":"ab"}})");
        std::unique_ptr<WebService> client = c.make();
        std::vector<uint8_t> buffer(200, 0x5A);
        EXPECT_EQ(client->SendTransaction(c.type, buffer.data(), uint32_t(buffer.size()), true), c.expected);
        for (const std::string& target : Targets()) {
            bool allowed = false;
            for (const std::string& prefix : c.allowedTargets)
                allowed = allowed || target.rfind(prefix, 0) == 0;
            EXPECT_TRUE(allowed) << "asked " << target;
        }
        if (c.expected == EC_SERVICE_NOT_AVAILABLE) {
            EXPECT_NE(std::string(reinterpret_cast<char*>(buffer.data())).find("doesn't support testing"),
                std::string::npos);
        }
    }
}

} // namespace
