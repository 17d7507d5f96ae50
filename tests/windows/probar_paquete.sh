#!/bin/bash
# The Windows package, unpacked into a fresh folder beside a Sesionix.ini that has other
# sections, as a school installs it: pasahorario-cli.exe makes the work tables from the
# sample centre file (byte for byte those of the Linux build, apart from the date of the
# header, when the Linux program is given), and Pasahorario.exe started by Sesionix as
# "Pasahorario.exe exportar x" shows its window and, closed, leaves the completion code in
# the ini beside it. Started as "Pasahorario.exe importar x" and driven with keys as a
# person does, with one lesson of the solution given an unknown teacher, the way back ends
# with "Proceso finalizado", the review's counts and its one error (read back through the
# clipboard: Windows' message boxes copy their text on Ctrl+C); "Revisar horario…" opens
# the review, and once it is closed the window closes with the code 1. The desktop program runs on Windows' own platform plugin, the one the
# package ships, on a virtual X display.
# The further centre files (another encoding, say) are compared with Linux's tables too.
# Usage: probar_paquete.sh EMULADOR PAQUETE.zip CENTRO.xml TRABAJO [PASAHORARIO_CLI_LINUX [CENTRO.xml...]]
set -u
emulador=$1 paquete=$2 centro=$3 trabajo=$4 cli_linux=${5:-}
shift 5 2>/dev/null || shift $#
mas_centros=("$@")
fallos=0
falla() { echo "FALLO: $*" >&2; fallos=$((fallos + 1)); }

rm -rf "$trabajo"
sesionix=$trabajo/Sesionix
mkdir -p "$sesionix" "$trabajo/Centro José Ñ" "$trabajo/stemp"
unzip -q "$paquete" -d "$sesionix" || { echo "FALLO: no se descomprime $paquete" >&2; exit 1; }
for f in Pasahorario.exe pasahorario-cli.exe LEEME.txt Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll \
         libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll platforms/qwindows.dll \
         styles/qwindowsvistastyle.dll translations/qtbase_es.qm; do
  [[ -f $sesionix/$f ]] || falla "el paquete no tiene $f"
done
grep -q $'\r$' "$sesionix/LEEME.txt" || falla "LEEME.txt no tiene finales de línea de Windows"
printf '[Sesionix]\r\nRuta=C:\\SX19\r\n\r\n[Transformadores]\r\nOtro=7\r\n' > "$sesionix/Sesionix.ini"
cp "$centro" "$trabajo/Centro José Ñ/centro.xml"

# The command-line program from the package, on a folder with accents and spaces.
(cd "$trabajo" && "$emulador" Sesionix/pasahorario-cli.exe itaca-a-sesionix "Centro José Ñ/centro.xml" --stemp stemp) \
  > "$trabajo/cli.txt" 2>&1
estado=$?
[[ $estado -eq 0 ]] || falla "pasahorario-cli.exe termina con $estado: $(cat "$trabajo/cli.txt")"
tablas=(PROFT CURSOST GRUPOST ASIGNOMT AULAT ASIGT DIASHORAST)
for t in "${tablas[@]}"; do
  [[ -s $trabajo/stemp/$t.DBF ]] || falla "pasahorario-cli.exe no ha escrito $t.DBF"
done

