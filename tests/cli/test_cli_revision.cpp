// pasahorario-cli revisar, and sesionix-a-itaca --revision, run as programs: the exit
// statuses (0 no errors, 4 errors found, 1 an input missing or refused, 2 usage, 3 an
// output that cannot be written), the summary, the files written, the default schedule
// file, and inputs that stay as they were.
#include "apoyo/apoyo.h"
#include "apoyo/cli_prueba.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace ph;
using namespace ph::prueba;

namespace {

// A small school: one template of two days and two sessions, two teachers, one group of
// one course, one subject, one room, one occupation, and its timetable: a lesson on Monday
// 1 and a duty on Tuesday 2.
const char* const kCentro =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<centro codigo=\"46000001\" denominacion=\"IES Revisió\" curso=\"2024\" version=\"3.1\">\n"
    "  <plantillas_horario><plantilla_horario codigo=\"P1\" descripcion_val=\"Matí\" "
    "descripcion_cas=\"Mañana\" turno=\"M\"/></plantillas_horario>\n"
    "  <sesiones_horario>\n"
    "    <sesion_horario plantilla=\"P1\" dia_semana=\"L\" sesion_orden=\"1\" hora_desde=\"08:00\" "
    "hora_hasta=\"08:55\"/>\n"
    "    <sesion_horario plantilla=\"P1\" dia_semana=\"L\" sesion_orden=\"2\" hora_desde=\"08:55\" "
    "hora_hasta=\"09:50\"/>\n"
    "    <sesion_horario plantilla=\"P1\" dia_semana=\"M\" sesion_orden=\"1\" hora_desde=\"08:00\" "
    "hora_hasta=\"08:55\"/>\n"
    "    <sesion_horario plantilla=\"P1\" dia_semana=\"M\" sesion_orden=\"2\" hora_desde=\"08:55\" "
    "hora_hasta=\"09:50\"/>\n"
    "  </sesiones_horario>\n"
    "  <docentes>\n"
    "    <docente documento=\"11111111A\" apellido1=\"Martínez\" apellido2=\"Pérez\" nombre=\"Àngel\"/>\n"
    "    <docente documento=\"22222222B\" apellido1=\"Ñúñez\" apellido2=\"García\" nombre=\"Begoña\"/>\n"
    "  </docentes>\n"
    "  <cursos><curso codigo=\"1ESO\" abreviatura=\"1ESO\"/></cursos>\n"
    "  <cursos_grupo><curso_grupo grupo=\"1A\" curso=\"1ESO\"/></cursos_grupo>\n"
    "  <grupos><grupo codigo=\"1A\" nombre=\"1º ESO A\"/></grupos>\n"
    "  <contenidos><contenido codigo=\"MAT\" curso=\"1ESO\" nombre_val=\"Matemàtiques\" "
    "nombre_cas=\"Matemáticas\"/></contenidos>\n"
    "  <ocupaciones><ocupacion codigo=\"GUA\" nombre_val=\"Guàrdia\" nombre_cas=\"Guardia\"/></ocupaciones>\n"
    "  <aulas><aula codigo=\"A1\" nombre=\"Aula 1\"/></aulas>\n"
    "  <horarios_grupo><horario_grupo plantilla=\"P1\" dia_semana=\"L\" sesion_orden=\"1\" hora_desde=\"08:00\" "
    "hora_hasta=\"08:55\" grupo=\"1A\" curso=\"1ESO\" contenido=\"MAT\" docente=\"11111111A\" aula=\"A1\"/>"
    "</horarios_grupo>\n"
    "  <horarios_ocupaciones><horario_ocupacion plantilla=\"P1\" dia_semana=\"M\" sesion_orden=\"2\" "
    "hora_desde=\"08:55\" hora_hasta=\"09:50\" docente=\"22222222B\" ocupacion=\"GUA\"/></horarios_ocupaciones>\n"
    "</centro>\n";

// A schedule file with these group entries and the centre's duty.
std::string Horarios(const std::string& entradasGrupo) {
    // Every schedule file built here carries the centre's own duty, so each summary counts exactly
    // one occupation entry; with two lessons, as in kConError, it reads "2 de grupo, 1 de
    // ocupación". Unlike kCentro, the root has no version attribute.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<centro codigo=\"46000001\" denominacion=\"IES Revisió\" curso=\"2024\">\n"
           "  <horarios_grupo>\n" +
           entradasGrupo +
           "  </horarios_grupo>\n"
           "  <horarios_ocupaciones><horario_ocupacion plantilla=\"P1\" dia_semana=\"M\" sesion_orden=\"2\" "
           "hora_desde=\"08:55\" hora_hasta=\"09:50\" docente=\"22222222B\" ocupacion=\"GUA\"/>"
           "</horarios_ocupaciones>\n"
           "</centro>\n";
}

// Builds one group entry that always falls on Monday with the times 08:00 to 08:55, for group 1A,
// course 1ESO and subject MAT. Only the teacher, the room and the session number change.
std::string Clase(const std::string& docente, const std::string& aula, const std::string& sesion = "1") {
    // The session text goes into sesion_orden as given: Clase("99999999Z", "A1", "2") gives a
    // Monday session 2 for a teacher the centre file lacks.
    return "    <horario_grupo plantilla=\"P1\" dia_semana=\"L\" sesion_orden=\"" + sesion +
           "\" hora_desde=\"08:00\" hora_hasta=\"08:55\" grupo=\"1A\" curso=\"1ESO\" contenido=\"MAT\" docente=\"" +
           docente + "\" aula=\"" + aula + "\"/>\n";
}

// The centre's own timetable again: nothing to report, nothing changes.
const std::string kSinFallos = Horarios(Clase("11111111A", "A1"));
// The lesson again, and one of a teacher the centre file does not have: an error.
const std::string kConError = Horarios(Clase("11111111A", "A1") + Clase("99999999Z", "A1", "2"));
// The lesson without its room: an aviso; the lesson with A1 goes, the one without comes.
const std::string kConAviso = Horarios(Clase("11111111A", ""));

// Each test gets its own temporary folder. The centre file is always present, and the schedule
// file holds whatever the last call to Revisar wrote.
class CliRevision : public ::testing::Test {
protected:
    // Runs before each test body, so every Revisar call finds kCentro already in place.
    void SetUp() override { EscribirArchivo(centro, kCentro); }
    // Overwrites the schedule file on each call. The options go after the two paths, so a test can
    // also check flags that take their value with "=".
    Salida Revisar(const std::string& contenido, const Argumentos& opciones = {}) {
        EscribirArchivo(horarios, contenido);
        return Cli(Argumentos{"revisar", centro, horarios} + opciones);
    }

