#include "ui/MainControls.h"

#include <functional>
#include <utility>

#include "ui/Dpi.h"
#include "ui/Layout.h"
#include "ui/res/ResourceIds.h"

namespace fw::ui {

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlack = RGB(0, 0, 0);

HWND ParentOf(HWND window, const LayoutRow& row) {
    return row.parent == 0 ? window : GetDlgItem(window, row.parent);
}

// Why control `id` could not be made: to be called right after its Create failed, before any
// other call replaces the system's last error.
sys::Status CannotCreate(ControlId id) { return sys::LastErrorStatus(Row(id).name); }

// Makes each kind of control from its row of the layout table; true when it was made.
class ControlMaker {
public:
    ControlMaker(HWND window, const FormFonts& fonts, const TForm1& form, MainControls& c)
        : window_(window), font_(fonts.Normal()), bold_(fonts.Bold()), form_(form), c_(c) {}

    bool Edit(ui::Edit& box, ControlId id, ui::Edit::Args args) const {
        const LayoutRow& row = Row(id);
        args.parent = ParentOf(window_, row);
        args.id = id;
        args.at = Scaled(row.at);
        args.font = font_;
        args.text = row.text;
        return box.Create(args) != nullptr;
    }
    // A box with a picker button beside it (none for 0).
    static ui::Edit::Args Box(int buttonId, COLORREF textColor = kBlack) {
        ui::Edit::Args a;
        a.buttonId = buttonId;
        a.textColor = textColor;
        return a;
    }
    bool Caption(GradientCaption& strip, ControlId id) const {
        const LayoutRow& row = Row(id);
        return strip.Create(window_, id, Scaled(row.at), row.text, bold_) != nullptr;
    }
    // A label sizes itself to its text, or has a fixed size and wraps its words.
    bool Label(ui::Label& text, ControlId id, COLORREF color, bool autoSize) const {
        const LayoutRow& row = Row(id);
        ui::Label::Args args;
        args.color = color;
        args.autoSize = autoSize;
        args.wordWrap = !autoSize;
        args.parent = ParentOf(window_, row);
        args.id = id;
        args.at = Scaled(row.at);
        args.text = row.text;
        args.font = font_;
        return text.Create(args) != nullptr;
    }
    bool Button(CommandButton& b, ControlId id, bool bold, COLORREF color, bool handCursor) const {
        const LayoutRow& row = Row(id);
        CommandButton::Args args;
        args.font = bold ? bold_ : font_;
        args.textColor = color;
        args.handCursor = handCursor;
        args.parent = ParentOf(window_, row);
        args.id = id;
        args.at = Scaled(row.at);
        args.text = row.text;
        return b.Create(args) != nullptr;
    }
    bool Panel(ui::Panel& panel, ControlId id, bool visible, bool loweredBevel) const {
        ui::Panel::Args p;
        p.parent = window_;
        p.id = id;
        p.at = Scaled(Row(id).at);
        p.visible = visible;
        p.loweredBevel = loweredBevel;
        return panel.Create(p) != nullptr;
    }
    bool Decoration(ui::Decoration& d, HWND parent, ControlId id, ui::Decoration::Look look) const {
        return d.Create(parent, id, Scaled(Row(id).at), look) != nullptr;
    }
    bool DetailGroup() const {
        RadioGroup::Args g;
        g.parent = window_;
        g.id = kIdDetailgroup;
        g.firstItemId = kIdDetailgroupItem0;
        g.at = Scaled(Row(kIdDetailgroup).at);
        g.font = font_;
        g.itemLeft = Scaled(kDetailItemLeft);
        g.itemTop = Scaled(kDetailItemTop);
        g.itemHeight = Scaled(kRadioItemHeight);
        g.itemSpacing = Scaled(kDetailItemSpacing);
        g.itemWidth = g.at.width - Scaled(kDetailItemLeft + 8);
        return c_.detailgroup.Create(g, form_.detailgroup.Items()) != nullptr;
    }
    bool Render() const {
        ComboList::Args a;
        a.parent = window_;
        a.id = kIdRender;
        a.at = Scaled(Row(kIdRender).at);
        a.font = font_;
        a.handCursor = true;
        return c_.render.Create(a, form_.render.Items()) != nullptr;
    }
    bool ToolButton() const {
        return c_.RzToolButton2.Create(window_, kIdRzToolButton2, Scaled(Row(kIdRzToolButton2).at), Row(kIdRzToolButton2).text,
                                       &c_.ImageList1, 0) != nullptr;
    }
    bool ResolutionList() const { return c_.res.Create(ListArgs(kIdRes, 2, false), form_.res.Items()) != nullptr; }
    bool DemoList() const {
        CheckList::Args a = ListArgs(kIdDemolist, 1, true);
        a.horizontalExtent = Scaled(kDemolistHorizontalExtent);
        return c_.demolist.Create(a, form_.demolist.Items()) != nullptr;
    }
    bool CustomDemoTick() const {
        return c_.custompipa.Create(window_, kIdCustompipa, Scaled(Row(kIdCustompipa).at), font_) != nullptr;
    }
    // The demo-kind group: shown, never used.
    bool DemoKindGroup() const {
        RadioGroup::Args g;
        g.parent = window_;
        g.id = kIdRzRadioGroup1;
        g.firstItemId = kIdRzRadioGroup1Item0;
        g.at = Scaled(Row(kIdRzRadioGroup1).at);
        g.caption = Row(kIdRzRadioGroup1).text;
        g.font = font_;
        // The items start 22, 5 from the top left of the area below the caption.
        g.itemLeft = Scaled(22);
        g.itemTop = Scaled(5 + 13);
        g.itemHeight = Scaled(kRadioItemHeight);
        g.itemSpacing = Scaled(2);
        g.itemWidth = (g.at.width - g.itemLeft) / 2;
        g.columns = 2;
        return c_.RzRadioGroup1.Create(g, {"Flyby", "Botmach"}) != nullptr;
    }
    bool Banner() const {
        const Placement at = Scaled(Row(kIdImage1).at);
        return c_.Image1.Create(window_, kIdImage1, at.left, at.top, FW_RES_BANNER) != nullptr;
    }

private:
    CheckList::Args ListArgs(ControlId id, int columns, bool frame) const {
        CheckList::Args a;
        a.parent = window_;
        a.id = id;
        a.at = Scaled(Row(id).at);
        a.font = font_;
        a.itemHeight = Scaled(kListItemHeight);
        a.columns = columns;
        a.frame = frame;
        return a;
    }

