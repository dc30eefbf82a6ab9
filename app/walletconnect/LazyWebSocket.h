#pragma once
// The engines' WebSocket, made at its first opening: making a QWebSocket sets up Qt's TLS (it
// loads the TLS backend and reads the default configuration), which nothing needs before a dApp
// connects, and would otherwise be paid at every start. Until it is made, the socket answers as an
// unconnected one and the calls that act on a connection do nothing.

#include <QAbstractSocket>
#include <QUrl>
#include <QWebSocket>
#include <QWebSocketProtocol>

#include <functional>
#include <memory>

class LazyWebSocket {
public:
    // made runs once, with the socket just made, before it opens (it connects the signals).
    explicit LazyWebSocket(std::function<void(QWebSocket &)> made);
    ~LazyWebSocket();
    LazyWebSocket(const LazyWebSocket &) = delete;
    LazyWebSocket &operator=(const LazyWebSocket &) = delete;

    QAbstractSocket::SocketState state() const { return socket_ ? socket_->state() : QAbstractSocket::UnconnectedState; }
    QUrl requestUrl() const { return socket_ ? socket_->requestUrl() : QUrl(); }

    void open(const QUrl &url);
    void close(QWebSocketProtocol::CloseCode code = QWebSocketProtocol::CloseCodeNormal, const QString &reason = QString());
    void abort();
    qint64 sendTextMessage(const QString &text);
    // Drops every connection to the socket's signals.
    void disconnect();

private:
    std::function<void(QWebSocket &)> made_;
    std::unique_ptr<QWebSocket> socket_;
};
