// The standard library and Qt headers that nearly every program test reads, compiled once for all of
// them (tests/app/CMakeLists.txt reuses one precompiled copy in every test program). Only headers whose
// contents do not depend on the Qt modules a test links may stand here: QtTest's do (QTEST_MAIN picks
// the application class by them), so each test includes it itself; its test functions and signal
// spies, which depend on none, stand here.
#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include <QtCore/QtCore>
#include <QtGui/QColor>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtQml/QJSValue>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>
#include <QtTest/qsignalspy.h>
#include <QtTest/qtestcase.h>
