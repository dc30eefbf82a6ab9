/*
 * Copies a text into a heap buffer of its own and overwrites that buffer, and the conversion's
 * temporary, through OPENSSL_cleanse, which isn't optimised away as a plain memset before a
 * release may be.
 */
#include "bridge/SecretBytes.h"

#include <QByteArray>

#include <openssl/crypto.h>

#include <cstring>

void (*SecretBytes::wipeObserver)(const uint8_t*, size_t) = nullptr;

SecretBytes::~SecretBytes()
{
    wipe();
}

std::shared_ptr<SecretBytes> SecretBytes::fromText(const QString& text, bool latin1)
{
    auto secret = std::make_shared<SecretBytes>();
    QByteArray converted = latin1 ? text.toLatin1() : text.toUtf8();
    secret->size_ = size_t(converted.size());
    secret->bytes_ = std::make_unique<uint8_t[]>(secret->size_ + 1);
    if (secret->size_)
        std::memcpy(secret->bytes_.get(), converted.constData(), secret->size_);
    if (!converted.isEmpty())
        OPENSSL_cleanse(converted.data(), size_t(converted.size()));
    return secret;
}

void SecretBytes::wipe()
{
    if (!bytes_)
        return;
    // size_ stays as it is, so a second wipe covers the same bytes again.
    OPENSSL_cleanse(bytes_.get(), size_);
    if (wipeObserver && size_)
        wipeObserver(bytes_.get(), size_);
}
