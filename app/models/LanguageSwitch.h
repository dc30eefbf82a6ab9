#pragma once
// A language switch as the models hear it. Qt tells the application object of every translator
// installed or removed (QEvent::LanguageChange), whoever installs it; a model that makes words in
// code keeps the facts they stand for, makes the words when they are read, and announces them again
// at each switch.

#include <QObject>

#include <functional>

// Calls react after each translator installed into or removed from the application, as long as
// owner lives; nothing without an application object. GUI thread only.
void followLanguageSwitch(QObject* owner, std::function<void()> react);
