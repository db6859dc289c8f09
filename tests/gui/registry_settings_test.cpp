// The settings as the program keeps them: the PalmportDir and Language values under
// HKEY_CURRENT_USER\Software\Torqlet. The values found before each test are put back after it.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/settings_win.h"

namespace torqlet::testing {
namespace {

// Every helper below opens this path under HKEY_CURRENT_USER and names one value inside it, the
// game directory by default or the language when kLanguage is passed.
constexpr const char* kKey = "Software\\Torqlet";
constexpr const char* kValue = "PalmportDir";
constexpr const char* kLanguage = "Language";

// A registry value as stored: its type tag and its exact bytes. The defaulted == compares both, so
// a REG_SZ and a REG_BINARY holding the same bytes count as different, which the language cases
// rely on.
struct RawValue {
    DWORD type = REG_NONE;
    std::vector<BYTE> bytes;
    bool operator==(const RawValue&) const = default;
};

// Reads in two queries: the first, with no buffer, only reports the size; the buffer is sized from
// it and the second query fills it. It gives nullopt when the key cannot be opened or either query
// fails, so an absent value and an absent key look the same to the tests.
std::optional<RawValue> ReadRaw(const char* name = kValue) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return std::nullopt;
    RawValue value;
    DWORD size = 0;
    LSTATUS status = RegQueryValueExA(key, name, nullptr, &value.type, nullptr, &size);
    if (status == ERROR_SUCCESS) {
        value.bytes.resize(size);
        status = RegQueryValueExA(key, name, nullptr, &value.type, value.bytes.data(), &size);
    }
    // The key is closed before the status is checked, so a failed second query does not leave the
    // handle open.
    RegCloseKey(key);
    if (status != ERROR_SUCCESS)
        return std::nullopt;
    return value;
}

// Removes only the named value and keeps the key. A missing key or value is silently ignored, so
// tests call this just to make sure the value is absent.
void DeleteRaw(const char* name = kValue) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kKey, 0, KEY_ALL_ACCESS, &key) == ERROR_SUCCESS) {
        RegDeleteValueA(key, name);
        RegCloseKey(key);
    }
}

// In a void helper ASSERT_EQ records a fatal failure and returns from the helper only; the calling
// test goes on.
void WriteRaw(const RawValue& value, const char* name = kValue) {
    HKEY key = nullptr;
    // RegCreateKeyExA opens the key or creates it, so a write still works after a test has deleted
    // the whole key.
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, kKey, 0, nullptr, REG_OPTION_NON_VOLATILE,
                              KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    // The type comes from the RawValue, which lets tests plant malformed values: binary language
    // values, over-long buffers or strings without a zero.
    const LSTATUS status = RegSetValueExA(key, name, 0, value.type, value.bytes.data(),
                                          static_cast<DWORD>(value.bytes.size()));
    RegCloseKey(key);
    ASSERT_EQ(status, ERROR_SUCCESS);
}

// Text zero-padded to the setting's 512 bytes, as the editor stores it.
RawValue Padded(const std::string& text, std::size_t size = kSettingSize) {
    // The buffer is all zeros and the text is copied to its start. When size equals the text
    // length no zero byte is left, which is how the case "shorter, without a zero" is built.
    RawValue value{REG_BINARY, std::vector<BYTE>(size, 0)};
    std::copy(text.begin(), text.end(), value.bytes.begin());
    return value;
}

// SetUp snapshots both values and TearDown puts them back, so the tests can run against the user's
// real registry and still leave the stored settings as they found them.
class RegistrySettingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // nullopt records that the value was absent, so TearDown only deletes and leaves it
        // absent.
        saved = ReadRaw();
        savedLanguage = ReadRaw(kLanguage);
    }

    void TearDown() override {
        // Deleting before rewriting removes whatever a test stored when nothing was there before,
        // and rewriting restores the saved type and bytes exactly.
        DeleteRaw();
        if (saved)
            WriteRaw(*saved);
        DeleteRaw(kLanguage);
        if (savedLanguage)
            WriteRaw(*savedLanguage, kLanguage);
    }

    std::optional<RawValue> saved;
    std::optional<RawValue> savedLanguage;
    RegistrySettings settings;
};

TEST_F(RegistrySettingsTest, StoresTheDirectoryZeroPaddedToTheWholeBuffer) {
    // Starts with no value, so the first write in the loop has to create it.
    DeleteRaw();
    // A shorter directory after a longer one leaves nothing of the longer one behind.
    for (const std::string directory : {"C:\\Games\\Palmport Deluxe\\", "C:\\PP\\"}) {
        SCOPED_TRACE(directory);
        EXPECT_TRUE(settings.WriteGameDirectory(directory));
        // The whole buffer is compared: after the 25-character directory, writing "C:\PP\" (6
        // characters) must leave bytes 6 to 511 zero, not the tail of the longer path.
        EXPECT_EQ(ReadRaw(), Padded(directory));
        EXPECT_EQ(settings.ReadGameDirectory(), directory);
    }
}

