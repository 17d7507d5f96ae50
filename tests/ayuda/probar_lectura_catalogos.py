#!/usr/bin/python3
"""How comprobar_mensajes.py reads a catalogue of messages, on a small catalogue written
here: escapes, adjacent literals with comments between them, prefixes and raw literals,
the report's nested namespace, and code that is no entry; and which help topic an entry
belongs to, by its catalogue and namespaces. Exits 1 if anything differs.

    probar_lectura_catalogos.py
"""
import os
import sys

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import comprobar_mensajes as cm  # noqa: E402

CATALOGO = r'''
#pragma once
// A "quoted" text in a comment: kFalso = "no";
#include <string_view>
/* kTampoco = "no"; */
namespace ph::mensajes::prueba {

inline constexpr std::string_view kEscapes = "Línea\r\nuna \"cita\" y \\ barra\t\x41\101\u00e9.";
inline constexpr std::string_view kPartido =
    "Primera parte, "  // a comment between the pieces
    /* and another */ "segunda {} parte.";
inline constexpr std::string_view kPrefijos = u8"Con prefijo " R"x(y "crudo")x";
inline constexpr char kLetra = 'a';
inline constexpr const char* kPuntero = "Puntero";

inline QString Texto(std::string_view t) {
    const char* local = "no es una entrada";
    return QString::fromUtf8(t.data());
}

namespace informe {
inline constexpr std::string_view kTitulo = "Título del informe";
namespace otro {
inline constexpr std::string_view kHondo = "Más adentro";
}
}  // namespace informe

inline constexpr std::string_view kDespues = "Después del informe";

}  // namespace ph::mensajes::prueba
'''

ESPERADO = [
    ("kEscapes", 'Línea\r\nuna "cita" y \\ barra\tAAé.', ["ph", "mensajes", "prueba"]),
    ("kPartido", "Primera parte, segunda {} parte.", ["ph", "mensajes", "prueba"]),
    ("kPrefijos", 'Con prefijo y "crudo"', ["ph", "mensajes", "prueba"]),
    ("kPuntero", "Puntero", ["ph", "mensajes", "prueba"]),
    ("kTitulo", "Título del informe", ["ph", "mensajes", "prueba", "informe"]),
    ("kHondo", "Más adentro", ["ph", "mensajes", "prueba", "informe", "otro"]),
    ("kDespues", "Después del informe", ["ph", "mensajes", "prueba"]),
]

# (catalogue, its own topic, namespaces around the entry) -> (topic, counted as)
DESTINOS = [
    (("transfer/mensajes.h", "mensajes.html", ["ph", "mensajes", "transferencia"]),
     ("mensajes.html", "mensajes")),
    (("transfer/mensajes.h", "mensajes.html", ["ph", "mensajes", "transferencia", "informe"]),
     ("informe.html", "informe")),
    (("export/mensajes.h", "mensajes.html", ["ph", "mensajes", "exportacion", "informe"]),
     ("informe.html", "informe")),
    (("revision/mensajes.h", "mensajes.html", ["ph", "mensajes", "revision", "pagina"]),
     ("revision.html", "pagina")),
    (("revision/mensajes.h", "mensajes.html", ["ph", "mensajes", "revision", "resumen"]),
     ("mensajes.html", "mensajes")),
    # A page namespace is the review's only in the review's catalogue.
    (("app/Mensajes.h", "mensajes.html", ["ph", "mensajes", "escritorio", "pagina"]),
     ("mensajes.html", "mensajes")),
    # Everything of cli/ goes to its own topic.
    (("cli/mensajes.h", "pasahorario_cli.html", ["ph", "mensajes", "cli", "informe"]),
     ("pasahorario_cli.html", "mensajes")),
]


def main():
    obtenido = cm.entradas(CATALOGO)
    fallos = 0
    for i in range(max(len(obtenido), len(ESPERADO))):
        o = obtenido[i] if i < len(obtenido) else None
        e = ESPERADO[i] if i < len(ESPERADO) else None
        if o != e:
            print(f"entrada {i}: se esperaba {e!r} y se ha leído {o!r}")
            fallos += 1
    for malo in ('inline constexpr std::string_view k = "sin cerrar;\n',
                 'inline constexpr std::string_view k = "escape \\q";\n'):
        try:
            cm.entradas(malo)
            print(f"sin error al leer {malo!r}")
            fallos += 1
        except cm.ErrorDeLectura:
            pass
    for (relativa, propio, espacios), esperado in DESTINOS:
        obtenido = cm.destino_de(relativa.replace("/", os.sep), propio, espacios)
        if obtenido != esperado:
            print(f"{relativa} {espacios}: se esperaba {esperado!r} y se ha obtenido {obtenido!r}")
            fallos += 1
    print(f"{len(ESPERADO)} entradas y {len(DESTINOS)} destinos esperados, {fallos} diferencias.")
    return 1 if fallos else 0


if __name__ == "__main__":
    sys.exit(main())
