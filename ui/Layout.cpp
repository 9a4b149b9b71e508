/*
 * Keeps the fixed table of control placements and finds a row by its id. The creation code in
 * MainControls passes the positions through Scaled, so the numbers here are unscaled. Row order
 * affects neither overlap nor Tab order, which follow the order of creation. A row's name also
 * begins the error message when its control cannot be made.
 */
#include "ui/Layout.h"

#include <cstdlib>

namespace fw::ui {

namespace {

// A child's position counts from its parent: custedit at top 125 inside detailgroup at 347 lies
// 472 below the top of the client area. A parent must sit directly on the window, because
// GetDlgItem searches only direct children.
const LayoutRow kRows[] = {
    {kIdImage1, "Image1", 0, {81, 8, 0, 0}, ""},
    {kIdJvGradientCaption2, "JvGradientCaption2", 0, {8, 125, 287, 30}, "Built-in demos"},
    {kIdDemolist, "demolist", 0, {16, 160, 273, 89}, ""},
    {kIdJvGradientCaption1, "JvGradientCaption1", 0, {8, 267, 287, 30}, "     Custom Demo  (Disabled in this version)"},
    {kIdCustompipa, "custompipa", 0, {20, 275, 13, 13}, ""},
    {kIdRzRadioGroup1, "RzRadioGroup1", 0, {16, 310, 161, 49}, " Load custom demo "},
    {kIdLabel3, "Label3", 0, {187, 308, 69, 13}, "Demo duration"},
    {kIdRzNumericEdit1, "RzNumericEdit1", 0, {192, 337, 65, 21}, "0"},
    {kIdLabel5, "Label5", 0, {16, 368, 0, 0}, "Custom demo path:"},
    {kIdDemoedit, "demoedit", 0, {16, 382, 273, 21}, ""},
    {kIdJvGradientCaption6, "JvGradientCaption6", 0, {8, 420, 287, 30}, "Paths"},
    {kIdLabel2, "Label2", 0, {16, 457, 0, 0}, "Unreal Tournament 2004 Demo path:"},
    {kIdUt04demopath, "ut04demopath", 0, {16, 472, 273, 21}, ""},
    {kIdLabel1, "Label1", 0, {16, 507, 0, 0}, "Results path:"},
    {kIdRzToolButton2, "RzToolButton2", 0, {267, 501, 22, 22}, kRzToolButton2Name},
    {kIdResultspathedit, "resultspathedit", 0, {16, 522, 273, 21}, ""},
    {kIdJvGradientCaption3, "JvGradientCaption3", 0, {320, 125, 209, 30}, "Render"},
    {kIdBevel1, "Bevel1", 0, {320, 150, 217, 47}, ""},
    {kIdRender, "render", 0, {360, 164, 137, 21}, ""},
    {kIdJvGradientCaption4, "JvGradientCaption4", 0, {320, 213, 209, 30}, "Resolution"},
    {kIdBevel2, "Bevel2", 0, {320, 230, 217, 79}, ""},
    {kIdRes, "res", 0, {320, 248, 209, 57}, ""},
    {kIdJvGradientCaption5, "JvGradientCaption5", 0, {320, 325, 209, 30}, "Detail Level"},
    {kIdDetailgroup, "detailgroup", 0, {320, 347, 217, 153}, ""},
    {kIdShape1, "Shape1", kIdDetailgroup, {0, 0, 217, 151}, ""},
    {kIdCustedit, "custedit", kIdDetailgroup, {0, 125, 217, 21}, ""},
    {kIdRzButton1, "RzButton1", 0, {344, 519, 177, 25}, "Find UT 2004 Demo !"},
    {kIdRzButton2, "RzButton2", 0, {37, 560, 483, 25}, "Benchmark !"},
    {kIdPanel1, "Panel1", 0, {0, 597, 557, 25}, ""},
    {kIdLabel4, "Label4", kIdPanel1, {8, 6, 0, 0}, ""},
    {kIdHidePanel, "HidePanel", 0, {0, 120, 557, 473}, ""},
    {kIdRzButton3, "RzButton3", kIdHidePanel, {198, 294, 161, 33}, "Cancel Benchmark !"},
    // Below the Cancel button, which stays where it was.
    {kIdProgressBar1, "ProgressBar1", kIdHidePanel, {78, 349, 401, 18}, ""},
    {kIdProgressLine1, "ProgressLine1", kIdHidePanel, {78, 375, 401, 16}, ""},
};

}  // namespace

const LayoutRow& Row(ControlId id) {
    // The first match wins, so a second row with the same id would never be found. The returned
    // reference points into the static table and stays valid for the whole run.
    for (const LayoutRow& row : kRows) {
        if (row.id == id) return row;
    }
    // Every control has a row; a missing one is a programming error caught at the first start.
    std::abort();
}

}  // namespace fw::ui
