// Preloaded into the program under the memory benchmark: it reads lines from the descriptor named
// by KETTARA_COMMAND_FD and answers each on the descriptor KETTARA_REPLY_FD once done ('y', or
// 'n' when the interface is not there). "popups" and "views" do each half of a "tour", which
// opens and closes every popup id the main window registers and shows every view of the left
// menu, as a user going through them would, from the GUI thread, through the interface's own
// Globals singleton (popupGeneric, the popups' hide, switchView). Each popup stays up until its
// show has ended and a frame has been drawn, and each view until a frame has been drawn.
// "gc" collects the QML engine's garbage (to tell what is kept from what is not yet collected).
// With KETTARA_TOUR_COUNTS naming a file, each round appends the live QObjects per class there,
// the way to see what a round leaves behind.

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QJSValue>
#include <QJSValueIterator>
#include <QMetaObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QThread>
#include <QTimer>
#include <QVariant>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <malloc.h>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>
#include <unordered_set>
#include <utility>
#include <vector>

// Qt's object hooks (QtCore's qtHookData: slot 3 is called for each QObject made, 4 for each
// destroyed).
QT_BEGIN_NAMESPACE
extern quintptr Q_CORE_EXPORT qtHookData[];
QT_END_NAMESPACE

namespace {

constexpr int kAddObjectHook = 3;
constexpr int kRemoveObjectHook = 4;

const char* const kViews[] = { "portfolio", "wallets", "transactions", "addresses", "NTFs", "stakingPools",
    "stakedRepsList", "settings" };

// Every live QObject, kept by Qt's object hooks once KETTARA_TOUR_COUNTS is set.
std::mutex liveLock;
std::unordered_set<QObject*>& Live()
{
    static auto* live = new std::unordered_set<QObject*>;
    return *live;
}

void Added(QObject* object)
{
    std::lock_guard lock(liveLock);
    Live().insert(object);
}

void Removed(QObject* object)
{
    std::lock_guard lock(liveLock);
    Live().erase(object);
}

// Appends "round N" and the live objects per class, most numerous first, to KETTARA_TOUR_COUNTS.
void WriteCounts()
{
    const char* path = getenv("KETTARA_TOUR_COUNTS");
    if (!path || !*path)
        return;
    static int round = 0;
    std::map<std::string, int> counts;
    {
        std::lock_guard lock(liveLock);
        for (QObject* object : Live())
            ++counts[object->metaObject()->className()];
    }
    std::vector<std::pair<std::string, int>> sorted(counts.begin(), counts.end());
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    std::ofstream out(path, std::ios::app);
    out << "round " << ++round << "\n";
    // Where the resident memory is: the allocator's heap in use (its main arena and its own
    // mappings), and the process's mappings of 1 MB and more by their resident size.
    const struct mallinfo2 heap = mallinfo2();
    out << "heap-in-use " << (heap.uordblks + heap.hblkhd) / 1000000 << " MB, arena " << heap.arena / 1000000
        << " MB, mmapped " << heap.hblkhd / 1000000 << " MB\n";
    std::ifstream maps("/proc/self/smaps");
    std::string line;
    std::map<long, int> bySize;
    while (std::getline(maps, line)) {
        if (line.rfind("Rss:", 0) != 0)
            continue;
        const long kb = std::stol(line.substr(4));
        if (kb >= 1024)
            ++bySize[kb / 1024];
    }
    for (const auto& [mb, count] : bySize)
        out << "maps " << count << " x " << mb << " MB\n";
    for (const auto& [name, count] : sorted)
        out << count << " " << name << "\n";
}

// Lets the interface run for ms (animations, loaders, deferred deletes).
void Settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Runs the event loop until the object emits signal (a SIGNAL() text) or ms have passed; true when
// the signal came.
bool WaitForSignal(QObject* object, const char* signal, int ms)
{
    if (!object)
        return false;
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&loop] { loop.exit(1); });
    QObject::connect(object, signal, &loop, SLOT(quit()));
    deadline.start(ms);
    return loop.exec() == 0;
}

// Counts the frames the window shows from its making on.
class FrameCounter {
public:
    explicit FrameCounter(QQuickWindow* window)
        : window_(window)
    {
        if (window_)
            connection_ = QObject::connect(window_, &QQuickWindow::frameSwapped, [this] { ++frames_; });
    }
    ~FrameCounter() { QObject::disconnect(connection_); }
    FrameCounter(const FrameCounter&) = delete;
    FrameCounter& operator=(const FrameCounter&) = delete;

    // Waits (at most ms) for a frame, unless one has been shown already.
    void atLeastOne(int ms)
    {
        if (frames_ == 0)
            WaitForSignal(window_, SIGNAL(frameSwapped()), ms);
    }

private:
    QQuickWindow* window_;
    QMetaObject::Connection connection_;
    int frames_ = 0;
};

