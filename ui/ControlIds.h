// Stable control IDs of the main window, for the window's own wiring, for tests and for UI
// automation (GetDlgItem / GetDlgCtrlID). A control's ID never changes between versions.
#pragma once

namespace fw::ui {

enum ControlId : int {
    // Banner and header strips
    kIdImage1 = 100,
    kIdJvGradientCaption1 = 101,  // "     Custom Demo  (Disabled in this version)"
    kIdJvGradientCaption2 = 102,  // "Built-in demos"
    kIdJvGradientCaption3 = 103,  // "Render"
    kIdJvGradientCaption4 = 104,  // "Resolution"
    kIdJvGradientCaption5 = 105,  // "Detail Level"
    kIdJvGradientCaption6 = 106,  // "Paths"

    // Demo lists and the custom-demo controls
    kIdDemolist = 200,
    kIdCustompipa = 201,
    kIdRzRadioGroup1 = 210,
    kIdRzRadioGroup1Item0 = 211,  // "Flyby"
    kIdRzRadioGroup1Item1 = 212,  // "Botmach"
    kIdLabel3 = 220,
    kIdRzNumericEdit1 = 221,
    kIdLabel5 = 222,
    kIdDemoedit = 230,
    kIdDemoeditButton = 231,

    // Paths
    kIdLabel2 = 300,
    kIdUt04demopath = 310,
    kIdUt04demopathButton = 311,
    kIdLabel1 = 320,
    kIdRzToolButton2 = 321,
    kIdResultspathedit = 330,
    kIdResultspatheditButton = 331,

    // Render, resolution, detail level
    kIdBevel1 = 400,
    kIdRender = 401,
    kIdBevel2 = 410,
    kIdRes = 411,
    kIdDetailgroup = 420,
    kIdDetailgroupItem0 = 421,  // "Maximum Details"
    kIdDetailgroupItem1 = 422,  // "Minimum Details"
    kIdDetailgroupItem2 = 423,  // "Game Default"
    kIdDetailgroupItem3 = 424,  // "Custom Ini File:"
    kIdShape1 = 430,
    kIdCustedit = 431,
    kIdCusteditButton = 432,

    // Buttons, status line, cover panel
    kIdRzButton1 = 500,  // "Find UT 2004 Demo !"
    kIdRzButton2 = 501,  // "Benchmark !"
    kIdPanel1 = 510,
    kIdLabel4 = 511,
    kIdHidePanel = 520,
    kIdRzButton3 = 521,  // "Cancel Benchmark !"
    kIdProgressBar1 = 522,   // the benchmark's game runs done, below the Cancel button
    kIdProgressLine1 = 523,  // "Pass 2 of 3 (1024 x 768), demo 4 of 10, about 6 min left"

    // Commands of the context menu pop
    kIdMailtome1 = 600,
    kIdSiteLink1 = 601,
};

}  // namespace fw::ui
