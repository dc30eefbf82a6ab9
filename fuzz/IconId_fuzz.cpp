// Icon ids come from the interface's texts and themes and end up inside SVG text. Whatever the
// id: a colour that is taken is "#" with six lower-case hexadecimal digits or a name of letters
// (nothing that could leave an attribute), with an opacity from 0.000 to 1.000; and a request
// for the id answers, null or of the asked-for size.
#include "application/KtImageProviders.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

struct Icons
{
    Icons()
    {
        static int argc = 1;
        static char name[] = "fuzz";
        static char *argv[] = { name, nullptr };
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = new QGuiApplication(argc, argv);
        const QByteArray svg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 4">)"
                               R"(<rect width="4" height="4" fill="#fff" stroke="#fff"/></svg>)";
        for (const char *file : { "/btc.svg", "/usdt.svg", "/token_only.svg" }) {
            QFile out(dir.path() + file);
            if (!out.open(QIODevice::WriteOnly) || out.write(svg) != svg.size())
                std::abort();
        }
    }
    QGuiApplication *app = nullptr;
    QTemporaryDir dir;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Icons icons;
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    QString color;
    QString opacity;
    if (iconColor(text, &color, &opacity)) {
        const bool hex = color.size() == 7 && color[0] == QLatin1Char('#');
        for (qsizetype i = hex ? 1 : 0; i < color.size(); ++i) {
            const QChar c = color[i];
            const bool digit = c.isDigit() || (c >= QLatin1Char('a') && c <= QLatin1Char('f'));
            const bool letter = c >= QLatin1Char('a') && c <= QLatin1Char('z');
            if (hex ? !digit : !letter)
                std::abort();
        }
        if (!opacity.isEmpty()) {
            bool ok = false;
            const double value = opacity.toDouble(&ok);
            if (!ok || value < 0 || value > 1 || opacity.size() != 5)
                std::abort();
        }
    }
    CryptoImageProvider provider(icons.dir.path() + QLatin1Char('/'), true);
    QSize reported;
    const QImage image = provider.requestImage(text, &reported, QSize(8, 8));
    if (!image.isNull() && (image.size() != QSize(8, 8) || reported != QSize(8, 8)))
        std::abort();
    return 0;
}
