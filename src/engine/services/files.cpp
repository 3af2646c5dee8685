#include "engine/services/files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

class Descriptor {
public:
    explicit Descriptor(int number) : number_(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (isOpen())
            ::close(number_);
    }

    bool isOpen() const { return number_ >= 0; }
    int number() const { return number_; }

private:
    int number_;
};

std::error_code lastError() {
    return {errno, std::generic_category()};
}

bool writeAndSync(const Descriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = ::write(file.number(), bytes.data(), bytes.size());
        if (count >= 0)
            bytes.remove_prefix(count);
        else if (errno != EINTR)
            return false;
    }
    return ::fsync(file.number()) == 0;
}

} // namespace

std::optional<std::string> readFile(const fs::path& file) {
    const Descriptor source(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!source.isOpen())
        return std::nullopt;
    std::string bytes;
    std::array<char, 1 << 16> block{};
    while (const ssize_t count = ::read(source.number(), block.data(), block.size())) {
        if (count > 0)
            bytes.append(block.data(), count);
        else if (errno != EINTR)
            return std::nullopt;
    }
    return bytes;
}

namespace {

/// Writes a draft beside the file and hands it to `publish`, which gives it the file's name.
std::error_code writeThroughDraft(const fs::path& file, std::string_view bytes,
                                  int (*publish)(const char*, const char*)) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : ".";
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        return error;

    // A name of its own, so that two running copies of the app never write into the same draft.
    std::string draftName = file.string() + ".draft-XXXXXX";
    const Descriptor draft(::mkostemp(draftName.data(), O_CLOEXEC));
    if (!draft.isOpen())
        return lastError();
    if (!writeAndSync(draft, bytes) || publish(draftName.c_str(), file.c_str()) != 0) {
        error = lastError();
        ::unlink(draftName.c_str());
        return error;
    }

    // The new name survives a power cut only once the folder has been written too.
    if (const Descriptor entries(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)); entries.isOpen())
        ::fsync(entries.number());
    return {};
}

/// A second name for the draft fails if the file exists, whoever made it in the meantime; the draft's goes.
int linkAndDropDraft(const char* draft, const char* file) {
    const int result = ::link(draft, file);
    const int failure = errno;
    ::unlink(draft);
    errno = failure;
    return result;
}

} // namespace

std::error_code writeFileAtomically(const fs::path& file, std::string_view bytes) {
    return writeThroughDraft(file, bytes, ::rename);
}

std::error_code createFileAtomically(const fs::path& file, std::string_view bytes) {
    return writeThroughDraft(file, bytes, linkAndDropDraft);
}

std::optional<fs::path> pathInside(const fs::path& folder, std::string_view name) {
    const fs::path relative(name);
    const bool climbs = std::any_of(relative.begin(), relative.end(), [](const auto& part) { return part == ".."; });
    if (climbs || relative.has_root_path() || name.find('\0') != name.npos)
        return std::nullopt;
    return folder / relative;
}

} // namespace engine
