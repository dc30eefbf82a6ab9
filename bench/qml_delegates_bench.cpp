// Creating the interface's common controls as list delegates: 500 of ours (the regular text style,
// the crypto value text, the click area, the tooltip) beside 500 of the Qt Quick items they are built
// on (Text in the same face and colour, the amount type, MouseArea, ToolTip), each set up as a
// delegate would set it, created and destroyed again. The composition root is the program's, over a temporary profile (its singletons
// are what our controls read). Run it with QT_QPA_PLATFORM=offscreen or under xvfb-run -a.
#include "QuickRootBench.h"
#include "Ratio.h"

#include "application/TamberLibData.h"
#include "support/TemporaryProfile.h"

#include <QApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QUrl>

#include <cstdio>
#include <memory>

void qml_register_types_com_halvern_kettara();

namespace {

constexpr int kDelegates = 500;

// One delegate of each kind: ours first, then the reference, set up alike.
struct Kind {
    const char *name;
    const char *ours;
    const char *reference;
};

const Kind kKinds[] = {
    { "Text", "VorevOvov { text: \"Balance \" + index; pixelSize: 14 }",
      "Text { text: \"Balance \" + index; font.pixelSize: 14; font.family: Style.monte.font.family; color: Colors.white }" },
    { "Value", "Item { KtValueCrypto { id: v; number64: index * 1000 } property string shown: v.stringMinFormatted }",
      "Item { KtValue { id: v; number64: index * 1000 } property string shown: v.string }" },
    { "Clickable", "Rectangle { width: 40; height: 20; MakeClickable { onClicked: {} } }",
      "Rectangle { width: 40; height: 20; MouseArea { anchors.fill: parent; hoverEnabled: true; onClicked: {} } }" },
    { "Tooltip", "Rectangle { id: r; width: 40; height: 20; KtTooltip { anchorTo: r; context: \"Copy\"; direction: topDirection } }",
      "Rectangle { id: r; width: 40; height: 20; ToolTip { parent: r; text: \"Copy\"; y: -height - 10 } }" },
};

struct Bench : kbench::QuickRootBench {
    std::unique_ptr<QQuickItem> parent;
    std::vector<std::unique_ptr<QQmlComponent>> ours;
    std::vector<std::unique_ptr<QQmlComponent>> references;
};

Bench *bench = nullptr;

std::unique_ptr<QQmlComponent> delegates(const char *delegate)
{
    const QByteArray text = QByteArray("import QtQuick\nimport QtQuick.Controls.Basic\nimport com.halvern.kettara\n"
                                       "Item { Repeater { model: ") +
        QByteArray::number(kDelegates) + " ; delegate: " + delegate + " } }\n";
    auto component = std::make_unique<QQmlComponent>(bench->engine.get());
    component->setData(text, QUrl(QStringLiteral("qrc:/bench/Delegates.qml")));
    if (!component->isReady()) {
        std::fprintf(stderr, "%s\n", qPrintable(component->errorString()));
        std::exit(1);
    }
    return component;
}

void create(benchmark::State &state, QQmlComponent *component)
{
    for (auto _ : state) {
        std::unique_ptr<QObject> object(component->create());
        if (!object) {
            state.SkipWithError("not created");
            break;
        }
        qobject_cast<QQuickItem *>(object.get())->setParentItem(bench->parent.get());
        QCoreApplication::processEvents();
    }
}

void Ours(benchmark::State &state)
{
    create(state, bench->ours[size_t(state.range(0))].get());
}

void Reference(benchmark::State &state)
{
    create(state, bench->references[size_t(state.range(0))].get());
}

} // namespace

// One pair per kind: the argument is the kind's place in kKinds.
BENCHMARK(Ours)->DenseRange(0, int(std::size(kKinds)) - 1)->Unit(benchmark::kMillisecond);
BENCHMARK(Reference)->DenseRange(0, int(std::size(kKinds)) - 1)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    auto owned = std::make_unique<Bench>();
    bench = owned.get();
    if (!bench->start(application, &qml_register_types_com_halvern_kettara))
        return 1;
    bench->parent = std::make_unique<QQuickItem>();
    std::printf("kinds:");
    for (size_t i = 0; i < std::size(kKinds); ++i) {
        std::printf(" %zu=%s", i, kKinds[i].name);
        bench->ours.push_back(delegates(kKinds[i].ours));
        bench->references.push_back(delegates(kKinds[i].reference));
    }
    std::printf(" (%d delegates each)\n", kDelegates);

    benchmark::Initialize(&argc, argv);
    kbench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    bench->ours.clear();
    bench->references.clear();
    bench->parent.reset();
    bench->stop();
    return 0;
}
