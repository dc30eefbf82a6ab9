#pragma once
// The consent program's one question, asked after the Kettara program has crashed: may a crash
// report be sent? The answer is the program's exit code.

// The exit code that asks for a crash report to be sent; every other outcome ends with 0.
inline constexpr int kSendCrashReport = 100;

// Whether a widgets application can be made at all: a display is named (DISPLAY or
// WAYLAND_DISPLAY), or Qt is told which platform to use (QT_QPA_PLATFORM, or -platform on the
// command line). Without any of them QApplication would abort the process.
bool canShowQuestion(int argc, char* argv[]);

// Shows the question in one modal critical message box without a parent window, with the buttons
// Yes and No and Yes the default, and waits in the box's own modal loop: kSendCrashReport when
// the answer is Yes, 0 for No, Escape or the window's close button.
int askToSendCrashReport();
