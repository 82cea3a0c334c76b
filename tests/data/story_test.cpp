// The story, the people, the shop's store products and the texts the locale table must carry.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "config/config_invariants.h"
#include "shipped_data.h"

namespace {

using testing::IsEmpty;

// Bound while static initialisation runs, before any test starts, so the first call to Get reads
// the shipped files then. The tests below only read it.
const ShippedData& data = ShippedData::Get();

// The guide opens this scene too when it shows the first merge.
const std::vector<std::string> kMoreScenes = {"MergeTwo"};
// Floors for scenes, slides and customers, plus a ceiling for slides: content can be added without
// touching the tests, as long as the opening keeps 4 to 6 slides.
constexpr std::size_t kLeastScenes = 10;
constexpr std::size_t kLeastSlides = 4;
constexpr std::size_t kMostSlides = 6;
constexpr std::size_t kLeastCustomers = 6;
// Compared with the walk-in characters letter for letter, underscores and capitals included. Each
// name is also a locale key, so renaming a customer means changing the walk-in list, the locale
// table and this list together.
const std::vector<std::string> kStoryCustomers = {"Old_Lady", "Young_Man", "Young_Lady"};
// These strings are the column names looked up in each locale row, so they have to match the
// table's own spelling exactly.
const std::vector<std::string> kLanguages = {"english",    "urdu",  "arabic",  "spanish", "portguese",
                                             "indonesian", "dutch", "bengali", "hindi"};

// The code points of a UTF-8 text; a broken sequence reads as none.
std::vector<char32_t> CodePoints(const std::string& text) {
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte alone tells how many bytes the code point takes. Its payload bits are then
        // kept with a mask that shrinks as the length grows: 0x1F for two bytes, 0x0F for three,
        // 0x07 for four.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t point = length == 1 ? lead : lead & (0x3F >> (length - 1));
        // Each following byte adds six bits. The bytes D8 A7 start as 0x18, shift to 0x600 and end
        // as 0x627, inside the Arabic range. The i + k bound stops a sequence cut off at the end
        // from reading past the text.
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k) {
            point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        points.push_back(point);
        i += length;
    }
    return points;
}

// The script each language that is not written in Latin letters must show: a copy of the English is untranslated.
struct Script {
    // The column name in a locale row; first and last are both part of the range.
    std::string language;
    char32_t first, last;
};
// Urdu and Arabic share one block, so the script check cannot tell a text in one from a text in
// the other.
const std::vector<Script> kScripts = {
    {"urdu", 0x0600, 0x06FF}, {"arabic", 0x0600, 0x06FF}, {"bengali", 0x0980, 0x09FF}, {"hindi", 0x0900, 0x097F}};

// Splitting works through getline, so a separator at the very end adds no empty last part, while
// two in a row give an empty part between them: "a__b" gives three parts, "a_" gives one.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream stream(text);
    for (std::string part; std::getline(stream, part, separator);) {
        parts.push_back(part);
    }
    return parts;
}

TEST(ShippedStoryTest, TheCaptionsHoldEverySceneTheGameOpens) {
    EXPECT_THAT(ConfigInvariants::Check(data.captions), IsEmpty());
    EXPECT_GE(data.captions.scenes.size(), kLeastScenes);
    std::vector<std::string> scenes = ConfigInvariants::CaptionScenes();
    scenes.insert(scenes.end(), kMoreScenes.begin(), kMoreScenes.end());
    // The assertion on the name has to come before at(), which throws for a scene that is not
    // there.
    for (const std::string& name : scenes) {
        ASSERT_TRUE(data.captions.scenes.contains(name)) << name;
        EXPECT_FALSE(data.captions.scenes.at(name).captions.empty()) << name;
    }
    // This pass covers every scene in the file, not just those named above. The character keys
    // double as locale keys, which is how a speaker gets a shown name.
    for (const auto& [name, scene] : data.captions.scenes) {
        for (const auto& [character, place] : scene.nameAndPositions) {
            EXPECT_NE(data.LocaleRow(character), nullptr) << character << " has no name to show";
        }
        for (const CaptionInfo& line : scene.captions) {
            EXPECT_TRUE(line.expression && !line.expression->empty()) << name;
        }
    }
}

