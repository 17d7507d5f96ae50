#!/usr/bin/python3
"""How comprobar_capas.py reads the includes, on a small tree written here: a table of
include lines, each in a file of some folder, and whether it breaks a rule; then a whole
run on the tree, which must name the file and the line of the one broken include. Exits 1
if anything differs.

    probar_comprobar_capas.py
"""
import contextlib
import io
import os
import sys
import tempfile

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import comprobar_capas as cc  # noqa: E402

# The tree's files, besides the ones the cases are written in.
ARBOL = ["common/error.h", "common/dbf/dbf.h", "transfer/informe.h", "import/etapas.h", "export/exportacion.h",
         "revision/revision.h", "revision/mensajes.h", "cli/opciones.h", "app/Modal.h", "ayuda/contexto.h",
         "tools/sesionix.cpp"]

# (file, include line, None when allowed, else a text the problem must hold).
CASOS = [
    ("common/texto.cpp", '#include "common/error.h"', None),
    ("common/dbf/dbf.cpp", '#include "dbf.h"', None),  # beside the file
    ("common/dbf/dbf.cpp", '#include <string>', None),
    ("common/texto.cpp", '#include "transfer/informe.h"', "transfer/informe.h: common/"),
    ("common/texto.cpp", '#include <QString>', "de Qt"),
    ("common/dbf/dbf.cpp", '#include "../../transfer/informe.h"', "transfer/informe.h"),
    ("transfer/csv.cpp", '#include "common/dbf/dbf.h"', None),
    ("transfer/csv.cpp", '#include <import/etapas.h>', "import/etapas.h: transfer/"),  # angles reach the root too
    ("transfer/csv.cpp", '  #  include "export/exportacion.h"  // spaced', "export/exportacion.h"),
    ("transfer/csv.cpp", '// #include "import/etapas.h"', None),  # a comment
    ("import/docentes.cpp", '#include "transfer/informe.h"', None),
    ("import/docentes.cpp", '#include "export/exportacion.h"', "import/ solo se apoya"),
    ("export/solucion.cpp", '#include "revision/revision.h"', "export/ solo se apoya"),
    ("export/solucion.cpp", '#include "../app/Modal.h"', "app/Modal.h"),
    ("revision/hallazgos.cpp", '#include "mensajes.h"', None),  # revision/mensajes.h, beside
    ("revision/hallazgos.cpp", '#include "import/etapas.h"', "revision/ solo se apoya"),
    ("revision/hallazgos.cpp", '#include <QtCore/QList>', "de Qt"),
    ("revision/hallazgos.cpp", '#include "cli/opciones.h"', "cli/opciones.h"),
    ("cli/orden.cpp", '#include "import/etapas.h"', None),
    ("cli/orden.cpp", '#include "revision/revision.h"', None),
    ("cli/orden.cpp", '#include "app/Modal.h"', "nunca en app/"),
    ("cli/orden.cpp", '#include "ayuda/contexto.h"', "ayuda/contexto.h"),
    ("app/Ventana.cpp", '#include "Modal.h"', None),
    ("app/Ventana.cpp", '#include "ayuda/contexto.h"', None),
    ("app/Ventana.cpp", '#include <QString>', None),
    ("app/Ventana.cpp", '#include "cli/opciones.h"', "nunca en cli/"),
    ("tools/sesionix.cpp", '#include "common/dbf/dbf.h"', None),
    ("tools/sesionix.cpp", '#include "import/etapas.h"', "tools/ solo usa"),
]


def main():
    fallos = []
    with tempfile.TemporaryDirectory() as raiz:
        for f in ARBOL + [c[0] for c in CASOS]:
            os.makedirs(os.path.join(raiz, os.path.dirname(f)), exist_ok=True)
            open(os.path.join(raiz, f), "a").close()
        for archivo, linea, esperado in CASOS:
            problemas = cc.problemas_de(raiz, archivo, "#pragma once\n" + linea + "\n")
            if esperado is None and problemas:
                fallos.append(f"{archivo}: «{linea}» está permitido, pero da {problemas}")
            elif esperado is not None and not (len(problemas) == 1 and problemas[0].startswith(f"{archivo}:2: ")
                                               and esperado in problemas[0]):
                fallos.append(f"{archivo}: «{linea}» tenía que dar un problema en la línea 2 con «{esperado}»,"
                              f" y da {problemas}")

        # A whole run: every folder has a file; one of them includes upwards.
        with open(os.path.join(raiz, "transfer/csv.cpp"), "w") as f:
            f.write('#include "common/error.h"\n\n#include "revision/revision.h"\n')
        salida = io.StringIO()
        sys.argv = ["comprobar_capas.py", raiz]
        with contextlib.redirect_stdout(salida):
            estado = cc.main()
        lineas = salida.getvalue().splitlines()
        esperadas = ["transfer/csv.cpp:3: incluye revision/revision.h: transfer/ solo se apoya en common/"]
        if estado != 1 or lineas[:-1] != esperadas:
            fallos.append(f"la comprobación del árbol da {estado} y {lineas}")

    for f in fallos:
        print(f)
    print(f"{len(CASOS)} casos y una comprobación entera; {len(fallos)} fallos.")
    return 1 if fallos else 0


if __name__ == "__main__":
    sys.exit(main())
