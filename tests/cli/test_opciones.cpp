// The command line of pasahorario-cli read in process: each option into its own field, the
// end of the options, help and version, and the usage errors with their kind and text.
#include "cli/opciones.h"
#include "common/error.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace ph::cli {
namespace {

using Argumentos = std::vector<std::string>;

// Gives each Orden a fixed word for Describir. The final "?" is reached only for a value outside
// the five listed enumerators, because each case of the switch returns.
const char* NombreOrden(Orden o) {
    switch (o) {
        case Orden::Ayuda: return "ayuda";
        case Orden::Version: return "version";
        case Orden::ItacaASesionix: return "itaca-a-sesionix";
        case Orden::SesionixAItaca: return "sesionix-a-itaca";
        case Orden::Revisar: return "revisar";
    }
    return "?";
}

// Every field that holds something, "name=value" separated by blanks, in a fixed order: a
// value that lands in the wrong field, or a field set that nobody asked for, shows.
std::string Describir(const Opciones& o) {
    // The stream collects the fields one after another, each preceded by a blank, so the result
    // starts with "orden=" and has no trailing blank.
    std::ostringstream s;
    s << "orden=" << NombreOrden(o.orden);
    // Writes " name=value" only when the optional holds something. An option given an empty value
    // still shows as "name=", as the "--plantilla=" case expects, while an option never given
    // leaves no trace.
    auto poner = [&s](const char* nombre, const std::optional<std::string>& v) {
        if (v) s << " " << nombre << "=" << *v;
    };
    // centro is a plain string, not an optional, so here being empty stands for "not given".
    if (!o.centro.empty()) s << " centro=" << o.centro;
    poner("stemp", o.stemp);
    poner("plantilla", o.plantilla);
    poner("idioma", o.idioma);
    poner("curso", o.curso);
    // Flags are written by name alone, with no "=", so a flag that is wrongly set shows up as an
    // extra word.
    if (o.todasPlantillas) s << " todasPlantillas";
    if (o.conservarSinClases) s << " conservarSinClases";
    poner("informe", o.informe);
    if (o.simular) s << " simular";
    poner("revision", o.revision);
    poner("horarios", o.horarios);
    poner("html", o.html);
    poner("hallazgos", o.hallazgos);
    poner("cambios", o.cambios);
    poner("docentes", o.docentes);
    // The order of the fields is fixed here, not taken from the command line. For example,
    // {"sesionix-a-itaca", "c.xml", "--curso=2020", ...} lists curso after idioma even though it
    // came first.
    return s.str();
}

// Arguments as they follow the program name, so the first one is the command word, paired with the
// exact text Describir must give for them.
struct CasoOpciones {
    Argumentos argumentos;
    std::string esperado;
};

// Each option is given with its value apart and joined by "=", before and after the file. Each
// option is also given to the commands that accept it.
TEST(Opciones, CadaOpcionVaASuCampoConSuValor) {
    const std::vector<CasoOpciones> casos{
        {{"itaca-a-sesionix", "c.xml"}, "orden=itaca-a-sesionix centro=c.xml"},
        {{"itaca-a-sesionix", "c.xml", "--stemp", "/s"}, "orden=itaca-a-sesionix centro=c.xml stemp=/s"},
        {{"itaca-a-sesionix", "--stemp=/s", "c.xml"}, "orden=itaca-a-sesionix centro=c.xml stemp=/s"},
        {{"itaca-a-sesionix", "c.xml", "--plantilla", "VESP"}, "orden=itaca-a-sesionix centro=c.xml plantilla=VESP"},
        {{"itaca-a-sesionix", "c.xml", "--idioma", "CASTELLANO"},
         "orden=itaca-a-sesionix centro=c.xml idioma=CASTELLANO"},
        {{"itaca-a-sesionix", "c.xml", "--todas-plantillas"}, "orden=itaca-a-sesionix centro=c.xml todasPlantillas"},
        {{"itaca-a-sesionix", "c.xml", "--conservar-sin-clases"},
         "orden=itaca-a-sesionix centro=c.xml conservarSinClases"},
        {{"itaca-a-sesionix", "c.xml", "--informe", "i.csv"}, "orden=itaca-a-sesionix centro=c.xml informe=i.csv"},
        {{"itaca-a-sesionix", "c.xml", "--simular"}, "orden=itaca-a-sesionix centro=c.xml simular"},
        {{"sesionix-a-itaca", "c.xml", "--curso", "2020"}, "orden=sesionix-a-itaca centro=c.xml curso=2020"},
        {{"sesionix-a-itaca", "c.xml", "--curso=2020", "--stemp", "/s", "--plantilla=MATI", "--idioma", "VALENCIÁ",
          "--informe", "i.csv", "--simular", "--revision", "r.html"},
         "orden=sesionix-a-itaca centro=c.xml stemp=/s plantilla=MATI idioma=VALENCIÁ curso=2020 informe=i.csv "
         "simular revision=r.html"},
        {{"revisar", "c.xml"}, "orden=revisar centro=c.xml"},
        {{"revisar", "c.xml", "h.xml"}, "orden=revisar centro=c.xml horarios=h.xml"},
        {{"revisar", "c.xml", "--idioma", "CASTELLANO"}, "orden=revisar centro=c.xml idioma=CASTELLANO"},
        {{"revisar", "c.xml", "--html", "r.html", "--hallazgos", "h.csv", "--cambios=c.csv", "--docentes", "d.csv"},
         "orden=revisar centro=c.xml html=r.html hallazgos=h.csv cambios=c.csv docentes=d.csv"},
        // A value given apart is taken as it is, even when it looks like an option.
        {{"itaca-a-sesionix", "c.xml", "--plantilla", "--simular"},
         "orden=itaca-a-sesionix centro=c.xml plantilla=--simular"},
        // After "=", the rest of the argument, other "=" and nothing at all included.
        {{"itaca-a-sesionix", "c.xml", "--plantilla="}, "orden=itaca-a-sesionix centro=c.xml plantilla="},
        {{"itaca-a-sesionix", "c.xml", "--plantilla=A=B"}, "orden=itaca-a-sesionix centro=c.xml plantilla=A=B"},
        // A lone "-" is a file name.
        {{"itaca-a-sesionix", "-"}, "orden=itaca-a-sesionix centro=-"},
        // A repeated option: the last value holds.
        {{"itaca-a-sesionix", "c.xml", "--stemp", "/a", "--stemp", "/b"},
         "orden=itaca-a-sesionix centro=c.xml stemp=/b"},
    };
    // SCOPED_TRACE prints the argument list with any failure, so the failing case among many can
    // be told apart.
    for (const CasoOpciones& c : casos) {
        SCOPED_TRACE(testing::PrintToString(c.argumentos));
        // If LeerOpciones throws here, gtest reports the uncaught exception and the rest of the
        // cases are not run.
        EXPECT_EQ(Describir(LeerOpciones(c.argumentos)), c.esperado);
    }
}

// Every argument after the first "--" is positional, even one that starts with "-" or is "--"
// again. In the last case, "-h" becomes centro and the second "--" becomes horarios.
TEST(Opciones, DobleGuionAcabaLasOpciones) {
    const std::vector<CasoOpciones> casos{
        {{"itaca-a-sesionix", "--", "--stemp"}, "orden=itaca-a-sesionix centro=--stemp"},
        {{"itaca-a-sesionix", "--simular", "--", "-x.xml"}, "orden=itaca-a-sesionix centro=-x.xml simular"},
        // "--help" after "--" names a file, and asks for no help.
        {{"revisar", "c.xml", "--", "--help"}, "orden=revisar centro=c.xml horarios=--help"},
        {{"revisar", "--", "-h", "--"}, "orden=revisar centro=-h horarios=--"},
    };
    for (const CasoOpciones& c : casos) {
        SCOPED_TRACE(testing::PrintToString(c.argumentos));
        EXPECT_EQ(Describir(LeerOpciones(c.argumentos)), c.esperado);
    }
}

// Help and version replace any command and need no file. Help wins over an unknown command or
// option only while it comes before "--".
TEST(Opciones, AyudaYVersion) {
    const std::vector<CasoOpciones> casos{
        {{"--help"}, "orden=ayuda"},
        {{"-h"}, "orden=ayuda"},
        // Asked for anywhere before "--", even with a command line that is otherwise wrong.
        {{"itaca-a-sesionix", "c.xml", "--help"}, "orden=ayuda"},
        {{"revisar", "-h", "--desconocida"}, "orden=ayuda"},
        {{"orden-rara", "--help"}, "orden=ayuda"},
        {{"--version"}, "orden=version"},
    };
    // The same check as in the other tables: the whole Opciones must reduce to the bare orden, so
    // no field is left set.
    for (const CasoOpciones& c : casos) {
        SCOPED_TRACE(testing::PrintToString(c.argumentos));
        EXPECT_EQ(Describir(LeerOpciones(c.argumentos)), c.esperado);
    }
    // As the value of an option "-h" is that value.
    EXPECT_EQ(Describir(LeerOpciones({"itaca-a-sesionix", "c.xml", "--plantilla", "-h"})),
              "orden=itaca-a-sesionix centro=c.xml plantilla=-h");
}

// The expected text is the bare reason. EjecutarPrograma adds the "pasahorario-cli: " prefix and
// the line ending, as test_programa.cpp shows.
struct CasoUso {
    Argumentos argumentos;
    std::string mensaje;
};

// Covers a missing or unknown command, a missing file, unknown options, options of another
// command, a missing or unwanted value, and extra positional arguments.
TEST(Opciones, UsoIncorrectoEsErrorDeUsoConSuMotivo) {
    const std::vector<CasoUso> casos{
        {{}, "falta la orden."},
        {{"exportar", "c.xml"}, "orden desconocida «exportar»."},
        {{"itaca-a-sesionix"}, "falta el archivo de centro de ITACA (CENTRO.xml)."},
        {{"revisar", "--idioma", "CASTELLANO"}, "falta el archivo de centro de ITACA (CENTRO.xml)."},
        {{"itaca-a-sesionix", "c.xml", "--nada"}, "la orden itaca-a-sesionix no admite la opción «--nada»."},
        {{"itaca-a-sesionix", "c.xml", "--nada=1"}, "la orden itaca-a-sesionix no admite la opción «--nada»."},
        {{"itaca-a-sesionix", "c.xml", "-x"}, "la orden itaca-a-sesionix no admite la opción «-x»."},
        // Options of another command.
        {{"itaca-a-sesionix", "c.xml", "--curso", "2020"}, "la orden itaca-a-sesionix no admite la opción «--curso»."},
        {{"itaca-a-sesionix", "c.xml", "--revision=r.html"},
         "la orden itaca-a-sesionix no admite la opción «--revision»."},
        {{"sesionix-a-itaca", "c.xml", "--todas-plantillas"},
         "la orden sesionix-a-itaca no admite la opción «--todas-plantillas»."},
        {{"sesionix-a-itaca", "c.xml", "--html", "r.html"}, "la orden sesionix-a-itaca no admite la opción «--html»."},
        {{"revisar", "c.xml", "--stemp", "/s"}, "la orden revisar no admite la opción «--stemp»."},
        {{"revisar", "c.xml", "--simular"}, "la orden revisar no admite la opción «--simular»."},
        // A value missing, or given to an option that takes none.
        {{"itaca-a-sesionix", "c.xml", "--stemp"}, "falta el valor de la opción --stemp."},
        {{"revisar", "c.xml", "--docentes"}, "falta el valor de la opción --docentes."},
        {{"itaca-a-sesionix", "c.xml", "--simular=si"}, "la opción --simular no lleva valor."},
        {{"itaca-a-sesionix", "c.xml", "--todas-plantillas="}, "la opción --todas-plantillas no lleva valor."},
        // Too many files.
        {{"itaca-a-sesionix", "a.xml", "b.xml"}, "sobra el argumento «b.xml»: se espera un solo archivo de centro."},
        {{"sesionix-a-itaca", "a.xml", "--", "--b"}, "sobra el argumento «--b»: se espera un solo archivo de centro."},
        {{"revisar", "a.xml", "h.xml", "x.xml"},
         "sobra el argumento «x.xml»: se esperan el archivo de centro y, si se quiere, el archivo de horarios."},
    };
    for (const CasoUso& c : casos) {
        SCOPED_TRACE(testing::PrintToString(c.argumentos));
        // Each case must throw; the try sits inside the loop so that one case that does not throw
        // does not stop the others.
        try {
            const Opciones o = LeerOpciones(c.argumentos);
            // ADD_FAILURE records the failure and goes on; the description shows what the wrong
            // command line was read as.
            ADD_FAILURE() << "sin error de uso: " << Describir(o);
        } catch (const Error& e) {
            // Only ph Error is caught, so any other exception escapes and fails the whole test.
            EXPECT_EQ(e.Tipo(), TipoError::Uso);
            EXPECT_EQ(std::string(e.what()), c.mensaje);
        }
    }
}

// The language of the run, the same for every command: --idioma as given (any text), else
// the window's first one.
TEST(Opciones, IdiomaElegidoOElDeLaVentana) {
    // An unnamed struct is enough here: the table is used only by this loop.
    const struct {
        Argumentos argumentos;
        std::string idioma;
    } casos[] = {
        {{"itaca-a-sesionix", "c.xml"}, "VALENCIÁ"},
        {{"sesionix-a-itaca", "c.xml"}, "VALENCIÁ"},
        {{"revisar", "c.xml", "h.xml"}, "VALENCIÁ"},
        {{"itaca-a-sesionix", "c.xml", "--idioma", "CASTELLANO"}, "CASTELLANO"},
        {{"sesionix-a-itaca", "c.xml", "--idioma=valenciá"}, "valenciá"},
        {{"revisar", "c.xml", "--idioma="}, ""},
    };
    // With no --idioma, every command gives "VALENCIÁ". A given value is returned as written, case
    // and all, and "--idioma=" yields "" rather than the default, so an empty value still counts
    // as chosen.
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::PrintToString(c.argumentos));
        EXPECT_EQ(IdiomaElegido(LeerOpciones(c.argumentos)), c.idioma);
    }
}

}  // namespace
}  // namespace ph::cli
