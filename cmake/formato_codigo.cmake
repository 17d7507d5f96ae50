# The test formato_codigo: every C++ source of the project (the core, pasahorario-cli, the
# desktop program, the tests, the tools and the benchmark) laid out as .clang-format says.
# The layout depends on clang-format's version: the check takes clang-format 14 (Debian's
# clang-format-14, which scripts/dependencias installs) and git, and fails with a message
# saying what is missing rather than being left out. The Windows build does not make it:
# the Linux pass checks the same files.
if(CMAKE_CROSSCOMPILING)
  return()
endif()
find_program(PH_CLANG_FORMAT NAMES clang-format-14 clang-format)
find_package(Git QUIET)
add_test(NAME formato_codigo
         COMMAND ${CMAKE_COMMAND} -DCLANG_FORMAT=${PH_CLANG_FORMAT} -DGIT=${GIT_EXECUTABLE}
                 -DFUENTES=${CMAKE_SOURCE_DIR} -P ${CMAKE_SOURCE_DIR}/cmake/comprobar_formato.cmake)
