// The order of the findings: one schedule whose findings the file holds in another order,
// and the list, the CSV file and the HTML page in the review's order: by class, template,
// day in week order (days that are not valid after Sunday, by their text), session by
// value, teacher and room; ties in file order.
#include "revision/apoyo_revision.h"

#include "revision/salida_csv.h"
#include "revision/salida_html.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace ph;
using namespace ph::prueba;
using namespace ph::revision;

namespace {

// A group entry of 1ESO at the given times.
std::string G(const std::string& plantilla, const std::string& dia, const std::string& orden, const std::string& desde,
              const std::string& hasta, const std::string& grupo, const std::string& contenido,
              const std::string& docente, const std::string& aula) {
    return "plantilla='" + plantilla + "' dia_semana='" + dia + "' sesion_orden='" + orden + "' hora_desde='" + desde +
           "' hora_hasta='" + hasta + "' grupo='" + grupo + "' ensenanza='ESO' curso='1ESO' contenido='" + contenido +
           "' docente='" + docente + "' aula='" + aula + "' idioma=''";
}

const DocumentoDeTexto& Desordenado() {
    static const DocumentoDeTexto h(Horarios(
        {
            G("P2", "L", "1", "15:00", "15:55", "1A", "MAT", "111A", "A9"),  // g1
            G("P1", "M", "2", "08:55", "09:50", "1A", "MAT", "111A", "A9"),  // g2
            G("P1", "M", "2", "08:55", "09:50", "1B", "MAT", "111A", "A8"),  // g3: with g2, one class
            G("P1", "L", "2", "08:55", "09:50", "1B", "MAT", "222B", "A8"),  // g4
            G("P1", "L", "2", "08:55", "09:50", "1A", "MAT", "111A", "A9"),  // g5
            G("P1", "L", "10", "", "", "1A", "ING", "111A", "A1"),           // g6
            G("P1", "L", "9", "", "", "1A", "ING", "111A", "A1"),            // g7
            G("P1", "L", "a", "", "", "1A", "ING", "111A", "A1"),            // g8
            G("P1", "D", "1", "", "", "1A", "ING", "111A", "A1"),            // g9
            G("P1", "J", "1", "", "", "1A", "ING", "111A", "A1"),            // g10
            G("P1", "Z", "1", "", "", "1A", "ING", "111A", "A1"),            // g11
            G("P1", "l", "1", "", "", "1A", "ING", "111A", "A1"),            // g12
            G("P1", "Y", "1", "", "", "1A", "ING", "111A", "A1"),            // g13
            G("P1", "M", "4", "11:15", "12:10", "1B", "VAL", "222B", ""),    // g14
            G("P1", "M", "4", "11:15", "12:10", "1A", "VAL", "222B", ""),    // g15: with g14, one class
            G("PA", "L", "1", "08:00", "08:55", "1A", "MAT", "222B", "A1"),  // g16
            G("P1", "M", "5", "12:10", "13:05", "1A", "MAT", "999Z", ""),    // g17
        },
        {"plantilla='P1' dia_semana='M' sesion_orden='5' hora_desde='12:10' hora_hasta='13:05' docente='999Z' "
         "ensenanza='ESO' ocupacion='GUA'"}));  // o1
    return h;
}

const std::vector<std::string> kEnOrden = {
    "plantilla_desconocida PA|L|1|1A|1ESO|MAT|222B|A1|",       // g16
    "dia_no_valido P1|Y|1|1A|1ESO|ING|111A|A1|",               // g13
    "dia_no_valido P1|Z|1|1A|1ESO|ING|111A|A1|",               // g11
    "dia_no_valido P1|l|1|1A|1ESO|ING|111A|A1|",               // g12: "l" after "Z", byte by byte
    "sesion_fuera_de_plantilla P1|L|9|1A|1ESO|ING|111A|A1|",   // g7: 9 before 10 by value
    "sesion_fuera_de_plantilla P1|L|10|1A|1ESO|ING|111A|A1|",  // g6
    "sesion_fuera_de_plantilla P1|L|a|1A|1ESO|ING|111A|A1|",   // g8: text after numbers
    "sesion_fuera_de_plantilla P1|J|1|1A|1ESO|ING|111A|A1|",   // g10: Thursday before Sunday
    "sesion_fuera_de_plantilla P1|D|1|1A|1ESO|ING|111A|A1|",   // g9
    "docente_desconocido P1|M|5|1A|1ESO|MAT|999Z||",           // g17: the group entry first
    "docente_desconocido P1|M|5||||999Z||GUA",                 // o1
    "aula_desconocida P1|L|2|1A|1ESO|MAT|111A|A9|",            // g5: 111A before 222B
    "aula_desconocida P1|L|2|1B|1ESO|MAT|222B|A8|",            // g4
    "aula_desconocida P1|M|2|1B|1ESO|MAT|111A|A8|",            // g3: A8 before A9
    "aula_desconocida P1|M|2|1A|1ESO|MAT|111A|A9|",            // g2
    "aula_desconocida P2|L|1|1A|1ESO|MAT|111A|A9|",            // g1: P2 after P1
    "aula_vacia P1|M|4|1B|1ESO|VAL|222B||",                    // g14: equal to g15's, file order
    "aula_vacia P1|M|4|1A|1ESO|VAL|222B||",                    // g15
    "aula_vacia P1|M|5|1A|1ESO|MAT|999Z||",                    // g17
    "docente_en_dos_sitios P1|M|5||||999Z||",                  // g17 and o1
    "docente_sin_horario P1||||||333C||",                      // the centre file has 444D first
    "docente_sin_horario P1||||||444D||",
    "docente_sin_horario P1||||||888Y||",
    "docente_sin_horario P2||||||444D||",
};

TEST(OrdenRevision, LaListaDeHallazgos) {
    const Revision r = Revisar(CentroDePrueba(), Desordenado().doc(), "VALENCIÁ");
    EXPECT_EQ(Lineas(r.hallazgos), kEnOrden);
}

// The CSV's rows: their placing values, in the same order.
TEST(OrdenRevision, ElCsv) {
    const Revision r = Revisar(CentroDePrueba(), Desordenado().doc(), "VALENCIÁ");
    CarpetaTemporal carpeta;
    GuardarCsvHallazgos(r, carpeta / "hallazgos.csv");
    const std::string texto = LeerArchivo(carpeta / "hallazgos.csv");
    std::vector<std::string> filas;
    // After the header, each row: gravedad;clase;plantilla;…;ocupacion;detalle.
    std::size_t i = texto.find("\r\n") + 2;
    while (i < texto.size()) {
        const std::size_t fin = texto.find("\r\n", i);
        std::vector<std::string> campos;
        std::size_t desde = i;
        for (int k = 0; k < 11; ++k) {
            const std::size_t punto = texto.find(';', desde);
            campos.push_back(texto.substr(desde, punto - desde));
            desde = punto + 1;
        }
        std::string fila = campos[1] + " " + campos[2];
        for (int k = 3; k < 11; ++k) fila += "|" + campos[static_cast<std::size_t>(k)];
        filas.push_back(fila);
        i = fin + 2;
    }
    EXPECT_EQ(filas, kEnOrden);
}

// The HTML page lists each class's findings in a table of its own under a heading with
// the class's id: its rows' placing cells, in the same order.
TEST(OrdenRevision, LaPaginaHtml) {
    const Revision r = Revisar(CentroDePrueba(), Desordenado().doc(), "VALENCIÁ");
    const std::string html = HtmlRevision(r);
    const std::size_t inicio = html.find("<section id=\"hallazgos\">");
    const std::size_t fin = html.find("</section>", inicio);
    ASSERT_NE(inicio, std::string::npos);
    std::vector<std::string> filas;
    std::string clase;
    const std::string marcaClase = "<h3 id=\"clase-", marcaFila = "<tr><td>";
    for (std::size_t i = inicio; i < fin;) {
        const std::size_t h3 = html.find(marcaClase, i), tr = html.find(marcaFila, i);
        if (std::min(h3, tr) >= fin) break;
        if (h3 < tr) {
            const std::size_t desde = h3 + marcaClase.size();
            clase = html.substr(desde, html.find('"', desde) - desde);
            i = desde;
            continue;
        }
        // The row's first nine cells place the finding; the tenth is its sentence.
        std::string fila = clase;
        std::size_t celda = tr + 4;
        for (int k = 0; k < 9; ++k) {
            const std::size_t desde = celda + 4, hasta = html.find("</td>", desde);
            fila += (k ? "|" : " ") + html.substr(desde, hasta - desde);
            celda = hasta + 5;
        }
        filas.push_back(fila);
        i = celda;
    }
    EXPECT_EQ(filas, kEnOrden);
}

}  // namespace
