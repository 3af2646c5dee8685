/*
 * Checks the services that tie the engine to the system: settings, resource folders, external
 * commands and the locale. The tests use real files, processes and Qt locales, with temporary
 * folders to keep them apart from the user's data.
 */
#include "platform/services.h"

#include "engine/scene/engine.h"
#include "engine/services/settings.h"
#include "engine/services/storage.h"
#include "platform/services/folder_resources.h"
#include "platform/services/qt_locale.h"
#include "platform/services/system_device.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using testing_support::TemporaryFolder;

TEST(PlatformServices, SettingsAreKeptFromOneRunToTheNextInTheChosenFolder) {
    const TemporaryFolder folder;
    // The first run gets its folder from the environment and the second from its options, so both
    // ways must lead to the same place. The block ends the first engine, and with it the last
    // chance to save, before the second one reads.
    setenv("VIMO_DATA_DIR", folder.path().c_str(), 1);
    {
        engine::Engine first;
        provideServices(first, {.simulatedFrom = engine::DateTime()});
        engine::settings().setText("Lang", "fr");
    }
    unsetenv("VIMO_DATA_DIR");
    engine::Engine second;
    provideServices(second, {.userFolder = folder.path(), .simulatedFrom = engine::DateTime()});
    EXPECT_EQ(engine::settings().getText("Lang"), "fr");
}

TEST(PlatformServices, NamesCannotLeaveTheirFolder) {
    const TemporaryFolder folder;
    // Each file holds its own name, so what is read tells which file was opened. "secret" lies
    // beside the data folder, not in it.
    for (const char* name : {"secret", "data/maps/b.json", "data/maps/a.json", "data/maps/old/c.json"})
        ASSERT_FALSE(engine::writeFileAtomically(folder.path() / name, name));
    const FolderResources resources(folder.path() / "data");
    const engine::Storage storage(folder.path() / "data");

    EXPECT_EQ(resources.read("maps/a.json"), "data/maps/a.json");
    EXPECT_EQ(resources.read("maps"), std::nullopt);
    EXPECT_THAT(resources.list("maps"), testing::ElementsAre("a.json", "b.json"));
    EXPECT_THAT(resources.list(".."), testing::IsEmpty());
    // Tries both ways out: climbing with ".." and an absolute path, which std::filesystem would
    // put in place of the folder when joining them.
    for (const std::string& name : {std::string("maps/../../secret"), (folder.path() / "secret").string()}) {
        EXPECT_EQ(resources.read(name), std::nullopt);
        EXPECT_EQ(resources.path(name), std::nullopt);
        EXPECT_THROW(storage.path(name), std::invalid_argument);
    }
}

TEST(PlatformServices, ACommandRunsWithoutAShellAndWithinItsTime) {
    SystemDevice device;
    // A shell would expand $HOME and run ls; here the argument must arrive untouched. Only the
    // first of the two lines is returned.
    EXPECT_EQ(device.firstOutputLine("printf", {"%s\nsecond", "$HOME; ls"}, 60), "$HOME; ls");
    // A command that prints nothing gives an empty text, one that cannot start or takes too long
    // gives no value.
    EXPECT_EQ(device.firstOutputLine("true", {}, 60), "");
    EXPECT_EQ(device.firstOutputLine("no-such-program", {}, 60), std::nullopt);
    EXPECT_EQ(device.firstOutputLine("sleep", {"600"}, 0.05f), std::nullopt);
}

TEST(PlatformServices, TheLocaleShapesNumbersDatesAndLetters) {
    const QtLocale french("fr_FR"), american("en_US");
    const engine::DateTime moment(2026, 3, 2, 14, 5, 9);
    EXPECT_EQ(french.localized("12.345"), "12,345");
    EXPECT_EQ(french.dateTimeText(moment), "02/03/2026 14:05:09");
    EXPECT_EQ(american.dateTimeText(moment), "3/2/2026 2:05:09 PM");
    EXPECT_EQ(QtLocale("C").timeText(moment), "14:05");
    EXPECT_EQ(french.upper("élodie"), "ÉLODIE");
    EXPECT_EQ(french.trim("\u3000山田 太郎 \n"), "山田 太郎");
    // Counts letters as a reader sees them: e and its combining dots are one, so the six code
    // points make five.
    EXPECT_EQ(french.length("Zoe\u0308 山"), 5);
    EXPECT_EQ(french.length(""), 0);
}

} // namespace
} // namespace platform
