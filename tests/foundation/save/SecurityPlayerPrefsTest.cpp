#include "foundation/GameFixture.h"
#include "foundation/save/SecurityPlayerPrefs.h"

namespace crumbtrail {
namespace {

using Prefs = SecurityPlayerPrefs;
using SecurityPlayerPrefsTest = GameFixture;

// Worked out with the openssl command alone:
//   derive() { openssl kdf -binary -keylen $2 -kdfopt digest:SHA1 -kdfopt pass:$1 -kdfopt iter:1000
//              -kdfopt hexsalt:0123456789abcdef PBKDF2; }
//   key:   "openssl md5" of the name and the Base64 of "derive key-phrase 16"
//   value: "openssl enc -aes-256-cbc -a" of the text and its md5, with key and vector from "derive
//   value-phrase 48"
TEST_F(SecurityPlayerPrefsTest, StoresWhatOpenSslWorksOut) {
    Prefs::GetInt("MyGold", 0);  // Keys derived from the earlier settings must not be used again.
    m_Settings->keyPassPhrase = "key-phrase";
    m_Settings->valuePassPhrase = "value-phrase";
    m_Settings->derivationSalt = "0123456789abcdef";
    Restart();

    Prefs::SetInt("MyGold", 250);
    Prefs::SetBool("isBGM", true);
    Prefs::SetLong("MissionTime", -638000000000000000);
    Prefs::SetString("SSD_12", "빵");

    const std::map<std::string, std::string, std::less<>> expected = {
        {"40bbddc0b072fc8d3d44d68fe919ef2f",
         "pJhJNzbiJQ1F24pPYBMBU1Fvp7x3NJ5rME+qDWcIrkgVjpia39WPtTTfejtVc9F1"},
        {"1f742c4a988cb8bef1708ee9b9475d7f",
         "W8hNOPd82nIoREGnNzD2LSPqdaEJWmHmvbFpBDAW2fwfRIFfqIb28+jTEeVNoHgj"},
        {"b5748ae91fa40af62094d7b1f8d34293",
         "kp2BuSWBZNBoFXQDOMSqVlAJOV2I77dhIcOUbQHzm+s4254ygGxKoPjhjnrbmi2wHXMn6d2foJb0YMt5J87Bzg=="},
        {"ae6f4c38673a2cd3e8e6e56a93a3b8dc",
         "1yYgu9+Ljv1hYEKmfio4FsUtGcymdTDmfNEvzidxo8GK5k7mcv9HvlCV5z7W+fGv"},
    };
    EXPECT_EQ(Store().Entries(), expected);
    EXPECT_EQ(Prefs::GetInt("MyGold", 0), 250);
    EXPECT_TRUE(Prefs::GetBool("isBGM", false));
    EXPECT_EQ(Prefs::GetLong("MissionTime", 0), -638000000000000000);
    EXPECT_EQ(Prefs::GetString("SSD_12", ""), "빵");
}

TEST_F(SecurityPlayerPrefsTest, AnEditedValueReadsAsTheDefault) {
    Prefs::SetString("name", "a text that is long enough to fill several blocks");
    const auto [key, good] = *Store().Entries().begin();
    std::string firstBlockChanged = good;  // Still deciphers, so only the check hash can tell.
    firstBlockChanged[0] = good[0] == 'A' ? 'B' : 'A';

    for (const std::string& bad : {firstBlockChanged, good.substr(0, 64), good.substr(1), std::string("9999"),
                                   std::string("not Base64!"), std::string()}) {
        Store().SetString(key, bad);
        EXPECT_EQ(Prefs::GetString("name", "default"), "default") << bad;
    }
    EXPECT_TRUE(m_Log.empty());
}

TEST_F(SecurityPlayerPrefsTest, AValueOfAnotherTypeReadsAsTheDefault) {
    for (const char* text : {"abc", "12x", "2147483648", ""}) {
        Prefs::SetString("key", text);
        EXPECT_EQ(Prefs::GetInt("key", 24), 24) << text;
        EXPECT_TRUE(Prefs::GetBool("key", true)) << text;
    }
    Prefs::SetString("key", "fALSE");
    EXPECT_FALSE(Prefs::GetBool("key", true));
}

}  // namespace
}  // namespace crumbtrail
