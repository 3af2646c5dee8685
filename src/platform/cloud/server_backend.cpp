/*
 * Implements the cloud backend by sending JSON requests to a Parse Server. Accounts go through the
 * routes for users, login, logout and password resets; documents go through server functions
 * reached by `call`. The session token travels with each request made for a signed-in user, and
 * refusals surface as exceptions from `ServerConnection::send`, so nothing here looks at status
 * codes.
 */
#include "platform/cloud/server_backend.h"

#include "platform/cloud/fields_json.h"
#include "platform/cloud/secrets.h"
#include "platform/cloud/server_connection.h"

namespace platform {
namespace {

using engine::CloudDocument;
using nlohmann::json;
using Write = engine::CloudStore::Write;

constexpr std::size_t anonymousIdBytes = 32;

const char* nameOf(Write how) {
    return how == Write::Set ? "set" : how == Write::Merge ? "merge" : "update";
}

/// The address is also the user name, which the server keeps unique.
json accountFields(const Login& login) {
    return {{"username", login.email}, {"email", login.email}, {"password", login.password}};
}

// The email comes from the caller, not the answer. `at` throws if the id or token is missing, so
// no half-filled session gets out.
CloudSession sessionFrom(const json& answer, std::optional<std::string> email) {
    return {{answer.at("objectId").get<std::string>(), std::move(email), optionalText(answer, "displayName")},
            answer.at("sessionToken").get<std::string>()};
}

CloudDocument documentFrom(const json& answer) {
    return {answer.at("id").get<std::string>(), decodeFields(answer.at("data"))};
}

class ServerBackend : public CloudBackend {
public:
    ServerBackend(const std::string& url, std::function<std::chrono::milliseconds()> patience)
        : server_(url, std::move(patience)) {}

    CloudSession signUp(const Login& login) override {
        return sessionFrom(server_.send("POST", "users", accountFields(login)), login.email);
    }

    CloudSession signIn(const Login& login) override {
        // The address goes in as the user name, where `accountFields` put it at sign-up.
        return sessionFrom(server_.send("POST", "login", {{"username", login.email}, {"password", login.password}}),
                           login.email);
    }

    CloudSession signInAnonymously() override {
        json account;
        // A fresh random id makes a new account. It is not kept, so the session token is the only
        // way back in.
        account["authData"]["anonymous"]["id"] = randomHex(anonymousIdBytes);
        return sessionFrom(server_.send("POST", "users", account), std::nullopt);
    }

    void signOut(const CloudSession& session) override {
        server_.send("POST", "logout", json::object(), session.token);
    }

    void sendPasswordReset(const std::string& email) override {
        server_.send("POST", "requestPasswordReset", {{"email", email}});
    }

    std::string link(const CloudSession& session, const Login& login) override {
        json change = accountFields(login);
        // Otherwise the anonymous id would remain a way into the account.
        change["authData"]["anonymous"] = nullptr;
        // The server may give out a new token with the change; if it does not, the old one stays
        // in use.
        return changeAccount("PUT", session, change).value("sessionToken", session.token);
    }

    void rename(const CloudSession& session, const std::string& displayName) override {
        changeAccount("PUT", session, {{"displayName", displayName}});
    }

    void deleteAccount(const CloudSession& session) override { changeAccount("DELETE", session, json::object()); }

    void write(const CloudSession& session, const std::string& document, Write how,
               const engine::CloudFields& fields) override {
        // Increments are sent as they are, for the server to add, so no stored number has to be
        // fetched first.
        const auto [values, increments] = encodeFields(fields);
        call("write", session,
             {{"path", document}, {"how", nameOf(how)}, {"values", values}, {"increments", increments}});
    }

    std::optional<CloudDocument> read(const CloudSession& session, const std::string& document) override {
        // No such document is an answer with null; a missing member throws.
        const json found = call("read", session, {{"path", document}}).at("document");
        return found.is_null() ? std::nullopt : std::optional(documentFrom(found));
    }

    std::vector<CloudDocument> list(const CloudSession& session, const std::string& collection) override {
        std::vector<CloudDocument> documents;
        // Fetches page by page: if the first ends with id b, the next request asks for what comes
        // after b.
        for (bool more = true; more;) {
            const std::string after = documents.empty() ? "" : documents.back().id;
            const json page = call("list", session, {{"path", collection}, {"after", after}});
            for (const json& document : page.at("documents"))
                documents.push_back(documentFrom(document));
            // An empty page ends the loop whatever `more` says, because `after` would not move on
            // and the same request would repeat.
            more = page.at("more").get<bool>() && !page.at("documents").empty();
        }
        return documents;
    }

private:
    // The route names the user by id, so `session` must hold the id and token of the same account.
    json changeAccount(const char* method, const CloudSession& session, const json& body) {
        return server_.send(method, "users/" + session.user.id, body, session.token);
    }

    json call(const std::string& function, const CloudSession& session, const json& arguments) {
        // Parse Server wraps what a function returns in `result`.
        return server_.send("POST", "functions/" + function, arguments, session.token).at("result");
    }

    ServerConnection server_;
};

} // namespace

std::unique_ptr<CloudBackend> makeServerBackend(const std::string& url,
                                                std::function<std::chrono::milliseconds()> patience) {
    return std::make_unique<ServerBackend>(url, std::move(patience));
}

} // namespace platform
