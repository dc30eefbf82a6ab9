/*
 * Asks the X server for the keyboard's locked modifiers and turns to the LED files only when that
 * gives no answer. Nothing is cached, so each call of isOn reads the state anew.
 */
#include "platform/CapsLockState.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdlib>

#ifdef KETTARA_WITH_XKB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
// xkb.h is C: one of its members is called "explicit".
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit
#define KETTARA_HAVE_XKB 1
#endif

namespace capslock {

namespace {

#ifdef KETTARA_HAVE_XKB
// -1: not known through X; else 0 or 1.
int xkbState()
{
    // Null on other platforms such as Wayland, where the answer is -1 and the LEDs decide.
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return -1;
    // A client must announce XKB before its other XKB requests, or the server refuses them.
    xcb_xkb_use_extension_reply_t *use = xcb_xkb_use_extension_reply(
        connection, xcb_xkb_use_extension(connection, XCB_XKB_MAJOR_VERSION, XCB_XKB_MINOR_VERSION), nullptr);
    const bool supported = use && use->supported;
    // xcb replies are malloc'd and belong to the caller; free accepts the null of a failed
    // request.
    std::free(use);
    if (!supported)
        return -1;
    xcb_xkb_get_state_reply_t *state
        = xcb_xkb_get_state_reply(connection, xcb_xkb_get_state(connection, XCB_XKB_ID_USE_CORE_KBD), nullptr);
    if (!state)
        return -1;
    const int on = (state->lockedMods & XCB_MOD_MASK_LOCK) ? 1 : 0;
    std::free(state);
    return on;
}
#endif

} // namespace

bool ledIsOn(const QString &ledsFolder)
{
    const QStringList leds = QDir(ledsFolder).entryList({ QStringLiteral("*::capslock") }, QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &led : leds) {
        QFile brightness(ledsFolder + QLatin1Char('/') + led + QStringLiteral("/brightness"));
        // An unreadable or non-numeric brightness counts as off; one lit LED among several
        // keyboards is enough.
        if (brightness.open(QIODevice::ReadOnly) && brightness.readAll().trimmed().toInt() != 0)
            return true;
    }
    return false;
}

bool isOn()
{
#ifdef KETTARA_HAVE_XKB
    const int fromX = xkbState();
    // An "off" from X is final.
    if (fromX >= 0)
        return fromX == 1;
#endif
    return ledIsOn();
}

} // namespace capslock
