#include "gameconfig/RenderDevice.h"

#include "app/Unit1.h"
#include "gameconfig/ConfigurationSets.h"

namespace fw {

const char* const kRendererNames[3] = {"Direct3D", "OpenGL", "Software"};

const char* const kRenderBlocks[3][kRenderBlockLines] = {
    {"RenderDevice=D3DDrv.D3DRenderDevice", ";RenderDevice=D3D9Drv.D3D9RenderDevice",
     ";RenderDevice=Engine.NullRenderDevice", ";RenderDevice=OpenGLDrv.OpenGLRenderDevice",
     ";RenderDevice=PixoDrv.PixoRenderDevice"},
    {";RenderDevice=D3DDrv.D3DRenderDevice", ";RenderDevice=D3D9Drv.D3D9RenderDevice",
     ";RenderDevice=Engine.NullRenderDevice", "RenderDevice=OpenGLDrv.OpenGLRenderDevice",
     ";RenderDevice=PixoDrv.PixoRenderDevice"},
    {";RenderDevice=D3DDrv.D3DRenderDevice", ";RenderDevice=D3D9Drv.D3D9RenderDevice",
     ";RenderDevice=Engine.NullRenderDevice", ";RenderDevice=OpenGLDrv.OpenGLRenderDevice",
     "RenderDevice=PixoDrv.PixoRenderDevice"},
};

namespace {
void ReplaceBlock(sys::TextLines& lines, size_t first, const char* const (&block)[kRenderBlockLines]) {
    for (int i = 0; i < kRenderBlockLines; ++i) lines.Delete(first);
    for (int i = 0; i < kRenderBlockLines; ++i) lines.Insert(first + static_cast<size_t>(i), block[i]);
}
}  // namespace

void TForm1::ApplyRenderDevice() {
    const int renderer = render.ItemIndex();
    if (renderer < kRendererDirect3D || renderer > kRendererSoftware) return;

    // Both game templates keep the block at the same place, so the index found in the maximum
    // template serves the minimum one too.
    const int found = state.ReportLines.IndexOf(kEngineSectionLine);
    if (found < 0) return;  // never so for the built-in templates; edit nothing rather than the wrong lines
    state.EngineLineIndex = found;
    const size_t first = static_cast<size_t>(found) + 1;
    ReplaceBlock(state.ReportLines, first, kRenderBlocks[renderer]);
    // The minimum template already selects the software device.
    if (renderer != kRendererSoftware) ReplaceBlock(state.WorkLines, first, kRenderBlocks[renderer]);
    state.RendererName = kRendererNames[renderer];
}

void TForm1::renderChange() {
    const int renderer = render.ItemIndex();
    if (renderer < kRendererDirect3D || renderer > kRendererSoftware) return;
    // Any renderer change starts again from maximum detail; the software renderer offers only that.
    detailgroup.SetItemIndex(kDetailMaximum);
    const bool othersAllowed = renderer != kRendererSoftware;
    for (size_t item = 1; item <= 3; ++item) detailgroup.SetItemEnabled(item, othersAllowed);
}

}  // namespace fw
