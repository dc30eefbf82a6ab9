#pragma once
// The relay login: an Ed25519 key pair kept in memory for the engine's life (never stored), and
// the login token, a JSON Web Token signed with it:
//
//   base64url({"alg":"EdDSA","typ":"JWT"}) "." base64url(claims) "." base64url(signature)
//   claims = {"iss":"did:key:z<base58 of ed01 || public key>","sub":"<64 hex>","aud":"<relay>",
//             "iat":N,"exp":N + 86400}
//
// (base64url without "=" fill.) Every token has a fresh random "sub"; the key pair, and so the
// "iss", stays. The secret is wiped when the login goes.

#include <QByteArray>
#include <QString>

#include <cstdint>

class WcRelayLogin
{
public:
    // Seconds a token is valid for, and how long before its end it is renewed.
    static constexpr std::int64_t kTokenLifetime = 86400;
    static constexpr std::int64_t kRenewalWindow = 3600;

    WcRelayLogin() = default;
    ~WcRelayLogin();
    WcRelayLogin(const WcRelayLogin &) = delete;
    WcRelayLogin &operator=(const WcRelayLogin &) = delete;

    // Makes the key pair from 32 random bytes when there is none yet; false when the random
    // generator fails.
    bool ensureKeyPair();
    bool hasKeyPair() const { return authPublicKey_.size() == 32 && authSecretKey_.size() == 64; }
    // `authPublicKey`: 32 bytes, empty before the first login.
    const QByteArray &authPublicKey() const { return authPublicKey_; }
    // The token's "iss": "did:key:z" and the base58 text of 0xED 0x01 and the public key.
    QString issuer() const;

    // A new token for the relay address audience, issued at issuedAt (UTC seconds); makes the key
    // pair first when needed. Empty when no key pair or "sub" could be made.
    QString makeToken(const QString &audience, std::int64_t issuedAt);

    // Whether a token issued at issuedAt is due for renewal at now (within its last hour).
    static bool renewalDue(std::int64_t issuedAt, std::int64_t now)
    {
        return now >= issuedAt + kTokenLifetime - kRenewalWindow;
    }

    // For tests: the key pair from a given seed (replacing the current one).
    void setSeed(const unsigned char seed[32]);

private:
    QByteArray authPublicKey_;
    QByteArray authSecretKey_; // the clamped scalar, then the nonce prefix
};

// The relay's WebSocket address: every "https://" of relayUrl becomes "wss://", then every
// "http://" "ws://" (relayUrl keeps the changed text), then "/?auth=" token "&projectId=" project.
QString relayConnectionAddress(QString &relayUrl, const QString &token, const QString &projectId);
