// Rooms: AULAT from the centre file's aula elements.
#include "common/dbf/dbf.h"
#include "common/texto.h"
#include "import/codigos.h"
#include "import/etapas.h"
#include "import/mensajes.h"
#include "transfer/centro.h"
#include "transfer/tablas_trabajo.h"

#include <algorithm>
#include <limits>

namespace ph {

namespace textos = mensajes::importacion::informe;

namespace {

// The short code of a room whose code (or, without one, the first 4 characters of its
// name) is dado, among the codes given so far.
std::string CodigoCorto(CodigosDados& usados, const std::string& dado) {
    std::string corto = dado;
    if (usados.Contiene(corto)) {
        // Repeated: the code (its first 9 characters when longer than 10) numbered.
        const std::string base = Longitud(corto) > 10 ? Left(corto, 9) : corto;
        usados.Buscar(
            "=" + usados.Clave(base), 1, std::numeric_limits<long long>::max(),
            [&](long long k) { return base + std::to_string(k); }, corto);
    }
    if (Longitud(corto) > 10) {
        // Too long, as read or once numbered: its first 8 characters numbered, the base
        // cut shorter when the number has three or more digits, so that the code keeps at
        // most 10 characters.
        const std::string base = Left(corto, 8);
        const std::string clave = usados.Clave(base);
        usados.BuscarPorCifras(
            [&](int d) { return ">" + Left(clave, 10 - std::max(2, d)); }, 1, 18,
            [&](long long k) { return Left(base, 10 - std::max(2, Digitos(k))) + std::to_string(k); }, corto);
    }
    return corto;
}

}  // namespace

void TransformarAulas(ContextoImportacion& ctx) {
    namespace a = centro::aula;
    TablaDbf taulas = CrearYAbrirTabla(ctx.carpeta, TablaAULAT());
    CodigosDados usados;
    usados.Reservar(ctx.codigos.Reservados(ClaseCodigo::Aula));
    for (const NodoXml& n : ctx.documento.Seleccionar(centro::kAulas)) {
        const std::string nombre = AllTrim(n.Atributo(a::nombre));
        const std::string codigo = AllTrim(n.Atributo(a::codigo));
        const std::string dado = codigo.empty() ? Left(nombre, 4) : codigo;
        // A room without a code is known from run to run by its name.
        const ClaseCodigo clase = codigo.empty() ? ClaseCodigo::AulaSinCodigo : ClaseCodigo::Aula;
        const std::string identidad = codigo.empty() ? nombre : codigo;
        const Conservacion conservacion =
            ctx.codigos.Conservar(clase, identidad, [&](const std::string& c) { return usados.Dado(c); });
        const std::string corto = conservacion.conservado ? *conservacion.anterior : CodigoCorto(usados, dado);
        ctx.codigos.Registrar(clase, identidad, nombre, corto, conservacion);
        if (corto != dado && !conservacion.conservado)
            AnotarRenumerado(ctx.avisos, Elemento(std::string(textos::kAula), codigo, nombre),
                             Rellenar(usados.Contiene(dado) ? textos::kCodigoYaUsado : textos::kCodigoLargo, {dado}),
                             corto);
        usados.Anadir(corto);
        taulas.Append();
        taulas.SetString("ABREV", corto);
        taulas.SetString("NOMBRE", nombre);
        taulas.SetString("ABREV_ITACA", codigo);
        taulas.Post();
    }
    taulas.Cerrar();
}

}  // namespace ph