TEST(ShippedStoryTest, TheOpeningStoryAndTheCustomersAreThere) {
    const auto& slides = data.cutscene.at("slides");
    EXPECT_GE(slides.size(), kLeastSlides);
    EXPECT_LE(slides.size(), kMostSlides);
    for (const auto& slide : slides) {
        EXPECT_FALSE(slide.at("picture").get<std::string>().empty());
        EXPECT_NE(data.LocaleRow(slide.at("text").get<std::string>()), nullptr);
    }
    // Building a set drops repeats, so equal sizes mean that no character is listed twice.
    const std::set<std::string> customers(data.walkIns.characters.begin(), data.walkIns.characters.end());
    EXPECT_EQ(customers.size(), data.walkIns.characters.size());
    EXPECT_GE(customers.size(), kLeastCustomers);
    for (const std::string& name : kStoryCustomers) {
        EXPECT_TRUE(customers.contains(name)) << name;
    }
    for (const std::string& name : customers) {
        EXPECT_NE(data.LocaleRow(name), nullptr) << name << " has no name to show";
    }
}

// The store reads a pack's product id: the second part says it is a gem pack, the last its price and currency.
TEST(ShippedStoryTest, GemPacksCarryStoreProductIds) {
    // Without this an empty shop would pass, since the loop would check nothing.
    ASSERT_FALSE(data.gemShop.shopOptions.empty());
    std::set<std::string> ids;
    for (const ShopOption& pack : data.gemShop.shopOptions) {
        const std::string id = pack.productID.value_or("");
        EXPECT_TRUE(ids.insert(id).second) << id;
        const std::vector<std::string> parts = Split(id, '_');
        ASSERT_GE(parts.size(), 3u) << id;
        EXPECT_EQ(parts[1], "gems") << id;
        const std::string& price = parts.back();
        // More than three characters guarantees something is left in front of the currency for
        // stoi. A last part of "12usd" splits into "12", which must equal the pack's cost, and
        // "usd".
        ASSERT_GT(price.size(), 3u) << id;
        const std::string whole = price.substr(0, price.size() - 3);
        // Checked apart from stoi, which stops quietly at the first character that is no digit and
        // would read "12x" as 12.
        EXPECT_EQ(whole.find_first_not_of("0123456789"), std::string::npos) << id;
        EXPECT_EQ(std::stoi(whole), pack.cost) << id;
        EXPECT_EQ(price.substr(price.size() - 3), "usd") << id;
        EXPECT_GT(pack.value, 0) << id;
    }
}

// Every text the game shows from the data has a row in the locale table, filled in every language.
TEST(ShippedStoryTest, EveryShownTextHasALocaleRow) {
    std::vector<std::string> texts;
    // A text that is absent still goes on the list instead of being skipped, so a missing name or
    // description is checked like the rest.
    auto add = [&texts](const std::optional<std::string>& text) { texts.push_back(text.value_or("")); };
    // Pointers, because an initializer list of the vectors themselves would copy all four.
    for (const auto* file : {&data.basicItems, &data.producers, &data.chests, &data.consumables}) {
        for (const ChainConfig& chain : *file) {
            add(chain.familyName);
            for (const ItemConfig& item : chain.items) {
                add(item.itemName);
            }
        }
    }
    for (const auto& [sectionID, sectionRecord] : data.buildings.sections) {
        add(sectionRecord.sectionName);
        for (const auto& [id, type] : sectionRecord.buildingTypes) {
            add(type.buildingName);
            add(type.info);
        }
    }
    for (const TaskBatch& batch : data.tasks.tasksByBatch) {
        for (const TaskInfoData& task : batch.tasks) {
            add(task.taskDescription);
        }
    }
    for (const XpAndLevel& level : data.levels.levels) {
        add(level.name);
    }
    for (const auto& [name, scene] : data.captions.scenes) {
        for (const CaptionInfo& line : scene.captions) {
            add(line.dialogue);
        }
    }
    for (const std::string& text : texts) {
        const nlohmann::json* row = data.LocaleRow(text);
        // Ends the test at the first text without a row, since the lines after it dereference the
        // row. Later missing texts show up only once this one is there.
        ASSERT_NE(row, nullptr) << text;
        // The text in the data is itself the key, and the English column must repeat it, so
        // rewording a text in the data means changing its row as well.
        EXPECT_EQ(row->at("english"), text);
        for (const std::string& language : kLanguages) {
            EXPECT_FALSE(row->value(language, "").empty()) << text << " in " << language;
        }
    }
    // From here the whole table is checked, including rows that none of the collected texts use.
    std::set<std::string> keys;
    for (const auto& row : data.locale.at("localeTags")) {
        EXPECT_TRUE(keys.insert(row.at("key").get<std::string>()).second) << row.at("key");
        for (const Script& script : kScripts) {
            const std::vector<char32_t> points = CodePoints(row.value(script.language, ""));
            // One code point inside the range is enough, so digits, punctuation or a Latin name
            // may stand in the same text.
            EXPECT_TRUE(std::any_of(points.begin(), points.end(),
                                    [&script](char32_t c) { return c >= script.first && c <= script.last; }))
                << row.at("key") << " in " << script.language << " is not in its script";
        }
    }
}

}  // namespace
