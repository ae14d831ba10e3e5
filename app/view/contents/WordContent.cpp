/*
 * Drives a letter's scenes by events: a tab selection or the restart alarm enters startScene,
 * which clears what the old scene left running and registers the first guide. The gesture's events
 * then carry the scene on, either through nextScene to the following guide or, after the last,
 * into contentComplete. From there a fade leads to the narrations while the alarm counts down to
 * the same scene again. m_guideIndex ties these steps together, since it selects the guide and its
 * start and end markers. loadContent must have run before any scene can start.
 */
#include "app/view/contents/WordContent.h"

#include "app/VerbalooApp.h"
#include "app/assets/Asset.h"
#include "app/events/ApplicationEvent.h"
#include "app/events/ContentContainerEvent.h"
#include "app/events/GuideControllerEvent.h"
#include "app/events/TabButtonEvent.h"
#include "app/managers/MediatorManager.h"
#include "app/view/components/ImageContainer.h"
#include "app/view/components/contentTab/ContentTabBar.h"
#include "app/view/contents/ClipTree.h"
#include "app/view/contents/GuideController.h"
#include "app/view/contents/SlideRect.h"
#include "app/view/contents/WordContentMediator.h"
#include "platform/core/Error.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/media/Sound.h"
#include "platform/movie/ApplicationDomain.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenGroup.h"
#include "runtime/display/DisplayObjectConverter.h"
#include "runtime/events/SoundEvent.h"
#include "runtime/media/sound/SoundLoader.h"
#include "runtime/utils/Alarm.h"

