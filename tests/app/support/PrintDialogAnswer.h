#pragma once
// Answers the platform's print dialog as a user does, once it shows: printing to a PDF file (the
// "Print to File (PDF)" entry, a file name, optionally a page range) or cancelling. Arm it with
// QTimer::singleShot(0, [answer] { ktest::answerDialog(answer, 400); }) before the call that opens
// the dialog; it looks for the dialog every 50 ms, triesLeft times.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QSpinBox>
#include <QString>
#include <QTimer>

namespace ktest {

// How the test answers the dialog once it shows.
struct DialogAnswer
{
    bool accept = true;
    QString pdf;
    int from = 0; // 0: all pages
    int to = 0;
    // Set on the printer after the dialog took its fields, as a dialog that allowed any page
    // numbers would have (the real one keeps them within 1 to n).
    int forcedFrom = 0;
    int forcedTo = 0;
};

// Whether the last answered print showed its dialog.
inline bool dialogShown = false;

inline void answerDialog(const DialogAnswer &answer, int triesLeft)
{
    auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
    if (!dialog) {
        if (triesLeft > 0)
            QTimer::singleShot(50, [answer, triesLeft] { answerDialog(answer, triesLeft - 1); });
        return;
    }
    dialogShown = true;
    if (!answer.accept) {
        dialog->reject();
        return;
    }
    auto *printers = dialog->findChild<QComboBox *>("printers");
    if (printers) {
        for (int i = 0; i < printers->count(); ++i)
            if (printers->itemText(i).contains("PDF"))
                printers->setCurrentIndex(i);
    }
    if (auto *file = dialog->findChild<QLineEdit *>("filename"))
        file->setText(answer.pdf);
    if (answer.from > 0) {
        dialog->findChild<QRadioButton *>("printRange")->setChecked(true);
        dialog->findChild<QSpinBox *>("to")->setValue(answer.to);
        dialog->findChild<QSpinBox *>("from")->setValue(answer.from);
    }
    if (answer.forcedFrom > 0) {
        QObject::connect(dialog, qOverload<QPrinter *>(&QPrintDialog::accepted), [answer](QPrinter *printer) {
            printer->setPrintRange(QPrinter::PageRange);
            printer->setFromTo(answer.forcedFrom, answer.forcedTo);
        });
    }
    dialog->accept();
}

} // namespace ktest
