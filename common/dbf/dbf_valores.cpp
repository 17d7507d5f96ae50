// Stored form of each field kind, and the conversions between the accessors' types.
#include "common/dbf/dbf_formato.h"

#include "common/error.h"
#include "common/mensajes.h"
#include "common/texto.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>

namespace ph::dbf {

namespace {

// Builds the "of the field" phrase from the field's name and the table's path, for the error
// messages below that name both.
std::string Nombres(const Contexto& ctx) { return Rellenar(mensajes::comun::kDelCampo, {ctx.campo.nombre, ctx.ruta}); }

// A value that does not fit its field or is not of its type.
[[noreturn]] void NoValido(std::string_view plantilla, std::initializer_list<std::string_view> valores) {
    // Every value that cannot be stored or converted raises this error kind, so callers can tell
    // bad data from a malformed file, which raises FormatoIncorrecto.
    throw Error(TipoError::DatoNoValido, Rellenar(plantilla, valores));
}

bool EsBlanco(char c) { return c == ' ' || c == '\0'; }

// The stored text without the blanks (or NULs) that pad it at the end.
std::string_view SinRelleno(const char* p, size_t n) {
    while (n > 0 && EsBlanco(p[n - 1])) --n;
    return {p, n};
}

// Only spaces are trimmed here; NULs are left to SinRelleno, which runs first on record bytes.
std::string_view SinBlancos(std::string_view t) {
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    return t;
}

// Whole text only: "12" reads as 12, while "12.0", "1e3" and "12x" fail. std::from_chars takes a
// leading '-' but not '+', hence the '+' is dropped by hand.
bool LeerEntero(std::string_view t, long long& v) {
    t = SinBlancos(t);
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    // Rejects text such as "+ 5", where a space follows the dropped sign.
    if (t.empty() || t.front() == ' ') return false;
    auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    return r.ec == std::errc() && r.ptr == t.data() + t.size();
}

bool LeerReal(std::string_view t, double& v) {
    t = SinBlancos(t);
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    if (t.empty()) return false;
    for (char c : t)  // digits, sign, point and exponent only: no "inf", no "nan"
        if (!(c >= '0' && c <= '9') && c != '-' && c != '+' && c != '.' && c != 'e' && c != 'E') return false;
    // The number must use the whole text, and it must be finite. A value past the range of double
    // makes from_chars report an error.
    auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    return r.ec == std::errc() && r.ptr == t.data() + t.size() && std::isfinite(v);
}

// Reads n bytes, most significant first, into an unsigned value. n is at most 8 in every call
// here.
std::uint64_t BigEndian(const char* p, int n) {
    std::uint64_t v = 0;
    for (int i = 0; i < n; ++i) v = v << 8 | static_cast<unsigned char>(p[i]);
    return v;
}

std::uint64_t LittleEndian(const char* p, int n) {
    std::uint64_t v = 0;
    for (int i = n - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(p[i]);
    return v;
}

// Writes the lowest n bytes of v, most significant first. Higher bytes of v are dropped.
void PonerBigEndian(char* p, int n, std::uint64_t v) {
    for (int i = n - 1; i >= 0; --i, v >>= 8) p[i] = static_cast<char>(v & 0xFF);
}

void PonerLittleEndian(char* p, int n, std::uint64_t v) {
    for (int i = 0; i < n; ++i, v >>= 8) p[i] = static_cast<char>(v & 0xFF);
}

// Reinterprets the 64 bits as an IEEE double without converting the value, and BitsDeReal does the
// reverse.
double RealDeBits(std::uint64_t bits) {
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

std::uint64_t BitsDeReal(double d) {
    std::uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    return bits;
}

// The sign bit of a double, used to turn the stored O form into the bits of a double and back.
constexpr std::uint64_t kSigno = 0x8000000000000000ull;

// Round half to even, as the number conversions of the platform's engine do.
bool Redondear(double d, long long& v) {
    // Under the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    double r = std::nearbyint(d);
    // The bound is 2^63, so any rounded value in [-2^63, 2^63) fits a long long. NaN fails both
    // comparisons and is refused.
    if (!(r >= -9.2233720368547758e18 && r < 9.2233720368547758e18)) return false;
    v = static_cast<long long>(r);
    return true;
}

// Fixed notation with `decimales` digits after the point, right-aligned in `ancho`
// characters; fewer decimals when the number needs the room. False when it cannot fit.
bool FormatoFijo(double v, int ancho, int decimales, std::string& salida) {
    if (v == 0) v = 0;  // no "-0"
    char buf[400];
    // A whole number (periods, counts) is its digits, the point and zeros: no need for the
    // general conversion when that fits with every decimal.
    if (decimales >= 0 && std::fabs(v) < 1e15 && v == std::trunc(v)) {
        // The digit count includes the minus sign. Example: 12 with width 8 and 2 decimals needs
        // 2+1+2=5 characters and gives "   12.00".
        auto r = std::to_chars(buf, buf + 32, static_cast<long long>(v));
        const int digitos = static_cast<int>(r.ptr - buf);
        const int n = digitos + (decimales > 0 ? 1 + decimales : 0);
        if (n <= ancho) {
            salida.assign(static_cast<size_t>(ancho - n), ' ');
            salida.append(buf, static_cast<size_t>(digitos));
            if (decimales > 0) {
                salida += '.';
                salida.append(static_cast<size_t>(decimales), '0');
            }
            return true;
        }
    }
    // Drops decimals one at a time until the text fits. Example: 123.456 in width 5 with 2
    // decimals gives "123.46" (6 characters), then "123.5", which fits. A whole number too wide
    // for the fast path also ends here, so 12345 in width 6 becomes " 12345".
    for (int d = decimales; d >= 0; --d) {
        auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, d);
        if (r.ec != std::errc()) return false;
        int n = static_cast<int>(r.ptr - buf);
        if (n <= ancho) {
            salida.assign(static_cast<size_t>(ancho - n), ' ');
            salida.append(buf, static_cast<size_t>(n));
            return true;
        }
    }
    return false;
}

// Converts through ComoEntero, whose errors come first, then checks the field's range, so
// 3000000000 for a four-byte integer is refused here.
long long EnteroParaCampo(const Contexto& ctx, const Valor& v, long long minimo, long long maximo) {
    long long n = ComoEntero(ctx, v);
    if (n < minimo || n > maximo)
        NoValido(mensajes::comun::kValorNoCabeEnCampo, {std::to_string(n), ctx.campo.nombre, ctx.ruta});
    return n;
}

// A number stored as text (N, F): blank, the number, or, when it does not read as one,
// its text, for the messages.
Valor NumeroDeTexto(const char* p, int n, const PaginaCodigos& pagina) {
    Valor v;
    // Trailing padding goes first, then leading spaces, so "  -12.50" reads as the real -12.5.
    // Text such as "***" stays text.
    std::string_view t = SinBlancos(SinRelleno(p, static_cast<size_t>(n)));
    if (t.empty()) return v;
    if (LeerReal(t, v.real)) {
        v.clase = Valor::Real;
    } else {
        v.clase = Valor::Texto;
        v.texto = pagina.AUtf8(t.data(), t.size());
    }
    return v;
}

// A logical (L) from its byte: "T" or "Y" true, "F" or "N" false, in either case; a blank
// or "?" was never set.
Valor LogicoDeByte(char b) {
    Valor v;
    switch (b) {
        case 'T':
        case 't':
        case 'Y':
        case 'y':
            v.clase = Valor::Logico;
            v.logico = true;
            break;
        case 'F':
        case 'f':
        case 'N':
        case 'n':
            v.clase = Valor::Logico;
            v.logico = false;
            break;
        // Any other byte, such as a blank or "?", leaves the value Nulo.
        default: break;
    }
    return v;
}

// Writes a number as text (N, F), right-aligned in the field's width with its decimals,
// fewer when the number needs the room. A whole number beyond 2^53 is written digit for
// digit. A number that does not fit is an error.
void NumeroComoTexto(const Contexto& ctx, char* p, const Valor& valor) {
    const Campo& campo = ctx.campo;
    const int n = campo.longitud;
    std::string t;
    bool cabe;
    // Past 2^53 a double no longer holds every integer, so such a value is written from its exact
    // digits and padded on the left. Smaller integers and every other kind go through ComoReal and
    // FormatoFijo.
    if (valor.clase == Valor::Entero && std::llabs(valor.entero) > (1LL << 53)) {
        t = std::to_string(valor.entero);
        cabe = static_cast<int>(t.size()) <= n;
        if (cabe) t.insert(0, static_cast<size_t>(n) - t.size(), ' ');
    } else {
        cabe = FormatoFijo(ComoReal(ctx, valor), n, campo.decimales, t);
    }
    if (!cabe) NoValido(mensajes::comun::kValorNoCabeEnCampo, {ComoTexto(valor), campo.nombre, ctx.ruta});
    std::memcpy(p, t.data(), t.size());
}

// Writes a date (D): eight digits, AAAAMMDD; anything else is an error.
void FechaComoTexto(const Contexto& ctx, char* p, const Valor& valor) {
    std::string t = ComoTexto(valor);
    bool digitos = t.size() == 8;
    for (char c : t) digitos = digitos && c >= '0' && c <= '9';
    if (!digitos) NoValido(mensajes::comun::kValorNoEsFecha, {t, Nombres(ctx)});
    // Only the first min(8, width) digits are stored, so a narrower D field keeps a prefix of the
    // date.
    std::memcpy(p, t.data(), std::min<size_t>(8, static_cast<size_t>(ctx.campo.longitud)));
}

// A currency value (Y) in ten-thousandths: a stored one as it is, any other number rounded.
long long DiezmilesimasParaCampo(const Contexto& ctx, const Valor& valor) {
    long long v;
    // A Moneda value is already in ten-thousandths and is kept exact. Any other value is scaled
    // and rounded, so 1.23456 becomes 12345.6 and then 12346.
    if (valor.clase == Valor::Moneda) v = valor.entero;
    else if (!Redondear(ComoReal(ctx, valor) * 10000.0, v))
        NoValido(mensajes::comun::kValorNoCabe, {ComoTexto(valor), Nombres(ctx)});
    return v;
}

}  // namespace

std::string TextoDeReal(double v) {
    // Both 0 and -0 give "0".
    if (v == 0) return "0";
    char buf[400];
    const double a = std::fabs(v);
    // std::to_chars without a precision gives the shortest text that reads back as the same
    // double. Fixed form is used for magnitudes in [1e-7, 1e21), so 2.5 gives "2.5" and 1e21 gives
    // "1e+21".
    auto fmt = a >= 1e-7 && a < 1e21 ? std::chars_format::fixed : std::chars_format::general;
    auto r = std::to_chars(buf, buf + sizeof buf, v, fmt);
    return std::string(buf, r.ptr);
}

Valor Decodificar(const Campo& campo, Familia familia, const char* registro, const PaginaCodigos& pagina) {
    const char* p = registro + campo.desplazamiento;
    const int n = campo.longitud;
    const bool nivel7 = familia == Familia::Nivel7;
    const bool fox = familia == Familia::FoxPro;
    Valor v;
    switch (campo.tipo) {
        case 'N':
        case 'F': return NumeroDeTexto(p, n, pagina);
        case 'L': return n < 1 ? v : LogicoDeByte(p[0]);
        case 'I':
        case '+':
            // A width other than 4 falls through to the text path at the end, as a wrong width
            // does for O, B and Y.
            if (n != 4) break;
            // Level 7 stores the integer big-endian with its sign bit flipped. Four zero bytes
            // mean blank and read as Nulo. Example: 0x80000001 gives 1, and 0x7FFFFFFF gives -1.
            if (nivel7) {
                std::uint64_t u = BigEndian(p, 4);
                if (u == 0) return v;
                v.entero = static_cast<std::int32_t>(static_cast<std::uint32_t>(u ^ 0x80000000u));
            } else {
                // The other families store plain little-endian two's complement, so every byte
                // pattern is a number.
                v.entero = static_cast<std::int32_t>(static_cast<std::uint32_t>(LittleEndian(p, 4)));
            }
            v.clase = Valor::Entero;
            return v;
        case 'O':
            if (n != 8) break;
            // A stored non-negative number has its sign bit set (its bits with the sign flipped),
            // while a negative one has all its bits inverted. Example: 1.0 is stored as
            // 0xBFF0000000000000 and -1.0 as 0x400FFFFFFFFFFFFF. Eight zero bytes read as Nulo.
            if (std::uint64_t u = BigEndian(p, 8); u != 0) {
                v.clase = Valor::Real;
                v.real = RealDeBits((u & kSigno) ? (u ^ kSigno) : ~u);
            }
            return v;
        case 'B':
            if (!fox || n != 8) break;
            if (SinRelleno(p, 8).empty()) return v;  // blanks, as some engines leave a new row
            v.clase = Valor::Real;
            v.real = RealDeBits(LittleEndian(p, 8));
            return v;
        case 'Y':
            if (n != 8) break;
            v.clase = Valor::Moneda;
            // Currency has no blank form: eight zero bytes read as 0.
            v.entero = static_cast<long long>(LittleEndian(p, 8));
            return v;
        case '@':
        case '0':
        case 'Q': return v;  // time stamps and binary data: not read
        case 'T':
            if (fox) return v;
            break;
        default: break;
    }
    // C, D, M and any kind or width not handled above read as text: trailing blanks and NULs are
    // cut, then the bytes are converted from the code page to UTF-8.
    std::string_view t = SinRelleno(p, static_cast<size_t>(n));
    v.clase = Valor::Texto;
    v.texto = pagina.AUtf8(t.data(), t.size());
    return v;
}

void Blanquear(const Campo& campo, Familia familia, char* registro) {
    char* p = registro + campo.desplazamiento;
    const size_t n = static_cast<size_t>(campo.longitud);
    bool binario = false;
    switch (campo.tipo) {
        case 'I':
        case '+':
        case 'O':
        case '@':
        case '0':
        case 'Y':
        case 'W': binario = true; break;
        case 'B':
        case 'T': binario = familia == Familia::FoxPro; break;
        // A four-byte M field holds a binary block number, while a wider one holds it as text and
        // is blanked with spaces.
        case 'M': binario = n == 4; break;
        default: break;
    }
    std::memset(p, binario ? 0 : ' ', n);
}

void Codificar(const Contexto& ctx, Familia familia, char* registro, const Valor& valor, const PaginaCodigos& pagina) {
    const Campo& campo = ctx.campo;
    char* p = registro + campo.desplazamiento;
    const int n = campo.longitud;
    // Empty text counts as no value, so assigning "" blanks the field the same way a Nulo does.
    const bool nulo = valor.clase == Valor::Nulo || (valor.clase == Valor::Texto && valor.texto.empty());
    if (nulo) {
        Blanquear(campo, familia, registro);
        return;
    }
    const bool fox = familia == Familia::FoxPro;
    switch (campo.tipo) {
        case 'N':
        case 'F': NumeroComoTexto(ctx, p, valor); return;
        case 'L':
            if (n >= 1) p[0] = ComoLogico(ctx, valor) ? 'T' : 'F';
            return;
        case 'D': FechaComoTexto(ctx, p, valor); return;
        case 'I':
        case '+':
            if (n != 4) break;
            {
                // At level 7 all zero bytes mean blank, which leaves the smallest number out.
                const long long minimo = std::numeric_limits<std::int32_t>::min() + (familia == Familia::Nivel7);
                auto v = static_cast<std::uint32_t>(static_cast<std::int32_t>(
                    EnteroParaCampo(ctx, valor, minimo, std::numeric_limits<std::int32_t>::max())));
                // Flipping the sign bit keeps the stored bytes in numeric order and matches the
                // reading in Decodificar.
                if (familia == Familia::Nivel7) PonerBigEndian(p, 4, v ^ 0x80000000u);
                else PonerLittleEndian(p, 4, v);
            }
            return;
        case 'O':
            if (n != 8) break;
            {
                double d = ComoReal(ctx, valor);
                // Turns -0 into +0, so it is stored as 0x8000000000000000 and not
                // 0x7FFFFFFFFFFFFFFF.
                if (d == 0) d = 0;
                std::uint64_t bits = BitsDeReal(d);
                PonerBigEndian(p, 8, d < 0 ? ~bits : bits ^ kSigno);
            }
            return;
        case 'B':
            if (!fox || n != 8) break;
            PonerLittleEndian(p, 8, BitsDeReal(ComoReal(ctx, valor)));
            return;
        case 'Y':
            if (n != 8) break;
            PonerLittleEndian(p, 8, static_cast<std::uint64_t>(DiezmilesimasParaCampo(ctx, valor)));
            return;
        default: break;
    }
    // Kinds that fall to here with any letter but C cannot be written, nor can I, O, B or Y fields
    // of an unexpected width.
    if (campo.tipo != 'C')
        throw Error(TipoError::FormatoIncorrecto,
                    Rellenar(mensajes::comun::kCampoNoSeEscribe, {campo.nombre, std::string(1, campo.tipo), ctx.ruta}));
    // DeUtf8 caps the result at the field's width in bytes. A non-text value is first turned into
    // text, so the real 2.5 is stored as "2.5".
    const std::string t = valor.clase == Valor::Texto ? pagina.DeUtf8(valor.texto, static_cast<size_t>(n))
                                                      : pagina.DeUtf8(ComoTexto(valor), static_cast<size_t>(n));
    std::memcpy(p, t.data(), t.size());
    // The rest of the field is padded with spaces, which SinRelleno removes again on reading.
    std::memset(p + t.size(), ' ', static_cast<size_t>(n) - t.size());
}

std::string ComoTexto(const Valor& v) {
    switch (v.clase) {
        case Valor::Nulo: return "";
        case Valor::Texto: return v.texto;
        case Valor::Entero: return std::to_string(v.entero);
        case Valor::Real: return TextoDeReal(v.real);
        case Valor::Logico: return v.logico ? "T" : "F";
        case Valor::Moneda: {
            // The magnitude is taken in unsigned arithmetic, so the most negative value also
            // works. Example: -12345 gives "-1", then the fraction "12345".substr(1) is "2345",
            // for "-1.2345". The value 15000 gives "1.5" once the trailing zeros are cut.
            unsigned long long a = v.entero < 0 ? 0ull - static_cast<unsigned long long>(v.entero)
                                                : static_cast<unsigned long long>(v.entero);
            std::string t = (v.entero < 0 ? "-" : "") + std::to_string(a / 10000);
            std::string fraccion = std::to_string(a % 10000 + 10000).substr(1);
            while (!fraccion.empty() && fraccion.back() == '0') fraccion.pop_back();
            return fraccion.empty() ? t : t + "." + fraccion;
        }
    }
    return "";
}

std::string ComoTexto(Valor&& v) {
    // Moves the text out, leaving v.texto in a moved-from state.
    if (v.clase == Valor::Texto) return std::move(v.texto);
    return ComoTexto(static_cast<const Valor&>(v));
}

long long ComoEntero(const Contexto& ctx, const Valor& v) {
    long long n = 0;
    switch (v.clase) {
        case Valor::Nulo: return 0;
        case Valor::Entero: return v.entero;
        case Valor::Logico: return v.logico ? 1 : 0;
        case Valor::Texto:
            // Text must be a whole number; "2.5" raises the "not an integer" error and not a
            // rounding.
            if (LeerEntero(v.texto, n)) return n;
            NoValido(mensajes::comun::kValorNoEsEntero, {v.texto, Nombres(ctx)});
        case Valor::Real:
            if (Redondear(v.real, n)) return n;
            break;
        case Valor::Moneda:
            // Currency is rounded half to even like a real, so 25000 (2.5) gives 2.
            if (Redondear(static_cast<double>(v.entero) / 10000.0, n)) return n;
            break;
    }
    NoValido(mensajes::comun::kValorNoCabeEnEntero, {ComoTexto(v), Nombres(ctx)});
}

double ComoReal(const Contexto& ctx, const Valor& v) {
    double d = 0;
    switch (v.clase) {
        case Valor::Nulo: return 0;
        case Valor::Entero: return static_cast<double>(v.entero);
        case Valor::Real: return v.real;
        case Valor::Logico: return v.logico ? 1 : 0;
        case Valor::Moneda: return static_cast<double>(v.entero) / 10000.0;
        case Valor::Texto:
            // Text must read as a finite number in digits, or the "not a number" error is raised.
            if (LeerReal(v.texto, d)) return d;
            NoValido(mensajes::comun::kValorNoEsNumero, {v.texto, Nombres(ctx)});
    }
    return 0;
}

bool ComoLogico(const Contexto& ctx, const Valor& v) {
    switch (v.clase) {
        case Valor::Nulo: return false;
        case Valor::Logico: return v.logico;
        case Valor::Entero:
        case Valor::Moneda: return v.entero != 0;
        case Valor::Real: return v.real != 0;
        case Valor::Texto:
            if (v.texto.empty()) return false;
            // Only the first character counts, so "Tal" is true and "no" is false. "S" and "s" are
            // also true, which LogicoDeByte does not accept on reading. Any other first character
            // is an error.
            switch (v.texto[0]) {
                case 'T':
                case 't':
                case 'Y':
                case 'y':
                case 'S':
                case 's': return true;
                case 'F':
                case 'f':
                case 'N':
                case 'n': return false;
                default: break;
            }
            NoValido(mensajes::comun::kValorNoEsLogico, {v.texto, Nombres(ctx)});
    }
    return false;
}

}  // namespace ph::dbf
