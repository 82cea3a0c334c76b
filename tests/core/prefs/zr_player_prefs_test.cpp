/*
 * Checks the preference store by way of its files. Setters change values in memory, Flush writes
 * them, and a Restart of the run makes the store read its files again. The tests differ mainly in
 * what lies on the disk at that moment: a file the store wrote, plain text, damaged text, or a
 * file made by the openssl tool. In the deciphered text an entry is a key, a value and a type name
 * parted by colons, and semicolons part the entries.
 */
#include "core/prefs/zr_player_prefs.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "core/core_run.h"
#include "platform/files.h"

namespace {

namespace fs = std::filesystem;

// The data folder and its files outlast a Restart, which is how a test can lay out a file for the
// next start to read.
struct Prefs : ::testing::Test {
    CoreRun run;
    fs::path Secure() const { return run.DataFolder() / ZRPlayerPrefs::kSecureFileName; }
    fs::path Plain() const { return run.DataFolder() / ZRPlayerPrefs::kPlainFileName; }
    // A failed assertion leaves only this helper: the test is marked as failed but runs on.
    void Write(const fs::path& file, const std::string& text) { ASSERT_TRUE(platform::ReplaceFile(file, text)); }
};

TEST_F(Prefs, EveryTypeAndAwkwardTextsSurviveAFlushAndARestart) {
    // These hold the characters the file format uses itself: separators, the escaping backslash
    // and the blanks around separators. Each text serves as key and as value, so both have to be
    // escaped.
    const std::string awkward[] = {"semi;colon", "co:lon", "back\\slash", "\\;\\:", "  blanks  ", " : ; ", "é ü 中"};
    for (const auto& text : awkward) ZRPlayerPrefs::SetString(text, text);
    // The smallest int, written as a difference because 2147483648 does not fit an int before the
    // minus sign is applied.
    ZRPlayerPrefs::SetInt("int", -2147483647 - 1);
    // One more than 2 to the power of 53, the first whole number a double cannot hold: a detour
    // through double would come back as 9007199254740992.
    ZRPlayerPrefs::SetLong("long", 9007199254740993LL);
    // Compared exactly after the restart, so the text in the file must have enough digits to give
    // the same float again.
    ZRPlayerPrefs::SetFloat("float", 0.1f);
    ZRPlayerPrefs::SetBool("bool", true);
    ZRPlayerPrefs::SetString("empty", "");
    ZRPlayerPrefs::Flush();

    run.Restart();
    EXPECT_TRUE(ZRPlayerPrefs::WasReadPlayerPrefsFileEncrypted());
    for (const auto& text : awkward) EXPECT_EQ(ZRPlayerPrefs::GetString(text, "missing"), text);
    EXPECT_EQ(ZRPlayerPrefs::GetInt("int"), -2147483647 - 1);
    EXPECT_EQ(ZRPlayerPrefs::GetLong("long"), 9007199254740993LL);
    EXPECT_EQ(ZRPlayerPrefs::GetFloat("float"), 0.1f);
    EXPECT_TRUE(ZRPlayerPrefs::GetBool("bool"));
    EXPECT_TRUE(ZRPlayerPrefs::HasKey("empty"));
    // Text is the exception to the type check: GetString answers for a bool with its written form,
    // while GetInt falls back to the default.
    EXPECT_EQ(ZRPlayerPrefs::GetString("bool"), "True");
    EXPECT_EQ(ZRPlayerPrefs::GetInt("bool", 5), 5) << "another type answers the default";
}

TEST_F(Prefs, NothingReachesTheDiskWithoutAFlush) {
    ZRPlayerPrefs::SetBool("game_reset", true);
    // Restart does not flush on its way, so the value is lost and no file appears.
    run.Restart();
    EXPECT_FALSE(ZRPlayerPrefs::HasKey("game_reset"));
    EXPECT_FALSE(fs::exists(Secure()));
}

TEST_F(Prefs, OnlyAChangeMakesTheNextFlushWrite) {
    ZRPlayerPrefs::SetBool("k", true);
    ZRPlayerPrefs::Flush();
    // With the file gone, its return is the sign that a later Flush really wrote.
    fs::remove(Secure());

    ZRPlayerPrefs::SetBool("k", true);
    ZRPlayerPrefs::Flush();
    EXPECT_FALSE(fs::exists(Secure())) << "an equal value changes nothing";

    ZRPlayerPrefs::DeleteKey("never-there");
    ZRPlayerPrefs::Flush();
    EXPECT_TRUE(fs::exists(Secure())) << "a delete always counts as a change";
}

TEST_F(Prefs, AnEmptyStoreWritesAnEmptyFileThatReadsEmpty) {
    ZRPlayerPrefs::DeleteAll();
    ZRPlayerPrefs::Flush();
    ASSERT_TRUE(fs::exists(Secure()));
    // The empty store is written as no bytes at all. Enciphered, even an empty text would be
    // padded to one block of 8 bytes, which is 12 characters in Base64.
    EXPECT_EQ(fs::file_size(Secure()), 0u);
    run.Restart();
    EXPECT_TRUE(ZRPlayerPrefs::WasReadPlayerPrefsFileEncrypted());
    EXPECT_FALSE(ZRPlayerPrefs::HasKey("k"));
}

TEST_F(Prefs, ThePlainFileIsReadOnlyWithoutAnEncipheredOneAndItsLineEndIsDropped) {
    // A fresh run has no enciphered file, so this one is read. The line end follows the last type
    // name directly: left in place, it would make that type an unknown one and Ann would be lost.
    Write(Plain(), "lang : 2 : System.Int32 ; name : Ann : System.String\r\n");
    run.Restart();
    EXPECT_FALSE(ZRPlayerPrefs::WasReadPlayerPrefsFileEncrypted());
    EXPECT_EQ(ZRPlayerPrefs::GetInt("lang"), 2);
    EXPECT_EQ(ZRPlayerPrefs::GetString("name"), "Ann");

    ZRPlayerPrefs::SetInt("lang", 3);
    ZRPlayerPrefs::Flush();
    run.Restart();
    EXPECT_TRUE(ZRPlayerPrefs::WasReadPlayerPrefsFileEncrypted());
    // The plain file said 2, so a 3 here, with the name still present, shows that the whole store
    // went into the enciphered file.
    EXPECT_EQ(ZRPlayerPrefs::GetInt("lang"), 3);
    EXPECT_EQ(ZRPlayerPrefs::GetString("name"), "Ann");
}

TEST_F(Prefs, APlainFileWithBytesThatAreNotUtf8KeepsItsEntriesOnceEnciphered) {
    // Enciphered text must be UTF-8 to decipher again: a stray byte would lose the whole store at the next start.
    Write(Plain(), "na\x80me : caf\xe9 : System.String ; lang : 2 : System.Int32");
    run.Restart();
    EXPECT_EQ(ZRPlayerPrefs::GetString("na\xef\xbf\xbdme"), "caf\xef\xbf\xbd") << "each stray byte reads as U+FFFD";
    ZRPlayerPrefs::SetInt("lang", 3);
    ZRPlayerPrefs::Flush();
    run.Restart();
    EXPECT_TRUE(ZRPlayerPrefs::WasReadPlayerPrefsFileEncrypted());
    EXPECT_EQ(ZRPlayerPrefs::GetInt("lang"), 3);
    EXPECT_EQ(ZRPlayerPrefs::GetString("na\xef\xbf\xbdme"), "caf\xef\xbf\xbd");
}

TEST_F(Prefs, UnreadableFilesGiveAnEmptyStore) {
    // Each case sets one of the two texts, and an empty one leaves that side as it was.
    struct Case {
        const char* what;
        std::string deviceAfter;  // the device of the next start
        std::string replaceWith;  // written over the enciphered file when not empty
    };
    const Case cases[] = {
        {"a file copied from another device", "zzzz-other-device", ""},
        {"text that is not Base64", "", "%%% not base64 %%%"},
        {"a cut-off cipher text", "", "5KIchfVpqM=="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first case leaves another device behind, so the id is set back, and the restart
        // makes the store take it up before writing.
        run.device.deviceId = "test-device-0001";
        run.Restart();
        ZRPlayerPrefs::SetBool("k", true);
        ZRPlayerPrefs::Flush();
        if (!c.deviceAfter.empty()) run.device.deviceId = c.deviceAfter;
        if (!c.replaceWith.empty()) Write(Secure(), c.replaceWith);
        run.Restart();
        EXPECT_FALSE(ZRPlayerPrefs::HasKey("k"));
    }
}

TEST_F(Prefs, TextThatDeciphersButDoesNotReadGivesAnEmptyStoreRatherThanPart) {
    // Each text opens with a sound entry and then breaks: a key without value and type, a number
    // with a letter in it, a word that is no boolean. The sound entry must go too, so a store is
    // never half read.
    const char* broken[] = {
        "good : 1 : System.Int32 ; lonely",
        "good : 1 : System.Int32 ; n : 12x : System.Int32",
        "good : 1 : System.Int32 ; b : maybe : System.Boolean",
    };
    for (const char* text : broken) {
        SCOPED_TRACE(text);
        ZRPlayerPrefs::EnableEncryption(false);
        ZRPlayerPrefs::DeleteAll();
        // An enciphered file would be read in place of the plain one. Removing a file that is not
        // there is no error.
        fs::remove(Secure());
        Write(Plain(), text);
        run.Restart();
        EXPECT_FALSE(ZRPlayerPrefs::HasKey("good"));
    }
    Write(Plain(), "odd : x : System.Decimal ; good : 1 : System.Int32");
    run.Restart();
    EXPECT_TRUE(ZRPlayerPrefs::HasKey("odd")) << "an unknown type reads as a value of none";
    // The key exists, so the default is not used, although the entry has no value to give. Unlike
    // a bad value of a known type, an unknown type does not spoil the other entries.
    EXPECT_EQ(ZRPlayerPrefs::GetString("odd", "default"), "");
    EXPECT_EQ(ZRPlayerPrefs::GetInt("good"), 1);
}

TEST_F(Prefs, AFailedWriteKeepsTheChangesForTheNextFlush) {
    fs::create_directory(Secure());  // nothing can be renamed over a folder
    ZRPlayerPrefs::SetInt("lang", 4);
    ZRPlayerPrefs::Flush();
    fs::remove(Secure());
    // No value is set between the two flushes, so this one writes only because the failed one left
    // the changes marked as unwritten.
    ZRPlayerPrefs::Flush();
    run.Restart();
    EXPECT_EQ(ZRPlayerPrefs::GetInt("lang"), 4);
}

// The enciphered file is standard DES-CBC with PKCS#7 padding in Base64, so the usual command-line tool reads
// what the game writes and the game reads what the tool writes.
class PrefsAndOpenssl : public Prefs {
protected:
    // Returns what the command prints, without its error output, or "<failed>" when it exits with
    // an error. A tool that is not installed counts as that too, since the shell itself then
    // reports an error.
    static std::string Run(const std::string& command) {
        std::string out;
        if (FILE* pipe = ::popen((command + " 2>/dev/null").c_str(), "r")) {
            char buffer[256];
            while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
            if (::pclose(pipe) != 0) out = "<failed>";
        }
        return out;
    }
    // OpenSSL 3 keeps DES among its legacy ciphers.
    static std::string Des(const std::string& keyText, const std::string& direction) {
        // The tool takes key and initial vector as hex digits, two for each byte, so "ab" would
        // become 6162 and eight characters give the 16 digits DES needs. The same bytes serve for
        // both.
        std::string hex;
        for (unsigned char c : keyText) hex += fmt::format("{:02x}", c);
        const bool three = Run("openssl version").rfind("OpenSSL 3", 0) == 0;
        // With -A the Base64 text is a single line. Once the legacy provider is named, the default
        // one is no longer loaded by itself, so it has to be named too.
        return "openssl enc " + direction + " -des-cbc -K " + hex + " -iv " + hex + " -base64 -A" +
               (three ? " -provider legacy -provider default" : "");
    }
};

TEST_F(PrefsAndOpenssl, WhatTheGameWritesDeciphersWithTheTool) {
    ASSERT_NE(Run("openssl version"), "<failed>") << "the openssl command is needed for this test";
    struct Case {
        std::string deviceId;
        std::string key;
    };
    // The first key ends in the first four characters of its device id. The second id has only
    // two, and its key is still eight long.
    for (const Case& c : {Case{"test-device-0001", "reedtest"}, Case{"ab", "reedfern"}}) {
        SCOPED_TRACE(c.deviceId);
        run.device.deviceId = c.deviceId;
        run.Restart();
        ZRPlayerPrefs::SetBool("game_reset", true);
        ZRPlayerPrefs::SetInt("lang", 2);
        ZRPlayerPrefs::Flush();
        EXPECT_EQ(Run(Des(c.key, "-d") + " -in " + Secure().string()),
                  "game_reset : True : System.Boolean ; lang : 2 : System.Int32");
        // The empty file this leaves reads as empty under any key, so the next device starts with
        // an empty store.
        ZRPlayerPrefs::DeleteAll();
        ZRPlayerPrefs::Flush();
    }
}

TEST_F(PrefsAndOpenssl, WhatTheToolEnciphersLoads) {
    const fs::path plain = run.DataFolder() / "plain.txt";
    // The file holds a backslash before the semicolon in the name, which must not end the entry.
    // The Int64 is beyond 32 bits, and 2.5 is exact in a float, so it can be compared directly.
    Write(plain, "name : Ann\\; Bo : System.String ; big : -5000000000 : System.Int64 ; f : 2.5 : System.Single");
    const std::string enciphered = Run(Des("reedtest", "-e") + " -in " + plain.string());
    ASSERT_NE(enciphered, "<failed>");
    Write(Secure(), enciphered);
    run.Restart();
    EXPECT_EQ(ZRPlayerPrefs::GetString("name"), "Ann; Bo");
    EXPECT_EQ(ZRPlayerPrefs::GetLong("big"), -5000000000LL);
    EXPECT_EQ(ZRPlayerPrefs::GetFloat("f"), 2.5f);
}

}  // namespace
