/*
 * Opens every scene that the app lists, once for each kind of damage to its data folder.
 * DamagedFolder lays out the files before the app starts and remembers their bytes. The test then
 * gathers error lines scene by scene, fails on the serious ones, and finally looks for the
 * remembered bytes in the folder.
 */
#include "records/database/sql_helper.h"
#include "support/journey_test.h"
#include "support/temporary_folder.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <random>

namespace {

namespace fs = std::filesystem;

// The order is tied to the names in damageName, which are looked up by the value's number. A new
// kind needs a name at the same place and an entry in the suite's list of values.
enum class Damage { None, Settings, Databases, UnwritableFolder };

/// What the app finds in its data folder before it starts: nothing, or files that have been damaged.
class DamagedFolder {
protected:
    explicit DamagedFolder(Damage damage) {
        if (damage == Damage::UnwritableFolder) {
            // A plain file where a folder should be: not even the system's owner can write below it.
            std::ofstream(folder_.path() / "blocked") << "a file, not a folder";
            dataFolder = folder_.path() / "blocked" / "data";
            // Nothing is put into spoiled here, so the final check never tries to list this
            // folder, which cannot exist.
            return;
        }
        dataFolder = folder_.path();
        if (damage == Damage::Settings)
            spoil("settings.txt");
        if (damage == Damage::Databases) {
            spoil(records::SQLhelper::DBNAME);
            spoil("cloud.db");
        }
    }

    /// Each file that was put there, with its bytes.
    std::map<fs::path, std::string> spoiled;
    fs::path dataFolder;

private:
    // Writes 15 bytes that look like the start of a database and 4096 of noise. The seed is the
    // number of files so far plus one: the same bytes on each run, but different ones for the two
    // databases. isKept goes by content, so equal files could stand in for each other.
    void spoil(const fs::path& name) {
        std::mt19937 random(static_cast<unsigned>(spoiled.size()) + 1);
        std::string bytes = "SQLite format 3";
        for (int count = 0; count < 4096; ++count)
            bytes += static_cast<char>(random());
        std::ofstream(folder_.path() / name, std::ios::binary) << bytes;
        spoiled[name] = bytes;
    }

    testing_support::TemporaryFolder folder_;
};

std::string readWhole(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The order of the bases matters: DamagedFolder is built first, so dataFolder is set when
// JourneyTest receives it, and destroyed last, so the folder outlives the app.
class ColdScenes : public testing::WithParamInterface<Damage>,
                   public DamagedFolder,
                   public testing_support::JourneyTest {
protected:
    ColdScenes() : DamagedFolder(GetParam()), JourneyTest(drive::Options{.dataFolder = dataFolder}) {}

    /// Whether a file of the data folder still holds those bytes: the damaged one left alone, or put aside.
    bool isKept(const std::string& bytes) const {
        // Goes by content and not by name, so a renamed copy counts, but only directly in the data
        // folder and not in one below it.
        return std::ranges::any_of(fs::directory_iterator(dataFolder),
                                   [&](const fs::directory_entry& file) { return readWhole(file.path()) == bytes; });
    }
};

TEST_P(ColdScenes, EveryOneOpensWithoutAFaultAndNoFileIsDestroyed) {
    std::vector<std::string> faults, errors;
    const drive::Lines scenes = play("scenes");
    for (const std::string& scene : scenes) {
        try {
            app.open(scene);
            app.wait(1.5);
        } catch (const drive::Failure& failure) {
            faults.push_back(scene + ": " + failure.what());
            // A failed scene ends the tour, but the checks after the loop still run on what was
            // gathered.
            break;
        }
        for (const std::string& line : app.takeErrors()) {
            errors.push_back(scene + ": " + line);
            // Other error lines are expected with damaged data and are only printed.
            if (line.starts_with("Exception") || line.find("There is no scene named") != std::string::npos)
                faults.push_back(scene + ": " + line);
        }
    }
    log.takeErrors();
    std::cout << scenes.size() << " scenes opened, " << errors.size() << " error lines\n";
    for (const std::string& line : errors)
        std::cout << "  " << line << '\n';
    // Compared with an empty list so that a failure prints the faults themselves.
    EXPECT_EQ(faults, std::vector<std::string>{});
    if (GetParam() == Damage::Databases || GetParam() == Damage::UnwritableFolder) {
        EXPECT_FALSE(errors.empty()) << "nothing said that the data cannot be kept";
    }
    for (const auto& [name, bytes] : spoiled)
        EXPECT_TRUE(isKept(bytes)) << name << " was changed or removed, and no copy of it was kept";
}

std::string damageName(const testing::TestParamInfo<Damage>& info) {
    constexpr std::array names{"Cold", "DamagedSettings", "DamagedDatabases", "UnwritableFolder"};
    return names[static_cast<std::size_t>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Damage, ColdScenes,
                         testing::Values(Damage::None, Damage::Settings, Damage::Databases, Damage::UnwritableFolder),
                         damageName);

} // namespace
