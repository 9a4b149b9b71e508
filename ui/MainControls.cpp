#include "ui/MainControls.h"

#include "ui/Layout.h"
#include "ui/res/ResourceIds.h"

namespace fw::ui {

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);

HWND ParentOf(HWND window, const LayoutRow& row) {
    return row.parent == 0 ? window : GetDlgItem(window, row.parent);
}

}  // namespace

bool CreateMainControls(HWND window, const FormFonts& fonts, const TForm1& form, MainControls& c) {
    const HFONT font = fonts.Normal();
    const HFONT bold = fonts.Bold();
    c.ImageList1.Load(FW_RES_GLYPH);

    auto plainBox = [](int buttonId) {
        Edit::Args a;
        a.buttonId = buttonId;
        return a;
    };
    auto edit = [&](Edit& box, ControlId id, Edit::Args args) {
        const LayoutRow& row = Row(id);
        args.parent = ParentOf(window, row);
        args.id = id;
        args.at = row.at;
        args.font = font;
        args.text = row.text;
        return box.Create(args) != nullptr;
    };
    auto caption = [&](GradientCaption& strip, ControlId id) {
        const LayoutRow& row = Row(id);
        return strip.Create(window, id, row.at, row.text, bold) != nullptr;
    };
    // A label sizes itself to its text, or has a fixed size and wraps its words.
    auto label = [&](Label& text, ControlId id, COLORREF color, bool autoSize) {
        const LayoutRow& row = Row(id);
        Label::Args args;
        args.color = color;
        args.autoSize = autoSize;
        args.wordWrap = !autoSize;
        args.parent = ParentOf(window, row);
        args.id = id;
        args.at = row.at;
        args.text = row.text;
        args.font = font;
        return text.Create(args) != nullptr;
    };
    auto button = [&](CommandButton& b, ControlId id, HFONT face, COLORREF color, bool handCursor) {
        const LayoutRow& row = Row(id);
        CommandButton::Args args;
        args.font = face;
        args.textColor = color;
        args.handCursor = handCursor;
        args.parent = ParentOf(window, row);
        args.id = id;
        args.at = row.at;
        args.text = row.text;
        return b.Create(args) != nullptr;
    };

    bool ok = true;
    // Above everything below the banner, so that when shown it covers those controls.
    {
        Panel::Args p;
        p.parent = window;
        p.id = kIdHidePanel;
        p.at = Row(kIdHidePanel).at;
        p.visible = false;
        ok &= c.HidePanel.Create(p) != nullptr;
    }
    ok &= button(c.RzButton3, kIdRzButton3, bold, kRed, false);

    // The rest in keyboard order first, then what takes no focus.
    {
        RadioGroup::Args g;
        g.parent = window;
        g.id = kIdDetailgroup;
        g.firstItemId = kIdDetailgroupItem0;
        g.at = Row(kIdDetailgroup).at;
        g.font = font;
        g.itemLeft = kDetailItemLeft;
        g.itemTop = kDetailItemTop;
        g.itemHeight = kRadioItemHeight;
        g.itemSpacing = kDetailItemSpacing;
        g.itemWidth = g.at.width - kDetailItemLeft - 8;
        ok &= c.detailgroup.Create(g, form.detailgroup.Items()) != nullptr;
    }
    ok &= edit(c.custedit, kIdCustedit, plainBox(kIdCusteditButton));
    // Below the items and the box inside the group: it hides only the group's frame.
    ok &= c.Shape1.Create(c.detailgroup.Hwnd(), kIdShape1, Row(kIdShape1).at, Decoration::Look::WhiteRectangle) !=
          nullptr;
    {
        ComboList::Args a;
        a.parent = window;
        a.id = kIdRender;
        a.at = Row(kIdRender).at;
        a.font = font;
        a.handCursor = true;
        ok &= c.render.Create(a, form.render.Items()) != nullptr;
    }
    {
        Edit::Args a = plainBox(kIdUt04demopathButton);
        a.textColor = kRed;
        a.readOnly = true;
        ok &= edit(c.ut04demopath, kIdUt04demopath, a);
    }
    ok &= button(c.RzButton1, kIdRzButton1, font, RGB(0, 0, 0), true);
    ok &= button(c.RzButton2, kIdRzButton2, bold, kRed, true);
    // Above the results box, whose top row it overlaps.
    ok &= c.RzToolButton2.Create(window, kIdRzToolButton2, Row(kIdRzToolButton2).at, Row(kIdRzToolButton2).text,
                                 &c.ImageList1, 0) != nullptr;
    {
        Edit::Args a = plainBox(kIdResultspatheditButton);
        a.textColor = kRed;
        ok &= edit(c.resultspathedit, kIdResultspathedit, a);
    }
    {
        CheckList::Args a;
        a.parent = window;
        a.id = kIdRes;
        a.at = Row(kIdRes).at;
        a.font = font;
        a.itemHeight = kListItemHeight;
        a.columns = 2;
        a.frame = false;
        ok &= c.res.Create(a, form.res.Items()) != nullptr;
        a.id = kIdDemolist;
        a.at = Row(kIdDemolist).at;
        a.columns = 1;
        a.frame = true;
        a.horizontalExtent = kDemolistHorizontalExtent;
        ok &= c.demolist.Create(a, form.demolist.Items()) != nullptr;
    }
    // Sits on its header strip, so above it.
    ok &= c.custompipa.Create(window, kIdCustompipa, Row(kIdCustompipa).at, font) != nullptr;
    {
        RadioGroup::Args g;
        g.parent = window;
        g.id = kIdRzRadioGroup1;
        g.firstItemId = kIdRzRadioGroup1Item0;
        g.at = Row(kIdRzRadioGroup1).at;
        g.caption = Row(kIdRzRadioGroup1).text;
        g.font = font;
        // The items start 22, 5 from the top left of the area below the caption.
        g.itemLeft = 22;
        g.itemTop = 5 + 13;
        g.itemHeight = kRadioItemHeight;
        g.itemSpacing = 2;
        g.itemWidth = (g.at.width - g.itemLeft) / 2;
        g.columns = 2;
        ok &= c.RzRadioGroup1.Create(g, {"Flyby", "Botmach"}) != nullptr;
    }
    {
        Edit::Args a = plainBox(0);
        a.alignRight = true;
        ok &= edit(c.RzNumericEdit1, kIdRzNumericEdit1, a);
    }
    {
        Edit::Args a = plainBox(kIdDemoeditButton);
        a.handCursor = true;
        ok &= edit(c.demoedit, kIdDemoedit, a);
    }
    ok &= c.Image1.Create(window, kIdImage1, Row(kIdImage1).at.left, Row(kIdImage1).at.top, FW_RES_BANNER) != nullptr;
    ok &= label(c.Label1, kIdLabel1, RGB(0, 0, 0), true);
    ok &= label(c.Label2, kIdLabel2, RGB(0, 0, 0), true);
    ok &= label(c.Label3, kIdLabel3, RGB(0, 0, 0), false);
    ok &= label(c.Label5, kIdLabel5, RGB(0, 0, 0), true);
    {
        Panel::Args p;
        p.parent = window;
        p.id = kIdPanel1;
        p.at = Row(kIdPanel1).at;
        p.loweredBevel = true;
        ok &= c.Panel1.Create(p) != nullptr;
    }
    ok &= label(c.Label4, kIdLabel4, kRed, true);
    // Header strips lie below the controls that overlap them (custompipa, detailgroup) and
    // above the bevels.
    ok &= caption(c.JvGradientCaption2, kIdJvGradientCaption2);
    ok &= caption(c.JvGradientCaption1, kIdJvGradientCaption1);
    ok &= caption(c.JvGradientCaption6, kIdJvGradientCaption6);
    ok &= caption(c.JvGradientCaption3, kIdJvGradientCaption3);
    ok &= caption(c.JvGradientCaption4, kIdJvGradientCaption4);
    ok &= caption(c.JvGradientCaption5, kIdJvGradientCaption5);
    ok &= c.Bevel1.Create(window, kIdBevel1, Row(kIdBevel1).at, Decoration::Look::BottomLine) != nullptr;
    ok &= c.Bevel2.Create(window, kIdBevel2, Row(kIdBevel2).at, Decoration::Look::BottomLine) != nullptr;

    // Never changed by anyone.
    c.RzRadioGroup1.SetEnabled(false);
    for (size_t i = 0; i < c.RzRadioGroup1.Count(); ++i) c.RzRadioGroup1.SetItemEnabled(i, false);
    c.RzNumericEdit1.SetUsable(false);
    return ok;
}

}  // namespace fw::ui
