/*
 * Checks that the container shows one image at a time and lets go of it in two ways: replacing
 * only detaches the old bitmap, while dispose() also frees its pixels.
 */
#include "app/view/components/ImageContainer.h"

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"

#include <gtest/gtest.h>

using app::view::components::ImageContainer;
using platform::core::make;
using platform::display::Bitmap;
using platform::display::BitmapData;

namespace {

std::shared_ptr<Bitmap> snapshot(double x = 0)
{
    auto bitmap = make<Bitmap>(make<BitmapData>(4, 3));
    bitmap->x(x);
    return bitmap;
}

TEST(ImageContainer, ASecondImageReplacesTheFirstAtTheOrigin)
{
    auto holder = make<ImageContainer>();
    auto first = snapshot();
    // Placed off the origin on purpose, so that the zero checked below must come from the
    // container.
    auto second = snapshot(30);
    holder->image(first);
    holder->image(second);
    ASSERT_EQ(holder->numChildren(), 1);
    EXPECT_EQ(holder->getChildAt(0), second);
    EXPECT_EQ(second->x(), 0);
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_FALSE(first->bitmapData()->isDisposed()) << "replacing frees nothing";
}

TEST(ImageContainer, DisposeFreesTheShownPixelsOnceAndThenDoesNothing)
{
    auto holder = make<ImageContainer>();
    holder->dispose();  // nothing shown yet
    auto first = snapshot();
    holder->image(first);
    holder->dispose();
    EXPECT_TRUE(first->bitmapData()->isDisposed());
    EXPECT_EQ(holder->numChildren(), 0);
    EXPECT_EQ(holder->shownImage(), nullptr);
    // The freed image is no longer held, so a second call finds nothing to free.
    EXPECT_NO_THROW(holder->dispose());
    EXPECT_EQ(holder->numChildren(), 0);

    // Disposing does not end the container's use: it takes a new image and leaves its pixels
    // alone.
    auto next = snapshot();
    holder->image(next);
    EXPECT_EQ(holder->getChildAt(0), next);
    EXPECT_FALSE(next->bitmapData()->isDisposed());
}

}  // namespace
