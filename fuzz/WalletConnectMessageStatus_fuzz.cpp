// Messages a dApp asks to sign, checked for text and the sign-in layout against the dApp's
// address: bytes with a zero byte or invalid UTF-8 are never shown as text, and text without the
// sign-in phrase is always ordinary.
#include "FuzzWalletConnect.h"
#include "walletconnect/WalletConnectBase.h"

#include <QStringDecoder>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzEngine &engine = fuzzEngine();
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    // The first line also serves as the dApp's address and its verified origin.
    const QString firstLine = QString::fromUtf8(bytes.left(bytes.indexOf('\n')));
    for (const auto &[peer, origin] : {std::pair{QStringLiteral("https://app.example"), QString()},
             std::pair{firstLine, QString()}, std::pair{firstLine, QStringLiteral("https://app.example")}}) {
        engine.setPeer(peer, origin);
        const KtInfo::WalletConnectMessageStatusE status = engine.messageStatus(bytes);
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = decoder.decode(bytes);
        const bool nonText = bytes.contains('\0') || decoder.hasError() || text.contains(QChar(QChar::ReplacementCharacter));
        if ((status == KtInfo::WCMS_NonText) != nonText)
            std::abort();
        if (!nonText && !text.contains(QLatin1String("wants you to sign in with your Ethereum account"))
            && status != KtInfo::WCMS_Normal)
            std::abort();
    }
    engine.setPeer(QStringLiteral("https://app.example"), QString());
    return 0;
}
