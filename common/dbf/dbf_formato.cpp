// Header of a table file: reading and checking any supported level, writing level 7.
#include "common/dbf/dbf_formato.h"

#include "common/error.h"
#include "common/mensajes.h"
#include "common/texto.h"

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <limits>
#include <unordered_set>

namespace ph::dbf {

namespace {

// Reads the byte as unsigned char, so values above 0x7F come out as 128–255 and are not
// sign-extended.
unsigned Byte(const std::string& c, size_t i) { return static_cast<unsigned char>(c[i]); }
// Little-endian 16-bit value with the low byte first; bytes 0x21 0x03 give 0x0321 = 801.
unsigned Palabra(const std::string& c, size_t i) { return Byte(c, i) | Byte(c, i + 1) << 8; }
// Little-endian 32-bit value built from two words, the lower word at i.
std::uint32_t Doble(const std::string& c, size_t i) {
    return Palabra(c, i) | static_cast<std::uint32_t>(Palabra(c, i + 2)) << 16;
}

// Stores the low 16 bits of v, low byte first; callers keep v within two bytes by checking it
// against kMaximoDosBytes.
void PonerPalabra(std::string& c, size_t i, size_t v) {
    c[i] = static_cast<char>(v & 0xFF);
    c[i + 1] = static_cast<char>(v >> 8);
}

// Text up to the first NUL of a fixed-width area.
std::string HastaNulo(const std::string& c, size_t desde, size_t ancho) {
    // Stops at ancho even without a NUL, so a name that fills its whole area keeps every byte;
    // desde + ancho must lie within c.
    size_t n = 0;
    while (n < ancho && c[desde + n] != '\0') ++n;
    return c.substr(desde, n);
}

// Linear search of kVersionesLeidas; familia is set only on a match and is left untouched when
// false is returned.
bool Familiade(unsigned char version, Familia& familia) {
    for (const VersionLeida& v : kVersionesLeidas)
        if (v.byte == version) {
            familia = v.familia;
            return true;
        }
    return false;
}

// Code page of a language driver byte (dBase and FoxPro share the numbering); 0 unknown.
int PaginaDeByte(unsigned b) {
    struct Par {
        unsigned char id;
        short pagina;
    };
    // Searched linearly, first match wins; a byte not listed gives 0, which the caller treats as
    // unknown.
    static const Par tabla[] = {
        {0x01, 437}, {0x02, 850},   {0x03, 1252},  {0x04, 10000}, {0x08, 865},  {0x09, 437},  {0x0A, 850},
        {0x0B, 437}, {0x0C, 850},   {0x0D, 437},   {0x0E, 850},   {0x0F, 437},  {0x10, 850},  {0x11, 437},
        {0x12, 850}, {0x13, 932},   {0x14, 850},   {0x15, 437},   {0x16, 850},  {0x17, 865},  {0x18, 437},
        {0x19, 437}, {0x1A, 850},   {0x1B, 437},   {0x1C, 863},   {0x1D, 850},  {0x1F, 852},  {0x22, 852},
        {0x23, 852}, {0x24, 860},   {0x25, 850},   {0x26, 866},   {0x37, 850},  {0x40, 852},  {0x4D, 936},
        {0x4E, 949}, {0x4F, 950},   {0x50, 874},   {0x57, 1252},  {0x58, 1252}, {0x59, 1252}, {0x64, 852},
        {0x65, 866}, {0x66, 865},   {0x67, 861},   {0x6A, 737},   {0x6B, 857},  {0x78, 950},  {0x79, 949},
        {0x7A, 936}, {0x7B, 932},   {0x7C, 874},   {0x7D, 1255},  {0x7E, 1256}, {0x86, 737},  {0x87, 852},
        {0x88, 857}, {0x96, 10007}, {0x97, 10029}, {0xC8, 1250},  {0xC9, 1251}, {0xCA, 1254}, {0xCB, 1253},
    };
    for (const Par& p : tabla)
        if (p.id == b) return p.pagina;
    return 0;
}

// Empty text is false, so a name matching neither prefix never reaches std::stoi, which would
// throw on it.
bool Digitos(const std::string& t) {
    if (t.empty()) return false;
    for (char c : t)
        if (c < '0' || c > '9') return false;
    return true;
}

// Code page of a level-7 language driver name: "DBWINWE0" is Windows-1252, "DB437US0"
// page 437, "FOXDEWIN" 1252, "FOXNO865" 865; 0 unknown.
int PaginaDeNombre(const std::string& nombre) {
    // Special names are checked before the general prefixes; "BGDB868" does not start with "DB",
    // so it needs its own test.
    if (nombre == "DBHEBREW") return 1255;
    if (nombre.rfind("BGDB868", 0) == 0) return 868;
    std::string pagina;
    // "DB437US0" gives "437" and so page 437; a "FOX" name takes its three characters at offset 5,
    // as in "FOXNO865" giving 865.
    if (nombre.size() >= 5 && nombre.compare(0, 2, "DB") == 0) pagina = nombre.substr(2, 3);
    else if (nombre.size() >= 8 && nombre.compare(0, 3, "FOX") == 0) pagina = nombre.substr(5, 3);
    if (pagina == "WIN") return 1252;
    if (Digitos(pagina)) return std::stoi(pagina);
    return 0;
}

// The name, kind, width and decimals of the field descriptor at pos, as the family lays
// them out (the caller has checked that the whole descriptor is there).
Campo LeerDescriptor(const std::string& c, size_t pos, Familia familia) {
    // Level 7 has its own descriptor layout; dBase III/IV and FoxPro share the other one.
    const FormaDescriptores& forma = familia == Familia::Nivel7 ? kDescriptoresNivel7 : kDescriptoresDBase;
    Campo campo;
    campo.nombre = HastaNulo(c, pos, forma.largoNombre);
    campo.tipo = c[pos + forma.posTipo];
    campo.longitud = static_cast<int>(Byte(c, pos + forma.posLongitud));
    campo.decimales = static_cast<int>(Byte(c, pos + forma.posDecimales));
    // A FoxPro text field with width byte 44 and decimals byte 1 gets a width of 44 + 256 = 300
    // and decimals 0.
    if (familia == Familia::FoxPro && campo.tipo == 'C') {
        // FoxPro keeps the high byte of a long text width in the decimals byte.
        campo.longitud += campo.decimales * 256;
        campo.decimales = 0;
    }
    return campo;
}

}  // namespace

// Checks run in order: empty, too short for the fixed fields, unknown version, header length,
// descriptors, then whether the stated rows fit in the bytes. The lambda only builds the error;
// each caller throws it.
Cabecera LeerCabecera(const std::string& ruta, const std::string& c) {
    auto danada = [&](std::string_view problema) -> Error {
        return Error(TipoError::FormatoIncorrecto, Rellenar(mensajes::comun::kTablaDanada, {ruta, problema}));
    };
    const size_t tam = c.size();
    if (tam == 0) throw danada(mensajes::comun::kDanoVacia);
    // After this check, the fixed-position reads of version, row count and lengths stay inside c.
    if (tam < kCabeceraMinima) throw danada(Rellenar(mensajes::comun::kDanoCabeceraIncompleta, {std::to_string(tam)}));

    Cabecera k;
    k.version = static_cast<unsigned char>(c[kPosVersion]);
    if (!Familiade(k.version, k.familia)) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "0x%02X", k.version);
        throw Error(TipoError::FormatoIncorrecto, Rellenar(mensajes::comun::kTablaVersionDesconocida, {ruta, hex}));
    }
    const std::uint32_t filas = Doble(c, kPosFilas);
    k.largoCabecera = static_cast<int>(Palabra(c, kPosLargoCabecera));
    k.largoRegistro = static_cast<int>(Palabra(c, kPosLargoRegistro));

    const bool nivel7 = k.familia == Familia::Nivel7;
    const FormaDescriptores& forma = nivel7 ? kDescriptoresNivel7 : kDescriptoresDBase;
    const size_t inicio = forma.inicio;
    const size_t descriptor = forma.tamano;
    // The header must extend at least one byte past the start of the descriptors, so that a
    // terminator can fit.
    if (static_cast<size_t>(k.largoCabecera) < inicio + 1)
        throw danada(Rellenar(mensajes::comun::kDanoCabeceraCorta, {std::to_string(k.largoCabecera)}));
    // Refusing a header longer than the file bounds every descriptor read below by fin, which is
    // at most tam.
    if (static_cast<size_t>(k.largoCabecera) > tam)
        throw danada(
            Rellenar(mensajes::comun::kDanoCabeceraLarga, {std::to_string(k.largoCabecera), std::to_string(tam)}));
    // A zero record length is refused here; the row-count check below divides by it.
    if (k.largoRegistro == 0) throw danada(mensajes::comun::kDanoRegistroCero);

    // Code page: a level-7 file names its language driver; others carry its byte.
    int pagina = nivel7 ? PaginaDeNombre(HastaNulo(c, kPosNombreIdioma, kLargoNombreIdioma)) : 0;
    if (pagina == 0) pagina = PaginaDeByte(Byte(c, kPosByteIdioma));
    k.paginaCodigos = pagina ? pagina : 1252;

    size_t pos = inicio;
    // Offsets start at 1 because byte 0 of each record is the deletion flag; fields of widths 10
    // and 4 get offsets 1 and 11.
    int desplazamiento = 1;
    const size_t fin = static_cast<size_t>(k.largoCabecera);
    for (;;) {
        // Both reaching fin without a terminator and a descriptor crossing fin count as a missing
        // end of fields.
        if (pos >= fin) throw danada(mensajes::comun::kDanoSinFinDeCampos);
        if (c[pos] == kFinDeCampos) break;
        if (pos + descriptor > fin) throw danada(mensajes::comun::kDanoSinFinDeCampos);
        Campo campo = LeerDescriptor(c, pos, k.familia);
        // The uppercase key allows name lookups that ignore letter case.
        campo.clave = MayusculasAscii(campo.nombre);
        campo.desplazamiento = desplazamiento;
        desplazamiento += campo.longitud;
        // desplazamiento is the end of this field; a field that ends past the record length is
        // refused.
        if (desplazamiento > k.largoRegistro)
            throw danada(Rellenar(mensajes::comun::kDanoCampoFuera, {campo.nombre, std::to_string(k.largoRegistro)}));
        k.campos.push_back(std::move(campo));
        pos += descriptor;
    }

    // Computed in 64 bits so that rows times record length cannot wrap; bytes past the last row,
    // such as an end marker, are allowed.
    const unsigned long long necesario =
        static_cast<unsigned long long>(k.largoCabecera) + static_cast<unsigned long long>(filas) * k.largoRegistro;
    if (necesario > tam) {
        // tam is at least largoCabecera by the earlier check, so this subtraction does not
        // underflow.
        unsigned long long caben = (tam - k.largoCabecera) / k.largoRegistro;
        throw danada(Rellenar(mensajes::comun::kDanoFilasSinSitio, {std::to_string(filas), std::to_string(caben)}));
    }
    // `long` has 32 bits on Windows: a count it cannot hold is refused, never wrapped.
    if (filas > static_cast<std::uint32_t>(std::numeric_limits<long>::max()))
        throw danada(Rellenar(mensajes::comun::kDanoDemasiadasFilas, {std::to_string(filas)}));
    k.filas = static_cast<long>(filas);
    return k;
}

