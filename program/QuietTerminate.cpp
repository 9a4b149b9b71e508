// What framewright.exe does when std::terminate is called: it ends at once, as the C++ library's
// default handler does after printing the exception's type. A window program has nowhere to print
// it, and that handler brings the library's name demangler into the program (about 50 KB).
#include <cstdlib>
#include <exception>

namespace __gnu_cxx {

void __verbose_terminate_handler() { std::abort(); }

}  // namespace __gnu_cxx
