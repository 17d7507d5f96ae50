#pragma once
// Every text pasahorario-cli shows a person, besides the messages of the transfers and of
// the review themselves (their own layers' catalogues). "{}" marks a variable part, filled
// in order by ph::Rellenar.
#include <string_view>

namespace ph::mensajes::cli {

// A command line that cannot be understood: the reason, after the program's name, and the
// line that points to --help.
inline constexpr std::string_view kErrorDelPrograma = "pasahorario-cli: {}";
inline constexpr std::string_view kVerAyuda = "Escriba «pasahorario-cli --help» para ver el uso.";
inline constexpr std::string_view kFaltaOrden = "falta la orden.";
inline constexpr std::string_view kOrdenDesconocida = "orden desconocida «{}».";
inline constexpr std::string_view kOpcionNoAdmitida = "la orden {} no admite la opción «{}».";
inline constexpr std::string_view kFaltaValorOpcion = "falta el valor de la opción {}.";
inline constexpr std::string_view kOpcionSinValor = "la opción {} no lleva valor.";
inline constexpr std::string_view kFaltaCentro = "falta el archivo de centro de ITACA (CENTRO.xml).";
inline constexpr std::string_view kSobraArgumentoRevisar =
    "sobra el argumento «{}»: se esperan el archivo de centro y, si se quiere, el archivo de horarios.";
inline constexpr std::string_view kSobraArgumento = "sobra el argumento «{}»: se espera un solo archivo de centro.";
// sesionix-a-itaca without --plantilla, when the exchange folder records none of the file's
// templates: exchange folder, centre file.
inline constexpr std::string_view kSinPlantillaRegistrada =
    "la carpeta de intercambio «{}» no registra ninguna plantilla horaria de «{}» (DIASHORAST): "
    "indique la plantilla con --plantilla CODIGO.";

// The text of --help.
inline constexpr std::string_view kTextoAyuda =
    "Uso:\n"
    "  pasahorario-cli itaca-a-sesionix CENTRO.xml [--stemp CARPETA] [--plantilla CODIGO]\n"
    "          [--idioma TEXTO] [--todas-plantillas] [--conservar-sin-clases]\n"
    "          [--codigos-nuevos] [--informe ARCHIVO.csv] [--simular]\n"
    "  pasahorario-cli sesionix-a-itaca CENTRO.xml [--stemp CARPETA] [--plantilla CODIGO]\n"
    "          [--curso TEXTO] [--idioma TEXTO] [--informe ARCHIVO.csv] [--simular]\n"
    "          [--revision ARCHIVO.html]\n"
    "  pasahorario-cli revisar CENTRO.xml [HORARIOS.xml] [--idioma TEXTO] [--html ARCHIVO]\n"
    "          [--hallazgos ARCHIVO.csv] [--cambios ARCHIVO.csv] [--docentes ARCHIVO.csv]\n"
    "  pasahorario-cli --help | --version\n"
    "\n"
    "Órdenes:\n"
    "  itaca-a-sesionix  Crea las siete tablas de trabajo de Sesionix en la carpeta de\n"
    "                    intercambio a partir del archivo de centro exportado por ITACA.\n"
    "  sesionix-a-itaca  Lee la solución de Sesionix (SOLUC.DBF) y escribe el archivo de\n"
    "                    horarios para ITACA, ResultadoSesionix + el nombre del archivo de\n"
    "                    centro, junto a este.\n"
    "  revisar           Revisa un archivo de horarios frente al archivo de centro antes de\n"
    "                    subirlo a ITACA: lo que ITACA no podrá colocar (errores), lo que\n"
    "                    conviene mirar (avisos), las altas y bajas frente al horario del\n"
    "                    archivo de centro, y los horarios de grupos, docentes y aulas. Por\n"
    "                    omisión revisa el archivo que escribe sesionix-a-itaca para ese\n"
    "                    archivo de centro. No cambia ningún archivo de entrada.\n"
    "\n"
    "Opciones:\n"
    "  --stemp CARPETA         Carpeta de intercambio. Por omisión, la variable de entorno\n"
    "                          PASAHORARIO_STEMP o, si no existe, /STEMP.\n"
    "  --plantilla CODIGO      Plantilla horaria. Por omisión, la primera del archivo\n"
    "                          (itaca-a-sesionix) o la registrada en DIASHORAST por la\n"
    "                          última importación (sesionix-a-itaca; si no hay ninguna\n"
    "                          que el archivo tenga, la opción es obligatoria).\n"
    "  --idioma TEXTO          Idioma de los textos: VALENCIÁ (por omisión) o CASTELLANO.\n"
    "                          En sesionix-a-itaca da los nombres de los días; en revisar,\n"
    "                          los nombres de las materias y ocupaciones de los horarios.\n"
    "  --todas-plantillas      Importa los datos de todas las plantillas (responde «Sí»).\n"
    "  --conservar-sin-clases  No quita los grupos y profesores sin clases (responde «No»).\n"
    "  --codigos-nuevos        Empieza de nuevo: no conserva los códigos cortos de la tabla\n"
    "                          de códigos (PASAHORARIO_CODIGOS.txt) y los da como la\n"
    "                          primera vez; los nuevos pasan a la tabla.\n"
    "  --curso TEXTO           Curso escolar de la exportación. Por omisión, el del archivo.\n"
    "  --informe ARCHIVO.csv   Guarda el informe de la transferencia: un aviso por cada dato\n"
    "                          omitido, fusionado, renumerado o vaciado (CSV separado por\n"
    "                          «;», UTF-8 con BOM). El resumen cuenta los avisos por clase.\n"
    "  --simular               Ensayo: hace la transferencia en una carpeta temporal e\n"
    "                          informa, sin cambiar la carpeta de intercambio, la carpeta\n"
    "                          del archivo de centro ni nada más.\n"
    "  --revision ARCHIVO.html Revisa el archivo de horarios recién escrito y guarda la\n"
    "                          revisión en HTML; su resumen sigue al de la transferencia.\n"
    "  --html ARCHIVO          (revisar) Guarda la revisión entera en una página HTML que se\n"
    "                          abre en cualquier navegador y se imprime con un horario por\n"
    "                          página.\n"
    "  --hallazgos ARCHIVO.csv (revisar) Guarda los errores y avisos en CSV.\n"
    "  --cambios ARCHIVO.csv   (revisar) Guarda las altas y bajas en CSV.\n"
    "  --docentes ARCHIVO.csv  (revisar) Guarda las horas de cada docente en CSV.\n"
    "  --help                  Muestra esta ayuda.\n"
    "  --version               Muestra la versión.\n"
    "\n"
    "Las opciones también se aceptan como --opcion=VALOR.\n"
    "\n"
    "Estado de salida: 0 transferencia completada, o revisión sin errores (puede haber\n"
    "avisos); 1 falta la entrada o no es válida; 2 uso incorrecto; 3 la transferencia se\n"
    "detuvo por un error, o no se pudo guardar un archivo pedido; 4 la revisión ha\n"
    "encontrado errores.\n";

// Refusals before a transfer starts, and the lines that name a missing input file: the
// file's role (below), then its path.
inline constexpr std::string_view kNoExisteCarpetaIntercambio = "No existe la carpeta de intercambio «{}».";
inline constexpr std::string_view kEntradaEsCarpeta = "No se puede leer {} «{}»: es una carpeta, no un archivo.";
inline constexpr std::string_view kEntradaNoNormal = "No se puede leer {} «{}»: no es un archivo normal.";
inline constexpr std::string_view kNoExisteEntrada = "No existe {} «{}».";
inline constexpr std::string_view kElArchivoDeCentro = "el archivo de centro";
inline constexpr std::string_view kLaSolucion = "la solución de Sesionix";
inline constexpr std::string_view kElArchivoDeHorarios = "el archivo de horarios";

// The trial run (--simular): the first line of its summary, and why it could not be set up.
inline constexpr std::string_view kSimulacion =
    "Simulación: no se ha cambiado la carpeta de intercambio ni ningún otro archivo.";
inline constexpr std::string_view kSimulacionSinTemporal =
    "No se puede preparar la simulación: no hay carpeta temporal ({}).";
inline constexpr std::string_view kSimulacionSinCarpetaEn =
    "No se puede preparar la simulación: no se puede crear una carpeta en «{}».";
inline constexpr std::string_view kSimulacionSinCarpeta = "No se puede preparar la simulación: no se puede crear «{}».";
// Table (or centre file), then the system's reason.
inline constexpr std::string_view kSimulacionSinCopiaTabla = "No se puede copiar la tabla «{}» para la simulación: {}.";
inline constexpr std::string_view kSimulacionSinCopiaCentro =
    "No se puede copiar el archivo de centro «{}» para la simulación: {}.";

// The summary of a transfer: the report's notices by category, and the report saved.
inline constexpr std::string_view kSinAvisos = "Avisos: ninguno.";
inline constexpr std::string_view kAvisos = "Avisos:";
inline constexpr std::string_view kLineaAvisos = "  {}: {}";  // category, count
// What became of the short codes, after the notices: category, count.
inline constexpr std::string_view kLineaCodigos = "{}: {}";
inline constexpr std::string_view kInformeGuardado = "Informe: {}";

// The summary of itaca-a-sesionix: the folder, then one line per table with its rows.
inline constexpr std::string_view kTablasEn = "Tablas de trabajo en {}:";
inline constexpr std::string_view kTablasSimuladasEn = "Tablas de trabajo que se escribirían en {}:";
inline constexpr std::string_view kFila = " fila";
inline constexpr std::string_view kFilas = " filas";
inline constexpr std::string_view kFilasDesconocidas = "?";
inline constexpr std::string_view kTablaIlegible = "  (no se puede leer)";
// Template, its shift, language.
inline constexpr std::string_view kPlantillaTurnoIdioma = "Plantilla: {} (turno {}), idioma: {}";
inline constexpr std::string_view kSinPlantillas = "El archivo no tiene plantillas horarias.";

// The summary of sesionix-a-itaca.
inline constexpr std::string_view kArchivoHorarios = "Archivo de horarios: {}";
inline constexpr std::string_view kArchivoHorariosNoEscrito = "Archivo de horarios (no escrito): {}";
inline constexpr std::string_view kEntradasGrupo = "  horario_grupo:     {} entradas";
inline constexpr std::string_view kEntradasOcupacion = "  horario_ocupacion: {} entradas";
inline constexpr std::string_view kPlantilla = "Plantilla: {}";

// The review (revisar, and sesionix-a-itaca --revision): each output saved, and the heading
// of the review's summary after a transfer, whose lines are indented.
inline constexpr std::string_view kRevisionGuardada = "Revisión: {}";
inline constexpr std::string_view kHallazgosGuardados = "Hallazgos: {}";
inline constexpr std::string_view kCambiosGuardados = "Cambios: {}";
inline constexpr std::string_view kDocentesGuardados = "Docentes: {}";
inline constexpr std::string_view kRevisionTrasExportar = "Revisión del archivo de horarios:";
inline constexpr std::string_view kLineaRevisionTrasExportar = "  {}";

}  // namespace ph::mensajes::cli
