/*
 * Runs the HTTP side of one TLS socket: incoming bytes collect in a buffer, parse() cuts one
 * request from it and emits requestRead(), and the receiver replies through answer(), answerCut(),
 * cut() or hang(). The answering flag holds back further parsing until the reply is written, so
 * requests sent back to back are served in order. The closing flag stops parsing for good, and
 * gone() is emitted once however the connection ends.
 */
#include "cloudconnection.h"

#include <QHostAddress>
#include <QSslSocket>
#include <QTimer>

namespace {

// Bounds that keep a misbehaving client from growing the buffers without end.
constexpr int maxHeaderBytes = 64 * 1024;
constexpr int maxBodyBytes = 16 * 1024 * 1024;

} // namespace

QByteArray httpReason(int status)
{
    switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 303: return "See Other";
    case 307: return "Temporary Redirect";
    case 308: return "Permanent Redirect";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 406: return "Not Acceptable";
    case 409: return "Conflict";
    case 410: return "Gone";
    case 411: return "Length Required";
    case 413: return "Payload Too Large";
    case 418: return "I'm a teapot";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

CloudConnection::CloudConnection(QSslSocket* socket, int number, bool untrusted, QObject* parent)
    : QObject(parent), socket(socket), id(number), untrustedCertificate(untrusted)
{
    // The socket becomes a child of this object and is deleted with it.
    socket->setParent(this);
    connect(socket, &QSslSocket::readyRead, this, &CloudConnection::onReadyRead);
    connect(socket, &QSslSocket::disconnected, this, [this] { announceGone(); });
    // A failed handshake (the client refuses the certificate) ends the connection too.
    connect(socket, &QAbstractSocket::errorOccurred, this,
            [this](QAbstractSocket::SocketError) {
                // An error on a socket that is still connected is not the end of the connection;
                // disconnected will report that if it follows.
                if (this->socket->state() != QAbstractSocket::ConnectedState)
                    announceGone();
            });
}

CloudConnection::~CloudConnection() = default;

QString CloudConnection::localHost() const
{
    return socket->localAddress().toString();
}

void CloudConnection::onReadyRead()
{
    buffer.append(socket->readAll());
    parse();
}

// Takes at most one complete request from the buffer. With a partial one it returns and leaves the
// bytes in place, and the next readyRead starts again from the beginning.
void CloudConnection::parse()
{
    if (answering || closing)
        return;
    const int headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0) {
        if (buffer.size() > maxHeaderBytes)
            close();
        return;
    }
    // Splitting at '\n' leaves a '\r' on the lines, which trimmed() removes. value() yields an
    // empty string for a missing part, so a malformed request line gives empty fields instead of
    // an index out of range.
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    CloudHttpRequest request;
    request.method = requestLine.value(0);
    request.target = requestLine.value(1);
    const bool http10 = requestLine.value(2) == "HTTP/1.0";
    qint64 length = 0;
    bool chunked = false;
    // HTTP/1.1 stays open by default and HTTP/1.0 does not. A Connection header overrides either:
    // "close" ends it, another value keeps it.
    request.keepAlive = !http10;
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const int colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray name = line.left(colon).trimmed();
        const QByteArray value = line.mid(colon + 1).trimmed();
        request.headers.append({name, value});
        if (name.compare("Content-Length", Qt::CaseInsensitive) == 0)
            length = value.toLongLong();
        else if (name.compare("Transfer-Encoding", Qt::CaseInsensitive) == 0)
            chunked = value.toLower().contains("chunked");
        else if (name.compare("Connection", Qt::CaseInsensitive) == 0)
            request.keepAlive = value.toLower() != "close";
    }
    // Chunked bodies are not decoded, so they get 411; a negative or too large length gets 413.
    // The size limit also means that the int casts below lose nothing.
    if (chunked || length < 0 || length > maxBodyBytes) {
        // Not what the station sends: refuse and close.
        socket->write(encode(chunked ? 411 : 413, {}, QByteArray()));
        close();
        return;
    }
    // The 4 is the blank line "\r\n\r\n". With headerEnd at 100 and a length of 20, the request is
    // complete at 124 bytes.
    if (buffer.size() < headerEnd + 4 + length)
        return;
    request.body = buffer.mid(headerEnd + 4, int(length));
    // Bytes beyond this request stay in the buffer for afterWrite() to parse.
    buffer.remove(0, headerEnd + 4 + int(length));
    current = request;
    // Set before the signal because a receiver may answer inside it, and afterWrite() then clears
    // the flag.
    answering = true;
    emit requestRead(this);
}

QByteArray CloudConnection::encode(int status, const QList<QPair<QByteArray, QByteArray>>& headers,
                                   const QByteArray& body) const
{
    // Content-Length and Connection are added here from the body and the current request, so a
    // caller passing them in headers would send them twice.
    QByteArray out = "HTTP/1.1 " + QByteArray::number(status) + ' ' + httpReason(status) + "\r\n";
    for (const auto& header : headers)
        out += header.first + ": " + header.second + "\r\n";
    out += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    out += current.keepAlive ? "Connection: keep-alive\r\n" : "Connection: close\r\n";
    out += "\r\n";
    return out + body;
}

void CloudConnection::answer(int status, const QList<QPair<QByteArray, QByteArray>>& headers,
                             const QByteArray& body, int delayMs)
{
    // The lambda keeps its own copies of the answer and calls back with a delay of 0. Until then
    // answering stays true, so new bytes are only buffered.
    if (delayMs > 0) {
        delay = new QTimer(this);
        delay->setSingleShot(true);
        connect(delay, &QTimer::timeout, this, [this, status, headers, body] {
            delay->deleteLater();
            delay = nullptr;
            answer(status, headers, body, 0);
        });
        delay->start(delayMs);
        return;
    }
    socket->write(encode(status, headers, body));
    afterWrite(status);
}

void CloudConnection::answerCut(int status, const QList<QPair<QByteArray, QByteArray>>& headers,
                                const QByteArray& body)
{
    const QByteArray whole = encode(status, headers, body);
    // The cut falls within the body: with 90 bytes of head and 10 of body, 95 are written while
    // Content-Length still says 10.
    socket->write(whole.left(whole.size() - body.size() + body.size() / 2));
    emit answered(this, status);
    closing = true;
    socket->flush();
    socket->disconnectFromHost();
}

void CloudConnection::afterWrite(int status)
{
    answering = false;
    emit answered(this, status);
    if (!current.keepAlive) {
        close();
        return;
    }
    // A request that arrived during the answer may already be complete in the buffer, and no
    // further readyRead is sure to come for it.
    if (!buffer.isEmpty())
        parse();
}

void CloudConnection::cut()
{
    closing = true;
    socket->abort();
    // disconnectFromHost() waits for pending data, so the half body still goes out before the
    // socket closes.
    announceGone();
}

// Since answering stays true from parse(), later bytes are collected but not read as requests.
void CloudConnection::hang()
{
    hanging = true;
}

void CloudConnection::close()
{
    closing = true;
    // Otherwise a delayed answer would still be written to a connection that is shutting down.
    if (delay)
        delay->stop();
    socket->disconnectFromHost();
    // An already unconnected socket emits no disconnected signal, so the end is announced here.
    if (socket->state() == QAbstractSocket::UnconnectedState)
        announceGone();
}

void CloudConnection::announceGone()
{
    // The disconnected and error signals, cut() and close() can all lead here for the same ending.
    if (goneAnnounced)
        return;
    goneAnnounced = true;
    emit gone(this);
}
