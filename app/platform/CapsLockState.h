#pragma once
// Whether Caps Lock is on: the X server's locked modifiers (XKB) when the program runs on X11,
// else the "*::capslock" keyboard LED in sysfs, else off.

#include <QString>

namespace capslock {

bool isOn();
// The LED rule alone, over a sysfs leds folder (tests).
bool ledIsOn(const QString &ledsFolder = QStringLiteral("/sys/class/leds"));

} // namespace capslock
