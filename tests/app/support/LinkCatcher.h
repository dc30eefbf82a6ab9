#pragma once
// The desktop's link handler replaced for a test: every link the program hands the desktop for one
// of schemes() is recorded instead of opened, until the catcher goes. QML reaches it as the context
// property `linkCatcher` (installLinkCatcher): opened() lists the links, oldest first, in Qt's URL
// form; clear() forgets them.

#include <QObject>
#include <QStringList>
#include <QUrl>

class QQmlEngine;

namespace ktest {

class LinkCatcher : public QObject
{
    Q_OBJECT

public:
    explicit LinkCatcher(QObject *parent = nullptr);
    ~LinkCatcher() override;

    // The allowed schemes and those a refused link may carry.
    static QStringList schemes();

    Q_INVOKABLE QStringList opened() const { return links_; }
    Q_INVOKABLE void clear() { links_.clear(); }

public slots:
    void openUrl(const QUrl &url);

private:
    QStringList links_;
};

// A catcher owned by the engine, as the context property linkCatcher.
void installLinkCatcher(QQmlEngine *engine);

} // namespace ktest
