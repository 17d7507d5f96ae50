/*
 * Folds letter case, shortens long codes, counts digits and searches for the first free numbered
 * code. SinMayusculas takes a fast path for ASCII text. Otherwise it converts to UTF-16, lowers
 * each unit through Minuscula and converts back. BuscadorLibre::Buscar keeps, for each series, the
 * last k it returned and resumes there. BuscarPorCifras calls Buscar once per digit count, each
 * with its own series key and range.
 */
#include "import/codigos.h"

#include "common/texto.h"

namespace ph {

namespace {

// A-Z and À..Þ (except ×) move by 0x20 to their small letters. Œ, Š, Ž and Ÿ have small forms that
// follow no offset, so they are listed one by one. Any other unit is returned unchanged.
char16_t Minuscula(char16_t c) {
    if (c >= u'A' && c <= u'Z') return char16_t(c + 0x20);
    if (c >= 0x00C0 && c <= 0x00DE && c != 0x00D7) return char16_t(c + 0x20);  // À..Þ but ×
    switch (c) {
        case 0x0152: return 0x0153;  // Œ
        case 0x0160: return 0x0161;  // Š
        case 0x017D: return 0x017E;  // Ž
        case 0x0178: return 0x00FF;  // Ÿ
        default: return c;
    }
}

}  // namespace

std::string SinMayusculas(const std::string& texto) {
    if (EsAscii(texto)) return MinusculasAscii(texto);
    std::u16string u = AUtf16(texto);
    for (char16_t& c : u) c = Minuscula(c);
    return AUtf8(u);
}

std::string AcortarCodigo(const std::string& codigo) {
    // Example: "ABCDEFGHIJKL" (12 long) becomes "ABCDEFGH" + "KL" = "ABCDEFGHKL".
    return Longitud(codigo) > 10 ? Left(codigo, 8) + Right(codigo, 2) : codigo;
}

// Examples: 0 and 9 give 1, 10 gives 2, 12345 gives 5.
int Digitos(long long k) {
    int d = 1;
    while (k >= 10) {
        k /= 10;
        ++d;
    }
    return d;
}

bool BuscadorLibre::Buscar(const std::string& serie, long long desde, long long hasta, const Ocupado& ocupado,
                           const Candidato& candidato, std::string& libre) {
    // A new series starts at desde. A known series resumes at the k it last returned, which is
    // tested again because the caller may not have taken that code.
    auto [it, nuevo] = siguiente_.try_emplace(serie, desde);
    for (long long k = it->second; k <= hasta; ++k) {
        std::string c = candidato(k);
        if (!ocupado(c)) {
            it->second = k;
            libre = std::move(c);
            return true;
        }
    }
    // An exhausted series is marked past hasta, so later searches of it fail at once.
    it->second = hasta + 1;
    return false;
}

bool BuscadorLibre::BuscarPorCifras(const std::function<std::string(int)>& serie, int cifrasDesde, int cifrasHasta,
                                    const Ocupado& ocupado, const Candidato& candidato, std::string& libre) {
    // desde becomes 10^(cifrasDesde-1). For example, cifrasDesde 3 gives the range [100, 999].
    long long desde = 1;
    for (int d = 1; d < cifrasDesde; ++d) desde *= 10;
    // d stops at 18, so desde * 10 - 1 is at most 10^18 - 1 and fits a long long. The key starts
    // with d and a newline, so the same serie text at different digit counts gives different
    // series.
    for (int d = cifrasDesde; d <= cifrasHasta && d <= 18; ++d, desde *= 10) {
        if (Buscar(std::to_string(d) + "\n" + serie(d), desde, desde * 10 - 1, ocupado, candidato, libre)) return true;
    }
    return false;
}

}  // namespace ph
