// The classes of finding of the review: their stable names, severities, titles and what
// each means and what to do about it. The help topic of the review (ayuda/revision.html)
// carries these same words; tests/ayuda/comprobar_mensajes.py checks that it does.
#include "revision/revision.h"

namespace ph::revision {

namespace {

// One row per class, in the order of the enumeration.
struct DefClase {
    // Def finds a row by comparing this field, not by the row's position. TodasClases, though,
    // follows the row order.
    ClaseHallazgo clase;
    // Must match the name written beside the enumerator in revision/clases.h. It is a string
    // literal, so the pointer NombreClase returns stays valid for the whole program.
    const char* nombre;
    // This alone decides GravedadDe for the class; whether the row stands among the error rows or
    // the warning rows plays no part.
    Gravedad gravedad;
    // A short Spanish title, handed out as is by TituloClase.
    const char* titulo;
    // Brace-initialised in field order: the first text is the meaning (significado), the second
    // what to do (queHacer). Adjacent string literals inside each are joined into one literal by
    // the language.
    Explicacion explicacion;
};

// Sixteen rows, one per enumerator of ClaseHallazgo. A new enumerator needs its row here;
// otherwise Def falls back to the first row and the class reads as plantilla_desconocida, with
// that row's severity and texts. Every string is a literal with static storage, so no pointer
// handed out from this table can dangle.
const DefClase kClases[] = {
    {ClaseHallazgo::PlantillaDesconocida,
     "plantilla_desconocida",
     Gravedad::Error,
     "Plantilla desconocida",
     {"La entrada nombra una plantilla horaria que el archivo de centro no tiene. ITACA solo coloca "
      "sesiones en las plantillas que ya conoce, así que rechazará la entrada.",
      "Compruebe en ITACA el código de la plantilla horaria del centro. Si la plantilla cambió después "
      "de exportar el archivo de centro, exporte de nuevo el archivo de centro desde ITACA, vuelva a "
      "importarlo en Sesionix y haga otra vez la transferencia de Sesionix a ITACA eligiendo esa "
      "plantilla."}},
    {ClaseHallazgo::DiaNoValido,
     "dia_no_valido",
     Gravedad::Error,
     "Día no válido",
     {"El día de la semana de la entrada está vacío o no es una de las letras L, M, X, J, V, S o D. "
      "Suele pasar cuando Sesionix ha colocado la clase en un día que la plantilla no tiene.",
      "En Sesionix, mueva la clase a un día de la semana de la plantilla (o quítela) y haga de nuevo "
      "la transferencia de Sesionix a ITACA."}},
    {ClaseHallazgo::SesionFueraDePlantilla,
     "sesion_fuera_de_plantilla",
     Gravedad::Error,
     "Sesión fuera de la plantilla",
     {"La plantilla no tiene ninguna sesión en ese día con ese número de orden: la clase está en una "
      "hora que la plantilla de ITACA no tiene.",
      "En Sesionix, mueva la clase a una hora que la plantilla tenga. Si la hora es buena y falta en "
      "la plantilla, añada esa sesión a la plantilla horaria en ITACA, exporte de nuevo el archivo de "
      "centro y repita las dos transferencias."}},
    {ClaseHallazgo::DocenteVacio,
     "docente_vacio",
     Gravedad::Error,
     "Entrada sin docente",
     {"La entrada no tiene docente. Pasa cuando el profesor de la clase en Sesionix no estaba en las "
      "tablas de trabajo que se hicieron con el archivo de centro (un profesor dado de alta solo en "
      "Sesionix).",
      "Dé de alta al docente en ITACA, exporte de nuevo el archivo de centro e impórtelo en Sesionix; "
      "o, en Sesionix, asigne la clase a un profesor que venga de ITACA. Después repita la "
      "transferencia de Sesionix a ITACA."}},
    {ClaseHallazgo::DocenteDesconocido,
     "docente_desconocido",
     Gravedad::Error,
     "Docente desconocido",
     {"El documento del docente de la entrada no es el de ningún docente del archivo de centro. Suele "
      "ser un sustituto o un cambio de documento hecho en ITACA después de exportar el archivo de "
      "centro.",
      "Compruebe en ITACA el documento del docente. Si ha cambiado, exporte de nuevo el archivo de "
      "centro, impórtelo en Sesionix y repita la transferencia de Sesionix a ITACA."}},
    {ClaseHallazgo::GrupoDesconocido,
     "grupo_desconocido",
     Gravedad::Error,
     "Grupo desconocido",
     {"El código del grupo de la entrada no es el de ningún grupo del archivo de centro: un grupo "
      "creado solo en Sesionix, o renombrado en ITACA.",
      "Cree o renombre el grupo en ITACA para que tenga ese código, o cambie en Sesionix el grupo de "
      "la clase por uno que venga de ITACA; después exporte de nuevo el archivo de centro si ha "
      "cambiado y repita las transferencias."}},
    {ClaseHallazgo::CursoNoEsDelGrupo,
     "curso_no_es_del_grupo",
     Gravedad::Error,
     "Curso que no es del grupo",
     {"El grupo existe, pero en el archivo de centro no está unido a ese curso (no hay un curso_grupo "
      "que los una). ITACA no puede poner la clase de ese curso en ese grupo.",
      "En ITACA, asocie el curso al grupo (grupos mixtos de varios cursos) o corrija el curso del "
      "contenido. Después exporte de nuevo el archivo de centro y repita las transferencias."}},
    {ClaseHallazgo::ContenidoDesconocido,
     "contenido_desconocido",
     Gravedad::Error,
     "Contenido desconocido",
     {"El archivo de centro no tiene ningún contenido (materia) con ese código en ese curso: una "
      "asignatura creada solo en Sesionix, o cambiada de código o de curso en ITACA.",
      "Compruebe en ITACA el código de la materia y su curso. En Sesionix, use la asignatura que vino "
      "de ITACA; si la materia es nueva, créela en ITACA, exporte de nuevo el archivo de centro y "
      "repita las transferencias."}},
    {ClaseHallazgo::AulaDesconocida,
     "aula_desconocida",
     Gravedad::Error,
     "Aula desconocida",
     {"La entrada tiene un aula cuyo código no es el de ningún aula del archivo de centro: un aula "
      "creada solo en Sesionix, o renombrada en ITACA.",
      "Dé de alta el aula en ITACA con ese código, o cambie en Sesionix el aula de la clase por una "
      "que venga de ITACA, y repita la transferencia de Sesionix a ITACA."}},
    {ClaseHallazgo::OcupacionDesconocida,
     "ocupacion_desconocida",
     Gravedad::Error,
     "Ocupación desconocida",
     {"La entrada de ocupación (guardia, reunión, tarea del docente) tiene un código que no es el de "
      "ninguna ocupación del archivo de centro.",
      "En Sesionix, use una de las tareas que vinieron de ITACA; si la ocupación es nueva, créela en "
      "ITACA, exporte de nuevo el archivo de centro y repita las transferencias."}},
    {ClaseHallazgo::EntradaRepetida,
     "entrada_repetida",
     Gravedad::Error,
     "Entrada repetida",
     {"La entrada es igual, en todos sus valores, a otra anterior del archivo de horarios. ITACA no "
      "admite dos veces la misma entrada.",
      "En Sesionix, busque la clase puesta dos veces en la misma hora (por ejemplo, dos sesiones "
      "iguales de una agrupación) y quite la que sobra; después repita la transferencia de Sesionix "
      "a ITACA."}},
    {ClaseHallazgo::AulaVacia,
     "aula_vacia",
     Gravedad::Aviso,
     "Clase sin aula",
     {"La clase de un grupo no tiene aula. ITACA la acepta, pero quedará sin aula en el horario del "
      "centro. Suele ser un aula de Sesionix que no estaba en las tablas de trabajo.",
      "Si la clase necesita aula, asígnela en Sesionix (una de las aulas que vinieron de ITACA) y "
      "repita la transferencia; si no la necesita, no hay nada que hacer."}},
    {ClaseHallazgo::HorasDistintas,
     "horas_distintas",
     Gravedad::Aviso,
     "Horas distintas de la sesión",
     {"La sesión existe en la plantilla, pero la hora de inicio o de fin de la entrada no es la de esa "
      "sesión en el archivo de centro.",
      "Compare las horas de la plantilla en ITACA con las de Sesionix. Si la plantilla cambió en "
      "ITACA, exporte de nuevo el archivo de centro y repita las transferencias; si no, corrija en "
      "Sesionix las horas de la sesión."}},
    {ClaseHallazgo::DocenteEnDosSitios,
     "docente_en_dos_sitios",
     Gravedad::Aviso,
     "Docente en dos sitios a la vez",
     {"El docente tiene a la vez dos o más entradas que no son una sola clase conjunta (no comparten la "
      "misma aula ni la misma materia, o una es una ocupación). Están a la vez las entradas de la misma "
      "sesión y, el mismo día, las que se solapan en la hora, aunque sean de plantillas o de sesiones "
      "distintas. La hora de una entrada es la de su sesión en el archivo de centro, o la suya si la "
      "plantilla no tiene esa sesión; una clase que acaba cuando otra empieza no se solapa con ella.",
      "Mire el horario del docente en esta revisión. Si es un error, mueva en Sesionix una de las "
      "clases u ocupaciones a otra hora; si es a propósito (un desdoble o una clase compartida), "
      "puede dejarlo."}},
    {ClaseHallazgo::AulaEnDosSitios,
     "aula_en_dos_sitios",
     Gravedad::Aviso,
     "Aula con dos docentes a la vez",
     {"A la vez (en la misma sesión o, el mismo día, en horas que se solapan, de cualquier plantilla), el "
      "aula tiene clases de grupos con dos o más docentes distintos.",
      "Mire el horario del aula en esta revisión. Si no caben a la vez, cambie en Sesionix el aula o "
      "la hora de una de las clases; si es a propósito (dos docentes en la misma clase), puede "
      "dejarlo."}},
    {ClaseHallazgo::DocenteSinHorario,
     "docente_sin_horario",
     Gravedad::Aviso,
     "Docente que se queda sin horario",
     {"El docente tiene entradas de esa plantilla en el horario que ya tiene ITACA (el del archivo de "
      "centro) y ninguna en el archivo de horarios: al subirlo se quedaría sin horario en esa "
      "plantilla.",
      "Compruebe si el docente ha dejado el centro o si Sesionix no le ha colocado ninguna clase (por "
      "ejemplo, porque se quitaron los profesores sin clases al importar). Si debe tener horario, "
      "colóquelo en Sesionix y repita la transferencia."}},
};

// Finds a class's row by a linear scan over the sixteen rows, so the cost is small and fixed.
// Every accessor below goes through it.
const DefClase& Def(ClaseHallazgo c) {
    for (const DefClase& d : kClases)
        if (d.clase == c) return d;
    // Returning a row instead of failing keeps every accessor total: even an enumerator without a
    // row still yields valid pointers, those of the first row.
    return kClases[0];  // every enumerator has its row (checked by the tests)
}

}  // namespace

// The order is that of kClases' rows, so it matches the enumeration only while the rows are kept
// in enumeration order.
const std::vector<ClaseHallazgo>& TodasClases() {
    // A function-local static: the language runs the initialising lambda once, on the first call,
    // even when several threads call at once.
    static const std::vector<ClaseHallazgo> todas = [] {
        std::vector<ClaseHallazgo> r;
        for (const DefClase& d : kClases) r.push_back(d.clase);
        return r;
    }();
    // Returned by reference to the static, so callers may keep the reference for the rest of the
    // program; nothing changes the vector after it is built.
    return todas;
}

// Taken straight from the row that Def finds, so it shares the first-row fallback for an
// enumerator without a row.
const char* NombreClase(ClaseHallazgo c) { return Def(c).nombre; }

Gravedad GravedadDe(ClaseHallazgo c) { return Def(c).gravedad; }

// Only Error is tested, so any other value, Aviso included, reads as "aviso".
const char* NombreGravedad(Gravedad g) { return g == Gravedad::Error ? "error" : "aviso"; }

const char* TituloClase(ClaseHallazgo c) { return Def(c).titulo; }

// Copies the row's two pointers; they point into literals, so the copy needs no owner.
Explicacion ExplicacionDe(ClaseHallazgo c) { return Def(c).explicacion; }

}  // namespace ph::revision
