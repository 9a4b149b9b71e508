// The stand-in's made-up frame rate: a deterministic function of what the game was given, shaped
// so that a reader of a report can see the settings arrived (a higher resolution gives a lower
// figure, the software renderer a much lower one, minimum detail a higher one, a flyby a higher
// one than a botmatch with bots on the same map).
#pragma once

#include <string>

namespace fw::standin {

enum class RunKind { Botmatch, Flyby };

struct RenderSettings {
    std::string renderDevice;   // the active RenderDevice of [Engine.Engine]
    int width = 640;            // FullscreenViewportX
    int height = 480;           // FullscreenViewportY
    std::string textureDetail;  // TextureDetailWorld, e.g. "UltraHigh"
    double drawDistance = 0.5;  // DrawDistanceLOD, 0 to 1
};

// "Direct3D", "OpenGL", "Software"... for a RenderDevice value; the value itself when unknown.
std::string RendererName(const std::string& renderDevice);

double FrameRate(const std::string& map, RunKind kind, int bots, const RenderSettings& settings);

// The figure as the log carries it: two decimals, a point as separator.
std::string FigureText(double frameRate);

}  // namespace fw::standin
