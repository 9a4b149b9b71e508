#include "ui/MainControls.h"

#include <utility>

#include "ui/Layout.h"
#include "ui/res/ResourceIds.h"

namespace fw::ui {

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);

HWND ParentOf(HWND window, const LayoutRow& row) {
    return row.parent == 0 ? window : GetDlgItem(window, row.parent);
}

// Why control `id` could not be made: to be called right after its Create failed, before any
// other call replaces the system's last error.
sys::Status CannotCreate(ControlId id) { return sys::LastErrorStatus(Row(id).name); }

}  // namespace

sys::Status CreateMainControls(HWND window, const FormFonts& fonts, const TForm1& form, MainControls& c) {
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

    // The first control that cannot be made ends the work: later ones may sit inside it.
    // Above everything below the banner, so that when shown it covers those controls.
    {
        Panel::Args p;
        p.parent = window;
        p.id = kIdHidePanel;
        p.at = Row(kIdHidePanel).at;
        p.visible = false;
        if (!c.HidePanel.Create(p)) return CannotCreate(kIdHidePanel);
    }
    if (!button(c.RzButton3, kIdRzButton3, bold, kRed, false)) return CannotCreate(kIdRzButton3);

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
        if (!c.detailgroup.Create(g, form.detailgroup.Items())) return CannotCreate(kIdDetailgroup);
    }
    if (!edit(c.custedit, kIdCustedit, plainBox(kIdCusteditButton))) return CannotCreate(kIdCustedit);
    // Below the items and the box inside the group: it hides only the group's frame.
    if (!c.Shape1.Create(c.detailgroup.Hwnd(), kIdShape1, Row(kIdShape1).at, Decoration::Look::WhiteRectangle)) {
        return CannotCreate(kIdShape1);
    }
    {
        ComboList::Args a;
        a.parent = window;
        a.id = kIdRender;
        a.at = Row(kIdRender).at;
        a.font = font;
        a.handCursor = true;
        if (!c.render.Create(a, form.render.Items())) return CannotCreate(kIdRender);
    }
    {
        Edit::Args a = plainBox(kIdUt04demopathButton);
        a.textColor = kRed;
        a.readOnly = true;
        if (!edit(c.ut04demopath, kIdUt04demopath, a)) return CannotCreate(kIdUt04demopath);
    }
    if (!button(c.RzButton1, kIdRzButton1, font, RGB(0, 0, 0), true)) return CannotCreate(kIdRzButton1);
    if (!button(c.RzButton2, kIdRzButton2, bold, kRed, true)) return CannotCreate(kIdRzButton2);
    // Above the results box, whose top row it overlaps.
    if (!c.RzToolButton2.Create(window, kIdRzToolButton2, Row(kIdRzToolButton2).at, Row(kIdRzToolButton2).text,
                                &c.ImageList1, 0)) {
        return CannotCreate(kIdRzToolButton2);
    }
    {
        Edit::Args a = plainBox(kIdResultspatheditButton);
        a.textColor = kRed;
        if (!edit(c.resultspathedit, kIdResultspathedit, a)) return CannotCreate(kIdResultspathedit);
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
        if (!c.res.Create(a, form.res.Items())) return CannotCreate(kIdRes);
        a.id = kIdDemolist;
        a.at = Row(kIdDemolist).at;
        a.columns = 1;
        a.frame = true;
        a.horizontalExtent = kDemolistHorizontalExtent;
        if (!c.demolist.Create(a, form.demolist.Items())) return CannotCreate(kIdDemolist);
    }
    // Sits on its header strip, so above it.
    if (!c.custompipa.Create(window, kIdCustompipa, Row(kIdCustompipa).at, font)) return CannotCreate(kIdCustompipa);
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
        if (!c.RzRadioGroup1.Create(g, {"Flyby", "Botmach"})) return CannotCreate(kIdRzRadioGroup1);
    }
    {
        Edit::Args a = plainBox(0);
        a.alignRight = true;
        if (!edit(c.RzNumericEdit1, kIdRzNumericEdit1, a)) return CannotCreate(kIdRzNumericEdit1);
    }
    {
        Edit::Args a = plainBox(kIdDemoeditButton);
        a.handCursor = true;
        if (!edit(c.demoedit, kIdDemoedit, a)) return CannotCreate(kIdDemoedit);
    }
    if (!c.Image1.Create(window, kIdImage1, Row(kIdImage1).at.left, Row(kIdImage1).at.top, FW_RES_BANNER)) {
        return CannotCreate(kIdImage1);
    }
    if (!label(c.Label1, kIdLabel1, RGB(0, 0, 0), true)) return CannotCreate(kIdLabel1);
    if (!label(c.Label2, kIdLabel2, RGB(0, 0, 0), true)) return CannotCreate(kIdLabel2);
    if (!label(c.Label3, kIdLabel3, RGB(0, 0, 0), false)) return CannotCreate(kIdLabel3);
    if (!label(c.Label5, kIdLabel5, RGB(0, 0, 0), true)) return CannotCreate(kIdLabel5);
    {
        Panel::Args p;
        p.parent = window;
        p.id = kIdPanel1;
        p.at = Row(kIdPanel1).at;
        p.loweredBevel = true;
        if (!c.Panel1.Create(p)) return CannotCreate(kIdPanel1);
    }
    if (!label(c.Label4, kIdLabel4, kRed, true)) return CannotCreate(kIdLabel4);
    // Header strips lie below the controls that overlap them (custompipa, detailgroup) and
    // above the bevels.
    for (auto [strip, id] : {std::pair{&c.JvGradientCaption2, kIdJvGradientCaption2},
                             std::pair{&c.JvGradientCaption1, kIdJvGradientCaption1},
                             std::pair{&c.JvGradientCaption6, kIdJvGradientCaption6},
                             std::pair{&c.JvGradientCaption3, kIdJvGradientCaption3},
                             std::pair{&c.JvGradientCaption4, kIdJvGradientCaption4},
                             std::pair{&c.JvGradientCaption5, kIdJvGradientCaption5}}) {
        if (!caption(*strip, id)) return CannotCreate(id);
    }
    if (!c.Bevel1.Create(window, kIdBevel1, Row(kIdBevel1).at, Decoration::Look::BottomLine)) {
        return CannotCreate(kIdBevel1);
    }
    if (!c.Bevel2.Create(window, kIdBevel2, Row(kIdBevel2).at, Decoration::Look::BottomLine)) {
        return CannotCreate(kIdBevel2);
    }

    // Never changed by anyone.
    c.RzRadioGroup1.SetEnabled(false);
    for (size_t i = 0; i < c.RzRadioGroup1.Count(); ++i) c.RzRadioGroup1.SetItemEnabled(i, false);
    c.RzNumericEdit1.SetUsable(false);
    return sys::Status::Ok();
}

}  // namespace fw::ui
