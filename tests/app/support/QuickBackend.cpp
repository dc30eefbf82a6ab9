/*
 * Turns calls from QML tests into route descriptions for the HTTPS fixture server and reads that
 * server's log back. A route is handed over as the members of a JSON object without its outer
 * braces, built here by joining strings. The variants that answer a POST with a given status and
 * body differ only in the texts they pass to addRoute; GET, forwarded, picture and recorded routes
 * write their own description. The object keeps nothing but a borrowed server pointer, so the
 * routes and the log are shared by the engines that installQuickBackend serves.
 */
#include "support/QuickBackend.h"

#include "bridge/BridgeTesting.h"
#include "bridge/SignedListTesting.h"
#include "support/ImageServer.h"
#include "support/RecordedRoutes.h"

#include <QColor>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QVariantMap>

#include <algorithm>
#include <memory>

namespace ktest {

namespace {

// The reply's members that make it come delayMs milliseconds late (none for 0).
std::string delayFault(int delayMs)
{
    // The text starts with a comma because it is appended behind the body member: 250 gives
    // ,"fault":"delay","delayMs":250, while a negative delay gives nothing, as 0 does.
    return delayMs > 0 ? ",\"fault\":\"delay\",\"delayMs\":" + std::to_string(delayMs) : std::string();
}

} // namespace

QuickBackend::QuickBackend(HttpsFixture* server, QObject* parent)
    : QObject(parent)
    , server_(server)
{
}

void QuickBackend::route(const QString& path, int status, const QString& body, const QString& bodyContains)
{
    addRoute(path, status, body, bodyContains, {});
}

void QuickBackend::delayedRoute(
    const QString& path, int status, const QString& body, const QString& bodyContains, int delayMs)
{
    addRoute(path, status, body, bodyContains, delayFault(delayMs));
}

void QuickBackend::heldRoute(
    const QString& path, int status, const QString& body, const QString& bodyContains)
{
    addRoute(path, status, body, bodyContains, ",\"fault\":\"hold\"");
}

void QuickBackend::trickledRoute(
    const QString& path, int status, const QString& body, const QString& bodyContains, int intervalMs)
{
    // An interval of 0 or less becomes 1, so the server is not asked to trickle without a pause.
    addRoute(path, status, body, bodyContains,
        ",\"fault\":\"trickle\",\"intervalMs\":" + std::to_string(std::max(intervalMs, 1)));
}

void QuickBackend::faultRoute(const QString& path, int status, const QString& body, const QString& fault)
{
    addRoute(path, status, body, QString(), ",\"fault\":" + quote(fault));
}

void QuickBackend::forward(const QString& path, const QString& url, const QString& fault)
{
    // The reply names no status or body, since both come from url; a fault goes inside the reply
    // object, beside forward.
    server_->Route("\"method\":\"POST\",\"path\":" + quote("/api-live/" + path) + ",\"reply\":{\"forward\":"
        + quote(url) + (fault.isEmpty() ? std::string() : ",\"fault\":" + quote(fault)) + "}");
}

void QuickBackend::getRoute(const QString& path, int status, const QString& body)
{
    server_->Route("\"method\":\"GET\",\"path\":" + quote("/api-live/" + path)
        + ",\"reply\":{\"status\":" + std::to_string(status) + ",\"body\":" + quote(body) + "}");
}

void QuickBackend::release()
{
    server_->Release();
}

QString QuickBackend::envelope(const QString& body) const
{
    // body is inserted as it is, not quoted, so it must already be JSON text: [1] gives
    // {"errorCode":null,"responseBody":[1]}.
    return "{\"errorCode\":null,\"responseBody\":" + body + "}";
}

void QuickBackend::banners(const QVariantList& list, int delayMs)
{
    QList<SignedBanner> signedList;
    for (const QVariant& entry : list) {
        const QVariantMap b = entry.toMap();
        // An entry without a color or width gets a grey picture 840 pixels wide.
        signedList.append(
            { b.value("name").toString(), b.value("description").toString(), b.value("link").toString(),
                pngUrl(QColor(b.value("color", "#808080").toString()), b.value("width", 840).toInt(), 100) });
    }
    addRoute(QStringLiteral("blockChain/application/bannersInfo"), 200,
        QString::fromStdString(bannerListBody(signedList)), QString(), delayFault(delayMs));
}

bool QuickBackend::recorded(const QString& routes, const QString& path)
{
    const std::optional<QJsonObject> route = recordedRoute(routes, path);
    if (!route)
        return false;
    // Route takes bare members, so the first and last characters of the compact text, its braces,
    // are cut off: {"a":1} becomes "a":1.
    const QByteArray members = QJsonDocument(*route).toJson(QJsonDocument::Compact);
    server_->Route(members.mid(1, members.size() - 2).toStdString());
    return true;
}

int QuickBackend::requests(const QString& text) const
{
    return bodies(text).size();
}

QStringList QuickBackend::bodies(const QString& text) const
{
    QStringList found;
    const rapidjson::Document log = server_->Log();
    if (!log.IsArray())
        return found;
    for (const auto& entry : log.GetArray()) {
        if (!entry.HasMember("url") || !QString::fromUtf8(entry["url"].GetString()).contains(text))
            continue;
        // A request without a text body still adds an empty string, so the list has one item per
        // matching request and requests() can return its size.
        found.append(entry.HasMember("body") && entry["body"].IsString()
                ? QString::fromUtf8(entry["body"].GetString())
                : QString());
    }
    return found;
}

QString QuickBackend::url(const QString& path) const
{
    return QString::fromStdString(server_->Url("good", path.toStdString(), "127.0.0.1"));
}

QString QuickBackend::picture(const QString& path, const QString& colour, int width, int height)
{
    const QString png = QString::fromLatin1(pngOf(QColor(colour), width, height).toBase64());
    // path goes in without the /api-live/ prefix that addRoute and getRoute put before theirs, so
    // it matches what url(path) returns.
    server_->Route("\"method\":\"GET\",\"path\":" + quote(path)
        + ",\"reply\":{\"status\":200,\"headers\":{\"Content-Type\":\"image/png\"},\"base64\":" + quote(png)
        + "}");
    return url(path);
}

void QuickBackend::clear()
{
    server_->Clear();
}

void QuickBackend::addRoute(const QString& path, int status, const QString& body, const QString& bodyContains,
    const std::string& fault)
{
    const std::string reply
        = "{\"status\":" + std::to_string(status) + ",\"body\":" + quote(body) + fault + "}";
    server_->Route("\"method\":\"POST\",\"path\":" + quote("/api-live/" + path)
        + (bodyContains.isEmpty() ? std::string() : ",\"bodyContains\":" + quote(bodyContains))
        + ",\"reply\":" + reply);
}

void installQuickBackend(QQmlEngine* engine)
{
    // A local static: Adopt runs at the first call only, and later engines get the same server.
    static std::unique_ptr<HttpsFixture> server = HttpsFixture::Adopt();
    if (!server)
        qFatal("no fixture server was handed over");
    // The context does not own its property objects; the engine, as parent, deletes the backend.
    engine->rootContext()->setContextProperty(
        QStringLiteral("backend"), new QuickBackend(server.get(), engine));
}

} // namespace ktest
