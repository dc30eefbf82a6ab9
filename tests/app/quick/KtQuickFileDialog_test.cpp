// The save dialog where Qt draws it: its button says Save, it starts in the user's Documents folder
// (or the one given) and, opened again with an empty name, in the folder the user saved in last; a
// typed absolute path, one from the home folder ("~/") and one relative to the folder shown are all
// the file saved, and moving up a folder keeps the typed name in the name field. An open dialog
// keeps Qt's button and starts, and starts again, where a save dialog does. Typed with the
// keyboard, a name counts at each key: a full path outside the folder shown turns Save on and Enter
// saves it; a folder, a name ending in a slash, a file below a file, or a file in a folder that does
// not exist, is refused with words beside the field, Save stays off and Enter does nothing until
// the name is mended. A save over a file that exists asks first, over the dialog: Enter takes the
// default, Cancel, back to the dialog with the name; Escape too; Replace (clicked, or Tab to it and
// Enter) hands the file over; a new file, or a dialog told not to confirm, does not ask.

#include "quick/KtQuickFileDialog.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtQuickTemplates2/private/qquickabstractbutton_p.h>
#include <QtQuickTemplates2/private/qquickdialogbuttonbox_p.h>
#include <QtQuickTemplates2/private/qquickpopup_p.h>
#include <QtQuickTemplates2/private/qquicktextfield_p.h>
#include <QtQuickTemplates2/private/qquicktooltip_p.h>
#include <QtTest>

#include "support/ProgramTesting.h"

#include <memory>

void qml_register_types_com_halvern_kettara();

namespace {

// The Qt-drawn dialog's parts, once it is shown.
struct SaveDialogParts {
    QQuickFileDialogImpl* impl = nullptr;
    QQuickTextField* name = nullptr;
    QQuickAbstractButton* accept = nullptr;
    QObject* list = nullptr; // the folder's entries
};

SaveDialogParts partsOf(KtQuickFileDialog* dialog)
{
    SaveDialogParts parts;
    auto* helper = qobject_cast<QQuickPlatformFileDialog*>(dialog->handle());
    if (!helper)
        return parts;
    parts.impl = helper->dialog();
    auto* attached = static_cast<QQuickFileDialogImplAttached*>(
        qmlAttachedPropertiesObject<QQuickFileDialogImpl>(parts.impl, false));
    if (!attached)
        return parts;
    parts.name = attached->fileNameTextField();
    parts.list = attached->fileDialogListView();
    if (attached->buttonBox())
        parts.accept = attached->buttonBox()->standardButton(QPlatformDialogHelper::Open);
    return parts;
}

// The name typed into the field, as the user ends typing.
void type(QQuickTextField* field, const QString& text)
{
    field->setText(text);
    emit field->textEdited();
    emit field->editingFinished();
}

// Each character of an ASCII text as a key pressed and released in the window.
void keyClicks(QWindow* window, const QString& text)
{
    for (const QChar c : text)
        QTest::keyClick(window, c.toLatin1());
}

// The words the name field's tool tip shows; empty while it is hidden.
QString hintOf(QQuickTextField* field)
{
    auto* tip
        = qobject_cast<QQuickToolTipAttached*>(qmlAttachedPropertiesObject<QQuickToolTip>(field, false));
    return tip && tip->isVisible() ? tip->toolTip()->text() : QString();
}

} // namespace

class KtQuickFileDialogTest : public QObject {
    Q_OBJECT

    QTemporaryDir home;
    QString documents;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;

    // A text of a table with the home folder for %1 and Documents for %2.
    QString filled(QString text) const
    {
        return text.replace(QStringLiteral("%1"), home.path()).replace(QStringLiteral("%2"), documents);
    }