// Writes three bytes: year since 1900, month 1–12, day; the year byte is cut to its low 8 bits.
void FechaDeHoy(unsigned char* destino) {
    std::time_t ahora = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &ahora);
#else
    localtime_r(&ahora, &local);
#endif
    destino[0] = static_cast<unsigned char>(local.tm_year);  // years since 1900
    destino[1] = static_cast<unsigned char>(local.tm_mon + 1);
    destino[2] = static_cast<unsigned char>(local.tm_mday);
}

// Builds a level-7 header with zero rows, followed by the field terminator and the end-of-file
// byte. Errors are Interno because the definitions come from the program, not from a file.
std::string TablaVaciaNivel7(const std::string& ruta, const std::vector<DefCampo>& campos) {
    auto invalida = [&](std::string_view problema) -> Error {
        return Error(TipoError::Interno, Rellenar(mensajes::comun::kNoSePuedeCrearTabla, {ruta, problema}));
    };
    if (campos.empty()) throw invalida(mensajes::comun::kCrearSinCampos);
    const FormaDescriptores& forma = kDescriptoresNivel7;
    // One descriptor per field plus one terminator byte; c gets one more byte for the end-of-file
    // marker.
    const size_t largoCabecera = forma.inicio + forma.tamano * campos.size() + 1;
    // The header length must fit the 16-bit word at kPosLargoCabecera.
    if (largoCabecera > kMaximoDosBytes) throw invalida(mensajes::comun::kCrearDemasiadosCampos);

    // Zero-filled, so the row count, name padding and unused descriptor bytes are all zero.
    std::string c(largoCabecera + 1, '\0');
    c[kPosVersion] = static_cast<char>(kVersionNivel7);
    FechaDeHoy(reinterpret_cast<unsigned char*>(&c[kPosFecha]));
    PonerPalabra(c, kPosLargoCabecera, largoCabecera);
    const std::string idioma = "DBWINWE0";  // Windows-1252, Western Europe
    c.replace(kPosNombreIdioma, idioma.size(), idioma);

    std::unordered_set<std::string> vistos;
    size_t largoRegistro = 1;
    size_t pos = forma.inicio;
    for (const DefCampo& d : campos) {
        // Names are stored in uppercase, and duplicates are checked after uppercasing, so "id" and
        // "ID" count as the same field.
        const std::string nombre = MayusculasAscii(d.nombre);
        if (nombre.empty()) throw invalida(mensajes::comun::kCrearCampoSinNombre);
        // Uses >= so at least one NUL follows the name inside its area.
        if (nombre.size() >= forma.largoNombre)
            throw invalida(Rellenar(mensajes::comun::kCrearNombreLargo, {d.nombre}));
        // An embedded NUL would cut the name short when HastaNulo reads it back.
        if (nombre.find('\0') != std::string::npos)
            throw invalida(Rellenar(mensajes::comun::kCrearNombreNoValido, {d.nombre}));
        if (!vistos.insert(nombre).second) throw invalida(Rellenar(mensajes::comun::kCrearCampoRepetido, {d.nombre}));
        char tipo = 'C';
        int longitud = 0, decimales = 0;
        switch (d.tipo) {
            case TipoCampo::Texto:
                // The width must fit the single length byte; the FoxPro high-byte trick is not
                // used at level 7.
                if (d.ancho < 1 || d.ancho > 255)
                    throw invalida(Rellenar(mensajes::comun::kCrearAnchoNoValido, {d.nombre, std::to_string(d.ancho)}));
                longitud = d.ancho;
                break;
            case TipoCampo::Entero:
                tipo = 'I';
                longitud = 4;
                break;
            case TipoCampo::Flotante:
                tipo = 'N';
                longitud = 18;
                decimales = 8;
                break;
            case TipoCampo::Logico:
                tipo = 'L';
                longitud = 1;
                break;
        }
        c.replace(pos, nombre.size(), nombre);
        c[pos + forma.posTipo] = tipo;
        c[pos + forma.posLongitud] = static_cast<char>(longitud);
        c[pos + forma.posDecimales] = static_cast<char>(decimales);
        // The record length starts at 1 for the deletion flag; fields Texto 10, Entero and Logico
        // give 1 + 10 + 4 + 1 = 16.
        largoRegistro += static_cast<size_t>(longitud);
        pos += forma.tamano;
    }
    // Each field is at most 255 bytes wide, so only a large number of fields can exceed the
    // two-byte limit.
    if (largoRegistro > kMaximoDosBytes) throw invalida(mensajes::comun::kCrearRegistroLargo);
    PonerPalabra(c, kPosLargoRegistro, largoRegistro);
    c[pos] = kFinDeCampos;
    c[pos + 1] = kFinDeArchivo;
    return c;
}

}  // namespace ph::dbf