TEST_F(RegistrySettingsTest, ADirectoryThatLeavesNoRoomForItsZeroIsNotStored) {
    // kSettingSize - 1 characters fill every byte but the last, which stays zero: the longest
    // directory accepted.
    const std::string longest(kSettingSize - 1, 'd');
    EXPECT_TRUE(settings.WriteGameDirectory(longest));
    EXPECT_EQ(ReadRaw(), Padded(longest));

    // One more character leaves no room for the zero. The write returns false and the value stored
    // before stays untouched, as the next check shows.
    EXPECT_FALSE(settings.WriteGameDirectory(longest + "d"));
    EXPECT_EQ(ReadRaw(), Padded(longest));
}

TEST_F(RegistrySettingsTest, ReadsOnlyAValueThatFitsTheBufferWithItsZero) {
    const std::string directory = "C:\\Games\\PP\\";
    // A full-size buffer filled with backslashes after the directory, so it holds no zero byte
    // anywhere.
    RawValue noZero{REG_BINARY, std::vector<BYTE>(kSettingSize, '\\')};
    std::copy(directory.begin(), directory.end(), noZero.bytes.begin());
    const struct {
        const char* name;
        std::optional<RawValue> stored;  // none: no value
        std::optional<std::string> read;
    } cases[] = {
        {"no value", std::nullopt, std::nullopt},
        {"no zero byte", noZero, std::nullopt},
        {"shorter, without a zero", Padded(directory, directory.size()), std::nullopt},
        {"empty", RawValue{REG_BINARY, {}}, std::nullopt},
        {"over 512 bytes", Padded(directory, kSettingSize + 88), std::nullopt},
        {"512 bytes", Padded(directory), directory},
        {"shorter, with its zero", Padded(directory, directory.size() + 1), directory},
    };
    // Together the cases keep this rule: a value is read only if it is at most kSettingSize bytes
    // and holds a zero after the text. An empty value or an over-long one holding a zero is
    // refused.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DeleteRaw();
        if (c.stored)
            WriteRaw(*c.stored);
        EXPECT_EQ(settings.ReadGameDirectory(), c.read);
        // Comparing the raw bytes afterwards shows that reading, even of a refused value, never
        // rewrites or deletes it.
        EXPECT_EQ(ReadRaw(), c.stored);  // reading changes nothing
    }
}

TEST_F(RegistrySettingsTest, WithoutTheKeyNothingIsReadAndWritingMakesIt) {
    DeleteRaw();
    // Deleting the key also removes the Language value. TearDown recreates both from the
    // snapshots.
    ASSERT_EQ(RegDeleteKeyA(HKEY_CURRENT_USER, kKey), ERROR_SUCCESS);
    EXPECT_EQ(settings.ReadGameDirectory(), std::nullopt);
    EXPECT_TRUE(settings.WriteGameDirectory("D:\\"));
    EXPECT_EQ(ReadRaw(), Padded("D:\\"));
}

// Takes the bytes as given and adds no terminator. Callers append '\0' themselves, and
// std::string("en\0", 3) needs its length because the one-argument constructor would stop at the
// zero.
RawValue Bytes(DWORD type, const std::string& bytes) {
    return RawValue{type, std::vector<BYTE>(bytes.begin(), bytes.end())};
}

TEST_F(RegistrySettingsTest, StoresTheLanguageAsAString) {
    for (const char* code : {"en", "ru"}) {
        EXPECT_TRUE(settings.WriteLanguage(code));
        // The language is stored as REG_SZ with its terminator: "en" takes 3 bytes.
        EXPECT_EQ(ReadRaw(kLanguage), Bytes(REG_SZ, std::string(code) + '\0'));
        EXPECT_EQ(settings.ReadLanguage(), code);
    }
    // The game directory is another value: neither overwrites the other.
    EXPECT_TRUE(settings.WriteGameDirectory("C:\\PP\\"));
    EXPECT_EQ(settings.ReadLanguage(), "ru");
}

// Only a REG_SZ of short length is read. A binary value is refused even if its bytes spell a code,
// and a string without its zero is still read. An unknown code is returned unchanged.
TEST_F(RegistrySettingsTest, ReadsOnlyAShortStringAsTheLanguage) {
    const struct {
        const char* name;
        std::optional<RawValue> stored;
        std::optional<std::string> read;
    } cases[] = {
        {"no value", std::nullopt, std::nullopt},
        {"binary", Bytes(REG_BINARY, std::string("en\0", 3)), std::nullopt},
        {"too long", Bytes(REG_SZ, std::string(40, 'e') + '\0'), std::nullopt},
        {"without its zero", Bytes(REG_SZ, "en"), "en"},
        {"unknown code", Bytes(REG_SZ, std::string("de\0", 3)), "de"},  // the caller decides
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DeleteRaw(kLanguage);
        if (c.stored)
            WriteRaw(*c.stored, kLanguage);
        EXPECT_EQ(settings.ReadLanguage(), c.read);
    }
}

}  // namespace
}  // namespace torqlet::testing
