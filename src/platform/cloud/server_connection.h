#pragma once

#include <QNetworkAccessManager>
#include <QUrl>
#include <nlohmann/json.hpp>

#include <chrono>

namespace platform {

/// Throws `CloudFailure` unless it is an https address, or an http one that never leaves this device.
QUrl checkedServerUrl(const std::string& url);

/// Blocking requests to the REST interface of a Parse Server.
class ServerConnection {
public:
    /// `patience` is asked all along how long a request may take, so that it can shrink when the app quits.
    ServerConnection(const std::string& url, std::function<std::chrono::milliseconds()> patience);

    /// The server's answer. Throws `CloudFailure` if it refuses, or if none comes. An empty token is not sent.
    nlohmann::json send(const char* method, const std::string& route, const nlohmann::json& body,
                        const std::string& token = {});

private:
    void await(QNetworkReply& reply) const;

    QUrl url_;
    std::function<std::chrono::milliseconds()> patience_;
    QNetworkAccessManager network_;
};

} // namespace platform
