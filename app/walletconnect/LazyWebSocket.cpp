/*
 * Forwards calls to one QWebSocket that the first open() creates and that later opens use again.
 */
#include "walletconnect/LazyWebSocket.h"

LazyWebSocket::LazyWebSocket(std::function<void(QWebSocket &)> made)
    : made_(std::move(made))
{
}

LazyWebSocket::~LazyWebSocket() = default;

void LazyWebSocket::open(const QUrl &url)
{
    if (!socket_) {
        socket_ = std::make_unique<QWebSocket>(QString(), QWebSocketProtocol::VersionLatest, nullptr);
        made_(*socket_);
    }
    socket_->open(url);
}

void LazyWebSocket::close(QWebSocketProtocol::CloseCode code, const QString &reason)
{
    if (socket_)
        socket_->close(code, reason);
}

void LazyWebSocket::abort()
{
    if (socket_)
        socket_->abort();
}

qint64 LazyWebSocket::sendTextMessage(const QString &text)
{
    return socket_ ? socket_->sendTextMessage(text) : 0;
}

// The socket itself stays, so made_ does not run again at a later open() and the dropped
// connections are not restored by it.
void LazyWebSocket::disconnect()
{
    if (socket_)
        socket_->disconnect();
}
