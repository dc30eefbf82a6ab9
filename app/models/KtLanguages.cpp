/*
 * Lists the translation files built in as resources and those in the user's folder, and installs
 * the chosen one in the application. The constructor reads the resources first and the folder
 * second, so that a user's file takes the row of a listed language with the same name, and then
 * applies the stored choice. parseLanguageFile() checks and describes a file, and on the way notes
 * the paths that "default" can stand for. Later, signals of the file watcher bring the rows up to
 * date and load changed files through applyLanguageChanges().
 */
#include "models/KtLanguages.h"

#include "services/KtSettings.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QQmlEngine>
#include <QSet>
#include <QStandardPaths>

namespace {

const QString kBuiltInFolder = QStringLiteral(":/Translations");
const QString kSelectedLanguageKey = QStringLiteral("AppSettings.selectedLanguage");

// The files below a folder and its subfolders, in name order so that every run reads them alike.
QStringList filesBelow(const QString &folder, const QStringList &nameFilters = {})
{
    QStringList paths;
    QDirIterator it(folder, nameFilters, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        paths.append(it.next());
    paths.sort();
    return paths;
}

// Loads a compiled translation from its bytes, which the caller keeps while the translator lives.
bool loadTranslation(QTranslator &translator, const QString &path, QByteArray &bytes)
{
    QFile file(path);
    // A file that cannot be opened leaves bytes empty and is refused like an empty one; so is a
    // catalogue that loads but holds no translations.
    bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (bytes.isEmpty())
        return false;
    return translator.load(reinterpret_cast<const uchar *>(bytes.constData()), int(bytes.size()))
        && !translator.isEmpty();
}

} // namespace

KtLanguages::KtLanguages(QQmlEngine *engine, KtSettings *settings, QObject *parent)
    : KtItemModel({{NameRole, "name"}, {LocaleRole, "locale"}, {PathRole, "path"}, {AutoTranslatedRole, "autoTranslated"}},
                  parent)
    , engine_(engine)
    , settings_(settings)
{
    // Without this the QML engine could take ownership of an object that has no parent and delete
    // it during garbage collection.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);

    for (const QString &path : filesBelow(kBuiltInFolder)) {
        const languageInfo info = parseLanguageFile(QFileInfo(path), true);
        if (!info.path.isEmpty())
            rows_.append(info);
    }

    // A missing folder is not made: user translations then count from the next start.
    const QString folder = userFolder();
    if (QFileInfo(folder).isDir()) {
        watcher_.addPath(folder);
        for (const QString &path : filesBelow(folder)) {
            const languageInfo info = parseLanguageFile(QFileInfo(path), false);
            if (info.path.isEmpty())
                continue;
            const int row = translationIdxByName(info);
            if (row >= 0)
                rows_[row] = info;
            else
                rows_.append(info);
            watch(info.path);
        }
    }

    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &KtLanguages::onDirectoryChanged);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &KtLanguages::onFileChanged);

    if (settings_) {
        // The rows have to be complete by now, since selectLanguage() accepts only a path that a
        // row has. Without settings no language is applied at start.
        QString stored = settings_->readSetting(kSelectedLanguageKey, KtInfo::ST_String).toString();
        if (stored.isEmpty())
            stored = QStringLiteral("default");
        selectLanguage(stored);
    }
}

KtLanguages::~KtLanguages()
{
    // translator_ reads its texts straight from translationData_, so it leaves the application
    // before the members are destroyed.
    QCoreApplication::removeTranslator(&translator_);
    QCoreApplication::removeTranslator(&qtTranslator_);
}

QString KtLanguages::userFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Translations");
}

int KtLanguages::rowCount(const QModelIndex &parent) const
{
    // A list: the rows hang below the root only.
    return parent.isValid() ? 0 : int(rows_.size());
}

int KtLanguages::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 1;
}

