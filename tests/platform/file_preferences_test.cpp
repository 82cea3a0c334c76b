/*
 * Exercises the preference store on a throwaway folder, through its public calls. Setters change
 * the object in memory and Save carries the changes to disk. Where a test is about the file, it
 * builds a second FilePreferences on the same folder, so a value read there must have come from
 * disk and not from the first object's memory.
 */
#include "platform/desktop/file_preferences.h"

#include <gtest/gtest.h>

#include "platform/files.h"
#include "temp_folder.h"

namespace platform {
namespace {

using testing::TempFolder;

TEST(FilePreferences, ValuesSurviveARestartWithTheirTypes) {
    TempFolder data;
    {
        FilePreferences prefs(data.Path());
        prefs.SetInt("enable_sound", 0);
        prefs.SetInt("cp", 8080);
        // Quotes, a backslash, separators and a non-ASCII letter together: the text comes back
        // intact only if writing and reading agree on escaping.
        prefs.SetString("user_id", "u-1; \"quoted\" : \\ ü");
        prefs.SetFloat("volume", 0.1f);
        prefs.SetString("gone", "soon");
        prefs.DeleteKey("gone");
        ASSERT_TRUE(prefs.Save());
    }
    FilePreferences prefs(data.Path());
    // Each fallback here differs from the stored value, so a lost key cannot pass for a kept one.
    // A stored 0 must win over the fallback 1.
    EXPECT_EQ(prefs.GetInt("enable_sound", 1), 0);
    EXPECT_EQ(prefs.GetInt("cp", 80), 8080);
    EXPECT_EQ(prefs.GetString("user_id", ""), "u-1; \"quoted\" : \\ ü");
    // EXPECT_EQ compares floats without tolerance, so the stored form has to keep enough digits to
    // give back exactly 0.1f.
    EXPECT_EQ(prefs.GetFloat("volume", 1.0f), 0.1f);
    EXPECT_FALSE(prefs.HasKey("gone"));
    EXPECT_TRUE(prefs.HasKey("cp"));
}

TEST(FilePreferences, ATextThatIsNotUtf8SavesWithReplacementCharacters) {
    TempFolder data;
    {
        FilePreferences prefs(data.Path());
        // A lone B9 is a continuation byte without a start, which is invalid UTF-8. It comes back
        // as EF BF BD, the encoding of U+FFFD.
        prefs.SetString("user_id", "u\xb9-1");
        ASSERT_TRUE(prefs.Save());
    }
    EXPECT_EQ(FilePreferences(data.Path()).GetString("user_id", ""), "u\xef\xbf\xbd-1");
}

TEST(FilePreferences, AGetterOfAnotherTypeOrAMissingKeyGivesTheFallback) {
    TempFolder data;
    FilePreferences prefs(data.Path());
    prefs.SetInt("n", 3);
    prefs.SetFloat("f", 2.0f);
    EXPECT_EQ(prefs.GetString("n", "none"), "none");
    EXPECT_EQ(prefs.GetFloat("n", -1.0f), -1.0f);
    EXPECT_EQ(prefs.GetInt("f", -1), -1);
    EXPECT_EQ(prefs.GetInt("missing", 7), 7);
    // Setting a key under another type replaces the old entry: the int 3 is gone and GetInt falls
    // back to -1.
    prefs.SetString("n", "now text");
    EXPECT_EQ(prefs.GetString("n", ""), "now text");
    EXPECT_EQ(prefs.GetInt("n", -1), -1);
}

TEST(FilePreferences, NothingReachesTheDiskBeforeSave) {
    TempFolder data;
    {
        FilePreferences prefs(data.Path());
        prefs.SetInt("cp", 81);
    }
    EXPECT_FALSE(FilePreferences(data.Path()).HasKey("cp"));
    EXPECT_FALSE(std::filesystem::exists(data / FilePreferences::kFileName));
}

TEST(FilePreferences, AFailedSaveKeepsTheChangesForTheNextSave) {
    TempFolder temp;
    const auto folder = temp / "data";
    std::filesystem::create_directory(folder);
    FilePreferences prefs(folder);
    prefs.SetString("game_code", "ABC");
    // This remove deletes a folder only while it is empty and throws otherwise, so the line also
    // relies on SetString having written nothing yet.
    std::filesystem::remove(folder);
    EXPECT_FALSE(prefs.Save());
    std::filesystem::create_directory(folder);
    EXPECT_TRUE(prefs.Save());
    EXPECT_EQ(FilePreferences(folder).GetString("game_code", ""), "ABC");
}

TEST(FilePreferences, ADamagedFileGivesAnEmptyStore) {
    TempFolder data;
    // The text ends inside an object and cannot be parsed. The store must still be usable
    // afterwards, and its next Save replaces the broken file.
    ASSERT_TRUE(ReplaceFile(data / FilePreferences::kFileName, std::string_view("{\"cp\": 8")));
    FilePreferences prefs(data.Path());
    EXPECT_FALSE(prefs.HasKey("cp"));
    prefs.SetInt("cp", 9);
    EXPECT_TRUE(prefs.Save());
    EXPECT_EQ(FilePreferences(data.Path()).GetInt("cp", 0), 9);
}

}  // namespace
}  // namespace platform
