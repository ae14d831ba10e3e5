/*
 * Runs the app from start-up to page changes. startUp fits the design, sends the start-up
 * notification and plays the intro; the intro's end builds both screens, and from then on
 * goContent and goHomeHandler slide the content screen over the menu or off it. Both slides share
 * one tween and one end handler, which tells them apart by where the content screen came to rest.
 * Touches are off from the start of a slide until that handler runs, and changes are announced by
 * events dispatched on the root.
 */
#include "app/VerbalooApp.h"

#include "app/ApplicationFacade.h"
#include "app/assets/Asset.h"
#include "app/events/ApplicationEvent.h"
#include "app/events/BottomMenuEvent.h"
#include "app/events/ContentSoundEvent.h"
#include "app/view/contents/ContentsContainer.h"
#include "app/view/menu/MainMenu.h"
#include "platform/core/Trace.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/display/StageAlign.h"
#include "platform/display/StageScaleMode.h"
#include "platform/media/Sound.h"
#include "platform/media/SoundMixer.h"
#include "platform/movie/ApplicationDomain.h"
#include "platform/system/Capabilities.h"
#include "platform/tween/Tween.h"
#include "runtime/basic/Basic.h"
#include "runtime/core/ApplicationConfig.h"
#include "runtime/managers/StageManager.h"

