// Printing lists of QR images through the platform's print dialog to a PDF file: the test fills
// in the real dialog (print to file, a page range) and accepts it; pdfinfo counts the pages, and
// pdftoppm's pictures of them are decoded by zbarimg to show which image each page holds and
// that the margins are at least 10 mm. A cancelled dialog writes nothing.

#include "application/KtApplication.h"
#include "application/KtImageProviders.h"

#include "support/PrintDialogAnswer.h"
#include "support/SmallFolder.h"
#include "support/ProgramTesting.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

QByteArray run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}

int pdfPages(const QString &file)
{
    for (const QByteArray &line : run("pdfinfo", { file }).split('\n'))
        if (line.startsWith("Pages:"))
            return line.mid(6).trimmed().toInt();
    return -1;
}

} // namespace

using ktest::answerDialog;
using ktest::DialogAnswer;
using ktest::dialogShown;

class KtApplicationPrintTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir_;
    KtApplication *app_ = nullptr;

    // Prints and answers the dialog; false when it never showed.
    bool printWith(const DialogAnswer &answer, const std::function<void()> &print)
    {
        dialogShown = false;
        QTimer::singleShot(0, [answer] { answerDialog(answer, 400); });
        print();
        return dialogShown;
    }

    // The text of the QR code on each page of the PDF, and the page's top and left margins in
    // millimetres (of its first dark pixel).
    struct Page
    {
        QString text;
        double top = 0;
        double left = 0;
    };
    QList<Page> pages(const QString &pdf, const QString &name)
    {
        const int dpi = 100;
        const QString prefix = dir_.filePath(name);
        run("pdftoppm", { "-png", "-r", QString::number(dpi), pdf, prefix });
        QList<Page> result;
        QStringList files = QDir(dir_.path()).entryList({ name + "-*.png" }, QDir::Files, QDir::Name);
        for (const QString &file : files) {
            const QString path = dir_.filePath(file);
            const QImage image(path);
            ktest::saveScreenshot(image, name + "-" + QString::number(result.size() + 1));
            Page page;
            page.text = QString::fromLatin1(run("zbarimg", { "--raw", "-q", "-Sdisable", "-Sqrcode.enable", "-Sbinary", path }));
            int top = image.height();
            int left = image.width();
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (qGray(image.pixel(x, y)) < 128) {
                        top = std::min(top, y);
                        left = std::min(left, x);
                    }
            page.top = top * 25.4 / dpi;
            page.left = left * 25.4 / dpi;
            result << page;
        }
        return result;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        app_ = new KtApplication(nullptr, qApp, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        app_->clearImageArray();
        for (int i = 1; i <= 3; ++i)
            app_->appendToImageArray(qrCodeImage("image " + QByteArray::number(i), Qt::black));
    }

    void cleanupTestCase() { delete app_; }

    void pageRangeOneToTwo()
    {
        DialogAnswer answer;
        answer.pdf = dir_.filePath("range.pdf");
        answer.from = 1;
        answer.to = 2;
        QVERIFY(printWith(answer, [this] { app_->printImageArray(); }));
        QCOMPARE(pdfPages(answer.pdf), 2);
        const QList<Page> printed = pages(answer.pdf, "range");
        QCOMPARE(printed.size(), 2);
        QCOMPARE(printed[0].text, QStringLiteral("image 1"));
        QCOMPARE(printed[1].text, QStringLiteral("image 2"));
        for (const Page &page : printed) {
            // Within a pixel of the picture (0.25 mm) and the PDF's rounding to whole points.
            QVERIFY2(page.top >= 10 - 0.6, qPrintable(QString::number(page.top)));
            QVERIFY2(page.left >= 10 - 0.6, qPrintable(QString::number(page.left)));
        }
    }

    void allPagesAndAFarRange()
    {
        DialogAnswer all;
        all.pdf = dir_.filePath("all.pdf");
        QVERIFY(printWith(all, [this] { app_->printImageArray(); }));
        QCOMPARE(pdfPages(all.pdf), 3);

        DialogAnswer far;
        far.pdf = dir_.filePath("far.pdf");
        far.forcedFrom = 5;
        far.forcedTo = 9;
        QVERIFY(printWith(far, [this] { app_->printImageArray(); }));
        QCOMPARE(pdfPages(far.pdf), 1);
        const QList<Page> printed = pages(far.pdf, "far");
        QCOMPARE(printed.size(), 1);
        QCOMPARE(printed[0].text, QStringLiteral("image 3"));
    }

    void singleImageAndCancel()
    {
        DialogAnswer one;
        one.pdf = dir_.filePath("one.pdf");
        QVERIFY(printWith(one, [this] { app_->print(qrCodeImage("alone", Qt::black)); }));
        QCOMPARE(pdfPages(one.pdf), 1);
        QCOMPARE(pages(one.pdf, "one").value(0).text, QStringLiteral("alone"));

        DialogAnswer cancelled;
        cancelled.accept = false;
        cancelled.pdf = dir_.filePath("cancelled.pdf");
        QVERIFY(printWith(cancelled, [this] { app_->printImageArray(); }));
        QVERIFY(!QFile::exists(cancelled.pdf));

        // A file that cannot be written (a full folder): the failure is told with its reason, and
        // nothing is left in the folder.
        ktest::SmallFolder small(dir_.filePath(QStringLiteral("small")), 256 * 1024);
        QVERIFY2(small.mounted(), "a tmpfs for the test (the tests run as root)");
        QVERIFY(small.fill());
        const QStringList before = QDir(small.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        QSignalSpy failed(app_, &KtApplication::printFailed);
        DialogAnswer full;
        full.pdf = small.path() + QStringLiteral("/pages.pdf");
        QVERIFY(printWith(full, [this] { app_->print(qrCodeImage("unwritten", Qt::black)); }));
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.at(0).at(0).toString(), full.pdf);
        QCOMPARE(failed.at(0).at(1).toString(), QStringLiteral("No space left on the device"));
        QCOMPARE(QDir(small.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);

        // An empty list shows no dialog.
        app_->clearImageArray();
        dialogShown = false;
        DialogAnswer refuse;
        refuse.accept = false;
        QTimer::singleShot(0, [refuse] { answerDialog(refuse, 4); });
        app_->printImageArray();
        QTest::qWait(400);
        QVERIFY(!dialogShown);
    }
};

QTEST_MAIN(KtApplicationPrintTest)
#include "KtApplicationPrint_test.moc"
