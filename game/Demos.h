// The ten built-in demos: the one table that the window's list, the settings file, the launch
// script, the log reader and the report all read. Index = position in the demo list.
#pragma once

#include <array>
#include <cstddef>

namespace fw {

enum class DemoKind { Botmatch, Flyby };

struct Demo {
    const char* settingsKey;    // key in the settings file's "Demo" section
    const char* caption;        // the demo list's item
    const char* reportCaption;  // the demo's line in the report
    const char* map;            // passed to the game, and searched for in its frame-rate log
    DemoKind kind;
    int seconds;                // the game's "-seconds=" for the run
};

inline constexpr size_t kDemoCount = 10;

inline constexpr std::array<Demo, kDemoCount> kDemos = {{
    {"B1", "Botmatch - Bridge of Fate", "BotMatch - Bridge Of Faith CTF<br>", "ctf-bridgeoffate", DemoKind::Botmatch, 80},
    {"B2", "Botmatch - Colossus", "BotMatch - Colossus<br>", "br-colossus", DemoKind::Botmatch, 80},
    {"B3", "Botmatch - Convoy", "BotMatch - Convoy<br>", "as-convoy", DemoKind::Botmatch, 80},
    {"B4", "Botmatch - Rankin", "BotMatch - Rankin<br>", "dm-rankin", DemoKind::Botmatch, 80},
    {"B5", "Botmatch - Torlan", "BotMatch - Torlan<br>", "ons-torlan", DemoKind::Botmatch, 80},
    {"F1", "Flyby - Bridge of Fate", "Flyby - Bridge Of Faith<br>", "ctf-bridgeoffate", DemoKind::Flyby, 70},
    {"F2", "Flyby - Colossus", "Flyby - Colossus<br>", "br-colossus", DemoKind::Flyby, 70},
    {"F3", "Flyby - Convoy", "Flyby - Convoy<br>", "as-convoy", DemoKind::Flyby, 70},
    {"F4", "Flyby - Rankin", "Flyby - Rankin<br>", "dm-rankin", DemoKind::Flyby, 70},
    {"F5", "Flyby - Torlan", "Flyby - Torlan<br>", "ons-torlan", DemoKind::Flyby, 70},
}};

// Ticks of the ten demos, by index.
using DemoTicks = std::array<bool, kDemoCount>;

}  // namespace fw
