/*
 * Stores the attributes of start tags compactly in memory blocks owned by ArenaAtributos.
 * CabenCompactos checks a tag's attribute records first. Guardar then copies them into one
 * reservation: the pairs come first, then the NUL-ended values. Compactos reads the pairs back
 * through an element's _private, and they last as long as the arena's blocks.
 */
#include "common/xml_atributos.h"

#include <libxml/tree.h>

#include <cstring>
#include <new>

namespace ph::xml {

namespace {
constexpr std::size_t kBloque = std::size_t(1) << 20;

// How many bytes from p to the next multiple of alineacion.
std::size_t Relleno(const char* p, std::size_t alineacion) {
    // Example: an address 12 past a multiple of 8, with alineacion 8, leaves resto 4 and returns
    // 4.
    const std::size_t resto = reinterpret_cast<std::uintptr_t>(p) % alineacion;
    return resto ? alineacion - resto : 0;
}
}  // namespace

const ParCompacto* Compactos(const xmlNode* n) {
    // Nodes other than elements give nullptr without their _private being read.
    return n && n->type == XML_ELEMENT_NODE ? static_cast<const ParCompacto*>(n->_private) : nullptr;
}

bool CabenCompactos(const xmlChar** atributos, int n) {
    for (int i = 0; i < n; ++i) {
        const xmlChar* const* a = atributos + 5 * i;
        if (a[1] != nullptr) return false;
        // An empty value has a[4] equal to a[3], so memchr scans nothing.
        if (std::memchr(a[3], '&', static_cast<std::size_t>(a[4] - a[3])) != nullptr) return false;
    }
    return true;
}

void* ArenaAtributos::Reservar(std::size_t bytes, std::size_t alineacion) {
    // When the current block cannot hold padding plus bytes, its leftover space is left unused.
    if (!libre_ || Relleno(libre_, alineacion) + bytes > quedan_) {
        // A request larger than a quarter of a block gets a block of its own, so that a
        // start tag of many long attributes wastes no more than that.
        const bool propio = bytes + alineacion > kBloque / 4;
        const std::size_t largo = propio ? bytes + alineacion : kBloque;
        std::unique_ptr<char[]> bloque(new (std::nothrow) char[largo]);
        if (!bloque) return nullptr;
        char* inicio = bloque.get();
        bloques_.push_back(std::move(bloque));
        // A block of its own leaves libre_ and quedan_ on the shared block, so later small
        // requests continue there.
        if (propio) return inicio + Relleno(inicio, alineacion);
        libre_ = inicio;
        quedan_ = largo;
    }
    const std::size_t salto = Relleno(libre_, alineacion);
    char* r = libre_ + salto;
    libre_ = r + bytes;
    quedan_ -= salto + bytes;
    return r;
}

const ParCompacto* ArenaAtributos::Guardar(const xmlChar** atributos, int n) {
    std::size_t texto = 0;
    // Values of 3 and 5 bytes give texto 10, counting each NUL.
    for (int i = 0; i < n; ++i) texto += static_cast<std::size_t>(atributos[5 * i + 4] - atributos[5 * i + 3]) + 1;
    // One extra pair ends the list; pairs come first because only they need alignment.
    const std::size_t pares = (static_cast<std::size_t>(n) + 1) * sizeof(ParCompacto);
    char* sitio = static_cast<char*>(Reservar(pares + texto, alignof(ParCompacto)));
    if (!sitio) return nullptr;
    auto* par = reinterpret_cast<ParCompacto*>(sitio);
    char* valor = sitio + pares;
    for (int i = 0; i < n; ++i) {
        const xmlChar* const* a = atributos + 5 * i;
        const std::size_t largo = static_cast<std::size_t>(a[4] - a[3]);
        std::memcpy(valor, a[3], largo);
        valor[largo] = '\0';
        new (par + i) ParCompacto{a[0], valor, largo};
        valor += largo + 1;
    }
    new (par + n) ParCompacto{nullptr, nullptr, 0};
    return par;
}

}  // namespace ph::xml
