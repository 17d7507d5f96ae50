#!/usr/bin/python3
"""Every text the program shows a person has its entry in the help.

    comprobar_mensajes.py FUENTES AYUDA

Reads the catalogues of messages of the source tree (FUENTES): one header per layer whose
entries are named string constants (`inline constexpr std::string_view kNombre = "...";`,
adjacent literals joined). Each entry's "{}" marks a variable part (a file name, a value)
that the help shows as "…": the entry is cut at its marks, and every piece with a letter
in it, with runs of blanks made one, must appear word for word in its help topic:
  - cli/mensajes.h: the topic of pasahorario-cli (pasahorario_cli.html);
  - entries inside a nested `namespace informe` (the report's titles and sentences): the
    report's topic (informe.html);
  - entries of revision/mensajes.h inside a nested `namespace pagina` (the headings,
    sentences and column titles of the review's HTML page): the review's topic
    (revision.html), which describes the page section by section;
  - entries of app/Mensajes.h inside a nested `namespace ventana` (the review window's
    own words): the review's topic too, which describes the window tab by tab;
  - every other entry: the messages topic (mensajes.html).
The review's classes of finding (revision/clases.cpp: stable name, title, what it means
and what to do) must appear, in the same words, in the review's topic (revision.html).
A catalogue that is missing is an error. Prints the missing texts and exits 1 if any is
missing, or if the catalogues hold almost nothing (the code changed its shape).
"""
import html
import os
import re
import sys

TOPICO_MENSAJES = "mensajes.html"
TOPICO_INFORME = "informe.html"
TOPICO_REVISION = "revision.html"
TOPICO_CLI = "pasahorario_cli.html"
CLASES_REVISION = os.path.join("revision", "clases.cpp")

# Each layer's catalogue and the topic its entries (other than the report's) belong to.
CATALOGOS = (
    (os.path.join("common", "mensajes.h"), TOPICO_MENSAJES),
    (os.path.join("transfer", "mensajes.h"), TOPICO_MENSAJES),
    (os.path.join("import", "mensajes.h"), TOPICO_MENSAJES),
    (os.path.join("export", "mensajes.h"), TOPICO_MENSAJES),
    (os.path.join("revision", "mensajes.h"), TOPICO_MENSAJES),
    (os.path.join("cli", "mensajes.h"), TOPICO_CLI),
    (os.path.join("app", "Mensajes.h"), TOPICO_MENSAJES),
)

# Nested namespaces whose entries the help explains in a topic of their own: (namespace,
# the catalogue it counts in or None for any but cli/'s, topic, name in the counts).
ESPACIOS_PROPIOS = (
    ("informe", None, TOPICO_INFORME, "informe"),
    ("pagina", os.path.join("revision", "mensajes.h"), TOPICO_REVISION, "pagina"),
    ("ventana", os.path.join("app", "Mensajes.h"), TOPICO_REVISION, "ventana"),
)

ESCAPES = {"n": "\n", "r": "\r", "t": "\t", "v": "\v", "f": "\f", "a": "\a", "b": "\b",
           '"': '"', "'": "'", "\\": "\\", "?": "?"}


class ErrorDeLectura(Exception):
    pass


def leer_cadena(fuente, i):
    """The value of the ordinary string literal whose opening quote is at i, and the index
    after its closing quote."""
    valor = bytearray()
    j, n = i + 1, len(fuente)
    while True:
        if j >= n or fuente[j] == "\n":
            raise ErrorDeLectura("cadena sin cerrar")
        c = fuente[j]
        if c == '"':
            return valor.decode("utf-8", errors="replace"), j + 1
        if c != "\\":
            valor += c.encode("utf-8")
            j += 1
            continue
        e = fuente[j + 1:j + 2]
        if e in ESCAPES:
            valor += ESCAPES[e].encode("utf-8")
            j += 2
        elif e == "x":
            m = re.match(r"[0-9A-Fa-f]+", fuente[j + 2:])
            if not m:
                raise ErrorDeLectura("escape \\x sin cifras")
            valor.append(int(m.group(0), 16) & 0xFF)
            j += 2 + len(m.group(0))
        elif e in "01234567":
            m = re.match(r"[0-7]{1,3}", fuente[j + 1:])
            valor.append(int(m.group(0), 8) & 0xFF)
            j += 1 + len(m.group(0))
        elif e in ("u", "U"):
            largo = 4 if e == "u" else 8
            cifras = fuente[j + 2:j + 2 + largo]
            if not re.fullmatch(r"[0-9A-Fa-f]{%d}" % largo, cifras):
                raise ErrorDeLectura("escape \\%s mal formado" % e)
            valor += chr(int(cifras, 16)).encode("utf-8")
            j += 2 + largo
        else:
            raise ErrorDeLectura("escape desconocido \\" + e)


