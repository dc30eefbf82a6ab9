#pragma once
// The interface's languages: the compiled translations built into the program (":/Translations")
// and those in the user's folder, each named in its own tongue. The list installs the chosen
// translation into the application, beside Qt's own for that language (the words of Qt's dialogs
// and buttons, from Qt's translations folder when installed), and has the QML engine translate every
// text again; it watches the user's folder, so a translation dropped in, changed or deleted there
// counts at once. GUI thread only.

#include "models/KtItemModel.h"

#include <QByteArray>
#include <QDateTime>
#include <QFileSystemWatcher>
#include <QList>
#include <QString>
#include <QTranslator>

class KtSettings;
class QFileInfo;
class QQmlEngine;

// One language: a translation file and what its name says.
struct languageInfo {
    QString name; // the language's own name for itself
    QString locale; // the language code of the file name
    QString path; // empty when the file is not a translation
    QDateTime lastModified;
    bool builtIn = false;
    bool autoTranslated = false;
};

class KtLanguages : public KtItemModel
{
    Q_OBJECT

public:
    enum Roles { NameRole = 257, LocaleRole = 258, PathRole = 259, AutoTranslatedRole = 260 };

    // Both are borrowed and may be null: without an engine nothing is translated again and
    // languageChanged is never sent; without a store the stored choice is not read.
    KtLanguages(QQmlEngine *engine, KtSettings *settings, QObject *parent = nullptr);
    ~KtLanguages() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    using KtItemModel::data;
    Q_INVOKABLE QVariant data(const QModelIndex &index, int role) const override;
    QList<int> boolRoles() const override { return {AutoTranslatedRole}; }

    // Selects the row of this path ("default": the system's language, else English) and
    // installs its translation; the path already selected or one without a row changes nothing.
    Q_INVOKABLE void selectLanguage(QString path);
    Q_INVOKABLE QString selectedLanguage() const;

    // The list on the debug output.
    void dumpLanugages() const;

    // The user's folder of translations.
    static QString userFolder();

signals:
    void languageChanged();

public slots:
    void onDirectoryChanged(const QString &path);
    void onFileChanged(const QString &path);

private:
    languageInfo parseLanguageFile(const QFileInfo &file, bool builtIn);
    int translationIdxByFile(const QString &path) const;
    int translationIdxByName(const languageInfo &info) const;
    void applyLanguageChanges(const languageInfo &info);
    void replaceRow(int row, const languageInfo &info);
    void watch(const QString &path);

    QList<languageInfo> rows_;
    QString selectedPath_;
    QString systemLanguagePath_;
    QString englishPath_;
    const QStringList humanTranslatedCodes_{QStringLiteral("de"), QStringLiteral("en"), QStringLiteral("sl"),
                                            QStringLiteral("zh")};
    // What the installed translator reads: the file's bytes, held in memory so that a file changed
    // or cut short on disk never changes what the translator is reading. Declared before the
    // translator, which leaves the application before these bytes go.
    QByteArray translationData_;
    QTranslator translator_;
    // Qt's own translation of the chosen language; empty when Qt has none.
    QTranslator qtTranslator_;
    QFileSystemWatcher watcher_;
    QQmlEngine *engine_ = nullptr;
    KtSettings *settings_ = nullptr;
};