    // Must stay declared before centro and horarios: their initialisers read carpeta, and members
    // are built in declaration order.
    CarpetaTemporal carpeta;
    const std::string centro = carpeta / "centro.xml";
    const std::string horarios = carpeta / "horarios.xml";
};

// The schedule repeats the centre's own lesson and duty, so the whole summary is compared exactly:
// 0 altas and 0 bajas, with nothing on standard error.
TEST_F(CliRevision, SinFallosSaleConCero) {
    const Salida s = Revisar(kSinFallos);
    EXPECT_EQ(s.codigo, 0) << s.errores;
    EXPECT_EQ(s.errores, "");
    EXPECT_EQ(s.salida,
              "Centro: 46000001 IES Revisió\n"
              "Plantilla: P1\n"
              "Curso escolar: 2024\n"
              "Entradas del archivo de horarios: 1 de grupo, 1 de ocupación\n"
              "Errores: ninguno.\n"
              "Avisos: ninguno.\n"
              "Cambios frente al horario del archivo de centro: 0 altas, 0 bajas\n");
}

// Status 4 comes from the one unknown teacher. The lesson in session 2 is the only entry the
// centre file lacks, hence 1 alta and 0 bajas. Lines are looked up one by one, so the rest of the
// summary may vary.
TEST_F(CliRevision, ErroresSalenConCuatro) {
    const Salida s = Revisar(kConError);
    EXPECT_EQ(s.codigo, 4) << s.errores;
    for (const char* linea : {"Entradas del archivo de horarios: 2 de grupo, 1 de ocupación\n", "Errores: 1\n",
                              "  docente_desconocido (Docente desconocido): 1\n",
                              "Cambios frente al horario del archivo de centro: 1 alta, 0 bajas\n"})
        EXPECT_NE(s.salida.find(linea), std::string::npos) << linea << "\n" << s.salida;
}

// A warning alone leaves the status at 0. The entry with an empty room does not match the centre's
// entry with A1, so it counts as 1 alta and 1 baja.
TEST_F(CliRevision, AvisosSalenConCero) {
    const Salida s = Revisar(kConAviso);
    EXPECT_EQ(s.codigo, 0) << s.errores;
    for (const char* linea : {"Errores: ninguno.\n", "Avisos: 1\n", "  aula_vacia (Clase sin aula): 1\n",
                              "Cambios frente al horario del archivo de centro: 1 alta, 1 baja\n"})
        EXPECT_NE(s.salida.find(linea), std::string::npos) << linea << "\n" << s.salida;
}

TEST_F(CliRevision, EscribeLoPedidoYNoTocaLasEntradas) {
    const std::string html = carpeta / "revisión.html", hallazgos = carpeta / "hallazgos.csv",
                      cambios = carpeta / "cambios.csv", docentes = carpeta / "docentes.csv";
    // Mixes the two spellings of an option's value, "--hallazgos=PATH" and separate words.
    // CASTELLANO selects the _cas names.
    const Salida s = Revisar(kConError, {"--html", html, "--hallazgos=" + hallazgos, "--cambios", cambios, "--docentes",
                                         docentes, "--idioma", "CASTELLANO"});
    // All four outputs are written even though the review finds an error; the status is still 4.
    EXPECT_EQ(s.codigo, 4) << s.errores;
    for (const std::string& linea :
         {"Revisión: " + html, "Hallazgos: " + hallazgos, "Cambios: " + cambios, "Docentes: " + docentes})
        EXPECT_NE(s.salida.find(linea + "\n"), std::string::npos) << linea << "\n" << s.salida;
    // Only what was asked for is written; both inputs stay as they were.
    EXPECT_EQ(ArchivosDe(carpeta.ruta()), (std::vector<std::string>{"cambios.csv", "centro.xml", "docentes.csv",
                                                                    "hallazgos.csv", "horarios.xml", "revisión.html"}));
    // Both inputs are compared byte for byte, so any rewrite, even a faithful one, fails here.
    EXPECT_EQ(LeerArchivo(centro), kCentro);
    EXPECT_EQ(LeerArchivo(horarios), kConError);

    const std::string h = LeerArchivo(html);
    // rfind with position 0 can only match at the start, so this is a prefix check.
    EXPECT_EQ(h.rfind("<!DOCTYPE html>", 0), 0u);
    // Subjects in the language asked for.
    EXPECT_NE(h.find("Matemáticas"), std::string::npos);
    // With CASTELLANO, the Valencian name of the subject must not appear anywhere in the page.
    EXPECT_EQ(h.find("Matemàtiques"), std::string::npos);
    // The leading "\r\n" means the row is not the first line. It holds severity, code, template,
    // day, session, group, course, subject, teacher and room, then an empty occupation field.
    EXPECT_NE(LeerArchivo(hallazgos).find("\r\nerror;docente_desconocido;P1;L;2;1A;1ESO;MAT;99999999Z;A1;;"),
              std::string::npos)
        << LeerArchivo(hallazgos);
    // The exact file: a UTF-8 byte order mark, a header, and the one alta row. Lines end in CRLF,
    // and the occupation is empty for a group entry.
    EXPECT_EQ(LeerArchivo(cambios),
              "\xEF\xBB\xBF"
              "cambio;tipo;plantilla;dia_semana;sesion_orden;grupo;curso;contenido;docente;aula;ocupacion\r\n"
              "alta;grupo;P1;L;2;1A;1ESO;MAT;99999999Z;A1;\r\n");
    // Only the start of the teacher report is fixed: the byte order mark and the header row.
    EXPECT_EQ(LeerArchivo(docentes).rfind("\xEF\xBB\xBF"
                                          "plantilla;docente;nombre;sesiones_grupo;sesiones_ocupacion;sesiones;"
                                          "huecos;dias\r\n",
                                          0),
              0u);
}

// The page goes into a folder that does not exist, so writing it fails with status 3. The message
// quotes the path between « and ».
TEST_F(CliRevision, SalidaQueNoSePuedeEscribir) {
    const std::string mala = Unir(carpeta / "no-existe", "revision.html");
    const std::string hallazgos = carpeta / "hallazgos.csv";
    const Salida s = Revisar(kSinFallos, {"--html", mala, "--hallazgos", hallazgos});
    EXPECT_EQ(s.codigo, 3);
    EXPECT_NE(s.errores.find("«" + mala + "»"), std::string::npos) << s.errores;
    // The summary and the other output are there all the same.
    EXPECT_NE(s.salida.find("Errores: ninguno.\n"), std::string::npos) << s.salida;
    // A failed output does not stop the others: the findings file is still written.
    EXPECT_TRUE(std::filesystem::exists(RutaNativa(hallazgos)));
}

// Here centro.xml gives the default name ResultadoSesionixcentro.xml, in the same folder.
TEST_F(CliRevision, HorariosPorOmisionJuntoAlCentro) {
    // Without the second file, the one sesionix-a-itaca writes beside the centre file.
    const std::string porOmision = carpeta / "ResultadoSesionixcentro.xml";
    // Before that file exists the status is 1 and the message names the default path. Once it is
    // written, the same command reviews it and returns 4.
    Salida s = Cli({"revisar", centro});
    EXPECT_EQ(s.codigo, 1);
    EXPECT_NE(s.errores.find("No existe el archivo de horarios «" + porOmision + "»"), std::string::npos) << s.errores;
    EscribirArchivo(porOmision, kConError);
    s = Cli({"revisar", centro});
    EXPECT_EQ(s.codigo, 4) << s.errores;
    EXPECT_NE(s.salida.find("  docente_desconocido (Docente desconocido): 1\n"), std::string::npos) << s.salida;
}

// Inputs that are missing or refused: status 1, a message naming the file, nothing written.
TEST_F(CliRevision, EntradasQueFaltanOSeRechazan) {
    // One input that is missing or refused per case, with which of the two paths the message must
    // quote.
    struct Caso {
        const char* nombre;
        const char* contenidoCentro;  // nullptr: no such file; "/": a folder
        const char* contenidoHorarios;
        const char* nombrado;  // which file the message names
    };
    // Well-formed XML whose root is not centro, so the file is refused for its content rather than
    // its syntax.
    const std::string otraRaiz = "<?xml version=\"1.0\"?>\n<horarios/>\n";
    // The cases point into kSinFallos and otraRaiz, so both strings must outlive the loop below.
    const Caso casos[] = {
        {"sin archivo de centro", nullptr, kSinFallos.c_str(), "centro"},
        {"sin archivo de horarios", kCentro, nullptr, "horarios"},
        {"archivo de centro que es una carpeta", "/", kSinFallos.c_str(), "centro"},
        {"archivo de horarios que no es XML", kCentro, "esto no es XML\n", "horarios"},
        {"archivo de horarios de otra raíz", kCentro, otraRaiz.c_str(), "horarios"},
        {"archivo de centro cortado", "<?xml version=\"1.0\"?>\n<centro codigo=\"1\"><docentes>", kSinFallos.c_str(),
         "centro"},
        {"archivo de horarios vacío", kCentro, "", "horarios"},
    };
    // A fresh folder per case keeps one case's files from reaching the next.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        CarpetaTemporal aqui;
        const std::string rutaCentro = aqui / "centro.xml", rutaHorarios = aqui / "horarios.xml",
                          html = aqui / "revision.html";
        // The "/" marker makes a folder where the centre file should be, rather than a file
        // holding "/".
        if (c.contenidoCentro && std::string(c.contenidoCentro) == "/")
            std::filesystem::create_directory(RutaNativa(rutaCentro));
        else if (c.contenidoCentro) EscribirArchivo(rutaCentro, c.contenidoCentro);
        if (c.contenidoHorarios) EscribirArchivo(rutaHorarios, c.contenidoHorarios);
        // --html is asked for only so that the test can check it is not written when an input is
        // refused.
        const Salida s = Cli({"revisar", rutaCentro, rutaHorarios, "--html", html});
        EXPECT_EQ(s.codigo, 1) << s.salida << s.errores;
        const std::string nombrado = std::string(c.nombrado) == "centro" ? rutaCentro : rutaHorarios;
        EXPECT_NE(s.errores.find("«" + nombrado + "»"), std::string::npos) << s.errores;
        EXPECT_EQ(s.salida, "");
        EXPECT_FALSE(std::filesystem::exists(RutaNativa(html)));
    }
}

