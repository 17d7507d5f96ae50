"""The profile "denso" of generar_centro.py: the school of the profile grande with a tenth of
its students.

The sections that the transfer reads (teachers, groups, subjects, rooms, templates and every
timetable line) are exactly those of the profile grande at the same scale and seed; only
the sections about students (students, enrolments, families, telephones, and the samples of
students of grants, transport, work placements...) are a tenth as long. The file is then
mostly what the transfer reads: about 41 MB at scale 20, against 106 MB for the profile
grande, with the same work for the transfer, so that the benchmark sees the transfer's own
cost against a parse of the file where it matters most.
"""
import perfil_grande
import secciones_ignoradas

ALUMNOS_POR_ESCUELA = secciones_ignoradas.ALUMNOS_POR_ESCUELA // 10


def secciones(escala, semilla):
    """The root's attributes and the sections in file order, as perfil_grande.secciones."""
    return perfil_grande.secciones(escala, semilla, ALUMNOS_POR_ESCUELA)
