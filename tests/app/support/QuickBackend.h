#pragma once
// The HTTPS fixture server as the maker's backend of a Quick Test: a folder's QuickSetup*.cpp that
// defines `const bool runAgain = ktest::startBackendAndRunAgain();` (bridge/BridgeTesting.h) at
// namespace scope hands the adopted server to QML with ktest::installQuickBackend(engine), and the
// tests reach it as the context property `backend`:
//
//   route(path, status, body, bodyContains)
//                                 answers POST requests to "/api-live/" + path (newest route wins;
//                                 bodyContains, when not empty, narrows it to bodies holding that text)
//   delayedRoute(path, status, body, bodyContains, delayMs)
//                                 the same, answered delayMs milliseconds after the request
//   heldRoute(path, status, body, bodyContains)
//                                 the same, each answer kept waiting until release()
//   trickledRoute(path, status, body, bodyContains, intervalMs)
//                                 the same, its whole length announced and its bytes sent one at a
//                                 time, intervalMs apart (a slow network)
//   faultRoute(path, status, body, fault)
//                                 the same with a fault of the server's ("cut", "badjson", "eof",
//                                 "close", ...; see HttpsFixtureServer.js)
//   getRoute(path, status, body)  answers GET requests to "/api-live/" + path (newest route wins)
//   forward(path, url, fault)     POST requests to "/api-live/" + path go on to url (a plain HTTP
//                                 server of this machine, a local node's backend endpoint), whose
//                                 answer comes back; with fault "close" the connection drops once
//                                 it is back instead (the node got the request, its answer is lost)
//   release()                     answers the requests that held routes keep waiting
//   envelope(body)                the backend's envelope of a successful answer around a JSON text
//   banners(list)                 the signed banner list ({name, description, link, color, width}
//                                 each; color names the picture's fill, a data-URL PNG of width x 20)
//                                 as the answer of the banner route; delayMs > 0 delays the answer
//   requests(text)                how many requests the server logged whose URL holds the text
//   bodies(text)                  the bodies of those requests, oldest first
//   url(path)                     https://127.0.0.1:<port><path> on the server
//   picture(path, colour, width, height)
//                                 answers GET requests to path with a PNG of one colour; its url(path)
//   clear()                       forgets every route and the log
//   recorded(routes, path)        answers as the recorded route of tests/fixtures/routes/<routes>
//                                 at path does (its method, reply and rules as they are); false
//                                 without such a route

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <string>

class QQmlEngine;

namespace ktest {

class HttpsFixture;

class QuickBackend : public QObject {
    Q_OBJECT

public:
    explicit QuickBackend(HttpsFixture* server, QObject* parent = nullptr);

    Q_INVOKABLE void route(
        const QString& path, int status, const QString& body, const QString& bodyContains = QString());
    Q_INVOKABLE void delayedRoute(
        const QString& path, int status, const QString& body, const QString& bodyContains, int delayMs);
    Q_INVOKABLE void heldRoute(
        const QString& path, int status, const QString& body, const QString& bodyContains);
    Q_INVOKABLE void trickledRoute(
        const QString& path, int status, const QString& body, const QString& bodyContains, int intervalMs);
    Q_INVOKABLE void faultRoute(const QString& path, int status, const QString& body, const QString& fault);
    Q_INVOKABLE void getRoute(const QString& path, int status, const QString& body);
    Q_INVOKABLE void forward(const QString& path, const QString& url, const QString& fault = QString());
    Q_INVOKABLE void release();
    Q_INVOKABLE QString envelope(const QString& body) const;
    Q_INVOKABLE void banners(const QVariantList& list, int delayMs = 0);
    Q_INVOKABLE int requests(const QString& text) const;
    Q_INVOKABLE QStringList bodies(const QString& text) const;
    Q_INVOKABLE QString url(const QString& path) const;
    Q_INVOKABLE QString picture(const QString& path, const QString& colour, int width, int height);
    Q_INVOKABLE void clear();
    Q_INVOKABLE bool recorded(const QString& routes, const QString& path);

private:
    // fault: the reply's members that make it late or faulty, as JSON text after a comma ("" for none).
    void addRoute(const QString& path, int status, const QString& body, const QString& bodyContains,
        const std::string& fault);

    HttpsFixture* server_;
};

// The server handed over by startBackendAndRunAgain, adopted once for the whole run, as the context
// property backend of this engine. The program ends when no server was handed over.
void installQuickBackend(QQmlEngine* engine);

} // namespace ktest
