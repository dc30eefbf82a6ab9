/*
 * Fills a list model with themes read from the resources and from a watched user folder, and keeps
 * each row in step with its file. A file passes through loadTheme, which reads it, checks its
 * types and merges its base, then through admit, which decides whether it is listed, and then
 * through treatDuplicateKey, which needs the rows already listed to find a free key. Watcher
 * signals send user files down the same path through reloadUserFile or take their rows out. Rows
 * of the model are indexes into themes_, and changes to an existing row are announced through
 * reportRowChange. Event lists arrive separately and rewrite eventInfo, while their images sit in
 * a hash that is shared with the image provider under eventImageLock_.
 */
#include "quick/KtThemes.h"

#include <QJSEngine>

#include "bridge/KtLib.h"

#include <QDir>
#include <QDebug>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMetaProperty>
#include <QMutexLocker>
#include <QQmlEngine>
#include <QSet>
#include <QStandardPaths>

#include <algorithm>

namespace {

// Set by the constructor and cleared by the destructor; create() hands it to QML and returns null
// while no model exists.
KtThemes *instance = nullptr;

QHash<int, QByteArray> themeRoles()
{
    return {
        {KtThemes::NameRole, "name"},
        {KtThemes::KeyRole, "key"},
        {KtThemes::BaseIdRole, "baseID"},
        {KtThemes::IdRole, "ID"},
        {KtThemes::ApiVersionRole, "apiVersion"},
        {KtThemes::AuthorRole, "author"},
        {KtThemes::PathRole, "path"},
        {KtThemes::ContentRole, "content"},
        {KtThemes::InternalRole, "internal"},
        {KtThemes::ErrorRole, "error"},
        {KtThemes::ErrorInfoRole, "errorInfo"},
        {KtThemes::EventInfoRole, "eventInfo"},
    };
}

// Every "*.json" file under folder, subfolders included, in a steady order.
QStringList themeFiles(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, {QStringLiteral("*.json")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    // The iterator promises no order, yet order matters to the caller: of two files with the same
    // ID, the one loaded first keeps the key and the other is renamed.
    files.sort();
    return files;
}

QDateTime modificationTime(const QString &path)
{
    return QFileInfo(path).lastModified();
}

} // namespace

KtThemes::KtThemes(KtLib *lib, QQmlEngine *engine, const ImageProviderFactory &makeProvider, QObject *parent)
    : KtItemModel(themeRoles(), parent)
    , lib_(lib)
{
    // An object without a parent that reaches QML could otherwise be taken over by the JavaScript
    // garbage collector.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    instance = this;

    userFolder_ = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Themes");
    if (!QFileInfo::exists(userFolder_))
        QDir().mkpath(userFolder_);
    if (QFileInfo(userFolder_).isDir())
        watcher_.addPath(userFolder_);

    // Built-in themes go first, so a user file that repeats a built-in ID is the one to get a
    // "Wrong ID" key.
    for (const QString &path : themeFiles(QStringLiteral(":/Themes"))) {
        themeInfoS theme = loadTheme(path);
        // Set before admit, which reads the flag: a built-in file that fails is logged but not put
        // into unreadable_.
        theme.internal = true;
        if (!admit(theme))
            continue;
        treatDuplicateKey(theme);
        themes_.append(theme);
    }
    // User files are loaded only when the folder itself could be watched; otherwise the list holds
    // just the built-in themes.
    if (!watcher_.directories().isEmpty()) {
        for (const QString &path : themeFiles(userFolder_)) {
            themeInfoS theme = loadTheme(path);
            theme.internal = false;
            // Watched before admit decides, so that a file left out still signals when it is
            // mended.
            watcher_.addPath(path);
            if (!admit(theme))
                continue;
            treatDuplicateKey(theme);
            themes_.append(theme);
        }
    }
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &KtThemes::onDirectoryChanged);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &KtThemes::onFileChanged);
    if (!themes_.isEmpty()) {
        beginInsertRows(QModelIndex(), 0, int(themes_.size()) - 1);
        endInsertRows();
    }

    // The provider gets pointers to the hash and its lock, not copies, so code here that changes
    // eventImages_ has to hold eventImageLock_.
    if (engine && makeProvider)
        engine->addImageProvider(QStringLiteral("events"), makeProvider(&eventImages_, &eventImageLock_));
    if (lib_) {
        // Connected before the first request, so that an answer is not lost however early it
        // comes.
        connect(lib_, &KtLib::eventsFetched, this, &KtThemes::onEventsFetched);
        lib_->FetchEvents();
    }
}

