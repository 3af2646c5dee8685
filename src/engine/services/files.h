#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

/// The file's bytes; nothing if it is missing or cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& file);

/// Replaces the file so that a crash or a power cut leaves either the old bytes or the new ones, and makes any
/// folders that are missing. Only the user can read the file. Returns what went wrong, if anything.
[[nodiscard]] std::error_code writeFileAtomically(const std::filesystem::path& file, std::string_view bytes);

/// The same for a new file: one that exists, whatever it holds, is left alone and gives `errc::file_exists`.
[[nodiscard]] std::error_code createFileAtomically(const std::filesystem::path& file, std::string_view bytes);

/// `folder / name`; nothing if the name is absolute or climbs with "..".
std::optional<std::filesystem::path> pathInside(const std::filesystem::path& folder, std::string_view name);

} // namespace engine