namespace app::view::contents {

using platform::core::Function;
using platform::core::make;
using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;
using platform::display::MovieClip;
using platform::events::Event;
using platform::tween::Tween;
using platform::tween::TweenGroup;
using runtime::media::sound::SoundLoader;

namespace {

constexpr double TabBarX = 863;
constexpr double TabBarY = 20;
constexpr double PhoneMargin = 64;
constexpr double SceneHeight = 768;
constexpr double SceneSlideSeconds = 0.8;
constexpr double SceneSlideVolume = 0.5;
constexpr double MarkerFadeSeconds = 0.6;
constexpr double WordFadeSeconds = 0.5;
constexpr int NarrationCount = 3;
constexpr int SubContentCount = 5;

platform::tween::PropertyRange yFromTo(double from, double to)
{
    return platform::tween::prop(&DisplayObject::y, &DisplayObject::y, from, to);
}

platform::tween::PropertyValue alphaTo(double value)
{
    return platform::tween::prop(&DisplayObject::alpha, &DisplayObject::alpha, value);
}

}  // namespace

void WordContent::onMade()
{
    Sprite::onMade();
    for (int k = 0; k < ContentCount; ++k) {
        m_contentsList.push_back({"MVContent" + std::to_string(k), "IconSet" + std::to_string(k)});
    }
    managers::MediatorManager::it()->regist(make<WordContentMediator>(self<WordContent>()));

    m_guideController = make<GuideController>();
    m_guideController->addEventListener(events::GuideControllerEvent::USER_SUCCESS,
                                        Function::of(this, &WordContent::onUserSuccess));
    m_guideController->addEventListener(events::GuideControllerEvent::OBJ_MOVE_COMPLETE,
                                        Function::of(this, &WordContent::onObjMoveComplete));
    m_guideController->addEventListener(events::GuideControllerEvent::MOVIE_COMPLETE,
                                        Function::of(this, &WordContent::onMovieComplete));
    m_guideController->addEventListener(events::GuideControllerEvent::GO_NEXT_SCENE,
                                        Function::of(this, &WordContent::onGoNextScene));

    m_subImageContainer = make<components::ImageContainer>();

    m_tabBar = make<components::contentTab::ContentTabBar>();
    m_tabBar->x(TabBarX);
    m_tabBar->y(TabBarY);
    m_tabBar->addEventListener(events::TabButtonEvent::TAB_SELECTED, Function::of(this, &WordContent::onTabSelected));
    addChild(m_tabBar);

    m_snapRect = slideRect();
    // The wide rectangle ends at x = 1088 (-64 + 1152), so the bar moves from 863 to 927 and stays
    // 161 from the right edge.
    if (isPhoneScreen()) {
        m_tabBar->x(m_tabBar->x() + PhoneMargin);
    }
}

void WordContent::checkContentIndex(unsigned k)
{
    // One upper bound is enough: a caller's -1 arrives as a huge unsigned number and is refused
    // too.
    if (k >= static_cast<unsigned>(ContentCount)) {
        throw platform::core::ArgumentError("loadContent: content " + std::to_string(k) +
                                            " does not exist; the contents are 0 to 13.");
    }
}

void WordContent::loadContent(unsigned k)
{
    // Checked before the old clip is taken down and before k indexes m_contentsList, which does no
    // bounds check.
    checkContentIndex(k);
    if (m_currentMv) {
        if (m_currentMv->parent().get() == this) {
            removeChild(m_currentMv);
        }
        // Makes startScene below skip the slide, so a new letter replaces the old one at once.
        m_initialized = false;
    }
    const ContentPair& pair = m_contentsList[k];
    m_currentMv = platform::movie::ApplicationDomain::currentDomain()->createClip(pair.content);
    // Index 0 keeps the clip beneath the tab bar and leaves index 1 free for the snapshot of
    // slideScenes.
    addChildAt(m_currentMv, 0);
    m_tabBar->iconSet(pair.iconSet);

    m_guideList.clear();
    // Guides are numbered without gaps: with guide0, guide1 and guide3 the list ends after two. A
    // clip needs at least guide0, because setGuideMv indexes the list unchecked.
    for (int n = 0;; ++n) {
        auto guide = std::dynamic_pointer_cast<MovieClip>(m_currentMv->getChildByName("guide" + std::to_string(n)));
        if (!guide) {
            break;
        }
        guide->visible(false);
        m_guideList.push_back(guide);
    }
    startScene(0);
    // Tested before m_index is overwritten: going from no content to content 3 sends the event,
    // going from 3 to 5 does not.
    if (m_index < 0) {
        dispatchEvent(make<events::ContentContainerEvent>(events::ContentContainerEvent::CONTENT_START));
    }
    m_index = static_cast<int>(k);
    m_initialized = true;
}

// Puts the scene of `tab` into its opening state. With `restart` the same scene begins again in
// place, without the slide. Timers, tweens and sound of the old scene are ended first, so none of
// them can act on the new one.
void WordContent::startScene(int tab, bool restart)
{
    m_subIndex = tab;
    assets::Asset::it().get("slide1")->play(0, 0, platform::media::SoundTransform{SceneSlideVolume, 0});
    // Undoes the block set by onUserSuccess, which would otherwise outlast a scene left during a
    // stroke's ending.
    m_currentMv->mouseChildren(true);
    // A pending alarm would restart the newly chosen scene partway through. When the alarm itself
    // led here, refreshHandler has already cleared the pointer.
    if (m_refreshAlarm) {
        runtime::utils::Alarm::remove(m_refreshAlarm);
        m_refreshAlarm.reset();
    }
    releaseFullSound();
    if (m_nextSceneTween) {
        m_nextSceneTween->stop();
    }
    // A word still fading in belongs to the old scene: stopped, its narrations never play over the new one.
    if (m_tween) {
        m_tween->stop();
        m_tween.reset();
    }
    // Runs before the scenes are switched below, because the snapshot has to show the old one.
    if (m_initialized && !restart) {
        slideScenes(tab);
    }
    hideSceneChildren();
    m_subContent = std::dynamic_pointer_cast<MovieClip>(m_currentMv->getChildByName("content" + std::to_string(tab)));
    m_subContent->visible(true);
    m_subContent->gotoAndStop(1);
    // Markers are looked up by guide number, and a stroke may lack either. The end marker's alpha
    // is restored because an interrupted fadeInMarker can leave it below 1.
    for (std::size_t k = 0; k < m_guideList.size(); ++k) {
        if (auto start = subChild("mvStart" + std::to_string(k))) {
            start->visible(false);
        }
        if (auto end = subChild("mvEnd" + std::to_string(k))) {
            end->visible(false);
            end->alpha(1);
        }
    }
    if (auto background = std::dynamic_pointer_cast<DisplayObjectContainer>(m_subContent->getChildAt(0))) {
        background->mouseEnabled(false);
        background->mouseChildren(false);
    }
    if (auto start = subChild("mvStart0")) {
        start->visible(true);
    }
    if (auto end = subChild("mvEnd0")) {
        end->visible(true);
    }
    m_subContent->getChildByName("mvComplete")->visible(false);
    m_subContent->getChildByName("word")->visible(false);
    // Set before setGuideMv, which uses it both to pick the guide and to tell whether that guide
    // is the last.
    m_guideIndex = 0;
    setGuideMv();
    m_guideController->subIndex(static_cast<unsigned>(m_tabBar->selectedIndex()));
}

// Moves a still image of the old scene out while the live clip, switched to the new scene by
// startScene, moves in behind it. From tab 1 to 3 the direction is -1: the snapshot goes from y 0
// to -768 and the clip from 768 to 0. From 3 to 1 both signs flip.
void WordContent::slideScenes(int tab)
{
    m_subImageContainer->image(runtime::display::DisplayObjectConverter::createBitmapByBounds(m_currentMv, m_snapRect));
    m_subImageContainer->x(m_snapRect.x);
    // Directly above the content clip and still under the tab bar.
    addChildAt(m_subImageContainer, 1);
    // The old scene leaves upwards when the new tab is lower on the bar, downwards otherwise.
    const double direction = m_tabBar->beforeSelectedMvIndex() < tab ? -1 : 1;
    auto snapshot = Tween::fromTo(m_subImageContainer, {yFromTo(0, direction * SceneHeight)},
                                  {.duration = SceneSlideSeconds, .ease = platform::tween::Ease::CircOut, .paused = true});
    auto scene = Tween::fromTo(m_currentMv, {yFromTo(-direction * SceneHeight, 0)},
                               {.duration = SceneSlideSeconds, .ease = platform::tween::Ease::CircOut, .paused = true});
    // The callback holds the player weakly, so a running slide neither keeps it alive nor calls it
    // after its end.
    std::weak_ptr<WordContent> weak = self<WordContent>();
    m_tweenSubContent = TweenGroup::parallel({snapshot, scene}, {.paused = true, .onComplete = [weak] {
                                                                      if (auto player = weak.lock()) {
                                                                          player->onTabSlideEnd();
                                                                      }
                                                                  }});
    // Paired with the false sent by onTabSlideEnd; the two have to stay balanced.
    dispatchEvent(make<events::ApplicationEvent>(events::ApplicationEvent::SET_COVER, true));
    m_tweenSubContent->play();
    // The guides are children of the content clip, not of a scene, so hideSceneChildren does not
    // reach them. They are hidden after the snapshot, which therefore still shows the old guide.
    for (const auto& guide : m_guideList) {
        guide->visible(false);
    }
}

void WordContent::onTabSlideEnd()
{
    dispatchEvent(make<events::ApplicationEvent>(events::ApplicationEvent::SET_COVER, false));
    if (m_subImageContainer->parent().get() == this) {
        removeChild(m_subImageContainer);
    }
    // Only the holder's image is done with; the holder itself is filled again by the next slide.
    m_subImageContainer->dispose();
}

void WordContent::hideSceneChildren()
{
    for (int t = 0; t < SubContentCount; ++t) {
        auto scene = m_currentMv->getChildByName("content" + std::to_string(t));
        // A clip may have fewer than five scenes; they are numbered from 0 without gaps.
        if (!scene) {
            break;
        }
        scene->visible(false);
    }
}

// Hands the guide at m_guideIndex to the gesture, which drops the one before. The index must lie
// within m_guideList. The guide is raised to the top first, above the scene and its markers.
void WordContent::setGuideMv()
{
    const auto& guide = m_guideList[m_guideIndex];
    m_currentMv->setChildIndex(guide, m_currentMv->numChildren() - 1);
    m_guideController->regist(guide, static_cast<unsigned>(m_tabBar->selectedIndex()), isLastGuide());
}

void WordContent::onUserSuccess(Event& /*event*/)
{
    // No touch reaches the clip's children while the stroke's ending plays; nextScene or
    // startScene allows them again.
    m_currentMv->mouseChildren(false);
    if (auto start = subChild("mvStart" + std::to_string(m_guideIndex))) {
        start->visible(false);
    }
}

void WordContent::onObjMoveComplete(Event& /*event*/)
{
    if (auto end = subChild("mvEnd" + std::to_string(m_guideIndex))) {
        end->visible(false);
    }
}

void WordContent::onMovieComplete(Event& /*event*/)
{
    // Strokes before the last do nothing here and wait for GO_NEXT_SCENE.
    if (isLastGuide()) {
        contentComplete();
    }
}

void WordContent::onGoNextScene(Event& /*event*/)
{
    nextScene();
}

// Moves on to the following stroke. It must not run on the last guide, since the index is raised
// without a check and setGuideMv would read past the list.
void WordContent::nextScene()
{
    m_currentMv->mouseChildren(true);
    ++m_guideIndex;
    setGuideMv();
    std::vector<std::shared_ptr<Tween>> tweens;
    m_startCachClip = subChild("mvStart" + std::to_string(m_guideIndex));
    m_endCachClip = subChild("mvEnd" + std::to_string(m_guideIndex));
    fadeInMarker(m_startCachClip, tweens);
    fadeInMarker(m_endCachClip, tweens);
    // Both markers may be absent, and then there is nothing to group.
    if (!tweens.empty()) {
        m_nextSceneTween = TweenGroup::parallel(std::move(tweens));
    }
}

// Shows the marker at alpha 0 and adds its fade to `tweens`, paused, for the caller's group to
// run. The marker is held at frame 1 and cached as a bitmap meanwhile, so a still picture fades;
// the end of the fade lifts the cache and starts the animation. A null marker adds nothing.
void WordContent::fadeInMarker(const std::shared_ptr<MovieClip>& marker, std::vector<std::shared_ptr<Tween>>& tweens)
{
    if (!marker) {
        return;
    }
    marker->visible(true);
    marker->alpha(0);
    marker->gotoAndStop(1);
    allStopInClip(*marker);
    marker->cacheAsBitmap(true);
    std::weak_ptr<MovieClip> weak = marker;
    tweens.push_back(Tween::to(marker, {alphaTo(1)}, {.duration = MarkerFadeSeconds, .paused = true, .onComplete = [weak] {
                                                          if (auto clip = weak.lock()) {
                                                              clip->cacheAsBitmap(false);
                                                              clip->gotoAndPlay(1);
                                                              allPlayInClip(*clip);
                                                          }
                                                      }}));
}

// Starts two independent clocks: the word's 0.5 s fade, which leads to the narrations, and the 5 s
// alarm. The narrations thus have about 4.5 s before the restart, whose startScene cuts off one
// still sounding.
void WordContent::contentComplete()
{
    for (const auto& guide : m_guideList) {
        guide->visible(false);
    }
    m_subContent->getChildByName("mvComplete")->visible(true);
    m_subContent->gotoAndPlay(1);
    auto word = m_subContent->getChildByName("word");
    word->visible(true);
    word->alpha(0);
    std::weak_ptr<WordContent> weak = self<WordContent>();
    m_tween = Tween::to(word, {alphaTo(1)}, {.duration = WordFadeSeconds, .onComplete = [weak] {
                                                 if (auto player = weak.lock()) {
                                                     player->playFullSound();
                                                 }
                                             }});
    m_refreshAlarm = runtime::utils::Alarm::start(RefreshDelayMs, Function::of(this, &WordContent::refreshHandler));
}

void WordContent::playFullSound()
{
    // Gone home during the fade-in: no content, so no narration to ask the catalogue for.
    if (m_index < 0) {
        return;
    }
    m_fullSounds.clear();
    for (int n = 0; n < NarrationCount; ++n) {
        // Content 3 on tab 2 asks for full_3_2_0, full_3_2_1 and full_3_2_2.
        m_fullSounds.push_back(assets::Asset::it().get("full_" + std::to_string(m_index) + "_" +
                                                       std::to_string(m_subIndex) + "_" + std::to_string(n)));
    }
    releaseFullSound();
    m_soundIndex = 0;
    playNarration();
}

// Plays the entry at m_soundIndex, which must be 0 to 2, through a new player. Any earlier player
// has to be released first, or it would lose its owner with the listener still attached.
void WordContent::playNarration()
{
    m_fullSound = make<SoundLoader>(m_fullSounds[static_cast<std::size_t>(m_soundIndex)], VerbalooApp::BGM_VOLUME, true);
    m_fullSound->addEventListener(runtime::events::SoundEvent::PLAY_COMPLETE,
                                  Function::of(this, &WordContent::onFullSoundComplete));
}

void WordContent::onFullSoundComplete(Event& /*event*/)
{
    // The ended player is stopped too, so that its progress timer does not run on.
    releaseFullSound();
    // After narrations 0 and 1 the index becomes 1 and 2 and the next one plays; after narration 2
    // it becomes 3 and the chain ends.
    if (++m_soundIndex < NarrationCount) {
        playNarration();
    }
}

void WordContent::releaseFullSound()
{
    if (!m_fullSound) {
        return;
    }
    // The member is emptied before the player is stopped, so a nested call returns at once. The
    // local pointer keeps the player alive until the function ends, even when its own event led
    // here.
    auto player = std::move(m_fullSound);
    m_fullSound.reset();
    // Detached before stop(), so that stopping cannot count as a narration's end and start the
    // next one.
    player->removeEventListener(runtime::events::SoundEvent::PLAY_COMPLETE,
                                Function::of(this, &WordContent::onFullSoundComplete));
    player->stop();
}

void WordContent::refreshHandler()
{
    // The alarm has fired, so the pointer is dropped before startScene would try to remove it.
    m_refreshAlarm.reset();
    m_guideIndex = 0;
    setGuideMv();
    startScene(m_tabBar->selectedIndex(), true);
}

void WordContent::onTabSelected(events::TabButtonEvent& event)
{
    startScene(event.data().toInt());
}

std::shared_ptr<MovieClip> WordContent::subChild(const std::string& name) const
{
    // Null before the first scene, when the name is absent, or when the child is not a MovieClip;
    // callers take it as "this stroke has no such marker".
    return m_subContent ? std::dynamic_pointer_cast<MovieClip>(m_subContent->getChildByName(name)) : nullptr;
}

}  // namespace app::view::contents
