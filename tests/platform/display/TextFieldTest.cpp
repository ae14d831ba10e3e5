/*
 * Sets text, formats and box sizes on a fresh text field for each test, then checks the
 * measurements, line counts and scroll positions the layout gives back. Measurements are mostly
 * compared with bounds or with each other, which leaves room for the exact metrics of the font.
 */
#include "platform/display/TextField.h"

#include "tests/support/display/StageFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace platform::display {
namespace {

using core::make;

class TextFieldTest : public support::StageTest {
protected:
    std::shared_ptr<TextField> field = make<TextField>();
};

TEST_F(TextFieldTest, MeasuresKoreanTextInTheRequestedFont)
{
    field->defaultTextFormat(TextFormat("NanumGothic", 20, 0x333333));
    field->text("가나다");
    double small = field->textWidth();
    EXPECT_GT(small, 40);
    EXPECT_GT(field->textHeight(), 18);
    field->appendText("라마바사");
    // Seven syllables against three should be about 7 / 3 = 2.3 times as wide, so twice is a safe
    // lower bound.
    EXPECT_GT(field->textWidth(), small * 2);
    EXPECT_EQ(field->text(), "가나다라마바사");
    // Length counts characters: these seven syllables take 21 bytes in UTF-8.
    EXPECT_EQ(field->length(), 7);
    // Only the first character grows to 40, which is enough to raise the measured height.
    field->setTextFormat(TextFormat(std::nullopt, 40), 0, 1);
    EXPECT_GT(field->textHeight(), 36);
}

// Boxes wider than the layout holds, set outright or reached through a tiny scale, wrap at its widest line.
TEST_F(TextFieldTest, ABoxWiderThanTheLayoutHoldsWrapsAtItsWidestLine)
{
    field->defaultTextFormat(TextFormat("NanumGothic", 12));
    field->wordWrap(true);
    field->width(400);
    field->text("one two three");
    const double narrow = field->textWidth();
    // The last pair reaches the limit indirectly: 100 / 1e-9 asks for a layout 1e11 wide.
    for (const auto& [scale, width] : {std::pair{1.0, TextField::MaxLayoutWidth + 1}, std::pair{1.0, 1e12},
                                       std::pair{1e-9, 100.0}}) {
        field->scaleX(scale);
        field->width(width);
        EXPECT_EQ(field->numLines(), 1);
        EXPECT_DOUBLE_EQ(field->textWidth(), narrow);
    }
}

TEST_F(TextFieldTest, ScrollsByLines)
{
    field->defaultTextFormat(TextFormat("NanumGothic", 12));
    field->height(40);
    field->text("one\ntwo\nthree\nfour\nfive\nsix");
    EXPECT_EQ(field->numLines(), 6);
    // Six lines with a last scroll position of 4 or 5 mean that two or three lines fit in the box.
    EXPECT_GT(field->maxScrollV(), 3);
    EXPECT_LT(field->maxScrollV(), 6);
    // Positions outside the range are clamped: 100 becomes the maximum, and -3 below becomes 1,
    // the first line.
    field->scrollV(100);
    EXPECT_EQ(field->scrollV(), field->maxScrollV());
    EXPECT_EQ(field->bottomScrollV(), 6);
    field->scrollV(-3);
    EXPECT_EQ(field->scrollV(), 1);
    // Line indexes start at 0 here, unlike scroll positions, so 2 is the third line.
    EXPECT_EQ(field->getLineText(2), "three");
}

TEST_F(TextFieldTest, AutoSizeFollowsTheText)
{
    field->autoSize(TextFieldAutoSize::LEFT);
    field->text("hello");
    // The box keeps a margin of 4 in total around the text, in width as in height.
    EXPECT_NEAR(field->width(), field->textWidth() + 4, 0.01);
    EXPECT_NEAR(field->height(), field->textHeight() + 4, 0.01);
}

TEST_F(TextFieldTest, HtmlTextBecomesFormattedRuns)
{
    field->htmlText("<font color='#ff0000' size='30'>big</font> and <b>bold</b>&amp;<br>next");
    EXPECT_EQ(field->text(), "big and bold&\nnext");
    // Ranges index the plain text and exclude their end: "big" is 0 to 3, "and" 4 to 7, "bold" 8
    // to 12.
    EXPECT_EQ(field->getTextFormat(0, 3).color, 0xFF0000u);
    EXPECT_EQ(field->getTextFormat(0, 3).size, 30.0);
    EXPECT_EQ(field->getTextFormat(8, 12).bold, true);
    EXPECT_EQ(field->getTextFormat(4, 7).bold, false);
}

TEST_F(TextFieldTest, FontListHasTheKoreanFonts)
{
    auto fonts = TextField::fontList();
    EXPECT_TRUE(std::is_sorted(fonts.begin(), fonts.end()));
    EXPECT_NE(std::find(fonts.begin(), fonts.end(), "NanumGothic"), fonts.end());
    EXPECT_NE(std::find(fonts.begin(), fonts.end(), "NanumBarunGothic"), fonts.end());
}

}  // namespace
}  // namespace platform::display