// The interface's Globals singleton, as the interface's own files reach it.
QObject* GlobalsOf(QQmlEngine* engine)
{
    static QObject* globals = nullptr;
    if (!globals) {
        QQmlComponent component(engine);
        component.setData(
            "import QtQml\nimport com.halvern.kettara\nQtObject { property var globals: Globals }\n",
            QUrl(QStringLiteral("qrc:/TourHook.qml")));
        if (QObject* holder = component.create()) {
            globals = holder->property("globals").value<QObject*>();
            holder->setParent(engine);
        }
    }
    return globals;
}

bool Tour(bool popupsToo, bool viewsToo)
{
    QQmlEngine* engine = nullptr;
    QQuickWindow* main = nullptr;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (auto* quick = qobject_cast<QQuickWindow*>(window); quick && !engine) {
            engine = qmlEngine(quick);
            main = quick;
        }
    }
    QObject* globals = engine ? GlobalsOf(engine) : nullptr;
    if (!globals)
        return false;
    const QJSValue popups = engine->toScriptValue(globals->property("popups"));
    QJSValueIterator ids(popups);
    QStringList names;
    while (ids.hasNext()) {
        ids.next();
        names.append(ids.name());
    }
    // Each popup is shown until its show has ended and it has been drawn, and hidden until its hide
    // has ended, as a user sees it, however busy the machine: every round draws all of them, so the
    // rounds after the first show what is kept rather than what was drawn late.
    for (const QString& id : popupsToo ? names : QStringList()) {
        QJSValue popup = engine->toScriptValue(globals->property("popups")).property(id);
        QObject* item = popup.toQObject();
        {
            FrameCounter frames(main);
            QMetaObject::invokeMethod(
                globals, "popupGeneric", Q_ARG(QVariant, id), Q_ARG(QVariant, QVariantMap()));
            if (item && item->property("state").toString() == QLatin1String("Shown")) {
                WaitForSignal(item, SIGNAL(fullyShown()), 10000);
                frames.atLeastOne(5000);
            } else {
                Settle(60);
            }
        }
        QJSValue hide = popup.property(QStringLiteral("hide"));
        const bool shown = item && item->property("state").toString() == QLatin1String("Shown");
        if (hide.isCallable())
            hide.callWithInstance(popup, { QJSValue(), QJSValue(true) });
        if (shown)
            WaitForSignal(item, SIGNAL(fullyHidden()), 10000);
        Settle(60);
        globals->setProperty("popupQueue", QVariantList());
    }
    const QJSValue switchView = engine->toScriptValue(globals->property("switchView"));
    for (const char* view : kViews) {
        if (!viewsToo)
            break;
        FrameCounter frames(main);
        if (switchView.isCallable())
            switchView.call({ QJSValue(QString::fromLatin1(view)) });
        frames.atLeastOne(5000);
        Settle(150);
    }
    if (switchView.isCallable())
        switchView.call({ QJSValue(QStringLiteral("portfolio")) });
    Settle(150);
    WriteCounts();
    return true;
}

// A full collection of the QML engine's JavaScript heap, then the allocator's free memory handed
// back: what stays resident is what is still used.
bool CollectGarbage()
{
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (auto* quick = qobject_cast<QQuickWindow*>(window); quick && qmlEngine(quick)) {
            qmlEngine(quick)->collectGarbage();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            malloc_trim(0);
            return true;
        }
    }
    return false;
}

__attribute__((constructor)) void Start()
{
    if (const char* counts = getenv("KETTARA_TOUR_COUNTS"); counts && *counts) {
        qtHookData[kAddObjectHook] = reinterpret_cast<quintptr>(&Added);
        qtHookData[kRemoveObjectHook] = reinterpret_cast<quintptr>(&Removed);
    }
    const char* in = getenv("KETTARA_COMMAND_FD");
    const char* out = getenv("KETTARA_REPLY_FD");
    if (!in || !*in || !out || !*out)
        return;
    const int commands = atoi(in);
    const int replies = atoi(out);
    std::thread([commands, replies] {
        std::string line;
        char c = 0;
        while (read(commands, &c, 1) == 1) {
            if (c != '\n') {
                line += c;
                continue;
            }
            bool done = false;
            const bool popups = line == "tour" || line == "popups";
            const bool views = line == "tour" || line == "views";
            if (line == "gc" && QCoreApplication::instance()) {
                QMetaObject::invokeMethod(
                    QCoreApplication::instance(), [&done] { done = CollectGarbage(); },
                    Qt::BlockingQueuedConnection);
            }
            if ((popups || views) && QCoreApplication::instance()) {
                QMetaObject::invokeMethod(
                    QCoreApplication::instance(), [&done, popups, views] { done = Tour(popups, views); },
                    Qt::BlockingQueuedConnection);
            }
            const char reply = done ? 'y' : 'n';
            if (write(replies, &reply, 1) != 1)
                break;
            line.clear();
        }
    }).detach();
}

} // namespace
