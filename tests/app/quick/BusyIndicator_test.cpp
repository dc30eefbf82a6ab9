// The busy indicator: where its ten dots go, which of them are filled over the two-second cycle,
// when a scene-graph node exists, how the cycle's position survives a stop, when it is held out of
// sight, that it takes no steps while its window is hidden or minimized, and how it looks.

#include "support/ProgramTesting.h"

#include "quick/KtQuickBusyIndicator.h"
#include "quick/KtQuickBusyIndicatorNode.h"

#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qsgadaptationlayer_p.h>

#include <QGuiApplication>
#include <QQuickWindow>
#include <QSGGeometry>
#include <QtTest>

#include <memory>

namespace {

// Exposes the node's frame step, which the render loop calls before each frame.
class ProbeNode : public KtQuickBusyIndicatorNode {
public:
    using KtQuickBusyIndicatorNode::KtQuickBusyIndicatorNode;
    using KtQuickBusyIndicatorNode::updateCurrentTime;
};

// The highest alpha of any vertex colour of a dot's rectangle node: 0 when neither its fill nor its
// outline shows.
int highestVertexAlpha(QSGNode *transform)
{
    auto *dot = static_cast<QSGGeometryNode *>(transform->firstChild());
    const QSGGeometry *geometry = dot->geometry();
    if (!geometry)
        return 0;
    int offset = 0;
    int colourOffset = -1;
    for (int i = 0; i < geometry->attributeCount(); ++i) {
        const QSGGeometry::Attribute &attribute = geometry->attributes()[i];
        if (attribute.attributeType == QSGGeometry::ColorAttribute)
            colourOffset = offset;
        const int size = attribute.type == QSGGeometry::UnsignedByteType ? 1 : 4;
        offset += attribute.tupleSize * size;
    }
    if (colourOffset < 0)
        return -1;
    int highest = 0;
    const auto *bytes = static_cast<const uchar *>(geometry->vertexData());
    for (int v = 0; v < geometry->vertexCount(); ++v)
        highest = qMax(highest, int(bytes[v * geometry->sizeOfVertex() + colourOffset + 3]));
    return highest;
}

QSGNode *paintNode(QQuickItem *item)
{
    return QQuickItemPrivate::get(item)->paintNode;
}

// Counts the timer events an object is sent: the spinner's steps.
class TimerEvents : public QObject {
public:
    explicit TimerEvents(QObject *watched) { watched->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Timer)
            ++count;
        return false;
    }
};

} // namespace

class BusyIndicatorTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void geometry_data();
    void geometry();
    void litDots_data();
    void litDots();
    void frameStepColoursTheDots();
    void nodeOnlyWhileShownWithArea();
    void timeKeptOverStopAndStart();
    void framesOnlyAtSteps();
    void runningReadsEffectiveVisibility();
    void heldUnderCover_data();
    void heldUnderCover();
    void heldDrawsNothingAndGoesOn();
    void stillDotsAllFilledWithoutFrames();
    void stepsStopWhileTheWindowIsOutOfSight_data();
    void stepsStopWhileTheWindowIsOutOfSight();
    void looksLikeDotsOnACircle();

private:
    std::unique_ptr<QQuickWindow> window_;
    KtQuickBusyIndicator *item_ = nullptr;
    bool renderFrame();
};

void BusyIndicatorTest::initTestCase()
{
    // The scene graph runs on the test's thread, so paint nodes can be looked at between frames.
    qputenv("QSG_RENDER_LOOP", "basic");
}

