// Codes that stay: every teacher, group, room, subject and occupation keeps the short code
// an earlier run gave it, so that a solution Sesionix already holds keeps naming the same
// people and places. Small centre files run after one another in one exchange folder;
// the sample school with Sesionix's stand-in and the way back; a code table that cannot
// be read; runs that stop or meet another run.
#include "apoyo/apoyo.h"
#include "apoyo/cli_prueba.h"
#include "apoyo/informe_prueba.h"
#include "common/carpeta.h"
#include "common/dbf/dbf.h"
#include "export/exportacion.h"
#include "import/importacion.h"
#include "transfer/informe.h"
#include "transfer/ruta_resultado.h"
#include "transfer/tabla_codigos.h"
#include "transfer/tablas_trabajo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

using namespace ph;
using namespace ph::prueba;

namespace {

// One item of a kind: its ITACA identity and its name ("Surname1 Surname2 Name" for a
// teacher).
struct Item {
    std::string id;
    std::string nombre;
};

enum class Tipo { Docente, Grupo, Aula, Contenido, Ocupacion };

// The element of the centre file for an item.
std::string Elemento(Tipo t, const Item& i) {
    switch (t) {
        case Tipo::Docente: {
            const size_t a = i.nombre.find(' '), b = i.nombre.find(' ', a + 1);
            return "<docente documento=\"" + i.id + "\" apellido1=\"" + i.nombre.substr(0, a) + "\" apellido2=\"" +
                   i.nombre.substr(a + 1, b - a - 1) + "\" nombre=\"" + i.nombre.substr(b + 1) +
                   "\" tipo_docente=\"D\" fecha_ingreso=\"\" ensenanza=\"3\" email1=\"\" email2=\"\"/>";
        }
        case Tipo::Grupo:
            return "<grupo codigo=\"" + i.id + "\" nombre=\"" + i.nombre +
                   "\" turno=\"M\" ensenanza=\"3\" tutor_ppal=\"\" tutor_sec=\"\"/>";
        case Tipo::Aula: return "<aula codigo=\"" + i.id + "\" nombre=\"" + i.nombre + "\"/>";
        case Tipo::Contenido:
            return "<contenido codigo=\"" + i.id + "\" curso=\"C1\" nombre_val=\"" + i.nombre + "\" nombre_cas=\"" +
                   i.nombre + "\"/>";
        case Tipo::Ocupacion:
            return "<ocupacion codigo=\"" + i.id + "\" nombre_val=\"" + i.nombre + "\" nombre_cas=\"" + i.nombre +
                   "\"/>";
    }
    return {};
}

struct Seccion {
    Tipo tipo;
    const char* seccion;
    std::vector<Item> relleno;  // always there, after the items of a case
};

const std::vector<Seccion>& Secciones() {
    static const std::vector<Seccion> s{
        {Tipo::Docente, "docentes", {{"000Z", "Zapata Zurita Zoe"}, {"001Z", "Ybarra Yuste Yago"}}},
        {Tipo::Grupo, "grupos", {{"ZZ1", "Grup Z1"}, {"ZZ2", "Grup Z2"}}},
        {Tipo::Aula, "aulas", {{"ZZ1", "Aula Z1"}, {"ZZ2", "Aula Z2"}}},
        {Tipo::Contenido, "contenidos", {{"ZZC1", "Zeta u"}, {"ZZC2", "Zeta dos"}}},
        {Tipo::Ocupacion, "ocupaciones", {{"QQ001", "Guàrdia"}, {"QQ002", "Biblioteca"}}},
    };
    return s;
}

// A centre file with these items of one kind before the fillers of every kind.
std::string Centro(Tipo tipo, const std::vector<Item>& items, const std::string& curso = "2026",
                   const std::string& codigoCentro = "46000001") {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<centro codigo=\"" + codigoCentro +
                      "\" denominacion=\"IES Prova\" curso=\"" + curso + "\" version=\"1\">\n";
    for (const Seccion& s : Secciones()) {
        xml += " <" + std::string(s.seccion) + ">\n";
        if (s.tipo == tipo)
            for (const Item& i : items) xml += "  " + Elemento(s.tipo, i) + "\n";
        for (const Item& i : s.relleno) xml += "  " + Elemento(s.tipo, i) + "\n";
        xml += " </" + std::string(s.seccion) + ">\n";
    }
    return xml + "</centro>\n";
}

ResultadoTransferencia Importar(const std::string& xml, const std::string& carpeta, Informe* informe = nullptr,
                                bool codigosNuevos = false) {
    const std::string centro = Unir(CarpetaDe(carpeta + "/"), "../centro.xml");
    EscribirArchivo(centro, xml);
    DialogosGuion dialogos;
    EstadoVentana estado;
    estado.filenameXML = centro;
    return ImportarDeItaca(estado, carpeta, dialogos, informe, codigosNuevos);
}

// identity -> short code, as the work table of the kind holds them.
std::map<std::string, std::string> Codigos(const std::string& carpeta, Tipo tipo) {
    const char* tabla = tipo == Tipo::Docente ? "PROFT"
                        : tipo == Tipo::Grupo ? "GRUPOST"
                        : tipo == Tipo::Aula  ? "AULAT"
                                              : "ASIGNOMT";
    std::map<std::string, std::string> r;
    TablaDbf t;
    t.Abrir(RutaTabla(carpeta, tabla), false);
    for (t.First(); !t.Eof(); t.Next()) {
        switch (tipo) {
            case Tipo::Docente: r[t.AsString("DNI")] = t.AsString("ABREV"); break;
            case Tipo::Grupo: r[t.AsString("CLAVE")] = t.AsString("ABREV"); break;
            case Tipo::Aula: {
                const std::string id = t.AsString("ABREV_ITACA");
                r[id.empty() ? "nombre:" + t.AsString("NOMBRE") : id] = t.AsString("ABREV");
                break;
            }
            case Tipo::Contenido:
            case Tipo::Ocupacion:
                if (t.AsBoolean("ESTAREA") == (tipo == Tipo::Ocupacion))
                    r[t.AsString("ABREV_ITACA")] = t.AsString("COD");
                break;
        }
    }
    return r;
}

// --- A table of cases per kind ------------------------------------------------------

struct CasoCodigos {
    const char* nombre;
    friend void PrintTo(const CasoCodigos& c, std::ostream* os) { *os << c.nombre; }
    Tipo tipo;
    std::vector<std::vector<Item>> ejecuciones;    // the items of each run, in file order
    std::map<std::string, std::string> esperados;  // identity -> code after the last run
};

class CodigosQueSeQuedan : public ::testing::TestWithParam<CasoCodigos> {
protected:
    CarpetaTemporal dir;
};

TEST_P(CodigosQueSeQuedan, CadaElementoConservaSuCodigo) {
    const CasoCodigos& c = GetParam();
    const std::string stemp = dir / "stemp";
    std::filesystem::create_directory(RutaNativa(stemp));
    for (const auto& items : c.ejecuciones) {
        Informe informe;
        const ResultadoTransferencia r = Importar(Centro(c.tipo, items), stemp, &informe);
        ASSERT_TRUE(r.completada) << r.mensaje;
    }
    std::map<std::string, std::string> codigos = Codigos(stemp, c.tipo);
    for (const auto& [id, codigo] : c.esperados) EXPECT_EQ(codigos[id], codigo) << id;
}

const Item kFerrer{"20481937T", "Ferrer Puig Joan"};
const Item kFuster{"99999999R", "Fuster Pons Jordi"};

INSTANTIATE_TEST_SUITE_P(
    Casos, CodigosQueSeQuedan,
    ::testing::Values(
        // A new teacher with the same initials who comes first gets a number.
        CasoCodigos{"docente_nuevo_delante",
                    Tipo::Docente,
                    {{kFerrer}, {kFuster, kFerrer}},
                    {{"20481937T", "FPJ"}, {"99999999R", "FPJ1"}}},
        // A teacher who leaves keeps the code reserved: a newcomer with the same initials
        // gets a number, and the one who comes back gets the old code.
        CasoCodigos{"docente_se_va_y_vuelve",
                    Tipo::Docente,
                    {{kFerrer}, {kFuster}, {kFuster, kFerrer}},
                    {{"20481937T", "FPJ"}, {"99999999R", "FPJ1"}}},
        // Two groups whose codes differ only in letter case, in the other order.
        CasoCodigos{"grupos_orden_invertido",
                    Tipo::Grupo,
                    {{{"1A", "u A"}, {"1a", "u a"}}, {{"1a", "u a"}, {"1A", "u A"}}},
                    {{"1A", "1A"}, {"1a", "1a1"}}},
        CasoCodigos{"grupo_nuevo_delante",
                    Tipo::Grupo,
                    {{{"ESO1A", "A"}}, {{"eso1a", "a"}, {"ESO1A", "A"}}},
                    {{"ESO1A", "ESO1A"}, {"eso1a", "eso1a1"}}},
        // Rooms without a code are known by their name.
        CasoCodigos{"aula_sin_codigo_nueva_delante",
                    Tipo::Aula,
                    {{{"", "Laboratori"}}, {{"", "Laboratori nou"}, {"", "Laboratori"}}},
                    {{"nombre:Laboratori", "Labo"}, {"nombre:Laboratori nou", "Labo1"}}},
        CasoCodigos{"aulas_orden_invertido",
                    Tipo::Aula,
                    {{{"A12", "u"}, {"a12", "dos"}}, {{"a12", "dos"}, {"A12", "u"}}},
                    {{"A12", "A12"}, {"a12", "a121"}}},
        // A long subject code and a new one that shortens to the same code.
        CasoCodigos{"contenido_largo_nuevo_delante",
                    Tipo::Contenido,
                    {{{"ABCDEFGHIJKL", "Llarg"}}, {{"ABCDEFGHXYKL", "Nou"}, {"ABCDEFGHIJKL", "Llarg"}}},
                    {{"ABCDEFGHIJKL", "ABCDEFGHKL"}, {"ABCDEFGHXYKL", "ABCDEFGHK1"}}},
        CasoCodigos{"contenido_se_va_y_vuelve",
                    Tipo::Contenido,
                    {{{"ABCDEFGHIJKL", "Llarg"}},
                     {{"ABCDEFGHXYKL", "Nou"}},
                     {{"ABCDEFGHXYKL", "Nou"}, {"ABCDEFGHIJKL", "Llarg"}}},
                    {{"ABCDEFGHIJKL", "ABCDEFGHKL"}, {"ABCDEFGHXYKL", "ABCDEFGHK1"}}},
        // Occupations: a letter on repeat.
        CasoCodigos{"ocupacion_nueva_delante",
                    Tipo::Ocupacion,
                    {{{"OC479", "Guàrdia de pati"}}, {{"XX479", "Reunió"}, {"OC479", "Guàrdia de pati"}}},
                    {{"OC479", "*479"}, {"XX479", "*47A"}}},
        CasoCodigos{
            "ocupaciones_orden_invertido",
            Tipo::Ocupacion,
            {{{"OC479", "Guàrdia de pati"}, {"XX479", "Reunió"}}, {{"XX479", "Reunió"}, {"OC479", "Guàrdia de pati"}}},
            {{"OC479", "*479"}, {"XX479", "*47A"}}}),
    [](const auto& info) { return std::string(info.param.nombre); });

// The first run of this version in a folder with an earlier run's tables and no code
// table keeps the codes those tables hold, which Sesionix already knows.
TEST(CodigosConservados, SinTablaDeCodigosSeTomanLosDeLasTablasDeTrabajo) {
    CarpetaTemporal dir;
    const std::string stemp = dir / "stemp";
    std::filesystem::create_directory(RutaNativa(stemp));
    ASSERT_TRUE(Importar(Centro(Tipo::Grupo, {{"1A", "u A"}, {"1a", "u a"}}), stemp).completada);
    ASSERT_TRUE(std::filesystem::remove(RutaNativa(Unir(stemp, kArchivoCodigos))));
    ASSERT_TRUE(Importar(Centro(Tipo::Grupo, {{"1a", "u a"}, {"1A", "u A"}}), stemp).completada);
    EXPECT_EQ(Codigos(stemp, Tipo::Grupo),
              (std::map<std::string, std::string>{{"1A", "1A"}, {"1a", "1a1"}, {"ZZ1", "ZZ1"}, {"ZZ2", "ZZ2"}}));
}

// The table of one centre never gives or takes codes of another: the second centre's
// teacher gets the code its own first run would, though the first centre's teacher with
// the same initials holds that code.
TEST(CodigosConservados, CadaCentroTieneSusCodigos) {
    CarpetaTemporal dir;
    const std::string stemp = dir / "stemp";
    std::filesystem::create_directory(RutaNativa(stemp));
    ASSERT_TRUE(Importar(Centro(Tipo::Docente, {kFerrer}, "2026", "46000001"), stemp).completada);
    ASSERT_TRUE(Importar(Centro(Tipo::Docente, {kFuster}, "2026", "46000002"), stemp).completada);
    EXPECT_EQ(Codigos(stemp, Tipo::Docente)["99999999R"], "FPJ");
    // Back to the first centre: its teacher keeps its code, and the second centre's rows
    // stay in the table.
    ASSERT_TRUE(Importar(Centro(Tipo::Docente, {kFuster, kFerrer}, "2026", "46000001"), stemp).completada);
    EXPECT_EQ(Codigos(stemp, Tipo::Docente)["20481937T"], "FPJ");
    EXPECT_EQ(Codigos(stemp, Tipo::Docente)["99999999R"], "FPJ1");
    const LecturaCodigos tabla = LeerTablaCodigos(stemp);
    ASSERT_EQ(tabla.estado, LecturaCodigos::Estado::Leida) << tabla.motivo;
    bool delOtro = false;
    for (const FilaCodigo& f : tabla.filas)
        delOtro |= f.centro == "46000002" && f.identidad == "99999999R" && f.codigo == "FPJ";
    EXPECT_TRUE(delOtro);
}

// At a later school year the codes of items the centre file no longer has are freed;
// items that stay keep theirs. The report counts both.
TEST(CodigosConservados, UnCursoPosteriorLiberaLosCodigosDeLosQueSeFueron) {
    CarpetaTemporal dir;
    const std::string stemp = dir / "stemp";
    std::filesystem::create_directory(RutaNativa(stemp));
    const Item garcia{"111A", "Garcia Lopez Pau"};
    ASSERT_TRUE(Importar(Centro(Tipo::Docente, {garcia, kFerrer}, "2025"), stemp).completada);
    // The same year without Ferrer: his code stays reserved.
    Informe mismo;
    ASSERT_TRUE(Importar(Centro(Tipo::Docente, {garcia, kFuster}, "2025"), stemp, &mismo).completada);
    EXPECT_EQ(Codigos(stemp, Tipo::Docente)["99999999R"], "FPJ1");
    EXPECT_EQ(PorCategoria(mismo)[Categoria::CodigoReservado], 1);
    // The next year without Ferrer and without Fuster: both codes are freed.
    Informe siguiente;
    const Item gil{"222B", "Fabra Pla Jaume"};
    ASSERT_TRUE(Importar(Centro(Tipo::Docente, {gil, garcia}, "2026"), stemp, &siguiente).completada);
    EXPECT_EQ(Codigos(stemp, Tipo::Docente)["222B"], "FPJ");
    EXPECT_EQ(Codigos(stemp, Tipo::Docente)["111A"], "GLP");
    EXPECT_EQ(PorCategoria(siguiente)[Categoria::CodigoLiberado], 2);
    EXPECT_EQ(PorCategoria(siguiente).count(Categoria::CodigoReservado), 0u);
}

// The report: the kept codes counted, the new ones listed with identity, name and code,
// the reserved ones counted, and an earlier code that no longer fits named with why.
TEST(CodigosConservados, ElInformeDiceQueCodigosSeConservanYCualesNo) {
    CarpetaTemporal dir;
    const std::string stemp = dir / "stemp";
    std::filesystem::create_directory(RutaNativa(stemp));
    const Item garcia{"111A", "Garcia Lopez Pau"};
    ASSERT_TRUE(Importar(Centro(Tipo::Docente, {garcia, kFerrer}), stemp).completada);
    // A code that does not fit the field any more (written by hand, eleven characters).
    LecturaCodigos tabla = LeerTablaCodigos(stemp);
    ASSERT_EQ(tabla.estado, LecturaCodigos::Estado::Leida) << tabla.motivo;
    for (FilaCodigo& f : tabla.filas)
        if (f.identidad == "111A") f.codigo = "GLPGLPGLPGL";
    GuardarTablaCodigos(stemp, tabla.filas);

    Informe informe;
    ASSERT_TRUE(Importar(Centro(Tipo::Docente, {kFuster, garcia}), stemp, &informe).completada);
    std::map<Categoria, long> n = PorCategoria(informe);
    // Kept: the four fillers of every kind but teachers (2 x 4) and the two teacher fillers.
    EXPECT_EQ(n[Categoria::CodigoConservado], 10);
    EXPECT_EQ(n[Categoria::CodigoNuevo], 1);
    EXPECT_EQ(n[Categoria::CodigoNoConservado], 1);
    EXPECT_EQ(n[Categoria::CodigoReservado], 1);
    std::string textos;
    for (const Aviso& a : informe.Avisos()) textos += a.elemento + " | " + a.consecuencia + "\n";
    EXPECT_NE(textos.find("docente «99999999R» (Fuster Pons, Jordi) | código corto nuevo «FPJ1»"), std::string::npos)
        << textos;
    EXPECT_NE(textos.find("docente «111A» (Garcia Lopez, Pau) | tenía el código corto «GLPGLPGLPGL», que está vacío o "
                          "tiene más de 10 caracteres: código corto «GLP»"),
              std::string::npos)
        << textos;
    EXPECT_EQ(Codigos(stemp, Tipo::Docente)["111A"], "GLP");
}

// --- A table that cannot be read, a run that stops, two runs at once ---------------

struct CasoTablaMala {
    const char* nombre;
    friend void PrintTo(const CasoTablaMala& c, std::ostream* os) { *os << c.nombre; }
    std::string contenido;
    const char* motivo;  // in the report's notice
};

class TablaNoValida : public ::testing::TestWithParam<CasoTablaMala> {};

// Set aside with a notice, never deleted: the run completes as with no table (Ferrer gets
// his initials, not the "XYZ" the table would give him) and writes a new one.
TEST_P(TablaNoValida, SeApartaConAvisoYLaEjecucionSigue) {
    const CasoTablaMala& c = GetParam();
    CarpetaTemporal dir;
    const std::string stemp = dir / "stemp";
    std::filesystem::create_directory(RutaNativa(stemp));
    EscribirArchivo(Unir(stemp, kArchivoCodigos), c.contenido);
    Informe informe;
    const ResultadoTransferencia r = Importar(Centro(Tipo::Docente, {kFerrer}), stemp, &informe);
    ASSERT_TRUE(r.completada) << r.mensaje;
    EXPECT_EQ(Codigos(stemp, Tipo::Docente)["20481937T"], "FPJ");
    EXPECT_EQ(PorCategoria(informe)[Categoria::TablaCodigosApartada], 1);
    const std::string aparte = Unir(stemp, "PASAHORARIO_CODIGOS.no-valida.txt");
    std::string textos;
    for (const Aviso& a : informe.Avisos()) textos += a.elemento + " | " + a.consecuencia + "\n";
    EXPECT_NE(textos.find(std::string(c.motivo) + ": se ha apartado como «" + aparte + "»"), std::string::npos)
        << textos;
    EXPECT_EQ(LeerArchivo(aparte), c.contenido);
    EXPECT_EQ(LeerTablaCodigos(stemp).estado, LecturaCodigos::Estado::Leida);
}

const std::string kCabecera = "PASAHORARIO-CODIGOS\t1\r\n";
const std::string kFilaFerrer = "46000001\t2026\tdocente\t20481937T\tXYZ\tFerrer Puig, Joan\r\n";

INSTANTIATE_TEST_SUITE_P(
    Casos, TablaNoValida,
    ::testing::Values(
        CasoTablaMala{"ajena", "DNI;ABREV\r\n20481937T;XYZ\r\n", "no es una tabla de códigos de este programa"},
        CasoTablaMala{"vacia", "", "no es una tabla de códigos de este programa"},
        CasoTablaMala{"otra_version", "PASAHORARIO-CODIGOS\t2\r\n" + kFilaFerrer + "FIN\t1\r\n",
                      "es de la versión «2» y este programa lee la versión 1"},
        CasoTablaMala{"sin_final", kCabecera + kFilaFerrer, "está incompleta: le falta la línea final"},
        CasoTablaMala{"cortada_a_media_linea", kCabecera + "46000001\t2026\tdocente\t20481937T\tXY",
                      "está incompleta: le falta la línea final"},
        CasoTablaMala{"cuenta_distinta", kCabecera + kFilaFerrer + "FIN\t2\r\n",
                      "está incompleta o dañada: dice tener 2 códigos y tiene 1"},
        CasoTablaMala{"linea_danada", kCabecera + "46000001\t2026\tdocente\t20481937T\r\n" + "FIN\t1\r\n",
                      "está dañada en la línea 2"},
        CasoTablaMala{"clase_desconocida", kCabecera + "46000001\t2026\tprofesor\t20481937T\tXYZ\tF\r\nFIN\t1\r\n",
                      "está dañada en la línea 2"}),
    [](const auto& info) { return std::string(info.param.nombre); });

// A run that stops in an error, a trial run and a run that meets another one holding the
// table leave it as it was.
TEST(CodigosConservados, SoloUnaEjecucionCompletaCambiaLaTabla) {
    CarpetaTemporal dir;
    const std::string stemp = dir / "stemp";
    std::filesystem::create_directory(RutaNativa(stemp));
    ASSERT_TRUE(Importar(Centro(Tipo::Docente, {kFerrer}), stemp).completada);
    const std::string antes = LeerArchivo(Unir(stemp, kArchivoCodigos));
    const std::string conFuster = Centro(Tipo::Docente, {kFuster, kFerrer});

    // A failed write at each write point in turn, until a run gets past the last one.
    for (long k = 0;; ++k) {
        ASSERT_LT(k, 1000) << "la transferencia no llega a completarse";
        const std::string copia = dir / ("intento-" + std::to_string(k));
        std::filesystem::create_directory(RutaNativa(copia));
        EscribirArchivo(Unir(copia, kArchivoCodigos), antes);
        TablaDbf::FallarTrasEscrituras(k);
        const ResultadoTransferencia r = Importar(conFuster, copia);
        TablaDbf::FallarTrasEscrituras(-1);
        if (r.completada) break;
        EXPECT_EQ(LeerArchivo(Unir(copia, kArchivoCodigos)), antes) << "fallo en la escritura " << k;
    }

    {
        ArchivoRetenido otra(Unir(stemp, kArchivoBloqueoCodigos), Retencion::Exclusiva);
        const ResultadoTransferencia r = Importar(conFuster, stemp);
        EXPECT_FALSE(r.completada);
        EXPECT_EQ(r.tipo, TipoError::TablaEnUso);
        EXPECT_NE(r.mensaje.find(Unir(stemp, kArchivoCodigos)), std::string::npos) << r.mensaje;
        EXPECT_EQ(LeerArchivo(Unir(stemp, kArchivoCodigos)), antes);
    }

    const std::string centro = dir / "fuster.xml";
    EscribirArchivo(centro, conFuster);
    const Salida ensayo = Cli({"itaca-a-sesionix", centro, "--stemp", stemp, "--simular"});
    EXPECT_EQ(ensayo.codigo, 0) << ensayo.errores;
    EXPECT_EQ(LeerArchivo(Unir(stemp, kArchivoCodigos)), antes);

    // Once it completes, the new teacher's code is there.
    ASSERT_TRUE(Importar(conFuster, stemp).completada);
    EXPECT_NE(LeerArchivo(Unir(stemp, kArchivoCodigos)).find("\tdocente\t99999999R\tFPJ1\tFuster Pons, Jordi\r\n"),
              std::string::npos);
}

// A folder under the lock file's name would let two runs in at once: the run stops before
// it writes anything, and says why, on every system.
TEST(CodigosConservados, UnaCarpetaEnLugarDelBloqueoDetieneLaEjecucion) {
    CarpetaTemporal dir;
    const std::string stemp = dir / "stemp";
    std::filesystem::create_directory(RutaNativa(stemp));
    std::filesystem::create_directory(RutaNativa(Unir(stemp, kArchivoBloqueoCodigos)));
    const ResultadoTransferencia r = Importar(Centro(Tipo::Docente, {kFerrer}), stemp);
    EXPECT_FALSE(r.completada);
    EXPECT_EQ(r.tipo, TipoError::NoSePuedeEscribir);
    EXPECT_NE(r.mensaje.find("No se puede reservar la tabla de códigos «" + Unir(stemp, kArchivoCodigos) +
                             "»: es una carpeta"),
              std::string::npos)
        << r.mensaje;
    size_t archivos = 0;
    for (const auto& e : std::filesystem::directory_iterator(RutaNativa(stemp))) archivos += e.is_regular_file();
    EXPECT_EQ(archivos, 0u) << "nothing is written";
}

// --- The sample school, Sesionix, and the way back -----------------------------------

// The sample centre file with "Fuster Pons, Jordi" before "Ferrer Puig, Joan" and, when
// asked, one lesson of his.
std::string CentroConFuster(bool conClase) {
    std::string xml = LeerArchivo(kEjemplo);
    const std::string ferrer = "    <docente documento=\"20481937T\"";
    const size_t i = xml.find(ferrer);
    EXPECT_NE(i, std::string::npos);
    xml.insert(i,
               "    <docente documento=\"99999999R\" apellido1=\"Fuster\" apellido2=\"Pons\" nombre=\"Jordi\" "
               "tipo_docente=\"D\" fecha_ingreso=\"01/02/2020\" ensenanza=\"3\" email1=\"\" email2=\"\"/>\n");
    if (conClase) {
        // Ferrer's first lesson, again, given to Fuster.
        const std::string linea = "<horario_grupo plantilla=\"MATI\" dia_semana=\"L\" sesion_orden=\"4\"";
        const size_t j = xml.find(linea);
        EXPECT_NE(j, std::string::npos);
        std::string nueva = xml.substr(j, xml.find('\n', j) - j + 1);
        nueva.replace(nueva.find("20481937T"), 9, "99999999R");
        xml.insert(j, nueva + "    ");
    }
    return xml;
}

// How many entries of the schedule file name the teacher.
int Entradas(const std::string& horarios, const std::string& documento) {
    int n = 0;
    for (size_t i = 0; (i = horarios.find("docente=\"" + documento + "\"", i)) != std::string::npos; ++i) ++n;
    return n;
}

class SecuenciaMedida : public ::testing::TestWithParam<bool> {};

TEST_P(SecuenciaMedida, LaSolucionAnteriorDaASuDocenteSusSesiones) {
    const bool conClase = GetParam();
    CarpetaTemporal dir;
    const std::string stemp = dir / "stemp";
    std::filesystem::create_directory(RutaNativa(stemp));
    DialogosGuion d1;
    EstadoVentana e1;
    e1.filenameXML = kEjemplo;
    ASSERT_TRUE(ImportarDeItaca(e1, stemp, d1).completada);
    const Salida s = Simular(stemp);
    ASSERT_EQ(s.codigo, 0) << s.errores;
    const std::string soluc = LeerArchivo(RutaTabla(stemp, kSOLUC));

    // The teacher joins; the centre's data are taken again.
    const std::string centro = dir / "centro.xml";
    EscribirArchivo(centro, CentroConFuster(conClase));
    DialogosGuion d2;
    EstadoVentana e2;
    e2.filenameXML = centro;
    ASSERT_TRUE(ImportarDeItaca(e2, stemp, d2).completada);
    const std::map<std::string, std::string> docentes = Codigos(stemp, Tipo::Docente);
    EXPECT_EQ(docentes.at("20481937T"), "FPJ");
    if (conClase) EXPECT_EQ(docentes.at("99999999R"), "FPJ1");
    else EXPECT_EQ(docentes.count("99999999R"), 0u);  // no classes: pruned

    // The way back with the solution Sesionix already had.
    EscribirArchivo(RutaTabla(stemp, kSOLUC), soluc);
    DialogosGuion d3;
    d3.fijarPlantilla = true;
    d3.plantilla = "MATI";
    EstadoVentana e3;
    e3.filenameXML = centro;
    ASSERT_TRUE(ExportarAItaca(e3, stemp, d3).completada);
    const std::string horarios = LeerArchivo(RutaResultado(centro));
    EXPECT_EQ(Entradas(horarios, "20481937T"), 18);
    EXPECT_EQ(Entradas(horarios, "99999999R"), 0);  // the old solution has no lesson of his
}

// The way back after a teacher left: the solution's rows with his code are named in the
// report with his document and name, which the code table keeps.
TEST(CodigosConservados, LaVueltaNombraAQuienYaNoEsta) {
    CarpetaTemporal dir;
    const std::string stemp = dir / "stemp";
    std::filesystem::create_directory(RutaNativa(stemp));
    DialogosGuion d1;
    EstadoVentana e1;
    e1.filenameXML = kEjemplo;
    ASSERT_TRUE(ImportarDeItaca(e1, stemp, d1).completada);
    const Salida s = Simular(stemp);
    ASSERT_EQ(s.codigo, 0) << s.errores;
    const std::string soluc = LeerArchivo(RutaTabla(stemp, kSOLUC));

    std::string xml = LeerArchivo(kEjemplo);
    const size_t i = xml.find("    <docente documento=\"20481937T\"");
    ASSERT_NE(i, std::string::npos);
    xml.erase(i, xml.find('\n', i) + 1 - i);
    const std::string centro = dir / "centro.xml";
    EscribirArchivo(centro, xml);
    DialogosGuion d2;
    EstadoVentana e2;
    e2.filenameXML = centro;
    ASSERT_TRUE(ImportarDeItaca(e2, stemp, d2).completada);

    EscribirArchivo(RutaTabla(stemp, kSOLUC), soluc);
    DialogosGuion d3;
    d3.fijarPlantilla = true;
    d3.plantilla = "MATI";
    EstadoVentana e3;
    e3.filenameXML = centro;
    Informe informe;
    ASSERT_TRUE(ExportarAItaca(e3, stemp, d3, nullptr, &informe).completada);
    int nombradas = 0;
    for (const Aviso& a : informe.Avisos())
        if (a.categoria == Categoria::SolucionDocenteDesconocido &&
            a.consecuencia.find("es el código del docente «20481937T» (Ferrer Puig, Joan)") != std::string::npos)
            ++nombradas;
    EXPECT_EQ(nombradas, 18);
}

// The bytes of a table but its header's date (bytes 1 to 3).
std::string SinFecha(const std::string& ruta) {
    std::string b = LeerArchivo(ruta);
    if (b.size() > 4) b.replace(1, 3, "---");
    return b;
}

// Starting afresh is the first run again: the sample school in an empty folder, and with
// --codigos-nuevos in a folder whose code table and tables hold other codes (Ferrer's
// "FPJ" given to Fuster would be kept otherwise), give the same tables byte for byte but
// the header's date; and the new table holds the fresh codes.
TEST(CodigosConservados, EmpezarDeNuevoEsComoLaPrimeraVez) {
    CarpetaTemporal dir;
    const std::string vacia = dir / "vacia", usada = dir / "usada";
    std::filesystem::create_directory(RutaNativa(vacia));
    std::filesystem::create_directory(RutaNativa(usada));
    const std::string centro = dir / "centro.xml";
    EscribirArchivo(centro, CentroConFuster(true));
    auto importar = [&](const std::string& carpeta, bool nuevos) {
        DialogosGuion d;
        EstadoVentana e;
        e.filenameXML = centro;
        return ImportarDeItaca(e, carpeta, d, nullptr, nuevos).completada;
    };
    ASSERT_TRUE(importar(vacia, false));
    // An earlier run of the sample without Fuster: Ferrer has "FPJ".
    DialogosGuion d;
    EstadoVentana e;
    e.filenameXML = kEjemplo;
    ASSERT_TRUE(ImportarDeItaca(e, usada, d).completada);
    ASSERT_TRUE(importar(usada, true));
    for (const std::string& tabla : NombresTablasTrabajo())
        EXPECT_EQ(SinFecha(RutaTabla(usada, tabla)), SinFecha(RutaTabla(vacia, tabla))) << tabla;
    EXPECT_EQ(Codigos(usada, Tipo::Docente).at("20481937T"), "FPJ1");
    EXPECT_EQ(LeerArchivo(Unir(usada, kArchivoCodigos)), LeerArchivo(Unir(vacia, kArchivoCodigos)));
}

INSTANTIATE_TEST_SUITE_P(Fuster, SecuenciaMedida, ::testing::Values(true, false),
                         [](const auto& info) { return std::string(info.param ? "con_clase" : "sin_clase"); });

}  // namespace