# The same tables from the Linux program: equal apart from the header's date (bytes 1-3).
comparar() {  # comparar WINDOWS LINUX CENTRO
  local t a b distintos
  for t in "${tablas[@]}"; do
    a=$1/$t.DBF b=$2/$t.DBF
    if [[ ! -f $a || ! -f $b || $(stat -c %s "$a") != $(stat -c %s "$b") ]]; then
      falla "$3: $t.DBF no mide lo mismo en Windows y en Linux"
      continue
    fi
    # cmp -l numbers bytes from 1: the date is at 2, 3 and 4.
    distintos=$(cmp -l "$a" "$b" | awk '$1 < 2 || $1 > 4' | head -n 5)
    [[ -z $distintos ]] || falla "$3: $t.DBF difiere de la de Linux (posición, Windows, Linux en octal): $distintos"
  done
}
if [[ -n $cli_linux ]]; then
  mkdir -p "$trabajo/stemp-linux"
  "$cli_linux" itaca-a-sesionix "$trabajo/Centro José Ñ/centro.xml" --stemp "$trabajo/stemp-linux" >/dev/null 2>&1 ||
    falla "el pasahorario-cli de Linux ha fallado"
  comparar "$trabajo/stemp" "$trabajo/stemp-linux" "$(basename "$centro")"
  n=0
  for otro in "${mas_centros[@]}"; do
    n=$((n + 1))
    mkdir -p "$trabajo/otro$n/w" "$trabajo/otro$n/l"
    cp "$otro" "$trabajo/otro$n/centro.xml"
    (cd "$trabajo" && "$emulador" Sesionix/pasahorario-cli.exe itaca-a-sesionix "otro$n/centro.xml" --stemp "otro$n/w") \
      >/dev/null 2>&1 || falla "pasahorario-cli.exe falla con $(basename "$otro")"
    "$cli_linux" itaca-a-sesionix "$trabajo/otro$n/centro.xml" --stemp "$trabajo/otro$n/l" >/dev/null 2>&1 ||
      falla "el pasahorario-cli de Linux falla con $(basename "$otro")"
    comparar "$trabajo/otro$n/w" "$trabajo/otro$n/l" "$(basename "$otro")"
  done
fi

# The desktop program as Sesionix starts it; closed through its window, it writes 0.
# It runs in a Wine prefix of its own, as on a machine of its own: in the build's prefix the
# Windows desktop may already run without a display (started by a console program), and
# the window would then never reach the virtual display.
emulador_gui=$trabajo/wine-ejecutar
sed "s#WINEPREFIX='[^']*'#WINEPREFIX='$trabajo/wine'#" "$emulador" > "$emulador_gui"
chmod +x "$emulador_gui"
xvfb-run -a -s "-screen 0 1024x768x24" \
  bash "$(dirname "$0")/cerrar_como_sesionix.sh" "$emulador_gui" "$sesionix" || falla "el programa de escritorio no ha pasado"
ini=$(tr -d '\r' < "$sesionix/Sesionix.ini")
esperado=$'[Sesionix]\nRuta=C:\\SX19\n\n[Transformadores]\nOtro=7\nTransformado=0'
[[ $ini == "$esperado"* ]] || falla "Sesionix.ini queda así: $ini"

