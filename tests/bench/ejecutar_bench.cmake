# Runs the benchmark script once at the smallest scale, of both profiles. The test fails
# when the script ends with a non-zero status, and when its table lacks the rows of scale 1
# (both transfers and the review) of the profile grande or of the profile denso.
# Called as: cmake -DBENCH=... -DCOMPILACION=... -DTRABAJO=... -P ejecutar_bench.cmake
execute_process(
  COMMAND "${BENCH}" --compilacion "${COMPILACION}" --escalas 1 --densas 1 --repeticiones 1 --trabajo "${TRABAJO}"
  RESULT_VARIABLE estado
  OUTPUT_VARIABLE salida
  ERROR_VARIABLE errores)
message("${salida}")
if(NOT estado EQUAL 0)
  message(FATAL_ERROR "bench/run terminó con el estado «${estado}»:\n${errores}")
endif()
set(numero "[0-9.]+")
set(rango "${numero} \\(${numero}–${numero}\\)")
foreach(orden itaca-a-sesionix sesionix-a-itaca)
  if(NOT salida MATCHES "\\| 1 \\| 5\\.[0-9] MB \\| ${orden} \\| ${rango} \\| ${rango} \\| ${rango} \\| [0-9]+ \\| [0-9]+ \\| ${numero} \\|")
    message(FATAL_ERROR "La tabla de bench/run no tiene la fila de ${orden} a escala 1:\n${salida}\n${errores}")
  endif()
endforeach()
# The review's rows: both files together, the summary alone and with every output.
foreach(orden "revisar" "revisar + HTML y CSV")
  string(REPLACE "+" "\\+" patron "${orden}")
  if(NOT salida MATCHES "\\| 1 \\| [0-9.]+ MB \\| ${patron} \\| ${rango} \\| ${rango} \\| ${rango} \\| [0-9]+ \\| [0-9]+ \\| ${numero} \\|")
    message(FATAL_ERROR "La tabla de bench/run no tiene la fila de ${orden} a escala 1:\n${salida}\n${errores}")
  endif()
endforeach()
# The profile denso's rows.
foreach(orden itaca-a-sesionix sesionix-a-itaca "revisar" "revisar + HTML y CSV")
  string(REPLACE "+" "\\+" patron "${orden}")
  if(NOT salida MATCHES "\\| 1 denso \\| [0-9.]+ MB \\| ${patron} \\| ${rango} \\| ${rango} \\| ${rango} \\| [0-9]+ \\| [0-9]+ \\| ${numero} \\|")
    message(FATAL_ERROR "La tabla de bench/run no tiene la fila de ${orden} a escala 1 del perfil denso:\n${salida}\n${errores}")
  endif()
endforeach()
# Its file is the dense one: at most half the bytes of the profile grande's at the same
# scale (the same lines with far fewer students; about 0.4 of them).
string(REGEX MATCH "\\| 1 \\| ([0-9]+)\\.([0-9]) MB \\| itaca-a-sesionix" _ "${salida}")
set(decimas_grande "${CMAKE_MATCH_1}${CMAKE_MATCH_2}")
string(REGEX MATCH "\\| 1 denso \\| ([0-9]+)\\.([0-9]) MB \\| itaca-a-sesionix" _ "${salida}")
set(decimas_denso "${CMAKE_MATCH_1}${CMAKE_MATCH_2}")
math(EXPR doble_denso "2 * ${decimas_denso}")
if(decimas_denso EQUAL 0 OR doble_denso GREATER decimas_grande)
  message(FATAL_ERROR "El archivo del perfil denso a escala 1 no mide la mitad o menos que el del perfil grande:\n${salida}")
endif()
