/*
 * Implements the cloud backend on a local SQLite database with tables for accounts, sessions and
 * documents. Linking, renaming, deleting and the document calls first turn the session's token
 * into an account through `accountOf`, and document calls then check with `requireOwnPath` that
 * the path lies under that account. Sign-up, linking and document writes each run in one
 * transaction, so a failure halfway leaves nothing behind.
 */
#include "platform/cloud/embedded_backend.h"

#include "platform/cloud/fields_json.h"
#include "platform/cloud/secrets.h"
#include "platform/cloud/sqlite_file.h"

#include <algorithm>

namespace platform {
namespace {

using engine::CloudDocument;
using engine::CloudError;
using nlohmann::json;
using Write = engine::CloudStore::Write;

constexpr std::size_t idBytes = 12, tokenBytes = 32;

// SQLite leaves foreign keys off by default on each connection, and without them deleting an
// account would leave its sessions and documents. `email` can be unique although anonymous
// accounts have none, since SQLite lets NULL repeat.
constexpr const char* schema = R"(
    PRAGMA foreign_keys = ON;
    PRAGMA secure_delete = ON;
    BEGIN IMMEDIATE;
    CREATE TABLE IF NOT EXISTS accounts (
        id TEXT PRIMARY KEY, email TEXT UNIQUE, password_hash TEXT, display_name TEXT);
    CREATE TABLE IF NOT EXISTS sessions (
        token_hash TEXT PRIMARY KEY, account TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE);
    CREATE TABLE IF NOT EXISTS documents (
        parent TEXT NOT NULL, id TEXT NOT NULL, owner TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
        data TEXT NOT NULL, PRIMARY KEY (parent, id));
    COMMIT;
)";

enum class PathKind { Collection, Document };

// The added slash keeps account a out of users/ab and makes the parity work: users/a/notes/n
// closes to four slashes, so it is a document, while users/a/notes closes to three and is a
// collection. A double slash would mean an empty name.
void requireOwnPath(const std::string& path, PathKind kind, const std::string& account) {
    const std::string closed = path + '/';
    const bool isDocument = std::ranges::count(closed, '/') % 2 == 0;
    if (!closed.starts_with("users/" + account + '/') || closed.find("//") != closed.npos ||
        isDocument != (kind == PathKind::Document))
        throw CloudFailure(CloudError::forbidden);
}

// For users/a/notes/n this gives users/a/notes, and `idOf` gives n.
std::string parentOf(const std::string& document) {
    return document.substr(0, document.rfind('/'));
}

std::string idOf(const std::string& document) {
    return document.substr(document.rfind('/') + 1);
}

// Values go in first, then increments. A field that is missing or not a number counts as 0: 5 plus
// 2 stores 7, a text plus 2 stores 2.
void applyChange(const EncodedFields& change, json& data) {
    data.update(change.values);
    for (const auto& [name, by] : change.increments.items())
        data[name] = (data[name].is_number() ? data[name].get<double>() : 0) + by.get<double>();
}

class EmbeddedBackend : public CloudBackend {
public:
    explicit EmbeddedBackend(const std::filesystem::path& file) : database_(file, schema) {}

    CloudSession signUp(const Login& login) override {
        CloudSession session;
        database_.transaction([&] {
            session = createAccount();
            attach(login, session.user.id);
        });
        session.user.email = login.email;
        return session;
    }

    CloudSession signIn(const Login& login) override {
        const auto found =
            database_.run("SELECT id, password_hash, display_name FROM accounts WHERE email = ?", {login.email});
        // An unknown address and a wrong password give the same error. A found row has a hash,
        // because `attach` writes address and hash together.
        if (found.empty() || !passwordMatches(login.password, found[0][1].value()))
            throw CloudFailure(CloudError::wrongPassword);
        return openSession({found[0][0].value(), login.email, found[0][2]});
    }

    CloudSession signInAnonymously() override { return createAccount(); }

    void signOut(const CloudSession& session) override {
        database_.run("DELETE FROM sessions WHERE token_hash = ?", {fingerprint(session.token)});
    }

    void sendPasswordReset(const std::string&) override { throw CloudFailure(CloudError::noMail); }