QVariant KtLanguages::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rows_.size())
        return {};
    const languageInfo &info = rows_.at(index.row());
    switch (role) {
    case NameRole:
        return info.name;
    case LocaleRole:
        return info.locale;
    case PathRole:
        return info.path;
    case AutoTranslatedRole:
        return info.autoTranslated;
    default:
        return {};
    }
}

// Takes the path of a listed file, or "default" for the file of the system's language and, failing
// that, the English one. An unknown path, or the one already selected, changes nothing. The choice
// is not written to the settings here, and selectedLanguage() returns the resolved path, not
// "default".
void KtLanguages::selectLanguage(QString path)
{
    if (path == QLatin1String("default"))
        path = systemLanguagePath_.isEmpty() ? englishPath_ : systemLanguagePath_;
    const int row = translationIdxByFile(path);
    if (row < 0 || path == selectedPath_)
        return;
    // Set before the change is applied, so that a slot on languageChanged() already reads the new
    // path.
    selectedPath_ = path;
    applyLanguageChanges(rows_.at(row));
}

QString KtLanguages::selectedLanguage() const
{
    return selectedPath_;
}

void KtLanguages::dumpLanugages() const
{
    qDebug().noquote() << QStringLiteral("Languages:");
    for (const languageInfo &info : rows_) {
        qDebug().noquote() << QStringLiteral("Name: ") + info.name + QStringLiteral(" Locale: ") + info.locale
                + QStringLiteral(" Path: ") + info.path;
    }
}

// Returns an info with an empty path when the name has no underscore or the content does not load
// as a translation; callers test the path for that. The catalogue is loaded into a throwaway
// translator, so checking a file leaves the active language alone.
languageInfo KtLanguages::parseLanguageFile(const QFileInfo &file, bool builtIn)
{
    languageInfo info;
    const QString fileName = file.fileName();
    const qsizetype underscore = fileName.indexOf(QLatin1Char('_'));
    if (underscore < 0)
        return info;
    QTranslator probe;
    QByteArray bytes;
    if (!loadTranslation(probe, file.filePath(), bytes))
        return info;

    // "Kettara_de.qm" and "Kettara_de_AT.qm" both give "de".
    qsizetype end = fileName.indexOf(QLatin1Char('_'), underscore + 1);
    if (end < 0)
        end = fileName.indexOf(QLatin1Char('.'), underscore + 1);
    // In both names above the first underscore is at 7 and the end at 10, so mid(8, 2) takes "de".
    // With neither a second underscore nor a dot after the first, the length -1 takes the rest of
    // the name.
    const QString code = fileName.mid(underscore + 1, end < 0 ? -1 : end - underscore - 1);
    const QLocale locale(code);

    info.locale = code;
    info.name = locale.nativeLanguageName();
    info.path = file.filePath();
    info.lastModified = file.lastModified();
    info.builtIn = builtIn;
    info.autoTranslated = !humanTranslatedCodes_.contains(code);

    // A code the platform does not know gives the C locale, which is no language of anyone's system.
    if (locale.language() != QLocale::C && locale.language() == QLocale::system().language())
        systemLanguagePath_ = info.path;
    // The last file parsed wins for both paths. User files are parsed after the built-in ones, so
    // a user's English file becomes the fallback for "default".
    if (locale.language() == QLocale::English)
        englishPath_ = info.path;
    return info;
}

int KtLanguages::translationIdxByFile(const QString &path) const
{
    for (int row = 0; row < rows_.size(); ++row) {
        if (rows_.at(row).path == path)
            return row;
    }
    return -1;
}

int KtLanguages::translationIdxByName(const languageInfo &info) const
{
    for (int row = 0; row < rows_.size(); ++row) {
        if (rows_.at(row).name == info.name)
            return row;
    }
    return -1;
}

