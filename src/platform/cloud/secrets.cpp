/*
 * Draws random tokens and hashes passwords and tokens with libsodium. The functions open to
 * callers each run `initialize` first, because the library must be set up before use.
 */
#include "platform/cloud/secrets.h"

#include <fmt/format.h>
#include <sodium.h>

#include <stdexcept>
#include <vector>

namespace platform {
namespace {

void initialize() {
    // Runs once, even with several threads; `sodium_init` gives 1, not an error, if the library
    // was already set up.
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw std::runtime_error("libsodium cannot start");
}

// Two digits per byte: 10 gives 0a, so the text is always twice as long.
std::string hex(const std::vector<unsigned char>& bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

} // namespace

std::string randomHex(std::size_t bytes) {
    initialize();
    std::vector<unsigned char> drawn(bytes);
    randombytes_buf(drawn.data(), drawn.size());
    return hex(drawn);
}

std::string hashPassword(const std::string& password) {
    initialize();
    // The text carries its salt and cost settings, so `passwordMatches` needs nothing else.
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::runtime_error("too little memory to hash a password");
    return hash;
}

bool passwordMatches(const std::string& password, const std::string& hash) {
    initialize();
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string fingerprint(const std::string& token) {
    initialize();
    // No key and no salt: the same token must give the same text, or a stored session could not be
    // looked up.
    std::vector<unsigned char> hash(crypto_generichash_BYTES);
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(token.data()), token.size(),
                       nullptr, 0);
    return hex(hash);
}

} // namespace platform
