// The form's handlers that the window's events run, gathered in one table so that the wiring
// of every event reads in one place (and a test can watch which handler an event runs).
#pragma once

#include <functional>

#include "app/Unit1.h"

namespace fw::ui {

struct FormHandlers {
    std::function<void()> FormCreate;
    std::function<void()> FormClose;
    std::function<void()> Button1Click;    // RzButton1 "Find UT 2004 Demo !"
    std::function<void()> Button2Click;    // RzButton2 "Benchmark !"
    std::function<void()> RzButton3Click;  // "Cancel Benchmark !"
    std::function<void()> renderChange;    // the user chose a renderer
    std::function<void()> ut04demopathButtonClick;
    std::function<void()> custeditButtonClick;
    std::function<void()> demoeditButtonClick;
    std::function<void()> resultspatheditButtonClick;
    std::function<void()> RzToolButton2Click;
    std::function<void()> Mailtome1Click;
    std::function<void()> SiteLink1Click;

    // The form's own handlers.
    static FormHandlers Of(TForm1& form);
};

}  // namespace fw::ui
