#pragma once
// Asking the consent question in the test's own process and answering it there.

#include "CrashReportConsent.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

#include <functional>

namespace ktest {

// What a test does with the shown box.
using Answerer = std::function<void(QMessageBox*)>;

// Asks the question and, once its box is on the screen, hands the box to answer; the exit code.
inline int askAndAnswer(const Answerer& answer)
{
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->windowHandle() || !box->windowHandle()->isExposed())
            return;
        poll.stop();
        answer(box);
    });
    poll.start();
    return askToSendCrashReport();
}

} // namespace ktest

Q_DECLARE_METATYPE(ktest::Answerer)
