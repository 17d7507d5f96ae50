#pragma once
// Every text of common/ that a person reads: the table engine's errors and the reasons
// they are built from, the system errors described in Spanish, the XML engine's reasons
// for refusing a file, and the errors of ini files and of replacing a file. Each "{}" is
// a variable part, filled in order by ph::Rellenar (common/texto.h).
#include <string_view>

namespace ph::mensajes::comun {

// ---------------------------------------------------------------- text helpers

inline constexpr std::string_view kNoEsNumeroEntero = "«{}» no es un número entero válido.";
// A catalogue's text filled with too few or too many values: a fault of the program.
inline constexpr std::string_view kFaltanValores = "Faltan valores para el texto «{}».";
inline constexpr std::string_view kSobranValores = "Sobran valores para el texto «{}».";

// ---------------------------------------------------------------- system errors

// What an errno value means, as the end of a sentence.
inline constexpr std::string_view kErrnoNoExiste = "no existe";
inline constexpr std::string_view kErrnoSinPermiso = "no hay permiso de acceso";
inline constexpr std::string_view kErrnoEsCarpeta = "es una carpeta";
inline constexpr std::string_view kErrnoRutaNoEsCarpeta = "una parte de la ruta no es una carpeta";
inline constexpr std::string_view kErrnoSinEspacio = "no queda espacio en el disco";
inline constexpr std::string_view kErrnoDemasiadoGrande = "el archivo supera el tamaño permitido";
inline constexpr std::string_view kErrnoSoloLectura = "el sistema de archivos es de solo lectura";
inline constexpr std::string_view kErrnoEnUso = "está en uso";
// Windows: an error code, whose own text from the system follows the sentence.
inline constexpr std::string_view kErrorNumero = "error {}";

// ---------------------------------------------------------------- replacing a file

// File, reason.
inline constexpr std::string_view kNoSePuedeGuardar = "No se puede guardar el archivo «{}»: {}.";
// Reasons, also for a table replaced whole.
inline constexpr std::string_view kNoSePuedeCrearAlLado = "no se puede crear un archivo en su carpeta ({})";
inline constexpr std::string_view kErrorAlEscribir = "error al escribir ({})";
inline constexpr std::string_view kErrorAlVolcar = "error al escribir en el disco ({})";

// ---------------------------------------------------------------- ini files

inline constexpr std::string_view kIniNoSePuedeLeer = "No se puede leer el archivo «{}».";

// ---------------------------------------------------------------- XML documents

// Why a file could not be loaded (the caller puts the file's name before it).
inline constexpr std::string_view kXmlNoSePuedeAbrir = "no se puede abrir el archivo: {}";
inline constexpr std::string_view kXmlDemasiadoGrande = "el archivo es demasiado grande";
inline constexpr std::string_view kXmlNoSePuedeLeer = "no se puede leer el archivo";
inline constexpr std::string_view kXmlMalFormado = "el archivo no es un documento XML bien formado";
inline constexpr std::string_view kXmlSinRaiz = "el archivo no tiene elemento raíz";
inline constexpr std::string_view kXmlEntidadesSinMedida = "el archivo declara entidades cuyo texto crece sin medida";
// Where the parser stopped (line, column, what is wrong), and what is wrong.
inline constexpr std::string_view kXmlErrorEnLineaColumna = "error de XML en la línea {}, columna {}: {}";
inline constexpr std::string_view kXmlErrorEnLinea = "error de XML en la línea {}: {}";
inline constexpr std::string_view kXmlError = "error de XML: {}";
inline constexpr std::string_view kXmlSinMemoria = "no hay memoria para leer el archivo";
inline constexpr std::string_view kXmlNoEmpiezaPorEtiqueta = "no empieza por una etiqueta (el texto no es XML)";
inline constexpr std::string_view kXmlVacio = "el archivo está vacío o no tiene ninguna etiqueta";
inline constexpr std::string_view kXmlTextoTrasLaRaiz = "hay más texto detrás del cierre del elemento raíz";
inline constexpr std::string_view kXmlReferenciaACaracter = "una referencia a un carácter (&#...;) no es válida";
inline constexpr std::string_view kXmlCaracterNoPermitido =
    "hay un carácter no permitido o bytes que no son del juego de caracteres declarado";
inline constexpr std::string_view kXmlAmpersandSuelto =
    "hay un «&» que no empieza una referencia válida (escríbalo «&amp;»)";
inline constexpr std::string_view kXmlEntidadNoDeclarada = "se usa una entidad que no está declarada";
inline constexpr std::string_view kXmlCodificacionDesconocida = "la codificación declarada no se conoce";
inline constexpr std::string_view kXmlCodificacionDesconocidaNombrada = "la codificación declarada («{}») no se conoce";
inline constexpr std::string_view kXmlMenorEnAtributo = "el valor de un atributo contiene «<»";
inline constexpr std::string_view kXmlAtributoSinComillas = "un atributo no tiene su valor entre comillas";
inline constexpr std::string_view kXmlAtributoSinCerrar = "falta la comilla que cierra el valor de un atributo";
inline constexpr std::string_view kXmlAtributoRepetido = "un elemento repite el mismo atributo";
inline constexpr std::string_view kXmlTextoSinCerrar = "falta la comilla que cierra un texto";
inline constexpr std::string_view kXmlComentarioSinCerrar = "un comentario no está cerrado";
inline constexpr std::string_view kXmlInstruccionSinCerrar = "una instrucción de proceso («<?...?>») no está cerrada";
inline constexpr std::string_view kXmlCdataSinCerrar = "una sección CDATA no está cerrada";
inline constexpr std::string_view kXmlDeclaracionFueraDeSitio = "la declaración XML no está al principio del archivo";
inline constexpr std::string_view kXmlSinVersion = "a la declaración XML le falta la versión";
inline constexpr std::string_view kXmlFaltaEspacio = "falta un espacio entre dos partes de una etiqueta";
inline constexpr std::string_view kXmlFaltaNombre =
    "falta un nombre de etiqueta, de atributo o de entidad (un «&» suelto se escribe «&amp;»)";
inline constexpr std::string_view kXmlFaltaIgual = "falta el signo «=» tras el nombre de un atributo";
inline constexpr std::string_view kXmlEtiquetaSinCerrar = "una etiqueta no está bien cerrada con «>»";
inline constexpr std::string_view kXmlCierreNoCorresponde =
    "una etiqueta de cierre no corresponde a la que está abierta";
inline constexpr std::string_view kXmlElementosSinCerrar = "el archivo se acaba con elementos sin cerrar";
inline constexpr std::string_view kXmlEntidadCircular = "una entidad se contiene a sí misma";
inline constexpr std::string_view kXmlEntidadDesequilibrada = "el contenido de una entidad no está equilibrado";
inline constexpr std::string_view kXmlBytesDeOtraCodificacion =
    "hay bytes que no son del juego de caracteres declarado";
inline constexpr std::string_view kXmlEntidadMalFormada = "una entidad no está bien formada";
inline constexpr std::string_view kXmlDoctypeSinCerrar = "la declaración de tipo de documento no está cerrada";
inline constexpr std::string_view kXmlFinCdataSuelto = "aparece «]]>» fuera de una sección CDATA";
inline constexpr std::string_view kXmlGuionesEnComentario = "un comentario contiene «--»";
inline constexpr std::string_view kXmlNombreCodificacion = "el nombre de la codificación no es válido";
inline constexpr std::string_view kXmlUriNoValida = "una dirección (URI) del archivo no es válida";
inline constexpr std::string_view kXmlNombreLargo = "un nombre es demasiado largo";
inline constexpr std::string_view kXmlLecturaDetenida = "la lectura se detuvo";
inline constexpr std::string_view kXmlErrorInterno = "error interno del analizador de XML";
inline constexpr std::string_view kXmlEspacioDeNombres =
    "un espacio de nombres (prefijo «xxx:») no está bien declarado";
// Any other fault the parser reports, by its code.
inline constexpr std::string_view kXmlSintaxis = "la sintaxis XML no es correcta (código {} del analizador)";

// Building and saving a document.
inline constexpr std::string_view kXmlSinMemoriaAtributo = "No hay memoria para el atributo «{}».";
inline constexpr std::string_view kXmlSinMemoriaElemento = "No hay memoria para crear el elemento «{}».";
inline constexpr std::string_view kXmlGuardarSinRaiz =
    "No se puede guardar el archivo «{}»: el documento no tiene elemento raíz.";
// Reasons after kNoSePuedeGuardar: an encoding; an encoding and libxml2's own words.
inline constexpr std::string_view kXmlCodificacionNoSeEscribe = "la codificación «{}» no se puede escribir";
inline constexpr std::string_view kXmlErrorAlEscribir = "error al escribir el documento en {}";
inline constexpr std::string_view kXmlErrorAlEscribirDetalle = "error al escribir el documento en {} ({})";

// ---------------------------------------------------------------- table files

inline constexpr std::string_view kTablaNoExiste = "No existe la tabla «{}».";
// Folder, table.
inline constexpr std::string_view kTablaSinCarpeta = "No existe la carpeta «{}» de la tabla «{}».";
inline constexpr std::string_view kTablaEsCarpeta = "«{}» es una carpeta, no una tabla.";
inline constexpr std::string_view kTablaNoEsArchivo = "«{}» no es un archivo de tabla.";
inline constexpr std::string_view kTablaEnUso = "La tabla «{}» está en uso por otro programa.";
// Table, reason.
inline constexpr std::string_view kTablaNoSePuedeAbrir = "No se puede abrir la tabla «{}»: {}.";
inline constexpr std::string_view kTablaNoSePuedeLeer = "No se puede leer la tabla «{}»: {}.";
inline constexpr std::string_view kTablaNoSePuedeEscribir = "No se puede escribir en la tabla «{}»: {}.";
inline constexpr std::string_view kTablaSoloLectura = "el archivo es de solo lectura";
// The fault the tests inject into a table's writes.
inline constexpr std::string_view kTablaFalloProvocado = "Fallo de escritura provocado en la tabla «{}».";

// A table file that cannot be read: table, reason.
inline constexpr std::string_view kTablaDanada = "La tabla «{}» está dañada: {}.";
inline constexpr std::string_view kDanoVacia = "el archivo está vacío";
inline constexpr std::string_view kDanoCabeceraIncompleta = "la cabecera está incompleta (el archivo tiene {} bytes)";
inline constexpr std::string_view kDanoCabeceraCorta = "la longitud de la cabecera ({}) es menor que la mínima";
inline constexpr std::string_view kDanoCabeceraLarga = "la cabecera declara {} bytes y el archivo solo tiene {}";
inline constexpr std::string_view kDanoRegistroCero = "la longitud de registro es cero";
inline constexpr std::string_view kDanoSinFinDeCampos = "falta el final de la lista de campos (byte 0x0D)";
// Field, record length.
inline constexpr std::string_view kDanoCampoFuera = "el campo «{}» sale del registro de {} bytes";
inline constexpr std::string_view kDanoFilasSinSitio =
    "la cabecera declara {} filas y el archivo solo tiene sitio para {}";
inline constexpr std::string_view kDanoDemasiadasFilas = "la cabecera declara {} filas, más de las que se pueden leer";
// Table, version byte ("0x78").
inline constexpr std::string_view kTablaVersionDesconocida =
    "La tabla «{}» no es una tabla dBase que se sepa leer (versión {}).";

// A list of fields that cannot make a table: table, reason.
inline constexpr std::string_view kNoSePuedeCrearTabla = "No se puede crear la tabla «{}»: {}.";
inline constexpr std::string_view kCrearSinCampos = "no tiene campos";
inline constexpr std::string_view kCrearDemasiadosCampos = "tiene demasiados campos";
inline constexpr std::string_view kCrearCampoSinNombre = "un campo no tiene nombre";
inline constexpr std::string_view kCrearNombreLargo = "el nombre del campo «{}» pasa de 31 caracteres";
inline constexpr std::string_view kCrearNombreNoValido = "el nombre del campo «{}» no es válido";
inline constexpr std::string_view kCrearCampoRepetido = "el campo «{}» está repetido";
// Field, width.
inline constexpr std::string_view kCrearAnchoNoValido = "el ancho del campo «{}» ({}) no está entre 1 y 255";
inline constexpr std::string_view kCrearRegistroLargo = "sus campos pasan de 65535 bytes";

// Values that do not fit their field. kDelCampo (field, table) completes the others.
inline constexpr std::string_view kDelCampo = "del campo «{}» de la tabla «{}»";
// Value, field, table.
inline constexpr std::string_view kValorNoCabeEnCampo = "El valor {} no cabe en el campo «{}» de la tabla «{}».";
// Value, then kDelCampo.
inline constexpr std::string_view kValorNoCabe = "El valor {} no cabe {}.";
inline constexpr std::string_view kValorNoEsFecha = "El valor «{}» no es una fecha (AAAAMMDD) {}.";
inline constexpr std::string_view kValorNoEsEntero = "El valor «{}» {} no es un número entero.";
inline constexpr std::string_view kValorNoCabeEnEntero = "El valor {} {} no cabe en un número entero.";
inline constexpr std::string_view kValorNoEsNumero = "El valor «{}» {} no es un número.";
inline constexpr std::string_view kValorNoEsLogico = "El valor «{}» {} no es un valor lógico.";
// Field, kind letter, table.
inline constexpr std::string_view kCampoNoSeEscribe =
    "No se sabe escribir en el campo «{}» (tipo {}) de la tabla «{}».";

// The table object used wrongly.
inline constexpr std::string_view kTablaSinCampo = "La tabla «{}» no tiene el campo «{}».";
inline constexpr std::string_view kTablaNoAbierta = "La tabla «{}» no está abierta.";
inline constexpr std::string_view kTablaNoEnEdicionCampo =
    "La tabla «{}» no está en edición: no se puede cambiar el campo «{}».";
inline constexpr std::string_view kTablaNoEnEdicionFila = "La tabla «{}» no está en edición: no hay fila que guardar.";
inline constexpr std::string_view kTablaVaciaSinFila = "La tabla «{}» está vacía: no hay fila que borrar.";
inline constexpr std::string_view kTablaMovida = "Tabla no válida: su contenido pasó a otro objeto.";
// Table, number of fields, number of values.
inline constexpr std::string_view kBusquedaDesigual = "Búsqueda en la tabla «{}» con {} campos y {} valores.";

}  // namespace ph::mensajes::comun
