/*
 * Joins the centre file's folder to its name prefixed with ResultadoSesionix.
 */
#include "transfer/ruta_resultado.h"

#include "common/carpeta.h"

namespace ph {

std::string RutaResultado(const std::string& rutaCentro) {
    return CarpetaDe(rutaCentro) + "ResultadoSesionix" + NombreDe(rutaCentro);
}

}  // namespace ph
