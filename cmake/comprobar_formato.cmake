# Fails when a C++ source of the checked folders is not laid out as .clang-format says;
# clang-format names each file, line and column that differs.
# Called as: cmake -DCLANG_FORMAT=... -DGIT=... -DFUENTES=<source folder> -P comprobar_formato.cmake
# The files are the ones git knows or would add (tracked, and new ones not ignored), so
# that nothing in a build folder is read.
set(carpetas common transfer import export revision cli app)
execute_process(
  COMMAND "${GIT}" ls-files --cached --others --exclude-standard -- ${carpetas}
  WORKING_DIRECTORY "${FUENTES}"
  RESULT_VARIABLE estado
  OUTPUT_VARIABLE lista
  ERROR_VARIABLE errores)
if(NOT estado EQUAL 0)
  message(FATAL_ERROR "git no puede listar los archivos de ${FUENTES}:\n${errores}")
endif()
string(REPLACE "\n" ";" lista "${lista}")
set(archivos)
foreach(archivo IN LISTS lista)
  # A file deleted but not yet committed is still listed; there is nothing to read.
  if(archivo MATCHES "\\.(h|cpp)$" AND EXISTS "${FUENTES}/${archivo}")
    list(APPEND archivos "${archivo}")
  endif()
endforeach()
list(REMOVE_DUPLICATES archivos)
list(LENGTH archivos cuantos)
if(cuantos EQUAL 0)
  message(FATAL_ERROR "No hay ningún archivo de C++ en ${carpetas} dentro de ${FUENTES}.")
endif()
execute_process(
  COMMAND "${CLANG_FORMAT}" --style=file --dry-run --Werror ${archivos}
  WORKING_DIRECTORY "${FUENTES}"
  RESULT_VARIABLE estado
  ERROR_VARIABLE diferencias)
if(NOT estado EQUAL 0)
  message(FATAL_ERROR "Hay código sin el formato de .clang-format (aplíquelo con clang-format-14 -i):\n"
                      "${diferencias}")
endif()
message("${cuantos} archivos con el formato de .clang-format.")
