// The standard library's and Qt's headers that the targets of the program's parsers read, compiled
// once for all of them (fuzz/CMakeLists.txt reuses one precompiled copy in each). Only headers whose
// contents depend on no Qt module beyond Core, Gui, Network and Qml, which every such target links,
// may stand here.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <QtCore/QtCore>
#include <QtGui/QColor>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>
#include <QtQml/QJSValue>
#include <QtQml/QQmlEngine>
