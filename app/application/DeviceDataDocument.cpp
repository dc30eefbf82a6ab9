/*
 * Turns a snapshot of device and settings into compact JSON and reads such JSON back. On the way
 * in, a byte scan applies the size limits first; the bytes are then tried as plain JSON and,
 * failing that, as a data part given to KtMobileQRProcessor. sectionsOf and refusalOf both go
 * through readDocument, so what the user is told and what an import accepts rest on the same test.
 */
#include "application/DeviceDataDocument.h"

#include "quick/KtMobileQRProcessor.h"
#include "types/ByteEncoders.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>

#include <string>
#include <vector>

namespace device_data {

namespace {

const QString kIdEncoding = QStringLiteral("idEncoding");
// A data part: magic, kind, part number, number of parts and two checksums before the payload.
constexpr qsizetype kPartHeaderBytes = 28;
const QString kBase58 = QStringLiteral("base58");

// A parse error, a JSON array and an empty object all come back as the same empty object, so
// callers need only test isEmpty().
QJsonObject objectOf(const QByteArray &text)
{
    QJsonParseError error{};
    const QJsonDocument parsed = QJsonDocument::fromJson(text, &error);
    return error.error == QJsonParseError::NoError && parsed.isObject() ? parsed.object() : QJsonObject();
}

// A missing key gives an undefined value, which isObject() turns down, so an absent section and
// one of the wrong type both count as not held.
bool nonEmptyObject(const QJsonObject &document, const char *key)
{
    const QJsonValue value = document.value(QLatin1String(key));
    return value.isObject() && !value.toObject().isEmpty();
}

} // namespace

void writeId(QJsonObject &document, const QByteArray &id)
{
    const QString text = QString::fromUtf8(id);
    // fromUtf8 replaces invalid sequences, so the round trip exposes them: the single byte 0xFF
    // becomes U+FFFD, which encodes as EF BF BD, and the identifier then goes out as Base58.
    if (text.toUtf8() == id) {
        document.insert(QStringLiteral("id"), text);
        return;
    }
    const std::vector<uint8_t> bytes(id.begin(), id.end());
    document.insert(QStringLiteral("id"), QString::fromStdString(encodeBase58(bytes)));
    document.insert(kIdEncoding, kBase58);
}

bool readId(const QJsonObject &document, QByteArray *id)
{
    const QString text = document.value(QStringLiteral("id")).toString();
    const QJsonValue encoding = document.value(kIdEncoding);
    // Plain text is the default. A document without "id" also passes here and gives empty bytes,
    // which importDevice refuses itself.
    if (encoding.isUndefined()) {
        *id = text.toUtf8();
        return true;
    }
    std::vector<uint8_t> bytes;
    // An "idEncoding" that is not a text reads as the empty text here and is refused like an
    // unknown encoding, rather than taken for plain text.
    if (encoding.toString() != kBase58 || !decodeBase58(text.toStdString(), bytes))
        return false;
    *id = QByteArray(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size()));
    return true;
}

QByteArray buildDocument(const deviceDataSourcesS &sources, quint32 mask)
{
    QJsonObject document;
    if (mask & KtInfo::MDDT_WalletData) {
        if (sources.id.isEmpty())
            return QByteArray();
        document.insert(QStringLiteral("userData"), QString::fromUtf8(sources.userData));
        writeId(document, sources.id);
        QJsonArray wallets;
        for (const deviceDataWalletS &w : sources.wallets) {
            // The type is widened to qint64 because an int would turn values from 0x80000000 up
            // into negative numbers.
            wallets.append(QJsonObject{ { QStringLiteral("type"), qint64(w.type) },
                { QStringLiteral("addresses"), w.address }, { QStringLiteral("userData"), QString::fromUtf8(w.userData) },
                { QStringLiteral("extraData"), QString::fromUtf8(w.extraData) },
                { QStringLiteral("status"), int(w.status) } });
        }
        // A device without wallets still gets an empty array, which sectionsOf does not count as a
        // wallet section.
        document.insert(QStringLiteral("walletData"), wallets);
    }
    if (mask & KtInfo::MDDT_CustomNetworksData)
        document.insert(QStringLiteral("customNetworks"), sources.customNetworks);
    if (mask & KtInfo::MDDT_CustomTokensData)
        document.insert(QStringLiteral("customTokens"), sources.customTokens);
    if (mask & KtInfo::MDDT_EnabledCurrenciesData)
        document.insert(QStringLiteral("enabledCurrencies"), sources.enabledCurrencies);
    if (mask & KtInfo::MDDT_PreferencesData)
        document.insert(QStringLiteral("preferences"), sources.preferences);
    if (document.isEmpty())
        return QByteArray();
    return QJsonDocument(document).toJson(QJsonDocument::Compact);
}