namespace app {

using platform::core::Function;
using platform::display::DisplayObject;
using platform::events::Event;

namespace {

// The window: design x from -64 to 1088, wherever the fitting put design point (0, 0).
constexpr double WindowMargin = 64;

}  // namespace

void VerbalooApp::onMade()
{
    Sprite::onMade();
    // Quillvane makes the root before giving it a parent, so there the listener branch runs;
    // startUp needs the stage either way.
    if (stage()) {
        startUp();
    } else {
        addEventListener(Event::ADDED_TO_STAGE, Function::of(this, &VerbalooApp::onAddedToStage));
    }
}

void VerbalooApp::onAddedToStage(Event& /*event*/)
{
    removeEventListener(Event::ADDED_TO_STAGE, Function::of(this, &VerbalooApp::onAddedToStage));
    startUp();
}

void VerbalooApp::startUp()
{
    auto stage = this->stage();
    auto self = this->self<VerbalooApp>();
    runtime::basic::Basic::to()->initialize();
    runtime::core::ApplicationConfig::setupDisplay(stage, platform::display::Rectangle{0, 0, FORMAT_WIDTH, FORMAT_HEIGHT},
                                                   self);
    stage->addEventListener(Event::RESIZE, Function::of(this, &VerbalooApp::onStageResize));
    stage->scaleMode(platform::display::StageScaleMode::NO_SCALE);
    stage->align(platform::display::StageAlign::TOP_LEFT);
    // After the pause registry's listeners of setupDisplay: on each change it acts first, the root second.
    stage->addEventListener(Event::ACTIVATE, Function::of(this, &VerbalooApp::onActivate));
    stage->addEventListener(Event::DEACTIVATE, Function::of(this, &VerbalooApp::onDeactivate));
    // Kept as a copy whose volume alone changes later, so its other settings go back to the mixer
    // unchanged at each switch.
    m_mainSoundTrans = platform::media::SoundMixer::soundTransform();
    stage->touchPointMode(true);
    // The screens, WHO_DEVICE, LANGUAGE and the final snap rectangle are not set yet; whatever
    // answers this notification at once has only the fitted root to work with.
    ApplicationFacade::getInstance()->startup(self);

    auto full = runtime::core::ApplicationConfig::fullScreenRect();
    // A 1920 by 1080 screen gives 1.78 and counts as a phone; 1024 by 768 gives 1.33 and counts as
    // a tablet. The kind sets how far a page slides, 1152 or 1024.
    bool phone = full.width / full.height > 1.4;
    WHO_DEVICE = phone ? "iphone" : "ipad";
    m_snapRect = phone ? platform::display::Rectangle{-64, 0, 1152, 768} : platform::display::Rectangle{0, 0, 1024, 768};
    LANGUAGE = platform::system::Capabilities::language();
    runtime::managers::StageManager::at()->setOrientationType();

    // The window starts 64 units left of the design origin, which pushes the drawing right by as
    // much; moving x back by 64 scaled units returns design point 0 to where the fitting put it.
    // At a scale of 1.5 that is a move of 96.
    scrollRect(platform::display::Rectangle{-WindowMargin, 0, FORMAT_WIDTH + 2 * WindowMargin, FORMAT_HEIGHT});
    x(x() - WindowMargin * scaleX());

    m_intro = platform::movie::ApplicationDomain::currentDomain()->createClip("SrcIntro");
    m_intro->addEventListener(Event::COMPLETE, Function::of(this, &VerbalooApp::onIntroComplete));
    addChild(m_intro);
}

// A desktop window may be resized or maximised: the design is fitted to the new size as a start on that size fits
// it. The layout kind and the language stay as start-up chose them.
void VerbalooApp::onStageResize(Event& /*event*/)
{
    auto stage = this->stage();
    if (!stage) {
        return;
    }
    runtime::core::ApplicationConfig::setupDisplay(stage, runtime::core::ApplicationConfig::designRect(),
                                                   self<VerbalooApp>());
    // The margin shift again, at the new scale. The scroll rectangle is in design units, so it
    // stays as it is.
    x(x() - WindowMargin * scaleX());
}

void VerbalooApp::onActivate(Event& /*event*/)
{
    m_mainSoundTrans.volume = 1;
    platform::media::SoundMixer::soundTransform(m_mainSoundTrans);
}

void VerbalooApp::onDeactivate(Event& /*event*/)
{
    m_mainSoundTrans.volume = 0;
    platform::media::SoundMixer::soundTransform(m_mainSoundTrans);
}

void VerbalooApp::onIntroComplete(Event& /*event*/)
{
    auto intro = m_intro;
    intro->removeEventListener(Event::COMPLETE, Function::of(this, &VerbalooApp::onIntroComplete));
    // The root is held weakly, so a running tween does not prolong its life; the intro is held
    // strongly, since m_intro may be let go first.
    std::weak_ptr<VerbalooApp> weak = self<VerbalooApp>();
    platform::tween::Tween::to(intro, {platform::tween::prop(&DisplayObject::y, &DisplayObject::y, -intro->height() - 100)},
                               {.duration = 0.9,
                                .ease = platform::tween::Ease::CubicIn,
                                .onComplete = [weak, intro] {
                                    auto root = weak.lock();
                                    if (root && intro->parent().get() == root.get()) {
                                        root->removeChild(intro);
                                    }
                                    if (root && root->m_intro == intro) {
                                        root->m_intro.reset();
                                    }
                                }});
    buildScreens();
}

void VerbalooApp::buildScreens()
{
    m_mainMenu = platform::core::make<view::menu::MainMenu>();
    addChild(m_mainMenu);
    m_contentContainer = platform::core::make<view::contents::ContentsContainer>();
    m_contentContainer->visible(false);
    addChild(m_contentContainer);
    // Sent last, so that a listener finds both screens in place.
    dispatchEvent(platform::core::make<events::ApplicationEvent>(events::ApplicationEvent::CHILD_CREATED));
}

void VerbalooApp::goContent(unsigned index)
{
    setCover(true);
    auto sound = assets::Asset::it().get("slide0");
    sound->play(0, 0, platform::media::SoundTransform{PAGE_EFFECT_VOLUME, 0});
    // On a phone the container starts at 1152, so its own left margin, at -64, meets the window's
    // right edge at 1088.
    startPageSlide(m_snapRect.width, 0);
    m_contentContainer->visible(true);
    dispatchEvent(platform::core::make<events::BottomMenuEvent>(events::BottomMenuEvent::CONTENT_CHANGE, index));
}

void VerbalooApp::goHomeHandler()
{
    // onPageSlideEnd took the menu off the display list; index 0 puts it beneath the content,
    // which uncovers it while sliding off.
    addChildAt(m_mainMenu, 0);
    setCover(true);
    auto sound = assets::Asset::it().get("slide0");
    sound->play(0, 0, platform::media::SoundTransform{PAGE_EFFECT_VOLUME, 0});
    startPageSlide(0, m_snapRect.width);
}

void VerbalooApp::startPageSlide(double fromX, double toX)
{
    std::weak_ptr<VerbalooApp> weak = self<VerbalooApp>();
    platform::tween::Tween::fromTo(m_contentContainer,
                                   {platform::tween::prop(&DisplayObject::x, &DisplayObject::x, fromX, toX)},
                                   {.duration = 0.8,
                                    .ease = platform::tween::Ease::QuintOut,
                                    .onComplete = [weak] {
                                        if (auto root = weak.lock()) {
                                            root->onPageSlideEnd();
                                        }
                                    }});
}

void VerbalooApp::onPageSlideEnd()
{
    setCover(false);
    // Slides end at 0 or at the snap width, 1024 or 1152, so 10 parts the two cases with room for
    // rounding.
    if (m_contentContainer->x() > 10) {
        m_contentContainer->visible(false);
        dispatchEvent(platform::core::make<events::ContentSoundEvent>(events::ContentSoundEvent::BGM_PAUSE));
    } else {
        m_mainMenu->stop();
        // m_mainMenu still owns the menu after removal, which lets goHomeHandler add the same
        // object again.
        if (m_mainMenu->parent().get() == this) {
            removeChild(m_mainMenu);
        }
        dispatchEvent(platform::core::make<events::ContentSoundEvent>(events::ContentSoundEvent::BGM_PLAY));
    }
}

void VerbalooApp::setCover(bool value)
{
    mouseChildren(!value);
}

void log(const std::vector<platform::core::Value>& args)
{
    std::string line;
    // log("page", 3) gives "page 3"; an empty list gives an empty line.
    for (std::size_t i = 0; i < args.size(); ++i) {
        line += (i == 0 ? "" : " ") + args[i].toText();
    }
    platform::core::traceLine(line);
    if (runtime::core::ApplicationConfig::showStageLog()) {
        runtime::managers::StageManager::at()->logText(line);
    }
}

}  // namespace app
