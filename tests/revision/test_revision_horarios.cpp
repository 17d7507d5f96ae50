// The timetables and teachers' statistics of the hand-worked schedule: the template's days
// and sessions, cells with names in the chosen language, rows of their own for sessions the
// template lacks, marked cells; gaps counted by hand.
#include "revision/apoyo_revision.h"

#include <gtest/gtest.h>

using namespace ph;
using namespace ph::prueba;
using namespace ph::revision;

namespace {

const Horario* Buscar(const Revision& r, TipoHorario tipo, const std::string& plantilla, const std::string& clave) {
    for (const Horario& h : r.horarios)
        if (h.tipo == tipo && h.plantilla == plantilla && h.clave == clave) return &h;
    return nullptr;
}

// A cell as text: its elements "a/b/c", "(o)" after an occupation, "!" when marked.
std::string Texto(const Celda& c) {
    std::string s;
    for (const ElementoCelda& e : c.elementos) {
        if (!s.empty()) s += " + ";
        for (std::size_t k = 0; k < e.textos.size(); ++k) s += (k ? "/" : "") + e.textos[k];
        if (e.ocupacion) s += "(o)";
    }
    return c.conHallazgo ? s + " !" : s;
}

// Every row: "orden desde-hasta[*]: cell | cell ...", * marking a row outside the template.
std::vector<std::string> Filas(const Horario& h) {
    std::vector<std::string> r;
    for (std::size_t f = 0; f < h.sesiones.size(); ++f) {
        const FilaSesion& s = h.sesiones[f];
        std::string linea =
            s.sesion_orden + " " + s.hora_desde + "-" + s.hora_hasta + (s.fueraDePlantilla ? "*" : "") + ":";
        for (std::size_t d = 0; d < h.celdas[f].size(); ++d) linea += (d ? " | " : " ") + Texto(h.celdas[f][d]);
        r.push_back(linea);
    }
    return r;
}

TEST(HorariosRevision, QueHorariosHayYEnQueOrden) {
    const Revision r = RevisionDePrueba("VALENCIÁ");
    std::vector<std::string> titulos;
    for (const Horario& h : r.horarios) titulos.push_back(h.plantilla + " " + h.titulo);
    // Groups, teachers and rooms of each template, the centre file's first in its order;
    // g4 (day Z) gives no timetable on its own, and empty codes none at all.
    EXPECT_EQ(titulos, (std::vector<std::string>{
                           "P1 Grupo 1A: 1º ESO A",
                           "P1 Grupo 1B: 1º ESO B",
                           "P1 Grupo 9Z",
                           "P1 Docente 111A: García López, Ana",
                           "P1 Docente 222B: Pérez Soler, Joan",
                           "P1 Docente 333C: Martí Vidal, Rosa",
                           "P1 Docente 999Z",
                           "P1 Aula A1: Aula 1",
                           "P1 Aula A2: Aula 2",
                           "P1 Aula A3: Aula 3",
                           "P1 Aula LAB: Laboratori",
                           "P1 Aula A9",
                           "PX Grupo 1A: 1º ESO A",
                           "PX Docente 111A: García López, Ana",
                           "PX Aula A1: Aula 1",
                       }));
}

TEST(HorariosRevision, HorarioDeUnDocente) {
    const Revision r = RevisionDePrueba("VALENCIÁ");
    const Horario* h = Buscar(r, TipoHorario::Docente, "P1", "111A");
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->dias, (std::vector<std::string>{"L", "M"}));
    EXPECT_EQ(Filas(*h), (std::vector<std::string>{
                             "1 08:00-08:55: 1A/Matemàtiques/A1 + 1A/Matemàtiques/A1 ! | ",
                             "2 08:55-09:50:  | 1A/Matemàtiques/LAB !",
                             "3 09:50-10:45:  | 1A/Anglés/A1 + 1B/Valencià/A3 !",
                             "4 11:15-12:10:  | ",
                             "5 12:10-13:05:  | Guàrdia(o)",
                             "7 14:00-14:55*: 1A/Matemàtiques/A1 ! | ",
                         }));
}

