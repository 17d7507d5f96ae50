# Fails when a C++ source of the checked folders is not laid out as .clang-format says;
# clang-format names each file, line and column that differs. Fails too, saying so, when
# clang-format 14 or git is missing: a check that cannot run must not pass.
# Called as: cmake -DCLANG_FORMAT=... -DGIT=... -DFUENTES=<source folder> -P comprobar_formato.cmake
# The files are the ones git knows or would add (tracked, and new ones not ignored), so
# that nothing in a build folder is read.
set(carpetas common transfer import export revision cli app tests tools bench)
set(instalar "instale el paquete de Debian que falta (scripts/dependencias lo hace) y vuelva a configurar con cmake")
if(NOT CLANG_FORMAT OR NOT EXISTS "${CLANG_FORMAT}")
  message(FATAL_ERROR "No se puede comprobar el formato del código: falta clang-format 14 (paquete clang-format-14); "
                      "${instalar}.")
endif()
execute_process(
  COMMAND "${CLANG_FORMAT}" --version
  RESULT_VARIABLE estado
  OUTPUT_VARIABLE version
  ERROR_QUIET)
if(NOT estado EQUAL 0 OR NOT version MATCHES "version 14\\.")
  string(REGEX MATCH "^[^\n]*" version "${version}")
  message(FATAL_ERROR "No se puede comprobar el formato del código: ${CLANG_FORMAT} no es clang-format 14 "
                      "(dice «${version}»), y otra versión coloca distinto el mismo código; ${instalar} "
                      "(paquete clang-format-14).")
endif()
if(NOT GIT OR NOT EXISTS "${GIT}")
  message(FATAL_ERROR "No se puede comprobar el formato del código: falta git (paquete git), que dice qué archivos "
                      "son del proyecto; ${instalar}.")
endif()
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
