/*
 * Hands out the built-in configuration templates as views over byte arrays compiled into the
 * program, without copying them.
 */
#include "gameconfig/Templates.h"

#include <cstddef>

// The byte arrays are generated from gameconfig/templates/*.ini at build time.
namespace fw::templatedata {
extern const unsigned char kMaxDetail[];
// The size is a symbol of its own because sizeof cannot be applied to an array declared without
// bounds.
extern const std::size_t kMaxDetailSize;
extern const unsigned char kMaxDetailUser[];
extern const std::size_t kMaxDetailUserSize;
extern const unsigned char kMinDetail[];
extern const std::size_t kMinDetailSize;
extern const unsigned char kMinDetailUser[];
extern const std::size_t kMinDetailUserSize;
}  // namespace fw::templatedata

namespace fw {

namespace {
// The length comes from size alone, so the data needs no terminating zero.
std::string_view Bytes(const unsigned char* data, std::size_t size) {
    return std::string_view(reinterpret_cast<const char*>(data), size);
}
}  // namespace

std::string_view TemplateText(ConfigTemplate which) {
    using namespace templatedata;
    switch (which) {
        case ConfigTemplate::MaxDetailGame:
            return Bytes(kMaxDetail, kMaxDetailSize);
        case ConfigTemplate::MaxDetailUser:
            return Bytes(kMaxDetailUser, kMaxDetailUserSize);
        case ConfigTemplate::MinDetailGame:
            return Bytes(kMinDetail, kMinDetailSize);
        case ConfigTemplate::MinDetailUser:
            return Bytes(kMinDetailUser, kMinDetailUserSize);
    }
    // Reached only with a value outside the enumeration. Without a default case, compilers can
    // warn when a new template is not handled above.
    return std::string_view();
}

}  // namespace fw
