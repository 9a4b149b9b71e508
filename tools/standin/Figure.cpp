#include "Figure.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "CommandLine.h"

namespace fw::standin {

namespace {

struct Renderer {
    const char* device;
    const char* name;
    double speed;             // relative to Direct3D
    double resolutionWeight;  // how strongly the pixel count tells
};

// The software renderer draws every pixel on the processor, hence its weight near 1.
constexpr Renderer kRenderers[] = {
    {"D3DDrv.D3DRenderDevice", "Direct3D", 1.00, 0.55},
    {"D3D9Drv.D3D9RenderDevice", "Direct3D 9", 1.04, 0.55},
    {"OpenGLDrv.OpenGLRenderDevice", "OpenGL", 0.88, 0.60},
    {"PixoDrv.PixoRenderDevice", "Software", 0.16, 0.90},
    {"Engine.NullRenderDevice", "Null", 6.00, 0.05},
};
// The empty name marks the fallback: RendererName sees it and returns the device text itself.
constexpr Renderer kUnknownRenderer = {"", "", 0.75, 0.60};

const Renderer& FindRenderer(const std::string& device) {
    for (const Renderer& r : kRenderers) {
        if (EqualsNoCase(device, r.device)) return r;
    }
    return kUnknownRenderer;
}

struct MapBase {
    const char* map;
    double frameRate;  // with no bots at 1024x768, Direct3D, high detail
};

constexpr MapBase kMaps[] = {
    {"ctf-bridgeoffate", 62.0}, {"br-colossus", 55.0}, {"as-convoy", 50.0},
    {"dm-rankin", 71.0},        {"ons-torlan", 47.0},
};

struct TextureLevel {
    const char* name;
    double speed;
};

constexpr TextureLevel kTextureLevels[] = {
    {"UltraLow", 1.30}, {"VeryLow", 1.26}, {"Low", 1.21},      {"Lower", 1.16},     {"Normal", 1.10},
    {"Higher", 1.06},   {"High", 1.03},    {"VeryHigh", 1.01}, {"UltraHigh", 0.97},
};

uint32_t Hash(const std::string& text) {
    uint32_t h = 2166136261u;
    for (char c : text) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return h;
}

double MapBaseRate(const std::string& map) {
    for (const MapBase& m : kMaps) {
        if (EqualsNoCase(map, m.map)) return m.frameRate;
    }
    // Gives 40 to 69. Lower-casing first keeps the rate the same whatever the letter case of the
    // map name.
    return 40.0 + Hash(ToLower(map)) % 30;
}

double TextureSpeed(const std::string& level) {
    for (const TextureLevel& t : kTextureLevels) {
        if (EqualsNoCase(level, t.name)) return t.speed;
    }
    return 1.0;
}

}  // namespace

std::string RendererName(const std::string& renderDevice) {
    const Renderer& r = FindRenderer(renderDevice);
    return r.name[0] ? r.name : renderDevice;
}

double FrameRate(const std::string& map, RunKind kind, int bots, const RenderSettings& settings) {
    const Renderer& renderer = FindRenderer(settings.renderDevice);
    double rate = MapBaseRate(map);
    // Ten bots divide the rate by 1.1; a negative count is treated as none. A flyby ignores the
    // count.
    rate *= kind == RunKind::Flyby ? 1.45 : 1.0 / (1.0 + 0.01 * std::max(bots, 0));
    // Multiplying as double avoids integer overflow, and the floor of 1 keeps the division below
    // defined for a zero width.
    double pixels = std::max(1.0, static_cast<double>(settings.width) * std::max(settings.height, 1));
    // Four times the pixels of 1024x768 at weight 0.55 leaves 0.25^0.55, about 0.47 of the rate;
    // at weight 0.90 about 0.29.
    rate *= std::pow(1024.0 * 768.0 / pixels, renderer.resolutionWeight);
    rate *= renderer.speed;
    rate *= TextureSpeed(settings.textureDetail);
    rate *= 1.12 - 0.14 * std::clamp(settings.drawDistance, 0.0, 1.0);
    // A little spread of its own per setting, so the figures do not look computed; small enough
    // that none of the orderings above can turn round.
    std::string key = ToLower(map) + (kind == RunKind::Flyby ? "|flyby|" : "|botmatch|") +
                      std::to_string(settings.width) + "x" + std::to_string(settings.height) + "|" +
                      ToLower(settings.renderDevice);
    // The remainder is 0 to 400, so the factor runs from 0.98 to 1.02. Bots, textures and draw
    // distance are not in the key: changing just those leaves the spread as it was.
    rate *= 0.98 + (Hash(key) % 401) / 10000.0;
    return std::max(rate, 0.5);
}

GameRates RatesAround(double frameRate) {
    GameRates r;
    r.avg = std::round(frameRate * 100) / 100;
    r.min = std::round(r.avg * 45) / 100;
    r.max = std::round(r.avg * 210) / 100;
    // Frames faster than the cap count as capped ones, so a fast run scores just under 80.
    r.score = std::round(std::min(r.avg, 80.0) * 99) / 100;
    return r;
}

std::string RatesLine(const GameRates& rates) {
    char text[96];
    std::snprintf(text, sizeof text, "%f / %f / %f fps", rates.min, rates.avg, rates.max);
    return text;
}

std::string ScoreLine(double score) {
    char text[48];
    std::snprintf(text, sizeof text, "Score = %f", score);
    return text;
}

}  // namespace fw::standin
