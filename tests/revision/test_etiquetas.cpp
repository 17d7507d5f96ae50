// The labels the HTML page and the window share: a cell's entry, a session row's times
// and mark, a teacher's figures, the rows of changes without teacher or group, and the
// lookup of a teacher's figures from a timetable.
#include "revision/etiquetas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ph::revision;

TEST(Etiquetas, CeldaYFilaDeSesion) {
    const ElementoCelda el{{"Matemàtiques", "", "A01"}, false};
    EXPECT_EQ(TextosDe(el), (std::vector<std::string>{"Matemàtiques", "A01"}));
    EXPECT_EQ(LineaDe(el), "Matemàtiques · A01");
    EXPECT_EQ(LineaDe(ElementoCelda{{"", ""}, false}), "");

    struct Caso {
        FilaSesion fila;
        const char* horas;
        const char* marca;
    };
    const Caso casos[] = {
        {{"1", "08:00", "08:55", false}, "08:00–08:55", ""},
        {{"7", "14:00", "14:55", true}, "14:00–14:55", "fuera de la plantilla"},
        {{"2", "", "", false}, "", ""},
        {{"3", "09:00", "", true}, "09:00–", "fuera de la plantilla"},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(HorasDe(c.fila), c.horas) << c.fila.sesion_orden;
        EXPECT_EQ(MarcaDe(c.fila), c.marca) << c.fila.sesion_orden;
    }
}

TEST(Etiquetas, EstadisticaYFilasSinClave) {
    EstadisticaDocente e;
    e.sesiones = 20;
    e.sesionesGrupo = 18;
    e.sesionesOcupacion = 2;
    e.huecos = 3;
    e.dias = 5;
    EXPECT_EQ(TextoEstadistica(e), "20 sesiones (18 con grupo, 2 de ocupación), 3 huecos, 5 días");
    e = {};
    e.sesiones = e.sesionesGrupo = e.huecos = e.dias = 1;
    EXPECT_EQ(TextoEstadistica(e), "1 sesión (1 con grupo, 0 de ocupación), 1 hueco, 1 día");

    const CambiosDe conClave{"1A", "1r ESO A", 1, 0, 0, {}};
    const CambiosDe sinClave{"", "", 1, 0, 0, {}};
    const CambiosDe sinNombre{"99999999Z", "", 1, 0, 0, {}};
    EXPECT_EQ(NombreDeFila(conClave, TipoHorario::Grupo), "1r ESO A");
    EXPECT_EQ(NombreDeFila(sinNombre, TipoHorario::Docente), "");
    EXPECT_EQ(NombreDeFila(sinClave, TipoHorario::Docente), "(sin docente)");
    EXPECT_EQ(NombreDeFila(sinClave, TipoHorario::Grupo), "(sin grupo)");
}

TEST(Etiquetas, EstadisticaDelHorarioDeUnDocente) {
    Revision r;
    r.docentes = {{"MATI", "A", "", 1, 0, 1, 0, 1}, {"TARD", "A", "", 2, 0, 2, 0, 1}, {"MATI", "B", "", 3, 0, 3, 0, 1}};
    const IndiceEstadisticas indice(r);
    Horario h;
    h.tipo = TipoHorario::Docente;
    h.plantilla = "TARD";
    h.clave = "A";
    ASSERT_NE(indice.De(h), nullptr);
    EXPECT_EQ(indice.De(h)->sesiones, 2u);
    h.plantilla = "MATI";
    h.clave = "B";
    ASSERT_NE(indice.De(h), nullptr);
    EXPECT_EQ(indice.De(h)->sesiones, 3u);
    h.clave = "C";
    EXPECT_EQ(indice.De(h), nullptr);
    // A group's or a room's timetable has none, even with a teacher's key.
    h.clave = "A";
    h.tipo = TipoHorario::Grupo;
    EXPECT_EQ(indice.De(h), nullptr);
}
