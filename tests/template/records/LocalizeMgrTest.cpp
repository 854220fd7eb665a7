/*
 * Tests how LocalizeMgr parses language files, chooses a language from the environment and answers
 * keys. Parsing is tried on single strings without a world, the choice of language on new managers
 * created after the variables are set. The shipped English and Vietnamese tables are then compared
 * key by key.
 */
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "template/records/config/LocalizeMgr.h"
#include "tests/support/WorldFixture.h"

namespace {

TEST(LocalizeParseTest, Lines_AsTheLanguageFilesAreRead) {
    struct Case {
        const char* what;
        const char* text;
        const char* key;
        const char* expected;  // null: the key has no text
    };
    // The text runs from the first quote to the last, so inner quotes survive. An equals sign
    // inside the quotes or a missing closing quote costs the entry.
    const Case cases[] = {
        {"spaces around key and equals", "   Text_A   =   \"Hello\"  ", "Text_A", "Hello"},
        {"equals inside the quotes", "Text_B = \"a = b\"", "Text_B", nullptr},
        {"inner quotes kept", "Text_C = \"say \"hi\" now\"", "Text_C", "say \"hi\" now"},
        {"later line wins", "Text_D = \"one\"\nText_D = \"two\"", "Text_D", "two"},
        {"carriage returns", "Text_E = \"win\"\r\nText_F = \"dows\"\r\n", "Text_F", "dows"},
        {"one quote only", "Text_G = \"open", "Text_G", nullptr},
        {"no equals", "Text_H \"x\"", "Text_H", nullptr},
        {"empty text", "Text_I = \"\"", "Text_I", ""},
    };
    for (const Case& c : cases) {
        auto table = LocalizeMgr::Parse(c.text);
        auto it = table.find(c.key);
        // Null means that the key must be absent, which differs from an entry with empty text.
        if (!c.expected) {
            EXPECT_EQ(it, table.end()) << c.what;
        } else {
            ASSERT_NE(it, table.end()) << c.what;
            EXPECT_EQ(it->second, c.expected) << c.what;
        }
    }
}

class LocalizeMgrTest : public Testing::WorldFixture {
protected:
    void TearDown() override {
        // Environment variables belong to the whole process and would otherwise steer later tests.
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) unsetenv(name);
        WorldFixture::TearDown();
    }
};

TEST_F(LocalizeMgrTest, Language_FromTheLocaleSettingsInTheirOrder) {
    struct Case {
        const char* all;
        const char* messages;
        const char* lang;
        const char* expected;
    };
    // The first variable that is set decides, in the order LC_ALL, LC_MESSAGES, LANG, and only its
    // language part counts. French is set in one row but yields "en", the same as no setting at
    // all.
    const Case cases[] = {
        {nullptr, nullptr, "vi_VN.UTF-8", "vi"}, {"en_GB.UTF-8", nullptr, "vi_VN.UTF-8", "en"},
        {nullptr, "vi", "de_DE", "vi"},          {nullptr, nullptr, "fr_FR", "en"},
        {nullptr, nullptr, nullptr, "en"},
    };
    for (const Case& c : cases) {
        Engine::World::Reset();
        // A null value removes the variable. Otherwise LC_ALL from the second row would still
        // decide the third.
        for (auto [name, value] : {std::pair{"LC_ALL", c.all}, {"LC_MESSAGES", c.messages}, {"LANG", c.lang}})
            value ? setenv(name, value, 1) : unsetenv(name);
        LocalizeMgr* mgr = LocalizeMgr::Instance();
        EXPECT_EQ(mgr->curLanguage, c.expected) << (c.lang ? c.lang : "-");
    }
}

TEST_F(LocalizeMgrTest, ShippedFiles_HoldTheSameKeysAndAMissingKeyGivesItself) {
    setenv("LANG", "vi_VN.UTF-8", 1);
    // auto makes a copy, so loading English into the same manager below leaves these texts alone.
    auto vi = LocalizeMgr::Instance()->KeyValues();
    LocalizeMgr::Instance()->LoadLocalize("en");
    auto en = LocalizeMgr::Instance()->KeyValues();
    ASSERT_FALSE(en.empty());
    // Equal sizes, with every English key found in the other table, mean that both hold the same
    // keys.
    ASSERT_EQ(vi.size(), en.size());
    for (const auto& [key, text] : en) {
        EXPECT_TRUE(vi.count(key)) << key;
        // A text left the same in both languages fails here.
        EXPECT_NE(vi[key], text) << key;
    }
    EXPECT_EQ(LocalizeMgr::Instance()->GetString("Text_Cancel"), "Cancel");
    Engine::LogCapture log;
    EXPECT_EQ(LocalizeMgr::Instance()->GetString("Text_Nothing"), "Text_Nothing");
    EXPECT_TRUE(log.Contains("Key Not exist Text_Nothing "));
}

}  // namespace
