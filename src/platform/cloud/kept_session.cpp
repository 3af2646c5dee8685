/*
 * Keeps the signed-in session in memory and mirrors it to a JSON file. The file is read at most
 * once, on the first `get`, unless a `set` came earlier; after that memory decides, and each `set`
 * rewrites or removes the file.
 */
#include "platform/cloud/kept_session.h"

#include "engine/services/files.h"
#include "engine/services/log.h"
#include "platform/cloud/fields_json.h"

#include <utility>

namespace platform {

using nlohmann::json;

std::optional<CloudSession> KeptSession::get() {
    const std::scoped_lock lock(mutex_);
    // A failed load counts as known too, so the file is not tried again.
    if (!std::exchange(known_, true))
        session_ = load();
    return session_;
}

void KeptSession::set(const std::optional<CloudSession>& session) {
    const std::scoped_lock lock(mutex_);
    known_ = true;
    session_ = session;
    // If storing fails, the session still holds in memory.
    if (const std::error_code failure = store(session))
        engine::log::error("The cloud sign-in could not be stored: " + failure.message());
}

std::optional<CloudSession> KeptSession::load() const {
    // Unparsable text gives a discarded value instead of an exception, and then the fields below
    // read as missing.
    const json stored = json::parse(engine::readFile(file_).value_or(""), nullptr, false);
    const auto id = optionalText(stored, "id"), token = optionalText(stored, "token");
    if (!id || !token || optionalText(stored, "issuer") != issuer_)
        return std::nullopt;
    return CloudSession{{*id, optionalText(stored, "email"), optionalText(stored, "displayName")}, *token};
}

std::error_code KeptSession::store(const std::optional<CloudSession>& session) const {
    if (!session) {
        std::error_code failure;
        std::filesystem::remove(file_, failure);
        return failure;
    }
    json stored{{"issuer", issuer_}, {"id", session->user.id}, {"token", session->token}};
    if (session->user.email)
        stored["email"] = *session->user.email;
    if (session->user.displayName)
        stored["displayName"] = *session->user.displayName;
    // Replaces broken UTF-8, on which `dump` would otherwise throw.
    return engine::writeFileAtomically(file_, stored.dump(-1, ' ', false, json::error_handler_t::replace));
}

} // namespace platform