KtThemes::~KtThemes()
{
    // lib_ is a plain pointer that is used here once more, so a bridge that was passed in has to
    // outlive the model.
    if (lib_)
        disconnect(lib_, nullptr, this, nullptr);
    // If a later model has registered itself in the meantime, its entry stays.
    if (instance == this)
        instance = nullptr;
}

KtThemes *KtThemes::create(QQmlEngine *, QJSEngine *)
{
    // The composition root owns the instance; QML must never delete it.
    if (instance)
        QJSEngine::setObjectOwnership(instance, QJSEngine::CppOwnership);
    return instance;
}

int KtThemes::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(themes_.size());
}

int KtThemes::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 1;
}

QVariant KtThemes::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= themes_.size())
        return {};
    const themeInfoS &theme = themes_.at(index.row());
    switch (role) {
    case NameRole:
        return theme.name;
    // Both roles give the key in use, which for a duplicate is the "Wrong ID: n" text and not the
    // ID in the file; that one is then in errorInfo.
    case KeyRole:
    case IdRole:
        return theme.ID;
    case BaseIdRole:
        return theme.baseID;
    case ApiVersionRole:
        return theme.apiVersion;
    case AuthorRole:
        return theme.author;
    case PathRole:
        return theme.path;
    case ContentRole:
        return theme.content;
    case InternalRole:
        return theme.internal;
    case ErrorRole:
        return int(theme.error);
    case ErrorInfoRole:
        return theme.errorInfo;
    case EventInfoRole:
        return theme.eventInfo;
    default:
        return {};
    }
}

bool KtThemes::setData(const QModelIndex &, const QVariant &, int)
{
    return false;
}

void KtThemes::setStyleObject(QObject *styleObj)
{
    // Held in a QPointer, so once the style object is destroyed selectKey returns false instead of
    // writing to it.
    styleObject_ = styleObj;
}

bool KtThemes::selectKey(const QString &key)
{
    if (!styleObject_)
        return false;
    const int row = indexOfKey(key);
    if (row < 0)
        return false;
    const themeInfoS &theme = themes_.at(row);
    const auto style = theme.content.constFind(QStringLiteral("style"));
    if (style == theme.content.cend())
        return false;
    // Recorded before any property is written, so that bindings run by the writes already see the
    // new selection. The path is kept beside the key because the file's ID may change on a reload,
    // and reportRowChange can then still recognise the theme.
    selectedKey_ = key;
    selectedPath_ = theme.path;
    // A copy: writing a property runs the interface's bindings.
    const QVariantMap members = style.value().toMap();
    QObject *target = styleObject_;
    const QMetaObject *meta = target->metaObject();
    for (auto it = members.cbegin(); it != members.cend(); ++it) {
        const int index = meta->indexOfProperty(it.key().toLatin1().constData());
        if (index < 0)
            continue;
        const QMetaProperty property = meta->property(index);
        // Equal values are skipped, so switching between themes that share most members sets off
        // change handlers just for the members that differ.
        if (property.read(target) != it.value())
            property.write(target, it.value());
    }
    return true;
}

int KtThemes::indexOfKey(const QString &key) const
{
    return rowOfKey(key, -1);
}

QString KtThemes::selectedKey() const
{
    return selectedKey_;
}

void KtThemes::bgColorChanged(const QString &)
{
}

