# Writes a C++ source holding each template file as a byte array, so that the program carries
# its templates itself and the bytes stay exactly as stored (CR LF included).
#   cmake -DOUTPUT=<file.cpp> -DTEMPLATE_DIR=<folder> -DNAMES=<name,name,...> -P EmbedTemplates.cmake
# Each <name>.ini becomes fw::templatedata::k<name> and k<name>Size.
string(REPLACE "," ";" names "${NAMES}")
set(text "// Generated at build time from gameconfig/templates; edit the .ini files there.\n")
string(APPEND text "#include <cstddef>\n\nnamespace fw::templatedata {\n")
foreach(name IN LISTS names)
  file(READ "${TEMPLATE_DIR}/${name}.ini" hex HEX)
  string(LENGTH "${hex}" digits)
  math(EXPR size "${digits} / 2")
  if(size EQUAL 0)
    set(bytes "0x00,")
  else()
    # 16 bytes to a line.
    string(REPEAT "[0-9a-f]" 32 line)
    string(REGEX REPLACE "(${line})" "\\1\n" hex "${hex}")
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  endif()
  string(APPEND text "extern const unsigned char k${name}[] = {\n${bytes}};\n")
  string(APPEND text "extern const std::size_t k${name}Size = ${size};\n\n")
endforeach()
string(APPEND text "}  // namespace fw::templatedata\n")
file(WRITE "${OUTPUT}" "${text}")
