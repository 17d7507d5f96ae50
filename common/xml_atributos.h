#pragma once
// The attributes of a tree loaded for a reader, kept compact.
//
// libxml2 gives every attribute of its tree two allocations of its own (the attribute and
// its text), so that on a large centre file the attributes take most of the tree's memory
// and of the time to build it. A tree loaded for a reader keeps them instead in one arena
// per document: an element's _private points to its pairs (name, value), in the order of
// the start tag, ended by a pair without name; its properties list stays empty. libxml2
// never reads _private, and the pairs live as long as the document that owns the arena.
// Only internal to the XML engine (common/xml.cpp).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

typedef unsigned char xmlChar;
typedef struct _xmlNode xmlNode;

namespace ph::xml {

struct ParCompacto {
    const xmlChar* nombre;  // in the document's dictionary; nullptr ends the list
    const char* valor;      // the value as the parser gave it, ended by a NUL
    std::size_t largo;
};

// The pairs of an element, or nullptr when its attributes (if any) are libxml2's own.
const ParCompacto* Compactos(const xmlNode* n);

// Whether the attributes of a start tag, as the parser gives them to the tree builder (five
// pointers each: name, prefix, namespace, value, end of value), can be kept compact: none
// has a prefix and no value still holds a reference ("&..."), which only libxml2's own
// attribute nodes can carry until the entities are put together.
bool CabenCompactos(const xmlChar** atributos, int n);

class ArenaAtributos {
public:
    ArenaAtributos() = default;
    ArenaAtributos(const ArenaAtributos&) = delete;
    ArenaAtributos& operator=(const ArenaAtributos&) = delete;

    // Copies the n attributes (as CabenCompactos takes them) and returns their pairs;
    // nullptr when out of memory.
    const ParCompacto* Guardar(const xmlChar** atributos, int n);
    bool Vacia() const { return bloques_.empty(); }

private:
    void* Reservar(std::size_t bytes, std::size_t alineacion);
    std::vector<std::unique_ptr<char[]>> bloques_;
    char* libre_ = nullptr;
    std::size_t quedan_ = 0;
};

}  // namespace ph::xml
