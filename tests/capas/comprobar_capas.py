#!/usr/bin/python3
"""The layers, read from the #include lines of the code.

    comprobar_capas.py RAIZ

Each folder of the code may include only itself and the folders below it:

    common/                       nothing above it
    transfer/                     common/
    import/, export/, revision/   transfer/ and common/, never each other
    cli/, app/                    the core; never each other (app/ also the help's
                                  context map, ayuda/contexto.h)
    tools/                        common/ and transfer/: the programs that play other
                                  systems do not run the transfers or the review

and the core (common/ to revision/) includes no Qt header. An include is the project's
when it names a file of the tree, as the compiler finds it: a quoted name beside the file
first, then from the tree's root (the one include folder every target has). Prints each
include that breaks a rule, with its file and line, and exits 1 if there is any.
"""
import os
import re
import sys

NUCLEO = ("common", "transfer", "import", "export", "revision")

# Folder -> (the folders its files may include, the rule as a message says it).
REGLAS = {
    "common": ({"common"}, "common/ no incluye nada de las capas de encima"),
    "transfer": ({"common", "transfer"}, "transfer/ solo se apoya en common/"),
    "import": ({"common", "transfer", "import"}, "import/ solo se apoya en transfer/ y common/"),
    "export": ({"common", "transfer", "export"}, "export/ solo se apoya en transfer/ y common/"),
    "revision": ({"common", "transfer", "revision"}, "revision/ solo se apoya en transfer/ y common/"),
    "cli": (set(NUCLEO) | {"cli"}, "cli/ se apoya en el núcleo, nunca en app/"),
    "app": (set(NUCLEO) | {"app", "ayuda/contexto.h"}, "app/ se apoya en el núcleo, nunca en cli/"),
    "tools": ({"common", "transfer", "tools"},
              "tools/ solo usa common/ y transfer/, no las transferencias ni la revisión"),
}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
# Qt's headers: <QString>, <QtCore/QString>, <qglobal.h>.
QT = re.compile(r"^(Q[A-Za-z]+|Qt[A-Za-z]*/.*|q[a-z]+\.h)$")


def destino(raiz, archivo, nombre, comillas):
    """The tree-relative path the compiler takes for the include, or None when it is not a
    file of the tree (the system's, a library's or one the build makes)."""
    candidatos = []
    if comillas:
        candidatos.append(os.path.join(os.path.dirname(os.path.join(raiz, archivo)), nombre))
    candidatos.append(os.path.join(raiz, nombre))
    for c in candidatos:
        if os.path.isfile(c):
            relativo = os.path.relpath(os.path.realpath(c), os.path.realpath(raiz))
            return relativo.replace(os.sep, "/")
    return None


def permitido(carpeta, relativo):
    permitidas, _ = REGLAS[carpeta]
    return relativo in permitidas or relativo.split("/")[0] in permitidas


def problemas_de(raiz, archivo, texto):
    """The broken rules of one file (tree-relative path, its text)."""
    carpeta = archivo.split("/")[0]
    _, regla = REGLAS[carpeta]
    problemas = []
    for numero, linea in enumerate(texto.splitlines(), 1):
        m = INCLUDE.match(linea)
        if not m:
            continue
        comillas, nombre = m.group(1) == '"', m.group(2).strip()
        relativo = destino(raiz, archivo, nombre, comillas)
        if relativo is None:
            if carpeta in NUCLEO and QT.match(nombre):
                problemas.append(f"{archivo}:{numero}: incluye {nombre}, de Qt: el núcleo no usa Qt")
            continue
        if relativo.startswith("../"):
            problemas.append(f"{archivo}:{numero}: incluye {nombre}, fuera del proyecto ({relativo})")
        elif not permitido(carpeta, relativo):
            problemas.append(f"{archivo}:{numero}: incluye {relativo}: {regla}")
    return problemas


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[2].strip())
        return 2
    raiz = sys.argv[1]
    problemas = []
    archivos = 0
    for carpeta in REGLAS:
        de_la_carpeta = 0
        for dirpath, _, nombres in os.walk(os.path.join(raiz, carpeta)):
            for n in sorted(nombres):
                if not n.endswith((".h", ".cpp")):
                    continue
                ruta = os.path.join(dirpath, n)
                archivo = os.path.relpath(ruta, raiz).replace(os.sep, "/")
                with open(ruta, encoding="utf-8", errors="replace") as f:
                    problemas.extend(problemas_de(raiz, archivo, f.read()))
                de_la_carpeta += 1
        if de_la_carpeta == 0:
            problemas.append(f"{carpeta}/: no hay ningún archivo de C++ en {os.path.join(raiz, carpeta)}")
        archivos += de_la_carpeta
    for p in problemas:
        print(p)
    print(f"{archivos} archivos de {', '.join(c + '/' for c in REGLAS)}; {len(problemas)} problemas.")
    return 1 if problemas else 0


if __name__ == "__main__":
    sys.exit(main())
