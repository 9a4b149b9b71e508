// Reading the registry: only what the tool needs, the default value of a key.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace fw::sys {

enum class RootKey { ClassesRoot, CurrentUser, LocalMachine };

class Registry {
public:
    virtual ~Registry() = default;
    // The key's default (unnamed) value as text; nullopt when the key cannot be opened (it is
    // never created) or has no default value. A leading backslash in `subKey` is ignored.
    virtual std::optional<std::string> ReadDefaultValue(RootKey root, const std::string& subKey) = 0;
};

std::unique_ptr<Registry> CreateRegistry();

}  // namespace fw::sys
