/*
 * Registers one object with QDesktopServices for every scheme of the list, so that links opened
 * through Qt end up in links_, and removes those handlers again in the destructor.
 */
#include "support/LinkCatcher.h"

#include <QDesktopServices>
#include <QQmlContext>
#include <QQmlEngine>

namespace ktest {

LinkCatcher::LinkCatcher(QObject *parent)
    : QObject(parent)
{
    for (const QString &scheme : schemes())
        QDesktopServices::setUrlHandler(scheme, this, "openUrl");
}

LinkCatcher::~LinkCatcher()
{
    // Unsetting goes by scheme alone, so a second catcher alive at this point would lose its links
    // too.
    for (const QString &scheme : schemes())
        QDesktopServices::unsetUrlHandler(scheme);
}

QStringList LinkCatcher::schemes()
{
    return { QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("mailto"), QStringLiteral("file"),
             QStringLiteral("javascript"), QStringLiteral("kettara"), QStringLiteral("ftp"), QStringLiteral("data") };
}

void LinkCatcher::openUrl(const QUrl &url)
{
    links_.append(url.toString(QUrl::FullyEncoded));
}

void installLinkCatcher(QQmlEngine *engine)
{
    engine->rootContext()->setContextProperty(QStringLiteral("linkCatcher"), new LinkCatcher(engine));
}

} // namespace ktest
