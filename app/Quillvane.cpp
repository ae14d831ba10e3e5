/*
 * Sets up an empty container when made, then waits for the stage to paint the background and
 * create the app root inside the container; a resize only repaints.
 */
#include "app/Quillvane.h"

#include "app/VerbalooApp.h"
#include "platform/display/Stage.h"
#include "platform/events/Event.h"

namespace app {

using platform::core::Function;
using platform::events::Event;

void Quillvane::onMade()
{
    Sprite::onMade();
    m_container = platform::core::make<platform::display::Sprite>();
    m_container->name("container");
    addChild(m_container);
    addEventListener(Event::ADDED_TO_STAGE, Function::of(this, &Quillvane::onAddedToStage));
}

void Quillvane::onAddedToStage(Event& /*event*/)
{
    // Heard once, so a second addition to the stage cannot make a second app root.
    removeEventListener(Event::ADDED_TO_STAGE, Function::of(this, &Quillvane::onAddedToStage));
    drawBackground();
    stage()->addEventListener(Event::RESIZE, Function::of(this, &Quillvane::onResize));
    m_game = platform::core::make<VerbalooApp>();
    // The container is already on the stage, so this addition is what starts the app root.
    m_container->addChild(m_game);
}

void Quillvane::onResize(Event& /*event*/)
{
    drawBackground();
}

void Quillvane::drawBackground()
{
    auto stage = this->stage();
    if (!stage) {
        return;
    }
    // The background is drawn beneath the container and never takes a touch.
    graphics().clear();
    graphics().beginFill(0x000000, 1);
    // Takes the larger of the window and full-screen sizes, so a window below full-screen size
    // still gets a full-screen rectangle.
    graphics().drawRect(0, 0, std::max(stage->stageWidth(), stage->fullScreenWidth()),
                        std::max(stage->stageHeight(), stage->fullScreenHeight()));
    graphics().endFill();
    mouseEnabled(false);
}

}  // namespace app
