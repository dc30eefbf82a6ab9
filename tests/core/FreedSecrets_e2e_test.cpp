// No copy of a password or a private key outlives its use in memory the library frees. This test
// program's operator new and delete hand out malloc blocks, and while a test scans, every block
// freed is searched for the secrets in each form the library holds them (as given, Base58, hex,
// the hashed password member) before it goes back to malloc. Blocks the emulated device frees are
// left out: the device is meant to know what it is sent.

#include "CoreFixture.h"

#include "codec/TextCodecs.h"
#include "device/ChannelCrypto.h"

#include <tamberlib/WalletTypes.h>

#include <malloc.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

extern "C" void __sanitizer_print_stack_trace() __attribute__((weak));

namespace {

constexpr size_t kMaxPatterns = 16;

struct Pattern {
    std::string name;
    std::string bytes;
};

std::atomic<bool> gScanning{ false };
thread_local int gInPeer = 0;
// Set before a scan starts and left alone while it runs.
std::vector<Pattern>* gPatterns = nullptr;
std::array<std::atomic<int>, kMaxPatterns> gFound{};
bool gTrace = false;

void ScanFreedBlock(void* block)
{
    if (!block || !gScanning.load(std::memory_order_acquire) || gInPeer > 0 || !gPatterns)
        return;
    const size_t size = malloc_usable_size(block);
    for (size_t i = 0; i < gPatterns->size() && i < kMaxPatterns; ++i) {
        const std::string& bytes = (*gPatterns)[i].bytes;
        if (!bytes.empty() && memmem(block, size, bytes.data(), bytes.size()) != nullptr) {
            ++gFound[i];
            if (gTrace && __sanitizer_print_stack_trace) {
                std::fprintf(stderr, "freed with %s in it:\n", (*gPatterns)[i].name.c_str());
                __sanitizer_print_stack_trace();
            }
        }
    }
}

void* Allocate(size_t size)
{
    void* block = std::malloc(size ? size : 1);
    if (!block)
        throw std::bad_alloc();
    return block;
}

void Release(void* block) noexcept
{
    ScanFreedBlock(block);
    std::free(block);
}

// The device side of the emulated device: what it frees is not the library's.
class DevicePeer : public fakehid::Peer {
public:
    explicit DevicePeer(std::shared_ptr<emu::Emulator> emulator)
        : emulator_(std::move(emulator))
    {
    }
    bool Write(const uint8_t* report, size_t length) override
    {
        ++gInPeer;
        const bool written = emulator_->Write(report, length);
        --gInPeer;
        return written;
    }
    int Read(uint8_t* buffer, size_t capacity, int timeoutMs) override
    {
        ++gInPeer;
        const int n = emulator_->Read(buffer, capacity, timeoutMs);
        --gInPeer;
        return n;
    }

private:
    std::shared_ptr<emu::Emulator> emulator_;
};

std::string Text(const std::vector<uint8_t>& bytes)
{
    return { bytes.begin(), bytes.end() };
}

std::string Base58Of(const std::string& text)
{
    return tamber::Base58Text(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

// The password member of a device with protocol version 1.1: Base58 of SHA-256 of the Base58 text.
std::string HashedMemberOf(const std::string& password)
{
    const std::string base58 = Base58Of(password);
    const auto digest = tamber::Sha256Of(reinterpret_cast<const uint8_t*>(base58.data()), base58.size());
    return tamber::Base58Text(digest.data(), digest.size());
}

class FreedSecretsTest : public ktest::CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        gTrace = std::getenv("KETTARA_FREED_SECRETS_TRACE") != nullptr;
        const std::string path = "hid:freed";
        auto& device = devices[path];
        device = std::make_unique<ktest::EmulatedDevice>();
        device->emulator->SetStrict(false);
        device->commands.State()->protoVer = "1.1";
        fakehid::AddDevice(path, std::make_shared<DevicePeer>(device->emulator));
        emulated = device.get();
        ASSERT_EQ(Init(1, 5), TLI_Ok);
        ASSERT_EQ(DeviceIds().size(), 1u);
    }
    void TearDown() override
    {
        gScanning = false;
        gPatterns = nullptr;
        CoreTest::TearDown();
    }

    void StartScan(std::vector<Pattern>& patterns)
    {
        ASSERT_LE(patterns.size(), kMaxPatterns);
        for (auto& found : gFound)
            found = 0;
        gPatterns = &patterns;
        gScanning.store(true, std::memory_order_release);
    }
    void ExpectNoneFound(const std::vector<Pattern>& patterns)
    {
        gScanning.store(false, std::memory_order_release);
        for (size_t i = 0; i < patterns.size(); ++i)
            EXPECT_EQ(gFound[i].load(), 0) << "freed blocks holding " << patterns[i].name;
    }

    ktest::EmulatedDevice* emulated = nullptr;
};

TEST_F(FreedSecretsTest, NoPasswordOrKeySurvivesAnImportAndAPasswordChange)
{
    const std::string first = "first-Secret-of-the-freed-memory-test";
    const std::string second = "second-Secret-of-the-freed-memory-test";
    const std::string keyHex = "9f3a1c5e7b2d4f6081a3c5e7092b4d6f8193a5c7e9f1b3d5f7092b4c6e8a0c2e";
    const std::vector<uint8_t> key = tamber::HexDecode(keyHex);
    ASSERT_EQ(key.size(), 32u);
    std::vector<Pattern> patterns = {
        { "the first password", first },
        { "the first password in Base58", Base58Of(first) },
        { "the first password's member", HashedMemberOf(first) },
        { "the second password", second },
        { "the second password in Base58", Base58Of(second) },
        { "the second password's member", HashedMemberOf(second) },
        { "the key text", keyHex },
        { "the key", Text(key) },
        { "the key in Base58", tamber::Base58Text(key.data(), key.size()) },
    };
    const auto* firstBytes = reinterpret_cast<const uint8_t*>(first.data());
    const auto* secondBytes = reinterpret_cast<const uint8_t*>(second.data());
    char address[128] = {};
    uint16_t length = sizeof address;

    StartScan(patterns);
    const uint16_t imported = tl_ImportWallet(1, WT_ethereum, firstBytes, uint16_t(first.size()), nullptr, 0,
        keyHex.c_str(), uint16_t(keyHex.size()), address, &length, nullptr);
    uint16_t checked = 0, changed = 0;
    if (imported == EC_NO_ERROR)
        checked = tl_CheckWalletPassword(1, WT_ethereum, address, firstBytes, uint16_t(first.size()));
    if (checked == EC_NO_ERROR)
        changed = tl_ChangeWalletPassword(1, WT_ethereum, address, firstBytes, uint16_t(first.size()),
            secondBytes, uint16_t(second.size()));
    ExpectNoneFound(patterns);

    ASSERT_EQ(imported, EC_NO_ERROR);
    ASSERT_EQ(checked, EC_NO_ERROR);
    ASSERT_EQ(changed, EC_NO_ERROR);
    EXPECT_EQ(
        tl_CheckWalletPassword(1, WT_ethereum, address, secondBytes, uint16_t(second.size())), EC_NO_ERROR);
    // The scan saw the library's blocks: the device logged each command at the level asked for.
    EXPECT_FALSE(LogLines().empty());
}

// The scan itself finds a secret freed without a wipe.
TEST_F(FreedSecretsTest, AnUnwipedCopyIsFound)
{
    std::vector<Pattern> patterns = { { "a secret", "an-unwiped-secret-copy" } };
    const std::string& secret = patterns[0].bytes;
    StartScan(patterns);
    // Called, not a new-expression, so that the compiler cannot leave the pair out.
    void* block = ::operator new(secret.size() + 40);
    std::memset(block, '.', secret.size() + 40);
    std::memcpy(static_cast<char*>(block) + 20, secret.data(), secret.size());
    ::operator delete(block);
    gScanning = false;
    EXPECT_EQ(gFound[0].load(), 1);
}

} // namespace

void* operator new(size_t size)
{
    return Allocate(size);
}
void* operator new[](size_t size)
{
    return Allocate(size);
}
void* operator new(size_t size, const std::nothrow_t&) noexcept
{
    return std::malloc(size ? size : 1);
}
void* operator new[](size_t size, const std::nothrow_t&) noexcept
{
    return std::malloc(size ? size : 1);
}
void operator delete(void* block) noexcept
{
    Release(block);
}
void operator delete[](void* block) noexcept
{
    Release(block);
}
void operator delete(void* block, size_t) noexcept
{
    Release(block);
}
void operator delete[](void* block, size_t) noexcept
{
    Release(block);
}
void operator delete(void* block, const std::nothrow_t&) noexcept
{
    Release(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept
{
    Release(block);
}