// Each command line is malformed in a different way: a wrong number of paths, an option missing
// its value, or an option that belongs to another command, such as --stemp or --simular for
// revisar. Every one must give status 2 and point to --help.
TEST(CliRevisionUso, OrdenesMalEscritas) {
    const std::vector<Argumentos> casos = {
        {"revisar"},
        {"revisar", "a.xml", "b.xml", "c.xml"},
        {"revisar", "a.xml", "--html"},
        {"revisar", "a.xml", "--stemp", "/tmp"},
        {"revisar", "a.xml", "--informe", "i.csv"},
        {"revisar", "a.xml", "--simular"},
        {"revisar", "a.xml", "--revision", "r.html"},
        {"revisar", "a.xml", "--hallazgos"},
        {"itaca-a-sesionix", "a.xml", "--revision", "r.html"},
        {"itaca-a-sesionix", "a.xml", "--html", "r.html"},
        {"sesionix-a-itaca", "a.xml", "--docentes", "d.csv"},
    };
    for (const Argumentos& a : casos) {
        const Salida s = Cli(a);
        std::string orden;
        // Joins the words back into one line so that a failure shows which case broke.
        for (const std::string& p : a) orden += p + " ";
        EXPECT_EQ(s.codigo, 2) << orden << "\n" << s.errores;
        EXPECT_NE(s.errores.find("--help"), std::string::npos) << orden << "\n" << s.errores;
    }
    // --help returns 0, and its text must list revisar, each new option and the meaning of status
    // 4.
    const Salida ayuda = Cli({"--help"});
    EXPECT_EQ(ayuda.codigo, 0);
    for (const char* texto :
         {"revisar CENTRO.xml [HORARIOS.xml]", "--html ARCHIVO", "--hallazgos ARCHIVO.csv", "--cambios ARCHIVO.csv",
          "--docentes ARCHIVO.csv", "--revision ARCHIVO.html", "4 la revisión ha"})
        EXPECT_NE(ayuda.salida.find(texto), std::string::npos) << texto;
}

