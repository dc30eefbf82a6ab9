#include "support/QuickRoot.h"
#include "support/FontCoverage.h"
#include "support/ProgramTesting.h"
#include "support/ReadOnlyFolder.h"
#include "support/RunningClocks.h"
#include "support/SmallFolder.h"
#include "support/TemporaryProfile.h"

#include "application/TamberLibData.h"
#include "bridge/KtLib.h"
#include "bridge/TlApi.h"
#include "models/KtCurrencies.h"
#include "models/KtCurrencyDetails.h"
#include "models/KtLanguages.h"
#include "models/KtTransactions.h"
#include "quick/KtQuickBusyIndicator.h"
#include "services/KtSettings.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPointer>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickStyle>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// What one test file's engine has: its folders and its composition root.
struct QuickRoot {
    std::unique_ptr<QTemporaryDir> home;
    std::unique_ptr<TamberLibData> root;
};

// The profiles of the run's engines, removed when the test program ends: the scene graph writes
// its shader cache into the profile as the last window goes, after the engine that owned it.
std::vector<std::unique_ptr<QTemporaryDir>> &profilesOfTheRun()
{
    static std::vector<std::unique_ptr<QTemporaryDir>> profiles;
    return profiles;
}

class QuickRootHelper : public QObject {
    Q_OBJECT

public:
    QuickRootHelper(QQmlEngine *engine, QString home, TamberLibData *root)
        : QObject(engine), engine_(engine), home_(std::move(home)), root_(root)
    {
        connect(root_->lib(), &KtLib::logIt, this,
            [this](KtInfo::DebugLevelE level, const QString &message) { logged_.append({ level, message }); });
        connect(engine, &QQmlEngine::quit, this, [this] { ++quitRequests_; });
    }

    Q_INVOKABLE int quitRequests() const { return quitRequests_; }
    Q_INVOKABLE void turnSpinners(bool turning) { KtQuickBusyIndicator::setDotsStill(!turning); }
    // The currency model's round of fee requests, as its timer runs it.
    Q_INVOKABLE bool askFees() const
    {
        return QMetaObject::invokeMethod(root_->currencies(), "onFeeUpdaterTimeout");
    }
    Q_INVOKABLE int transactionsTimerSecond(int milliseconds)
    {
        root_->transactions()->setTimerSecond(milliseconds);
        return root_->transactions()->updateTimerInterval();
    }

    // Hands the currencies a Cardano network-information answer, as the library delivers one that
    // arrives late: false when the model is not the currencies.
    Q_INVOKABLE bool answerCardanoNetworkInfo(QObject *model, int walletType, qulonglong keyDeposit, qulonglong curEpoch)
    {
        auto *currencies = qobject_cast<KtCurrencies *>(model);
        if (!currencies)
            return false;
        const KtCurrencyDetails *details = currencies->currencyObject(KtInfo::WalletTypeE(walletType));
        if (!details)
            return false;
        // The pool deposit and the pool cost stay as they are.
        const QVariantMap extra = details->extraInfo();
        currencyExtraInfoS record;
        record.family.cardano.poolDeposit = extra.value(QStringLiteral("poolDeposit")).toULongLong();
        record.family.cardano.minPoolCost = extra.value(QStringLiteral("minPoolCost")).toULongLong();
        record.family.cardano.keyDeposit = keyDeposit;
        record.family.cardano.curEpoch = curEpoch;
        currencies->onCurrencyExtraInfoFilled(KtInfo::EC_NO_ERROR, { { KtInfo::WalletTypeE(walletType), record } });
        return true;
    }

    // The level of the latest debug-log line that holds the text; -1 when none does.
    Q_INVOKABLE int loggedLevel(const QString &text) const
    {
        for (auto line = logged_.crbegin(); line != logged_.crend(); ++line) {
            if (line->second.contains(text))
                return line->first;
        }
        return -1;
    }

    Q_INVOKABLE QString settingsFile() const { return root_->settings()->fileName(); }
    Q_INVOKABLE QString dataFolder() const { return home_ + QStringLiteral("/data/HALVERN/Kettara"); }