// Compares the files now under the folder with the rows and with unreadable_. Listed user themes
// that are not found under folderPath count as deleted, so the slot has to be given the whole user
// folder and not a subfolder.
void KtThemes::onDirectoryChanged(const QString &folderPath)
{
    QStringList visited;
    for (const QString &path : themeFiles(folderPath)) {
        visited.append(path);
        // Looked up afresh for each file, since reloadUserFile may have removed a row and shifted
        // those after it.
        const int row = rowOfPath(path);
        if (row >= 0 && themes_.at(row).modified == modificationTime(path))
            continue;
        // A file that failed before and has the same modification time would fail again, so it is
        // not read a second time.
        if (row < 0 && unreadable_.value(path) == modificationTime(path))
            continue;
        reloadUserFile(path, row);
        watchFile(path);
    }
    for (auto it = unreadable_.begin(); it != unreadable_.end();) {
        if (visited.contains(it.key())) {
            ++it;
        } else {
            watcher_.removePath(it.key());
            it = unreadable_.erase(it);
        }
    }
    // Runs from the last row to the first, so that a removal does not shift rows still to be
    // looked at.
    for (int row = int(themes_.size()) - 1; row >= 0; --row) {
        const themeInfoS &theme = themes_.at(row);
        if (theme.internal || visited.contains(theme.path))
            continue;
        // Has to come before removeThemeRow, because theme refers to the row that call deletes.
        watcher_.removePath(theme.path);
        removeThemeRow(row);
    }
}

void KtThemes::onFileChanged(const QString &folderPath)
{
    // The watcher passes the path of the changed file here, whatever the parameter is called.
    const QString &path = folderPath;
    const int row = rowOfPath(path);
    if (QFileInfo::exists(path)) {
        // A file left out may have been mended.
        const bool leftOut = row < 0 && unreadable_.contains(path);
        if (!leftOut && (row < 0 || themes_.at(row).internal))
            return;
        // The time known for a file is in unreadable_ when it was left out and in its row
        // otherwise. If it equals the time on disk, this change has been read already, for
        // instance by onDirectoryChanged, and just the watch is renewed.
        const QDateTime known = leftOut ? unreadable_.value(path) : themes_.at(row).modified;
        if (known != modificationTime(path))
            reloadUserFile(path, row);
        // An editor that saves by renaming a new file over the old one ends the old file's watch.
        watchFile(path);
        return;
    }
    if (row >= 0 && !themes_.at(row).internal)
        removeThemeRow(row);
    unreadable_.remove(path);
    watcher_.removePath(path);
}

void KtThemes::reloadUserFile(const QString &path, int row)
{
    themeInfoS theme = loadTheme(path);
    theme.internal = false;
    // The row found by the caller is still right after loadTheme, which may change other rows but
    // does not add, remove or move any.
    if (!admit(theme)) {
        if (row >= 0)
            removeThemeRow(row);
    } else if (row < 0) {
        treatDuplicateKey(theme);
        const int at = int(themes_.size());
        beginInsertRows(QModelIndex(), at, at);
        themes_.append(theme);
        endInsertRows();
    } else {
        // The row's own old entry is left out of the search; otherwise a file reloaded with an
        // unchanged ID would count as its own duplicate.
        treatDuplicateKey(theme, row);
        themes_[row] = theme;
        reportRowChange(row);
    }
}

void KtThemes::removeThemeRow(int row)
{
    beginRemoveRows(QModelIndex(), row, row);
    themes_.removeAt(row);
    endRemoveRows();
}

// A theme is refused when both hold: its error is THE_ParseError or above, and its content is
// empty. One with such an error but some content is still listed, with the error shown in its row.
bool KtThemes::admit(const themeInfoS &theme)
{
    // Nothing of the file was read: it is no JSON, or no object of a theme's members.
    if (theme.error < KtInfo::THE_ParseError || !theme.content.isEmpty()) {
        unreadable_.remove(theme.path);
        return true;
    }
    if (!theme.internal) {
        // The stored modification time keeps the log to one line for each state of the file,
        // however often the watcher signals.
        const auto known = unreadable_.constFind(theme.path);
        if (known == unreadable_.cend() || known.value() != theme.modified)
            qWarning().noquote() << QStringLiteral("Themes: %1 is left out: it does not read as a theme (error %2 %3)")
                                        .arg(QFileInfo(theme.path).fileName())
                                        .arg(int(theme.error))
                                        .arg(theme.errorInfo.left(80));
        unreadable_.insert(theme.path, theme.modified);
    } else {
        qWarning().noquote() << QStringLiteral("Themes: the built-in %1 does not read").arg(theme.path);
    }
    return false;
}

