#pragma once
// The network access of the interface's QML (pictures loaded by address): HTTPS requests verify
// their peer against the same authorities as the program's own requests (the system's and those of
// SSL_CERT_FILE and SSL_CERT_DIR). Qt's default trusts the system's store only. They go over
// HTTP/1.1, so that a request the engine cancels never holds back the next ones to its host.

#include <QQmlNetworkAccessManagerFactory>

class QNetworkAccessManager;
class QObject;
class QQmlEngine;

class KtQmlNetworkAccessFactory : public QQmlNetworkAccessManagerFactory {
public:
    // Called by the engine, possibly on its loader threads: each manager is new and reads the
    // authorities when it is made.
    QNetworkAccessManager *create(QObject *parent) override;

    // Gives the engine a factory of this kind (the engine keeps it; it goes with the caller).
    static void install(QQmlEngine *engine);
};
