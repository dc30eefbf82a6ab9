// The update check against the local HTTPS server with its test CA (releases, alerts, certificates
// that fail), and firmware updates of an emulated device from a given image or from the newest
// release downloaded from that server.

#include "CoreFixture.h"

#include "emulator/ImageCommands.h"
#include "fixtures/HttpsFixture.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>

namespace {

using Bytes = std::vector<uint8_t>;

// The image that tests/fixtures/replies/firmware-3.9.1.bin holds.
Bytes ReleasedImage()
{
    // FirmwareFromTheNewestRelease compares these bytes with the file, so a change to the
    // arguments needs a new file as well.
    return emu::FirmwareImage(3, 9, 1, 600);
}

// One HTTPS server serves the whole suite, while each test gets its own emulated device and a
// cleared server. Tests first set the server's answers, then call the library, then read the
// server's log and the emulator's state to see what was really sent.
class UpdateTest : public ktest::CoreTest {
protected:
    static void SetUpTestSuite()
    {
        // A server that cannot start is remembered here and reported by SetUp, so each test fails
        // with the reason instead of using a null server.
        try {
            server = new ktest::HttpsFixture();
        } catch (const std::exception& e) {
            startError = e.what();
            return;
        }
        server->TrustTestCa();
        // A check that passes no address goes to this host, the server's port with the good
        // certificate. The variable must be set before the first such check.
        setenv("KETTARA_UPDATE_HOST", ("127.0.0.1:" + std::to_string(server->Port("good"))).c_str(), 1);
    }
    static void TearDownTestSuite()
    {
        unsetenv("KETTARA_UPDATE_HOST");
        delete server;
        server = nullptr;
    }
    void SetUp() override
    {
        // A fatal failure here skips the test body, but TearDown still runs.
        ASSERT_NE(server, nullptr) << startError;
        // The server outlives the test, so the routes and logged requests of the one before must
        // go first.
        server->Clear();
        CoreTest::SetUp();
        ktest::EmulatedDevice& device = Plug("/dev/hidraw-update");
        // The device then runs 3.0.0, which makes the 3.9.1 release an update and a 3.0.0 release
        // none.
        device.commands.State()->minor = 0;
        device.commands.State()->revision = 0;
        emulator = device.emulator;
        images = std::make_unique<emu::ImageCommands>(*emulator, device.commands);
        images->State()->restartMs = -1;
        emulator->AutoResolveAfterPolls(1);
        // The device is plugged in and its image commands are attached before this, so the library
        // finds it complete when it starts.
        ASSERT_EQ(Init(), TLI_Ok);
        // With exactly one device, id + 1 is an unknown id, which
        // GivenImagesAreCheckedBeforeTheDeviceSeesThem relies on.
        ASSERT_EQ(DeviceIds().size(), 1u);
        id = DeviceIds()[0];
    }
    void TearDown() override
    {
        // images is still null when SetUp stopped early. Otherwise any violation the emulated
        // commands recorded fails the test, even if its own checks passed.
        if (images) {
            EXPECT_THAT(images->Violations(), ::testing::IsEmpty());
        }
        CoreTest::TearDown();
    }

