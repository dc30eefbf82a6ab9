#include "application/ProgramStart.h"

#include "application/KtImageProviders.h"
#include "application/KtSplashScreen.h"
#include "application/QmlPluginsAhead.h"
#include "application/StartupOptions.h"
#include "application/TamberLibData.h"
#include "models/KtLanguages.h"
#include "platform/GraphicsWarmUp.h"
#include "platform/QuitSignals.h"
#include "platform/SingleInstance.h"
#include "platform/StateFolder.h"
#include "platform/WholeFile.h"
#include "services/KtSettings.h"

#include <QApplication>
#include <QDebug>
#include <QFileInfo>
#include <QIcon>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QThreadPool>
#include <QUrl>
#include <QWindow>

#include <malloc.h>

#include <memory>

namespace {

const QString kMainUrl = QStringLiteral("qrc:/com/halvern/kettara/gui/Desktop/Main.qml");

// The modules with C++ plugins that the window's documents import before its first frame.
const QStringList kFirstFrameModules = { QStringLiteral("QtQml.WorkerScript"), QStringLiteral("QtQuick.Window"),
    QStringLiteral("Qt.labs.platform"), QStringLiteral("QtQuick.Templates"), QStringLiteral("QtQuick.Layouts") };

// Ends the run as a user's close of the window does: each shown window is closed (the main
// window stores its geometry as it closes), then every event loop ends, a dialog's own too, and
// the run goes on to its ordered end.
void endAsTheWindowCloses()
{
    QList<QPointer<QWindow>> shown;
    for (QWindow* window : QGuiApplication::topLevelWindows())
        if (window->isVisible())
            shown.append(window);
    for (const QPointer<QWindow>& window : shown)
        if (window)
            window->close();
    QCoreApplication::exit(0);
}

// Removes the temporary files that saves cut short (the program killed in the middle of one) left.
// In the program's own folders (its configuration, data, cache and state folders), where nothing
// else writes, those of the earlier unmarked form go too. In the user's folders the program saves
// into, where other programs write, only those carrying the program's mark: the output folder the
// user picked, Documents (where the save dialogs start) and the folder of the last save (where
// they open again). The marked files hold whole exports, so they do not wait for their target to
// be saved again.
void removeSaveLeftovers(KtSettings& settings)
{
    const QStringList own{ QFileInfo(settings.fileName()).absolutePath(),
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
        QStandardPaths::writableLocation(QStandardPaths::CacheLocation), state_folder::path() };
    const QStringList users{
        settings.readSetting(QStringLiteral("programSettings.writableLocation")).toString(),
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), settings.lastSaveFolder()
    };
    for (const wholefile::Sweep& sweep : wholefile::sweepsOf(own, users)) {
        const int removed = wholefile::removeLeftovers(sweep.folder, sweep.kinds);
        if (removed && sweep.kinds == wholefile::Leftovers::MarkedAndUnmarked)
            qInfo("Removed %d temporary file(s) of saves cut short in a folder of the program", removed);
        else if (removed)
            qInfo("Removed %d temporary file(s) of the program's saves cut short in a folder of the user's",
                removed);
    }
}

} // namespace

