// The stake-pool screen over 3,000 pools (the members of StakePoolList_bench's body, as the currency
// model's rows) as a user meets it: a search up to the next frame, and frames while flicking its list,
// each beside a plain ListView of the same five cells over a QSortFilterProxyModel with one
// precompiled expression over the same four roles (identifier, name, hash, description). The
// composition root is the program's, over a temporary profile. Run it under xvfb-run -a (the frames
// are Mesa's), Release.
#include "FrameScroll.h"
#include "QuickRootBench.h"
#include "Ratio.h"

#include "application/TamberLibData.h"
#include "models/KtStakePools.h"

#include <QApplication>
#include <QMetaObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSortFilterProxyModel>

#include <chrono>
#include <cstdio>
#include <memory>

void qml_register_types_com_halvern_kettara();

namespace {

constexpr int kRows = 3000;

// The reference filter: one expression, compiled when the pattern is set, over four roles.
class ReferenceProxy : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    void setPattern(const QString& pattern)
    {
        expression_ = QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption);
        invalidateFilter();
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override
    {
        const QModelIndex index = sourceModel()->index(row, 0, parent);
        for (const int role : { KtStakePools::IdRole, KtStakePools::NameRole, KtStakePools::HashRole,
                 KtStakePools::DescriptionRole }) {
            if (expression_.match(index.data(role).toString()).hasMatch())
                return true;
        }
        return false;
    }

private:
    QRegularExpression expression_;
};

kbench::QuickRootBench* bench = nullptr;
KtStakePools* pools = nullptr;
ReferenceProxy* plainProxy = nullptr;

// The pools, and the plain side's proxy of them, made once; both go with the engine.
void fillPools()
{
    if (pools)
        return;
    pools = new KtStakePools(KtInfo::WT_cardano, bench->engine.get());
    QList<KtInfo::stakePoolInfoS> rows;
    rows.reserve(kRows);
    for (int i = 0; i < kRows; ++i) {
        KtInfo::stakePoolInfoS pool;
        pool.id = QStringLiteral("pool1%1").arg(i);
        pool.name = QStringLiteral("Pool %1").arg(i);
        pool.description = QStringLiteral("A stake pool with a description of some length");
        pool.ticker = QStringLiteral("PL");
        pool.hash = QStringLiteral("0f292fcaa02b8b2f9b3c8f9fd8e0bb21abedb692a6d5058df3ef2735");
        pool.fixedCost = 340000000;
        pool.margin = 3;
        pool.pledge = 100000000000;
        pool.activeStake = 123456789012;
        pool.saturationLevel = 77 + quint64(i);
        rows.append(pool);
    }
    pools->appendRecords(rows);
    plainProxy = new ReferenceProxy(bench->engine.get());
    plainProxy->setSourceModel(pools);
    plainProxy->setDynamicSortFilter(true);
    bench->engine->rootContext()->setContextProperty(QStringLiteral("pools"), pools);
    bench->engine->rootContext()->setContextProperty(QStringLiteral("plainProxy"), plainProxy);
}

std::unique_ptr<QQuickWindow> window(const char* content)
{
    const QByteArray text
        = QByteArray("import QtQuick\nimport com.halvern.kettara\n"
                     "Window { width: 1600; height: 1000; visible: true; color: Colors.bg\n")
        + content + " }\n";
    return kbench::createWindow(bench->engine.get(), text, QStringLiteral("qrc:/bench/StakePoolList.qml"));
}

const char* const kOurs
    = "  BigStakePoolList { objectName: \"screen\"; anchors.fill: parent; anchors.margins: 20\n"
      "    Component.onCompleted: { Globals.selectedCurencyStakePoolData = pools;"
      " Globals.selectedCurencyStakePoolEpoch = 500 } }\n";

// Rows of the screen's size with its five cells.
const char* const kPlain
    = "  ListView { objectName: \"plainList\"; x: 20; y: 200; width: 1560; height: 780; clip: true\n"
      "    spacing: 5; cacheBuffer: 360; model: plainProxy\n"
      "    delegate: Rectangle { width: 1545; height: 45; radius: 5; color: Colors.listViewBG\n"
      "      Row { anchors.fill: parent; anchors.leftMargin: 25; spacing: 10\n"
      "        Column { width: 499\n"
      "          Text { text: model.id; color: Colors.menuMouseHover; font.pixelSize: 12 }\n"
      "          Text { text: hash; color: Colors.transactionAmount; font.pixelSize: 10 } }\n"
      "        Column { width: 561\n"
      "          Text { text: name; color: Colors.menuMouseHover; font.pixelSize: 10 }\n"
      "          Text { text: description; color: Colors.transactionAmount; font.pixelSize: 10 } }\n"
      "        Text { width: 124; height: 45; text: fixedCost / 1000000 + \" ADA\"; horizontalAlignment: "
      "Text.AlignRight;"
      " verticalAlignment: Text.AlignVCenter; color: Colors.transactionDarkText; font.pixelSize: 12 }\n"
      "        Text { width: 124; height: 45; text: (margin / 1000).toFixed(2) + \" %\"; "
      "horizontalAlignment: Text.AlignRight;"
      " verticalAlignment: Text.AlignVCenter; color: Colors.transactionDarkText; font.pixelSize: 12 }\n"
      "        Text { width: 124; height: 45; text: (saturationLevel / 1000).toFixed(2) + \" %\";"
      " horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter;"
      " color: Colors.transactionDarkText; font.pixelSize: 12 } } } }\n";

void OursListFlick(benchmark::State& state)
{
    fillPools();
    auto shown = window(kOurs);
    kbench::scrollFrames(state, shown.get(), kbench::itemOfClass(shown.get(), "QQuickListView"));
}

void ReferenceListFlick(benchmark::State& state)
{
    fillPools();
    auto shown = window(kPlain);
    kbench::scrollFrames(state, shown.get(), kbench::itemOfClass(shown.get(), "QQuickListView"));
}

// The screen's own rebuild of its filter (what its search field calls once the typing rests).
void OursSearch(benchmark::State& state)
{
    fillPools();
    auto shown = window(kOurs);
    QObject* screen = kbench::namedObject(shown.get(), "screen");
    kbench::searchFrames(state, shown.get(), QStringLiteral("pool 1"), [screen](const QString& phrase) {
        QMetaObject::invokeMethod(screen, "onAnyFilterParameterChanged", Q_ARG(QVariant, phrase));
    });
}

void ReferenceSearch(benchmark::State& state)
{
    fillPools();
    auto shown = window(kPlain);
    kbench::searchFrames(state, shown.get(), QStringLiteral("pool 1"),
        [](const QString& phrase) { plainProxy->setPattern(phrase); });
}

} // namespace

BENCHMARK(OursListFlick)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(ReferenceListFlick)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(OursSearch)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK(ReferenceSearch)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(100);

int main(int argc, char** argv)
{
    return kbench::runOverQuickRoot(argc, argv, &qml_register_types_com_halvern_kettara, &bench);
}
