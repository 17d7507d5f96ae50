// The table of an entry's fields: every field once, in the order the outputs show, with
// its CSV name and its column title, each reading its own field.
#include "revision/campos.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace ph::revision;

TEST(Campos, CadaCampoConSuNombreYSuTitulo) {
    CamposEntrada e;
    e.plantilla = "MATI";
    e.dia_semana = "L";
    e.sesion_orden = "3";
    e.grupo = "1A";
    e.curso = "C1";
    e.contenido = "MAT";
    e.docente = "11111111A";
    e.aula = "A01";
    e.ocupacion = "GUA";
    struct Esperado {
        const char* nombre;
        const char* titulo;
        const char* valor;
    };
    const Esperado esperados[] = {
        {"plantilla", "Plantilla", "MATI"},
        {"dia_semana", "Día", "L"},
        {"sesion_orden", "Sesión", "3"},
        {"grupo", "Grupo", "1A"},
        {"curso", "Curso", "C1"},
        {"contenido", "Contenido", "MAT"},
        {"docente", "Docente", "11111111A"},
        {"aula", "Aula", "A01"},
        {"ocupacion", "Ocupación", "GUA"},
    };
    const auto& columnas = ColumnasCampos();
    ASSERT_EQ(columnas.size(), std::size(esperados));
    for (std::size_t i = 0; i < columnas.size(); ++i) {
        SCOPED_TRACE(esperados[i].nombre);
        EXPECT_STREQ(columnas[i].nombre, esperados[i].nombre);
        EXPECT_EQ(columnas[i].titulo, esperados[i].titulo);
        EXPECT_EQ(e.*columnas[i].campo, esperados[i].valor);
    }
}

// A finding and a change are read through the same table: their own fields, not copies.
TEST(Campos, HallazgoYCambioSeLeenPorLaTabla) {
    Hallazgo h;
    h.docente = "D";
    h.ocupacion = "O";
    Cambio c;
    c.aula = "A";
    std::set<std::string> deH, deC;
    for (const ColumnaCampo& col : ColumnasCampos()) {
        if (!(h.*col.campo).empty()) deH.insert(col.nombre);
        if (!(c.*col.campo).empty()) deC.insert(col.nombre);
    }
    EXPECT_EQ(deH, (std::set<std::string>{"docente", "ocupacion"}));
    EXPECT_EQ(deC, std::set<std::string>{"aula"});
}
