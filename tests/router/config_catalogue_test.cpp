/*
 * Checks how a catalogue is built from a folder tree: which files it takes, which of two files of
 * one kind it keeps, and which energy ceiling it reports. The constructor does the scanning, so
 * each test puts its files on disk first and then only looks things up. The trees are the
 * fixtures, small ones made in a temporary folder, and the files the game ships. Files left out
 * are noticed through the log, so the capture has to be in place before the catalogue is made.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/startup_error.h"
#include "platform/temp_folder.h"
#include "router/config_catalogue.h"
#include "router_harness.h"
#include "schema/common_info_generated.h"

namespace router::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::FieldsAre;

// The ceiling is a signed 32-bit field here, which lets a test store values that do not fit the
// 16-bit range the catalogue reports. No test in this file looks at the fixed 4 and 60.
Bytes CommonInfo(std::uint16_t type, std::int32_t maxEnergy) {
    flatbuffers::FlatBufferBuilder builder;
    builder.Finish(packets::CreateCommonInfoFBS(builder, 4, type, maxEnergy, 60));
    return Finished(builder);
}

class ConfigCatalogueTest : public ::testing::Test {
protected:
    // Made anew for each test before its body runs, so the counts start at zero.
    LogCapture log_;
};

// A failed ASSERT leaves only this helper: the test is marked as failed but carries on.
void Put(const std::filesystem::path& path, const Bytes& bytes) {
    ASSERT_TRUE(platform::EnsureFolder(path.parent_path()));
    ASSERT_TRUE(platform::ReplaceFile(path, bytes));
}

TEST_F(ConfigCatalogueTest, ListsEveryFileBelowTheFolderByKindWithTheEnergyOfTheCommonInfo) {
    const ConfigCatalogue catalogue(FixturePath("configs"));
    std::vector<std::pair<int, int>> versions;
    for (const ConfigVersion& entry : catalogue.Versions()) versions.emplace_back(entry.type, entry.version);
    // ElementsAre also checks the order, so the versions must come in ascending order of kind.
    EXPECT_THAT(versions, ElementsAre(FieldsAre(1, 2), FieldsAre(7, 7), FieldsAre(20, 3)));
    EXPECT_EQ(catalogue.MaxEnergy(), 120);
    ASSERT_NE(catalogue.Find(1), nullptr);
    EXPECT_EQ(catalogue.Find(1)->bytes, ReadFixture("configs/ItemConfigs/BasicItemConfig/basic_items_config.bin"));
    EXPECT_EQ(catalogue.Find(19), nullptr);
}

TEST_F(ConfigCatalogueTest, LeavesOutWhatIsNoConfigurationFileAndASecondFileOfAKind) {
    platform::testing::TempFolder folder;
    const Bytes xp = ReadFixture("configs/xp_level_config.bin");
    Put(folder / "A/xp_level_config.bin", xp);
    Put(folder / "B/xp_again.bin", xp);                           // a second file of the same kind
    Put(folder / "noise.bin", Bytes{1, 2, 3, 4, 5, 6, 7, 8, 9});  // not a finished buffer
    Put(folder / "empty.bin", Bytes{});
    Put(folder / "kindless.bin", CommonInfo(0, 80));              // no kind
    Put(folder / "common_info_config.json", CommonInfo(20, 80));  // not named as a configuration file
    const ConfigCatalogue catalogue(folder.Path());
    ASSERT_EQ(catalogue.Versions().size(), 1u);
    // Both files hold the same bytes, so only the path tells which one was kept: the one in A,
    // first by path.
    EXPECT_EQ(catalogue.Find(7)->path, folder / "A/xp_level_config.bin");
    // Two of the files left out carry a ceiling of 80; the default shows that neither was used.
    EXPECT_EQ(catalogue.MaxEnergy(), ConfigCatalogue::kDefaultMaxEnergy);
    EXPECT_EQ(log_.Count("second XpLevelConfig file"), 1);
    EXPECT_EQ(log_.Count("is not a configuration file"), 3);
}

TEST_F(ConfigCatalogueTest, AnEnergyCeilingBeyondSixteenBitsIsClamped) {
    // Clamped, not cut to 16 bits: wrapping would turn 70000 into 4464 and -5 into 65531.
    for (const auto& [stored, given] : {std::pair{70000, 65535}, std::pair{-5, 0}, std::pair{100, 100}}) {
        platform::testing::TempFolder folder;
        Put(folder / "common_info_config.bin", CommonInfo(20, stored));
        EXPECT_EQ(ConfigCatalogue(folder.Path()).MaxEnergy(), given) << stored;
    }
}

TEST_F(ConfigCatalogueTest, AFolderThatIsNotThereStopsTheStart) {
    platform::testing::TempFolder folder;
    Put(folder / "file.bin", Bytes{1});
    for (const auto& path : {folder / "missing", folder / "file.bin"}) {
        // Braces are needed: ConfigCatalogue(path) as a statement would declare a variable named
        // path.
        EXPECT_THROW(ConfigCatalogue{path}, platform::StartupError) << path;
    }
}

// The router that the game embeds serves every shipped file, one of each kind, with the shipped energy ceiling.
TEST_F(ConfigCatalogueTest, TheEmbeddedRouterServesEveryShippedConfigurationFile) {
    const std::filesystem::path folder = EmbeddedRouterOptions(platform::FindAssetFolder()).configFolder;
    if (!std::filesystem::is_directory(folder)) GTEST_SKIP() << "the build made no configuration files";
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        // Counted independently of the catalogue, so a file it rejects or a second file of a kind
        // makes the two numbers differ.
        files += entry.path().extension() == ".bin" ? 1 : 0;
    }
    const ConfigCatalogue catalogue(folder);
    EXPECT_EQ(catalogue.Versions().size(), files);
    // The captured lines begin with their level name, so this finds whatever was logged as a
    // warning.
    EXPECT_EQ(log_.Count("warning"), 0);
    ASSERT_NE(catalogue.Find(20), nullptr);
    const auto common = VerifiedBuffer<packets::CommonInfoFBS>::Open(catalogue.Find(20)->bytes);
    ASSERT_TRUE(common);
    // The catalogue clamps and the file does not, so this also fails if the shipped ceiling lies
    // outside 0 to 65535.
    EXPECT_EQ(catalogue.MaxEnergy(), common->root().MaxEnergy());
}

}  // namespace
}  // namespace router::testing
