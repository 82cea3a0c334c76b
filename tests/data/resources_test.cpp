// Every picture, clip, font and skeleton that the shipped data and the game's resource paths name is in the built
// assets, for every atlas set a screen may choose.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "config/buildings_section_enum.h"
#include "core/atlas/sprite_atlas_monitor.h"
#include "core/core_run.h"
#include "core/item_type.h"
#include "core/paths/paths.h"
#include "core/paths/resource_files.h"
#include "core/sound/audio_manager.h"
#include "engine/render/render_system.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/ui/text_system.h"
#include "shipped_data.h"

namespace {

namespace fs = std::filesystem;
using Paths::Resources::AtlasSprite;

// Binding this at namespace scope loads the shipped data while the program's globals are set up,
// normally before main, so an exception from the load ends the whole run instead of failing one
// test.
const ShippedData& data = ShippedData::Get();

// Where the story's slides are, by the names the cut-scene gives them.
constexpr std::string_view kSlideAtlas = "story/";
// Every customer's skeleton has these.
const std::vector<std::string> kCustomerAnimations = {"Idle", "Walk", "Talk"};
// The story's customers are there whatever the walk-in file lists.
const std::vector<std::string> kStoryCustomers = {"Old_Lady", "Young_Man", "Young_Lady"};
// A screen width that chooses each set.
struct Set {
    // SetUp compares this with the set the atlas monitor picked, and the test's name ends in it.
    const char* name;
    int screenWidth;
};
constexpr Set kSets[] = {{"1x", 640}, {"2x", 800}, {"4x", 1920}};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// Set. Without it a failing case would print the struct as raw bytes.
void PrintTo(const Set& set, std::ostream* out) {
    *out << set.name;
}

// Follows the folder layout of the character pictures: "Old_Lady" with "Idle" gives
// "Sprites/Characters/Old_Lady/Idle".
std::string CaptionPicture(const std::string& name, const std::string& expression) {
    return "Sprites/Characters/" + name + "/" + expression;
}

std::vector<std::string> Customers() {
    std::vector<std::string> names = kStoryCustomers;
    for (const std::string& name : data.walkIns.characters) {
        // The search covers the names added so far, so a story customer listed again, or a walk-in
        // listed twice, still appears once. The count of skeleton files below relies on that.
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
    return names;
}

// The sprite paths the game builds from the data, each with where it comes from.
std::vector<std::pair<std::string, std::string>> NamedSprites() {
    // Repeats are kept: a character who speaks ten lines with one expression adds ten entries,
    // each with its own source for the failure message.
    std::vector<std::pair<std::string, std::string>> named;
    for (const auto* chains : {&data.basicItems, &data.consumables, &data.chests, &data.producers}) {
        for (const ChainConfig& chain : *chains) {
            // Locked boxes and copy bubbles have no sprite path: their templates draw them.
            if (chain.itemType == ItemType::Locked || chain.itemType == ItemType::DuplicateBubbleItem) continue;
            for (const ItemConfig& item : chain.items) {
                named.emplace_back(Paths::SpritePaths::GetMergeItemSpritePath(chain.itemType, item.assetName.value()),
                                   "chain " + std::to_string(static_cast<int>(chain.family)));
            }
        }
    }
    for (const auto& [sectionId, section] : data.buildings.sections) {
        for (const auto& [buildingId, building] : section.buildingTypes) {
            const std::string path = std::string(Paths::SpritePaths::BUILDING_SPRITES) + section.sectionName.value() +
                                     "/" + building.buildingName.value();
            const std::string from = "building " + std::to_string(sectionId) + "-" + std::to_string(buildingId);
            // A crop has one picture for each growing stage and none at the bare path. Three
            // stages give path/Stage1 to path/Stage3, counted from 1; any other building has the
            // single picture at its path.
            if (sectionId == static_cast<std::int32_t>(BuildingsSectionEnum::Farming)) {
                for (int stage = 1; stage <= building.cropGrowingStages; ++stage) {
                    named.emplace_back(path + "/Stage" + std::to_string(stage), from);
                }
            } else {
                named.emplace_back(path, from);
            }
        }
    }
    for (const auto& [sceneName, scene] : data.captions.scenes) {
        // Everyone placed in a scene needs the Idle picture, even a character whose own lines
        // never use that expression.
        for (const auto& [name, place] : scene.nameAndPositions) {
            named.emplace_back(CaptionPicture(name, "Idle"), "captions " + sceneName);
        }
        for (const CaptionInfo& line : scene.captions) {
            named.emplace_back(CaptionPicture(line.charName.value(), line.expression.value()), "captions " + sceneName);
        }
    }
    named.emplace_back(std::string(Paths::SpritePaths::TRUCK_SPRITE), "the truck");
    named.emplace_back(data.map.at("bounds").at("picture").get<std::string>(), "the map's ground");
    for (const auto& sight : data.map.at("decorations")) {
        for (const char* look : {"fixed", "ruined"}) {
            // An empty list would add no names and so pass unnoticed, which is why it is reported
            // here. ADD_FAILURE is not fatal, and the fatal ASSERT macros cannot be used in a
            // function that returns a value.
            if (sight.at(look).empty()) ADD_FAILURE() << sight.at("name") << " has no " << look << " look";
            for (const auto& picture : sight.at(look)) {
                named.emplace_back(picture.get<std::string>(), "sight " + sight.at("name").get<std::string>());
            }
        }
    }
    // The slides are listed by bare name, so the atlas prefix is put in front to make a path the
    // registry can resolve.
    for (const auto& slide : data.cutscene.at("slides")) {
        named.emplace_back(std::string(kSlideAtlas) + slide.at("picture").get<std::string>(), "cut-scene");
    }
    return named;
}

// Every skeleton file the build ships, customers' and the truck's.
std::vector<std::string> SkeletonFiles() {
    std::vector<std::string> files;
    // Only the folder's own entries are listed, not those of subfolders. The names are made
    // relative to the asset folder, the form LoadSkeleton is given.
    for (const auto& entry : fs::directory_iterator(fs::path(CoreRun().assetFolder) / "Skeletons")) {
        files.push_back("Skeletons/" + entry.path().filename().string());
    }
    // Directory order is unspecified, so sorting keeps the order of failure messages the same from
    // run to run.
    std::sort(files.begin(), files.end());
    return files;
}

// Each test gets a fresh run for one atlas set. The monitor is shared by the whole process, so
// SetUp initialises it again for every case rather than leaving the set of the case before.
class ShippedResources : public ::testing::TestWithParam<Set> {
protected:
    CoreRun run;
    // Members are built in the order they are declared, so this must stay below run, whose world
    // it refers to.
    engine::AtlasRegistry& atlases = run.world().GetSystem<engine::RenderSystem>().Atlases();

    void SetUp() override {
        // The width must be in place before the monitor initialises, because the set is chosen
        // from it.
        run.device.screenSize = {GetParam().screenWidth, 640};
        SpriteAtlasMonitor::Instance()->Initialise();
        // A fatal failure in SetUp skips the test body, so a wrongly chosen set is not reported as
        // a long list of missing pictures.
        ASSERT_EQ(SpriteAtlasMonitor::Instance()->assetsSrc, GetParam().name);
    }
    bool Shows(const std::string& sprite) { return atlases.Resolve(sprite) != nullptr; }
};

TEST_P(ShippedResources, EveryPictureTheDataNamesIsDrawn) {
    const auto named = NamedSprites();
    // A floor against an empty pass: if the lists failed to fill, the loop below would check
    // nothing and succeed. It counts mentions, not distinct pictures.
    ASSERT_GT(named.size(), 150u);
    for (const auto& [path, from] : named) {
        // EXPECT lets the loop go on, so one run names every missing picture along with the data
        // that asked for it.
        EXPECT_TRUE(Shows(path)) << path << " (" << from << ") as " << AtlasSprite(path);
    }
}

// Works in two passes: first the customers by name, through the game's own path helpers, then
// every file in the folder for the sprites it draws, which also covers the truck.
TEST_P(ShippedResources, EverySkeletonHasItsAnimationsAndEveryPartItDraws) {
    const std::string assets = run.assetFolder.string();
    for (const std::string& customer : Customers()) {
        const auto skeleton = engine::LoadSkeleton(
            assets, Paths::Resources::SkeletonFile(Paths::Resources::CharacterSkeletonPath(customer)));
        // Fatal, since the animations are read through this pointer next.
        ASSERT_NE(skeleton, nullptr) << customer;
        for (const std::string& animation : kCustomerAnimations) {
            const auto name =
                Paths::Resources::AnimationName(Paths::Resources::CharacterAnimationPath(customer, animation));
            EXPECT_TRUE(skeleton->animations.contains(name)) << customer << " " << animation;
        }
    }
    const std::vector<std::string> files = SkeletonFiles();
    // With the three story customers alone the floor would be 3 + 2 = 5 files. More files are
    // allowed, and the loop checks those too.
    ASSERT_GE(files.size(), Customers().size() + 2) << "and the truck's two";
    for (const std::string& file : files) {
        const auto skeleton = engine::LoadSkeleton(assets, file);
        ASSERT_NE(skeleton, nullptr) << file;
        // A set, so a sprite shared by several slots or key frames is reported once for each file.
        std::set<std::string> sprites;
        for (const engine::SkeletonSlot& slot : skeleton->slots) {
            // An empty name means the slot starts with nothing to draw, so there is no picture to
            // look for.
            if (!slot.sprite.empty()) sprites.insert(slot.sprite);
        }
        // Animations can swap a slot's sprite part way through, so a missing picture might show
        // only during play. The timelines are searched as well as the starting slots.
        for (const auto& [animationName, animation] : skeleton->animations) {
            for (const auto& [slot, timeline] : animation.slots) {
                for (const auto& [time, sprite] : timeline.sprite) {
                    if (!sprite.empty()) sprites.insert(sprite);
                }
            }
        }
        for (const std::string& sprite : sprites) EXPECT_TRUE(Shows(sprite)) << file << ": " << sprite;
    }
}

// GoogleTest allows only letters, digits and underscores in these names, so a case is called
// "set_1x".
INSTANTIATE_TEST_SUITE_P(Sets, ShippedResources, ::testing::ValuesIn(kSets),
                         [](const auto& info) { return std::string("set_") + info.param.name; });

// A chain whose top merge turns into a producer shows that producer at its last level, in the chain's info too.
TEST(ShippedPictures, TheLastLevelOfAChainThatTurnsIntoAProducerIsThatProducer) {
    // This test compares the source drawings, not the built atlases, so it needs the source folder
    // from the environment and fails when that is unset.
    const char* source = std::getenv("VM_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    const fs::path items = fs::path(source) / "art/items";
    // A file that cannot be opened reads as an empty string. Two missing files would therefore
    // compare equal, which is why the top picture is also checked for being non-empty.
    auto read = [](const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    int turning = 0;
    for (const ChainConfig& chain : data.basicItems) {
        if (chain.childSpawner == ItemFamily::None) continue;
        const ChainConfig* producer = data.Chain(static_cast<std::int32_t>(chain.childSpawner));
        ASSERT_NE(producer, nullptr);
        // The chain's last item is set against the producer's first, byte for byte, so even a
        // difference in white space between the two drawings fails.
        const fs::path top = items / "basic" / (chain.items.back().assetName.value() + ".svg");
        const fs::path made = items / "producers" / (producer->items.front().assetName.value() + ".svg");
        EXPECT_FALSE(read(top).empty()) << top;
        EXPECT_EQ(read(top), read(made)) << top.filename() << " is drawn as " << made.filename();
        ++turning;
    }
    // Keeps the test from passing when few or no chains name a producer and the loop skips them
    // all.
    EXPECT_GE(turning, 3);
}

TEST(ShippedSounds, EveryClipOfTheGameIsThere) {
    CoreRun run;
    AudioManager& audio = *AudioManager::Instance();
    using namespace Paths::AudioPaths;
    std::vector<std::string> clips = {
        std::string(BG_CLIP),         std::string(BUBBLE_BURST_CLIP), std::string(COLLECT_CLIP),
        std::string(TAP_CLIP),        std::string(CLEANING_CLIP),     std::string(TRUCK_CLIP),
        std::string(TIMER_SKIP_CLIP), std::string(SPAWN_TAP),         std::string(SPAWNER_COLLECT),
        std::string(SPAWNER_DROP),    std::string(AREA_UNLOCK),       std::string(ITEM_READY)};
    // Merge sounds go by level, so the longest chain of any kind decides how many are needed: a
    // longest chain of 8 items asks for MERGE_CLIP(1) to MERGE_CLIP(8).
    std::int32_t longest = 0;
    for (const auto* chains : {&data.basicItems, &data.consumables, &data.chests, &data.producers}) {
        for (const ChainConfig& chain : *chains)
            longest = std::max(longest, static_cast<std::int32_t>(chain.items.size()));
    }
    for (std::int32_t level = 1; level <= longest; ++level) clips.push_back(MERGE_CLIP(level));
    for (const std::string& clip : clips) EXPECT_NE(audio.GetAudioClip(clip), nullptr) << clip;
    EXPECT_NE(audio.Mixer(), nullptr) << MIXER;
}

TEST(ShippedFonts, TheTitlesAndSentencesOfEveryLanguageHaveTheirLetters) {
    CoreRun run;
    engine::TextSystem& text = run.world().GetSystem<engine::TextSystem>();
    // A letter of each script the languages write in: Latin with accents, Arabic, Bengali, Devanagari.
    for (const char32_t letter : {U'A', U'\u00e7', U'\u0628', U'\u0995', U'\u0915'}) {
        for (const char* family : {engine::TextSystem::kDisplay, engine::TextSystem::kSentence}) {
            // A negative index means no font of the family has the letter. The cast prints the
            // code point as a hexadecimal number, such as U+995 for the Bengali letter.
            EXPECT_GE(text.Family(family).FirstCovering(letter), 0)
                << family << " U+" << std::hex << static_cast<std::uint32_t>(letter);
        }
    }
}

}  // namespace
