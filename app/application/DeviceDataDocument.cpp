#include "application/DeviceDataDocument.h"

#include "quick/KtMobileQRProcessor.h"
#include "types/ByteEncoders.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <string>
#include <vector>

namespace device_data {

namespace {

const QString kIdEncoding = QStringLiteral("idEncoding");
const QString kBase58 = QStringLiteral("base58");

QJsonObject objectOf(const QByteArray &text)
{
    QJsonParseError error{};
    const QJsonDocument parsed = QJsonDocument::fromJson(text, &error);
    return error.error == QJsonParseError::NoError && parsed.isObject() ? parsed.object() : QJsonObject();
}

bool nonEmptyObject(const QJsonObject &document, const char *key)
{
    const QJsonValue value = document.value(QLatin1String(key));
    return value.isObject() && !value.toObject().isEmpty();
}

} // namespace

void writeId(QJsonObject &document, const QByteArray &id)
{
    const QString text = QString::fromUtf8(id);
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
    if (encoding.isUndefined()) {
        *id = text.toUtf8();
        return true;
    }
    std::vector<uint8_t> bytes;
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
            wallets.append(QJsonObject{ { QStringLiteral("type"), qint64(w.type) },
                { QStringLiteral("addresses"), w.address }, { QStringLiteral("userData"), QString::fromUtf8(w.userData) },
                { QStringLiteral("extraData"), QString::fromUtf8(w.extraData) },
                { QStringLiteral("status"), int(w.status) } });
        }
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

QJsonObject readDocument(const QByteArray &data)
{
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
