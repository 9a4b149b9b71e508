# Built for size, in one place: what the optimised builds (Release, MinSizeRel) compile every
# program and library of ours with, and link the programs with, as usage requirements of
# framewright::platform. The programs that ship (framewright_program sets their
# FRAMEWRIGHT_SHIPPING property) are linked for size; the tests and the benches are not.
#
# - -Os, and each function and datum in a section of its own, so that the shipping programs'
#   link drops what nothing calls (--gc-sections). Measured against -O3: about a quarter
#   smaller, start-up and a benchmark's own work as fast (bench/).
# - Link-time optimisation for the shipping programs: the whole program optimised as one, for
#   size (-Os again at the link, which carries the build type's -O3). Mingw-w64's GCC 12 stops
#   with an internal compiler error in a link split into partitions, so it is done as one. The
#   objects keep their machine code beside (-ffat-lto-objects), which the tests and the benches
#   link (-fno-lto): a whole-program step for each of them would take minutes.
# - Shipped without symbols (-s): half the file, and Wine starts it measurably sooner.
option(FRAMEWRIGHT_LTO "Link-time optimisation for the shipping programs of optimised builds" ON)

if(MINGW)
  set(optimised "$<CONFIG:Release,MinSizeRel>")
  set(shipping "$<BOOL:$<TARGET_PROPERTY:FRAMEWRIGHT_SHIPPING>>")
  set(compile -Os -ffunction-sections -fdata-sections)
  set(link_shipping -s -Wl,--gc-sections)
  if(FRAMEWRIGHT_LTO)
    list(APPEND compile -flto -ffat-lto-objects)
    list(APPEND link_shipping -flto -flto-partition=one -Os)
    target_link_options(framewright_platform INTERFACE "$<$<AND:${optimised},$<NOT:${shipping}>>:-fno-lto>")
  endif()
  target_compile_options(framewright_platform INTERFACE
                         "$<$<AND:$<COMPILE_LANGUAGE:C,CXX>,${optimised}>:${compile}>")
  target_link_options(framewright_platform INTERFACE "$<$<AND:${optimised},${shipping}>:${link_shipping}>")
endif()
