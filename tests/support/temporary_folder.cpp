/*
 * Creates a uniquely named folder under the system's temporary one and deletes it at the end.
 */
#include "support/temporary_folder.h"

#include <cerrno>
#include <cstdlib>

namespace testing_support {

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "vimo-test-XXXXXX";
    // mkdtemp replaces the six X in place, so name then holds the real path.
    if (!::mkdtemp(name.data()))
        throw std::system_error(errno, std::generic_category(), name);
    path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code the removal does not throw for file errors, which a destructor must not
    // let out.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace testing_support