void KtLanguages::applyLanguageChanges(const languageInfo &info)
{
    // Removed before loading, because loadTranslation() replaces the bytes the installed
    // translator is still reading.
    QCoreApplication::removeTranslator(&translator_);
    if (!loadTranslation(translator_, info.path, translationData_))
        return;
    // Qt's catalogue ("qt_de.qm" loads qtbase_de, qtdeclarative_de, ...) goes in first: the
    // program's own, installed after it, is asked first and carries what Qt's lack.
    QCoreApplication::removeTranslator(&qtTranslator_);
    // When Qt has no catalogue for the locale, the program's translation is installed alone.
    if (qtTranslator_.load(QLocale(info.locale), QStringLiteral("qt"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTranslator_);
    QCoreApplication::installTranslator(&translator_);
    // Comes after both installs: retranslate() evaluates the translated QML bindings again, and
    // they must find the new texts.
    if (engine_) {
        engine_->retranslate();
        emit languageChanged();
    }
}

void KtLanguages::replaceRow(int row, const languageInfo &info)
{
    rows_[row] = info;
    // Sent without a role list, which tells views that any role of the row may have changed.
    const QModelIndex at = index(row, 0);
    emit dataChanged(at, at);
}

void KtLanguages::watch(const QString &path)
{
    // A file replaced by a rename has left the watcher; one still watched is not added twice.
    if (!watcher_.files().contains(path))
        watcher_.addPath(path);
}

// Works in two passes: the files now in the folder add or update rows, then rows whose files are
// gone are removed, with seen linking the two.
void KtLanguages::onDirectoryChanged(const QString &path)
{
    QSet<QString> seen;
    for (const QString &filePath : filesBelow(path, {QStringLiteral("*.qm")})) {
        seen.insert(filePath);
        const QFileInfo file(filePath);
        const int known = translationIdxByFile(filePath);
        // The stored time spares unchanged files a full load each time something in the folder
        // changes.
        if (known >= 0 && rows_.at(known).lastModified == file.lastModified())
            continue;
        const languageInfo info = parseLanguageFile(file, false);
        if (info.path.isEmpty())
            continue;
        // Looked up by language name, not by path: a new file for a listed language takes over its
        // row instead of adding a second one.
        const int row = translationIdxByName(info);
        watch(info.path);
        if (row < 0) {
            beginInsertRows(QModelIndex(), int(rows_.size()), int(rows_.size()));
            rows_.append(info);
            endInsertRows();
            continue;
        }
        replaceRow(row, info);
        applyLanguageChanges(info);
    }

    // Runs from the end, so that removing a row does not shift those still to be visited. Built-in
    // rows are kept, since their files never lie in this folder.
    for (int row = int(rows_.size()) - 1; row >= 0; --row) {
        const languageInfo &info = rows_.at(row);
        if (info.builtIn || seen.contains(info.path))
            continue;
        // info refers into rows_, so its path is used before removeAt() ends that reference.
        watcher_.removePath(info.path);
        beginRemoveRows(QModelIndex(), row, row);
        rows_.removeAt(row);
        endRemoveRows();
    }
}

void KtLanguages::onFileChanged(const QString &path)
{
    const QFileInfo file(path);
    const int row = translationIdxByFile(path);
    // The row may be gone already if the folder's signal was handled first. Texts in use stay as
    // they are, since they are read from translationData_ and not from the file.
    if (!file.exists()) {
        if (row >= 0) {
            beginRemoveRows(QModelIndex(), row, row);
            rows_.removeAt(row);
            endRemoveRows();
        }
        watcher_.removePath(path);
        return;
    }
    if (row < 0)
        return;
    watch(path);
    // One save can raise both the folder's and the file's signal; the handler that runs first
    // stores the new time, and the other stops here.
    if (rows_.at(row).lastModified == file.lastModified())
        return;
    const languageInfo info = parseLanguageFile(file, false);
    // A file caught half written may fail to load: the row keeps its old data and time, so the
    // next signal tries again.
    if (info.path.isEmpty())
        return;
    replaceRow(row, info);
    applyLanguageChanges(info);
}
