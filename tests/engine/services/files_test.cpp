/*
 * Checks that creating a file atomically writes the whole content once, refuses to replace an
 * existing file and leaves no other file beside it.
 */
#include "engine/services/files.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>

namespace {

using namespace testing;
namespace fs = std::filesystem;

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

TEST(CreateFileAtomically, MakesANewFileButLeavesAnExistingOneAsItIs) {
    const testing_support::TemporaryFolder folder;
    const fs::path file = folder.path() / "records" / "new.db";
    // An error code converts to false on success. The test does not make the "records" folder, so
    // the call has to.
    EXPECT_FALSE(engine::createFileAtomically(file, "first"));
    EXPECT_EQ(engine::readFile(file), "first");
    EXPECT_EQ((fs::status(file).permissions() & fs::perms::others_read), fs::perms::none);

    // The refusal is an error code too, not an exception, and the first content must survive it.
    EXPECT_EQ(engine::createFileAtomically(file, "second"), std::errc::file_exists);
    EXPECT_EQ(engine::readFile(file), "first");
    EXPECT_THAT(namesIn(file.parent_path()), ElementsAre("new.db")) << "no draft is left behind";
}

} // namespace