# Sesionix -> ITACA as Sesionix starts it, with the work tables made above and the sample
# school's solution, driven with keys: Return on the main window and on the reminder, the
# centre file's path typed into the open-file dialog, Return in the template and course
# dialogs; the final box is copied with Ctrl+C and closed with Return.
solucion=$(dirname "$centro")/SOLUC.DBF
titulo="Exportar e importar datos entre Sesionix e ITACA"
if [[ -f $solucion ]]; then
  cp "$solucion" "$trabajo/stemp/SOLUC.DBF"
  # One lesson of the solution gets a teacher code that the work tables do not have: the
  # schedule file then carries an entry without teacher, an error the review must report.
  /usr/bin/python3 "$(dirname "$0")/docente_desconocido.py" "$trabajo/stemp/SOLUC.DBF" NOHAYPROF ||
    falla "no se ha podido cambiar el docente de una clase de la solución"
  mkdir -p "$trabajo/vuelta"
  cp "$centro" "$trabajo/vuelta/centro.xml"
  printf '[Transformadores]\r\n' > "$sesionix/Sesionix.ini"
  ventana_windows() { local r=${1//\//\\}; echo "Z:$r"; }
  xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    emulador=$1 sesionix=$2 titulo=$3 centro_win=$4 stemp_win=$5 copia=$6
    esperar() {  # esperar TITLE: the id of a visible window of that title (regular expression)
      local w
      for _ in $(seq 1 240); do
        w=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
        if [[ -n $w ]]; then sleep 0.5; echo "$w"; return 0; fi
        kill -0 $programa 2>/dev/null || return 1
        sleep 0.5
      done
      return 1
    }
    tecla() {  # tecla WINDOW KEYS...
      xdotool windowfocus --sync "$1" 2>/dev/null
      shift
      xdotool key --delay 100 "$@"
    }
    (cd "$sesionix" && PASAHORARIO_STEMP=$stemp_win exec "$emulador" Pasahorario.exe importar x) &
    programa=$!
    paso() { echo "FALLO: $*" >&2; "$emulador" taskkill /f /im Pasahorario.exe >/dev/null 2>&1; exit 1; }
    w=$(esperar "^$titulo\$") || paso "no aparece la ventana «$titulo»"
    tecla "$w" Return
    w=$(esperar "^Pasahorario\$") || paso "no aparece el recordatorio"
    tecla "$w" Return
    w=$(esperar "^Seleccione Archivo XML") || paso "no aparece el diálogo de abrir archivo"
    xdotool windowfocus --sync "$w" 2>/dev/null
    xdotool type --delay 20 "$centro_win"
    xdotool key Return
    w=$(esperar "^Plantillas Horarias\$") || paso "no aparece el diálogo de la plantilla"
    tecla "$w" Return
    w=$(esperar "^Curso de destino\$") || paso "no aparece el diálogo del curso"
    tecla "$w" Return
    w=$(esperar "^Pasahorario\$") || paso "no aparece el mensaje final"
    tecla "$w" ctrl+c
    sleep 1
    xclip -o -selection clipboard > "$copia" 2>/dev/null
    # "Revisar horario…" opens the review; closed with Escape, the program ends.
    tecla "$w" alt+r
    w=$(esperar "^Revisión del horario\$") || paso "«Revisar horario…» no abre la revisión"
    tecla "$w" Escape
    for _ in $(seq 1 60); do kill -0 $programa 2>/dev/null || break; sleep 0.5; done
    if kill -0 $programa 2>/dev/null; then
      "$emulador" taskkill /f /im Pasahorario.exe >/dev/null 2>&1
      paso "Pasahorario.exe no se cierra tras el mensaje final"
    fi
  ' _ "$emulador_gui" "$sesionix" "$titulo" "$(ventana_windows "$trabajo/vuelta/centro.xml")" \
      "$(ventana_windows "$trabajo/stemp")" "$trabajo/final.txt" || falla "la vuelta con el programa de escritorio no ha pasado"
  final=$(tr -d '\r' < "$trabajo/final.txt" 2>/dev/null)
  [[ $final == *"Proceso finalizado"* ]] || falla "el mensaje final copiado no dice «Proceso finalizado»: $final"
  [[ $final == *"El horario tiene 1 error que ITACA no podrá colocar"* ]] ||
    falla "el mensaje final no avisa del error de la revisión: $final"
  grep -Eq "^ *Errores: 1\$" <<<"$final" || falla "el mensaje final no cuenta 1 error: $final"
  for cuenta in Errores Avisos Altas Bajas; do
    grep -Eq "^ *$cuenta: [0-9]+\$" <<<"$final" || falla "el mensaje final no da la cuenta «$cuenta» de la revisión: $final"
  done
  [[ -s $trabajo/vuelta/ResultadoSesionixcentro.xml ]] || falla "la vuelta no ha escrito ResultadoSesionixcentro.xml"
  ini=$(tr -d '\r' < "$sesionix/Sesionix.ini")
  [[ $ini == *"Transformado=1"* ]] || falla "tras la vuelta Sesionix.ini queda así: $ini"
else
  falla "no está la solución de ejemplo $solucion"
fi

if [[ $fallos -eq 0 ]]; then
  # The prefix of its own is some 700 MB: it goes once the test has passed, and stays after a
  # failure, to be looked into.
  WINEPREFIX=$trabajo/wine /usr/lib/wine/wineserver -k 2>/dev/null
  WINEPREFIX=$trabajo/wine /usr/lib/wine/wineserver -w 2>/dev/null
  rm -rf "$trabajo/wine"
  echo "El paquete funciona."
fi
[[ $fallos -eq 0 ]]
