/*
 * Checks two services used for pausing: one passes its calls on to listed items and holds the
 * alarms, the other silences the global sound mixer and brings its volume back. Items and alarms
 * write to one journal, so their order can be compared in one go. The sound tests read the
 * platform mixer directly, beside the volume that the service reports.
 */
#include "runtime/managers/PauseManager.h"

#include "runtime/managers/StageSoundMananger.h"
#include "runtime/utils/Alarm.h"

#include "tests/runtime/RuntimeFixture.h"

#include "platform/media/SoundMixer.h"

#include <gtest/gtest.h>

namespace runtime::managers {
namespace {

using platform::core::make;

// Writes "<name>.<call>" to a journal shared by all items.
class JournalItem final : public platform::core::Object, public interfaces::IPausable {
public:
    JournalItem(std::string name, std::vector<std::string>& journal) : m_name(std::move(name)), m_journal(journal) {}

    void play() override { m_journal.push_back(m_name + ".play"); }
    void pause() override { m_journal.push_back(m_name + ".pause"); }
    void resume() override { m_journal.push_back(m_name + ".resume"); }

private:
    std::string m_name;
    std::vector<std::string>& m_journal;
};

class PauseManagerTest : public runtime::testing::RuntimeTest {
protected:
    // Declared before the items because members are built in this order and both items keep a
    // reference to it.
    std::vector<std::string> journal;
    std::shared_ptr<JournalItem> a = make<JournalItem>("a", journal);
    std::shared_ptr<JournalItem> b = make<JournalItem>("b", journal);
};

TEST_F(PauseManagerTest, RegistListsAnItemOnceAndRemoveTellsWhetherItWasListed)
{
    EXPECT_TRUE(PauseManager::regist(a));
    EXPECT_FALSE(PauseManager::regist(a));
    EXPECT_FALSE(PauseManager::remove(b));
    PauseManager::pause();
    // A single entry shows that the refused second registration did not list the item twice.
    EXPECT_EQ(journal, std::vector<std::string>{"a.pause"});
    EXPECT_TRUE(PauseManager::remove(a));
    EXPECT_FALSE(PauseManager::remove(a));
    PauseManager::pause();
    EXPECT_EQ(journal.size(), 1u);
}

TEST_F(PauseManagerTest, PausesAndResumesInRegistrationOrderThenTheAlarms)
{
    PauseManager::regist(a);
    PauseManager::regist(b);
    auto log = make<runtime::testing::CallLog>();
    utils::Alarm::start(100, platform::core::Function::of(log, "alarm", [&] { journal.push_back("alarm"); }));
    advance(50);
    PauseManager::pause();
    // A second pause is passed on again, but a single play() afterwards resumes each item once.
    PauseManager::pause();
    advance(1000);
    // The items receive this as resume(), not as their own play().
    PauseManager::play();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.pause", "b.pause", "a.pause", "b.pause", "a.resume",
                                                 "b.resume"}));
    // The alarm had run for 50 of its 100 before the pause. It starts over instead of using up the
    // remaining 50: it is still silent after 99 and fires at 100.
    advance(99);
    EXPECT_EQ(journal.back(), "b.resume");
    advance(1);
    EXPECT_EQ(journal.back(), "alarm");
}

TEST_F(PauseManagerTest, AnItemWhoseOwnerLetGoDropsOut)
{
    PauseManager::regist(a);
    PauseManager::regist(b);
    // Registering does not keep an item alive, so this drops the last reference, and no call to
    // remove() is needed.
    a.reset();
    PauseManager::pause();
    EXPECT_EQ(journal, std::vector<std::string>{"b.pause"});
}

class StageSoundManangerTest : public runtime::testing::RuntimeTest {
protected:
    static double mixerVolume() { return platform::media::SoundMixer::soundTransform().volume; }
};

TEST_F(StageSoundManangerTest, MutesAndUnmutesTheGlobalMixer)
{
    auto& mute = StageSoundMananger::instance();
    mute->pause();
    EXPECT_EQ(mixerVolume(), 0);
    EXPECT_EQ(StageSoundMananger::volume(), 0);
    mute->resume();
    EXPECT_EQ(mixerVolume(), 1);
    StageSoundMananger::mute();
    StageSoundMananger::unmute();
    EXPECT_EQ(mixerVolume(), 1);
}

TEST_F(StageSoundManangerTest, WritingTheVolumeWhileMuted)
{
    struct Case {
        double written;
        double mixerAfterWrite;
        double readAfterWrite;
        double mixerAfterUnmute;
    };
    // The stored value unmutes; another value waits for the next unmute.
    for (auto c : {Case{1, 1, 1, 1}, Case{0.5, 0, 0, 0.5}}) {
        SCOPED_TRACE(c.written);
        // Each case has to start unmuted with a stored volume of 1, whatever the case before it
        // wrote.
        testing::resetStageSoundMananger();
        StageSoundMananger::mute();
        StageSoundMananger::volume(c.written);
        EXPECT_EQ(mixerVolume(), c.mixerAfterWrite);
        EXPECT_EQ(StageSoundMananger::volume(), c.readAfterWrite);
        StageSoundMananger::unmute();
        EXPECT_EQ(mixerVolume(), c.mixerAfterUnmute);
    }
}

TEST_F(StageSoundManangerTest, UnmuteWithoutAMuteSetsTheStoredVolume)
{
    // The mixer is changed here without going through the service, which therefore still stores 1.
    // Unmuting writes that stored value over the 0.2.
    platform::media::SoundMixer::soundTransform({0.2, 0});
    StageSoundMananger::unmute();
    EXPECT_EQ(mixerVolume(), 1);
    // Nothing is muted now, so the new volume reaches the mixer at once.
    StageSoundMananger::volume(0.3);
    EXPECT_DOUBLE_EQ(mixerVolume(), 0.3);
}

}  // namespace
}  // namespace runtime::managers
