#pragma once
// The maker's signed lists as the backend sends them, signed with the development list key that
// the build's list key defaults to (tests that rely on it skip when the build has another key).

#include "codec/Keccak.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QList>
#include <QString>

#include <secp256k1.h>

#include <cstdint>
#include <string>

namespace ktest {

// The private half of the development key.
inline const char* const kDevelopmentListKey = "d54fc5d554c208dc767a109adffc67e8940fdba8a8dcac80cffe9031f9fa5741";

// A text as a JSON string literal.
inline std::string quote(const QString& text)
{
    return QJsonDocument(QJsonArray{ text }).toJson(QJsonDocument::Compact).mid(1).chopped(1).toStdString();
}

// The backend's signature of a message: ECDSA over its Keccak-256, compact, with a recovery byte.
inline QString signText(const std::string& message)
{
    uint8_t digest[32];
    tamber::KeccakContext keccak;
    tamber::KeccakInit(&keccak, 136);
    tamber::KeccakUpdate(&keccak, reinterpret_cast<const uint8_t*>(message.data()), message.size());
    tamber::KeccakFinal(&keccak, digest);
    static secp256k1_context* context = secp256k1_context_create(SECP256K1_CONTEXT_NONE);
    const QByteArray key = QByteArray::fromHex(kDevelopmentListKey);
    secp256k1_ecdsa_signature signature;
    secp256k1_ecdsa_sign(context, &signature, digest, reinterpret_cast<const uint8_t*>(key.constData()), nullptr, nullptr);
    QByteArray out(65, 0);
    secp256k1_ecdsa_signature_serialize_compact(context, reinterpret_cast<uint8_t*>(out.data()), &signature);
    return QString::fromLatin1(out.toHex());
}

// One banner of the backend's banner list; image is a data URL.
struct SignedBanner {
    QString name, description, link, image;
};

// The reply body of the banner list: each banner signed over its fields, the list over the
// banners' signatures.
inline std::string bannerListBody(const QList<SignedBanner>& banners)
{
    std::string items, signatures;
    for (const SignedBanner& b : banners) {
        const QString signature = signText((b.name + b.description + b.link + b.image).toStdString());
        signatures += signature.toStdString();
        items += std::string(items.empty() ? "" : ",") + "{\"name\":" + quote(b.name) + ",\"description\":"
            + quote(b.description) + ",\"link\":" + quote(b.link) + ",\"image\":" + quote(b.image)
            + ",\"signature\":" + quote(signature) + "}";
    }
    return "{\"errorCode\":null,\"responseBody\":{\"signature\":" + quote(signText(signatures)) + ",\"banners\":["
        + items + "]}}";
}

// One element of an event: a spot of the interface, the theme it is for (empty: every theme), its
// margins and rotation and a data-URL picture.
struct SignedEventElement {
    QString qmlId, baseTheme;
    int marginLeft = 0, marginRight = 0, marginTop = 0, marginBottom = 0, rotation = 0;
    QString image;
};

struct SignedEvent {
    QString name, description;
    QList<SignedEventElement> elements;
};

// The reply body of the event list: each element signed over its spot, margins, rotation and
// picture (the theme is not signed).
inline std::string eventListBody(const QList<SignedEvent>& events)
{
    std::string list;
    for (const SignedEvent& event : events) {
        std::string elements;
        for (const SignedEventElement& e : event.elements) {
            const std::string numbers[] = { std::to_string(e.marginLeft), std::to_string(e.marginRight),
                std::to_string(e.marginTop), std::to_string(e.marginBottom), std::to_string(e.rotation) };
            std::string message = e.qmlId.toStdString();
            for (const std::string& n : numbers)
                message += n;
            message += e.image.toStdString();
            elements += std::string(elements.empty() ? "" : ",") + "{\"qmlId\":" + quote(e.qmlId)
                + ",\"baseTheme\":" + quote(e.baseTheme) + ",\"marginLeft\":" + numbers[0]
                + ",\"marginRight\":" + numbers[1] + ",\"marginTop\":" + numbers[2] + ",\"marginBottom\":"
                + numbers[3] + ",\"rotation\":" + numbers[4] + ",\"image\":" + quote(e.image)
                + ",\"signature\":" + quote(signText(message)) + "}";
        }
        list += std::string(list.empty() ? "" : ",") + "{\"name\":" + quote(event.name) + ",\"description\":"
            + quote(event.description) + ",\"elements\":[" + elements + "]}";
    }
    return "{\"errorCode\":null,\"responseBody\":[" + list + "]}";
}

} // namespace ktest
