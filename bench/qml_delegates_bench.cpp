// Creating the interface's common controls as list delegates: 500 of ours (the regular text style,
// the crypto value text, the click area, the tooltip) beside 500 of the Qt Quick items they are built
// on (Text, the amount type, MouseArea, ToolTip), each set up as a delegate would set it to look and
// behave as ours does: the text in the same face, zoom-scaled size, plain format, rendering and
// colour; the amount with the selected currency's multiplier, at most 8 decimals, trimmed, and the
// less-than text of an amount too small to show; the area with the pointing hand while it can be
// clicked and composed events passed on; the tooltip in our box, text face, colour and format, laid
// out only while shown, centred above its anchor. Each is created and destroyed again. The
// composition root is the program's, over a temporary profile (its singletons are what our controls
// read), with a currency of 8 places selected. Run it with QT_QPA_PLATFORM=offscreen or under
// xvfb-run -a.
#include "QuickRootBench.h"
#include "Ratio.h"

#include "application/TamberLibData.h"
#include "support/TemporaryProfile.h"

#include <QApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QStringList>
#include <QVariant>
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
    // Properties of the delegate that show ours and the reference alike (comma-separated).
    const char *shownAlike;
};

const Kind kKinds[] = {
    { "Text", "VorevOvov { text: \"Balance \" + index; pixelSize: 14 }",
      "Text { text: \"Balance \" + index; font.family: Style.monte.font.family;"
      " font.pixelSize: Math.trunc(14 * Globals.pixelScaleFactor); textFormat: Text.PlainText;"
      " renderType: Text.NativeRendering; renderTypeQuality: Text.VeryHighRenderTypeQuality; color: Colors.white }",
      "text,font,color,textFormat,renderType,renderTypeQuality,implicitWidth" },
    { "Value", "Item { KtValueCrypto { id: v; number64: index * 1000 } property string shown: v.stringMinFormatted }",
      "Item { KtValue { id: v; number64: index * 1000; multiplier: Globals.selectedWalletMultiplier;"
      " decimals: Math.min(8, multPlaces); trim: true }"
      " property string shown: v.isCutMsd && v.number64 > 0"
      " ? \"&lt;0\" + Globals.localizedDecimal + \"0\".repeat(v.decimals - 1) + \"1\" : v.string }",
      "shown" },
    { "Clickable", "Rectangle { width: 40; height: 20; MakeClickable { onClicked: {} } }",
      "Rectangle { width: 40; height: 20; MouseArea { anchors.fill: parent; hoverEnabled: true;"
      " propagateComposedEvents: true; cursorShape: containsMouse && enabled ? Qt.PointingHandCursor : Qt.ArrowCursor;"
      " onClicked: {} } }",
      "" },
    { "Tooltip", "Rectangle { id: r; width: 40; height: 20; KtTooltip { anchorTo: r; context: \"Copy\"; direction: topDirection } }",
      "Rectangle { id: r; width: 40; height: 20; ToolTip { id: t; parent: r; text: \"Copy\"; delay: -1; z: 1000;"
      " margins: 6; padding: 6; x: visible ? Math.round(r.width / 2 - width / 2) : 0; y: visible ? Math.round(-height - 10) : 0;"
      " contentItem: Text { text: t.visible ? t.text : \"\"; textFormat: t.visible ? Text.MarkdownText : Text.PlainText;"
      " font.family: Style.monteMedium.font.family; font.pixelSize: Math.trunc(12 * Globals.pixelScaleFactor);"
      " renderType: Text.NativeRendering; renderTypeQuality: Text.VeryHighRenderTypeQuality; color: Colors.toolTipText }"
      " background: Rectangle { color: Colors.toolTipBG; radius: 7 } } }",
      "" },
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

// The delegates of ours and of the reference show the same (the properties the kind names, delegate
// by delegate); false, with the first difference on standard error, when they do not.
bool shownAlike(const Kind &kind, QQmlComponent *ours, QQmlComponent *reference)
{
    const QStringList names = QString::fromLatin1(kind.shownAlike).split(u',', Qt::SkipEmptyParts);
    if (names.isEmpty())
        return true;
    std::unique_ptr<QObject> oursRoot(ours->create());
    std::unique_ptr<QObject> referenceRoot(reference->create());
    const auto delegatesOf = [](QObject *root) {
        QList<QQuickItem *> items = qobject_cast<QQuickItem *>(root)->childItems();
        items.removeIf([](QQuickItem *item) { return !item->inherits("QQuickItem") || item->inherits("QQuickRepeater"); });
        return items;
    };
    const QList<QQuickItem *> a = delegatesOf(oursRoot.get());
    const QList<QQuickItem *> b = delegatesOf(referenceRoot.get());
    if (a.size() != kDelegates || b.size() != kDelegates) {
        std::fprintf(stderr, "%s: %lld and %lld delegates\n", kind.name, qlonglong(a.size()), qlonglong(b.size()));
        return false;
    }
    for (int i = 0; i < kDelegates; ++i) {
        for (const QString &name : names) {
            const QVariant x = a[i]->property(qPrintable(name));
            const QVariant y = b[i]->property(qPrintable(name));
            if (!x.isValid() || x != y) {
                std::fprintf(stderr, "%s %d: %s is %s, the reference's %s\n", kind.name, i, qPrintable(name),
                             qPrintable(x.toString()), qPrintable(y.toString()));
                return false;
            }
        }
    }
    return true;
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
    if (!bench->selectEightPlaceCurrency())
        return 1;
    std::printf("kinds:");
    for (size_t i = 0; i < std::size(kKinds); ++i) {
        std::printf(" %zu=%s", i, kKinds[i].name);
        bench->ours.push_back(delegates(kKinds[i].ours));
        bench->references.push_back(delegates(kKinds[i].reference));
        if (!shownAlike(kKinds[i], bench->ours.back().get(), bench->references.back().get()))
            return 1;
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
