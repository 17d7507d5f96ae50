#!/bin/bash
# The setup program under Wine, as a school's IT coordinator runs it on many PCs: silently
# (/S /D=FOLDER) into a Sesionix folder whose name has accents and spaces and that already
# holds Sesionix.ini (with other sections) and files of Sesionix's own.
# - Every file of the zip is installed byte for byte, and nothing else but the uninstaller;
#   Sesionix's files are left as they were. The uninstall entry and the start-menu entries
#   are there.
# - pasahorario-cli.exe runs the sample from there, and Pasahorario.exe started there as
#   Sesionix starts it writes its completion code into that folder's Sesionix.ini, the
#   other sections kept.
# - Installing again over an installed copy whose files have changed puts the package's
#   files back and touches nothing else.
# - An uninstall that cannot remove a file fails and keeps its entry, to be run again.
# - The silent uninstall leaves exactly the folder's files from before the install (the ini
#   as the program left it) and removes the entry and the start-menu entries.
# - An install that cannot write its folder ends with a non-zero status and no entry.
# - Without a folder on the command line, the install goes to the first usual place that
#   holds a Sesionix.ini, else to C:\Sesionix.
# Runs in a Wine prefix of its own, on the current X display (under xvfb-run).
# RETENER is the test helper ph-retener-archivo.exe, which holds a file open.
# Usage: probar_instalador.sh EMULADOR INSTALADOR.exe PAQUETE.zip CENTRO.xml TRABAJO VERSION RETENER
set -u
emulador=$1 instalador=$2 paquete=$3 centro=$4 trabajo=$5 version=$6 retener=$7
aqui=$(cd "$(dirname "$0")" && pwd)
fallos=0
falla() { echo "FALLO: $*" >&2; fallos=$((fallos + 1)); }

rm -rf "$trabajo"
mkdir -p "$trabajo"
# A prefix of its own: the registry and the start menu of the build's prefix stay clean, and
# the end of every process in it can be awaited. Wine's menu builder would copy the
# start-menu entries into the Linux desktop: it is left out.
wine=$trabajo/wine-ejecutar
sed -e "s#WINEPREFIX='[^']*'#WINEPREFIX='$trabajo/wine'#" \
    -e "s#WINEDLLOVERRIDES='\([^']*\)'#WINEDLLOVERRIDES='\1;winemenubuilder.exe=d'#" "$emulador" > "$wine"
