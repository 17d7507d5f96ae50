// The XML document engine over libxml2.
//
// Loading reads the whole file into memory and parses it from there with a parser
// context of its own: no DTD is loaded, entities are not substituted, the network is
// never reached, and the process-wide external entity loader refuses every request, so
// no entity can make the parser open a file. libxml2 keeps its own amplification limits
// for internal entities (no XML_PARSE_HUGE). Parser errors are collected through the
// context's structured handler instead of being printed.
//
// Encoding: the declaration names it; a file that names none and is not valid UTF-8 is
// read as Windows-1252. Saving writes the encoding the declaration named, or UTF-8 with
// encoding="UTF-8" declared when the file named none (so a file read as Windows-1252
// comes back as true, declared UTF-8).
#include "common/xml.h"

#include "common/carpeta.h"
#include "common/error.h"
#include "common/escritura_atomica.h"
#include "common/mensajes.h"
#include "common/texto.h"
#include "common/xml_atributos.h"
#include "common/xml_codificaciones.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlsave.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>

namespace ph {

namespace {

const xmlChar* X(const char* s) { return reinterpret_cast<const xmlChar*>(s); }
const char* C(const xmlChar* s) { return reinterpret_cast<const char*>(s); }

// ---------------------------------------------------------------- set-up

xmlParserInputPtr CargadorQueRechaza(const char*, const char*, xmlParserCtxtPtr) { return nullptr; }

void PrepararLibxml() {
    static std::once_flag hecho;
    std::call_once(hecho, [] {
        xmlInitParser();
        xmlSetExternalEntityLoader(CargadorQueRechaza);
        RegistrarCodificacionesXml();
    });
}

// ---------------------------------------------------------------- text checks

// Length of the valid UTF-8 sequence at s[i], or 0 when it is not one.
size_t LongitudUtf8(const unsigned char* s, size_t i, size_t n) {
    unsigned char c = s[i];
    if (c < 0x80) return 1;
    size_t largo;
    unsigned int cp;
    if (c >= 0xC2 && c <= 0xDF) {
        largo = 2;
        cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        largo = 3;
        cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        largo = 4;
        cp = c & 0x07;
    } else return 0;
    if (i + largo > n) return 0;
    for (size_t k = 1; k < largo; ++k) {
        if ((s[i + k] & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (s[i + k] & 0x3F);
    }
    if ((largo == 3 && cp < 0x800) || (largo == 4 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return largo;
}

bool EsUtf8Valido(const std::string& t) {
    const unsigned char* s = reinterpret_cast<const unsigned char*>(t.data());
    const size_t n = t.size();
    size_t i = 0;
    while (i < n) {
        if (s[i] < 0x80) {
            ++i;
            continue;
        }
        size_t l = LongitudUtf8(s, i, n);
        if (l == 0) return false;
        i += l;
    }
    return true;
}

// Whether XML 1.0 can hold the value as it is (TextoXmlValido would change nothing).
bool EsTextoXmlValido(const std::string& t) {
    const unsigned char* s = reinterpret_cast<const unsigned char*>(t.data());
    const size_t n = t.size();
    for (size_t i = 0; i < n;) {
        const unsigned char c = s[i];
        if (c >= 0x20 && c < 0x80) {
            ++i;
            continue;
        }
        if (c < 0x20) {
            if (c != '\t' && c != '\n' && c != '\r') return false;
            ++i;
            continue;
        }
        const size_t l = LongitudUtf8(s, i, n);
        if (l == 0 || (l == 3 && c == 0xEF && s[i + 1] == 0xBF && (s[i + 2] == 0xBE || s[i + 2] == 0xBF))) return false;
        i += l;
    }
    return true;
}

// A value as XML 1.0 can hold it: invalid UTF-8 bytes, control characters other than tab,
// line feed and carriage return, and U+FFFE/U+FFFF become "?". Most values pass untouched.
std::string TextoXmlValido(const std::string& t) {
    const unsigned char* s = reinterpret_cast<const unsigned char*>(t.data());
    const size_t n = t.size();
    std::string r;
    bool cambiado = false;
    size_t i = 0;
    while (i < n) {
        unsigned char c = s[i];
        size_t l = c < 0x80 ? 1 : LongitudUtf8(s, i, n);
        bool valido = l != 0;
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') valido = false;
        if (l == 3 && c == 0xEF && s[i + 1] == 0xBF && (s[i + 2] == 0xBE || s[i + 2] == 0xBF)) valido = false;
        if (!valido && !cambiado) {
            r.assign(t, 0, i);
            cambiado = true;
        }
        if (cambiado) {
            if (valido) r.append(t, i, l);
            else r.push_back('?');
        }
        i += valido ? l : 1;
    }
    return cambiado ? r : t;
}

// ---------------------------------------------------------------- declaration

struct Declaracion {
    bool ascii = true;         // no byte-order mark or pattern of UTF-16 or UTF-32
    bool marcaUtf8 = false;    // begins with the UTF-8 byte-order mark
    std::string codificacion;  // the encoding the declaration names, empty when none
};

// Looks at the start of the file for the XML declaration and the encoding it names.
Declaracion LeerDeclaracion(const std::string& datos) {
    Declaracion d;
    size_t i = 0;
    const unsigned char* s = reinterpret_cast<const unsigned char*>(datos.data());
    if (datos.size() >= 3 && s[0] == 0xEF && s[1] == 0xBB && s[2] == 0xBF) {
        i = 3;
        d.marcaUtf8 = true;
    } else if (datos.size() >= 2 &&
               ((s[0] == 0xFE && s[1] == 0xFF) || (s[0] == 0xFF && s[1] == 0xFE) || s[0] == 0 || s[1] == 0)) {
        d.ascii = false;  // UTF-16 or UTF-32: libxml2 detects these itself
        return d;
    }
    if (datos.compare(i, 5, "<?xml") != 0 || datos.size() < i + 6 ||
        !(datos[i + 5] == ' ' || datos[i + 5] == '\t' || datos[i + 5] == '\r' || datos[i + 5] == '\n'))
        return d;
    size_t fin = datos.find("?>", i);
    if (fin == std::string::npos || fin - i > 1024) return d;
    const std::string decl = datos.substr(i, fin - i);
    size_t p = decl.find("encoding");
    if (p == std::string::npos) return d;
    p += 8;
    auto blancos = [&] {
        while (p < decl.size() && std::strchr(" \t\r\n", decl[p])) ++p;
    };
    blancos();
    if (p >= decl.size() || decl[p] != '=') return d;
    ++p;
    blancos();
    if (p >= decl.size() || (decl[p] != '"' && decl[p] != '\'')) return d;
    char comilla = decl[p++];
    size_t cierre = decl.find(comilla, p);
    if (cierre != std::string::npos) d.codificacion = decl.substr(p, cierre - p);
    return d;
}

// ---------------------------------------------------------------- errors

struct Construccion;

struct RecogidaErrores {
    std::string primero;                   // first error that stopped the parse or counts against it
    Construccion* construccion = nullptr;  // how the tree is built, when not as libxml2 builds it
};

// What is wrong, in Spanish, for the parser's errors a damaged or foreign file gives;
// libxml2's own texts are English and speak of its internals.
std::string DescribirError(int codigo) {
    switch (codigo) {
        case XML_ERR_NO_MEMORY: return std::string(mensajes::comun::kXmlSinMemoria);
        case XML_ERR_DOCUMENT_START: return std::string(mensajes::comun::kXmlNoEmpiezaPorEtiqueta);
        case XML_ERR_DOCUMENT_EMPTY: return std::string(mensajes::comun::kXmlVacio);
        case XML_ERR_DOCUMENT_END: return std::string(mensajes::comun::kXmlTextoTrasLaRaiz);
        case XML_ERR_INVALID_HEX_CHARREF:
        case XML_ERR_INVALID_DEC_CHARREF:
        case XML_ERR_INVALID_CHARREF: return std::string(mensajes::comun::kXmlReferenciaACaracter);
        case XML_ERR_INVALID_CHAR: return std::string(mensajes::comun::kXmlCaracterNoPermitido);
        case XML_ERR_ENTITYREF_NO_NAME:
        case XML_ERR_ENTITYREF_SEMICOL_MISSING: return std::string(mensajes::comun::kXmlAmpersandSuelto);
        case XML_ERR_UNDECLARED_ENTITY: return std::string(mensajes::comun::kXmlEntidadNoDeclarada);
        case XML_ERR_UNKNOWN_ENCODING:
        case XML_ERR_UNSUPPORTED_ENCODING: return std::string(mensajes::comun::kXmlCodificacionDesconocida);
        case XML_ERR_LT_IN_ATTRIBUTE: return std::string(mensajes::comun::kXmlMenorEnAtributo);
        case XML_ERR_ATTRIBUTE_NOT_STARTED:
        case XML_ERR_ATTRIBUTE_WITHOUT_VALUE: return std::string(mensajes::comun::kXmlAtributoSinComillas);
        case XML_ERR_ATTRIBUTE_NOT_FINISHED: return std::string(mensajes::comun::kXmlAtributoSinCerrar);
        case XML_ERR_ATTRIBUTE_REDEFINED: return std::string(mensajes::comun::kXmlAtributoRepetido);
        case XML_ERR_LITERAL_NOT_FINISHED:
        case XML_ERR_STRING_NOT_CLOSED: return std::string(mensajes::comun::kXmlTextoSinCerrar);
        case XML_ERR_COMMENT_NOT_FINISHED: return std::string(mensajes::comun::kXmlComentarioSinCerrar);
        case XML_ERR_PI_NOT_FINISHED: return std::string(mensajes::comun::kXmlInstruccionSinCerrar);
        case XML_ERR_CDATA_NOT_FINISHED: return std::string(mensajes::comun::kXmlCdataSinCerrar);
        case XML_ERR_RESERVED_XML_NAME: return std::string(mensajes::comun::kXmlDeclaracionFueraDeSitio);
        case XML_ERR_VERSION_MISSING: return std::string(mensajes::comun::kXmlSinVersion);
        case XML_ERR_SPACE_REQUIRED: return std::string(mensajes::comun::kXmlFaltaEspacio);
        case XML_ERR_NAME_REQUIRED: return std::string(mensajes::comun::kXmlFaltaNombre);
        case XML_ERR_EQUAL_REQUIRED: return std::string(mensajes::comun::kXmlFaltaIgual);
        case XML_ERR_GT_REQUIRED:
        case XML_ERR_LTSLASH_REQUIRED: return std::string(mensajes::comun::kXmlEtiquetaSinCerrar);
        case XML_ERR_TAG_NAME_MISMATCH: return std::string(mensajes::comun::kXmlCierreNoCorresponde);
        case XML_ERR_TAG_NOT_FINISHED: return std::string(mensajes::comun::kXmlElementosSinCerrar);
        case XML_ERR_EXTRA_CONTENT: return std::string(mensajes::comun::kXmlTextoTrasLaRaiz);
        case XML_ERR_ENTITY_LOOP: return std::string(mensajes::comun::kXmlEntidadCircular);
        case XML_ERR_NOT_WELL_BALANCED: return std::string(mensajes::comun::kXmlEntidadDesequilibrada);
        case XML_ERR_INVALID_ENCODING: return std::string(mensajes::comun::kXmlBytesDeOtraCodificacion);
        case XML_ERR_EXT_ENTITY_STANDALONE:
        case XML_ERR_ENTITY_BOUNDARY: return std::string(mensajes::comun::kXmlEntidadMalFormada);
        case XML_ERR_DOCTYPE_NOT_FINISHED: return std::string(mensajes::comun::kXmlDoctypeSinCerrar);
        case XML_ERR_MISPLACED_CDATA_END: return std::string(mensajes::comun::kXmlFinCdataSuelto);
        case XML_ERR_HYPHEN_IN_COMMENT: return std::string(mensajes::comun::kXmlGuionesEnComentario);
        case XML_ERR_ENCODING_NAME: return std::string(mensajes::comun::kXmlNombreCodificacion);
        case XML_ERR_INVALID_URI:
        case XML_ERR_URI_FRAGMENT: return std::string(mensajes::comun::kXmlUriNoValida);
        case XML_ERR_NAME_TOO_LONG: return std::string(mensajes::comun::kXmlNombreLargo);
        case XML_ERR_USER_STOP: return std::string(mensajes::comun::kXmlLecturaDetenida);
        case XML_ERR_INTERNAL_ERROR: return std::string(mensajes::comun::kXmlErrorInterno);
        default:
            if (codigo >= XML_NS_ERR_XML_NAMESPACE && codigo <= XML_NS_ERR_COLON)
                return std::string(mensajes::comun::kXmlEspacioDeNombres);
            return Rellenar(mensajes::comun::kXmlSintaxis, {std::to_string(codigo)});
    }
}

void RecogerError(void* datos, xmlErrorPtr e) {
    auto* ctxt = static_cast<xmlParserCtxtPtr>(datos);
    auto* r = ctxt ? static_cast<RecogidaErrores*>(ctxt->_private) : nullptr;
    if (!r || !e || e->level < XML_ERR_ERROR || !r->primero.empty()) return;
    std::string motivo = DescribirError(e->code);
    // An encoding it does not know is named, so that the person can see which one.
    if ((e->code == XML_ERR_UNKNOWN_ENCODING || e->code == XML_ERR_UNSUPPORTED_ENCODING) && e->str1 && *e->str1)
        motivo = Rellenar(mensajes::comun::kXmlCodificacionDesconocidaNombrada, {e->str1});
    // For parser errors libxml2 keeps the column in int2.
    if (e->line > 0 && e->int2 > 0)
        r->primero = Rellenar(mensajes::comun::kXmlErrorEnLineaColumna,
                              {std::to_string(e->line), std::to_string(e->int2), motivo});
    else if (e->line > 0) r->primero = Rellenar(mensajes::comun::kXmlErrorEnLinea, {std::to_string(e->line), motivo});
    else r->primero = Rellenar(mensajes::comun::kXmlError, {motivo});
}

// ---------------------------------------------------------------- entities

// A file that declares its own entities may use them in attribute values. They are put
// together once, on loading, within a fixed budget, so that reading an attribute never
// expands anything and a file built to blow up ("billion laughs", quadratic blow-up) is
// refused quickly.
constexpr size_t kPresupuestoEntidades = size_t(16) << 20;
constexpr int kProfundidadEntidades = 40;

bool Expandir(xmlDoc* doc, const xmlNode* h, std::string& r, size_t& gastado, int profundidad) {
    if (profundidad > kProfundidadEntidades) return false;
    for (; h; h = h->next) {
        if (h->type == XML_TEXT_NODE || h->type == XML_CDATA_SECTION_NODE) {
            size_t n = h->content ? std::strlen(C(h->content)) : 0;
            gastado += n;
            if (gastado > kPresupuestoEntidades) return false;
            r.append(h->content ? C(h->content) : "", n);
        } else if (h->type == XML_ENTITY_REF_NODE) {
            xmlEntity* ent = xmlGetDocEntity(doc, h->name);
            if (!ent) continue;
            const xmlNode* hijos = ent->children;
            if (hijos == reinterpret_cast<const xmlNode*>(-1)) return false;  // still being built
            if (!Expandir(doc, hijos, r, gastado, profundidad + 1)) return false;
        }
    }
    return true;
}

bool ResolverEntidades(xmlDoc* doc) {
    if (!doc->intSubset || !doc->intSubset->entities) return true;
    size_t gastado = 0;
    xmlNode* n = doc->children;
    while (n) {
        if (n->type == XML_ELEMENT_NODE) {
            for (xmlAttr* a = n->properties; a; a = a->next) {
                xmlNode* h = a->children;
                if (!h || (h->next == nullptr && h->type == XML_TEXT_NODE)) continue;
                std::string valor;
                if (!Expandir(doc, h, valor, gastado, 0)) return false;
                xmlSetNsProp(n, a->ns, a->name, X(valor.c_str()));
            }
        }
        // Next node in document order.
        if (n->type == XML_ELEMENT_NODE && n->children) {
            n = n->children;
            continue;
        }
        while (n && !n->next) n = n->parent == reinterpret_cast<xmlNode*>(doc) ? nullptr : n->parent;
        if (n) n = n->next;
    }
    return true;
}

// While it lives, libxml2's errors that reach no parser context (saving, encoders) are
// kept here instead of being printed; the handler in force before comes back after.
class SilencioLibxml {
public:
    SilencioLibxml() : antes_(xmlStructuredError), contextoAntes_(xmlStructuredErrorContext) {
        xmlSetStructuredErrorFunc(this, Recoger);
    }
    ~SilencioLibxml() { xmlSetStructuredErrorFunc(contextoAntes_, antes_); }
    SilencioLibxml(const SilencioLibxml&) = delete;
    SilencioLibxml& operator=(const SilencioLibxml&) = delete;
    const std::string& Primero() const { return primero_; }

private:
    static void Recoger(void* yo, xmlErrorPtr e) {
        auto* s = static_cast<SilencioLibxml*>(yo);
        if (s->primero_.empty() && e && e->message) {
            s->primero_ = e->message;
            while (!s->primero_.empty() && (s->primero_.back() == '\n' || s->primero_.back() == ' '))
                s->primero_.pop_back();
        }
    }
    xmlStructuredErrorFunc antes_;
    void* contextoAntes_;
    std::string primero_;
};

// ---------------------------------------------------------------- selection

bool MismoNombre(const xmlNode* n, const std::string& nombre) {
    return n->type == XML_ELEMENT_NODE && (n->ns == nullptr || n->ns->prefix == nullptr) &&
           std::strcmp(C(n->name), nombre.c_str()) == 0;
}

std::vector<std::string> Pasos(const std::string& ruta) {
    std::vector<std::string> pasos;
    if (ruta.size() < 2 || ruta[0] != '/') return pasos;
    size_t i = 1;
    while (i <= ruta.size()) {
        size_t j = ruta.find('/', i);
        if (j == std::string::npos) j = ruta.size();
        if (j == i) return {};  // empty step: "//" or a trailing "/"
        pasos.push_back(ruta.substr(i, j - i));
        i = j + 1;
    }
    return pasos;
}

// Appends, in document order, the elements below n that match pasos[k..]; stops once
// limite elements are found.
void Recorrer(xmlNode* n, const std::vector<std::string>& pasos, size_t k, std::vector<NodoXml>& r, size_t limite) {
    if (k == pasos.size()) {
        r.emplace_back(n);
        return;
    }
    for (xmlNode* h = n->children; h && r.size() < limite; h = h->next)
        if (MismoNombre(h, pasos[k])) Recorrer(h, pasos, k + 1, r, limite);
}

std::vector<NodoXml> Buscar(xmlDoc* doc, const std::string& ruta, size_t limite) {
    std::vector<NodoXml> r;
    if (!doc) return r;
    const std::vector<std::string> pasos = Pasos(ruta);
    xmlNode* raiz = xmlDocGetRootElement(doc);
    if (pasos.empty() || !raiz || !MismoNombre(raiz, pasos[0])) return r;
    Recorrer(raiz, pasos, 1, r, limite);
    return r;
}

// ---------------------------------------------------------------- building the tree

// Loading only some sections, or for a reader: the tree builder's callbacks are wrapped.
// With sections, below the root an element whose name is not listed gets no node, and
// nothing inside it (elements, text, references, comments, instructions) reaches the tree.
// The parser still reads every byte of it and checks it as before: a fault there fails the
// load just the same. For a reader, the attributes of an element go to the document's
// arena (see common/xml_atributos.h) instead of libxml2's attribute nodes, whenever they
// can; the element itself is built by libxml2 as ever.
struct Construccion {
    const std::vector<std::string>* nombres = nullptr;  // the sections kept; nullptr: all
    xml::ArenaAtributos* arena = nullptr;               // where attributes go; nullptr: libxml2's nodes
    long saltando = 0;                                  // depth inside a section left out (0: not in one)
    startElementNsSAX2Func inicio;
    endElementNsSAX2Func fin;
    charactersSAXFunc texto, blancos;
    cdataBlockSAXFunc cdata;
    commentSAXFunc comentario;
    processingInstructionSAXFunc instruccion;
    referenceSAXFunc referencia;

    static Construccion& De(void* datos) {
        auto* ctxt = static_cast<xmlParserCtxtPtr>(datos);
        return *static_cast<RecogidaErrores*>(ctxt->_private)->construccion;
    }
    bool Conservada(const xmlChar* nombre, const xmlChar* prefijo) const {
        if (!nombres) return true;
        if (prefijo) return false;
        for (const std::string& n : *nombres)
            if (std::strcmp(n.c_str(), C(nombre)) == 0) return true;
        return false;
    }

    static void Inicio(void* datos, const xmlChar* local, const xmlChar* prefijo, const xmlChar* uri, int nEspacios,
                       const xmlChar** espacios, int nAtributos, int nPorOmision, const xmlChar** atributos) {
        Construccion& s = De(datos);
        auto* ctxt = static_cast<xmlParserCtxtPtr>(datos);
        // A child of the root begins a section: it is kept or left out with all it holds.
        if (s.saltando > 0 || (ctxt->nodeNr == 1 && !s.Conservada(local, prefijo))) {
            ++s.saltando;
            return;
        }
        if (!s.inicio) return;
        if (!s.arena || nAtributos == 0 || nEspacios != 0 || nPorOmision != 0 ||
            !xml::CabenCompactos(atributos, nAtributos)) {
            s.inicio(datos, local, prefijo, uri, nEspacios, espacios, nAtributos, nPorOmision, atributos);
            return;
        }
        s.inicio(datos, local, prefijo, uri, 0, nullptr, 0, 0, nullptr);
        xmlNode* n = ctxt->node;  // the element just built, now the current one
        if (!n || n->name != local || n->properties || n->_private) {
            // Not the element (the builder ran out of memory and stopped the parse).
            xmlStopParser(ctxt);
            return;
        }
        const xml::ParCompacto* pares = s.arena->Guardar(atributos, nAtributos);
        if (!pares) {
            xmlStopParser(ctxt);
            return;
        }
        n->_private = const_cast<xml::ParCompacto*>(pares);
    }
    static void Fin(void* datos, const xmlChar* local, const xmlChar* prefijo, const xmlChar* uri) {
        Construccion& s = De(datos);
        if (s.saltando > 0) {
            --s.saltando;
            return;
        }
        if (s.fin) s.fin(datos, local, prefijo, uri);
    }
    static void Texto(void* datos, const xmlChar* t, int n) {
        Construccion& s = De(datos);
        if (s.saltando == 0 && s.texto) s.texto(datos, t, n);
    }
    static void Blancos(void* datos, const xmlChar* t, int n) {
        Construccion& s = De(datos);
        if (s.saltando == 0 && s.blancos) s.blancos(datos, t, n);
    }
    static void Cdata(void* datos, const xmlChar* t, int n) {
        Construccion& s = De(datos);
        if (s.saltando == 0 && s.cdata) s.cdata(datos, t, n);
    }
    static void Comentario(void* datos, const xmlChar* t) {
        Construccion& s = De(datos);
        if (s.saltando == 0 && s.comentario) s.comentario(datos, t);
    }
    static void Instruccion(void* datos, const xmlChar* destino, const xmlChar* t) {
        Construccion& s = De(datos);
        if (s.saltando == 0 && s.instruccion) s.instruccion(datos, destino, t);
    }
    static void Referencia(void* datos, const xmlChar* nombre) {
        Construccion& s = De(datos);
        if (s.saltando == 0 && s.referencia) s.referencia(datos, nombre);
    }

    // Puts the wrappers in place of the tree builder's callbacks of the context.
    Construccion(const std::vector<std::string>* conservadas, xml::ArenaAtributos* arenaAtributos, xmlSAXHandler* sax)
        : nombres(conservadas),
          arena(arenaAtributos),
          inicio(sax->startElementNs),
          fin(sax->endElementNs),
          texto(sax->characters),
          blancos(sax->ignorableWhitespace),
          cdata(sax->cdataBlock),
          comentario(sax->comment),
          instruccion(sax->processingInstruction),
          referencia(sax->reference) {
        sax->startElementNs = Inicio;
        sax->endElementNs = Fin;
        sax->characters = Texto;
        sax->ignorableWhitespace = Blancos;
        sax->cdataBlock = Cdata;
        sax->comment = Comentario;
        sax->processingInstruction = Instruccion;
        sax->reference = Referencia;
    }
};

// Gives an element whose attributes are compact libxml2's own attribute nodes, in the same
// order and with the same values, so that it can be edited or saved as any other.
void Materializar(xmlNode* n) {
    const xml::ParCompacto* p = xml::Compactos(n);
    if (!p) return;
    n->_private = nullptr;
    for (; p->nombre; ++p)
        if (!xmlNewProp(n, p->nombre, X(p->valor)))
            throw Error(TipoError::Interno, Rellenar(mensajes::comun::kXmlSinMemoriaAtributo, {C(p->nombre)}));
}

// Materializar on n and every element below it.
void MaterializarArbol(xmlNode* n) {
    if (n->type != XML_ELEMENT_NODE) return;
    Materializar(n);
    for (xmlNode* h = n->children; h; h = h->next) MaterializarArbol(h);
}

// ---------------------------------------------------------------- reading

// How many bytes at the start of a file LeerDeclaracion needs: a mark, and a declaration
// no longer than the 1024 bytes it looks at.
constexpr std::streamoff kInicioDeclaracion = 4096;

// The file being loaded: the bytes read ahead (the start, or all of a file kept in
// memory), then, for the parser, the rest as it asks for it.
struct Lectura {
    std::ifstream archivo;
    std::string datos;    // bytes read ahead
    size_t servidos = 0;  // of datos, those handed to the parser
    bool fallida = false;

    explicit Lectura(const std::filesystem::path& ruta) : archivo(ruta, std::ios::binary) {}

    // Appends the next n bytes to datos; false when they cannot all be read.
    bool Leer(std::streamoff n) {
        if (n <= 0) return true;
        const size_t antes = datos.size();
        datos.resize(antes + size_t(n));
        archivo.read(datos.data() + antes, n);
        return bool(archivo);
    }

    // libxml2's read callback: what was read ahead, then straight from the file.
    static int Servir(void* yo, char* destino, int cuantos) {
        auto* l = static_cast<Lectura*>(yo);
        if (l->servidos < l->datos.size()) {
            const size_t n = std::min(l->datos.size() - l->servidos, size_t(cuantos));
            std::memcpy(destino, l->datos.data() + l->servidos, n);
            l->servidos += n;
            return int(n);
        }
        if (l->archivo.eof()) return 0;
        l->archivo.read(destino, cuantos);  // short only at the end of the file
        if (l->archivo.bad()) {
            l->fallida = true;
            return -1;
        }
        return int(l->archivo.gcount());
    }
};

// ---------------------------------------------------------------- letting trees go

std::atomic<bool> conservarArboles{false};

// Trees let go while conservarArboles is on. The list itself is never freed, so that what
// it holds stays reachable (no leak for a leak checker) until the process ends.
std::mutex conservadosCerrojo;
std::vector<void*>* conservados = nullptr;

void Conservar(void* arbol) {
    std::lock_guard<std::mutex> cerrojo(conservadosCerrojo);
    if (!conservados) conservados = new std::vector<void*>;
    conservados->push_back(arbol);
}

void SoltarNodo(xmlNode* n) {
    if (conservarArboles.load(std::memory_order_relaxed)) Conservar(n);
    else xmlFreeNode(n);
}

void SoltarDocumento(xmlDoc* doc) {
    if (conservarArboles.load(std::memory_order_relaxed)) Conservar(doc);
    else xmlFreeDoc(doc);
}

// ---------------------------------------------------------------- saving

int EscribirEn(void* salida, const char* datos, int cuantos) {
    return static_cast<EscrituraAtomica*>(salida)->Escribir(datos, size_t(cuantos)) ? cuantos : -1;
}

}  // namespace

// ================================================================ NodoXml

std::string NodoXml::Atributo(const char* nombre) const {
    if (!n_) return {};
    if (const xml::ParCompacto* p = xml::Compactos(n_)) {
        for (; p->nombre; ++p)
            if (p->nombre[0] == static_cast<xmlChar>(nombre[0]) && std::strcmp(C(p->nombre), nombre) == 0)
                return std::string(p->valor, p->largo);
        return {};
    }
    for (xmlAttr* a = n_->properties; a; a = a->next) {
        // The first letter tells most names apart without a call.
        if (a->name[0] != static_cast<xmlChar>(nombre[0]) || (a->ns && a->ns->prefix) ||
            std::strcmp(C(a->name), nombre) != 0)
            continue;
        xmlNode* h = a->children;
        if (!h) return {};
        if (h->next == nullptr && h->type == XML_TEXT_NODE) return h->content ? C(h->content) : "";
        // Several pieces (entity references were resolved on loading).
        std::string r;
        for (; h; h = h->next)
            if (h->type == XML_TEXT_NODE && h->content) r += C(h->content);
        return r;
    }
    return {};
}

void NodoXml::Atributos(const char* const* nombres, std::string* valores, size_t n) const {
    if (n > 64) {  // a mask of 64 found ones at a time
        Atributos(nombres, valores, 64);
        Atributos(nombres + 64, valores + 64, n - 64);
        return;
    }
    for (size_t k = 0; k < n; ++k) valores[k].clear();
    if (!n_) return;
    size_t faltan = n;
    std::uint64_t hallados = 0;
    // Gives an attribute's value to every asked name, not yet found, that is its name.
    auto Dar = [&](const xmlChar* nombre, auto&& poner) {
        for (size_t k = 0; k < n; ++k)
            if (!(hallados >> k & 1) && nombre[0] == static_cast<xmlChar>(nombres[k][0]) &&
                std::strcmp(C(nombre), nombres[k]) == 0) {
                hallados |= std::uint64_t(1) << k;
                --faltan;
                poner(valores[k]);
            }
    };
    for (const xml::ParCompacto* p = xml::Compactos(n_); p && p->nombre && faltan > 0; ++p)
        Dar(p->nombre, [p](std::string& v) { v.assign(p->valor, p->largo); });
    for (xmlAttr* a = n_->properties; a && faltan > 0; a = a->next) {
        if (a->ns && a->ns->prefix) continue;
        Dar(a->name, [a](std::string& v) {
            for (xmlNode* h = a->children; h; h = h->next)
                if (h->type == XML_TEXT_NODE && h->content) v += C(h->content);
        });
    }
}

bool NodoXml::TieneAtributo(const char* nombre) const {
    if (!n_) return false;
    for (const xml::ParCompacto* p = xml::Compactos(n_); p && p->nombre; ++p)
        if (std::strcmp(C(p->nombre), nombre) == 0) return true;
    for (xmlAttr* a = n_->properties; a; a = a->next)
        if (!(a->ns && a->ns->prefix) && std::strcmp(C(a->name), nombre) == 0) return true;
    return false;
}

std::string NodoXml::Nombre() const { return n_ && n_->name ? C(n_->name) : ""; }

void NodoXml::PonerAtributo(const char* nombre, const std::string& valor) {
    if (!n_) return;
    Materializar(n_);
    const std::string arreglado = EsTextoXmlValido(valor) ? std::string() : TextoXmlValido(valor);
    const std::string& texto = arreglado.empty() ? valor : arreglado;
    // An attribute already there keeps its place and takes the new value: xmlSetProp stores
    // it as plain text, escaped when the file is written.
    for (xmlAttr* a = n_->properties; a; a = a->next) {
        if (a->ns == nullptr && std::strcmp(C(a->name), nombre) == 0) {
            xmlSetProp(n_, X(nombre), texto.empty() ? nullptr : X(texto.c_str()));
            return;
        }
    }
    // A new one goes last. An empty value needs no text node: it is written as nombre="".
    // A short value is kept inside its text node, as the parser keeps short texts
    // (XML_PARSE_COMPACT), which saves an allocation per attribute in a large output;
    // libxml2 knows such a text and never frees it on its own.
    xmlAttr* a = xmlNewProp(n_, X(nombre), nullptr);
    if (!a) throw Error(TipoError::Interno, Rellenar(mensajes::comun::kXmlSinMemoriaAtributo, {nombre}));
    if (texto.empty()) return;
    xmlNode* t = xmlNewDocText(n_->doc, nullptr);
    if (!t) throw Error(TipoError::Interno, Rellenar(mensajes::comun::kXmlSinMemoriaAtributo, {nombre}));
    if (texto.size() < 2 * sizeof(void*)) {
        char* dentro = reinterpret_cast<char*>(&t->properties);
        std::memcpy(dentro, texto.data(), texto.size());
        dentro[texto.size()] = '\0';
        t->content = reinterpret_cast<xmlChar*>(dentro);
    } else {
        t->content = xmlStrndup(X(texto.c_str()), int(texto.size()));
        if (!t->content) {
            xmlFreeNode(t);
            throw Error(TipoError::Interno, Rellenar(mensajes::comun::kXmlSinMemoriaAtributo, {nombre}));
        }
    }
    t->parent = reinterpret_cast<xmlNode*>(a);
    a->children = a->last = t;
}

void NodoXml::AnadirHijo(NodoXml hijo) {
    if (!n_ || !hijo.n_ || hijo.n_ == n_) return;
    xmlUnlinkNode(hijo.n_);
    xmlAddChild(n_, hijo.n_);
}

// ================================================================ DocumentoXml

struct DocumentoXml::Impl {
    xmlDoc* doc = nullptr;
    // Elements created and not yet placed hang here, so that none is lost when the
    // document goes.
    xmlNode* sueltos = nullptr;
    // The attributes of a tree loaded for a reader; it goes with the tree.
    std::unique_ptr<xml::ArenaAtributos> arena;
    std::string motivo;

    void Vaciar() {
        if (sueltos) SoltarNodo(sueltos);
        sueltos = nullptr;
        if (doc) SoltarDocumento(doc);
        doc = nullptr;
        if (arena && conservarArboles.load(std::memory_order_relaxed)) Conservar(arena.release());
        arena.reset();
    }
    xmlDoc* Documento() {
        if (!doc) {
            doc = xmlNewDoc(X("1.0"));
            doc->dict = xmlDictCreate();
        }
        return doc;
    }
};

DocumentoXml::DocumentoXml() : d(std::make_unique<Impl>()) { PrepararLibxml(); }

DocumentoXml::~DocumentoXml() { d->Vaciar(); }

bool DocumentoXml::Cargar(const std::string& ruta, Blancos blancos, const std::vector<std::string>& secciones) {
    d->Vaciar();
    d->motivo.clear();

    std::error_code ec;
    if (std::filesystem::is_directory(RutaNativa(ruta), ec)) {
        d->motivo = Rellenar(mensajes::comun::kXmlNoSePuedeAbrir, {DescripcionErrno(EISDIR)});
        return false;
    }
    Lectura lectura(RutaNativa(ruta));
    if (!lectura.archivo) {
        d->motivo = Rellenar(mensajes::comun::kXmlNoSePuedeAbrir, {DescripcionErrno(errno)});
        return false;
    }
    lectura.archivo.seekg(0, std::ios::end);
    const std::streamoff largo = lectura.archivo.tellg();
    lectura.archivo.seekg(0, std::ios::beg);
    if (largo > std::streamoff(INT32_MAX)) {
        d->motivo = mensajes::comun::kXmlDemasiadoGrande;
        return false;
    }
    // The declaration lies within the first bytes. Only a file that names no encoding
    // needs all its bytes at hand first, to tell UTF-8 from Windows-1252; any other is
    // parsed as it is read, never held whole besides its tree.
    if (largo < 0 || !lectura.Leer(std::min<std::streamoff>(largo, kInicioDeclaracion))) {
        d->motivo = mensajes::comun::kXmlNoSePuedeLeer;
        return false;
    }
    const Declaracion decl = LeerDeclaracion(lectura.datos);
    const char* forzada = nullptr;
    const bool todoEnMemoria = decl.ascii && !decl.marcaUtf8 && decl.codificacion.empty();
    if (todoEnMemoria) {
        if (!lectura.Leer(largo - std::streamoff(lectura.datos.size()))) {
            d->motivo = mensajes::comun::kXmlNoSePuedeLeer;
            return false;
        }
        if (!EsUtf8Valido(lectura.datos)) forzada = "WINDOWS-1252";
    }

    SilencioLibxml silencio;
    xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
    if (!ctxt) {
        d->motivo = mensajes::comun::kXmlSinMemoria;
        return false;
    }
    RecogidaErrores errores;
    ctxt->_private = &errores;
    ctxt->sax->serror = RecogerError;  // errors come back here, never to stderr
    ctxt->sax->warning = nullptr;
    ctxt->sax->error = nullptr;
    // A tree for a reader keeps its attributes compact.
    auto arena = blancos == Blancos::Descartar ? std::make_unique<xml::ArenaAtributos>() : nullptr;
    std::optional<Construccion> construccion;
    if (!secciones.empty() || arena)
        errores.construccion = &construccion.emplace(secciones.empty() ? nullptr : &secciones, arena.get(), ctxt->sax);

    const int opciones = XML_PARSE_NONET | XML_PARSE_NOWARNING | XML_PARSE_NOERROR | XML_PARSE_COMPACT |
                         XML_PARSE_BIG_LINES | XML_PARSE_NOXINCNODE |
                         (blancos == Blancos::Descartar ? XML_PARSE_NOBLANKS : 0);
    xmlDoc* doc = todoEnMemoria ? xmlCtxtReadMemory(ctxt, lectura.datos.data(), int(lectura.datos.size()), nullptr,
                                                    forzada, opciones)
                                : xmlCtxtReadIO(ctxt, Lectura::Servir, nullptr, &lectura, nullptr, nullptr, opciones);
    const bool bien = doc != nullptr && ctxt->wellFormed;
    xmlFreeParserCtxt(ctxt);

    if (!bien) {
        if (doc) xmlFreeDoc(doc);
        if (lectura.fallida) d->motivo = mensajes::comun::kXmlNoSePuedeLeer;
        else if (errores.primero.empty()) d->motivo = mensajes::comun::kXmlMalFormado;
        else d->motivo = errores.primero;
        return false;
    }
    if (!xmlDocGetRootElement(doc)) {
        xmlFreeDoc(doc);
        d->motivo = mensajes::comun::kXmlSinRaiz;
        return false;
    }
    if (!ResolverEntidades(doc)) {
        xmlFreeDoc(doc);
        d->motivo = mensajes::comun::kXmlEntidadesSinMedida;
        return false;
    }
    // A file that named no encoding is written back as declared UTF-8.
    if (decl.ascii && decl.codificacion.empty() && doc->encoding) {
        xmlFree(const_cast<xmlChar*>(doc->encoding));
        doc->encoding = nullptr;
    }
    d->doc = doc;
    d->arena = std::move(arena);
    return true;
}

const std::string& DocumentoXml::MotivoFallo() const { return d->motivo; }

std::vector<NodoXml> DocumentoXml::Seleccionar(const std::string& ruta) const { return Buscar(d->doc, ruta, SIZE_MAX); }

NodoXml DocumentoXml::SeleccionarUno(const std::string& ruta) const {
    std::vector<NodoXml> r = Buscar(d->doc, ruta, 1);
    return r.empty() ? NodoXml() : r.front();
}

NodoXml DocumentoXml::Raiz() const { return NodoXml(d->doc ? xmlDocGetRootElement(d->doc) : nullptr); }

void DocumentoXml::QuitarRaiz() {
    if (!d->doc) return;
    xmlNode* raiz = xmlDocGetRootElement(d->doc);
    if (!raiz) return;
    xmlUnlinkNode(raiz);
    SoltarNodo(raiz);
}

NodoXml DocumentoXml::CrearElemento(const std::string& nombre) {
    xmlDoc* doc = d->Documento();
    if (!d->sueltos) d->sueltos = xmlNewDocNode(doc, nullptr, X("sueltos"), nullptr);
    xmlNode* n = xmlNewDocNode(doc, nullptr, X(nombre.c_str()), nullptr);
    if (!n) throw Error(TipoError::Interno, Rellenar(mensajes::comun::kXmlSinMemoriaElemento, {nombre}));
    xmlAddChild(d->sueltos, n);
    return NodoXml(n);
}

void DocumentoXml::PonerRaiz(NodoXml elemento) {
    xmlNode* n = elemento.Nativo();
    if (!n) return;
    xmlDoc* doc = d->Documento();
    if (xmlNode* antigua = xmlDocGetRootElement(doc); antigua && antigua != n) {
        xmlUnlinkNode(antigua);
        SoltarNodo(antigua);
    }
    xmlUnlinkNode(n);
    xmlAddChild(reinterpret_cast<xmlNode*>(doc), n);
}

void DocumentoXml::ConservarArbolesHastaSalir() { conservarArboles.store(true); }

void DocumentoXml::Guardar(const std::string& ruta) const {
    if (!d->doc || !xmlDocGetRootElement(d->doc))
        throw Error(TipoError::Interno, Rellenar(mensajes::comun::kXmlGuardarSinRaiz, {ruta}));
    if (d->arena && !d->arena->Vacia())
        for (xmlNode* n = d->doc->children; n; n = n->next) MaterializarArbol(n);
    EscrituraAtomica salida(ruta);
    SilencioLibxml silencio;
    const std::string codificacion = d->doc->encoding ? C(d->doc->encoding) : "UTF-8";
    xmlSaveCtxtPtr s = xmlSaveToIO(EscribirEn, nullptr, &salida, codificacion.c_str(), 0);
    if (!s) salida.Abandonar(Rellenar(mensajes::comun::kXmlCodificacionNoSeEscribe, {codificacion}));
    const long escrito = xmlSaveDoc(s, d->doc);
    const int cerrado = xmlSaveClose(s);
    if ((escrito < 0 || cerrado < 0) && !salida.Fallida())
        salida.Abandonar(silencio.Primero().empty() ? Rellenar(mensajes::comun::kXmlErrorAlEscribir, {codificacion})
                                                    : Rellenar(mensajes::comun::kXmlErrorAlEscribirDetalle,
                                                               {codificacion, silencio.Primero()}));
    salida.Terminar();
}

}  // namespace ph
