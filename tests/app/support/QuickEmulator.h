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

#include <QStringList>

#include <memory>

class QQmlEngine;

namespace ktest {

class EmulatorProcess;

void installQuickEmulator(QQmlEngine* engine, std::shared_ptr<const EmulatorProcess> emulator);

// The one emulator of the whole run of a test program, started at the first call (its sockets in a
// folder of its own, named after name) with the emulator command setUp ("signer evm"), and listed
// for the library through KETTARA_FAKEHID_SOCKET; called before the composition root, which finds
// it when the library starts. The program ends when the stand-ins are not preloaded or the
// emulator does not start.
std::shared_ptr<EmulatorProcess> runSharedEmulator(const QString& name, const QString& setUp);

// A second device of the run's one emulator (runSharedEmulator's): added on a socket beside the
// first one's, set up with the commands (each "on 2 ..."), unplugged, and listed for the library
// beside the first, so that the library first meets it when QML plugs it in with `on 2 replug`
// (once the first device runs firmware 3 or later: an older one shares the bus with no other).
// Called before the composition root; a second call changes nothing. The program ends when the
// emulator refuses a command.
void addSecondDevice(const EmulatorProcess& emulator, const QStringList& setUp);

// The composition root (support/QuickRoot.h) over the run's one emulator (runSharedEmulator with
// name and setUp), which QML reaches as `emulator`: the whole set-up of a suite that plays the
// device, once its file holds a LoopbackBackend and then a PreloadedStandIns at namespace scope.
void installQuickRootOverEmulator(QQmlEngine* engine, const QString& name, const QString& setUp);

} // namespace ktest