    KtQuickFileDialog* make(const QByteArray& properties)
    {
        QQmlComponent component(engine.get());
        component.setData("import com.halvern.kettara\nKtQuickFileDialog { " + properties + " }", QUrl());
        auto* dialog = qobject_cast<KtQuickFileDialog*>(component.create());
        if (!dialog) {
            qWarning() << component.errorString();
            return nullptr;
        }
        dialog->setParentWindow(window.get());
        // Qt draws it: the options QML gave, and that one.
        dialog->setOptions(dialog->options() | QFileDialogOptions::DontUseNativeDialog);
        return dialog;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(home.isValid());
        qputenv("HOME", QFile::encodeName(home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/config")));
        documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QVERIFY(documents.startsWith(home.path()));
        qml_register_types_com_halvern_kettara();
        engine = std::make_unique<QQmlEngine>();
        window = std::make_unique<QQuickWindow>();
        window->resize(1200, 800);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void cleanupTestCase()
    {
        window.reset();
        engine.reset();
    }

    void theSaveDialog()
    {
        std::unique_ptr<KtQuickFileDialog> dialog(make("fileMode: KtQuickFileDialog.SaveFile"));
        QVERIFY(dialog);
        QSignalSpy accepted(dialog.get(), &QQuickAbstractDialog::accepted);
        dialog->open();
        const SaveDialogParts parts = partsOf(dialog.get());
        QVERIFY(parts.impl && parts.name && parts.accept);
        QTRY_VERIFY(parts.impl->isVisible());
        QCOMPARE(parts.accept->text(), QStringLiteral("Save"));
        QCOMPARE(parts.impl->currentFolder(), QUrl::fromLocalFile(documents));
        QVERIFY(parts.name->isVisible());

        // A name, then a path below the folder shown, then an absolute path.
        QVERIFY(QDir(documents).mkpath(QStringLiteral("reports")));
        type(parts.name, QStringLiteral("plain.kettaraSettings"));
        QCOMPARE(parts.impl->selectedFile(),
            QUrl::fromLocalFile(documents + QStringLiteral("/plain.kettaraSettings")));
        type(parts.name, QStringLiteral("reports/../reports/typed.kettaraSettings"));
        QCOMPARE(parts.impl->selectedFile(),
            QUrl::fromLocalFile(documents + QStringLiteral("/reports/typed.kettaraSettings")));
        const QString elsewhere = home.path() + QStringLiteral("/elsewhere.kettaraSettings");
        type(parts.name, elsewhere);
        QCOMPARE(parts.impl->selectedFile(), QUrl::fromLocalFile(elsewhere));

        // Into a folder and up again: the typed name stays, now under the folder shown.
        type(parts.name, QStringLiteral("kept.kettaraSettings"));
        parts.impl->setCurrentFolder(QUrl::fromLocalFile(documents + QStringLiteral("/reports")));
        QCOMPARE(parts.name->text(), QStringLiteral("kept.kettaraSettings"));
        parts.impl->setCurrentFolder(QUrl::fromLocalFile(documents));
        QCOMPARE(parts.name->text(), QStringLiteral("kept.kettaraSettings"));
        QCOMPARE(parts.impl->selectedFile(),
            QUrl::fromLocalFile(documents + QStringLiteral("/kept.kettaraSettings")));

        // Save hands that file over.
        emit parts.accept->clicked();
        QTRY_COMPARE(accepted.count(), 1);
        QCOMPARE(
            dialog->selectedFile(), QUrl::fromLocalFile(documents + QStringLiteral("/kept.kettaraSettings")));
    }

    void aSaveDialogKeepsItsOwnLabelAndFolder()
    {
        const QString folder = home.path() + QStringLiteral("/own");
        QVERIFY(QDir().mkpath(folder));
        std::unique_ptr<KtQuickFileDialog> dialog(
            make("fileMode: KtQuickFileDialog.SaveFile; acceptLabel: \"Save image\"; currentFolder: \""
                + QUrl::fromLocalFile(folder).toEncoded() + "\""));
        QVERIFY(dialog);
        dialog->open();
        const SaveDialogParts parts = partsOf(dialog.get());
        QVERIFY(parts.impl && parts.accept);
        QTRY_VERIFY(parts.impl->isVisible());
        QCOMPARE(parts.accept->text(), QStringLiteral("Save image"));
        QCOMPARE(parts.impl->currentFolder(), QUrl::fromLocalFile(folder));
        dialog->reject();
    }

    // The dialogs that propose no name set an empty one: before they open, or once shown and after
    // each answer. The dialog opens in the folder it was given, or Documents, and then in the
    // folder the user saved in last, with no name in the field; never in the working folder.
    void anEmptyNameKeepsTheFolder_data()
    {
        QTest::addColumn<QByteArray>("properties");
        QTest::addColumn<QString>("folder"); // below the home folder; empty: Documents
        QTest::addColumn<bool>("whileShown");
        QTest::newRow("emptied before it opens") << QByteArray() << "" << false;
        QTest::newRow("emptied once shown and after the answer") << QByteArray() << "" << true;
        QTest::newRow("a folder given") << QByteArray("currentFolder: \"%1\"") << "/given" << false;
    }

    void anEmptyNameKeepsTheFolder()
    {
        QFETCH(QByteArray, properties);
        QFETCH(QString, folder);
        QFETCH(bool, whileShown);
        const QString first = folder.isEmpty() ? documents : home.path() + folder;
        const QString chosen = first + QStringLiteral("/chosen");
        QVERIFY(QDir().mkpath(chosen));
        QVERIFY(QDir::currentPath() != first && QDir::currentPath() != chosen);
        std::unique_ptr<KtQuickFileDialog> dialog(make("fileMode: KtQuickFileDialog.SaveFile; "
            + QByteArray(properties).replace("%1", QUrl::fromLocalFile(first).toEncoded())));
        QVERIFY(dialog);
        QSignalSpy accepted(dialog.get(), &QQuickAbstractDialog::accepted);
        const auto openEmptied = [&] {
            if (!whileShown)
                dialog->setSelectedFile(QUrl());
            dialog->open();
            if (whileShown)
                dialog->setSelectedFile(QUrl());
        };

        openEmptied();
        const SaveDialogParts parts = partsOf(dialog.get());
        QVERIFY(parts.impl && parts.name && parts.accept);
        QTRY_VERIFY(parts.impl->isVisible());
        QCOMPARE(parts.impl->currentFolder(), QUrl::fromLocalFile(first));
        QCOMPARE(dialog->currentFolder(), QUrl::fromLocalFile(first));
        // The user goes into a folder and saves there.
        parts.impl->setCurrentFolder(QUrl::fromLocalFile(chosen));
        type(parts.name, QStringLiteral("saved.csv"));
        emit parts.accept->clicked();
        QTRY_COMPARE(accepted.count(), 1);
        QTRY_VERIFY(!parts.impl->isVisible());
        QCOMPARE(dialog->selectedFile(), QUrl::fromLocalFile(chosen + QStringLiteral("/saved.csv")));
        if (whileShown)
            dialog->setSelectedFile(QUrl());

        // Again: in that folder, with no name proposed and Save off.
        openEmptied();
        QTRY_VERIFY(parts.impl->isVisible());
        QCOMPARE(parts.impl->currentFolder(), QUrl::fromLocalFile(chosen));
        QCOMPARE(parts.name->text(), QString());
        QCOMPARE(parts.accept->isEnabled(), false);
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        ktest::saveScreenshot(window->grabWindow(),
            QStringLiteral("reopened-%1").arg(QTest::currentDataTag()).replace(' ', '-'));
        dialog->reject();
        QTRY_VERIFY(!parts.impl->isVisible());
    }

    // Keys as a user presses them: the field emptied, the text typed, each key a key event.
    void typedWithTheKeyboard_data()
    {
        QTest::addColumn<QString>("typed"); // %1: the home folder
        QTest::addColumn<QString>("file"); // the file saved; %1: the home folder, %2: Documents
        QTest::addColumn<QString>("hint"); // the refusal's words, as file; empty: taken
        QTest::newRow("a full path elsewhere")
            << "%1/elsewhere/keyed.kettaraSettings" << "%1/elsewhere/keyed.kettaraSettings" << "";
        QTest::newRow("a name in the folder shown") << "keyed.kettaraSettings" << "%2/keyed.kettaraSettings" << "";
        QTest::newRow("a path from the home folder")
            << "~/elsewhere/keyed.kettaraSettings" << "%1/elsewhere/keyed.kettaraSettings" << "";
        QTest::newRow("a file in a folder that does not exist")
            << "%1/missing/inner/keyed.kettaraSettings" << ""
            << "The folder %1/missing/inner does not exist.";
        QTest::newRow("a folder") << "%1/elsewhere" << ""
                                  << "%1/elsewhere is a folder: type a file's name.";
        QTest::newRow("a name ending in a slash")
            << "keyed/" << "" << "%2/keyed/ ends with a slash, so it names a folder: type a file's name.";
    }

    void typedWithTheKeyboard()
    {
        QFETCH(QString, typed);
        QFETCH(QString, file);
        QFETCH(QString, hint);
        QVERIFY(QDir(home.path()).mkpath(QStringLiteral("elsewhere")));
        const QString text = filled(typed);
        file = filled(file);
        const QString words = filled(hint);
        std::unique_ptr<KtQuickFileDialog> dialog(make("fileMode: KtQuickFileDialog.SaveFile"));
        QVERIFY(dialog);
        QSignalSpy accepted(dialog.get(), &QQuickAbstractDialog::accepted);
        dialog->open();
        const SaveDialogParts parts = partsOf(dialog.get());
        QVERIFY(parts.impl && parts.name && parts.accept);
        QTRY_VERIFY(parts.impl->isVisible());
        QCOMPARE(parts.accept->isEnabled(), false);
        window->requestActivate();
        parts.name->forceActiveFocus();
        QTRY_VERIFY(parts.name->hasActiveFocus());
        keyClicks(window.get(), text);
        QCOMPARE(parts.name->text(), text);
        // Without Enter and without leaving the field: Save is on for a file it takes.
        QCOMPARE(parts.accept->isEnabled(), words.isEmpty());
        QTRY_COMPARE(hintOf(parts.name), words);
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        ktest::saveScreenshot(
            window->grabWindow(), QStringLiteral("typed-%1").arg(QTest::currentDataTag()).replace(' ', '-'));
        QTest::keyClick(window.get(), Qt::Key_Return);
        if (words.isEmpty()) {
            QTRY_COMPARE(accepted.count(), 1);
            QCOMPARE(dialog->selectedFile(), QUrl::fromLocalFile(file));
            return;
        }
        QTest::qWait(100);
        QCOMPARE(accepted.count(), 0);
        QVERIFY(parts.impl->isVisible());
        QCOMPARE(parts.name->text(), text);
        if (QTest::currentDataTag() == QByteArrayLiteral("a folder")) {
            // Cancelled: the words go with the dialog.
            dialog->reject();
            QTRY_VERIFY(!parts.impl->isVisible());
            QTRY_COMPARE(hintOf(parts.name), QString());
            return;
        }
        // Emptied: the words go, Save stays off. Mended to a file of a folder that exists: Save is
        // on, Enter saves.
        parts.name->selectAll();
        QTest::keyClick(window.get(), Qt::Key_Backspace);
        QCOMPARE(parts.name->text(), QString());
        QTRY_COMPARE(hintOf(parts.name), QString());
        QCOMPARE(parts.accept->isEnabled(), false);
        const QString mended = home.path() + QStringLiteral("/elsewhere/mended.kettaraSettings");
        keyClicks(window.get(), mended);
        QCOMPARE(parts.name->text(), mended);
        QTRY_COMPARE(hintOf(parts.name), QString());
        QVERIFY(parts.accept->isEnabled());
        QTest::keyClick(window.get(), Qt::Key_Return);
        QTRY_COMPARE(accepted.count(), 1);
        QCOMPARE(dialog->selectedFile(), QUrl::fromLocalFile(mended));
    }

    // A name typed and Enter, over a file that exists or not, and the question answered.
    void aSaveOverAFileAsksFirst_data()
    {
        QTest::addColumn<QByteArray>("properties");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("exists"); // the file saved exists before
        QTest::addColumn<QList<int>>("answer"); // the keys pressed on the question; empty: a click on Replace
        QTest::addColumn<bool>("saved");
        const QByteArray plain = "fileMode: KtQuickFileDialog.SaveFile";
        const QByteArray suffixed = plain + "; defaultSuffix: \"csv\"";
        QTest::newRow("a new file") << plain << "new.csv" << false << QList<int>() << true;
        QTest::newRow("Replace clicked") << plain << "old.csv" << true << QList<int>() << true;
        QTest::newRow("Enter: the default, Cancel")
            << plain << "old.csv" << true << QList<int>{ Qt::Key_Return } << false;
        QTest::newRow("Escape") << plain << "old.csv" << true << QList<int>{ Qt::Key_Escape } << false;
        QTest::newRow("Tab to Replace and Enter")
            << plain << "old.csv" << true << QList<int>{ Qt::Key_Tab, Qt::Key_Enter } << true;
        QTest::newRow("the arrow to Replace and Return")
            << plain << "old.csv" << true << QList<int>{ Qt::Key_Left, Qt::Key_Return } << true;
        QTest::newRow("the default suffix names a file that exists")
            << suffixed << "old" << true << QList<int>{ Qt::Key_Return } << false;
        QTest::newRow("told not to confirm")
            << QByteArray(plain + "; options: KtQuickFileDialog.DontConfirmOverwrite") << "old.csv" << true
            << QList<int>() << true;
    }

    void aSaveOverAFileAsksFirst()
    {
        QFETCH(QByteArray, properties);
        QFETCH(QString, typed);
        QFETCH(bool, exists);
        QFETCH(QList<int>, answer);
        QFETCH(bool, saved);
        const QString folder
            = home.path() + QStringLiteral("/replaced-%1").arg(QTest::currentDataTag()).replace(' ', '-');
        QVERIFY(QDir().mkpath(folder));
        const QString file = folder + QStringLiteral("/")
            + (typed.endsWith(QStringLiteral(".csv")) ? typed : typed + QStringLiteral(".csv"));
        if (exists) {
            QFile old(file);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.close();
        }
        std::unique_ptr<KtQuickFileDialog> dialog(
            make(properties + "; currentFolder: \"" + QUrl::fromLocalFile(folder).toEncoded() + "\""));
        QVERIFY(dialog);
        const bool confirms = !dialog->options().testFlag(QFileDialogOptions::DontConfirmOverwrite);
        QSignalSpy accepted(dialog.get(), &QQuickAbstractDialog::accepted);
        QSignalSpy rejected(dialog.get(), &QQuickAbstractDialog::rejected);
        dialog->open();
        const SaveDialogParts parts = partsOf(dialog.get());
        QVERIFY(parts.impl && parts.name && parts.accept);
        QTRY_VERIFY(parts.impl->isVisible());
        window->requestActivate();
        parts.name->forceActiveFocus();
        QTRY_VERIFY(parts.name->hasActiveFocus());
        keyClicks(window.get(), typed);
        QTest::keyClick(window.get(), Qt::Key_Return);
        const bool asks = exists && confirms;
        if (!asks) {
            QTRY_COMPARE(accepted.count(), 1);
            QCOMPARE(dialog->selectedFile(), QUrl::fromLocalFile(file));
            QCOMPARE(dialog->findChild<QQuickPopup*>(QStringLiteral("replaceQuestion")), nullptr);
            return;
        }

        // The question over the dialog, naming the file; Cancel has the keyboard.
        QQuickPopup* question = nullptr;
        QTRY_VERIFY((question = dialog->findChild<QQuickPopup*>(QStringLiteral("replaceQuestion")))
            && question->isOpened());
        auto* replace = question->findChild<QQuickAbstractButton*>(QStringLiteral("replaceButton"));
        auto* keep = question->findChild<QQuickAbstractButton*>(QStringLiteral("keepButton"));
        auto* words = question->findChild<QObject*>(QStringLiteral("replaceQuestionText"));
        QVERIFY(replace && keep && words);
        QCOMPARE(words->property("text").toString(), file + QStringLiteral(" already exists. Replace it?"));
        QCOMPARE(replace->text(), QStringLiteral("Replace"));
        QCOMPARE(keep->text(), QStringLiteral("Cancel"));
        QVERIFY(parts.impl->isVisible());
        QTRY_VERIFY(keep->hasActiveFocus());
        QVERIFY(keep->property("highlighted").toBool() && !replace->property("highlighted").toBool());
        QCOMPARE(accepted.count(), 0);
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        ktest::saveScreenshot(window->grabWindow(),
            QStringLiteral("replace-%1")
                .arg(QTest::currentDataTag())
                .replace(' ', '-')
                .remove(',')
                .remove(':'));

        if (answer.isEmpty()) {
            emit replace->clicked();
        } else {
            for (const int key : std::as_const(answer)) {
                QTest::keyClick(window.get(), Qt::Key(key));
                // The default follows the keyboard.
                if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Escape)
                    QTRY_VERIFY(replace->hasActiveFocus() && replace->property("highlighted").toBool()
                        && !keep->property("highlighted").toBool());
            }
        }
        QTRY_VERIFY(!question->isVisible());
        if (saved) {
            QTRY_COMPARE(accepted.count(), 1);
            QCOMPARE(dialog->selectedFile(), QUrl::fromLocalFile(file));
            QTRY_VERIFY(!parts.impl->isVisible());
            return;
        }
        // Back in the dialog, at the name typed, nothing handed over.
        QTest::qWait(100);
        QCOMPARE(accepted.count(), 0);
        QCOMPARE(rejected.count(), 0);
        QVERIFY(parts.impl->isVisible());
        QVERIFY(dialog->isVisible());
        QCOMPARE(parts.name->text(), typed);
        QTRY_VERIFY(parts.name->hasActiveFocus());
        // Asked again, and Replace.
        QTest::keyClick(window.get(), Qt::Key_Return);
        QTRY_VERIFY(question->isOpened());
        emit replace->clicked();
        QTRY_COMPARE(accepted.count(), 1);
        QCOMPARE(dialog->selectedFile(), QUrl::fromLocalFile(file));
    }

    // Closed by the program while it asks: the question goes too, and is not answered.
    void closedWhileItAsks()
    {
        const QString folder = home.path() + QStringLiteral("/closed-while-asking");
        QVERIFY(QDir().mkpath(folder));
        QFile old(folder + QStringLiteral("/old.csv"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.close();
        std::unique_ptr<KtQuickFileDialog> dialog(
            make("fileMode: KtQuickFileDialog.SaveFile; currentFolder: \""
                + QUrl::fromLocalFile(folder).toEncoded() + "\""));
        QVERIFY(dialog);
        QSignalSpy accepted(dialog.get(), &QQuickAbstractDialog::accepted);
        dialog->open();
        const SaveDialogParts parts = partsOf(dialog.get());
        QVERIFY(parts.impl && parts.name);
        QTRY_VERIFY(parts.impl->isVisible());
        type(parts.name, QStringLiteral("old.csv"));
        emit parts.accept->clicked();
        QQuickPopup* question = nullptr;
        QTRY_VERIFY((question = dialog->findChild<QQuickPopup*>(QStringLiteral("replaceQuestion")))
            && question->isOpened());
        dialog->close();
        QTRY_VERIFY(!question->isVisible());
        QTRY_VERIFY(!parts.impl->isVisible());
        QCOMPARE(accepted.count(), 0);
        // Opened again: a new answer asks again.
        dialog->open();
        QTRY_VERIFY(parts.impl->isVisible());
        type(parts.name, QStringLiteral("old.csv"));
        emit parts.accept->clicked();
        QTRY_VERIFY(question->isOpened());
        dialog->reject();
        QTRY_VERIFY(!question->isVisible());
    }

    // What a typed name is told, the folder shown being Documents.
    void refusals_data()
    {
        QTest::addColumn<QString>("typed"); // %1: the home folder
        QTest::addColumn<QString>("file"); // the file it stands for; %1: the home folder, %2: Documents
        QTest::addColumn<QString>("words"); // as file; empty: taken
        QTest::newRow("none typed") << ""
                                    << ""
                                    << "";
        QTest::newRow("a new file") << "%1/shown/new.csv"
                                    << "%1/shown/new.csv"
                                    << "";
        QTest::newRow("an existing file") << "%1/shown/old.csv"
                                          << "%1/shown/old.csv"
                                          << "";
        QTest::newRow("a folder") << "%1/shown"
                                  << "%1/shown"
                                  << "%1/shown is a folder: type a file's name.";
        QTest::newRow("a missing folder") << "%1/gone/new.csv"
                                          << "%1/gone/new.csv"
                                          << "The folder %1/gone does not exist.";
        QTest::newRow("a name in the home folder") << "~/report.csv"
                                                   << "%1/report.csv"
                                                   << "";
        QTest::newRow("the home folder") << "~"
                                         << "%1"
                                         << "%1 is a folder: type a file's name.";
        QTest::newRow("a name ending in a slash")
            << "report/"
            << "%2/report/"
            << "%2/report/ ends with a slash, so it names a folder: type a file's name.";
        QTest::newRow("a folder's name ending in a slash") << "~/shown/"
                                                           << "%1/shown/"
                                                           << "%1/shown is a folder: type a file's name.";
        QTest::newRow("below a file") << "~/shown/old.csv/new.csv"
                                      << "%1/shown/old.csv/new.csv"
                                      << "%1/shown/old.csv is a file, not a folder.";
        QTest::newRow("further below a file") << "%1/shown/old.csv/inner/new.csv"
                                              << "%1/shown/old.csv/inner/new.csv"
                                              << "%1/shown/old.csv is a file, not a folder.";
    }

    void refusals()
    {
        QFETCH(QString, typed);
        QFETCH(QString, file);
        QFETCH(QString, words);
        QVERIFY(QDir(home.path()).mkpath(QStringLiteral("shown")));
        QVERIFY(QDir().mkpath(documents));
        QFile old(home.path() + QStringLiteral("/shown/old.csv"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.close();
        const QString typedFile = KtQuickFileDialog::typedFile(documents, filled(typed));
        QCOMPARE(typedFile, filled(file));
        QCOMPARE(KtQuickFileDialog::refusal(typedFile), filled(words));
    }

    // An open dialog starts where a save dialog does: in the folder it was given, else in
    // Documents, never in the working folder; opened again, in the folder the user opened a file
    // in, whether it keeps that file as its answer or empties it (as the firmware dialog does).
    void anOpenDialogStartsWhereTheSaveDialogsStart_data()
    {
        QTest::addColumn<QByteArray>("mode");
        QTest::addColumn<QString>("folder"); // given, below the home folder; empty: none
        QTest::addColumn<bool>("emptied");
        QTest::newRow("one file") << QByteArray("OpenFile") << "" << false;
        QTest::newRow("one file, the answer emptied") << QByteArray("OpenFile") << "" << true;
        QTest::newRow("several files") << QByteArray("OpenFiles") << "" << false;
        QTest::newRow("a folder given") << QByteArray("OpenFile") << "/pictures" << false;
    }

    void anOpenDialogStartsWhereTheSaveDialogsStart()
    {
        QFETCH(QByteArray, mode);
        QFETCH(QString, folder);
        QFETCH(bool, emptied);
        const QString first = folder.isEmpty() ? documents : home.path() + folder;
        const QString opened = first + QStringLiteral("/opened");
        QVERIFY(QDir().mkpath(opened));
        QFile chosen(opened + QStringLiteral("/chosen.bin"));
        QVERIFY(chosen.open(QIODevice::WriteOnly));
        chosen.close();
        QVERIFY(QDir::currentPath() != first && QDir::currentPath() != opened);
        QByteArray properties = "fileMode: KtQuickFileDialog." + mode;
        if (!folder.isEmpty())
            properties += "; currentFolder: \"" + QUrl::fromLocalFile(first).toEncoded() + "\"";
        std::unique_ptr<KtQuickFileDialog> dialog(make(properties));
        QVERIFY(dialog);
        QCOMPARE(dialog->currentFolder(), QUrl::fromLocalFile(first));
        QSignalSpy accepted(dialog.get(), &QQuickAbstractDialog::accepted);

        dialog->open();
        const SaveDialogParts parts = partsOf(dialog.get());
        QVERIFY(parts.impl && parts.accept);
        QTRY_VERIFY(parts.impl->isVisible());
        QCOMPARE(parts.impl->currentFolder(), QUrl::fromLocalFile(first));
        // The user goes into a folder and opens a file there.
        parts.impl->setCurrentFolder(QUrl::fromLocalFile(opened));
        parts.impl->setSelectedFile(QUrl::fromLocalFile(chosen.fileName()));
        QTRY_VERIFY(parts.accept->isEnabled());
        emit parts.accept->clicked();
        QTRY_COMPARE(accepted.count(), 1);
        QTRY_VERIFY(!parts.impl->isVisible());
        QCOMPARE(dialog->selectedFiles(), QList<QUrl>{ QUrl::fromLocalFile(chosen.fileName()) });
        if (emptied)
            dialog->setSelectedFile(QUrl());

        dialog->open();
        QTRY_VERIFY(parts.impl->isVisible());
        QCOMPARE(parts.impl->currentFolder(), QUrl::fromLocalFile(opened));
        QVERIFY(parts.list);
        QTRY_COMPARE(parts.list->property("count").toInt(), 1);
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        ktest::saveScreenshot(window->grabWindow(),
            QStringLiteral("open-again-%1").arg(QTest::currentDataTag()).replace(' ', '-').remove(','));
        dialog->reject();
        QTRY_VERIFY(!parts.impl->isVisible());
    }

    void anOpenDialogKeepsQtsButton()
    {
        std::unique_ptr<KtQuickFileDialog> dialog(make("fileMode: KtQuickFileDialog.OpenFile"));
        QVERIFY(dialog);
        dialog->open();
        const SaveDialogParts parts = partsOf(dialog.get());
        QVERIFY(parts.impl && parts.accept);
        QTRY_VERIFY(parts.impl->isVisible());
        QCOMPARE(parts.accept->text(), QStringLiteral("Open"));
        dialog->reject();
    }

    void typedFiles_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("file");
        QTest::newRow("name") << "a.txt"
                              << "/f/a.txt";
        QTest::newRow("below") << "sub/a.txt"
                               << "/f/sub/a.txt";
        QTest::newRow("above") << "../a.txt"
                               << "/a.txt";
        QTest::newRow("absolute") << "/tmp/x/a.txt"
                                  << "/tmp/x/a.txt";
        QTest::newRow("blanks around") << "  a.txt "
                                       << "/f/a.txt";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("blank") << "   "
                               << "";
        QTest::newRow("from the home folder") << "~/a.txt"
                                              << "%1/a.txt";
        QTest::newRow("the home folder") << "~"
                                         << "%1";
        QTest::newRow("a name beginning with a tilde") << "~a.txt"
                                                       << "/f/~a.txt";
        QTest::newRow("a slash at the end") << "sub/../a/"
                                            << "/f/a/";
        QTest::newRow("the root") << "/"
                                  << "/";
    }

    void typedFiles()
    {
        QFETCH(QString, typed);
        QFETCH(QString, file);
        QCOMPARE(KtQuickFileDialog::typedFile(QStringLiteral("/f"), typed), filled(file));
    }
};

QTEST_MAIN(KtQuickFileDialogTest)
#include "KtQuickFileDialog_test.moc"