themeInfoS KtThemes::loadTheme(const QString &path)
{
    themeInfoS theme;
    theme.path = path;
    // Taken before the file is read: if it is written to meanwhile, the stored time is the older
    // one, and the next signal loads the file again.
    theme.modified = modificationTime(path);
    QByteArray bytes;
    QFile file(path);
    // If the file cannot be opened, bytes stays empty and read() gets an empty array to judge.
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    themefile::read(bytes, theme);
    themefile::checkTypes(theme, reference_);
    // A theme that already carries an error from reading or type checking is not merged with its
    // base, so that error is kept.
    if (theme.error == KtInfo::THE_NoError && !theme.baseID.isEmpty()) {
        QStringList visited;
        resolveBase(theme, visited);
    }
    // Themes waiting for their base may find it now.
    for (int row = 0; row < themes_.size(); ++row) {
        if (themes_.at(row).error != KtInfo::THE_MissingBaseClass)
            continue;
        QStringList visited;
        resolveBase(themes_[row], visited);
        if (themes_.at(row).error == KtInfo::THE_NoError)
            reportRowChange(row);
    }
    return theme;
}

// Merges the base's members into theme, after first resolving a base that is itself waiting. With
// c built on b, b on a, and b still waiting although a is now listed, the call for c first merges
// a into b and clears b's error, then merges b into c. The result is true when theme ends without
// an error.
bool KtThemes::resolveBase(themeInfoS &theme, QStringList &visited)
{
    if (theme.baseID.isEmpty()) {
        theme.error = KtInfo::THE_NoError;
        return true;
    }
    const int baseRow = indexOfKey(theme.baseID);
    if (baseRow < 0) {
        theme.error = KtInfo::THE_MissingBaseClass;
        theme.errorInfo = theme.baseID;
        return false;
    }
    themeInfoS &base = themes_[baseRow];
    if (base.error == KtInfo::THE_MissingBaseClass) {
        // Each level adds a base ID that was not in visited yet, so the recursion ends even when
        // bases form a ring.
        if (visited.contains(base.baseID)) {
            base.error = KtInfo::THE_BaseClassLoop;
            return false;
        }
        visited.append(base.baseID);
        resolveBase(base, visited);
    } else if (base.error == KtInfo::THE_BaseClassLoop) {
        theme.error = KtInfo::THE_BaseClassLoop;
        return false;
    }
    // A copy, as a theme may name itself as its base.
    const QVariantMap baseContent = base.content;
    // Read after the recursion above, which may just have cleared the base's error.
    const bool baseMissing = base.error == KtInfo::THE_MissingBaseClass;
    themefile::merge(theme.content, baseContent);
    if (baseMissing) {
        theme.error = KtInfo::THE_MissingBaseClass;
        theme.errorInfo = theme.baseID;
        return false;
    }
    theme.error = KtInfo::THE_NoError;
    return true;
}

void KtThemes::treatDuplicateKey(themeInfoS &theme, int exceptRow) const
{
    if (rowOfKey(theme.ID, exceptRow) < 0)
        return;
    const QString original = theme.ID;
    int n = 1;
    // Takes the lowest free number: if "dark" and "Wrong ID: 1" are listed, another "dark" becomes
    // "Wrong ID: 2", with "dark" kept in errorInfo.
    while (rowOfKey(QStringLiteral("Wrong ID: %1").arg(n), exceptRow) >= 0)
        ++n;
    theme.ID = QStringLiteral("Wrong ID: %1").arg(n);
    // A theme whose content is missing or unfit keeps that error; it only gets a free key.
    if (theme.error < KtInfo::THE_ParseError) {
        theme.error = KtInfo::THE_DuplicateThemeID;
        theme.errorInfo = original;
    }
}

int KtThemes::rowOfKey(const QString &key, int exceptRow) const
{
    for (int row = 0; row < themes_.size(); ++row) {
        if (row != exceptRow && themes_.at(row).ID == key)
            return row;
    }
    return -1;
}

int KtThemes::rowOfPath(const QString &path) const
{
    const auto it = std::find_if(themes_.cbegin(), themes_.cend(), [&](const themeInfoS &t) { return t.path == path; });
    return it == themes_.cend() ? -1 : int(it - themes_.cbegin());
}

