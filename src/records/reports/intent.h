#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace records {

/// A request to another app, in the form a mobile system takes it: what to do, with what, for whom. On a desktop
/// `start` does the same with the system's own programs.
struct Intent {
    static constexpr const char* ACTION_VIEW = "view";
    static constexpr const char* ACTION_SEND = "send";
    static constexpr const char* EXTRA_SUBJECT = "subject";
    static constexpr const char* EXTRA_TEXT = "text";
    static constexpr int FLAG_GRANT_READ_URI_PERMISSION = 0x1;

    std::string action;
    std::string type; ///< A media type such as "text/plain"; empty to let the system tell.
    std::string data; ///< A content address, as a file provider hands out.
    std::string authority;
    int flags = 0;
    std::map<std::string, std::string> extras;
    std::filesystem::path file; ///< What `data` stands for on this device.

    /// The content address of a file under an authority, as its provider names it.
    static std::string contentAddress(const std::string& authority, const std::filesystem::path& file);

    /// Views open the file. A text sent is saved in the data folder's "shared" folder, under its subject made safe as
    /// a file name, and opened. False, having logged why, when nothing could be opened.
    bool start() const;
};

/// The last intent started, for whoever wants to know what was asked.
inline std::optional<Intent> lastIntent;

/// A file name for any text: without folders, characters that some systems forbid, or anything that hides the file.
/// Never empty.
std::string safeFileName(std::string_view name);

} // namespace records
