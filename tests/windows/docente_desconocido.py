#!/usr/bin/python3
"""Gives the first lesson of a solution table a teacher code of our choosing.

    docente_desconocido.py SOLUC.DBF CODIGO

A lesson is a row with a group (CODGRUPO not blank); its PROF becomes CODIGO, padded with
blanks to the field's width. The table is read as dBase level 7 lays it out (68-byte
header, 48-byte field descriptors) or as dBase III does (32-byte header and descriptors).
Exits 1 when the table has no such row or field.
"""
import sys


def main():
    ruta, codigo = sys.argv[1], sys.argv[2].encode("ascii")
    datos = bytearray(open(ruta, "rb").read())
    nivel7 = datos[0] & 0x07 == 0x04
    cabecera = int.from_bytes(datos[8:10], "little")
    largo_fila = int.from_bytes(datos[10:12], "little")
    filas = int.from_bytes(datos[4:8], "little")
    campos, posicion = {}, 1
    i, paso, nombre_largo = (68, 48, 32) if nivel7 else (32, 32, 11)
    while datos[i] != 0x0D:
        nombre = bytes(datos[i:i + nombre_largo]).split(b"\0")[0].decode("ascii")
        largo = datos[i + nombre_largo + 1] if nivel7 else datos[i + 16]
        campos[nombre] = (posicion, largo)
        posicion += largo
        i += paso
    if "PROF" not in campos or "CODGRUPO" not in campos:
        print(f"{ruta}: no tiene los campos PROF y CODGRUPO", file=sys.stderr)
        return 1
    (p_prof, l_prof), (p_grupo, l_grupo) = campos["PROF"], campos["CODGRUPO"]
    if len(codigo) > l_prof:
        print(f"{ruta}: el código {codigo!r} no cabe en PROF", file=sys.stderr)
        return 1
    for n in range(filas):
        fila = cabecera + n * largo_fila
        if datos[fila] == 0x2A:  # deleted
            continue
        if datos[fila + p_grupo:fila + p_grupo + l_grupo].strip(b" \0"):
            datos[fila + p_prof:fila + p_prof + l_prof] = codigo.ljust(l_prof, b" ")
            open(ruta, "wb").write(datos)
            return 0
    print(f"{ruta}: no tiene ninguna clase (fila con grupo)", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