void KtThemes::reportRowChange(int row)
{
    const QModelIndex at = index(row, 0);
    // No roles are named, which tells views to read all of them again; themes_ must therefore hold
    // the new values before this method is called.
    emit dataChanged(at, at);
    const themeInfoS &theme = themes_.at(row);
    // Before any selection there is no current theme to report.
    if (!selectedPath_.isEmpty() && (theme.ID == selectedKey_ || theme.path == selectedPath_))
        emit currentThemeModified();
}

void KtThemes::watchFile(const QString &path)
{
    if (!watcher_.files().contains(path))
        watcher_.addPath(path);
}

void KtThemes::refreshEvents()
{
    if (lib_)
        lib_->FetchEvents();
}

QImage KtThemes::eventImage(const QString &id) const
{
    QMutexLocker locker(&eventImageLock_);
    // Returns a QImage of its own that shares the pixels, so it stays valid after the entry is
    // erased and the lock released.
    return eventImages_.value(id);
}

void KtThemes::onEventsFetched(KtInfo::ErrorCodeE err, QList<KtInfo::eventInfoS> events)
{
    if (err != KtInfo::EC_NO_ERROR)
        return;
    for (themeInfoS &theme : themes_)
        theme.eventInfo.clear();

    // Each theme's elements over all events so far; an element for one theme replaces the element of
    // the same spot that every theme got before it.
    QHash<QString, QVariantList> elementsOf;
    QSet<QString> listedIds;
    for (const KtInfo::eventInfoS &event : std::as_const(events)) {
        for (const KtInfo::eventItemS &item : event.items) {
            // For the spot "logo", the general image is stored under "logo" and the one for theme
            // "dark" under "logodark", so neither overwrites the other.
            const QString id = item.qmlId + item.baseTheme;
            const QVariantMap element{
                {QStringLiteral("qmlId"), item.qmlId},
                {QStringLiteral("marginLeft"), item.marginLeft},
                {QStringLiteral("marginRight"), item.marginRight},
                {QStringLiteral("marginTop"), item.marginTop},
                {QStringLiteral("marginBottom"), item.marginBottom},
                {QStringLiteral("rotation"), item.rotation},
                {QStringLiteral("imagePath"), QStringLiteral("image://events/") + id},
            };
            {
                // Locked for this one insertion, so the image-loading thread does not wait while
                // the whole list is worked through.
                QMutexLocker locker(&eventImageLock_);
                eventImages_.insert(id, item.image);
            }
            listedIds.insert(id);
            for (const themeInfoS &theme : std::as_const(themes_)) {
                QVariantList &list = elementsOf[theme.ID];
                if (item.baseTheme.isEmpty()) {
                    list.append(element);
                } else if (item.baseTheme == theme.ID) {
                    // The general element must come earlier in the list than the one for a theme:
                    // "logo" for all themes, then "logo" for "dark", leaves "dark" with its own
                    // and the others with the general one.
                    const auto same = std::find_if(list.begin(), list.end(), [&](const QVariant &e) {
                        return e.toMap().value(QStringLiteral("qmlId")).toString() == item.qmlId;
                    });
                    if (same != list.end())
                        *same = element;
                }
            }
        }
        for (int row = 0; row < themes_.size(); ++row) {
            themeInfoS &theme = themes_[row];
            // Each event overwrites the name and description of the one before, while elements
            // holds what all events up to this one have added.
            theme.eventInfo = {
                {QStringLiteral("name"), event.name},
                {QStringLiteral("description"), event.description},
                {QStringLiteral("elements"), elementsOf.value(theme.ID)},
            };
            reportRowChange(row);
        }
    }

    // Images of elements the list no longer names go.
    QMutexLocker locker(&eventImageLock_);
    // Done after all insertions, so an image that stays in use is replaced in place and is not
    // missing in between. erase returns the next entry, hence no step forward in that branch.
    for (auto it = eventImages_.begin(); it != eventImages_.end();) {
        if (listedIds.contains(it.key()))
            ++it;
        else
            it = eventImages_.erase(it);
    }
}
