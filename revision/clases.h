#pragma once
// The classes of finding of the review: their stable names, severities, titles and what
// each means and what to do about it (revision/clases.cpp).
#include <vector>

namespace ph::revision {

enum class Gravedad { Error, Aviso };

// Every class of finding, errors first, in the order the summary and the help list them.
enum class ClaseHallazgo {
    // errors: ITACA cannot place the entry as it stands
    PlantillaDesconocida,    // plantilla_desconocida
    DiaNoValido,             // dia_no_valido
    SesionFueraDePlantilla,  // sesion_fuera_de_plantilla
    DocenteVacio,            // docente_vacio
    DocenteDesconocido,      // docente_desconocido
    GrupoDesconocido,        // grupo_desconocido
    CursoNoEsDelGrupo,       // curso_no_es_del_grupo
    ContenidoDesconocido,    // contenido_desconocido
    AulaDesconocida,         // aula_desconocida
    OcupacionDesconocida,    // ocupacion_desconocida
    EntradaRepetida,         // entrada_repetida
    // avisos: a person should look
    AulaVacia,           // aula_vacia
    HorasDistintas,      // horas_distintas
    DocenteEnDosSitios,  // docente_en_dos_sitios
    AulaEnDosSitios,     // aula_en_dos_sitios
    DocenteSinHorario,   // docente_sin_horario
};

// Every class, in the order of the enumeration.
const std::vector<ClaseHallazgo>& TodasClases();
// The stable name of a class ("plantilla_desconocida", …), as the CSV and the HTML carry it.
const char* NombreClase(ClaseHallazgo c);
Gravedad GravedadDe(ClaseHallazgo c);
// "error" or "aviso".
const char* NombreGravedad(Gravedad g);
// A short Spanish title of the class, for summaries and tables.
const char* TituloClase(ClaseHallazgo c);

// What a class means and what to do about it, in Sesionix or in ITACA. The help topic of the
// review carries the same words.
struct Explicacion {
    const char* significado;
    const char* queHacer;
};
Explicacion ExplicacionDe(ClaseHallazgo c);

}  // namespace ph::revision