// sesionix-a-itaca --revision, after an import of the sample school and a solution from
// the program that plays Sesionix.
class CliExportarConRevision : public ::testing::Test {
protected:
    // Imports the sample school into the exchange folder and then has Simular act on it. ASSERT
    // stops the fixture if either step fails, so no test runs on a half-built folder.
    void SetUp() override {
        std::filesystem::copy_file(RutaNativa(kEjemplo), RutaNativa(centro));
        const Salida i = Cli({"itaca-a-sesionix", centro, "--stemp", stemp.ruta()});
        ASSERT_EQ(i.codigo, 0) << i.errores;
        const Salida s = Simular(stemp.ruta());
        ASSERT_EQ(s.codigo, 0) << s.errores;
    }
    CarpetaTemporal entrada, stemp, salidas;
    const std::string centro = entrada / "centro.xml";
    // The default schedule file that sesionix-a-itaca writes beside the centre file; revisar reads
    // the same path when given no second file.
    const std::string resultado = entrada / "ResultadoSesionixcentro.xml";
};

TEST_F(CliExportarConRevision, ResumenDespuesDelDeLaTransferencia) {
    const std::string html = salidas / "revision.html";
    // The status is the transfer's, so findings in the review do not raise it to 4.
    const Salida s = Cli({"sesionix-a-itaca", centro, "--stemp", stemp.ruta(), "--revision", html});
    // The transfer's status, whatever the review finds.
    EXPECT_EQ(s.codigo, 0) << s.errores;
    ASSERT_TRUE(std::filesystem::exists(RutaNativa(resultado)));
    const size_t transferencia = s.salida.find("Archivo de horarios: " + resultado + "\n");
    // This position is not checked against npos. If "Avisos:" were missing, npos would fail the
    // comparison below. If it only appeared inside the review, its position would fall after
    // revision and fail as well.
    const size_t avisos = s.salida.find("Avisos:");
    const size_t revision = s.salida.find("Revisión del archivo de horarios:\n  Centro: ");
    ASSERT_NE(transferencia, std::string::npos) << s.salida;
    ASSERT_NE(revision, std::string::npos) << s.salida;
    // The transfer's report must come first and the review block after it.
    EXPECT_LT(transferencia, revision);
    EXPECT_LT(avisos, revision);
    EXPECT_NE(s.salida.find("\n  Errores: ", revision), std::string::npos) << s.salida;
    EXPECT_NE(s.salida.find("Revisión: " + html + "\n", revision), std::string::npos) << s.salida;
    EXPECT_EQ(LeerArchivo(html).rfind("<!DOCTYPE html>", 0), 0u);

    // The same review as revisar gives on the file written.
    const Salida r = Cli({"revisar", centro});
    // Each line of revisar's output is indented by two spaces, so "Errores: ninguno." becomes "
    // Errores: ninguno.\n". The block is then looked for from the review heading on.
    std::string sangrado;
    for (const std::string& l : Lineas(r.salida)) sangrado += "  " + l + "\n";
    EXPECT_NE(s.salida.find(sangrado, revision), std::string::npos) << s.salida << "\n---\n" << r.salida;
}

