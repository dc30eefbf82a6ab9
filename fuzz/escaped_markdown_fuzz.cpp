// Outside text shown in a Markdown text goes through the interface's escapedMarkdown first. Whatever
// the text, a Markdown text edit then reads back the text itself (runs of white space as one blank,
// the ends trimmed; a NUL character as the replacement character, as Markdown reads it), and nothing
// in it makes the engine resolve a URL (no picture, no link target).
#include "OffscreenQml.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QList>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <cstdio>
#include <cstdlib>
#include <memory>

void qml_register_types_com_halvern_kettara();

namespace {

struct UrlRecorder : QQmlAbstractUrlInterceptor {
    QUrl intercept(const QUrl& url, DataType) override
    {
        if (armed)
            seen.append(url);
        return url;
    }

    bool armed = false;
    QList<QUrl> seen;
};

struct Renderer {
    Renderer()
    {
        app = offscreenApplication(&qml_register_types_com_halvern_kettara);
        engine = std::make_unique<QQmlEngine>();
        engine->addImportPath(QStringLiteral("qrc:/"));
        engine->addUrlInterceptor(&recorder);
        QQmlComponent component(engine.get());
        component.setData(
            "import QtQuick\n"
            "import \"qrc:/com/halvern/kettara/gui/Common/markdownEscaping.js\" as MarkdownEscaping\n"
            "TextEdit {\n"
            "    textFormat: TextEdit.MarkdownText\n"
            "    function show(input) {\n"
            "        text = MarkdownEscaping.escapedMarkdown(input)\n"
            "        return getText(0, length)\n"
            "    }\n"
            "}\n",
            QUrl(QStringLiteral("qrc:/fuzz/EscapedMarkdownShower.qml")));
        shower.reset(component.create());
        if (!shower) {
            std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
            std::abort();
        }
    }

    QString show(const QString& text)
    {
        QVariant result;
        recorder.armed = true;
        const bool called = QMetaObject::invokeMethod(
            shower.get(), "show", Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, text));
        QCoreApplication::processEvents();
        recorder.armed = false;
        if (!called)
            std::abort();
        return result.toString();
    }

    UrlRecorder recorder;
    std::unique_ptr<QGuiApplication> app;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QObject> shower;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Renderer renderer;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString shown = renderer.show(text).simplified();
    QString expected = text;
    expected.replace(QChar(0), QChar(QChar::ReplacementCharacter));
    expected = expected.simplified();
    if (shown != expected) {
        std::fprintf(stderr, "shown:    %s\nexpected: %s\n", qPrintable(shown), qPrintable(expected));
        std::abort();
    }
    if (!renderer.recorder.seen.isEmpty()) {
        std::fprintf(stderr, "resolved: %s\n", qPrintable(renderer.recorder.seen.first().toString()));
        std::abort();
    }
    return 0;
}
