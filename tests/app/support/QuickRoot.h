#pragma once
// The Qt Quick Test setup of the interface's QML: a folder's QuickSetup*.cpp that includes this
// header and calls ktest::installQuickRoot(engine) from kettaraQuickSetup gets, for each test file,
// the composition root (the real library, settings store, themes, languages, application object and
// image providers) built over fresh XDG folders of its own, handed to QML as the module's singletons,
// and destroyed with the file's engine; the controls take the program's style (KtStyle). The tests
// reach a helper as the context property `ktTest`:
//
//   settingsFile()               the settings store's file
//   dataFolder()                 XDG_DATA_HOME/HALVERN/Kettara (user themes go into "Themes" below it)
//   writeFile(path, text)        writes a file, making its folders; false when it cannot
//   blockFile(path), unblockFile(path)
//                                a folder in the file's place (the file moved aside), and the file back
//   mountSmallFolder(path, bytes), fillSmallFolder(path), smallFolderReadOnly(path, on),
//   unmountSmallFolder(path)     a small tmpfs at path (support/SmallFolder.h): full, read-only,
//                                gone (at the latest when the test file ends)
//   readOnlyFolder(path, on)     an existing folder read-only in place (support/ReadOnlyFolder.h)
//                                while on, writable again when off or when the test file ends
//   runPython(code, args)        python3 -c code args...: its standard output; empty when it fails
//   moduleFiles()                every QML file of the module (qrc URLs)
//   readText(path or URL)        a file's text (qrc: and file: URLs too)
//   currentLog()                 the run's debug log
//   loggedLevel(text)            the level (KtInfo.DL_...) of the latest log line holding the text, or -1
//   undrawnCharacters(font, text)
//                                the characters of the text that the font, with Qt's fallback
//                                families, draws as no glyph (the empty box); support/FontCoverage.h
//   drawingFamilies(font, text)  the families whose glyphs draw the text in that font
//   screenshotPath(name)         <test's screenshot folder>/<name>.png, for a grabImage() result's save()
//   instanceOf(url)              a new, separate instance of a module singleton file (for a fresh start)
//   turnSpinners(turning)        spinners made from now on turn (true) or hold still with every dot
//                                filled (false, the default of every test file)
//   askFees()                    the currency model's round of fee requests, as its timer runs it
//   transactionsTimerSecond(ms)  the length of a second on the transaction list's timers (its list
//                                update, every "programSettings.transactionsUpdateInterval" seconds,
//                                and its status checks; 1000 ms unless a test sets it): the list
//                                update's period that follows, in milliseconds
//   quitRequests()               how many times QML asked to end the program (Qt.quit()); the runner
//                                goes on with the test file
//   answerCardanoNetworkInfo(KtCurrencies, type, keyDeposit, curEpoch)
//                                hands the currencies a Cardano network-information answer, as one
//                                the library delivers after the currency is selected
//   rsvgDifference(name, colour, size)
//                                renders the icon file recoloured with rsvg-convert and returns the
//                                largest channel difference (0-255) to the provider's image; -1 when
//                                either cannot be drawn
//   runOracle(script, lines)     tests/oracles/<script> with one case per line: its answer lines
//   runServing(program, args)    a program's standard output, while the event loop goes on (so it can
//                                ask this process for the clipboard); empty when it fails

class QByteArray;
class QQmlEngine;
struct TlApi;

namespace ktest {

void installQuickRoot(QQmlEngine *engine);
// The same over a library whose answers the test scripted (bridge/TlApi.h).
void installQuickRoot(QQmlEngine *engine, const TlApi &api);
// The same with the run's log at this level (KtInfo::DebugLevelE) rather than the most detailed.
void installQuickRoot(QQmlEngine *engine, const TlApi &api, int logLevel);
// The same over a settings file that holds settingsText before anything reads it, as a user's
// file the program finds at its start.
void installQuickRoot(QQmlEngine* engine, const TlApi& api, int logLevel, const QByteArray& settingsText);

} // namespace ktest
