#pragma once
// Differential checks of the program's QtTest programs: our answer to every case beside the one a
// reference script in tests/oracles/ gives (see runOracle).

#include "ProgramTesting.h"

#include <QString>
#include <QStringList>
#include <QTest>

#include <functional>

namespace ktest {

// Runs the script on the cases, one per line, and checks that its answer to each equals ours.
// readAnswer, when given, turns the script's line into the form of ours first. A failure names
// the case.
inline void compareWithOracle(const QString& script, const QStringList& cases, const QStringList& ours,
    const std::function<QString(const QString& caseLine, const QString& answer)>& readAnswer = {})
{
    QCOMPARE(ours.size(), cases.size());
    const std::optional<QStringList> answers = runOracle(script, cases);
    QVERIFY2(answers, qPrintable(script + QStringLiteral(" did not answer")));
    QCOMPARE(answers->size(), cases.size());
    for (qsizetype i = 0; i < cases.size(); ++i) {
        const QString reference = readAnswer ? readAnswer(cases[i], answers->at(i)) : answers->at(i);
        QVERIFY2(ours[i] == reference,
            qPrintable(QStringLiteral("%1: %2: ours \"%3\", reference \"%4\"")
                           .arg(script, cases[i], ours[i], reference)));
    }
}

} // namespace ktest
