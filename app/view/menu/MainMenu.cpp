/*
 * Shows the menu art, plays its sounds, drifts the clouds and runs the info popup. Construction
 * has two stages: onMade fetches sounds and clips and displays the main art, and setUp, some
 * frames later, places the popup, attaches the click listeners and calls start. A tap on a word
 * leaves as a SHOW_CONTENTS event. The popup moves through onInfoClick, onShowEnd, onStageClick
 * and onHideEnd, with m_tweenGroup holding its current animation.
 */
#include "app/view/menu/MainMenu.h"

#include "app/VerbalooApp.h"
#include "app/assets/Asset.h"
#include "app/events/MainMenuEvent.h"
#include "app/managers/MediatorManager.h"
#include "app/view/menu/MainMenuMediator.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"
#include "platform/media/Sound.h"
#include "platform/movie/ApplicationDomain.h"
#include "platform/net/Browser.h"
#include "platform/net/URLRequest.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenGroup.h"
#include "runtime/managers/ValidateManager.h"
#include "runtime/media/sound/SoundLoader.h"

namespace app::view::menu {

using platform::core::Function;
using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;
using platform::display::MovieClip;
using platform::events::Event;
using platform::events::MouseEvent;
using platform::tween::Ease;
using platform::tween::Tween;
using platform::tween::TweenGroup;

namespace {

// Getter, setter and click handler share this one string. It is built on first use, so it can be
// set before a menu exists, and a change counts from the next click.
std::string& market()
{
    static std::string url = "https://quillvane.kr/";
    return url;
}

// A named child that the menu art must have.
template <class T = DisplayObject>
std::shared_ptr<T> part(const std::shared_ptr<DisplayObject>& parent, const std::string& name)
{
    // A null parent, one that holds no children, a missing name and a child of another type all
    // give null here, so one test covers them.
    auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(parent);
    auto child = container ? std::dynamic_pointer_cast<T>(container->getChildByName(name)) : nullptr;
    if (!child) {
        throw platform::core::ArgumentError("The menu art has no " + name + " in " +
                                             (parent ? parent->name() : std::string("nothing")));
    }
    return child;
}

auto yOf(double value)
{
    return platform::tween::prop(&DisplayObject::y, &DisplayObject::y, value);
}
auto alphaOf(double value)
{
    return platform::tween::prop(&DisplayObject::alpha, &DisplayObject::alpha, value);
}

// Distance each cloud moves to the right of its place in the art. The entry counts must match the
// loops in onMade, three left and two right, because startCloudDrift indexes both together.
constexpr double CloudLeftOffsets[] = {80, 40, 60};
constexpr double CloudRightOffsets[] = {40, 70};

}  // namespace

const std::string& MainMenu::marketURL()
{
    return market();
}

void MainMenu::marketURL(const std::string& value)
{
    market() = value;
}

void MainMenu::onMade()
{
    Sprite::onMade();
    auto self = this->self<MainMenu>();
    managers::MediatorManager::it()->regist(platform::core::make<MainMenuMediator>(self));

    auto& asset = assets::Asset::it();
    m_sound = platform::core::make<runtime::media::sound::SoundLoader>(asset.get("main"), VerbalooApp::BGM_VOLUME, false);
    m_sound->repeat(true);
    m_sound->setVolumeFade();
    auto domain = platform::movie::ApplicationDomain::currentDomain();
    m_pigSound = domain->createSound("PigSound");
    m_dogSound = domain->createSound("DogSound");
    m_btMainSound = asset.get("btMain");
    m_infoShowSound = asset.get("infoShow");
    m_infoShowTransform = {VerbalooApp::INFOSHOW_VOLUME, 0};
    m_infoHideSound = asset.get("infoHide");
    // The dog and pig sounds use this transform too, so a different volume here changes them as
    // well.
    m_infoHideTransform = {VerbalooApp::INFOSHOW_VOLUME, 0};

    m_infoMV = domain->createClip("InfoMV");
    m_coverInfo = platform::core::make<platform::display::Sprite>();
    // The half-black is in the fill, so a sprite alpha of 1 still lets half of the menu through.
    // The rectangle runs from x -64 to 1152 - 64 = 1088.
    m_coverInfo->graphics().beginFill(0x000000, 0.5);
    m_coverInfo->graphics().drawRect(0, 0, 1152, 768);
    m_coverInfo->graphics().endFill();
    m_coverInfo->x(-64);
    m_coverInfo->visible(false);

    m_mainMV = domain->createClip("MainMV");
    addChild(m_mainMV);

    bool korean = VerbalooApp::LANGUAGE == "ko";
    part(m_mainMV, "koBubble")->visible(korean);
    part(m_mainMV, "enBubble")->visible(!korean);
    auto infoText = part<MovieClip>(part(part(part(m_infoMV, "info"), "infoPop"), "pop"), "mc");
    infoText->gotoAndStop(korean ? 1 : 2);
    auto background = part(m_mainMV, "background");
    for (int i = 0; i < 3; ++i) {
        m_cloudLeft.push_back(part(background, "cloudLeft" + std::to_string(i)));
    }
    for (int i = 0; i < 2; ++i) {
        m_cloudRight.push_back(part(background, "cloudRight" + std::to_string(i)));
    }
    // Until setUp has run, start returns without effect; an early call is made good because setUp
    // ends by calling start itself.
    runtime::managers::ValidateManager::registFrame(Function::of(this, &MainMenu::setUp), 10);
}

void MainMenu::setUp()
{
    // For a popup 550 high this gives -600, which leaves 50 to spare above the top edge.
    // onStageClick sends the popup back to this value.
    m_infoStartY = -m_infoMV->height() - 50;
    m_infoMV->y(m_infoStartY);
    // Order sets depth: the cover goes over the main art added in onMade, and the popup over the
    // cover.
    addChild(m_coverInfo);
    addChild(m_infoMV);

    bool phone = VerbalooApp::WHO_DEVICE == "iphone";
    auto btInfo = part(m_mainMV, "btInfo");
    auto btMarket = part(m_mainMV, "btMarket");
    btInfo->x(phone ? -44 : 6);
    btMarket->x(phone ? 985 : 935);
    btInfo->addEventListener(MouseEvent::CLICK, Function::of(this, &MainMenu::onInfoClick));
    btMarket->addEventListener(MouseEvent::CLICK, Function::of(this, &MainMenu::onMarketClick));

    // The position in m_words is the index that onWordClick sends, so the words must be added in
    // number order.
    for (int k = 0; k < 14; ++k) {
        auto word = part<MovieClip>(m_mainMV, "word" + std::to_string(k));
        word->gotoAndStop(1);
        word->addEventListener(MouseEvent::CLICK, Function::of(this, &MainMenu::onWordClick));
        m_words.push_back(word);
    }
    startCloudDrift();
    m_setUp = true;
    start();
}

void MainMenu::startCloudDrift()
{
    // A swing takes 2 seconds out and 2 back: a cloud at x 100 with offset 80 reaches 180 and
    // returns. The target comes from the cloud's present x, so building the drift again in
    // mid-swing would shift its path.
    auto swing = [](const std::shared_ptr<DisplayObject>& cloud, double offset) {
        cloud->cacheAsBitmap(true);
        auto out = Tween::to(cloud, {platform::tween::prop(&DisplayObject::x, &DisplayObject::x, cloud->x() + offset)},
                             {.duration = 2, .paused = true});
        return std::static_pointer_cast<Tween>(TweenGroup::serial({out, out->reversed()}, {.paused = true}));
    };
    m_cloudTween = TweenGroup::parallel({swing(m_cloudLeft[0], CloudLeftOffsets[0]),
                                         swing(m_cloudRight[0], CloudRightOffsets[0]),
                                         swing(m_cloudLeft[1], CloudLeftOffsets[1]),
                                         swing(m_cloudRight[1], CloudRightOffsets[1]),
                                         swing(m_cloudLeft[2], CloudLeftOffsets[2])},
                                        {.repeatCount = -1});
}

void MainMenu::start()
{
    if (!m_setUp) {
        return;
    }
    // stop only pauses the music, so this rewind is what makes it begin anew.
    m_sound->seek(0);
    if (m_cloudTween) {
        m_cloudTween->resume();
    }
    // Keeps the listeners from being added twice when start is called on a menu that is already
    // running.
    if (!m_started) {
        m_started = true;
        part(m_mainMV, "mainDog")->addEventListener(Event::COMPLETE, Function::of(this, &MainMenu::onDogComplete));
        part(m_mainMV, "mainPig")->addEventListener(Event::COMPLETE, Function::of(this, &MainMenu::onPigComplete));
    }
}

void MainMenu::stop()
{
    if (m_started) {
        m_started = false;
        part(m_mainMV, "mainDog")->removeEventListener(Event::COMPLETE, Function::of(this, &MainMenu::onDogComplete));
        part(m_mainMV, "mainPig")->removeEventListener(Event::COMPLETE, Function::of(this, &MainMenu::onPigComplete));
    }
    m_sound->pause();
    if (m_cloudTween) {
        m_cloudTween->pause();
    }
}

void MainMenu::onDogComplete(Event& /*event*/)
{
    m_pigSound->play(0, 0, m_infoHideTransform);
}

void MainMenu::onPigComplete(Event& /*event*/)
{
    m_dogSound->play(0, 0, m_infoHideTransform);
}

void MainMenu::onWordClick(Event& event)
{
    // The index belongs to the button that listens, whatever part of its art was hit.
    auto button = event.currentTarget();
    for (std::size_t k = 0; k < m_words.size(); ++k) {
        if (m_words[k] == button) {
            // Sent as unsigned because the root's mediator reads the body with toUint.
            dispatchEvent(platform::core::make<events::MainMenuEvent>(events::MainMenuEvent::SHOW_CONTENTS,
                                                                     static_cast<unsigned>(k)));
            return;
        }
    }
}

void MainMenu::onMarketClick(Event& /*event*/)
{
    platform::net::navigateToURL(platform::net::URLRequest(marketURL()), "_blank");
}

void MainMenu::onInfoClick(Event& /*event*/)
{
    m_infoShowSound->play(0, 0, m_infoShowTransform);
    // Comes before the cover is shown, because resetInfo hides it. It also drops an animation
    // still under way and centres the popup sideways.
    resetInfo();
    m_coverInfo->visible(true);
    m_coverInfo->alpha(0);
    // The menu owns the group and the group owns the callback, so a shared pointer in it would
    // form a cycle that keeps the menu alive.
    std::weak_ptr<MainMenu> weak = self<MainMenu>();
    // On a stage 768 high, a popup of 600 stops at (768 - 600) / 2 = 84. It runs 0.3 seconds
    // longer than the cover's fade, so the group ends with the popup.
    auto popup = Tween::to(m_infoMV, {yOf((VerbalooApp::FORMAT_HEIGHT - m_infoMV->height()) / 2)},
                           {.duration = 1.2, .ease = Ease::QuintOut, .paused = true});
    auto cover = Tween::to(m_coverInfo, {alphaOf(1)}, {.duration = 0.9, .paused = true});
    m_tweenGroup = TweenGroup::parallel({popup, cover}, {.onComplete = [weak] {
                                                             if (auto menu = weak.lock()) {
                                                                 menu->onShowEnd();
                                                             }
                                                         }});
}

// The closing listener is added only once the popup has settled, so neither the tap that opened it
// nor one made during the animation closes it.
void MainMenu::onShowEnd()
{
    stopInfoTween();
    if (auto stage = this->stage()) {
        stage->addEventListener(MouseEvent::CLICK, Function::of(this, &MainMenu::onStageClick));
    }
}

void MainMenu::onStageClick(Event& /*event*/)
{
    m_infoHideSound->play(0, 0, m_infoHideTransform);
    if (auto stage = this->stage()) {
        stage->removeEventListener(MouseEvent::CLICK, Function::of(this, &MainMenu::onStageClick));
    }
    std::weak_ptr<MainMenu> weak = self<MainMenu>();
    auto popup = Tween::to(m_infoMV, {yOf(m_infoStartY)}, {.duration = 0.7, .ease = Ease::QuintIn, .paused = true});
    auto cover = Tween::to(m_coverInfo, {alphaOf(0)}, {.duration = 0.7, .paused = true});
    m_tweenGroup = TweenGroup::parallel({popup, cover}, {.onComplete = [weak] {
                                                             if (auto menu = weak.lock()) {
                                                                 menu->onHideEnd();
                                                             }
                                                         }});
}

void MainMenu::onHideEnd()
{
    // Hides the cover outright; with alpha 0 alone it would still lie over the menu's buttons.
    resetInfo();
}

void MainMenu::stopInfoTween()
{
    if (m_tweenGroup) {
        // This also runs inside the group's own completion callback. Moving the pointer out
        // empties the member first, and the local copy keeps the group alive until stop returns.
        auto group = std::move(m_tweenGroup);
        group->stop();
    }
}

void MainMenu::resetInfo()
{
    stopInfoTween();
    m_coverInfo->visible(false);
    m_infoMV->x((VerbalooApp::FORMAT_WIDTH - m_infoMV->width()) / 2);
}

}  // namespace app::view::menu
