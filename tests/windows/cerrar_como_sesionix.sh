#!/bin/bash
# Starts Pasahorario.exe of a folder as Sesionix does ("Pasahorario.exe exportar x", in that
# folder), waits for its window on the current X display and closes it through Windows
# (taskkill sends the window its close message), as a user would close it before any
# transfer. Succeeds when the window appeared and the program ended; the program then has
# written its completion code into the Sesionix.ini beside it.
# Usage (with DISPLAY set, under xvfb-run say): cerrar_como_sesionix.sh EMULADOR CARPETA
emulador=$1 carpeta=$2
titulo="Exportar e importar datos entre Sesionix e ITACA"
(cd "$carpeta" && exec "$emulador" Pasahorario.exe exportar x) &
programa=$!
visto=0
for _ in $(seq 1 240); do
  if xwininfo -root -tree 2>/dev/null | grep -qF "$titulo"; then visto=1; break; fi
  kill -0 $programa 2>/dev/null || break
  sleep 0.5
done
if [[ $visto == 1 ]]; then
  "$emulador" taskkill /im Pasahorario.exe >/dev/null 2>&1
else
  echo "FALLO: no aparece la ventana «$titulo»" >&2
fi
for _ in $(seq 1 60); do kill -0 $programa 2>/dev/null || break; sleep 0.5; done
if kill -0 $programa 2>/dev/null; then
  echo "FALLO: Pasahorario.exe no se cierra" >&2
  "$emulador" taskkill /f /im Pasahorario.exe >/dev/null 2>&1
  exit 1
fi
[[ $visto == 1 ]]
