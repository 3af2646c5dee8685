/*
 * Sends a JSON request to the server and waits for its answer. `send` builds the address, sends
 * the body, waits in `await` while `patience_` allows, and leaves it to `answerOf` to return the
 * answer or throw. Known problems become a `CloudFailure`; refusals without an entry in `refusals`
 * become a `runtime_error` with the status and code.
 */
#include "platform/cloud/server_connection.h"

#include "platform/cloud/backend.h"

#include <QDir>
#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTimer>
#include <fmt/core.h>

namespace platform {
namespace {

using engine::CloudError;
using nlohmann::json;

/// Not a secret: it only names the app to the server.
constexpr const char* applicationId = "vimo";
// How often a waiting request asks `patience_` again, and so roughly how far it can overrun.
constexpr std::chrono::milliseconds patienceCheck{50};

// Pairs a server code with an error. `ifMessageHas` narrows the match to messages with that text;
// left out, it fits all of them.
struct Refusal {
    int code;
    const char* error;
    std::string_view ifMessageHas = {};
};

/// Parse Server's codes, and from 9001 on those of server/errors.js.
constexpr Refusal refusals[]{
    {101, CloudError::lockedOut, "locked"}, {101, CloudError::wrongPassword},
    {125, CloudError::badAddress},          {142, CloudError::weakPassword},
    {202, CloudError::addressInUse},        {203, CloudError::addressInUse},
    {209, CloudError::sessionEnded},        {9001, CloudError::forbidden},
    {9002, CloudError::noSuchDocument},     {9003, CloudError::noMail},
};

bool isLoopback(const QUrl& url) {
    return url.host() == "localhost" || QHostAddress(url.host()).isLoopback();
}

json answerOf(QNetworkReply& reply) {
    if (reply.error() == QNetworkReply::SslHandshakeFailedError)
        throw CloudFailure(CloudError::untrusted);
    // Without a response the status is 0 and the body does not parse, which ends as unreachable.
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    json answer = json::parse(reply.readAll().toStdString(), nullptr, false);
    // Also what a proxy says while the server behind it is down, and the sign-in page of a guest network.
    if (!answer.is_object())
        throw CloudFailure(CloudError::unreachable);
    if (status / 100 == 2)
        return answer;

    const int code = answer.value("code", 0);
    const std::string message = answer.value("error", "");
    // The first match wins, so the entry for 101 with "locked" must stand before the plain 101, or
    // a locked account would read as a wrong password.
    for (const Refusal& refusal : refusals)
        if (refusal.code == code && message.find(refusal.ifMessageHas) != message.npos)
            throw CloudFailure(refusal.error);
    throw std::runtime_error(fmt::format("the server answered with status {} and code {}", status, code));
}

} // namespace

QUrl checkedServerUrl(const std::string& url) {
    QUrl parsed = QUrl(QString::fromStdString(url), QUrl::StrictMode).adjusted(QUrl::StripTrailingSlash);
    // Plain http is accepted only for this device, since passwords and tokens would cross a
    // network readable.
    if (parsed.host().isEmpty() || !(parsed.scheme() == "https" || (parsed.scheme() == "http" && isLoopback(parsed))))
        throw CloudFailure(CloudError::unsafeUrl);
    return parsed;
}

ServerConnection::ServerConnection(const std::string& url, std::function<std::chrono::milliseconds()> patience)
    : url_(checkedServerUrl(url)), patience_(std::move(patience)) {
    // A redirect could take the password elsewhere, and a proxy would take plain text off the device.
    network_.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    if (isLoopback(url_))
        network_.setProxy(QNetworkProxy::NoProxy);
}

json ServerConnection::send(const char* method, const std::string& route, const json& body, const std::string& token) {
    if (patience_().count() <= 0)
        throw CloudFailure(CloudError::timedOut);

    QUrl url = url_;
    // Joins base and route without double slashes: /api and users give /api/users.
    url.setPath(QDir::cleanPath(url_.path() + '/' + QString::fromStdString(route)));
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    request.setRawHeader("X-Parse-Application-Id", applicationId);
    if (!token.empty())
        request.setRawHeader("X-Parse-Session-Token", QByteArray::fromStdString(token));

    // Owned here, so the reply is freed also when `await` throws.
    const std::unique_ptr<QNetworkReply> reply(
        network_.sendCustomRequest(request, method, QByteArray::fromStdString(body.dump())));
    await(*reply);
    return answerOf(*reply);
}

// Blocks the caller but keeps network events running in a local loop. Both the finished reply and
// each tick leave `exec`, and `patience_` is asked anew each time, so it may shrink during the
// request. With 120 ms, the ticks near 50 and 100 go on waiting and the one near 150 aborts.
void ServerConnection::await(QNetworkReply& reply) const {
    const auto sent = std::chrono::steady_clock::now();
    QEventLoop loop;
    QTimer ticks;
    QObject::connect(&reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&ticks, &QTimer::timeout, &loop, &QEventLoop::quit);
    ticks.start(patienceCheck);
    while (!reply.isFinished()) {
        if (std::chrono::steady_clock::now() - sent > patience_()) {
            reply.abort();
            throw CloudFailure(CloudError::timedOut);
        }
        loop.exec();
    }
}

} // namespace platform
