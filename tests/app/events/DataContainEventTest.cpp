/*
 * Checks that cloning any of the five app events gives a plain DataContainEvent that keeps type,
 * data and both flags. Code that receives a clone can therefore read its data but cannot cast it
 * back to the specific event class.
 */
#include "app/events/ApplicationEvent.h"
#include "app/events/BottomMenuEvent.h"
#include "app/events/ContentContainerEvent.h"
#include "app/events/ContentSoundEvent.h"
#include "app/events/MainMenuEvent.h"

#include <gtest/gtest.h>

#include <typeinfo>

using app::events::DataContainEvent;
using platform::core::make;
using platform::core::Value;

TEST(DataContainEvent, CopyIsAPlainDataContainEventWithTypeDataAndFlags)
{
    // The payloads differ on purpose: a zero, a number with both flags set, a boolean and two
    // events without data.
    std::shared_ptr<DataContainEvent> events[] = {
        make<app::events::BottomMenuEvent>(app::events::BottomMenuEvent::CONTENT_CHANGE, 0),
        make<app::events::MainMenuEvent>(app::events::MainMenuEvent::SHOW_CONTENTS, 13, true, true),
        make<app::events::ApplicationEvent>(app::events::ApplicationEvent::SET_COVER, true),
        make<app::events::ContentContainerEvent>(app::events::ContentContainerEvent::GO_HOME),
        make<app::events::ContentSoundEvent>(app::events::ContentSoundEvent::BGM_PLAY),
    };
    for (const auto& event : events) {
        SCOPED_TRACE(event->type());
        auto copy = event->clone();
        const auto& copied = *copy;
        // typeid needs a reference to the object to give its dynamic type; applied to the pointer
        // it would name the pointer's type.
        EXPECT_EQ(typeid(copied), typeid(DataContainEvent));
        auto plain = std::dynamic_pointer_cast<DataContainEvent>(copy);
        EXPECT_EQ(plain->type(), event->type());
        EXPECT_EQ(plain->data(), event->data());
        EXPECT_EQ(plain->bubbles(), event->bubbles());
        EXPECT_EQ(plain->cancelable(), event->cancelable());
    }
}

TEST(DataContainEvent, IndexZeroTravelsAsZero)
{
    auto event = make<app::events::BottomMenuEvent>(app::events::BottomMenuEvent::CONTENT_CHANGE, 0);
    auto copy = std::dynamic_pointer_cast<DataContainEvent>(event->clone());
    // Index 0 has to stay a number, because an event without data carries null and the two must
    // remain distinguishable.
    EXPECT_TRUE(copy->data().isNumber());
    EXPECT_EQ(copy->data().toUint(), 0u);
    EXPECT_TRUE(make<app::events::ContentSoundEvent>(app::events::ContentSoundEvent::BGM_PAUSE)->data().isNull());
}
