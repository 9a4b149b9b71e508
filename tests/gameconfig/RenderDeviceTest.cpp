// Picking a renderer in the window resets the detail level and sets which levels are allowed.
#include <gtest/gtest.h>

#include "app/Unit1.h"
#include "support/TestSupport.h"

namespace fw {
namespace {

TEST(RenderChange, ResetsDetailLevelAndAllowsOnlyMaximumForSoftware) {
    struct Case {
        int detailBefore;
        bool othersEnabledBefore;
        int picked;
        bool othersEnabledAfter;
    };
    const Case cases[] = {
        {2, true, 2, false},  // to Software from Game Default
        {3, true, 2, false},  // to Software from Custom
        {0, false, 0, true},  // back from Software to Direct3D
        {0, false, 1, true},  // back from Software to OpenGL
        {1, true, 1, true},   // between the hardware renderers the level is reset too
        {3, true, 0, true},
    };
    test::TestServices services;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "detail " << c.detailBefore << ", renderer " << c.picked);
        TForm1 form(services.Get());
        form.detailgroup.SetItemIndex(c.detailBefore);
        for (size_t i = 1; i <= 3; ++i) form.detailgroup.SetItemEnabled(i, c.othersEnabledBefore);
        form.render.UserSetItemIndex(c.picked);
        form.renderChange();

        EXPECT_EQ(form.detailgroup.ItemIndex(), 0);
        EXPECT_TRUE(form.detailgroup.ItemEnabled(0));
        for (size_t i = 1; i <= 3; ++i) EXPECT_EQ(form.detailgroup.ItemEnabled(i), c.othersEnabledAfter) << i;
        EXPECT_EQ(form.render.ItemIndex(), c.picked);
    }
}

}  // namespace
}  // namespace fw