    HWND window_;
    HFONT font_;
    HFONT bold_;
    const TForm1& form_;
    MainControls& c_;
};

}  // namespace

sys::Status CreateMainControls(HWND window, const FormFonts& fonts, const TForm1& form, MainControls& c) {
    c.ImageList1.Load(FW_RES_GLYPH);
    const ControlMaker m(window, fonts, form, c);
    auto box = [](int buttonId, COLORREF color, void (*more)(Edit::Args&)) {
        Edit::Args a = ControlMaker::Box(buttonId, color);
        if (more != nullptr) more(a);
        return a;
    };

    // In the order they are made: the first control lies above the later ones and comes first
    // on Tab. The first one that cannot be made ends the work: later ones may sit inside it.
    const std::pair<ControlId, std::function<bool()>> steps[] = {
        // Above everything below the banner, so that when shown it covers those controls.
        {kIdHidePanel, [&] { return m.Panel(c.HidePanel, kIdHidePanel, false, false); }},
        {kIdRzButton3, [&] { return m.Button(c.RzButton3, kIdRzButton3, true, kRed, false); }},
        {kIdProgressLine1, [&] {
             if (!m.Label(c.ProgressLine1, kIdProgressLine1, kBlack, false)) return false;
             c.ProgressLine1.SetVisible(false);
             return true;
         }},
        // The rest in keyboard order first, then what takes no focus.
        {kIdDetailgroup, [&] { return m.DetailGroup(); }},
        {kIdCustedit, [&] { return m.Edit(c.custedit, kIdCustedit, ControlMaker::Box(kIdCusteditButton)); }},
        // Below the items and the box inside the group: it hides only the group's frame.
        {kIdShape1,
         [&] { return m.Decoration(c.Shape1, c.detailgroup.Hwnd(), kIdShape1, Decoration::Look::WhiteRectangle); }},
        {kIdRender, [&] { return m.Render(); }},
        {kIdUt04demopath, [&] {
             return m.Edit(c.ut04demopath, kIdUt04demopath,
                           box(kIdUt04demopathButton, kRed, [](Edit::Args& a) { a.readOnly = true; }));
         }},
        {kIdRzButton1, [&] { return m.Button(c.RzButton1, kIdRzButton1, false, kBlack, true); }},
        {kIdRzButton2, [&] { return m.Button(c.RzButton2, kIdRzButton2, true, kRed, true); }},
        // Above the results box, whose top row it overlaps.
        {kIdRzToolButton2, [&] { return m.ToolButton(); }},
        {kIdResultspathedit, [&] {
             return m.Edit(c.resultspathedit, kIdResultspathedit, ControlMaker::Box(kIdResultspatheditButton, kRed));
         }},
        {kIdRes, [&] { return m.ResolutionList(); }},
        {kIdDemolist, [&] { return m.DemoList(); }},
        // Sits on its header strip, so above it.
        {kIdCustompipa, [&] { return m.CustomDemoTick(); }},
        {kIdRzRadioGroup1, [&] { return m.DemoKindGroup(); }},
        {kIdRzNumericEdit1, [&] {
             return m.Edit(c.RzNumericEdit1, kIdRzNumericEdit1,
                           box(0, kBlack, [](Edit::Args& a) { a.alignRight = true; }));
         }},
        {kIdDemoedit, [&] {
             return m.Edit(c.demoedit, kIdDemoedit,
                           box(kIdDemoeditButton, kBlack, [](Edit::Args& a) { a.handCursor = true; }));
         }},
        {kIdImage1, [&] { return m.Banner(); }},
        {kIdLabel1, [&] { return m.Label(c.Label1, kIdLabel1, kBlack, true); }},
        {kIdLabel2, [&] { return m.Label(c.Label2, kIdLabel2, kBlack, true); }},
        {kIdLabel3, [&] { return m.Label(c.Label3, kIdLabel3, kBlack, false); }},
        {kIdLabel5, [&] { return m.Label(c.Label5, kIdLabel5, kBlack, true); }},
        {kIdPanel1, [&] { return m.Panel(c.Panel1, kIdPanel1, true, true); }},
        {kIdLabel4, [&] { return m.Label(c.Label4, kIdLabel4, kRed, true); }},
        // Header strips lie below the controls that overlap them (custompipa, detailgroup) and
        // above the bevels.
        {kIdJvGradientCaption2, [&] { return m.Caption(c.JvGradientCaption2, kIdJvGradientCaption2); }},
        {kIdJvGradientCaption1, [&] { return m.Caption(c.JvGradientCaption1, kIdJvGradientCaption1); }},
        {kIdJvGradientCaption6, [&] { return m.Caption(c.JvGradientCaption6, kIdJvGradientCaption6); }},
        {kIdJvGradientCaption3, [&] { return m.Caption(c.JvGradientCaption3, kIdJvGradientCaption3); }},
        {kIdJvGradientCaption4, [&] { return m.Caption(c.JvGradientCaption4, kIdJvGradientCaption4); }},
        {kIdJvGradientCaption5, [&] { return m.Caption(c.JvGradientCaption5, kIdJvGradientCaption5); }},
        {kIdBevel1, [&] { return m.Decoration(c.Bevel1, window, kIdBevel1, Decoration::Look::BottomLine); }},
        {kIdBevel2, [&] { return m.Decoration(c.Bevel2, window, kIdBevel2, Decoration::Look::BottomLine); }},
    };
    for (const auto& [id, make] : steps) {
        if (!make()) return CannotCreate(id);
    }

    // Never changed by anyone.
    c.RzRadioGroup1.SetEnabled(false);
    for (size_t i = 0; i < c.RzRadioGroup1.Count(); ++i) c.RzRadioGroup1.SetItemEnabled(i, false);
    c.RzNumericEdit1.SetUsable(false);
    return sys::Status::Ok();
}

}  // namespace fw::ui