chmod +x "$wine"
esperar_wine() { WINEPREFIX=$trabajo/wine /usr/lib/wine/wineserver -w; }
# Wine's drive Z: is the Linux root.
ruta_windows() { local r=${1//\//\\}; echo "Z:$r"; }
clave='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Pasahorario'
# The entry's values, or nothing when there is no entry (reg then prints its message on
# standard output).
entrada() { local e; e=$("$wine" reg query "$clave" 2>/dev/null) && tr -d '\r' <<<"$e"; }
# What a folder holds: "sha256  ./path" lines, sorted.
huellas() { (cd "$1" && find . -type f -exec sha256sum {} + | sort -k 2); }
nombres() { (cd "$1" && find . -type f | sort); }

# The package as the zip holds it.
mkdir -p "$trabajo/zip"
unzip -q "$paquete" -d "$trabajo/zip" || { echo "FALLO: no se descomprime $paquete" >&2; exit 1; }
[[ -f $trabajo/zip/Pasahorario.exe && -f $trabajo/zip/pasahorario-cli.exe ]] ||
  { echo "FALLO: el paquete no tiene los programas" >&2; exit 1; }

# Sesionix's folder before the install.
sesionix="$trabajo/Sesionix Ñandú José"
mkdir -p "$sesionix/translations"
ini_antes=$'[Sesionix]\r\nRuta=C:\\SX19\r\n\r\n[Transformadores]\r\nOtro=7\r\n\r\n[Ventanas]\r\nAncho=800\r\n'
printf '%s' "$ini_antes" > "$sesionix/Sesionix.ini"
printf 'MZ programa de Sesionix\r\n' > "$sesionix/Sesionix.exe"
# A file of Sesionix's own in a subfolder that the package uses as well.
printf 'traducción de Sesionix\n' > "$sesionix/translations/sesionix_es.qm"
huellas "$sesionix" > "$trabajo/antes.txt"

# --- Silent install. /D= is the last parameter, unquoted even with spaces: the line an
# administrator types, given to cmd as it is.
"$wine" cmd /c "$(ruta_windows "$instalador") /S /D=$(ruta_windows "$sesionix")" > "$trabajo/instalar.txt" 2>&1
estado=$?
esperar_wine
[[ $estado -eq 0 ]] || falla "la instalación silenciosa termina con $estado: $(cat "$trabajo/instalar.txt")"

# Every file of the zip, byte for byte.
while IFS= read -r f; do
  cmp -s "$trabajo/zip/$f" "$sesionix/$f" || falla "$f no está instalado o difiere del que lleva el zip"
done < <(nombres "$trabajo/zip")
# Nothing else but the uninstaller, and Sesionix's own files untouched.
{ nombres "$trabajo/zip"; sed 's/^[0-9a-f]*  //' "$trabajo/antes.txt"; echo ./Desinstalar-Pasahorario.exe; } |
  sort > "$trabajo/esperados.txt"
nombres "$sesionix" > "$trabajo/instalados.txt"
diff "$trabajo/esperados.txt" "$trabajo/instalados.txt" > "$trabajo/diferencias.txt" ||
  falla "la carpeta no tiene exactamente el paquete, el desinstalador y lo de Sesionix: $(cat "$trabajo/diferencias.txt")"
while IFS= read -r linea; do
  f=${linea#*  }
  [[ $(cd "$sesionix" && sha256sum "$f" 2>/dev/null) == "$linea" ]] || falla "la instalación ha cambiado $f de Sesionix"
done < "$trabajo/antes.txt"

# The uninstall entry: name, version, publisher, icon, uninstaller, size.
e=$(entrada)
[[ -n $e ]] || falla "no está la entrada de desinstalación $clave"
valor() { awk -v n="$1" '$1 == n { $1 = ""; $2 = ""; sub(/^ +/, ""); print; exit }' <<<"$e"; }
[[ $(valor DisplayName) == Pasahorario ]] || falla "DisplayName es «$(valor DisplayName)»"
[[ $(valor DisplayVersion) == "$version" ]] || falla "DisplayVersion es «$(valor DisplayVersion)», no $version"
[[ -n $(valor Publisher) ]] || falla "la entrada no dice el editor"
[[ $(valor DisplayIcon) == *'\Pasahorario.exe,0' ]] || falla "DisplayIcon es «$(valor DisplayIcon)»"
[[ $(valor UninstallString) == '"'*'\Desinstalar-Pasahorario.exe"' ]] || falla "UninstallString es «$(valor UninstallString)»"
# The size in KiB: that of the package's files, to within 1 %.
bytes=$(find "$trabajo/zip" -type f -printf '%s\n' | awk '{ s += $1 } END { print s }')
kib=$(( $(valor EstimatedSize) ))
(( kib * 100 >= bytes / 1024 * 99 && kib * 100 <= bytes / 1024 * 101 )) ||
  falla "EstimatedSize es $kib KiB; el paquete ocupa $((bytes / 1024)) KiB"

# The start-menu entries, for every user: the program, and the help when the zip has it.
menu=$trabajo/wine/drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Pasahorario
# A shortcut (the .lnk format) names its target's full path, in UTF-16 or in the ANSI code
# page; the program's starts it in its folder with no arguments (normal mode).
acceso() {  # acceso LNK DESTINO
  /usr/bin/python3 - "$@" <<'EOF'
import struct, sys
datos = open(sys.argv[1], "rb").read()
destino = sys.argv[2]
if destino.encode("utf-16-le") not in datos and destino.encode("cp1252") not in datos:
    sys.exit(f"{sys.argv[1]} no lleva a {destino}")
# Header of 76 bytes, LinkFlags at 20; then the ID list and the link information when
# flagged, then the strings: name, relative path, working folder, arguments, icon.
banderas = struct.unpack_from("<I", datos, 20)[0]
pos = 76
if banderas & 0x1:
    pos += 2 + struct.unpack_from("<H", datos, pos)[0]
if banderas & 0x2:
    pos += struct.unpack_from("<I", datos, pos)[0]
textos = {}
for bit, nombre in ((0x4, "nombre"), (0x8, "relativa"), (0x10, "carpeta"), (0x20, "argumentos"), (0x40, "icono")):
    if banderas & bit:
        n = struct.unpack_from("<H", datos, pos)[0]
        ancho = 2 if banderas & 0x80 else 1
        texto = datos[pos + 2:pos + 2 + n * ancho].decode("utf-16-le" if ancho == 2 else "cp1252")
        textos[nombre] = texto.rstrip("\0")  # Wine counts a final NUL in; Windows does not
        pos += 2 + n * ancho
if destino.endswith(".exe"):
    if textos.get("argumentos", ""):
        sys.exit(f"{sys.argv[1]} arranca el programa con los argumentos «{textos['argumentos']}»")
    carpeta = destino.rsplit("\\", 1)[0]
    if textos.get("carpeta", "").rstrip("\\").lower() != carpeta.lower():
        sys.exit(f"{sys.argv[1]} arranca el programa en «{textos.get('carpeta', '')}», no en {carpeta}")
EOF
}
if [[ -f $menu/Pasahorario.lnk ]]; then
  acceso "$menu/Pasahorario.lnk" "$(ruta_windows "$sesionix")\\Pasahorario.exe" || falla "el acceso al programa no es el debido"
else
  falla "no está el acceso Pasahorario.lnk en el menú Inicio"
fi
if [[ -f $trabajo/zip/ITACA.chm ]]; then
  if [[ -f "$menu/Ayuda de Pasahorario.lnk" ]]; then
    acceso "$menu/Ayuda de Pasahorario.lnk" "$(ruta_windows "$sesionix")\\ITACA.chm" || falla "el acceso a la ayuda no es el debido"
  else
    falla "no está el acceso a la ayuda en el menú Inicio"
  fi
fi

# --- The programs from the installed folder.
cp "$centro" "$trabajo/centro.xml"
mkdir -p "$trabajo/stemp"
(cd "$trabajo" && "$wine" "Sesionix Ñandú José/pasahorario-cli.exe" itaca-a-sesionix centro.xml --stemp stemp) \
  > "$trabajo/cli.txt" 2>&1
estado=$?
[[ $estado -eq 0 ]] || falla "pasahorario-cli.exe instalado termina con $estado: $(cat "$trabajo/cli.txt")"
for t in PROFT CURSOST GRUPOST ASIGNOMT AULAT ASIGT DIASHORAST; do
  [[ -s $trabajo/stemp/$t.DBF ]] || falla "pasahorario-cli.exe instalado no ha escrito $t.DBF"
done

bash "$aqui/cerrar_como_sesionix.sh" "$wine" "$sesionix" || falla "Pasahorario.exe instalado no ha pasado"
esperar_wine
# The ini as an ini: every section and key from before, and the code 0 (closed before any
# transfer) under [Transformadores].
/usr/bin/python3 - "$sesionix/Sesionix.ini" <<'EOF' || falla "Sesionix.ini no queda como debe tras cerrar Pasahorario.exe"
import configparser, sys
ini = configparser.ConfigParser(interpolation=None)
ini.optionxform = str
ini.read(sys.argv[1], encoding="latin-1")
tiene = {s: dict(ini[s]) for s in ini.sections()}
quiere = {"Sesionix": {"Ruta": "C:\\SX19"}, "Transformadores": {"Otro": "7", "Transformado": "0"},
          "Ventanas": {"Ancho": "800"}}
if tiene != quiere:
    print(f"Sesionix.ini: {tiene}", file=sys.stderr)
    sys.exit(1)
EOF

# --- Again over the installed copy, as over an earlier version: its files come back as the
# package has them, the rest stays.
printf 'versión anterior\r\n' > "$sesionix/LEEME.txt"
printf 'versión anterior\r\n' > "$sesionix/platforms/qwindows.dll"
huellas "$sesionix" | grep -v -e ' \./LEEME\.txt$' -e ' \./platforms/qwindows\.dll$' > "$trabajo/antes-de-reinstalar.txt"
"$wine" cmd /c "$(ruta_windows "$instalador") /S /D=$(ruta_windows "$sesionix")" > "$trabajo/reinstalar.txt" 2>&1
estado=$?
esperar_wine
[[ $estado -eq 0 ]] || falla "la segunda instalación termina con $estado: $(cat "$trabajo/reinstalar.txt")"
for f in LEEME.txt platforms/qwindows.dll; do
  cmp -s "$trabajo/zip/$f" "$sesionix/$f" || falla "la segunda instalación no ha repuesto $f"
done
huellas "$sesionix" | grep -v -e ' \./LEEME\.txt$' -e ' \./platforms/qwindows\.dll$' > "$trabajo/reinstalados.txt"
cmp -s "$trabajo/antes-de-reinstalar.txt" "$trabajo/reinstalados.txt" ||
  falla "la segunda instalación ha cambiado otros archivos: $(diff "$trabajo/antes-de-reinstalar.txt" "$trabajo/reinstalados.txt")"

# --- An uninstall that cannot remove one of its files (held open, as by a program still
# running) ends with a non-zero status and keeps the entry, the start-menu entries and the
# uninstaller, so that it can be run again. Run in place (_?=) to wait for its status, from
# a copy whose path has no spaces; then the install is made whole again.
fifo=$trabajo/retener.fifo
mkfifo "$fifo"
"$wine" "$(ruta_windows "$retener")" "$(ruta_windows "$sesionix")\\LEEME.txt" exclusivo \
  < "$fifo" > "$trabajo/retener.txt" 2>/dev/null &
retenedor=$!
exec 3>"$fifo"
for _ in $(seq 1 240); do
  grep -q S "$trabajo/retener.txt" && break
  kill -0 $retenedor 2>/dev/null || break
  sleep 0.5
done
if grep -q S "$trabajo/retener.txt"; then
  cp "$sesionix/Desinstalar-Pasahorario.exe" "$trabajo/desinstalar.exe"
  "$wine" cmd /c "$(ruta_windows "$trabajo/desinstalar.exe") /S _?=$(ruta_windows "$sesionix")" > /dev/null 2>&1
  estado=$?
  [[ $estado -ne 0 ]] || falla "una desinstalación que no ha podido quitar un archivo termina con 0"
  [[ -n $(entrada) ]] || falla "una desinstalación que no ha podido quitar un archivo borra la entrada"
  [[ -f $sesionix/Desinstalar-Pasahorario.exe ]] || falla "una desinstalación incompleta borra el desinstalador"
  [[ -f $menu/Pasahorario.lnk ]] || falla "una desinstalación incompleta borra el acceso del menú Inicio"
  [[ -f $sesionix/Sesionix.ini ]] || falla "una desinstalación incompleta borra Sesionix.ini"
else
  falla "ph-retener-archivo no ha podido abrir LEEME.txt"
fi
exec 3>&-
wait $retenedor
esperar_wine
"$wine" cmd /c "$(ruta_windows "$instalador") /S /D=$(ruta_windows "$sesionix")" > /dev/null 2>&1 ||
  falla "la instalación tras una desinstalación incompleta falla"
esperar_wine

# --- Silent uninstall: what was there before the install stays (the ini as the program
# left it), and nothing else.
cp "$sesionix/Sesionix.ini" "$trabajo/ini-despues.ini"
"$wine" "$(ruta_windows "$sesionix")\\Desinstalar-Pasahorario.exe" /S > "$trabajo/desinstalar.txt" 2>&1
estado=$?
# The uninstaller runs from a copy of itself, so that it can remove the original: every
# process of the prefix is awaited.
esperar_wine
[[ $estado -eq 0 ]] || falla "la desinstalación silenciosa termina con $estado: $(cat "$trabajo/desinstalar.txt")"
sed "s#^[0-9a-f]*  ./Sesionix.ini\$#$(sha256sum < "$trabajo/ini-despues.ini" | cut -d' ' -f1)  ./Sesionix.ini#" \
  "$trabajo/antes.txt" > "$trabajo/esperado-al-final.txt"
huellas "$sesionix" > "$trabajo/al-final.txt"
diff "$trabajo/esperado-al-final.txt" "$trabajo/al-final.txt" > "$trabajo/diferencias.txt" ||
  falla "la desinstalación no deja la carpeta como estaba: $(cat "$trabajo/diferencias.txt")"
[[ -z $(entrada) ]] || falla "la desinstalación deja la entrada $clave"
[[ ! -e $menu ]] || falla "la desinstalación deja $menu"

# --- A folder that cannot be made (its parent is a file): a non-zero status and no entry.
printf 'no es una carpeta\n' > "$trabajo/archivo"
"$wine" cmd /c "$(ruta_windows "$instalador") /S /D=$(ruta_windows "$trabajo/archivo")\\Sesionix" \
  > "$trabajo/imposible.txt" 2>&1
estado=$?
esperar_wine
[[ $estado -ne 0 ]] || falla "una instalación que no puede escribir su carpeta termina con 0"
[[ -z $(entrada) ]] || falla "una instalación fallida deja la entrada $clave"

# --- Without /D=, the first usual place that holds a Sesionix.ini, else C:\Sesionix (which
# is then made; the missing ini is a warning, not a refusal). Each case: the folders that
# hold a Sesionix.ini, then the one the program must go into (all under C:).
casos=(
  "Program Files (x86)/Sesionix|Program Files/Sesionix>Program Files (x86)/Sesionix"
  "Sesionix|Program Files (x86)/Sesionix>Sesionix"
  "Program Files/Sesionix>Program Files/Sesionix"
  ">Sesionix"
)
c=$trabajo/wine/drive_c
for caso in "${casos[@]}"; do
  IFS='|' read -r -a con_ini <<<"${caso%%>*}"
  destino=${caso#*>}
  for d in "${con_ini[@]}"; do
    mkdir -p "$c/$d"
    printf '[Sesionix]\r\n' > "$c/$d/Sesionix.ini"
  done
  "$wine" "$(ruta_windows "$instalador")" /S > "$trabajo/sin-carpeta.txt" 2>&1
  estado=$?
  esperar_wine
  [[ $estado -eq 0 ]] || falla "sin /D= ($caso) la instalación termina con $estado"
  [[ -f $c/$destino/Pasahorario.exe ]] || falla "sin /D= ($caso) no se instala en C:\\$destino"
  for d in Sesionix "Program Files (x86)/Sesionix" "Program Files/Sesionix"; do
    [[ $d == "$destino" || ! -e $c/$d/Pasahorario.exe ]] || falla "sin /D= ($caso) se instala también en C:\\$d"
  done
  "$wine" "$(ruta_windows "$c/$destino")\\Desinstalar-Pasahorario.exe" /S > /dev/null 2>&1
  esperar_wine
  restos=$(cd "$c/$destino" 2>/dev/null && find . -type f | sort | tr '\n' ' ')
  if [[ -n ${con_ini[0]:-} ]]; then
    [[ $restos == "./Sesionix.ini " ]] || falla "sin /D= ($caso) la desinstalación deja: $restos"
  else
    # A folder that the install made is gone when left empty.
    [[ ! -e $c/$destino ]] || falla "sin /D= ($caso) la desinstalación deja C:\\$destino: $restos"
  fi
  for d in "${con_ini[@]}"; do rm -rf "${c:?}/$d"; done
done

# The zip stays as it was, for those who prefer it.
[[ -s $paquete ]] || falla "no está el paquete $paquete"

if [[ $fallos -eq 0 ]]; then
  # The prefix of its own is some 700 MB: it goes once the test has passed, and stays after a
  # failure, to be looked into.
  WINEPREFIX=$trabajo/wine /usr/lib/wine/wineserver -k 2>/dev/null
  WINEPREFIX=$trabajo/wine /usr/lib/wine/wineserver -w 2>/dev/null
  rm -rf "$trabajo/wine"
  echo "El instalador funciona."
fi
[[ $fallos -eq 0 ]]
