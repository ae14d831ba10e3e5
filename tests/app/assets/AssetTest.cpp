/*
 * Checks the sound catalogue behind Asset against the generated art: the keys it lists, the error
 * for a key it lacks, and how samples are shared between sounds. One test swaps in a counting
 * source of silence, and the last reads a real file from the sound folder.
 */
#include "app/assets/Asset.h"

#include "tests/app/AppFixture.h"

#include "platform/core/Error.h"
#include "platform/media/Sound.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

using app::assets::Asset;

namespace {

class AssetTest : public app::testing::AppTest {};

TEST_F(AssetTest, HoldsTheTwoHundredThirtyEightKeysEachWithAGeneratedSound)
{
    const auto& keys = Asset::keys();
    EXPECT_EQ(keys.size(), 238u);
    // A set drops duplicates, so an equal size proves that no key is listed twice.
    EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), 238u);
    for (const char* key : {"main", "bgm1", "slide0", "complete3", "full_0_0_0", "full_13_4_2"}) {
        EXPECT_TRUE(Asset::it().has(key)) << key;
    }
    for (const std::string& key : keys) {
        EXPECT_TRUE(std::filesystem::exists(app::testing::artFolder() + "/sounds/" + key + ".wav")) << key;
    }
}

TEST_F(AssetTest, AKeyOutsideTheCatalogueThrows)
{
    // The first three keys each go one past the highest index in full_13_4_2, which the catalogue
    // does hold.
    for (const std::string key : {"full_14_0_0", "full_0_5_0", "full_0_0_3", "bgm4", "DogSound", ""}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(Asset::it().has(key));
        try {
            Asset::it().get(key);
            // Reached only when get returns; without it a missing throw would pass unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const platform::core::ArgumentError& error) {
            EXPECT_EQ(error.message(), "Asset.get: there is no sound \"" + key + "\" in the catalogue");
        }
    }
}

TEST_F(AssetTest, EveryGetGivesANewSoundOfSamplesReadOnce)
{
    int reads = 0;
    Asset::it().source([&](const std::string&) {
        ++reads;
        return silence(500);
    });
    auto first = Asset::it().get("full_3_2_1");
    auto second = Asset::it().get("full_3_2_1");
    EXPECT_NE(first, second);
    EXPECT_EQ(first->pcm(), second->pcm());
    EXPECT_NEAR(second->length(), 500, 1);
    // The second get reuses the buffer of the first, so the source is asked once for two sounds.
    EXPECT_EQ(reads, 1);
}

TEST_F(AssetTest, TheDefaultSourceReadsThePackagedSoundOfTheKey)
{
    app::assets::testing::resetAsset();
    app::assets::soundFolder(app::testing::artFolder() + "/sounds");
    auto sound = Asset::it().get("slide0");
    EXPECT_GT(sound->length(), 0);
}

}  // namespace
