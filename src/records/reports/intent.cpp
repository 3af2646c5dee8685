#include "records/reports/intent.h"

#include "core/log/manager_script.h"
#include "engine/services/device.h"
#include "engine/services/storage.h"

#include <algorithm>

namespace records {
namespace {

constexpr std::string_view forbidden = "/\\:*?\"<>|";
constexpr std::size_t longestName = 120; ///< Bytes; well under what any file system allows.
constexpr const char* sharedFolder = "shared";
constexpr const char* unnamed = "shared.txt";

bool isContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

} // namespace

std::string Intent::contentAddress(const std::string& authority, const std::filesystem::path& file) {
    return "content://" + authority + "/files/" + file.filename().string();
}

std::string safeFileName(std::string_view name) {
    std::string safe;
    for (const char letter : name) {
        const bool control = static_cast<unsigned char>(letter) < 0x20 || letter == 0x7F;
        safe += control || forbidden.find(letter) != std::string_view::npos ? '_' : letter;
    }
    // Leading dots hide a file or climb out of a folder; trailing dots and spaces vanish on some systems.
    const auto first = safe.find_first_not_of(". ");
    safe = first == std::string::npos ? "" : safe.substr(first);
    if (safe.size() > longestName) {
        std::size_t cut = longestName;
        while (cut > 0 && isContinuation(safe[cut]))
            --cut;
        safe.resize(cut);
    }
    while (!safe.empty() && (safe.back() == '.' || safe.back() == ' '))
        safe.pop_back();
    return safe.empty() ? unnamed : safe;
}

bool Intent::start() const {
    lastIntent = *this;
    std::filesystem::path target = file;
    if (action == ACTION_SEND) {
        const auto subject = extras.find(EXTRA_SUBJECT);
        const auto text = extras.find(EXTRA_TEXT);
        target =
            engine::storage().folder() / sharedFolder / safeFileName(subject == extras.end() ? "" : subject->second);
        if (const std::error_code failed =
                engine::writeFileAtomically(target, text == extras.end() ? "" : text->second)) {
            core::ManagerScript::logcatError("Cannot save the shared text as {}: {}", target.string(),
                                             failed.message());
            return false;
        }
    }
    if (target.empty() || !engine::device().openFile(target.string())) {
        core::ManagerScript::logcatError("Starting the view of {} failed: maybe no app to show it is installed",
                                         target.string());
        return false;
    }
    return true;
}

} // namespace records
