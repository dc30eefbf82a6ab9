// The consent question asked in this process: how the box looks, and which exit code each way of
// answering it gives; that its fonts draw every script of the program's languages; and when a
// widgets application can be made at all.

#include "CrashReportConsent.h"
#include "QuestionTesting.h"
#include "support/FontCoverage.h"
#include "support/ProgramTesting.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace {

// The title and the question are spelled out here, so a change of wording in the program fails the
// test until it is repeated in these constants.
const QString kTitle = QStringLiteral("Kettara has stopped working");
const QString kQuestion
    = QStringLiteral("Unfortunately, the application has crashed. We are sorry for the inconvenience. Would "
                     "you like to help us improve the application and prevent such crashes by sending a "
                     "crash report?");

// The widget that takes the keyboard in the box.
QWidget* keyTarget(QMessageBox* box)
{
    // focusWidget() is null when no child of the box has the focus; the keys then go to the box
    // itself.
    return box->focusWidget() ? box->focusWidget() : box;
}

// Sets an environment variable (removes it for a null value) for the life of the object.
class ScopedVariable {
public:
    // Only the pointer to the name is kept, so the name must outlive the object, as a string
    // literal does. The members are initialised before the body runs, which saves the old state
    // before it is changed.
    ScopedVariable(const char* name, const QByteArray& value)
        : name_(name)
        , had_(qEnvironmentVariableIsSet(name))
        , old_(qgetenv(name))
    {
        // Null and empty differ: QByteArray() removes the variable, while QByteArray("") sets it
        // to an empty value.
        if (!value.isNull())
            qputenv(name, value);
        else
            qunsetenv(name);
    }
    ~ScopedVariable()
    {
        // had_ tells a variable that was set but empty from one that was not set, so each comes
        // back as it was.
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

} // namespace

class CrashReportConsentTest : public QObject {
    Q_OBJECT

private slots:
    void theBoxAsksTheQuestionWithYesAndNo()
    {
        // The answer only fills these variables, and the checks follow after the box has closed. A
        // failing QCOMPARE returns from the function it stands in, so inside the lambda it would
        // leave the box open and the test waiting.
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString title, text;
        QMessageBox::StandardButtons buttons;
        int buttonCount = 0;
        bool yesIsDefault = false, hasParent = true, iconShown = false;
        Qt::WindowModality modality = Qt::NonModal;
        QImage shot;
        const int code = ktest::askAndAnswer([&](QMessageBox* box) {
            icon = box->icon();
            iconShown = !box->iconPixmap().isNull();
            title = box->windowTitle();
            text = box->text();
            buttons = box->standardButtons();
            // Counted separately, because standardButtons() does not report buttons added in
            // another way.
            buttonCount = int(box->buttons().size());
            // Without the null test, a box with neither a default button nor a Yes button would
            // compare null with null and pass.
            yesIsDefault = box->defaultButton() && box->defaultButton() == box->button(QMessageBox::Yes);
            hasParent = box->parentWidget() != nullptr;
            modality = box->windowModality();
            shot = box->grab().toImage();
            // The answer must end the box in some way, as askAndAnswer returns only after that.
            // Closing counts as No, hence the code 0 below.
            box->close();
        });
        QCOMPARE(code, 0);
        QCOMPARE(icon, QMessageBox::Critical);
        QVERIFY(iconShown);
        QCOMPARE(title, kTitle);
        QCOMPARE(text, kQuestion);
        QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Yes | QMessageBox::No));
        QCOMPARE(buttonCount, 2);
        QVERIFY(yesIsDefault);
        QVERIFY(!hasParent);
        QCOMPARE(modality, Qt::ApplicationModal);
        QVERIFY(!ktest::saveScreenshot(shot, QStringLiteral("consent-question")).isEmpty());
    }

    // The box's fonts draw the question in every language the program has, Chinese too (through
    // the fallback font): no character comes out as an empty box.
    void theBoxDrawsEveryScript()
    {
        const QString chinese = QStringLiteral("很遗憾，应用程序崩溃了。您愿意发送崩溃报告吗？");
        const QString latin
            = QStringLiteral("Möchten Sie einen Absturzbericht senden? Želite li poslati izvješće? ščž");
        QStringList undrawn;
        QImage shot;
        // The exit code is ignored; only the fonts matter here.
        ktest::askAndAnswer([&](QMessageBox* box) {
            // The sample text replaces the question while the box is on the screen, so the real
            // label and its font have to draw it.
            box->setText(chinese + QLatin1Char('\n') + latin);
            // Each child may have a font of its own, so all of them are asked, and the box after
            // them.
            for (const QWidget* widget : box->findChildren<QWidget*>())
                undrawn << ktest::undrawnCharacters(widget->font(), chinese + latin);
            undrawn << ktest::undrawnCharacters(box->font(), chinese + latin);
            // Lets the box lay out and repaint the new text before the picture is taken.
            QCoreApplication::processEvents();
            shot = box->grab().toImage();
            box->close();
        });
        // An empty entry names no character and must not count as a failure.
        undrawn.removeAll(QString());
        QVERIFY2(undrawn.isEmpty(), qPrintable(undrawn.join(QStringLiteral(", "))));
        QVERIFY(!ktest::saveScreenshot(shot, QStringLiteral("consent-scripts")).isEmpty());
    }

    void eachAnswerGivesItsExitCode_data()
    {
        QTest::addColumn<ktest::Answerer>("answer");
        QTest::addColumn<int>("code");
        // The lambda is wrapped in Answerer because a test column accepts only its declared type.
        // The button is captured by value, as it is used long after this helper has returned.
        const auto click = [](QMessageBox::StandardButton which) {
            return ktest::Answerer(
                [which](QMessageBox* box) { QTest::mouseClick(box->button(which), Qt::LeftButton); });
        };
        const auto key = [](Qt::Key which) {
            return ktest::Answerer([which](QMessageBox* box) { QTest::keyClick(keyTarget(box), which); });
        };
        // Yes gives 100 and every way of declining gives 0. Return and Enter reach Yes without a
        // Tab first because it is the default button.
        QTest::newRow("click on Yes") << click(QMessageBox::Yes) << 100;
        QTest::newRow("Return at once") << key(Qt::Key_Return) << 100;
        QTest::newRow("Enter at once") << key(Qt::Key_Enter) << 100;
        QTest::newRow("click on No") << click(QMessageBox::No) << 0;
        QTest::newRow("Escape") << key(Qt::Key_Escape) << 0;
        QTest::newRow("closed") << ktest::Answerer([](QMessageBox* box) { box->close(); }) << 0;
    }

    void eachAnswerGivesItsExitCode()
    {
        QFETCH(ktest::Answerer, answer);
        QFETCH(int, code);
        QCOMPARE(ktest::askAndAnswer(answer), code);
        // The box is gone with its answer.
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    void aDisplayOrAPlatformIsNeeded_data()
    {
        // A null value: the variable is not set.
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("wayland");
        QTest::addColumn<QByteArray>("platform");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("can");
        QTest::newRow("nothing") << QByteArray() << QByteArray() << QByteArray() << QStringList() << false;
        // An empty value names nothing, as an unset one.
        QTest::newRow("empty values")
            << QByteArray("") << QByteArray("") << QByteArray("") << QStringList() << false;
        // The word "platform" without a dash is an ordinary argument and must not count.
        QTest::newRow("other arguments") << QByteArray() << QByteArray() << QByteArray()
                                         << QStringList{ "--foo", "bar", "platform" } << false;
        QTest::newRow("DISPLAY") << QByteArray(":7") << QByteArray() << QByteArray() << QStringList() << true;
        QTest::newRow("WAYLAND_DISPLAY")
            << QByteArray() << QByteArray("wayland-0") << QByteArray() << QStringList() << true;
        QTest::newRow("QT_QPA_PLATFORM")
            << QByteArray() << QByteArray() << QByteArray("offscreen") << QStringList() << true;
        QTest::newRow("-platform") << QByteArray() << QByteArray() << QByteArray()
                                   << QStringList{ "-platform", "offscreen" } << true;
        QTest::newRow("--platform") << QByteArray() << QByteArray() << QByteArray()
                                    << QStringList{ "--platform", "offscreen" } << true;
    }

    void aDisplayOrAPlatformIsNeeded()
    {
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, wayland);
        QFETCH(QByteArray, platform);
        QFETCH(QStringList, arguments);
        QFETCH(bool, can);
        // Every row sets or removes all three variables, so the display on which the test itself
        // runs cannot decide the result. The destructors put them back even when the comparison
        // fails and returns early.
        const ScopedVariable x("DISPLAY", display);
        const ScopedVariable w("WAYLAND_DISPLAY", wayland);
        const ScopedVariable q("QT_QPA_PLATFORM", platform);
        // argv will point into these byte arrays, so the list has to stay alive and unchanged
        // until the call is over.
        QList<QByteArray> storage{ "kettara-consent" };
        for (const QString& argument : arguments)
            storage.append(argument.toLocal8Bit());
        QList<char*> argv;
        // Taken by reference so that data() is the writable buffer of the stored array and not of
        // a copy that is gone after the loop step.
        for (QByteArray& argument : storage)
            argv.append(argument.data());
        // As in main, a null pointer ends the list but is not counted: "-platform offscreen" gives
        // a count of 3 and four pointers.
        argv.append(nullptr);
        QCOMPARE(canShowQuestion(int(storage.size()), argv.data()), can);
    }
};

// Makes the QApplication that the box needs, then runs the slots. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(CrashReportConsentTest)
#include "CrashReportConsent_test.moc"