def fichas(fuente):
    """The code as tokens, without comments: ("cadena", value) for a string literal (its
    encoding prefix dropped), ("palabra", name) for an identifier or number, ("signo", c)
    for anything else but blanks."""
    resultado = []
    i, n = 0, len(fuente)
    while i < n:
        c = fuente[i]
        if fuente.startswith("//", i):
            i = fuente.find("\n", i)
            i = n if i < 0 else i
        elif fuente.startswith("/*", i):
            fin = fuente.find("*/", i + 2)
            if fin < 0:
                raise ErrorDeLectura("comentario sin cerrar")
            i = fin + 2
        elif c.isspace():
            i += 1
        elif c == '"':
            valor, i = leer_cadena(fuente, i)
            resultado.append(("cadena", valor))
        elif c == "'":
            j = i + 1
            while j < n and fuente[j] != "'":
                j += 2 if fuente[j] == "\\" else 1
            resultado.append(("signo", "'"))
            i = j + 1
        elif c.isalnum() or c == "_":
            m = re.match(r"\w+", fuente[i:])
            palabra = m.group(0)
            fin = i + len(palabra)
            if fuente[fin:fin + 1] == '"' and palabra in ("u8", "u", "U", "L"):
                valor, i = leer_cadena(fuente, fin)
                resultado.append(("cadena", valor))
            elif fuente[fin:fin + 1] == '"' and palabra in ("R", "u8R", "uR", "UR", "LR"):
                m = re.match(r'"([^()\\\s]{0,16})\(', fuente[fin:])
                if not m:
                    raise ErrorDeLectura("cadena sin procesar mal abierta")
                cierre = ")" + m.group(1) + '"'
                inicio = fin + len(m.group(0))
                final = fuente.find(cierre, inicio)
                if final < 0:
                    raise ErrorDeLectura("cadena sin procesar sin cerrar")
                resultado.append(("cadena", fuente[inicio:final]))
                i = final + len(cierre)
            else:
                resultado.append(("palabra", palabra))
                i = fin
        else:
            resultado.append(("signo", c))
            i += 1
    return resultado


def entradas(fuente):
    """The catalogue's entries as (name, text, namespaces around it): every constant of
    namespace scope whose value is a string literal (adjacent literals joined)."""
    toks = fichas(fuente)
    resultado = []
    pila = []  # one item per open brace: the namespace names it opens, or None
    k = 0
    while k < len(toks):
        tipo, valor = toks[k]
        if (tipo, valor) == ("palabra", "namespace"):
            nombres = []
            j = k + 1
            while j < len(toks) and (toks[j][0] == "palabra" or toks[j] == ("signo", ":")):
                if toks[j][0] == "palabra":
                    nombres.append(toks[j][1])
                j += 1
            if j < len(toks) and toks[j] == ("signo", "{"):
                pila.append(nombres)
                k = j + 1
                continue
        elif (tipo, valor) == ("signo", "{"):
            pila.append(None)
        elif (tipo, valor) == ("signo", "}"):
            if pila:
                pila.pop()
        elif (tipo, valor) == ("signo", "=") and None not in pila and k > 0 and toks[k - 1][0] == "palabra":
            j = k + 1
            texto = None
            while j < len(toks) and toks[j][0] == "cadena":
                texto = (texto or "") + toks[j][1]
                j += 1
            if texto is not None and j < len(toks) and toks[j] == ("signo", ";"):
                nombres = [n for grupo in pila for n in grupo]
                resultado.append((toks[k - 1][1], texto, nombres))
                k = j + 1
                continue
        k += 1
    return resultado


