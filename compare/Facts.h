// The facts a comparison shows of each record beside its figures: the record itself, its
// settings, its machine and its game, each as the page writes it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "compare/CompareFigures.h"

namespace fw::compare {

struct Fact {
    const char* label;                                      // as the page names it
    const char* key;                                        // as the comparison's CSV names its column
    std::function<std::string(const LoadedRecord&)> value;  // "" when the record lacks it
    const char* alone = nullptr;  // its name where its group's title is not beside it; nullptr: label
    const char* Alone() const { return alone != nullptr ? alone : label; }
};

struct FactGroup {
    const char* title;
    bool markDifferences;  // a record's own name and times always differ: no mark for them
    bool machine;          // the facts of the machine the record was made on
    std::vector<Fact> facts;
};

const std::vector<FactGroup>& FactGroups();

// The fact the comparison's CSV calls `key` ("display_driver"); nullptr for none.
const Fact* FactByKey(std::string_view key);

// True when some record's value of the fact is not the first record's.
bool Differs(const Fact& fact, const std::vector<LoadedRecord>& records);

}  // namespace fw::compare
