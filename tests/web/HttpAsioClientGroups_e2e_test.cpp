// Request groups of the HTTPS client: calling a group off ends its pending requests at once and
// refuses its new ones, and leaves every other request alone.
#include "web/HttpAsioClient.h"
#include "web/HttpAsioClientMulti.h"

#include "fixtures/ServiceTesting.h"

#include <chrono>
#include <future>
#include <thread>

namespace {

using tamber::HttpAsioClient;
using tamber::HttpAsioClientMulti;
using Clock = std::chrono::steady_clock;

class GroupTest : public ktest::ServiceTest {};

TEST_F(GroupTest, CallingAGroupOffEndsOnlyItsRequests)
{
    Answer("GET", "/slow", 200, "late", R"("fault":"delay","delayMs":20000)");
    Answer("GET", "/fast", 200, "fine");
    const uint64_t group = HttpAsioClientMulti::NewRequestGroup();
    auto grouped = std::async(std::launch::async, [&] {
        HttpAsioClientMulti::GroupScope scope(group);
        return HttpAsioClient::OpenUrlSync(Base() + "/slow", "", "", 30).status;
    });
    auto other = std::async(std::launch::async, [&] {
        return HttpAsioClient::OpenUrlSync(Base() + "/slow", "", "", 5).status;
    });
    // Both requests are on their way once the server logged them.
    for (auto until = Clock::now() + std::chrono::seconds(10); Requests().size() < 2 && Clock::now() < until;)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const Clock::time_point cancelled = Clock::now();
    HttpAsioClientMulti::Instance()->CancelGroup(group);
    EXPECT_EQ(grouped.get(), 408);
    EXPECT_LT(Clock::now() - cancelled, std::chrono::seconds(5));
    // The request outside the group still waits for its own timeout.
    EXPECT_NE(other.wait_for(std::chrono::seconds(0)), std::future_status::ready);
    {
        HttpAsioClientMulti::GroupScope scope(group);
        EXPECT_EQ(HttpAsioClient::OpenUrlSync(Base() + "/fast", "", "", 10).status, 408); // refused at once
    }
    EXPECT_EQ(HttpAsioClient::OpenUrlSync(Base() + "/fast", "", "", 10).status, 200);
    HttpAsioClientMulti::Instance()->ForgetGroup(group);
    {
        HttpAsioClientMulti::GroupScope scope(group);
        EXPECT_EQ(HttpAsioClient::OpenUrlSync(Base() + "/fast", "", "", 10).status, 200);
    }
    EXPECT_EQ(other.get(), 408);
}

} // namespace
