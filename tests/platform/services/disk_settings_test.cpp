/*
 * Checks that settings written to a file come back unchanged and that no failure loses them. Each
 * test saves through one DiskSettings and reads through a new one on the same path, so what it
 * sees comes from the file and not from memory. Problems are expected in the log rather than as
 * exceptions, and takeErrors fetches them after the step that caused them.
 */
#include "platform/services/disk_settings.h"

#include "engine/services/files.h"
#include "support/log_capture.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>

#include <cmath>
#include <csignal>
#include <limits>

#include <sys/resource.h>

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SettingsFile : public testing::Test {
protected:
    void saveName(const std::string& name) {
        DiskSettings settings(file);
        settings.setText("name", name);
        settings.save();
    }

    testing_support::LogCapture log;
    testing_support::TemporaryFolder folder;
    // The user folder does not exist at first, so saving has to create it.
    std::filesystem::path file = folder.path() / "user/settings.txt";
};

TEST_F(SettingsFile, EveryValueComesBackExactly) {
    using Limits = std::numeric_limits<float>;
    DiskSettings settings(file);
    settings.setInt("", std::numeric_limits<int>::min());
    // The length is passed along because the text holds a zero byte, at which a plain C string
    // would end.
    settings.setText("odd\tkey\n", std::string("end\n\\n\t\r\xFF\0é\\", 12));
    for (const float value : {0.1f, 1.0f, 16777215.0f, Limits::max(), Limits::denorm_min(), -Limits::infinity()})
        settings.setFloat(std::to_string(value), value);
    settings.save();
    EXPECT_EQ(DiskSettings(file).values(), settings.values());

    // Comes after the comparison above because NaN is not equal even to itself.
    settings.setFloat("unknown", NAN);
    settings.save();
    EXPECT_TRUE(std::isnan(DiskSettings(file).getFloat("unknown")));
}

TEST_F(SettingsFile, SurvivesAKillInMidWrite) {
    saveName("before");
    const auto dieWhileSaving = [&] {
        // The system signals the moment that a file outgrows the limit.
        const rlimit limit{4096, 4096};
        // EXPECT_EXIT runs this in a child process, so neither the limit nor the handler affects
        // the other tests. The name of 10,000 letters crosses the 4096 bytes midway, and SIGKILL
        // leaves no chance to tidy up.
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        saveName(std::string(10'000, 'x'));
    };
    EXPECT_EXIT(dieWhileSaving(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(DiskSettings(file).getText("name"), "before");
}

TEST_F(SettingsFile, EachDamagedFileIsReportedAndKept) {
    saveName("Ada");
    const std::string whole = *engine::readFile(file);
    // The first case loses its last four characters, as many as the closing "end" line has. The
    // suffixes count up because each damaged file must be kept beside the earlier ones.
    const std::pair<std::string, const char*> cases[] = {{whole.substr(0, whole.size() - 4), ".damaged"},
                                                         {"ViMo settings 1\nint\tage\t7x\nend\n", ".damaged-2"},
                                                         {"", ".damaged-3"}};
    for (const auto& [damaged, suffix] : cases) {
        ASSERT_FALSE(engine::writeFileAtomically(file, damaged));
        EXPECT_TRUE(DiskSettings(file).values().empty());
        EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr(file.string() + suffix)));
        EXPECT_EQ(engine::readFile(file.string() + suffix), damaged);
    }
}

TEST_F(SettingsFile, AnUnwritableFolderIsReportedOnceAndSavingResumes) {
    ASSERT_FALSE(engine::writeFileAtomically(file.parent_path(), "a file in the folder's place"));
    DiskSettings settings(file);
    settings.setInt("level", 3);
    // Two failed saves must give one report. The level stays in memory, so the save after the
    // obstacle is gone writes it without its being set again.
    settings.save();
    settings.save();
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("cannot be saved")));

    std::filesystem::remove(file.parent_path());
    settings.save();
    EXPECT_EQ(DiskSettings(file).getInt("level"), 3);
}

} // namespace
} // namespace platform
