// What the review's writers share.
#include "revision/salida_comun.h"

#include "common/escritura_atomica.h"
#include "transfer/dias_semana.h"

namespace ph::revision {

void GuardarTexto(const std::string& ruta, const std::string& texto) {
    // The whole text goes to EscrituraAtomica in a single write, and Terminar is called only after
    // it. If the write throws, Terminar is not reached.
    EscrituraAtomica archivo(ruta);
    archivo.Escribir(texto.data(), texto.size());
    archivo.Terminar();
}

std::string NombreDia(const std::string& letra) {
    const int dia = DiaDeLetra(letra);
    // DiaDeLetra gives 0 for a letter it does not recognise, and that letter is then shown as it
    // stands.
    return dia == 0 ? letra : std::string(NombreDeDia(dia, true));
}

void AnadirEscapado(std::string& r, const std::string& texto) {
    // desde marks the start of the run not yet copied. Each special character flushes that run and
    // then appends its reference.
    std::size_t desde = 0;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const char* referencia = nullptr;
        switch (texto[i]) {
            case '&': referencia = "&amp;"; break;
            case '<': referencia = "&lt;"; break;
            case '>': referencia = "&gt;"; break;
            case '"': referencia = "&quot;"; break;
            case '\'': referencia = "&#39;"; break;
            // Ordinary characters flush nothing; they stay in the pending run.
            default: continue;
        }
        r.append(texto, desde, i - desde);
        r += referencia;
        desde = i + 1;
    }
    // This copies the tail after the last special character. For example, "a<b" gives "a", "&lt;"
    // and finally "b" here.
    r.append(texto, desde, std::string::npos);
}

std::string EscaparHtml(const std::string& texto) {
    std::string r;
    // The input's size is a lower bound, since escaping only lengthens the text.
    r.reserve(texto.size());
    AnadirEscapado(r, texto);
    return r;
}

const char* NombreTipo(TipoEntrada t) { return t == TipoEntrada::Grupo ? "grupo" : "ocupacion"; }

std::string Cuenta(std::size_t n, std::string_view uno, std::string_view varios) {
    // Only n == 1 takes the singular: Cuenta(1, "error", "errores") gives "1 error", while 0 and 2
    // take the plural.
    return std::to_string(n) + " " + std::string(n == 1 ? uno : varios);
}

}  // namespace ph::revision
