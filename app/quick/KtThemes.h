#pragma once
// Every theme the program knows, as a list model, and the one place that loads, checks, watches and
// applies them. Built-in themes come from the resources under ":/Themes"; the user's own from the
// folder "Themes" under the application-data location, which is created when missing and watched, so
// that user themes appear, change and disappear while the program runs. A theme may build on a base
// theme (its missing members come from the base) and must keep the member types of the first theme
// loaded without a base. Selecting a theme writes its "style" members onto the interface's style
// object. Problems are kept with the theme (error, errorInfo): below 100 a warning, from 100 on the
// theme's content does not fit; the interface decides what to use. A file of which nothing reads
// (no JSON, or no object of a theme's members) is left out of the list and logged, and still
// watched, so that it shows once it has been mended.
//
// The maker's backend also announces events: decorations for named spots of the interface, each for
// every theme or for one. The model fetches that list through the library bridge, keeps in each
// theme's eventInfo the decorations that apply to it, and serves their images to QML as
// "image://events/<id>".

#include "models/ImageProviderFactory.h"
#include "models/KtItemModel.h"
#include "quick/ThemeFile.h"
#include "types/KtInfo.h"

#include <QFileSystemWatcher>
#include <QHash>
#include <QImage>
#include <QList>
#include <QRecursiveMutex>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class KtLib;
class QJSEngine;
class QQmlEngine;

class KtThemes : public KtItemModel {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QML_UNCREATABLE("KtThemes is provided by the backend")

public:
    enum Roles {
        NameRole = 257,
        KeyRole,
        BaseIdRole,
        IdRole,
        ApiVersionRole,
        AuthorRole,
        PathRole,
        ContentRole,
        InternalRole,
        ErrorRole,
        ErrorInfoRole,
        EventInfoRole,
    };

    // Loads the built-in and the user's themes, then asks the library bridge lib (not owned; may be
    // null: no events) for the event list. With an engine and a factory the event images are served
    // under "events" by the provider the factory makes. The model stays owned by its creator, never
    // by the QML engine.
    KtThemes(KtLib *lib, QQmlEngine *engine, const ImageProviderFactory &makeProvider = ImageProviderFactory(),
             QObject *parent = nullptr);
    ~KtThemes() override;

    // The instance the composition root made, for the QML singleton.
    static KtThemes *create(QQmlEngine *, QJSEngine *);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    Q_INVOKABLE QVariant data(const QModelIndex &index, int role) const override;
    using KtItemModel::data;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    using KtItemModel::setData;

    Q_INVOKABLE void setStyleObject(QObject *styleObj);
    // Writes the "style" members of the theme with this key onto the style object (only properties it
    // has, only values that differ); false, changing nothing, for an unknown key, a theme without
    // "style" or before a style object is set.
    Q_INVOKABLE bool selectKey(const QString &key);
    // The row of the first theme with this key (exact), -1 when none.
    Q_INVOKABLE int indexOfKey(const QString &key) const;
    Q_INVOKABLE QString selectedKey() const;
    // The theme switcher reports its colour here; nothing depends on it.
    Q_INVOKABLE void bgColorChanged(const QString &color);

    // The watched folder of the user's theme files.
    QString userFolder() const { return userFolder_; }

    // Asks the library bridge for the event list again (the interface does so once a day).
    Q_INVOKABLE void refreshEvents();
    // The event image stored under id (an element's qmlId and baseTheme run together), null when
    // there is none; what the "events" provider serves.
    QImage eventImage(const QString &id) const;

signals:
    // The selected theme's row changed (it was reloaded or its base resolved).
    void currentThemeModified();

public slots:
    void onDirectoryChanged(const QString &folderPath);
    void onFileChanged(const QString &folderPath);
    // A new event list: every theme's eventInfo is rebuilt from it; a failed fetch changes nothing.
    void onEventsFetched(KtInfo::ErrorCodeE err, QList<KtInfo::eventInfoS> events);

private:
    themeInfoS loadTheme(const QString &path);
    bool resolveBase(themeInfoS &theme, QStringList &visited);
    // Gives a theme whose key another row (other than exceptRow) already has the key "Wrong ID: n".
    void treatDuplicateKey(themeInfoS &theme, int exceptRow = -1) const;
    // The first row other than exceptRow with this key, -1 when none.
    int rowOfKey(const QString &key, int exceptRow) const;
    int rowOfPath(const QString &path) const;
    void reportRowChange(int row);
    void watchFile(const QString &path);
    // Whether a loaded user file is listed; one that does not read is logged once per change and
    // remembered with its modification time instead.
    bool admit(const themeInfoS &theme);
    // Loads a user file again: listed, replaced in its row, or left out (its row removed).
    void reloadUserFile(const QString &path, int row);
    void removeThemeRow(int row);

    QList<themeInfoS> themes_;
    QHash<QString, QDateTime> unreadable_; // user files left out, by path
    QVariantMap reference_;
    QPointer<QObject> styleObject_;
    QFileSystemWatcher watcher_;
    QString selectedKey_;
    QString selectedPath_;
    KtLib *lib_ = nullptr;
    QString userFolder_;
    // Event images by id; the "events" provider reads them on the engine's image-loading thread.
    QHash<QString, QImage> eventImages_;
    mutable QRecursiveMutex eventImageLock_;
};
