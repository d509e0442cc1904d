/*
 * Checks that a wait box is painted over its owner during construction, and that the owner's next
 * repaint after its destruction removes it.
 */
#include "support/WaitBox.h"

#include "tests/harness/Harness.h"
#include "tests/support/Canvas.h"

namespace {

using testing::FieldsAre;

constexpr COLORREF kBlack = RGB(0, 0, 0);

TEST(WaitBox, IsOnTheScreenAtOnceAndGoesWithTheOwnersNextRepaint)
{
    Canvas owner(500, 300);
    {
        const CWaitBox box(owner, IDS_GENERATING_KEYS);
        // The box is 400 x 128 and centred: (500 - 400) / 2 = 50 and (300 - 128) / 2 = 86. Its
        // frame is one pixel wide.
        EXPECT_THAT(owner.Extent(kBlack), FieldsAre(50, 86, 450, 214));
        EXPECT_THAT(owner.Extent(GetSysColor(COLOR_INFOBK)), FieldsAre(51, 87, 449, 213));
    }
    owner.Repaint();
    EXPECT_THAT(owner.Extent(kBlack), FieldsAre(0, 0, 0, 0));
}

TEST(WaitBox, SticksOutOfANarrowOwner)
{
    Canvas owner(200, 300);
    const CWaitBox box(owner, 0);
    // Centring puts the left edge at -100, so only columns 0 to 200 show.
    EXPECT_THAT(owner.Extent(GetSysColor(COLOR_INFOBK)), FieldsAre(0, 87, 200, 213));
}

} // namespace