    // The server's release list: records of version, date, notes and path (members left out when
    // empty).
    struct Release {
        int major, minor, revision;
        std::string notes, path;
        // Negative means the record has no date member; 0 would still be written.
        long long date = -1;
    };
    static std::string ReleaseList(const std::vector<Release>& releases)
    {
        std::string list = "[";
        for (const Release& r : releases) {
            // Only the opening bracket is there before the first record, so a comma goes before
            // each later one.
            if (list.size() > 1)
                list += ",";
            list += "{\"major\":" + std::to_string(r.major) + ",\"minor\":" + std::to_string(r.minor)
                + ",\"revision\":" + std::to_string(r.revision);
            if (r.date >= 0)
                list += ",\"date\":" + std::to_string(r.date);
            // Notes and path are written unescaped, so a test must not put quotes or backslashes
            // in them.
            if (!r.notes.empty())
                list += ",\"releaseNotesHtml\":\"" + r.notes + "\"";
            if (!r.path.empty())
                list += ",\"path\":\"" + r.path + "\"";
            list += "}";
        }
        return list + "]";
    }
    // Makes a JSON string of the text by escaping quotes and backslashes only, so [{"major":3}]
    // becomes "[{\"major\":3}]". Control characters pass through unchanged, and the text must
    // therefore hold none.
    static std::string Quoted(const std::string& text)
    {
        std::string out = "\"";
        for (char c : text)
            out += c == '"' ? std::string("\\\"") : c == '\\' ? std::string("\\\\") : std::string(1, c);
        return out + "\"";
    }
    // The reply is given as bare JSON members, without braces, because they are added here.
    static void Answer(const std::string& method, const std::string& path, const std::string& reply)
    {
        server->Route("\"method\":\"" + method + "\",\"path\":\"" + path + "\",\"reply\":{" + reply + "}");
    }
    static void AnswerReleases(const std::vector<Release>& releases)
    {
        // The list is JSON carried as text inside the route's JSON, hence the second layer of
        // quoting.
        Answer("POST", "/", "\"status\":200,\"body\":" + Quoted(ReleaseList(releases)));
    }
    static std::string DownloadUrl() { return server->Url("good", "/fw/firmware-3.9.1.bin", "127.0.0.1"); }

    // The request bodies the server saw for a target.
    static std::vector<std::string> Bodies(const std::string& method, const std::string& url)
    {
        std::vector<std::string> bodies;
        const rapidjson::Document log = server->Log();
        for (const auto& entry : log.GetArray())
            if (entry["method"].GetString() == method && entry["url"].GetString() == url)
                bodies.push_back(entry.HasMember("body") ? entry["body"].GetString() : "");
        // A request without a body still adds an empty string, so the size of the result counts
        // GET requests as well.
        return bodies;
    }

    struct Check {
        uint16_t status;
        std::string path; // "(null)" when none came
        firmwareVersionS version;
        std::string notes;
        uint32_t notesLength;
    };
    // tl_UpdateCheck at 3.0.0 with a notes buffer of capacity bytes.
    static Check RunCheck(uint32_t capacity = 256, const char* url = nullptr, uint8_t alerts = 0,
        const char* component = nullptr)
    {
        // Zeroes the whole record, so setting major alone gives version 3.0.0.
        Check c{};
        c.version.major = 3;
        char* path = nullptr;
        // The filler is not zero, so a closing zero found in the notes must have been written by
        // the call. The extra byte keeps the vector from being empty at capacity 0.
        std::vector<char> notes(capacity + 1, '\x7F');
        c.notesLength = capacity;
        c.status = tl_UpdateCheck(&path, component, &c.version, notes.data(), &c.notesLength, url, alerts);
        c.path = path ? std::string(path) : "(null)";
        // The caller owns the returned path and releases it with free, which accepts null.
        std::free(path);
        // When the notes do not fit, notesLength is the size needed, for example 7 with a capacity
        // of 3. Without the smaller of the two this would read past the buffer.
        c.notes.assign(notes.data(), std::min<size_t>(capacity, c.notesLength));
        return c;
    }

