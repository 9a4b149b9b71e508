/*
 * Selects the game's render device by swapping a fixed block of lines after the engine section's
 * heading in the templates held in memory. Nothing is saved here, so the choice reaches only files
 * written from these texts afterwards.
 */
#include "gameconfig/RenderDevice.h"

#include "game/Renderers.h"

namespace fw {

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
// Deleting at the same index pulls the next line up, so five deletes remove five consecutive
// lines; the inserts then step forward to keep the block's order. The old lines are not compared
// with anything, so the template must hold exactly the device block there.
void ReplaceBlock(sys::TextLines& lines, size_t first, const char* const (&block)[kRenderBlockLines]) {
    for (int i = 0; i < kRenderBlockLines; ++i) lines.Delete(first);
    for (int i = 0; i < kRenderBlockLines; ++i) lines.Insert(first + static_cast<size_t>(i), block[i]);
}
}  // namespace

int ApplyRenderBlocks(int renderer, sys::TextLines& maxGame, sys::TextLines& minGame) {
    // Both game templates keep the block at the same place, so the index found in the maximum
    // template serves the minimum one too.
    const int found = maxGame.IndexOf(kEngineSectionLine);
    if (found < 0) return -1;
    const size_t first = static_cast<size_t>(found) + 1;
    // The renderer indexes the table unchecked, so it must be 0 to 2.
    ReplaceBlock(maxGame, first, kRenderBlocks[renderer]);
    if (renderer != kRendererSoftware) ReplaceBlock(minGame, first, kRenderBlocks[renderer]);
    return found;
}

}  // namespace fw