int runKettara(int argc, char *argv[], void (*registerModule)())
{
    // Blocks of 256 KiB and more (pictures, textures of the software renderer) get mappings of their
    // own, handed back to the system when freed. The allocator would otherwise raise that bound to
    // the largest block freed so far and put the next pictures into its heap, which then only grows
    // as windows open and close: a long session kept every size it ever needed.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    // Qt Quick keeps a window's small pictures (icons, the slides) in one texture atlas, made whole
    // with the first of them and sized after the window: 2048 x 1024 (8 MB, cleared as it is made)
    // for a window of 1920 x 900. The interface's small pictures take a fraction of 1024 x 1024;
    // larger ones get textures of their own. A size set in the environment wins.
    if (!qEnvironmentVariableIsSet("QSG_ATLAS_WIDTH") && !qEnvironmentVariableIsSet("QSG_ATLAS_HEIGHT")) {
        qputenv("QSG_ATLAS_WIDTH", "1024");
        qputenv("QSG_ATLAS_HEIGHT", "1024");
    }
    // Qt's X11 integration makes an OpenGL context of its own as the first window is made, only to
    // read which driver it is and so whether the window may render on a thread of its own. The
    // graphics set-up below reads the same from its context, earlier and off this thread: Qt's
    // check is skipped (the variable that skips it set here, before any thread runs) and the
    // variable taken back where the set-up's driver does not allow it, or no set-up ran. A check
    // the user skipped or a thread the user ruled out stays as the user set it.
    const bool ownRenderingCheck = !qEnvironmentVariableIsSet("QT_OPENGL_NO_SANITY_CHECK")
        && !qEnvironmentVariableIsSet("QT_XCB_NO_THREADED_OPENGL");
    if (ownRenderingCheck)
        qputenv("QT_OPENGL_NO_SANITY_CHECK", "1");
    // The interface renders through desktop OpenGL (Mesa on Linux); no OpenGL ES is asked for.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QLoggingCategory::setFilterRules(QStringLiteral("qt.qml.typeresolution.cycle=false\n"));

    auto application = std::make_unique<QApplication>(argc, argv);
    // SIGTERM, SIGINT and SIGHUP (a logout, `systemctl --user stop`, Ctrl+C) end the program as
    // closing its window does; one that comes before the event loop runs ends the run once it is
    // up, and one during the end changes nothing.
    auto quitSignals = std::make_unique<QuitSignals>();
    bool endAsked = false;
    QObject::connect(
        quitSignals.get(), &QuitSignals::quitRequested, application.get(), [&endAsked](int signal) {
            if (endAsked)
                return;
            endAsked = true;
            qInfo("Signal %d: the program ends as its window closes", signal);
            endAsTheWindowCloses();
        });
    QApplication::setOrganizationName(QStringLiteral("HALVERN"));
    QApplication::setOrganizationDomain(QStringLiteral("halvern.com"));
    QApplication::setApplicationName(QStringLiteral("Kettara"));
    // One copy runs at a time: a later start hands its link over to it and ends.
    auto instance = std::make_unique<SingleInstanceLock>();
    const bool onlyCopy = instance->tryLock();

    // The window draws with OpenGL unless told otherwise: the server's side of it is set up while
    // the program starts (by the one running copy: a later start never draws), and waited for
    // before the window makes its own context (Qt's context creation watches the connection's
    // errors for a while, and must see only its own).
    bool threadedRendering = false;
    std::unique_ptr<QmlPluginsAhead> pluginsAhead;
    std::jthread graphicsWarmUp;
    // What starts a thread of its own comes first: while the set-up loads the driver's libraries, a
    // thread starting elsewhere waits for them. That is the first frame's picture (the locked
    // screen's first slide), read meanwhile, and the engine, with the thread it reads documents on.
    QQmlApplicationEngine *engine = nullptr;
    if (onlyCopy) {
        readPictureAhead(QStringLiteral("dorvik"));
        refreshQmlDiskCache(QStandardPaths::writableLocation(QStandardPaths::CacheLocation), programVersionText());
        if (QThreadPool::globalInstance()->maxThreadCount() < 32)
            QThreadPool::globalInstance()->setMaxThreadCount(32);
        engine = new QQmlApplicationEngine;
        engine->addImportPath(QStringLiteral(":/"));
        engine->addImportPath(QStringLiteral("qrc:/com/halvern/kettara/gui/Common/Styles"));
        engine->addImportPath(QStringLiteral("qrc:/com/halvern/kettara/gui/Desktop/Styles"));
        QQuickStyle::setStyle(QStringLiteral("KtStyle"));
    }
    // The set-up's thread loads the plugins of the window's modules first: the engine's loader
    // thread asks for them while the driver loads, and would wait for it.
    if (onlyCopy && QQuickWindow::graphicsApi() == QSGRendererInterface::OpenGL) {
        pluginsAhead = std::make_unique<QmlPluginsAhead>(kFirstFrameModules, engine->importPathList());
        graphicsWarmUp = graphics::warmUpGlxInBackground(&threadedRendering, [ahead = pluginsAhead.get()] { ahead->load(); });
    }

    // Every window (the splash, the main window, dialogs) carries the program's icon: the same
    // mark as the installed icon that the desktop entry names.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/Desktop/Images/Kettara.png")));

    // The one-shot debug level of this start, removed once read (by a later start too).
    auto levelSettings = std::make_unique<KtSettings>(nullptr);
    quint32 storedLevel = 0;
    const QVariant stored = levelSettings->readSetting(QStringLiteral("programSettings.debugLevel"));
    if (stored.isValid()) {
        storedLevel = stored.toUInt();
        levelSettings->removeSetting(QStringLiteral("programSettings.debugLevel"));
    }
    const StartupOptions options = parseStartupOptions(QCoreApplication::arguments().mid(1), storedLevel);
    if (!options.unknownNames.isEmpty())
        qInfo().noquote() << QStringLiteral("Unknown parameters") << options.unknownNames.join(QStringLiteral(", "));

    if (!onlyCopy) {
        if (!options.protocolUrl.isEmpty()) {
            singleinstance::sendLink(options.protocolUrl.toUtf8());
            return 0;
        }
        QMessageBox box(QMessageBox::Critical, QObject::tr("Error!"), QObject::tr("You can only run one copy of application!"),
            QMessageBox::Close);
        box.exec();
        return 1;
    }

    // The user's language is installed here, so everything shown from now on is translated.
    auto settings = std::make_unique<KtSettings>(nullptr);
    removeSaveLeftovers(*settings);
    auto languages = std::make_unique<KtLanguages>(nullptr, settings.get());

    // The engine's loader thread reads the window's documents while the splash is made and the
    // library starts (the types they name are registered first); the window's load below takes
    // them from there.
    TamberLibData::registerTypes(registerModule);
    auto readAhead = std::make_unique<QQmlComponent>(engine, QUrl(kMainUrl), QQmlComponent::Asynchronous);

    std::unique_ptr<KtSplashScreen> splash = KtSplashScreen::showStartupSplash(settings.get());

    auto *root = new TamberLibData(application.get(), engine, KtInfo::DebugLevelE(options.debugLevel), registerModule);

    // The graphics set-up has ended before the first window that makes an OpenGL context (the
    // main window) is made; the font loaders below do not wait for it.
    const auto graphicsSetUpDone = [&] {
        if (graphicsWarmUp.joinable())
            graphicsWarmUp.join();
        if (ownRenderingCheck && !threadedRendering)
            qunsetenv("QT_OPENGL_NO_SANITY_CHECK");
    };

    int exitCode = 0;
    if (root->initResult() != 0) {
        graphicsSetUpDone();
        splash->hide();
        QMessageBox box(QMessageBox::Critical, QObject::tr("ERROR!"),
            QObject::tr("Error %1 initializing library").arg(root->initResult()), QMessageBox::Ok);
        box.exec();
        exitCode = -2;
    } else {
        KtSplashScreen *shownSplash = splash.get();
        const QByteArray link = options.protocolUrl.toUtf8();
        QObject::connect(engine, &QQmlApplicationEngine::objectCreated, application.get(),
            [shownSplash, root, link](QObject *object, const QUrl &) {
                if (!object) {
                    shownSplash->hide();
                    return;
                }
                QWindow *window = qobject_cast<QWindow *>(object);
                if (!window)
                    window = object->findChild<QWindow *>();
                if (!window) {
                    shownSplash->hide();
                    return;
                }
                object->setProperty("visible", true);
                root->appLoaded(link);
                if (auto *quickWindow = qobject_cast<QQuickWindow *>(window)) {
                    auto once = std::make_shared<QMetaObject::Connection>();
                    *once = QObject::connect(quickWindow, &QQuickWindow::frameSwapped, shownSplash, [shownSplash, once] {
                        shownSplash->hide();
                        QObject::disconnect(*once);
                    });
                } else {
                    shownSplash->hide();
                }
            });
        // The interface's font loaders register their fonts before the window is made: a font
        // registered once a window exists makes that window drop every font engine and lay every
        // text out again in its first frame.
        {
            QQmlComponent fonts(engine);
            fonts.setData("import QtQml\nimport com.halvern.kettara\nQtObject { readonly property QtObject fonts: Style }\n",
                QUrl(QStringLiteral("qrc:/com/halvern/kettara/gui/Desktop/Fonts.qml")));
            std::unique_ptr<QObject> made(fonts.create());
            if (!made)
                qWarning().noquote() << fonts.errorString();
        }
        graphicsSetUpDone();
        engine->load(QUrl(kMainUrl));
        readAhead.reset();
        pluginsAhead.reset();
        // The window is made (Qt checked once, for the process): programs started from here on
        // check for themselves.
        if (ownRenderingCheck)
            qunsetenv("QT_OPENGL_NO_SANITY_CHECK");
        if (engine->rootObjects().isEmpty())
            exitCode = -1;
        else if (endAsked)
            endAsTheWindowCloses();
        else
            exitCode = QApplication::exec();
    }

    readAhead.reset();
    delete engine;
    delete root;
    splash.reset();
    languages.reset();
    settings.reset();
    instance.reset();
    levelSettings.reset();
    quitSignals.reset();
    application.reset();
    return exitCode;
}