    Q_INVOKABLE bool writeFile(const QString &path, const QString &text) const
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        const QByteArray bytes = text.toUtf8();
        return file.write(bytes) == bytes.size();
    }

    // Puts a folder where the file is (the file moved aside), so nothing can write the file; false
    // when it cannot. unblockFile puts the file back.
    Q_INVOKABLE bool blockFile(const QString &path) const
    {
        if (QFile::exists(path) && !QFile::rename(path, path + QStringLiteral(".blocked")))
            return false;
        return QDir().mkdir(path);
    }

    Q_INVOKABLE bool unblockFile(const QString &path) const
    {
        if (!QDir(path).removeRecursively())
            return false;
        return !QFile::exists(path + QStringLiteral(".blocked")) || QFile::rename(path + QStringLiteral(".blocked"), path);
    }

    // A small tmpfs at path (ktest::SmallFolder), filled or made read-only on demand; unmounted
    // by unmountSmallFolder or when the test file ends.
    Q_INVOKABLE bool mountSmallFolder(const QString &path, qint64 bytes)
    {
        smallFolders_.push_back(std::make_unique<ktest::SmallFolder>(path, bytes));
        return smallFolders_.back()->mounted();
    }
    Q_INVOKABLE bool fillSmallFolder(const QString &path) const
    {
        const ktest::SmallFolder *small = smallFolder(path);
        return small && small->fill();
    }
    Q_INVOKABLE bool smallFolderReadOnly(const QString &path, bool on) const
    {
        const ktest::SmallFolder *small = smallFolder(path);
        return small && small->readOnly(on);
    }
    Q_INVOKABLE bool unmountSmallFolder(const QString &path)
    {
        const auto found = std::find_if(smallFolders_.begin(), smallFolders_.end(),
                                        [&](const auto &small) { return small->path() == path; });
        if (found == smallFolders_.end())
            return false;
        smallFolders_.erase(found);
        return !QFileInfo::exists(path);
    }

    // The folder read-only in place (ktest::ReadOnlyFolder) while on, writable again when off.
    Q_INVOKABLE bool readOnlyFolder(const QString &path, bool on)
    {
        readOnlyFolders_.erase(std::remove_if(readOnlyFolders_.begin(), readOnlyFolders_.end(),
                                              [&](const auto &folder) { return folder->path() == path; }),
                               readOnlyFolders_.end());
        if (!on)
            return true;
        readOnlyFolders_.push_back(std::make_unique<ktest::ReadOnlyFolder>(path));
        return readOnlyFolders_.back()->active();
    }

    Q_INVOKABLE QString runPython(const QString &code, const QStringList &arguments) const
    {
        QProcess python;
        python.start(QStringLiteral("python3"), QStringList { QStringLiteral("-c"), code } + arguments);
        if (!python.waitForFinished(60000) || python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0) {
            qWarning().noquote() << "python3 failed:" << python.readAllStandardError();
            return QString();
        }
        return QString::fromUtf8(python.readAllStandardOutput());
    }

    // Every QML file of the module, as qrc URLs, sorted.
    Q_INVOKABLE QStringList moduleFiles() const
    {
        QStringList files;
        QDirIterator it(QStringLiteral(":/com/halvern/kettara/gui"), { QStringLiteral("*.qml") }, QDir::Files,
            QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            // The controls' style is a module of its own (KtStyle).
            if (!file.startsWith(QStringLiteral(":/com/halvern/kettara/gui/Common/Styles/")))
                files << QStringLiteral("qrc") + file;
        }
        files.sort();
        return files;
    }

    // The text of a file (a path, or a qrc: or file: URL); empty when it cannot be read.
    Q_INVOKABLE QString readText(const QString &where) const
    {
        QString path = where;
        if (path.startsWith(QStringLiteral("qrc:")))
            path = path.mid(3);
        else if (path.startsWith(QStringLiteral("file:")))
            path = QUrl(path).toLocalFile();
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    Q_INVOKABLE QString currentLog() const { return QString::fromUtf8(root_->currentLog()); }

    // A listener on a free loopback port that counts the connections made to it (and closes each),
    // so a test sees whether anything was fetched from it; its port, 0 when it cannot listen. It
    // ends with the engine.
    Q_INVOKABLE int listen()
    {
        if (!listener_) {
            listener_ = new QTcpServer(this);
            connect(listener_, &QTcpServer::newConnection, this, [this] {
                while (QTcpSocket *socket = listener_->nextPendingConnection()) {
                    ++connections_;
                    socket->close();
                    socket->deleteLater();
                }
            });
        }
        if (!listener_->isListening() && !listener_->listen(QHostAddress::LocalHost, 0))
            return 0;
        return listener_->serverPort();
    }

    Q_INVOKABLE int listenerConnections() const { return connections_; }

    // The animations, timers, busy indicators and animated pictures running at or below the
    // object (support/RunningClocks.h).
    Q_INVOKABLE QStringList runningClocks(QObject *root) const { return ktest::runningClocks(root); }

    Q_INVOKABLE QString undrawnCharacters(const QFont &font, const QString &text) const
    {
        return ktest::undrawnCharacters(font, text);
    }
    Q_INVOKABLE QStringList drawingFamilies(const QFont &font, const QString &text) const
    {
        return ktest::drawingFamilies(font, text);
    }

    Q_INVOKABLE QString screenshotPath(const QString &name) const
    {
        const QString folder = qEnvironmentVariable("KETTARA_SCREENSHOT_DIR", QDir::tempPath());
        QDir().mkpath(folder);
        return folder + QLatin1Char('/') + name + QStringLiteral(".png");
    }

    // A module singleton's file built as an ordinary object (its "pragma Singleton" left out), so a
    // test can watch what the singleton does when it is first created.
    Q_INVOKABLE QObject *instanceOf(const QUrl &url)
    {
        QFile file(QLatin1Char(':') + url.path());
        if (!file.open(QIODevice::ReadOnly))
            return nullptr;
        QByteArray text = file.readAll();
        text.replace("pragma Singleton", "");
        // Under a name of its own beside the file: the module's name is the singleton's.
        QUrl instanceUrl = url;
        instanceUrl.setPath(url.path().chopped(4) + QStringLiteral("Instance.qml"));
        QQmlComponent component(engine_);
        component.setData(text, instanceUrl);
        QObject *object = component.create(qmlContext(this) ? qmlContext(this) : engine_->rootContext());
        if (!object) {
            qWarning().noquote() << component.errorString();
            return nullptr;
        }
        object->setParent(this);
        QQmlEngine::setObjectOwnership(object, QQmlEngine::JavaScriptOwnership);
        return object;
    }

    // The largest channel difference between the "icons" provider's image of name#colour and the
    // same file, recoloured alike, drawn by rsvg-convert; -1 when either could not be drawn.
    Q_INVOKABLE int rsvgDifference(const QString &name, const QString &colour, int size) const
    {
        auto *provider = dynamic_cast<QQuickImageProvider *>(engine_->imageProvider(QStringLiteral("icons")));
        if (!provider)
            return -1;
        QSize actual;
        const QImage ours = provider->requestImage(name + QLatin1Char('#') + colour, &actual, QSize(size, size))
                                .convertToFormat(QImage::Format_ARGB32);
        QFile file(QStringLiteral(":/Icons/Common/Images/Icons/") + name + QStringLiteral(".svg"));
        if (ours.isNull() || !file.open(QIODevice::ReadOnly))
            return -1;
        // A colour with alpha (#aarrggbb) is drawn as the colour at that opacity.
        QByteArray rgb = colour.toLatin1();
        QByteArray opacity;
        if (rgb.size() == 9) {
            opacity = " fill-opacity=\"" + QByteArray::number(rgb.mid(1, 2).toInt(nullptr, 16) / 255.0, 'f', 3)
                + "\" stroke-opacity=\"" + QByteArray::number(rgb.mid(1, 2).toInt(nullptr, 16) / 255.0, 'f', 3) + "\"";
            rgb = "#" + rgb.mid(3);
        }
        QByteArray svg = file.readAll();
        svg.replace("fill=\"#fff\"", "fill=\"" + rgb + "\"" + opacity);
        svg.replace("stroke=\"#fff\"", "stroke=\"" + rgb + "\"" + opacity);
        QTemporaryDir scratch;
        const QString in = scratch.filePath(QStringLiteral("icon.svg"));
        const QString out = scratch.filePath(QStringLiteral("icon.png"));
        QFile input(in);
        if (!input.open(QIODevice::WriteOnly) || input.write(svg) != svg.size())
            return -1;
        input.close();
        QProcess rsvg;
        rsvg.start(QStringLiteral("rsvg-convert"),
            { QStringLiteral("-w"), QString::number(size), QStringLiteral("-h"), QString::number(size),
                QStringLiteral("-o"), out, in });
        if (!rsvg.waitForFinished(30000) || rsvg.exitCode() != 0) {
            qWarning().noquote() << "rsvg-convert failed:" << rsvg.readAllStandardError();
            return -1;
        }
        const QImage theirs = QImage(out).convertToFormat(QImage::Format_ARGB32);
        if (theirs.size() != ours.size())
            return -1;
        // Both draw antialiased edges their own way: compare the pictures smoothed over 3 x 3 pixels,
        // premultiplied, so a colour or a shape that differs shows and an edge pixel does not.
        auto smoothed = [](const QImage &image, int x, int y, int channel) {
            int sum = 0;
            int count = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int px = x + dx;
                    const int py = y + dy;
                    if (px < 0 || py < 0 || px >= image.width() || py >= image.height())
                        continue;
                    const QRgb rgb = image.pixel(px, py);
                    const int alpha = qAlpha(rgb);
                    const int value = channel == 0 ? qRed(rgb) : channel == 1 ? qGreen(rgb) : channel == 2 ? qBlue(rgb) : 255;
                    sum += value * alpha / 255;
                    ++count;
                }
            }
            return sum / count;
        };
        int largest = 0;
        for (int y = 0; y < ours.height(); ++y) {
            for (int x = 0; x < ours.width(); ++x) {
                for (int channel = 0; channel < 4; ++channel)
                    largest = std::max(largest, std::abs(smoothed(ours, x, y, channel) - smoothed(theirs, x, y, channel)));
            }
        }
        return largest;
    }

    // tests/oracles/<script> with one case per line; its answer lines, empty when it failed.
    Q_INVOKABLE QStringList runOracle(const QString& script, const QStringList& lines) const
    {
        return ktest::runOracle(script, lines).value_or(QStringList());
    }

    // A program's standard output, read while this process's event loop goes on, so that the
    // program may ask the test for what only it serves (the clipboard's text, say); empty when it
    // fails or takes more than 30 s. The device stand-ins are not handed to it.
    Q_INVOKABLE QString runServing(const QString& program, const QStringList& arguments) const
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("LD_PRELOAD"));
        process.setProcessEnvironment(environment);
        QEventLoop loop;
        QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
        QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
        QTimer::singleShot(30000, &loop, &QEventLoop::quit);
        process.start(program, arguments);
        loop.exec();
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
            return QString();
        }
        if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
            return QString();
        return QString::fromUtf8(process.readAllStandardOutput());
    }

