// Run records made in the tests: only the figures and the facts a test is about.
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "compare/CompareFigures.h"

namespace fw::test {

using Runs = std::vector<std::vector<std::pair<std::string, double>>>;  // per run: demo and fps

// A record with the given runs at each resolution; a demo missing from a run has no figure.
inline compare::LoadedRecord Record(const std::string& name, const std::string& renderer,
                                    const std::map<std::string, Runs>& byResolution) {
    compare::LoadedRecord loaded;
    loaded.name = name;
    record::RunRecord& r = loaded.record;
    r.settings.renderer = renderer;
    r.settings.detail = "Maximum Details";
    r.system.processor = "Example CPU";
    size_t runs = 0;
    for (const auto& [resolution, list] : byResolution) runs = std::max(runs, list.size());
    r.runs.resize(runs);
    for (const auto& [resolution, list] : byResolution) {
        const size_t x = resolution.find('x');
        for (size_t i = 0; i < list.size(); ++i) {
            record::PassRecord pass;
            pass.resolution = resolution;
            pass.width = std::stoi(resolution.substr(0, x));
            pass.height = std::stoi(resolution.substr(x + 1));
            for (const auto& [demo, fps] : list[i]) {
                record::Result result;
                result.demo = demo;
                result.fps = fps;
                pass.results.push_back(result);
            }
            r.runs[i].passes.push_back(pass);
        }
    }
    return loaded;
}

// The number of times `part` stands in `text`.
inline size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

}  // namespace fw::test
