#pragma once
// What keeps a scene drawing or waking up while nothing else happens: every running animation
// (animators and behaviours' animations among them), running timer, turning busy indicator,
// blinking text cursor and playing animated picture at or below an object, through its children and its child
// items. Each is named "<class> <file> [interval ms]", so a test can say which one should not be there.

#include <QObject>
#include <QStringList>

namespace ktest {

QStringList runningClocks(QObject* root);

} // namespace ktest