private:
    const ktest::SmallFolder *smallFolder(const QString &path) const
    {
        for (const auto &small : smallFolders_)
            if (small->path() == path)
                return small.get();
        return nullptr;
    }

    std::vector<std::unique_ptr<ktest::SmallFolder>> smallFolders_;
    std::vector<std::unique_ptr<ktest::ReadOnlyFolder>> readOnlyFolders_;
    QQmlEngine *engine_;
    QString home_;
    TamberLibData *root_;
    QList<std::pair<int, QString>> logged_;
    int quitRequests_ = 0;
    QTcpServer *listener_ = nullptr;
    int connections_ = 0;
};

} // namespace

namespace ktest {

void installQuickRoot(QQmlEngine *engine)
{
    installQuickRoot(engine, TlApi{});
}

void installQuickRoot(QQmlEngine *engine, const TlApi &api)
{
    installQuickRoot(engine, api, KtInfo::DL_Extended);
}

void installQuickRoot(QQmlEngine *engine, const TlApi &api, int logLevel)
{
    installQuickRoot(engine, api, logLevel, QByteArray());
}

void installQuickRoot(QQmlEngine* engine, const TlApi& api, int logLevel, const QByteArray& settingsText)
{
    auto state = std::make_shared<QuickRoot>();
    state->home = std::make_unique<QTemporaryDir>();
    if (!state->home->isValid())
        qFatal("no temporary folder for the test's profile");
    const QString home = state->home->path();
    ktest::useProfileFolder(home);
    if (!settingsText.isEmpty()) {
        const QString folder = home + QStringLiteral("/config/HALVERN");
        QFile file(folder + QStringLiteral("/Kettara.json"));
        if (!QDir().mkpath(folder) || !file.open(QIODevice::WriteOnly)
            || file.write(settingsText) != settingsText.size())
            qFatal("the test's settings file could not be written");
    }
    // The user's translation folder exists, as on a machine that has translations of its own, so
    // that a translation a test drops in joins the language list.
    QDir().mkpath(KtLanguages::userFolder());
    {
        // The debug log goes into the profile, so tests can read what was logged.
        KtSettings settings;
        settings.writeSetting(QStringLiteral("programSettings.writableLocation"), home);
    }

    // Spinners hold still unless the file asks for them turning (ktTest.turnSpinners): one left on
    // while a test waits would redraw the whole window ten times a second.
    KtQuickBusyIndicator::setDotsStill(true);

    // The runner has registered the module already.
    state->root = std::make_unique<TamberLibData>(qApp, engine, KtInfo::DebugLevelE(logLevel), nullptr, api);
    if (state->root->initResult() != 0)
        qFatal("the library did not start (%d)", state->root->initResult());

    // The controls' style and its import paths, as the program sets them.
    engine->addImportPath(QStringLiteral("qrc:/com/halvern/kettara/gui/Common/Styles"));
    engine->addImportPath(QStringLiteral("qrc:/com/halvern/kettara/gui/Desktop/Styles"));
    QQuickStyle::setStyle(QStringLiteral("KtStyle"));

    engine->rootContext()->setContextProperty(QStringLiteral("ktTest"), new QuickRootHelper(engine, home, state->root.get()));
    // The root goes with the engine, as in the program; its folders stay until the program ends.
    QObject::connect(engine, &QObject::destroyed, [state]() mutable {
        state->root.reset();
        profilesOfTheRun().push_back(std::move(state->home));
        state.reset();
    });
}

} // namespace ktest

#include "QuickRoot.moc"
