// Checks what the build's data rule made of the fixture manifest.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "fixture_schema/sample_generated.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes exactly as they are. A file that can't be opened gives an empty
// string and no error, so a caller that needs the content checks for that first.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const fs::path kAssets = VM_TEST_ASSET_DIR;

TEST(DataRuleTest, CompilesJsonWithUpperCaseFieldsAgainstTheListedRootType) {
    const std::string bytes = ReadAll(kAssets / "Configs/Sample/sample_config.bin");
    ASSERT_FALSE(bytes.empty());
    flatbuffers::Verifier verifier(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    // Has to pass before any field is read: the accessors follow offsets in the buffer without
    // checking them. The null argument means that no file identifier is asked for.
    ASSERT_TRUE(verifier.VerifyBuffer<packets::SampleFBS>(nullptr));
    const packets::SampleFBS* sample = flatbuffers::GetRoot<packets::SampleFBS>(bytes.data());
    EXPECT_EQ(sample->Version(), 7);
    EXPECT_EQ(sample->Type(), packets::SampleType::Second);
    // The accented letters have to come through the build as the same UTF-8 bytes.
    EXPECT_EQ(sample->Name()->str(), "brûlée");
    ASSERT_EQ(sample->Values()->size(), 2u);
    EXPECT_EQ(sample->Values()->Get(1)->Key(), 2);
    EXPECT_EQ(sample->Values()->Get(1)->Val(), -20);
}

TEST(DataRuleTest, CopiesPlainFilesAndSkipsListedFilesThatAreMissing) {
    EXPECT_EQ(ReadAll(kAssets / "Config/locale.json"), ReadAll(fs::path(VM_FIXTURE_DIR) / "data/locale.json"));
    // A listed file without a source leaves no output at all, not even an empty one.
    EXPECT_FALSE(fs::exists(kAssets / "Configs/Sample/absent_config.bin"));
}

}  // namespace