    std::string link(const CloudSession& session, const Login& login) override {
        database_.transaction([&] { attach(login, accountOf(session)); });
        return session.token;
    }

    void rename(const CloudSession& session, const std::string& displayName) override {
        database_.run("UPDATE accounts SET display_name = ? WHERE id = ?", {displayName, accountOf(session)});
    }

    void deleteAccount(const CloudSession& session) override {
        // The cascades in the schema take the sessions and documents along.
        database_.run("DELETE FROM accounts WHERE id = ?", {accountOf(session)});
    }

    void write(const CloudSession& session, const std::string& document, Write how,
               const engine::CloudFields& fields) override {
        // Check, read and replacement share a transaction, so no other write slips between and
        // loses an increment.
        database_.transaction([&] {
            const std::string account = accountOf(session);
            requireOwnPath(document, PathKind::Document, account);
            // Set starts from nothing, so its increments count from 0; Merge falls back to an
            // empty object; Update needs an existing document.
            const auto earlier = how == Write::Set ? std::nullopt : stored(document);
            if (!earlier && how == Write::Update)
                throw CloudFailure(CloudError::noSuchDocument);
            json data = earlier.value_or(json::object());
            applyChange(encodeFields(fields), data);
            database_.run("INSERT OR REPLACE INTO documents VALUES (?, ?, ?, ?)",
                          {parentOf(document), idOf(document), account, data.dump()});
        });
    }

    std::optional<CloudDocument> read(const CloudSession& session, const std::string& document) override {
        requireOwnPath(document, PathKind::Document, accountOf(session));
        if (const auto data = stored(document))
            return CloudDocument{idOf(document), decodeFields(*data)};
        return std::nullopt;
    }

    std::vector<CloudDocument> list(const CloudSession& session, const std::string& collection) override {
        requireOwnPath(collection, PathKind::Collection, accountOf(session));
        std::vector<CloudDocument> documents;
        // Matches the direct parent only, so documents in deeper collections are left out.
        for (const auto& row :
             database_.run("SELECT id, data FROM documents WHERE parent = ? ORDER BY id", {collection}))
            documents.push_back({row[0].value(), decodeFields(json::parse(row[1].value()))});
        return documents;
    }

private:
    CloudSession createAccount() {
        const std::string id = randomHex(idBytes);
        database_.run("INSERT INTO accounts (id) VALUES (?)", {id});
        return openSession({id});
    }

    // Callers wrap this in a transaction, so the address cannot be taken between the check and the
    // update. It replaces any login the account had.
    void attach(const Login& login, const std::string& account) {
        if (!database_.run("SELECT 1 FROM accounts WHERE email = ?", {login.email}).empty())
            throw CloudFailure(CloudError::addressInUse);
        database_.run("UPDATE accounts SET email = ?, password_hash = ? WHERE id = ?",
                      {login.email, hashPassword(login.password), account});
    }

    // The token leaves only in the returned session; the table gets its fingerprint, which is what
    // later lookups compare.
    CloudSession openSession(engine::CloudUser user) {
        CloudSession session{std::move(user), randomHex(tokenBytes)};
        database_.run("INSERT INTO sessions VALUES (?, ?)", {fingerprint(session.token), session.user.id});
        return session;
    }

    // The token alone decides; the user id in `session` is not consulted. No row, as after a
    // sign-out or a deleted account, means the session has ended.
    std::string accountOf(const CloudSession& session) {
        const auto found =
            database_.run("SELECT account FROM sessions WHERE token_hash = ?", {fingerprint(session.token)});
        if (found.empty())
            throw CloudFailure(CloudError::sessionEnded);
        return found[0][0].value();
    }

    std::optional<json> stored(const std::string& document) {
        const auto found = database_.run("SELECT data FROM documents WHERE parent = ? AND id = ?",
                                         {parentOf(document), idOf(document)});
        if (found.empty())
            return std::nullopt;
        return std::make_optional(json::parse(found[0][0].value()));
    }

    SqliteFile database_;
};

} // namespace

std::unique_ptr<CloudBackend> makeEmbeddedBackend(const std::filesystem::path& file) {
    return std::make_unique<EmbeddedBackend>(file);
}

} // namespace platform
