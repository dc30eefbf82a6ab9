// The standard library and Qt headers that nearly every program test reads, compiled once for all of
// them (tests/app/CMakeLists.txt reuses one precompiled copy in every test program). Only headers whose
// contents do not depend on the Qt modules a test links may stand here: QtTest's do (QTEST_MAIN picks
// the application class by them, its helpers for widgets come with Qt Widgets), so each test includes
// it itself; its test functions and signal spies, which depend on none, stand here, and so do the Qt
// Core, Gui and Network headers that it reads for every test (each links those three).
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
#include <fstream>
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
#include <QtCore/qtestsupport_core.h>
#include <QtGui/QColor>
#include <QtGui/QGuiApplication>
#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtGui/QRegion>
#include <QtGui/QVector2D>
#include <QtGui/QVector3D>
#include <QtGui/QVector4D>
#include <QtGui/QWindow>
#include <QtGui/qevent.h>
#include <QtGui/qtestsupport_gui.h>
#include <QtNetwork/QHostAddress>
#include <QtNetwork/QNetworkCookie>
#include <QtNetwork/QNetworkReply>
#include <QtQml/QJSValue>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>
#include <QtTest/qsignalspy.h>
#include <QtTest/qtestcase.h>
#include <QtTest/qtestdata.h>
