// What the review's writers share.
#include "revision/salida_comun.h"

#include "common/escritura_atomica.h"
#include "revision/mensajes.h"

#include <utility>

namespace ph::revision {

void GuardarTexto(const std::string& ruta, const std::string& texto) {
    EscrituraAtomica archivo(ruta);
    archivo.Escribir(texto.data(), texto.size());
    archivo.Terminar();
}

std::string NombreDia(const std::string& letra) {
    namespace textos = mensajes::revision::pagina;
    static const std::pair<const char*, std::string_view> kDias[] = {
        {"L", textos::kLunes},   {"M", textos::kMartes}, {"X", textos::kMiercoles}, {"J", textos::kJueves},
        {"V", textos::kViernes}, {"S", textos::kSabado}, {"D", textos::kDomingo}};
    for (const auto& [clave, nombre] : kDias)
        if (letra == clave) return std::string(nombre);
    return letra;
}

void AnadirEscapado(std::string& r, const std::string& texto) {
    std::size_t desde = 0;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const char* referencia = nullptr;
        switch (texto[i]) {
            case '&': referencia = "&amp;"; break;
            case '<': referencia = "&lt;"; break;
            case '>': referencia = "&gt;"; break;
            case '"': referencia = "&quot;"; break;
            case '\'': referencia = "&#39;"; break;
            default: continue;
        }
        r.append(texto, desde, i - desde);
        r += referencia;
        desde = i + 1;
    }
    r.append(texto, desde, std::string::npos);
}

std::string EscaparHtml(const std::string& texto) {
    std::string r;
    r.reserve(texto.size());
    AnadirEscapado(r, texto);
    return r;
}

const char* NombreTipo(TipoEntrada t) { return t == TipoEntrada::Grupo ? "grupo" : "ocupacion"; }

std::string Cuenta(std::size_t n, std::string_view uno, std::string_view varios) {
    return std::to_string(n) + " " + std::string(n == 1 ? uno : varios);
}

}  // namespace ph::revision