void BusyIndicatorTest::init()
{
    window_ = std::make_unique<QQuickWindow>();
    window_->resize(160, 160);
    window_->setColor(Qt::black);
    item_ = new KtQuickBusyIndicator(window_->contentItem());
    item_->setSize(QSizeF(96, 96));
    item_->setPosition(QPointF(32, 32));
    item_->setPen(QColor(255, 0, 0));
    item_->setFill(Qt::white);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void BusyIndicatorTest::cleanup()
{
    KtQuickBusyIndicator::setDotsStill(false);
    window_.reset();
    item_ = nullptr;
}

bool BusyIndicatorTest::renderFrame()
{
    QSignalSpy swapped(window_.get(), &QQuickWindow::frameSwapped);
    window_->update();
    return swapped.wait(2000);
}

void BusyIndicatorTest::geometry_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<int>("radius");
    QTest::addColumn<double>("distance");
    QTest::addColumn<QPointF>("centre0");
    QTest::addColumn<QPointF>("centre5");

    QTest::newRow("48") << 48.0 << 48.0 << 4 << 20.0 << QPointF(24, 4) << QPointF(24, 44);
    QTest::newRow("100x40") << 100.0 << 40.0 << 3 << 17.0 << QPointF(50, 3) << QPointF(50, 37);
    QTest::newRow("40x100") << 40.0 << 100.0 << 3 << 17.0 << QPointF(20, 33) << QPointF(20, 67);
    QTest::newRow("11") << 11.0 << 11.0 << 0 << 5.5 << QPointF(5.5, 0) << QPointF(5.5, 11);
}

void BusyIndicatorTest::geometry()
{
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(int, radius);
    QFETCH(double, distance);
    QFETCH(QPointF, centre0);
    QFETCH(QPointF, centre5);

    const auto g = KtQuickBusyIndicatorNode::geometry(width, height);
    QCOMPARE(g.radius, radius);
    QCOMPARE(g.distance, distance);
    QCOMPARE(g.topLeft.size(), 10);
    const QPointF toCentre(radius, radius);
    const auto near = [](QPointF a, QPointF b) { return qAbs(a.x() - b.x()) < 1e-9 && qAbs(a.y() - b.y()) < 1e-9; };
    QVERIFY(near(g.topLeft[0] + toCentre, centre0));
    QVERIFY(near(g.topLeft[5] + toCentre, centre5));
    // Clockwise on screen: dot 1 is right of the top, dot 9 left of it; all on the circle.
    QVERIFY(g.topLeft[1].x() > g.topLeft[0].x());
    QVERIFY(g.topLeft[9].x() < g.topLeft[0].x());
    const QPointF centre(width / 2, height / 2);
    for (const QPointF &topLeft : g.topLeft) {
        const QPointF d = topLeft + toCentre - centre;
        QVERIFY(qAbs(std::hypot(d.x(), d.y()) - distance) < 1e-9);
    }
}

void BusyIndicatorTest::litDots_data()
{
    QTest::addColumn<int>("time");
    QTest::addColumn<QList<int>>("lit");

    QTest::newRow("0") << 0 << QList<int>{};
    QTest::newRow("150") << 150 << QList<int>{0, 1};
    QTest::newRow("1000") << 1000 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    QTest::newRow("1250") << 1250 << QList<int>{3, 4, 5, 6, 7, 8, 9};
    QTest::newRow("1950") << 1950 << QList<int>{};
}

void BusyIndicatorTest::litDots()
{
    QFETCH(int, time);
    QFETCH(QList<int>, lit);
    QList<int> got;
    for (int i = 0; i < 10; ++i) {
        if (KtQuickBusyIndicatorNode::isLit(i, time))
            got.append(i);
    }
    QCOMPARE(got, lit);
}

void BusyIndicatorTest::frameStepColoursTheDots()
{
    // Only the fill shows: a dot's vertices carry colour exactly when it is lit.
    item_->setPen(Qt::transparent);
    ProbeNode node(item_);
    node.sync(item_);
    const QList<std::pair<int, QList<int>>> cases = {
        {150, {0, 1}}, {1000, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}}, {1250, {3, 4, 5, 6, 7, 8, 9}}, {1950, {}}};
    for (const auto &[time, lit] : cases) {
        node.updateCurrentTime(time);
        QList<int> got;
        QSGNode *transform = node.firstChild();
        for (int i = 0; transform; ++i, transform = transform->nextSibling()) {
            const int alpha = highestVertexAlpha(transform);
            QVERIFY2(alpha >= 0, "the rectangle node has no vertex colours");
            if (alpha > 0)
                got.append(i);
        }
        QCOMPARE(node.childCount(), 10);
        QVERIFY2(got == lit, qPrintable(QString::number(time)));
    }
}