// In a trial run the review is still printed and its page written, but no schedule file appears
// beside the centre file.
TEST_F(CliExportarConRevision, EnsayoRevisaLaCopia) {
    const std::string html = salidas / "revision.html";
    const Salida s = Cli({"sesionix-a-itaca", centro, "--stemp", stemp.ruta(), "--simular", "--revision", html});
    EXPECT_EQ(s.codigo, 0) << s.errores;
    EXPECT_NE(s.salida.find("Revisión del archivo de horarios:\n"), std::string::npos) << s.salida;
    EXPECT_TRUE(std::filesystem::exists(RutaNativa(html)));
    EXPECT_FALSE(std::filesystem::exists(RutaNativa(resultado)));
}

// Only the review page fails to be written. The status becomes 3, yet the schedule file from the
// transfer is already in place.
TEST_F(CliExportarConRevision, RevisionQueNoSePuedeEscribir) {
    const std::string mala = Unir(salidas / "no-existe", "revision.html");
    const Salida s = Cli({"sesionix-a-itaca", centro, "--stemp", stemp.ruta(), "--revision", mala});
    EXPECT_EQ(s.codigo, 3);
    EXPECT_NE(s.errores.find("«" + mala + "»"), std::string::npos) << s.errores;
    // The transfer itself is done.
    EXPECT_TRUE(std::filesystem::exists(RutaNativa(resultado)));
}

}  // namespace
