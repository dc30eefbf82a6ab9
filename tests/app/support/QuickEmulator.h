#pragma once
// The device emulator as the interface's Quick Tests play it: a folder's QuickSetup*.cpp that
// starts a kettara_emulatord (support/EmulatorProcess.h) hands it to QML with
// ktest::installQuickEmulator(engine, emulator), and the tests reach it as the context property
// `emulator`:
//
//   run(line)    one command of the emulator's control socket, and its answer ("ok", a value, or
//                the error it gives)
//
// The engine keeps the emulator alive as long as it lives; a setup that keeps one emulator for the
// whole run shares its pointer.

#include <memory>

class QQmlEngine;

namespace ktest {

class EmulatorProcess;

void installQuickEmulator(QQmlEngine* engine, std::shared_ptr<const EmulatorProcess> emulator);

} // namespace ktest