Refusal refusalBeforeParsing(const QByteArray &data)
{
    if (data.size() > maxDocumentBytes)
        return Refusal::TooLarge;
    // The JSON text alone: a data part's header is binary and may hold quote bytes.
    qsizetype from = 0;
    // Input shorter than a header is scanned from its first byte even with the magic, so the scan
    // never starts past the end.
    if (data.size() >= kPartHeaderBytes && data.startsWith(QByteArrayView("KETTARA\0", 8)))
        from = kPartHeaderBytes;
    bool inText = false;
    qsizetype start = 0;
    for (qsizetype i = from; i < data.size(); ++i) {
        const char c = data.at(i);
        if (!inText) {
            if (c == '"') {
                inText = true;
                start = i;
            }
        } else if (c == '\\') {
            // Skips the escaped character, so an escaped quote does not end the text. Lengths are
            // raw bytes with escapes included: a\"b counts 4.
            ++i;
        } else if (c == '"') {
            inText = false;
            // start is the opening quote and i the closing one: quotes at 10 and 15 enclose 4
            // bytes.
            if (i - start - 1 > maxTextBytes)
                return Refusal::TextTooLong;
        }
    }
    // A text that is never closed is measured to the end of the data, so a broken document meets
    // the same limit.
    if (inText && data.size() - start - 1 > maxTextBytes)
        return Refusal::TextTooLong;
    return Refusal::None;
}

Refusal refusalOf(const QByteArray &data)
{
    const Refusal early = refusalBeforeParsing(data);
    if (early != Refusal::None)
        return early;
    return readDocument(data).isEmpty() ? Refusal::NoDocument : Refusal::None;
}

QString refusalText(Refusal refusal)
{
    switch (refusal) {
    case Refusal::None:
        return {};
    case Refusal::TooLarge:
        return QCoreApplication::translate("DeviceData", "The file is larger than %1 MB: it is not a settings file.")
            .arg(maxDocumentBytes / (1024 * 1024));
    case Refusal::TextTooLong:
        return QCoreApplication::translate("DeviceData",
                                           "The file holds a text longer than %1 KB: it is not a settings file.")
            .arg(maxTextBytes / 1024);
    case Refusal::NoDocument:
        break;
    }
    return QCoreApplication::translate("DeviceData", "This file is not a settings file.");
}

QJsonObject readDocument(const QByteArray &data)
{
    if (refusalBeforeParsing(data) != Refusal::None)
        return {};
    // A data part begins with binary magic and cannot parse as JSON, so it falls through to the
    // reader below.
    const QJsonObject direct = objectOf(data);
    if (!direct.isEmpty())
        return direct;
    KtMobileQRProcessor reader;
    reader.onCodeDetected(data);
    const QByteArray payload = reader.backupData();
    return payload.isEmpty() ? QJsonObject() : objectOf(payload);
}

KtInfo::MobileDeviceDataTypeE sectionsOf(const QByteArray &data)
{
    const QJsonObject document = readDocument(data);
    if (document.isEmpty())
        return KtInfo::MDDT_error;
    int sections = 0;
    const QJsonValue wallets = document.value(QStringLiteral("walletData"));
    // One entry of whatever type is enough here; importDevice later passes over entries that are
    // not objects.
    if (wallets.isArray() && !wallets.toArray().isEmpty())
        sections |= KtInfo::MDDT_WalletData;
    if (nonEmptyObject(document, "customNetworks"))
        sections |= KtInfo::MDDT_CustomNetworksData;
    if (nonEmptyObject(document, "customTokens"))
        sections |= KtInfo::MDDT_CustomTokensData;
    if (nonEmptyObject(document, "enabledCurrencies"))
        sections |= KtInfo::MDDT_EnabledCurrenciesData;
    if (nonEmptyObject(document, "preferences"))
        sections |= KtInfo::MDDT_PreferencesData;
    return KtInfo::MobileDeviceDataTypeE(sections);
}

} // namespace device_data