def clases_revision(fuente):
    """The review's classes as (name, [texts]): each row of the classes' table reads
    {ClaseHallazgo::X, "name", Gravedad::G, "title", {"what it means", "what to do"}}."""
    toks = fichas(fuente)
    # Adjacent literals are one string.
    juntas = []
    for t in toks:
        if t[0] == "cadena" and juntas and juntas[-1][0] == "cadena":
            juntas[-1] = ("cadena", juntas[-1][1] + t[1])
        else:
            juntas.append(t)
    clases = []
    for k in range(len(juntas) - 4):
        if (juntas[k] == ("signo", "{") and juntas[k + 1] == ("palabra", "ClaseHallazgo")
                and juntas[k + 2] == ("signo", ":") and juntas[k + 3] == ("signo", ":")):
            textos = [v for t, v in juntas[k + 5:k + 20] if t == "cadena"][:4]
            if len(textos) == 4:
                clases.append((textos[0], textos))
    return clases


def destino_de(relativa, propio, espacios):
    """The topic an entry of the catalogue relativa belongs to, inside the nested namespaces
    espacios, and the name it is counted under: its catalogue's topic (propio), unless a
    namespace of ESPACIOS_PROPIOS gives it another (never in cli/'s catalogue)."""
    if propio != TOPICO_CLI:
        for espacio, catalogo, topico, cuenta in ESPACIOS_PROPIOS:
            if espacio in espacios and catalogo in (None, relativa):
                return topico, cuenta
    return propio, "mensajes"


def normal(texto):
    return " ".join(texto.split())


def texto_de_html(ruta):
    with open(ruta, encoding="utf-8") as f:
        contenido = f.read()
    contenido = re.sub(r"<[^>]+>", " ", contenido)
    return normal(html.unescape(contenido))


def main():
    fuentes, ayuda = sys.argv[1], sys.argv[2]
    topicos = {}

    def topico(nombre):
        if nombre not in topicos:
            topicos[nombre] = texto_de_html(os.path.join(ayuda, nombre))
        return topicos[nombre]

    faltan, errores = [], []
    cuenta = {"mensajes": 0, "informe": 0, "pagina": 0, "ventana": 0}
    for relativa, propio in CATALOGOS:
        ruta = os.path.join(fuentes, relativa)
        if not os.path.isfile(ruta):
            errores.append(f"no existe el catálogo de mensajes «{relativa}»")
            continue
        with open(ruta, encoding="utf-8") as f:
            try:
                lista = entradas(f.read())
            except ErrorDeLectura as e:
                errores.append(f"no se puede leer el catálogo «{relativa}»: {e}")
                continue
        if not lista:
            errores.append(f"el catálogo «{relativa}» no tiene ninguna entrada")
        for nombre, texto, espacios in lista:
            destino, contada = destino_de(relativa, propio, espacios)
            cuenta[contada] += 1
            # In the window's words, "&" before a letter marks a control's Alt letter, which
            # the help does not show.
            if "ventana" in espacios:
                texto = re.sub(r"&(?=[^\W\d_])", "", texto)
            for pieza in texto.split("{}"):
                pieza = normal(pieza)
                if re.search(r"[^\W\d_]", pieza) and pieza not in topico(destino):
                    faltan.append((pieza, f"{relativa}, {nombre}", destino))
    with open(os.path.join(fuentes, CLASES_REVISION), encoding="utf-8") as f:
        clases = clases_revision(f.read())
    for nombre, textos in clases:
        faltan += [(normal(t), f"{CLASES_REVISION}, clase {nombre}", TOPICO_REVISION)
                   for t in textos if normal(t) not in topico(TOPICO_REVISION)]
    for e in errores:
        print(e)
    for pieza, donde, destino in faltan:
        print(f"falta en la ayuda ({destino}): «{pieza}» ({donde})")
    print(f"{cuenta['mensajes']} entradas de mensajes, {cuenta['informe']} del informe,"
          f" {cuenta['pagina']} de la página de la revisión, {cuenta['ventana']} de su ventana y"
          f" {len(clases)} clases de hallazgo;"
          f" {len(faltan)} textos sin ayuda.")
    if (cuenta["mensajes"] < 20 or cuenta["informe"] < 10 or cuenta["pagina"] < 10 or cuenta["ventana"] < 10
            or len(clases) < 10):
        print("los catálogos de mensajes salen casi vacíos: ¿ha cambiado la forma del código?")
        return 1
    return 1 if faltan or errores else 0


if __name__ == "__main__":
    sys.exit(main())