void BusyIndicatorTest::nodeOnlyWhileShownWithArea()
{
    item_->setRunning(true);
    QVERIFY(renderFrame());
    QVERIFY(paintNode(item_));

    item_->setWidth(0);
    QVERIFY(renderFrame());
    QVERIFY(!paintNode(item_));
    item_->setWidth(96);
    QVERIFY(renderFrame());
    QVERIFY(paintNode(item_));

    item_->setRunning(false);
    QVERIFY(!item_->isVisible());
    QVERIFY(renderFrame());
    QVERIFY(!paintNode(item_));
}

void BusyIndicatorTest::timeKeptOverStopAndStart()
{
    item_->setRunning(true);
    QVERIFY(renderFrame());
    auto *node = static_cast<KtQuickBusyIndicatorNode *>(paintNode(item_));
    QVERIFY(node);
    QVERIFY(node->isRunning());
    QTRY_VERIFY(node->currentTime() >= 300);

    item_->setRunning(false);
    QVERIFY(renderFrame());
    const int saved = item_->savedTime();
    QVERIFY2(saved >= 300, qPrintable(QString::number(saved)));

    item_->setRunning(true);
    QVERIFY(renderFrame());
    node = static_cast<KtQuickBusyIndicatorNode *>(paintNode(item_));
    QVERIFY(node);
    QVERIFY(node->currentTime() >= saved);

    // A hidden update without a node starts the next cycle from the beginning.
    item_->setRunning(false);
    QVERIFY(renderFrame());
    QVERIFY(item_->savedTime() >= saved);
    item_->setPen(Qt::green);
    QVERIFY(renderFrame());
    QCOMPARE(item_->savedTime(), 0);
}

// Turning, the spinner asks the window for a frame at each step of its dots only (ten a second, where
// the window drew one after another before), and each such frame shows the next step.
void BusyIndicatorTest::framesOnlyAtSteps()
{
    item_->setRunning(true);
    QVERIFY(renderFrame());
    QList<int> steps;
    const QMetaObject::Connection counting = connect(window_.get(), &QQuickWindow::frameSwapped, this, [&] {
        if (auto* node = static_cast<KtQuickBusyIndicatorNode*>(paintNode(item_)))
            steps.append(node->currentTime() / KtQuickBusyIndicatorNode::StepMs);
    });
    QTest::qWait(1000);
    disconnect(counting);
    const QString seen = QString::number(steps.size()) + " frames";
    QVERIFY2(steps.size() >= 3 && steps.size() <= 12, qPrintable(seen));
    for (int i = 1; i < steps.size(); ++i)
        QVERIFY2(steps.at(i) != steps.at(i - 1), qPrintable(seen));
}

void BusyIndicatorTest::stillDotsAllFilledWithoutFrames()
{
    // Held still, a new node keeps no clock of its own, shows every dot filled, and the window draws
    // no frame for it once it is up; its users' running and visibility are as before.
    KtQuickBusyIndicator::setDotsStill(true);
    item_->setPen(Qt::transparent);
    // The item starts out shown, with a turning node from the first frame: gone once it is hidden.
    item_->setVisible(false);
    QVERIFY(renderFrame());
    QVERIFY(!paintNode(item_));
    item_->setRunning(true);
    QVERIFY(item_->isRunning());
    QVERIFY(renderFrame());
    auto *node = static_cast<KtQuickBusyIndicatorNode *>(paintNode(item_));
    QVERIFY(node);
    QVERIFY(!node->isRunning());
    int filled = 0;
    for (QSGNode *transform = node->firstChild(); transform; transform = transform->nextSibling())
        filled += highestVertexAlpha(transform) > 0 ? 1 : 0;
    QCOMPARE(filled, int(KtQuickBusyIndicatorNode::DotCount));
    QSignalSpy swapped(window_.get(), &QQuickWindow::frameSwapped);
    QVERIFY(!swapped.wait(500));

    // Turning again, the next node runs its cycle.
    KtQuickBusyIndicator::setDotsStill(false);
    item_->setRunning(false);
    QVERIFY(renderFrame());
    item_->setRunning(true);
    QVERIFY(renderFrame());
    node = static_cast<KtQuickBusyIndicatorNode *>(paintNode(item_));
    QVERIFY(node);
    QVERIFY(node->isRunning());
    QTRY_VERIFY(node->currentTime() > 0);
}

