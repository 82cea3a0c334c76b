/*
 * Reads compiled fixtures from the build's fixture folder and offers them in two ways. OpenFixture
 * verifies one and returns a typed buffer for converter tests, while ConfigFolders writes all of
 * them to a temporary tree for tests that go through the store. ConfigFixtures() links the two by
 * naming the schema and fixture behind each path, and a test imitates a download by passing a
 * Downloaded() path to WriteFile.
 */
#pragma once
// The configuration fixtures: finished buffers that the build compiles from JSON with flatc, and a shipped and a
// persistent data folder laid out as the game finds them.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include <spdlog/spdlog.h>

#include "schema/verified_buffer.h"
#include "support/log_capture.h"

// The bytes of fixture `name` of schema `schema`.
inline std::vector<std::uint8_t> FixtureBytes(std::string_view schema, std::string_view name) {
    // For schema "tasks_config" and name "tasks" this ends in tasks_config/tasks.bin.
    const std::filesystem::path path = std::filesystem::path(VM_FIXTURE_DIR) / schema / (std::string(name) + ".bin");
    std::ifstream in(path, std::ios::binary);
    // ASSERT cannot be used in a function that returns a value, so a missing file records a
    // failure and the function goes on to return an empty vector.
    EXPECT_TRUE(in) << path;
    // The stream buffer iterators copy raw bytes; formatted reading with >> would skip those that
    // look like white space.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Root appears only in the return type, so callers must name it, and it has to be the root type of
// the given schema.
template <class Root>
VerifiedBuffer<Root> OpenFixture(std::string_view schema, std::string_view name) {
    auto buffer = VerifiedBuffer<Root>::Open(FixtureBytes(schema, name));
    if (!buffer) {
        throw std::runtime_error(std::string(name) + " does not verify");
    }
    // The dereferenced result is not a local variable, so without std::move it would be copied.
    return std::move(*buffer);
}

// Replaces the whole file: 3 bytes written over 10 leave 3, with no tail of the old content.
inline void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// One configuration file: where the game finds it, and the fixture that stands for it.
struct ConfigFixture {
    std::string relativePath;
    std::string schema;
    std::string name;
};

// Four paths share the schema merge_item_configs and three share shop_config. A path added here
// also needs an entry in GettersByPath().
inline const std::vector<ConfigFixture>& ConfigFixtures() {
    static const std::vector<ConfigFixture> files = {
        {"common_info_config.bin", "common_info", "common_info"},
        {"ItemConfigs/BasicItemConfig/basic_items_config.bin", "merge_item_configs", "basic_items"},
        {"ItemConfigs/ProducerSpawnerConfig/producer_spawners_config.bin", "merge_item_configs", "producer_spawners"},
        {"ItemConfigs/ChestConfig/chests_config.bin", "merge_item_configs", "chests"},
        {"ItemConfigs/ConsumableConfig/consumables_config.bin", "merge_item_configs", "consumables"},
        {"Buildings/buildingsConfig.bin", "buildings_config", "buildings"},
        {"sell_item_config.bin", "sell_item_config", "sell_items"},
        {"xp_level_config.bin", "xp_level_config", "xp_levels"},
        {"locked_items_positions_config.bin", "locked_items_position_config", "locked_items"},
        {"tasks_config.bin", "tasks_config", "tasks"},
        {"aux_tasks_config.bin", "aux_tasks_config", "aux_tasks"},
        {"coins_shop_config.bin", "shop_config", "coins_shop"},
        {"gems_shop_config.bin", "shop_config", "gems_shop"},
        {"chests_shop_config.bin", "shop_config", "chests_shop"},
        {"energy_buy_config.bin", "energy_buy_config", "energy_buy"},
        {"daily_deals_shop_config.bin", "daily_deals_config", "daily_deals"},
        {"captions_config.bin", "captions_config", "captions"},
        {"walk_in_config.bin", "walk_in_tasks_config", "walk_in"},
        {"fixed_positions_config.bin", "fixed_positions_config", "fixed_positions"},
    };
    return files;
}

// A shipped folder holding every configuration file and an empty persistent data folder, removed afterwards.
class ConfigFolders {
public:
    ConfigFolders() {
        // Null outside a running test, so a ConfigFolders can be created only inside one.
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        // Test name and process id keep tests that run in parallel out of each other's folders.
        root_ = std::filesystem::temp_directory_path() / (std::string("vm_config_") + test->test_suite_name() + "_" +
                                                          test->name() + "_" + std::to_string(::getpid()));
        // Clears what an interrupted run with the same process id may have left.
        std::filesystem::remove_all(root_);
        for (const ConfigFixture& file : ConfigFixtures()) {
            WriteFile(Shipped(file.relativePath), FixtureBytes(file.schema, file.name));
        }
        std::filesystem::create_directories(persistent());
    }
    ~ConfigFolders() { std::filesystem::remove_all(root_); }

    std::filesystem::path shipped() const { return root_ / "shipped"; }
    std::filesystem::path persistent() const { return root_ / "persistent"; }
    // Differs from shipped() by more than its capital: this is one file under Configs, that is the
    // data folder itself.
    std::filesystem::path Shipped(std::string_view relativePath) const { return shipped() / "Configs" / relativePath; }
    std::filesystem::path Downloaded(std::string_view relativePath) const {
        return persistent() / "Configs" / relativePath;
    }

private:
    std::filesystem::path root_;
};
