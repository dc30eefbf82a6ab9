// Links reach the desktop's handler only through the interface's link opener. Whatever the text: one
// it allows parses as a web or mail address, and a mail address it allows names no attachment; one it
// allows as an https link parses as https with a host and no user part.
#include "OffscreenQml.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QUrl>
#include <QUrlQuery>
#include <QVariant>

#include <cstdlib>
#include <memory>

#if defined(__SANITIZE_ADDRESS__)
#define KT_LEAK_CHECKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KT_LEAK_CHECKS 1
#endif
#endif
#ifdef KT_LEAK_CHECKS
#include <sanitizer/lsan_interface.h>
#endif

void qml_register_types_com_halvern_kettara();

namespace {

struct Opener
{
    Opener()
    {
        app = offscreenApplication(&qml_register_types_com_halvern_kettara);
        engine = std::make_unique<QQmlEngine>();
        engine->addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(engine.get());
        component.setData("import QtQml\nimport com.halvern.kettara\n"
                          "QtObject { function allowed(text) { return LinkOpener.isAllowed(text) }\n"
                          "           function https(text) { return LinkOpener.isHttpsAllowed(text) } }",
                          QUrl(QStringLiteral("qrc:/fuzz/LinkOpenerCaller.qml")));
        caller.reset(component.create());
        if (!caller)
            std::abort();
    }

    bool ask(const char *function, const QString &text) const
    {
        QVariant result;
        if (!QMetaObject::invokeMethod(caller.get(), function, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, text)))
            std::abort();
        return result.toBool();
    }

    bool allowed(const QString &text) const { return ask("allowed", text); }
    bool httpsAllowed(const QString &text) const { return ask("https", text); }

    std::unique_ptr<QGuiApplication> app;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QObject> caller;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Opener opener;
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const bool allowed = opener.allowed(text);
    const bool httpsAllowed = opener.httpsAllowed(text);
#ifdef KT_LEAK_CHECKS
    // The script's string shares the text's buffer and stays in the engine's heap, which leak checks
    // cannot see, until the engine's next collection (scripts/fuzz checks such a target at its exit).
    if (!text.isEmpty())
        __lsan_ignore_object(text.constData());
#endif
    if (httpsAllowed) {
        const QUrl https(text, QUrl::StrictMode);
        if (!https.isValid() || https.scheme() != QLatin1String("https") || https.host().isEmpty()
            || !https.userInfo().isEmpty() || !allowed)
            std::abort();
    }
    if (!allowed)
        return 0;
    const QUrl url(text);
    const QString scheme = url.scheme();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https") && scheme != QLatin1String("mailto"))
        std::abort();
    if (scheme == QLatin1String("mailto")) {
        for (const auto &item : QUrlQuery(url).queryItems(QUrl::FullyDecoded)) {
            const QString key = item.first.trimmed().toLower();
            if (key == QLatin1String("attach") || key == QLatin1String("attachment"))
                std::abort();
        }
    }
    return 0;
}