void BusyIndicatorTest::runningReadsEffectiveVisibility()
{
    QSignalSpy changed(item_, &KtQuickBusyIndicator::runningChanged);
    window_->contentItem()->setVisible(false);
    item_->setRunning(true);
    QCOMPARE(changed.count(), 1);
    QVERIFY(!item_->isRunning());
    window_->contentItem()->setVisible(true);
    QVERIFY(item_->isRunning());
    item_->setRunning(true);
    QCOMPARE(changed.count(), 1);

    // Fading out while stopped hides it; while running it stays.
    item_->setOpacity(0);
    QVERIFY(item_->isVisible());
    item_->setRunning(false);
    item_->setVisible(true);
    item_->setOpacity(0.5);
    item_->setOpacity(0);
    QVERIFY(!item_->isVisible());
}

void BusyIndicatorTest::heldUnderCover_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<double>("z");
    QTest::addColumn<bool>("held");

    QTest::newRow("sibling made later") << "sibling" << 0.0 << true;
    QTest::newRow("sibling stacked below") << "sibling" << -1.0 << false;
    QTest::newRow("inside a later sibling") << "nested" << 0.0 << true;
    QTest::newRow("inside a sibling stacked below") << "nested" << -1.0 << false;
    QTest::newRow("its own ancestor") << "ancestor" << 0.0 << false;
    QTest::newRow("inside the spinner") << "child" << 0.0 << false;
    QTest::newRow("another window") << "window" << 0.0 << false;
}

// Held only while the cover is drawn above it in its own window.
void BusyIndicatorTest::heldUnderCover()
{
    QFETCH(QString, where);
    QFETCH(double, z);
    QFETCH(bool, held);

    QQuickWindow other;
    QQuickItem *root = window_->contentItem();
    QQuickItem *cover = nullptr;
    if (where == "sibling") {
        cover = new QQuickItem(root);
    } else if (where == "nested") {
        cover = new QQuickItem(new QQuickItem(root));
        cover->parentItem()->setZ(z);
    } else if (where == "ancestor") {
        cover = root;
    } else if (where == "child") {
        cover = new QQuickItem(item_);
    } else {
        cover = new QQuickItem(other.contentItem());
    }
    if (where == "sibling")
        cover->setZ(z);
    QSignalSpy changed(item_, &KtQuickBusyIndicator::heldChanged);
    item_->setCoveredBy(cover);
    QCOMPARE(item_->isHeld(), held);
    QCOMPARE(changed.count(), held ? 1 : 0);
    item_->setCoveredBy(nullptr);
    QVERIFY(!item_->isHeld());
}