    static inline ktest::HttpsFixture* server = nullptr;
    static inline std::string startError;
    // Declared before images, which is built on this emulator: members are destroyed in reverse
    // order, so the emulator is still there when images goes.
    std::shared_ptr<emu::Emulator> emulator;
    std::unique_ptr<emu::ImageCommands> images;
    uint8_t id = 0;
};

TEST_F(UpdateTest, ReleaseCheckAsksForTheComponentOnThisSystem)
{
    AnswerReleases({ { 3, 9, 1, "a", DownloadUrl(), 1700000000 }, { 3, 8, 0, "b", "", -1 } });
    // 1700000000 is 22:13:20 UTC on 14 November 2023, so a zone two hours or more to the east
    // would give the 15th.
    setenv("TZ", "UTC", 1);
    tzset();
    const Check c = RunCheck();
    EXPECT_EQ(c.status, EC_DATA_MUST_BE_UPDATED);
    EXPECT_EQ(c.path, DownloadUrl());
    // Three bytes for "a\r\n", three for "b\r\n" and one for the closing zero, which the length
    // includes.
    EXPECT_EQ(c.notesLength, 7u);
    EXPECT_EQ(c.notes, std::string("a\r\nb\r\n\0", 7));
    EXPECT_EQ(c.version.major, 3);
    EXPECT_EQ(c.version.minor, 9);
    EXPECT_EQ(c.version.revision, 1);
    EXPECT_EQ(c.version.day, 14);
    EXPECT_EQ(c.version.month, 11);
    EXPECT_EQ(c.version.year, 2023);

    const auto bodies = Bodies("POST", "/");
    ASSERT_EQ(bodies.size(), 1u);
    // The whole body must match, down to the order of members and the uneven spaces around the
    // colons. Only the system's version and the platform are left open, since they depend on the
    // machine running the test.
    const std::regex request(R"(\{ "component":"tamber_fmwr_TamberUSB", "version":"3\.0\.0", "os":"linux", )"
                             R"("osVersion":"\d+\.\d+\.\d+", "platform":"[a-z0-9_]+", "type" : "since", )"
                             R"("channel" : "release" \})");
    EXPECT_TRUE(std::regex_match(bodies[0], request)) << bodies[0];

    // A component of the caller's, escaped as JSON text.
    server->Clear();
    AnswerReleases({ { 3, 0, 0, "", "", -1 } });
    EXPECT_EQ(RunCheck(256, nullptr, 0, "kettara\"app").status, EC_NO_ERROR);
    ASSERT_EQ(Bodies("POST", "/").size(), 1u);
    // The log has already undone its own JSON quoting, so the backslash found here is the one the
    // library put into the request.
    EXPECT_NE(Bodies("POST", "/")[0].find("\"component\":\"kettara\\\"app\""), std::string::npos);
}

TEST_F(UpdateTest, ReleaseAnswers)
{
    struct Case {
        const char* name;
        std::string reply; // members of the fixture's reply
        uint32_t capacity;
        uint16_t status;
        std::string path;
        // A call that fails before reading a release list leaves the length as passed in, so those
        // rows expect 256, the capacity.
        uint32_t notesLength;
        int newestMinor; // the version record's minor afterwards
    };
    const std::string url = DownloadUrl();
    // A list of one release of these members, with notes and the download's path.
    const auto unreadable = [&url](const std::string& members) {
        // substr(1) drops the bracket of the second list, so its 3.0.0 record follows the handmade
        // one in a single array. The readable older release must not stand in for the unreadable
        // newest.
        return "\"body\":"
            + Quoted("[{" + members + R"(,"releaseNotesHtml":"new","path":")" + url + "\"},"
                + ReleaseList({ { 3, 0, 0, "old", "" } }).substr(1));
    };
    // Lengths count \r\n and the closing zero: "n" gives 4 and no notes give 1, but an empty list
    // gives 0. The version is filled in even when the release is older, so 2.9.7 leaves minor 9.
    // Notes that do not fit still report the length needed and the version, but no path.
    const std::vector<Case> cases = {
        { "the caller runs the newest", "\"body\":" + Quoted(ReleaseList({ { 3, 0, 0, "n", url } })), 256,
            EC_NO_ERROR, url, 4, 0 },
        { "a newer one", "\"body\":" + Quoted(ReleaseList({ { 3, 1, 0, "", url } })), 256,
            EC_DATA_MUST_BE_UPDATED, url, 1, 1 },
        { "a newer revision", "\"body\":" + Quoted(ReleaseList({ { 3, 0, 1, "", url } })), 256,
            EC_DATA_MUST_BE_UPDATED, url, 1, 0 },
        { "an older one", "\"body\":" + Quoted(ReleaseList({ { 2, 9, 7, "", url } })), 256, EC_NO_ERROR, url,
            1, 9 },
        { "no path", "\"body\":" + Quoted(ReleaseList({ { 3, 1, 0, "", "" } })), 256, EC_DATA_MUST_BE_UPDATED,
            "", 1, 1 },
        { "an empty list", "\"body\":\"[]\"", 256, EC_NO_ERROR, "(null)", 0, 0 },
        { "no list", "\"body\":\"{}\"", 256, EC_NO_ERROR, "(null)", 0, 0 },
        { "a byte-order mark",
            "\"body\":" + Quoted(ReleaseList({ { 3, 0, 0, "", url } })) + ",\"fault\":\"bom\"", 256,
            EC_NO_ERROR, url, 1, 0 },
        { "notes that do not fit",
            "\"body\":" + Quoted(ReleaseList({ { 3, 1, 0, "a", url }, { 3, 0, 0, "b", "" } })), 3,
            EC_WRONG_LENGTH, "(null)", 7, 1 },
        { "no JSON", "\"body\":\"<html>\"", 256, EC_WRONG_CHECKSUM, "(null)", 256, 0 },
        // A newest release whose version cannot be read whole fails as a reply that is not JSON:
        // no path, no notes' length, the caller's version kept.
        { "a major as text", unreadable(R"("major":"3","minor":1,"revision":0)"), 256, EC_WRONG_CHECKSUM,
            "(null)", 256, 0 },
        { "a revision of 3.0", unreadable(R"("major":3,"minor":1,"revision":3.0)"), 256, EC_WRONG_CHECKSUM,
            "(null)", 256, 0 },
        { "a minor of 256", unreadable(R"("major":3,"minor":256,"revision":0)"), 256, EC_WRONG_CHECKSUM,
            "(null)", 256, 0 },
        { "no revision", unreadable(R"("major":3,"minor":1)"), 256, EC_WRONG_CHECKSUM, "(null)", 256, 0 },
        { "one version text", unreadable(R"("version":"3.1.0")"), 256, EC_WRONG_CHECKSUM, "(null)", 256, 0 },
        { "an empty body", "\"body\":\"\"", 256, EC_SERVICE_NOT_AVAILABLE, "(null)", 256, 0 },
        { "a server error with a body", "\"status\":500,\"body\":\"[]\"", 256, EC_SERVICE_NOT_AVAILABLE,
            "(null)", 256, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts with an empty log and only its own route.
        server->Clear();
        Answer("POST", "/", c.reply);
        const Check check = RunCheck(c.capacity);
        EXPECT_EQ(check.status, c.status);
        EXPECT_EQ(check.path, c.path);
        EXPECT_EQ(check.notesLength, c.notesLength);
        EXPECT_EQ(check.version.minor, c.newestMinor);
    }
}

TEST_F(UpdateTest, ArgumentsRefusedBeforeAnyRequest)
{
    AnswerReleases({ { 3, 0, 0, "n", "" } });
    char* path = nullptr;
    char notes[16];
    EXPECT_EQ(
        tl_UpdateCheck(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0), EC_WRONG_PARAMETER_VALUE);
    // 129 characters are refused and the 128 used further down are accepted, so the limit lies
    // between them.
    const std::string longName(129, 'c');
    EXPECT_EQ(tl_UpdateCheck(&path, longName.c_str(), nullptr, nullptr, nullptr, nullptr, 0),
        EC_WRONG_PARAMETER_VALUE);
    // A valid answer is waiting on the server, so the empty log shows that both calls were refused
    // before a request was made.
    EXPECT_TRUE(Bodies("POST", "/").empty());
    // Notes without their capacity; neither: only the path and the version come.
    EXPECT_EQ(tl_UpdateCheck(&path, nullptr, nullptr, notes, nullptr, nullptr, 0), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(tl_UpdateCheck(&path, std::string(128, 'c').c_str(), nullptr, nullptr, nullptr, nullptr, 0),
        EC_DATA_MUST_BE_UPDATED)
        << "no version record: the newest release is always news";
    ASSERT_NE(path, nullptr);
    // A release without a path gives an empty string, not null, and the caller still has to free
    // it.
    EXPECT_STREQ(path, "");
    std::free(path);
}

TEST_F(UpdateTest, AlertsComeAsTheyAre)
{
    const std::string alert = R"([{"severity":2,"message":"Read this"}])";
    Answer("POST", "/alerts", "\"status\":200,\"body\":" + Quoted(alert));
    Check c = RunCheck(256, nullptr, 1);
    EXPECT_EQ(c.status, EC_NO_ERROR);
    // Unlike release notes, an alert is copied without \r\n and its length leaves out a closing
    // zero. A capacity of exactly the text's size is therefore the least that works, and one byte
    // less is refused below.
    EXPECT_EQ(c.notesLength, alert.size());
    EXPECT_EQ(c.notes, alert);
    EXPECT_EQ(c.version.minor, 0) << "an alert leaves the version alone";
    c = RunCheck(uint32_t(alert.size() - 1), nullptr, 1);
    EXPECT_EQ(c.status, EC_WRONG_LENGTH);
    EXPECT_EQ(c.notesLength, alert.size());

    // A marker to compare with afterwards. It points to no allocated text, so it must not be read
    // as a string or freed.
    char* path = reinterpret_cast<char*>(this);
    uint32_t length = 256;
    EXPECT_EQ(
        tl_UpdateCheck(&path, nullptr, nullptr, nullptr, nullptr, nullptr, 1), EC_WRONG_PARAMETER_VALUE);
    // A length without a buffer is refused as well: for alerts the notes are the only result,
    // while a release check may go without them.
    EXPECT_EQ(
        tl_UpdateCheck(&path, nullptr, nullptr, nullptr, &length, nullptr, 1), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(path, reinterpret_cast<char*>(this)) << "an alert request leaves the path alone";
}

TEST_F(UpdateTest, OnlyVerifiedHttps)
{
    AnswerReleases({ { 3, 0, 0, "", "" } });
    for (const char* kind : { "selfsigned", "unknownca", "expired", "wronghost", "plain" }) {
        SCOPED_TRACE(kind);
        const std::string url = server->Url(kind, "/");
        EXPECT_EQ(RunCheck(256, url.c_str()).status, EC_SECURED_TRANSMISSION_NOT_SUPPORTED);
    }
    // The same release list read through the good address succeeds, so the refusals above come
    // from the connection and not from the answer.
    const std::string good = server->Url("good", "/");
    EXPECT_EQ(RunCheck(256, good.c_str()).status, EC_NO_ERROR);
}

TEST_F(UpdateTest, FirmwareFromTheNewestRelease)
{
    std::ifstream file(std::string(ktest::kFixtureSourceDir) + "/tests/fixtures/replies/firmware-3.9.1.bin",
        std::ios::binary);
    // Checked first, so that a file out of step with ReleasedImage shows up here and not as a
    // failed update further down.
    ASSERT_EQ(Bytes(std::istreambuf_iterator<char>(file), {}), ReleasedImage()) << "the fixture file";
    AnswerReleases({ { 3, 9, 1, "", DownloadUrl() } });
    Answer("GET", "/fw/firmware-3.9.1.bin", "\"status\":200,\"file\":\"firmware-3.9.1.bin\"");
    // A null image of length 0 asks for the newest release: the library posts the update check,
    // downloads from the path in the answer and sends the image to the device.
    EXPECT_EQ(tl_UpdateFirmware(id, nullptr, 0), EC_NO_ERROR);
    EXPECT_EQ(images->State()->installedImage, ReleasedImage());
    EXPECT_EQ(Bodies("GET", "/fw/firmware-3.9.1.bin").size(), 1u);
}

TEST_F(UpdateTest, BadDownloadsAreNotSent)
{
    struct Case {
        const char* name;
        std::string reply;
        uint16_t status;
    };
    const std::vector<Case> cases = {
        { "cut short", "\"status\":200,\"file\":\"firmware-3.9.1.bin\",\"fault\":\"cut\"", EC_WRONG_DATA },
        { "not found", "\"status\":404,\"file\":\"firmware-3.9.1.bin\"", EC_WRONG_DATA },
        { "no image", "\"status\":200,\"body\":\"<html>not here</html>\"", EC_WRONG_DATA },
        { "empty", "\"status\":200,\"body\":\"\"", EC_WRONG_DATA },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server->Clear();
        // 3.9.1 is newer than the device's 3.0.0, so every row gets as far as the download.
        AnswerReleases({ { 3, 9, 1, "", DownloadUrl() } });
        Answer("GET", "/fw/firmware-3.9.1.bin", c.reply);
        EXPECT_EQ(tl_UpdateFirmware(id, nullptr, 0), c.status);
        // Exactly one request: a download that fails is not tried again.
        EXPECT_EQ(Bodies("GET", "/fw/firmware-3.9.1.bin").size(), 1u);
    }
    // A download address that is no verified HTTPS address.
    for (const char* kind : { "plain", "selfsigned" }) {
        SCOPED_TRACE(kind);
        server->Clear();
        AnswerReleases({ { 3, 9, 1, "", server->Url(kind, "/fw/firmware-3.9.1.bin", "127.0.0.1") } });
        // The file itself would be served correctly, which leaves the kind of address as the
        // reason for the refusal.
        Answer("GET", "/fw/firmware-3.9.1.bin", "\"status\":200,\"file\":\"firmware-3.9.1.bin\"");
        EXPECT_EQ(tl_UpdateFirmware(id, nullptr, 0), EC_SECURED_TRANSMISSION_NOT_SUPPORTED);
    }
    // server->Clear() does not touch the emulator, so this covers all the downloads above at once.
    EXPECT_TRUE(emulator->Requests(emu::ImageCommands::kUpdateFirmware).empty());
    EXPECT_TRUE(images->State()->installedImage.empty());
}

TEST_F(UpdateTest, NothingFetchedWhenTheDeviceRunsTheNewest)
{
    // The device's own release, and one older than it: neither is an update.
    for (const Release& newest : { Release{ 3, 0, 0, "", DownloadUrl() }, Release{ 2, 9, 1, "", DownloadUrl() } }) {
        SCOPED_TRACE(std::to_string(newest.major) + "." + std::to_string(newest.minor));
        server->Clear();
        AnswerReleases({ newest });
        // The download is on offer although it must not be used, so a needless fetch would appear
        // in the log.
        Answer("GET", "/fw/firmware-3.9.1.bin", "\"status\":200,\"file\":\"firmware-3.9.1.bin\"");
        EXPECT_EQ(tl_UpdateFirmware(id, nullptr, 0), EC_NO_ERROR);
        EXPECT_TRUE(Bodies("GET", "/fw/firmware-3.9.1.bin").empty());
        EXPECT_TRUE(emulator->Requests(emu::ImageCommands::kUpdateFirmware).empty());
    }
    // A failed check sends nothing either.
    server->Clear();
    Answer("POST", "/", "\"status\":200,\"body\":\"no json\"");
    // The status of the failed check is passed on to the caller of the firmware update.
    EXPECT_EQ(tl_UpdateFirmware(id, nullptr, 0), EC_WRONG_CHECKSUM);
    EXPECT_TRUE(emulator->Requests(emu::ImageCommands::kUpdateFirmware).empty());
}

TEST_F(UpdateTest, GivenImagesAreCheckedBeforeTheDeviceSeesThem)
{
    Bytes image = ReleasedImage();
    // One flipped bit in an image of the right length is enough to fail the checksum.
    image[40] ^= 1;
    EXPECT_EQ(tl_UpdateFirmware(id, image.data(), uint32_t(image.size())), EC_WRONG_CHECKSUM);
    // Eleven bytes are too few for an image, and that is reported as wrong data, ahead of any
    // checksum.
    EXPECT_EQ(tl_UpdateFirmware(id, image.data(), 11), EC_WRONG_DATA);
    EXPECT_EQ(
        tl_UpdateFirmware(uint8_t(id + 1), image.data(), uint32_t(image.size())), EC_WRONG_PARAMETER_VALUE);
    EXPECT_TRUE(emulator->Requests(emu::ImageCommands::kUpdateFirmware).empty());

    // A fresh image, because the one above was altered in place.
    const Bytes good = ReleasedImage();
    EXPECT_EQ(tl_UpdateFirmware(id, good.data(), uint32_t(good.size())), EC_NO_ERROR);
    EXPECT_EQ(images->State()->installedImage, good);
    EXPECT_TRUE(Bodies("POST", "/").empty()) << "a given image needs no update check";
}

} // namespace
