# The help's context map for the desktop program, taken from the help project itself: the
# numbers of ayuda/contexto.h and the topics of the [ALIAS] section of ayuda/ITACA.hhp,
# which are what the Windows viewer opens for "hh.exe -mapid N", become the table the
# program's own help window reads (TemaDeContexto). Editing either file configures again.
# ph_temas_contexto(DESTINO) writes the header DESTINO; it stops the configure step when a
# topic has no number or a number no topic.
function(ph_temas_contexto destino)
  set(proyecto ${CMAKE_SOURCE_DIR}/ayuda/ITACA.hhp)
  set(mapa ${CMAKE_SOURCE_DIR}/ayuda/contexto.h)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${proyecto} ${mapa})

  # The names of the map, each with its number.
  set(nombres)
  file(STRINGS ${mapa} definiciones REGEX "^[ \t]*#[ \t]*define[ \t]")
  foreach(d IN LISTS definiciones)
    if(NOT d MATCHES "^[ \t]*#[ \t]*define[ \t]+([A-Za-z_][A-Za-z0-9_]*)[ \t]+([0-9]+)[ \t\r]*$")
      message(FATAL_ERROR "ayuda/contexto.h: «${d}» no es «#define NOMBRE NÚMERO».")
    endif()
    list(APPEND nombres ${CMAKE_MATCH_1})
    set(numero_${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
  endforeach()

  # The topics of the project's [ALIAS] section, in their order.
  set(filas)
  set(seccion)
  file(STRINGS ${proyecto} lineas)
  foreach(l IN LISTS lineas)
    string(STRIP "${l}" l)
    if(l MATCHES "^\\[(.*)\\]$")
      string(TOUPPER "${CMAKE_MATCH_1}" seccion)
    elseif(seccion STREQUAL "ALIAS" AND l MATCHES "^([A-Za-z_][A-Za-z0-9_]*)[ \t]*=[ \t]*(.+)$")
      set(nombre ${CMAKE_MATCH_1})
      set(tema ${CMAKE_MATCH_2})
      if(NOT DEFINED numero_${nombre})
        message(FATAL_ERROR "ayuda/ITACA.hhp: el alias ${nombre} no tiene número en ayuda/contexto.h.")
      endif()
      if(NOT tema MATCHES "^[A-Za-z0-9_.#-]+$")
        message(FATAL_ERROR "ayuda/ITACA.hhp: el tema «${tema}» del alias ${nombre} no es un nombre de archivo simple.")
      endif()
      list(REMOVE_ITEM nombres ${nombre})
      string(APPEND filas "    {${nombre}, \"${tema}\"},\n")
    endif()
  endforeach()
  if(nombres)
    message(FATAL_ERROR "ayuda/contexto.h: ${nombres} no tiene tema en el [ALIAS] de ayuda/ITACA.hhp.")
  endif()

  string(CONCAT texto "#pragma once\n// Made by the build from ayuda/ITACA.hhp ([ALIAS]) and ayuda/contexto.h: edit those.\n"
                "#include \"ayuda/contexto.h\"\n\n"
                "struct TemaContexto {\n    int contexto;\n    const char* tema;\n};\n\n"
                "inline constexpr TemaContexto kTemasContexto[] = {\n${filas}};\n")
  # Written only when it changes, so that configuring again rebuilds nothing.
  file(CONFIGURE OUTPUT ${destino} CONTENT "${texto}" @ONLY)
endfunction()
