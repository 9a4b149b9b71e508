/*
 * Builds a table of callbacks that each forward to the method of the same name on one form. The
 * table holds only a pointer to the form, so the form must outlive it and its copies.
 */
#include "ui/FormHandlers.h"

namespace fw::ui {

FormHandlers FormHandlers::Of(TForm1& form) {
    FormHandlers h;
    // Captured by value: a reference to this local would dangle once Of returns.
    TForm1* f = &form;
    h.FormCreate = [f] { f->FormCreate(); };
    h.FormClose = [f] { f->FormClose(); };
    h.Button1Click = [f] { f->Button1Click(); };
    h.Button2Click = [f] { f->Button2Click(); };
    h.RzButton3Click = [f] { f->RzButton3Click(); };
    h.renderChange = [f] { f->renderChange(); };
    h.ut04demopathButtonClick = [f] { f->ut04demopathButtonClick(); };
    h.custeditButtonClick = [f] { f->custeditButtonClick(); };
    h.demoeditButtonClick = [f] { f->demoeditButtonClick(); };
    h.resultspatheditButtonClick = [f] { f->resultspatheditButtonClick(); };
    h.RzToolButton2Click = [f] { f->RzToolButton2Click(); };
    h.Mailtome1Click = [f] { f->Mailtome1Click(); };
    h.SiteLink1Click = [f] { f->SiteLink1Click(); };
    return h;
}

}  // namespace fw::ui