// Held, under a cover or a fully transparent item, the spinner has no node and the window draws no
// frames for it; freed, it goes on from where it was.
void BusyIndicatorTest::heldDrawsNothingAndGoesOn()
{
    auto *holder = new QQuickItem(window_->contentItem());
    item_->setParentItem(holder);
    item_->setRunning(true);
    QVERIFY(renderFrame());
    QTRY_VERIFY(static_cast<KtQuickBusyIndicatorNode *>(paintNode(item_))->currentTime() >= 300);

    auto *cover = new QQuickItem(window_->contentItem());
    item_->setCoveredBy(cover);
    QVERIFY(item_->isHeld());
    QVERIFY(renderFrame());
    QVERIFY(!paintNode(item_));
    const int saved = item_->savedTime();
    QVERIFY2(saved >= 300, qPrintable(QString::number(saved)));
    QSignalSpy swapped(window_.get(), &QQuickWindow::frameSwapped);
    QVERIFY(!swapped.wait(500));
    QVERIFY(item_->isRunning());

    // The cover gone (destroyed), it turns again from where it stopped.
    delete cover;
    QCOMPARE(item_->coveredBy(), nullptr);
    QVERIFY(!item_->isHeld());
    QVERIFY(renderFrame());
    auto *node = static_cast<KtQuickBusyIndicatorNode *>(paintNode(item_));
    QVERIFY(node);
    QVERIFY(node->isRunning());
    QVERIFY(node->currentTime() >= saved);

    // Under a fully transparent ancestor, and one it is moved under, it is held too.
    holder->setOpacity(0);
    QVERIFY(item_->isHeld());
    QVERIFY(renderFrame());
    QVERIFY(!paintNode(item_));
    holder->setOpacity(0.5);
    QVERIFY(!item_->isHeld());
    auto *clear = new QQuickItem(window_->contentItem());
    clear->setOpacity(0);
    holder->setParentItem(clear);
    QVERIFY(item_->isHeld());
    clear->setOpacity(1);
    QVERIFY(!item_->isHeld());
    QVERIFY(renderFrame());
    QVERIFY(paintNode(item_));
}

void BusyIndicatorTest::stepsStopWhileTheWindowIsOutOfSight_data()
{
    QTest::addColumn<bool>("minimized");
    QTest::newRow("hidden") << false;
    QTest::newRow("minimized") << true;
}

void BusyIndicatorTest::stepsStopWhileTheWindowIsOutOfSight()
{
    // A turning spinner in a window that is hidden or minimized takes no steps (no timer runs for
    // it) and goes on turning once the window is shown again; it stays running throughout.
    QFETCH(bool, minimized);
    TimerEvents steps(item_);
    item_->setRunning(true);
    QVERIFY(renderFrame());
    QTRY_VERIFY(steps.count >= 3);

    if (minimized)
        window_->showMinimized();
    else
        window_->hide();
    QCOMPARE(window_->visibility(), minimized ? QWindow::Minimized : QWindow::Hidden);
    QCoreApplication::processEvents();
    steps.count = 0;
    QTest::qWait(700);
    QCOMPARE(steps.count, 0);
    QVERIFY(item_->isRunning());

    window_->showNormal();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    QTRY_VERIFY(steps.count >= 3);
    QVERIFY(item_->isRunning());
}

void BusyIndicatorTest::looksLikeDotsOnACircle()
{
    item_->setRunning(true);
    QVERIFY(renderFrame());
    QTest::qWait(600);
    const QImage image = window_->grabWindow();
    QVERIFY(!ktest::saveScreenshot(image, "busy-indicator").isEmpty());

    // The 96-pixel item at (32, 32): dots of radius 8 whose centres lie 40 from (80, 80).
    const auto reddish = [](QColor c) { return c.red() > 100 && c.green() < 90 && c.blue() < 90; };
    const auto outlineSeen = [&](QPointF centre) {
        for (int dx = -8; dx <= -6; ++dx) {
            if (reddish(image.pixelColor(QPoint(int(centre.x()) + dx, int(centre.y())))))
                return true;
        }
        return false;
    };
    QVERIFY2(outlineSeen(QPointF(80, 40)), "dot 0's outline");
    QVERIFY2(outlineSeen(QPointF(80, 120)), "dot 5's outline");
    QCOMPARE(image.pixelColor(80, 80), QColor(Qt::black));
    QCOMPARE(image.pixelColor(80, 60), QColor(Qt::black));
}

QTEST_MAIN(BusyIndicatorTest)
#include "BusyIndicator_test.moc"
