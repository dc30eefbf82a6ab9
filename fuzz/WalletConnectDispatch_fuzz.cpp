// A dApp request as the engines hand it to the dispatch: the first line names the method, the
// rest is its parameters' JSON. A request is handled exactly when one request signal leaves, and
// one that is not carries the reason the dApp is told (another request waiting for the second).
#include "FuzzWalletConnect.h"
#include "walletconnect/WalletConnectBase.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzEngine &engine = fuzzEngine();
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype newline = bytes.indexOf('\n');
    const QString method = QString::fromUtf8(newline < 0 ? bytes : bytes.left(newline));
    const QByteArray body = newline < 0 ? QByteArray() : bytes.mid(newline + 1);
    // Any JSON value, as the element of an array.
    const QJsonDocument document = QJsonDocument::fromJson("[" + body + "]");
    const QJsonValue params = document.isArray() ? document.array().at(0) : QJsonValue();

    int signals_ = 0;
    QByteArray signedBytes;
    KtInfo::SignDataTypeE dataType = KtInfo::SDT_Default;
    const auto a = QObject::connect(&engine, &WalletConnectBase::signDataRequest, &engine,
        [&](QVariant, QString, KtInfo::WalletTypeE, QString walletId, QByteArray toSign, KtInfo::SignDataTypeE type,
            KtInfo::WalletConnectMessageStatusE, QString) {
            ++signals_;
            signedBytes = toSign;
            dataType = type;
            if (walletId.isEmpty())
                std::abort();
        });
    const auto b = QObject::connect(&engine, &WalletConnectBase::sendTransactionRequest, &engine,
        [&](QVariant, QString, KtInfo::WalletTypeE, QByteArray) { ++signals_; });
    for (KtInfo::WalletTypeE type : {KtInfo::WT_ethereum, KtInfo::WT_solana, KtInfo::WT_tron}) {
        signals_ = 0;
        const bool handled = engine.dispatchRequest(1, QStringLiteral("topic"), type, method, params);
        if (handled != (signals_ == 1) || signals_ > 1 || handled != engine.isRequestWaiting())
            std::abort();
        if (handled != (engine.lastRefusal() == WalletConnectBase::RequestRefusalE::None))
            std::abort();
        if (handled && dataType == KtInfo::SDT_Eip712 && signedBytes.size() != 64)
            std::abort();
        // A second request waits for the first one's answer.
        if (handled
            && (engine.dispatchRequest(2, QStringLiteral("topic"), type, method, params)
                || engine.lastRefusal() != WalletConnectBase::RequestRefusalE::Busy))
            std::abort();
        engine.signDataReply(1, QStringLiteral("topic"), type, QByteArray());
    }
    QObject::disconnect(a);
    QObject::disconnect(b);
    return 0;
}
