/*
 * Checks the generated movie document and the sound files beside it, then runs the generator
 * itself twice. The Screens tests look symbols up by name or dotted path in one shared movie and
 * compare frame counts, frame actions and child spans. The Sounds test ties the sound names of the
 * model to symbols and to files under QV_ART_DIR. The Generator test starts the real program in a
 * temporary folder, compares the two outputs with each other, and compares the movie with the one
 * in QV_ART_DIR.
 */
#include "tests/support/TempFolder.h"
#include "tests/art/symbols/MovieFixture.h"

#include "art/model/ScenePlan.h"
#include "art/model/SoundKeys.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace art::testing {
namespace {

const Movie& movie() { return Movie::generated(); }

using Actions = std::vector<std::string>;

// A two-frame button: normal and pressed, holding on its normal look until code moves it.
void expectButton(const Json& clip, const std::string& what) {
    // An action reads as frame, colon, name, so "1:stop" alone means that frame 1 stops and frame
    // 2 has no action of its own.
    EXPECT_EQ(Movie::frames(clip), 2) << what;
    EXPECT_EQ(Movie::actions(clip), Actions{"1:stop"}) << what;
}

TEST(Screens, IntroHoldsOnFrameNinetyAndSaysSoAtFullHeight) {
    const Json& intro = movie().symbol("SrcIntro");
    EXPECT_EQ(Movie::frames(intro), 90);
    // The whole list is compared, so an extra action on an earlier frame fails too. The outer
    // parentheses keep the macro from splitting the braced list at its comma.
    EXPECT_EQ(Movie::actions(intro), (Actions{"90:stop", "90:event:complete"}));
    EXPECT_EQ(movie().doc()["root"], "SrcIntro");
}

TEST(Screens, MainMenuHasEveryChildTheMenuUses) {
    const Json& menu = movie().symbol("MainMV");
    for (const char* name : {"koBubble", "enBubble", "btInfo", "btMarket", "background"}) {
        movie().child(menu, name);
    }
    for (const char* cloud : {"cloudLeft0", "cloudLeft1", "cloudLeft2", "cloudRight0", "cloudRight1"}) {
        // The path is dotted, as in "background.cloudLeft0", so the clouds must sit inside the
        // background and not beside it.
        EXPECT_NE(movie().at(menu, std::string("background.") + cloud), nullptr) << cloud;
    }
    for (int k = 0; k < model::ContentCount; ++k) {
        const Json* word = movie().at(menu, "word" + std::to_string(k));
        ASSERT_NE(word, nullptr) << k;
        EXPECT_EQ((*word)["kind"], "clip");
    }
    const Json* dog = movie().at(menu, "mainDog");
    const Json* pig = movie().at(menu, "mainPig");
    ASSERT_TRUE(dog && pig);
    // The length is only a lower bound while the event is pinned to frame 10, so the clip may go
    // on after it reports completion.
    EXPECT_GE(Movie::frames(*dog), 10);
    EXPECT_EQ(Movie::actions(*dog), Actions{"10:event:complete"});
    EXPECT_GE(Movie::frames(*pig), 55);
    EXPECT_EQ(Movie::actions(*pig), Actions{"55:event:complete"});
}

TEST(Screens, InfoPopupTextHoldsKoreanOnFrameOneAndEnglishOnTwo) {
    const Json* text = movie().at(movie().symbol("InfoMV"), "info.infoPop.pop.mc");
    ASSERT_NE(text, nullptr);
    expectButton(*text, "info text");
    const std::vector<Json> pages = movie().spans(*text);
    // Stops the test here on a wrong count, because the next two lines index both pages.
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_NE(pages[0]["symbol"]["text"].get<std::string>().find("자음"), std::string::npos);
    EXPECT_NE(pages[1]["symbol"]["text"].get<std::string>().find("consonants"), std::string::npos);
}

TEST(Screens, BottomBarsHaveArrowsFourteenButtonsAndAFourteenFrameMarker) {
    for (const char* name : {"MVBottomMenu", "MVBottomMenu_phone"}) {
        SCOPED_TRACE(name);
        const Json& bar = movie().symbol(name);
        expectButton(*movie().at(bar, "btLeft"), "btLeft");
        expectButton(*movie().at(bar, "btRight"), "btRight");
        for (int n = 1; n <= 14; ++n) {
            movie().child(bar, "btContent" + std::to_string(n));
        }
        EXPECT_EQ(Movie::frames(*movie().at(bar, "background")), 14);
    }
    expectButton(movie().symbol("MVBtHome"), "MVBtHome");
}

TEST(Screens, TabButtonKeepsItsIconHoldersOnEveryFrame) {
    const Json& tab = movie().symbol("MVTabButton");
    const Json* normal = movie().at(tab, "btNormal");
    ASSERT_NE(normal, nullptr);
    expectButton(*normal, "btNormal");
    const Json holder = movie().child(*normal, "mvIconContainer");
    EXPECT_EQ(Movie::firstFrame(holder), 1);
    // The end of the span is read against the parent clip, which has two frames, so 1 to 2 means
    // the holder is there in both looks.
    EXPECT_EQ(Movie::lastFrame(holder, *normal), 2);
    const Json* selected = movie().at(tab, "btSelected");
    ASSERT_NE(selected, nullptr);
    EXPECT_GE(Movie::frames(*selected), 2);
    const Json container = movie().child(*selected, "container");
    // The selected look has no fixed length, so the end is compared with the clip's own frame
    // count.
    EXPECT_EQ(Movie::lastFrame(container, *selected), Movie::frames(*selected));
    EXPECT_NE(movie().at(*selected, "container.mvIconContainer"), nullptr);
    for (int k = 0; k < model::ContentCount; ++k) {
        const Json& icons = movie().symbol("IconSet" + std::to_string(k));
        EXPECT_EQ(Movie::frames(icons), 5);
        // The key itself must be absent; an empty list would fail.
        EXPECT_FALSE(icons.contains("actions"));
    }
}

// Reads the first 12 bytes: "RIFF" at offset 0, a 4-byte size that is skipped, and "WAVE" at
// offset 8. A missing file or one shorter than 12 bytes leaves the stream failed and gives false.
bool isWave(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    char header[12] = {};
    stream.read(header, sizeof header);
    return stream && std::string(header, 4) == "RIFF" && std::string(header + 8, 4) == "WAVE";
}

TEST(Sounds, EveryCatalogueKeyAndLibrarySoundIsAWaveBesideTheMovie) {
    std::vector<std::string> names = model::catalogueKeys();
    names.insert(names.end(), model::LibrarySounds.begin(), model::LibrarySounds.end());
    for (const std::string& name : names) {
        ASSERT_TRUE(movie().has(name)) << name;
        const Json& sound = movie().symbol(name);
        EXPECT_EQ(sound["kind"], "sound");
        EXPECT_EQ(sound["file"], "sounds/" + name + ".wav");
        EXPECT_TRUE(isWave(std::filesystem::path(QV_ART_DIR) / "sounds" / (name + ".wav"))) << name;
    }
}

// Binary mode keeps every byte as stored. A file that cannot be opened gives an empty string, so
// it differs from any counterpart with content.
std::string contents(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

TEST(Generator, WritesTheSameBytesOnEveryRun) {
    const support::TempFolder folder{"qv-art-repeat"};
    const auto& root = folder.path();
    // A home folder of the test's own: the generator (and the espeak-ng it runs) must write nothing there.
    const auto home = root / "home";
    const std::string speech = std::string(QV_ESPEAK_NG).empty() ? "" : std::string(" --espeak '") + QV_ESPEAK_NG + "'";
    std::filesystem::create_directories(home);
    for (const char* run : {"first", "second"}) {
        // With both XDG variables unset and HOME on the empty folder, programs that keep settings
        // fall back to a place the test can inspect.
        const std::string command = "env -u XDG_CONFIG_HOME -u XDG_RUNTIME_DIR HOME='" + home.string() + "' '" +
                                    QV_ART_GENERATOR + "' --out '" + (root / run).string() + "'" + speech;
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    EXPECT_TRUE(std::filesystem::is_empty(home)) << "the generator wrote outside its output folder";
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "first")) {
        if (entry.is_regular_file()) {
            ++files;
            const auto relative = std::filesystem::relative(entry.path(), root / "first");
            EXPECT_EQ(contents(entry.path()), contents(root / "second" / relative)) << relative;
        }
    }
    // The exact total catches a file that appears or vanishes in both runs alike, which comparing
    // the two folders cannot show.
    EXPECT_EQ(files, 238u + 2 + 2);  // the sounds, the movie and the narration note
    EXPECT_EQ(contents(root / "first" / "app.movie.json"), contents(std::filesystem::path(QV_ART_DIR) / "app.movie.json"))
        << "the movie does not depend on the voice";
}

}  // namespace
}  // namespace art::testing
