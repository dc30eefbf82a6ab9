// The save dialog where Qt draws it: its button says Save, it starts in the user's Documents folder,
// a typed absolute path and one relative to the folder shown are both the file saved, and moving up
// a folder keeps the typed name in the name field; an open dialog keeps Qt's button.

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
#include <QtQuickTemplates2/private/qquicktextfield_p.h>
#include <QtTest>

#include <memory>

void qml_register_types_com_halvern_kettara();

namespace {

// The Qt-drawn dialog's parts, once it is shown.
struct SaveDialogParts {
    QQuickFileDialogImpl* impl = nullptr;
    QQuickTextField* name = nullptr;
    QQuickAbstractButton* accept = nullptr;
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

} // namespace

class KtQuickFileDialogTest : public QObject {
    Q_OBJECT

    QTemporaryDir home;
    QString documents;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;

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
        dialog->setOptions(QFileDialogOptions::DontUseNativeDialog);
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
    }

    void typedFiles()
    {
        QFETCH(QString, typed);
        QFETCH(QString, file);
        QCOMPARE(KtQuickFileDialog::typedFile(QStringLiteral("/f"), typed), file);
    }
};

QTEST_MAIN(KtQuickFileDialogTest)
#include "KtQuickFileDialog_test.moc"
