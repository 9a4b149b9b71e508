// The built-in templates as the program carries them: layout, section order and sizes, the lines
// the game and the passes depend on, and how the maximum and minimum variants differ.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "gameconfig/Templates.h"

namespace fw {
namespace {

std::vector<std::string> SplitCrLf(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find("\r\n", start);
        if (end == std::string_view::npos) {
            ADD_FAILURE() << "text does not end with CR LF";
            end = text.size();
        }
        lines.emplace_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

bool IsBlankLine(const std::string& line) { return line.find_first_not_of(' ') == std::string::npos; }

// Joins each line that starts with a prefix from `breaks` with the line after it, checking
// that the second line is the expected one. Returns the lines with the breaks joined.
std::vector<std::string> JoinBreaks(std::vector<std::string> lines,
                                    const std::vector<std::pair<std::string, std::string>>& breaks) {
    for (const auto& [prefix, second] : breaks) {
        size_t i = 0;
        while (i < lines.size() && lines[i].rfind(prefix, 0) != 0) ++i;
        if (i + 1 >= lines.size()) {
            ADD_FAILURE() << "no broken entry " << prefix;
            continue;
        }
        EXPECT_EQ(lines[i + 1], second) << "second line of " << prefix;
        lines[i] += lines[i + 1];
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i) + 1);
    }
    return lines;
}

struct Section {
    std::string name;
    std::vector<std::string> entries;
    int comments = 0;
    int blankLinesAfter = 0;
};

std::vector<Section> ParseSections(const std::vector<std::string>& lines) {
    std::vector<Section> sections;
    for (const std::string& line : lines) {
        if (line.size() > 2 && line.front() == '[' && line.back() == ']') {
            sections.push_back({line.substr(1, line.size() - 2), {}, 0, 0});
        } else if (sections.empty()) {
            ADD_FAILURE() << "line before the first section: " << line;
        } else if (IsBlankLine(line)) {
            ++sections.back().blankLinesAfter;
        } else {
            EXPECT_EQ(sections.back().blankLinesAfter, 0) << "blank line inside [" << sections.back().name << "]";
            if (line.front() == ';') {
                ++sections.back().comments;
            } else {
                const size_t eq = line.find('=');
                EXPECT_TRUE(eq != std::string::npos && eq > 0) << "not an entry: " << line;
                sections.back().entries.push_back(line);
            }
        }
    }
    return sections;
}

void ExpectSections(const std::vector<Section>& sections, const std::vector<std::pair<std::string, size_t>>& expected) {
    ASSERT_EQ(sections.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(sections[i].name, expected[i].first) << "section " << i + 1;
        EXPECT_EQ(sections[i].entries.size(), expected[i].second) << "entries of [" << expected[i].first << "]";
    }
}

std::string Key(const std::string& entry) { return entry.substr(0, entry.find('=')); }
std::string Value(const std::string& entry) { return entry.substr(entry.find('=') + 1); }

const Section* Find(const std::vector<Section>& sections, const std::string& name) {
    for (const Section& s : sections)
        if (s.name == name) return &s;
    return nullptr;
}

std::string ValueOf(const std::vector<Section>& sections, const std::string& section, const std::string& key) {
    const Section* s = Find(sections, section);
    if (s == nullptr) return "<no section>";
    for (const std::string& e : s->entries)
        if (Key(e) == key) return Value(e);
    return "<no key>";
}

std::vector<std::string> Slice(const std::vector<std::string>& lines, size_t from, size_t count) {
    if (from + count > lines.size()) return {};
    return std::vector<std::string>(lines.begin() + static_cast<std::ptrdiff_t>(from),
                                    lines.begin() + static_cast<std::ptrdiff_t>(from + count));
}

// Every password, chat-password and statistics-login key is empty; returns how many there are.
int ExpectSecretsEmpty(const std::vector<Section>& sections) {
    int found = 0;
    for (const Section& s : sections) {
        for (const std::string& e : s.entries) {
            std::string key = Key(e);
            for (char& c : key) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
            if (key.find("password") != std::string::npos || key.find("statsuser") != std::string::npos ||
                key.find("login") != std::string::npos) {
                ++found;
                EXPECT_EQ(Value(e), "") << "[" << s.name << "] " << e;
            }
        }
    }
    return found;
}

// --- Game templates ---

const std::vector<std::pair<std::string, size_t>> kGameSections = {
    {"URL", 14}, {"FirstRun", 1}, {"Engine.Engine", 19}, {"Core.System", 33}, {"Engine.GameEngine", 37},
    {"WinDrv.WindowsClient", 38}, {"SDLDrv.SDLClient", 37}, {"Engine.Player", 2},
    {"ALAudio.ALAudioSubsystem", 24}, {"IpDrv.TcpNetDriver", 19}, {"IpServer.UdpServerQuery", 1},
    {"IpDrv.MasterServerUplink", 4}, {"IpDrv.MasterServerLink", 13}, {"IpDrv.HTTPDownload", 4},
    {"Engine.DemoRecDriver", 13}, {"Engine.GameReplicationInfo", 6}, {"D3DDrv.D3DRenderDevice", 31},
    {"D3D9Drv.D3D9RenderDevice", 25}, {"OpenGLDrv.OpenGLRenderDevice", 17}, {"PixoDrv.PixoRenderDevice", 20},
    {"Engine.NullRenderDevice", 6}, {"Editor.EditorEngine", 83}, {"UWeb.WebServer", 6}, {"Engine.Console", 10},
    {"Engine.AccessControl", 3}, {"Engine.GameInfo", 19}, {"Engine.AmbientSound", 1}, {"Engine.LevelInfo", 7},
    {"XInterface.ExtendedConsole", 17}, {"XGame.xDeathMatch", 9}, {"XGame.xTeamGame", 11},
    {"XGame.xCTFGame", 11}, {"XGame.xDoubleDom", 13}, {"XGame.xBombingRun", 11},
    {"XInterface.MapListDeathMatch", 2}, {"XInterface.MapListTeamDeathMatch", 2},
    {"XInterface.MapListCaptureTheFlag", 2}, {"XInterface.MapListBombingRun", 2},
    {"Onslaught.ONSMapListOnslaught", 1}, {"UT2K4Assault.ASMapList", 1}, {"UnrealGame.UnrealMPGameInfo", 1},
    {"UnrealGame.DMMutator", 1}, {"UnrealGame.Deathmatch", 1}, {"Engine.BroadcastHandler", 2},
    {"xVoting.xVotingHandler", 25}, {"xVoting.DefaultMapListLoader", 2}, {"UnrealGame.UnrealPlayer", 2},
    {"GUI2K4.UT2K4ServerLoading", 4},
};

const std::vector<std::string> kGameBeginning = {
    "[URL]", "Protocol=ut2004", "ProtocolDescription=Unreal Protocol", "Name=Velmora", "Map=Index.ut2",
    "LocalMap=NvidiaLogo.ut2", "NetBrowseMap=Entry.ut2", "Host=", "Portal=", "MapExt=ut2", "EXEName=UT2004.exe",
    "SaveExt=usa", "Port=7777", "Class=Engine.Pawn", "Character=Gorge", "", "[FirstRun]", "FirstRun=3120", "",
    "[Engine.Engine]",
    ";RenderDevice=D3DDrv.D3DRenderDevice", ";RenderDevice=D3D9Drv.D3D9RenderDevice",
    ";RenderDevice=Engine.NullRenderDevice", ";RenderDevice=OpenGLDrv.OpenGLRenderDevice",
    "RenderDevice=PixoDrv.PixoRenderDevice", "AudioDevice=ALAudio.ALAudioSubsystem",
    "NetworkDevice=IpDrv.TcpNetDriver", "DemoRecordingDevice=Engine.DemoRecDriver",
    "Console=XInterface.ExtendedConsole", "GUIController=GUI2K4.UT2K4GUIController",
    "StreamPlayer=Engine.StreamInteraction", "Language=int", "Product=UT2004-Demo", "GameEngine=Engine.GameEngine",
    "EditorEngine=Editor.EditorEngine", "DefaultGame=XGame.XDeathmatch", "DefaultServerGame=XGame.XDeathmatch",
    "ViewportManager=WinDrv.WindowsClient", ";ViewportManager=SDLDrv.SDLClient", "Render=Render.Render",
    "Input=Engine.Input", "Canvas=Engine.Canvas", "DetectedVideoMemory=128", "CdPath=", "",
};

// Section, key, maximum value, minimum value.
struct Difference {
    const char* section;
    const char* key;
    const char* max;
    const char* min;
};
const std::vector<Difference> kGameDifferences = [] {
    std::vector<Difference> d;
    auto add = [&](const char* section, std::vector<const char*> keys, const char* max, const char* min) {
        for (const char* k : keys) d.push_back({section, k, max, min});
    };
    add("WinDrv.WindowsClient", {"Decals", "Coronas", "DecoLayers", "Projectors", "WeatherEffects"}, "True", "False");
    add("WinDrv.WindowsClient", {"NoDynamicLights"}, "False", "True");
    add("WinDrv.WindowsClient", {"TextureDetailInterface"}, "UltraHigh", "Normal");
    add("WinDrv.WindowsClient",
        {"TextureDetailTerrain", "TextureDetailWeaponSkin", "TextureDetailPlayerSkin", "TextureDetailWorld",
         "TextureDetailRenderMap", "TextureDetailLightmap"},
        "UltraHigh", "UltraLow");
    add("WinDrv.WindowsClient", {"DrawDistanceLOD"}, "1.000000", "0.000000");
    add("D3DDrv.D3DRenderDevice",
        {"DetailTextures", "HighDetailActors", "SuperHighDetailActors", "UseTrilinear", "UseCubemaps", "SkyboxHack"},
        "True", "False");
    add("D3DDrv.D3DRenderDevice", {"LowQualityTerrain"}, "False", "True");
    add("D3D9Drv.D3D9RenderDevice",
        {"DetailTextures", "HighDetailActors", "SuperHighDetailActors", "UseTrilinear", "UseCubemaps"}, "True",
        "False");
    add("OpenGLDrv.OpenGLRenderDevice", {"DetailTextures", "HighDetailActors", "SuperHighDetailActors", "UseTrilinear"},
        "True", "False");
    add("PixoDrv.PixoRenderDevice",
        {"FogEnabled", "HighDetailActors", "SuperHighDetailActors", "UseCompressedLightmaps", "DetailTextures"}, "True",
        "False");
    add("PixoDrv.PixoRenderDevice", {"SimpleMaterials", "LimitTextureSize", "LowQualityTerrain"}, "False", "True");
    add("Engine.GameInfo", {"MaxSpectators"}, "0", "2");
    add("Engine.GameInfo", {"MaxPlayers"}, "64", "32");
    add("Engine.GameInfo", {"bNoBots"}, "True", "False");
    add("Engine.LevelInfo", {"PhysicsDetailLevel"}, "PDL_High", "PDL_Low");
    add("Engine.LevelInfo", {"MeshLODDetailLevel"}, "MDL_Ultra", "MDL_Low");
    add("Engine.LevelInfo", {"DecalStayScale"}, "2.000000", "0.000000");
    return d;
}();

void ExpectGameLayout(const std::vector<std::string>& lines, const std::vector<Section>& sections) {
    ASSERT_GE(lines.size(), kGameBeginning.size());
    EXPECT_EQ(Slice(lines, 0, kGameBeginning.size()), kGameBeginning);
    ExpectSections(sections, kGameSections);
    for (size_t i = 0; i < sections.size(); ++i) {
        EXPECT_EQ(sections[i].blankLinesAfter, i + 1 < sections.size() ? 1 : 0) << "after [" << sections[i].name << "]";
        EXPECT_EQ(sections[i].comments, sections[i].name == "Engine.Engine" ? 5 : 0) << "[" << sections[i].name << "]";
    }
    EXPECT_EQ(ValueOf(sections, "WinDrv.WindowsClient", "FullscreenViewportX"), "1024");
    EXPECT_EQ(ValueOf(sections, "WinDrv.WindowsClient", "FullscreenViewportY"), "768");

    const Section* link = Find(sections, "IpDrv.MasterServerLink");
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(Slice(link->entries, 0, 3),
              (std::vector<std::string>{"LANPort=11777", "LANServerPort=10777", "CurrentMasterServer=0"}));
    for (int pair = 0; pair < 5; ++pair) {
        const std::string& port = link->entries[3 + 2 * pair];
        const std::string& address = link->entries[4 + 2 * pair];
        EXPECT_EQ(Key(port), "MasterServerPort[" + std::to_string(pair) + "]");
        EXPECT_EQ(Key(address), "MasterServerAddress[" + std::to_string(pair) + "]");
        EXPECT_EQ(Value(port), pair < 2 ? "28902" : "0");
        EXPECT_EQ(Value(address).empty(), pair >= 2) << address;
    }
    EXPECT_GT(ExpectSecretsEmpty(sections), 0);
}

struct GameConfigBreak {
    const char* name;
    const char* secondLineBegins;
};
const GameConfigBreak kGameConfigBreaks[6] = {
    {"DeathMatch", ",Mutators"}, {"Team DeathMatch", "\",Mutators"}, {"Capture the Flag", "Flag\""},
    {"Bombing Run", ",Mutators"}, {"Assault", ",Mutators"},     {"Onslaught", "Onslaught\""},
};

TEST(GameTemplates, MaximumHasTheGivenLayout) {
    std::vector<std::string> lines = SplitCrLf(TemplateText(ConfigTemplate::MaxDetailGame));
    EXPECT_EQ(lines.size(), 713u);
    std::vector<Section> sections = ParseSections(lines);
    ExpectGameLayout(lines, sections);
    for (const Difference& d : kGameDifferences)
        EXPECT_EQ(ValueOf(sections, d.section, d.key), d.max) << "[" << d.section << "] " << d.key;

    // The six game types close the voting section, each entry on one line.
    const Section* voting = Find(sections, "xVoting.xVotingHandler");
    ASSERT_NE(voting, nullptr);
    for (size_t i = 0; i < 6; ++i) {
        const std::string& e = voting->entries[19 + i];
        EXPECT_EQ(e.rfind("GameConfig=(GameClass=", 0), 0u) << e;
        EXPECT_NE(e.find(std::string(",GameName=\"") + kGameConfigBreaks[i].name + "\",Mutators=\"\",Options=\"\")"),
                  std::string::npos)
            << e;
    }
}

TEST(GameTemplates, MinimumDiffersOnlyInTheDetailValuesAndTheBrokenGameTypes) {
    const std::vector<std::string> maxLines = SplitCrLf(TemplateText(ConfigTemplate::MaxDetailGame));
    const std::vector<std::string> raw = SplitCrLf(TemplateText(ConfigTemplate::MinDetailGame));
    EXPECT_EQ(raw.size(), 719u);

    // Each game type is broken after the place given for it; joined, it is the maximum's line.
    std::vector<std::pair<std::string, std::string>> breaks;
    for (const std::string& line : maxLines) {
        if (line.rfind("GameConfig=", 0) != 0) continue;
        const GameConfigBreak& b = kGameConfigBreaks[breaks.size()];
        size_t at = line.find(b.secondLineBegins, line.find("GameName="));
        ASSERT_NE(at, std::string::npos) << line;
        breaks.emplace_back(line.substr(0, at), line.substr(at));
    }
    ASSERT_EQ(breaks.size(), 6u);
    std::vector<std::string> lines = JoinBreaks(raw, breaks);

    std::vector<Section> sections = ParseSections(lines);
    ExpectGameLayout(lines, sections);
    for (const Difference& d : kGameDifferences)
        EXPECT_EQ(ValueOf(sections, d.section, d.key), d.min) << "[" << d.section << "] " << d.key;

    // Apart from the values above, the two are the same line for line.
    std::vector<std::string> expected = maxLines;
    std::string section;
    for (std::string& line : expected) {
        if (!line.empty() && line.front() == '[') section = line.substr(1, line.size() - 2);
        for (const Difference& d : kGameDifferences)
            if (section == d.section && Key(line) == d.key) line = std::string(d.key) + "=" + d.min;
    }
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
}

// --- Player templates ---

std::vector<std::pair<std::string, std::string>> NumPadBreaks(const std::vector<std::string>& seconds) {
    std::vector<std::pair<std::string, std::string>> breaks;
    for (size_t i = 0; i < seconds.size(); ++i) breaks.emplace_back("NumPad" + std::to_string(i) + "=", seconds[i]);
    return breaks;
}

std::vector<std::pair<std::string, size_t>> WithWeapons(std::vector<std::pair<std::string, size_t>> head,
                                                        const std::vector<std::string>& weapons, size_t entries,
                                                        const std::vector<std::pair<std::string, size_t>>& tail) {
    for (const std::string& w : weapons) head.emplace_back(w, entries);
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// Sections 1..separated are each followed by one blank line, the rest by none.
void ExpectSeparators(const std::vector<Section>& sections, size_t separated) {
    for (size_t i = 0; i < sections.size(); ++i)
        EXPECT_EQ(sections[i].blankLinesAfter, i < separated ? 1 : 0) << "after [" << sections[i].name << "]";
}

void ExpectNumPadJoins(const std::vector<Section>& sections, const char* separator) {
    const Section* input = Find(sections, "Engine.Input");
    ASSERT_NE(input, nullptr);
    int seen = 0;
    for (const std::string& e : input->entries) {
        if (e.rfind("NumPad", 0) == 0 && e.size() > 7 && e[7] == '=' && e[6] >= '0' && e[6] <= '6') {
            ++seen;
            EXPECT_NE(e.find(separator), std::string::npos) << e;
        }
    }
    EXPECT_EQ(seen, 7);
}

TEST(PlayerTemplates, MaximumHasTheGivenLayout) {
    const std::vector<std::string> raw = SplitCrLf(TemplateText(ConfigTemplate::MaxDetailUser));
    EXPECT_EQ(raw.size(), 530u);
    EXPECT_EQ(Slice(raw, 0, 7), (std::vector<std::string>{"[DefaultPlayer]", "Name=Velmora", "Class=Engine.Pawn",
                                                          "Character=Jakob", "team=255",
                                                          "Voice=XGame.NightMaleVoice", ""}));
    EXPECT_EQ(Slice(raw, raw.size() - 11, 11),
              (std::vector<std::string>{"", "[WindowPositions]", "GameLog=(X=44,Y=44,XL=512,YL=256)",
                                        "[D3D9Drv.D3D9RenderDevice]", "OverrideDesktopRefreshRate=True",
                                        "DesiredRefreshRate=75", "[D3DDrv.D3DRenderDevice]",
                                        "OverrideDesktopRefreshRate=True", "[WinDrv.WindowsClient]",
                                        "FullscreenViewportX=1280", "FullscreenViewportY=1024"}));

    std::vector<std::string> lines = JoinBreaks(
        raw, NumPadBreaks({",roll=16384)", "32768,roll=-16384)", "16384,roll=32768)", "16384,roll=0)",
                           "=0,roll=16384)", ",yaw=0,roll=16384)", ",roll=0)"}));
    std::vector<Section> sections = ParseSections(lines);
    ExpectSections(
        sections,
        WithWeapons({{"DefaultPlayer", 5}, {"Engine.Input", 201}, {"Engine.PlayerController", 55}, {"Engine.Pawn", 4},
                     {"Engine.Vehicle", 3}, {"Engine.Player", 2}, {"Engine.HUD", 19}, {"XGame.xDeathMessage", 1},
                     {"XInterface.GUIController", 3}, {"GUI2K4.UT2K4GUIController", 1}, {"GUI2K4.SettingsTabs", 1},
                     {"GUI2K4.UT2K4Browser_ServerListBox", 1}, {"DemoRecording", 1}, {"Screenshots", 3},
                     {"TextToSpeechAlias", 16}, {"GUI2K4.Settings_Tabs", 1}, {"Engine.Controller", 1},
                     {"XGame.xPlayer", 7}, {"UnrealGame.UnrealPlayer", 5}},
                    {"XWeapons.Redeemer", "XWeapons.Painter", "UTClassic.ClassicSniperRifle", "XWeapons.SniperRifle",
                     "XWeapons.RocketLauncher", "XWeapons.FlakCannon", "Onslaught.ONSGrenadeLauncher",
                     "XWeapons.Minigun", "Onslaught.ONSAVRiL", "XWeapons.LinkGun", "XWeapons.ShockRifle",
                     "Onslaught.ONSMineLayer", "XWeapons.BioRifle", "XWeapons.AssaultRifle", "XWeapons.ShieldGun"},
                    7,
                    {{"XWeapons.Translauncher", 8}, {"WindowPositions", 1}, {"D3D9Drv.D3D9RenderDevice", 2},
                     {"D3DDrv.D3DRenderDevice", 1}, {"WinDrv.WindowsClient", 2}}));
    ExpectSeparators(sections, 35);
    ExpectNumPadJoins(sections, "|");
    EXPECT_GT(ExpectSecretsEmpty(sections), 0);
}

TEST(PlayerTemplates, MinimumHasTheGivenLayout) {
    const std::vector<std::string> raw = SplitCrLf(TemplateText(ConfigTemplate::MinDetailUser));
    EXPECT_EQ(raw.size(), 411u);
    EXPECT_EQ(Slice(raw, 0, 6), (std::vector<std::string>{"[DefaultPlayer]", "Name=Velmora", "Class=Engine.Pawn",
                                                          "Character=Gorge", "team=255", "   "}));
    EXPECT_EQ(Slice(raw, raw.size() - 14, 14),
              (std::vector<std::string>{"[WindowPositions]", "VideoDrivers=(X=429,Y=450,XL=422,YL=123)",
                                        "GameLog=(X=162,Y=88,XL=512,YL=256)", "", "[Engine.Controller]",
                                        "Handedness=1.000000", "[D3D9Drv.D3D9RenderDevice]",
                                        "OverrideDesktopRefreshRate=True", "DesiredRefreshRate=75",
                                        "[D3DDrv.D3DRenderDevice]", "OverrideDesktopRefreshRate=True",
                                        "[WinDrv.WindowsClient]", "FullscreenViewportX=1024",
                                        "FullscreenViewportY=768"}));

    std::vector<std::string> lines = JoinBreaks(
        raw, NumPadBreaks({",roll=16384)", "32768,roll=-16384)", "16384,roll=32768)", "16384,roll=0)",
                           ",yaw=0,roll=16384)", ",yaw=0,roll=16384)", ",roll=0)"}));
    std::vector<Section> sections = ParseSections(lines);
    ExpectSections(
        sections,
        WithWeapons({{"DefaultPlayer", 4}, {"Engine.Input", 201}, {"Engine.PlayerController", 35},
                     {"Engine.PlayerInput", 7}, {"Engine.Pawn", 2}, {"Engine.HUD", 11}},
                    {"XWeapons.TransLauncher", "XWeapons.ShieldGun", "XWeapons.AssaultRifle", "XWeapons.ShockRifle",
                     "XWeapons.LinkGun", "XWeapons.BioRifle", "XWeapons.Minigun", "XWeapons.FlakCannon",
                     "XWeapons.RocketLauncher", "XWeapons.SniperRifle", "XWeapons.Painter", "XWeapons.Redeemer",
                     "XWeapons.BallLauncher"},
                    2,
                    {{"XInterface.MenuInstantAction", 5}, {"XInterface.MenuMultiPlayerHost", 7},
                     {"UnrealGame.UnrealPawn", 2}, {"XInterface.MapListDeathMatch", 9},
                     {"XInterface.MapListTeamDeathMatch", 9}, {"XInterface.MapListCaptureTheFlag", 9},
                     {"XInterface.MapListDoubleDomination", 7}, {"XInterface.MapListBombingRun", 2},
                     {"WindowPositions", 2}, {"Engine.Controller", 1}, {"D3D9Drv.D3D9RenderDevice", 2},
                     {"D3DDrv.D3DRenderDevice", 1}, {"WinDrv.WindowsClient", 2}}));
    ExpectSeparators(sections, 28);
    ExpectNumPadJoins(sections, " | ");
    EXPECT_GT(ExpectSecretsEmpty(sections), 0);
}

}  // namespace
}  // namespace fw
