#pragma once
// The program's run from its command line to its exit code: one running program per user (a
// later start hands its link over and ends), the splash, the QML disk-cache check, the
// composition root, the QML root window and the event loop, and the ordered end.

// Exit codes: the event loop's result on a normal run; 0 for a later start given a link; 1 for a
// later start without one; -2 when the library does not start; -1 when the root window is missing.
// registerModule: the QML module's generated registration.
int runKettara(int argc, char *argv[], void (*registerModule)());
