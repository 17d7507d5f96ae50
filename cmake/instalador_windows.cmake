# Makes the setup program (run with cmake -P by the target instalador_windows) from the
# package folder that the zip is made of: writes the list of the package's files, one line
# each, as the macros InstalarArchivos and QuitarArchivos that paquete/instalador.nsi
# includes (so that the uninstaller removes those files by name and nothing else), and runs
# makensis. QuitarCarpetas removes the package's subfolders that are left empty.
# Input: CARPETA (package folder), NSI, MAKENSIS, ICONO, VERSION, EDITOR, TRABAJO (a folder
# for the generated list), SALIDA (the setup program).
file(GLOB_RECURSE archivos LIST_DIRECTORIES false RELATIVE ${CARPETA} ${CARPETA}/*)
list(SORT archivos)
if(NOT archivos)
  message(FATAL_ERROR "La carpeta del paquete ${CARPETA} está vacía.")
endif()

set(instalar "!macro InstalarArchivos\n")
set(quitar "!macro QuitarArchivos\n")
set(subcarpetas)
set(carpeta_actual "-")
foreach(relativo ${archivos})
  string(TOLOWER "${relativo}" minusculas)
  # Sesionix's own file and the uninstaller are never part of what is copied or removed.
  if(minusculas STREQUAL "sesionix.ini" OR minusculas STREQUAL "desinstalar-pasahorario.exe")
    message(FATAL_ERROR "El paquete no puede llevar ${relativo}: el instalador nunca lo escribe ni lo borra.")
  endif()
  if(relativo MATCHES "[\"$`]")
    message(FATAL_ERROR "El nombre ${relativo} del paquete tiene un carácter que el instalador no admite.")
  endif()
  get_filename_component(carpeta "${relativo}" DIRECTORY)
  string(REPLACE "/" "\\" ruta_windows "${relativo}")
  if(NOT carpeta STREQUAL carpeta_actual)
    if(carpeta STREQUAL "")
      string(APPEND instalar "  SetOutPath \"$INSTDIR\"\n")
    else()
      string(REPLACE "/" "\\" carpeta_windows "${carpeta}")
      string(APPEND instalar "  SetOutPath \"$INSTDIR\\${carpeta_windows}\"\n")
      list(APPEND subcarpetas "${carpeta}")
    endif()
    set(carpeta_actual "${carpeta}")
  endif()
  set(origen "${CARPETA}/${relativo}")
  string(REPLACE "$" "$$" origen_nsis "${origen}")
  string(APPEND instalar "  File \"${origen_nsis}\"\n")
  string(APPEND quitar "  Delete \"$INSTDIR\\${ruta_windows}\"\n")
endforeach()
# Subfolders go when empty, the deepest first (a parent of a package subfolder is one too
# when it holds files of its own; one that holds only subfolders is added here).
foreach(carpeta ${subcarpetas})
  get_filename_component(padre "${carpeta}" DIRECTORY)
  while(NOT padre STREQUAL "")
    list(APPEND subcarpetas "${padre}")
    get_filename_component(padre "${padre}" DIRECTORY)
  endwhile()
endforeach()
list(REMOVE_DUPLICATES subcarpetas)
list(SORT subcarpetas)
list(REVERSE subcarpetas)
set(quitar_carpetas "!macro QuitarCarpetas\n")
foreach(carpeta ${subcarpetas})
  string(REPLACE "/" "\\" carpeta_windows "${carpeta}")
  string(APPEND quitar_carpetas "  RMDir \"$INSTDIR\\${carpeta_windows}\"\n")
endforeach()
string(APPEND instalar "!macroend\n")
string(APPEND quitar "!macroend\n")
string(APPEND quitar_carpetas "!macroend\n")
file(MAKE_DIRECTORY ${TRABAJO})
file(WRITE ${TRABAJO}/archivos.nsh
     "; Generated from ${CARPETA}: the package's files.\n${instalar}\n${quitar}\n${quitar_carpetas}")

# Four numbers for the file's version resource.
string(REPLACE "." ";" partes "${VERSION}")
list(LENGTH partes n)
while(n LESS 4)
  list(APPEND partes 0)
  math(EXPR n "${n} + 1")
endwhile()
list(SUBLIST partes 0 4 partes)
string(REPLACE ";" "." version_4 "${partes}")

set(definiciones -DVERSION=${VERSION} -DVERSION_4=${version_4} "-DEDITOR=${EDITOR}"
    -DICONO=${ICONO} -DARCHIVOS=${TRABAJO}/archivos.nsh -DSALIDA=${SALIDA})
if(EXISTS ${CARPETA}/ITACA.chm)
  list(APPEND definiciones -DAYUDA)
endif()
file(REMOVE ${SALIDA})
execute_process(COMMAND ${MAKENSIS} -V2 -INPUTCHARSET UTF8 -WX ${definiciones} ${NSI}
                RESULT_VARIABLE r)
if(NOT r EQUAL 0 OR NOT EXISTS ${SALIDA})
  message(FATAL_ERROR "makensis no ha podido hacer ${SALIDA}.")
endif()
