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

// What the game's block says of a run: its lowest, average and highest frame rate, and its
// score, which counts each frame at no less than 1000/80 ms and so never exceeds 80.
struct GameRates {
    double min = 0;
    double avg = 0;
    double max = 0;
    double score = 0;
};
// Made up around a frame rate: the average is the frame rate to two decimals.
GameRates RatesAround(double frameRate);

// The block's second and third lines as the game prints them: "%f / %f / %f fps", "Score = %f".
std::string RatesLine(const GameRates& rates);
std::string ScoreLine(double score);

}  // namespace fw::standin
