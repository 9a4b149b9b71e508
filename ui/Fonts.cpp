/*
 * Chooses the first installed face of kFontFaces and makes a normal and a bold font of it, at a
 * height scaled to the screen's resolution. FaceInstalled has GDI enumerate one face, and
 * NoteFound reports a hit through the pointer passed as LPARAM.
 */
#include "ui/Fonts.h"

namespace fw::ui {

namespace {

int CALLBACK NoteFound(const LOGFONTA*, const TEXTMETRICA*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    // Zero ends the enumeration, as one match is enough.
    return 0;
}

bool FaceInstalled(HDC dc, const char* face) {
    LOGFONTA query{};
    query.lfCharSet = DEFAULT_CHARSET;
    lstrcpynA(query.lfFaceName, face, LF_FACESIZE);
    bool found = false;
    EnumFontFamiliesExA(dc, &query, &NoteFound, reinterpret_cast<LPARAM>(&found), 0);
    return found;
}

HFONT MakeFont(const char* face, int height, int weight) {
    LOGFONTA lf{};
    lf.lfHeight = height;
    lf.lfWeight = weight;
    lf.lfCharSet = DEFAULT_CHARSET;
    lf.lfOutPrecision = OUT_DEFAULT_PRECIS;
    lf.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    lf.lfQuality = DEFAULT_QUALITY;
    lf.lfPitchAndFamily = DEFAULT_PITCH | FF_SWISS;
    lstrcpynA(lf.lfFaceName, face, LF_FACESIZE);
    return CreateFontIndirectA(&lf);
}

}  // namespace

FormFonts::FormFonts() {
    int height = 0;
    {
        // The negative sign asks for character height, without internal leading; a positive one
        // would mean cell height.
        sys::ScopedGetDC screen(nullptr);
        // 8 point is 11 pixels at 96 dots per inch.
        height = -MulDiv(kFontPoints, GetDeviceCaps(screen.get(), LOGPIXELSY), 72);
        // Stays in force when no face is installed, leaving GDI's font mapper to substitute one.
        face_ = kFontFaces[0];
        for (const char* face : kFontFaces) {
            if (FaceInstalled(screen.get(), face)) {
                face_ = face;
                break;
            }
        }
    }
    normal_.reset(MakeFont(face_.c_str(), height, FW_NORMAL));
    bold_.reset(MakeFont(face_.c_str(), height, FW_BOLD));
}

}  // namespace fw::ui
