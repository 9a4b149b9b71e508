// Every control of the main window, created in the order that gives the window its overlap
// and its keyboard order: a control created earlier lies above a later one and comes first on
// Tab.
#pragma once

#include "app/Unit1.h"
#include "sys/Status.h"
#include "ui/Buttons.h"
#include "ui/CheckList.h"
#include "ui/ComboList.h"
#include "ui/Decoration.h"
#include "ui/Edit.h"
#include "ui/Fonts.h"
#include "ui/GradientCaption.h"
#include "ui/ImageList.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/Picture.h"
#include "ui/ProgressBar.h"
#include "ui/RadioGroup.h"

namespace fw::ui {

struct MainControls {
    ImageList ImageList1;

    Panel HidePanel;
    CommandButton RzButton3;
    ProgressBar ProgressBar1;  // made when the first benchmark starts (Binding)
    Label ProgressLine1;
    RadioGroup detailgroup;
    Edit custedit;
    Decoration Shape1;
    ComboList render;
    Edit ut04demopath;
    CommandButton RzButton1;
    CommandButton RzButton2;
    ToolButton RzToolButton2;
    Edit resultspathedit;
    CheckList res;
    CheckList demolist;
    CheckBox custompipa;
    RadioGroup RzRadioGroup1;
    Edit RzNumericEdit1;
    Edit demoedit;
    Picture Image1;
    Label Label1;
    Label Label2;
    Label Label3;
    Label Label5;
    Panel Panel1;
    Label Label4;
    GradientCaption JvGradientCaption1;
    GradientCaption JvGradientCaption2;
    GradientCaption JvGradientCaption3;
    GradientCaption JvGradientCaption4;
    GradientCaption JvGradientCaption5;
    GradientCaption JvGradientCaption6;
    Decoration Bevel1;
    Decoration Bevel2;
};

// Creates the controls on `window`, with the items of the form's lists. When a window cannot be
// made, stops there and fails with "<control's name>: <the system's reason>".
sys::Status CreateMainControls(HWND window, const FormFonts& fonts, const TForm1& form, MainControls& c);

}  // namespace fw::ui
