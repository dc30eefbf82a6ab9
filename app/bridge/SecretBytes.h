#pragma once
// A password, PIN or private key on its way to the library: one buffer of its own (never an
// implicitly shared QByteArray, whose copy a wipe would miss), filled with zero bytes by wipe()
// right after the library call and again when it is dropped. Never logged.

#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>

class SecretBytes {
public:
    SecretBytes() = default;
    ~SecretBytes();
    SecretBytes(const SecretBytes&) = delete;
    SecretBytes& operator=(const SecretBytes&) = delete;

    // The text's UTF-8 bytes (Latin-1 with latin1 set); the conversion's own buffer is wiped too.
    static std::shared_ptr<SecretBytes> fromText(const QString& text, bool latin1 = false);

    const uint8_t* data() const { return size_ ? bytes_.get() : nullptr; }
    uint16_t length16() const { return size_ > 0xFFFF ? 0xFFFF : uint16_t(size_); }
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    void wipe();

    // Tests watch the wipes: called after each one with the buffer and its length.
    static void (*wipeObserver)(const uint8_t* data, size_t size);

private:
    std::unique_ptr<uint8_t[]> bytes_;
    size_t size_ = 0;
};

using SharedSecret = std::shared_ptr<SecretBytes>;
