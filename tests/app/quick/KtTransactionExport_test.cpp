// The transaction list's CSV cells: quoted, quotes doubled, and a cell that a spreadsheet would
// take for a formula (its first character "=", "+", "-", "@", a tab or a carriage return) starts
// with an apostrophe instead.

#include "quick/KtTransactionExport.h"

#include <QtTest>

class KtTransactionExportTest : public QObject {
    Q_OBJECT

private slots:
    void cells_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cell");
        QTest::newRow("plain") << "Sent" << "\"Sent\"";
        QTest::newRow("empty") << "" << "\"\"";
        QTest::newRow("quotes doubled") << "a \"b\"" << "\"a \"\"b\"\"\"";
        QTest::newRow("equals") << "=HYPERLINK(\"x\")" << "\"'=HYPERLINK(\"\"x\"\")\"";
        QTest::newRow("plus") << "+1" << "\"'+1\"";
        QTest::newRow("minus") << "-0.5" << "\"'-0.5\"";
        QTest::newRow("at") << "@SUM(A1)" << "\"'@SUM(A1)\"";
        QTest::newRow("tab") << "\t=1+1" << "\"'\t=1+1\"";
        QTest::newRow("carriage return") << "\r=1+1" << "\"'\r=1+1\"";
        QTest::newRow("a sign later on") << "a=1" << "\"a=1\"";
        QTest::newRow("line feed first") << "\nx" << "\"\nx\"";
    }

    void cells()
    {
        QFETCH(QString, text);
        QFETCH(QString, cell);
        QString line;
        KtTransactionExport::appendField(line, text);
        QCOMPARE(line, cell);
    }
};

QTEST_GUILESS_MAIN(KtTransactionExportTest)
#include "KtTransactionExport_test.moc"