TEST(HorariosRevision, HorarioDeUnGrupoYDeUnAulaEnCastellano) {
    const Revision r = RevisionDePrueba("CASTELLANO");
    const Horario* g = Buscar(r, TipoHorario::Grupo, "P1", "1A");
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(Filas(*g), (std::vector<std::string>{
                             "1 08:00-08:55: Matemáticas/García López, Ana/A1 + Matemáticas/García López, Ana/A1 ! | "
                             "Valenciano/Pérez Soler, Joan/A1 !",
                             "2 08:55-09:50:  | Matemáticas/García López, Ana/LAB !",
                             "3 09:50-10:45: Valenciano/Pérez Soler, Joan/A9 + Valenciano/Pérez Soler, Joan/A9 ! | "
                             "Inglés/García López, Ana/A1 !",
                             "4 11:15-12:10: Matemáticas/Pérez Soler, Joan/A1 | ",
                             "5 12:10-13:05:  | Matemáticas 2º/Martí Vidal, Rosa/A2 !",
                             "7 14:00-14:55*: Matemáticas/García López, Ana/A1 ! | ",
                         }));
    const Horario* a = Buscar(r, TipoHorario::Aula, "P1", "LAB");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->titulo, "Aula LAB: Laboratori");
    EXPECT_EQ(Filas(*a), (std::vector<std::string>{
                             "1 08:00-08:55:  | 9Z/Matemáticas/Martí Vidal, Rosa !",
                             "2 08:55-09:50:  | 1A/Matemáticas/García López, Ana + 1B/Matemáticas/Martí Vidal, Rosa !",
                             "3 09:50-10:45:  | ",
                             "4 11:15-12:10:  | ",
                             "5 12:10-13:05:  | ",
                         }));
}

TEST(HorariosRevision, CualquierOtroIdiomaTomaLosNombresEnCastellano) {
    const Revision r = RevisionDePrueba("valencià");
    const Horario* h = Buscar(r, TipoHorario::Docente, "P1", "999Z");
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(Filas(*h)[2], "3 09:50-10:45:  | Guardia(o) !");
}

TEST(HorariosRevision, PlantillaDesconocidaSinSesionesNiDias) {
    const Revision r = RevisionDePrueba("VALENCIÁ");
    const Horario* h = Buscar(r, TipoHorario::Grupo, "PX", "1A");
    ASSERT_NE(h, nullptr);
    // The entry's own day and session, outside the (empty) template.
    EXPECT_EQ(h->dias, std::vector<std::string>{"L"});
    EXPECT_EQ(Filas(*h), std::vector<std::string>{"1 08:00-08:55*: Matemàtiques/García López, Ana/A1 !"});
}

std::string Estadistica(const EstadisticaDocente& e) {
    return e.plantilla + " " + e.docente + " «" + e.nombre + "» grupo " + std::to_string(e.sesionesGrupo) +
           " ocupación " + std::to_string(e.sesionesOcupacion) + " sesiones " + std::to_string(e.sesiones) +
           " huecos " + std::to_string(e.huecos) + " días " + std::to_string(e.dias);
}

TEST(HorariosRevision, EstadisticasDeCadaDocente) {
    const Revision r = RevisionDePrueba("VALENCIÁ");
    std::vector<std::string> filas;
    for (const EstadisticaDocente& e : r.docentes) filas.push_back(Estadistica(e));
    // 111A: L 1 (twice), L 7 (outside the template), M 2, M 3 (twice, "03"), M 5 occupation;
    //   gaps L 2 3 4 5 (3 stands twice in the template, counts once), M 4.
    // 222B: L 3, L 4, M 1, M 3 (g4 on day Z left out); gap M 2.
    // 333C: L 2 group and occupation, L 4 occupation, M 1, M 2, M 5; gaps L 3, M 3, M 4.
    EXPECT_EQ(filas, (std::vector<std::string>{
                         "P1 111A «García López, Ana» grupo 4 ocupación 1 sesiones 5 huecos 5 días 2",
                         "P1 222B «Pérez Soler, Joan» grupo 4 ocupación 0 sesiones 4 huecos 1 días 2",
                         "P1 333C «Martí Vidal, Rosa» grupo 4 ocupación 2 sesiones 5 huecos 3 días 2",
                         "P1 999Z «» grupo 0 ocupación 1 sesiones 1 huecos 0 días 1",
                         "PX 111A «García López, Ana» grupo 1 ocupación 0 sesiones 1 huecos 0 días 1",
                     }));
}

}  // namespace
