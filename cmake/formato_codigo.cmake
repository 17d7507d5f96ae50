# The test formato_codigo: the C++ sources of the core, of pasahorario-cli and of the
# desktop program laid out as .clang-format says. The layout depends on clang-format's
# version, so the test is made only where clang-format 14 (Debian's clang-format-14) is
# found, in a git checkout, and not for the Windows build (the Linux pass checks the same
# files).
if(CMAKE_CROSSCOMPILING)
  return()
endif()
find_program(PH_CLANG_FORMAT NAMES clang-format-14 clang-format)
find_package(Git QUIET)
if(NOT PH_CLANG_FORMAT OR NOT GIT_FOUND OR NOT EXISTS ${CMAKE_SOURCE_DIR}/.git)
  message(STATUS "Sin la prueba formato_codigo: hacen falta clang-format 14 y una copia de git.")
  return()
endif()
execute_process(COMMAND ${PH_CLANG_FORMAT} --version OUTPUT_VARIABLE version_clang_format
                RESULT_VARIABLE estado_clang_format)
if(NOT estado_clang_format EQUAL 0 OR NOT version_clang_format MATCHES "version 14\\.")
  message(STATUS "Sin la prueba formato_codigo: ${PH_CLANG_FORMAT} no es clang-format 14.")
  return()
endif()
add_test(NAME formato_codigo
         COMMAND ${CMAKE_COMMAND} -DCLANG_FORMAT=${PH_CLANG_FORMAT} -DGIT=${GIT_EXECUTABLE}
                 -DFUENTES=${CMAKE_SOURCE_DIR} -P ${CMAKE_SOURCE_DIR}/cmake/comprobar_formato.cmake)
