// How the review names a teacher.
#include "revision/nombres.h"

#include "common/texto.h"
#include "revision/mensajes.h"

namespace ph::revision {

// Parts are joined so that no blank or comma is left over. For example, ("", "Smith", "Ana") gives
// "Smith, Ana", and ("Brown", "", "") gives "Brown".
std::string NombreParaMostrar(const std::string& apellido1, const std::string& apellido2, const std::string& nombre) {
    std::string apellidos = apellido1;
    // The blank goes in only when a first surname is already there, so an empty apellido1 leaves
    // no leading space.
    if (!apellido2.empty()) apellidos += (apellidos.empty() ? "" : " ") + apellido2;
    if (nombre.empty()) return apellidos;
    return apellidos.empty() ? nombre : apellidos + ", " + nombre;
}

std::string CitarDocente(const Catalogo& c, const std::string& documento) {
    namespace textos = mensajes::revision::hallazgos;
    const std::string nombre = c.NombreDocente(documento);
    // An empty name from the catalogue chooses the sentence that cites the documento alone.
    if (nombre.empty()) return Rellenar(textos::kDocente, {documento});
    return Rellenar(textos::kDocenteConNombre, {documento, nombre});
}

}  // namespace ph::revision
