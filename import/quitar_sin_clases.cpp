// When only the chosen template's lines were taken, the groups and teachers without any
// ASIGT row belong to other templates: after asking (at the first such group), remove
// them from GRUPOST and PROFT. Teachers are pruned also when every group has classes.
#include "common/dbf/dbf.h"
#include "common/texto.h"
#include "import/etapas.h"
#include "import/mensajes.h"
#include "transfer/tablas_trabajo.h"

#include <string>
#include <unordered_set>

namespace ph {

namespace textos = mensajes::importacion::informe;

namespace {

using Conjunto = std::unordered_set<std::string>;

// What the report says about a removed row.
struct AvisoPoda {
    Categoria categoria;
    std::string_view clase;  // the element's kind, as the report names it
    const char* clave;       // the ITACA code field
    const char* nombre;      // the name field
};

// Deletes every row whose ABREV is not in conClases, then packs the table.
void Podar(TablaDbf& tabla, const Conjunto& conClases, const Anotador& avisos, const AvisoPoda& aviso) {
    tabla.First();
    while (!tabla.Eof()) {
        if (conClases.count(tabla.AsString("ABREV"))) {
            tabla.Next();
            continue;
        }
        avisos.Anotar(
            aviso.categoria,
            Rellenar(textos::kSinClasesElemento,
                     {Elemento(std::string(aviso.clase), tabla.AsString(aviso.clave), tabla.AsString(aviso.nombre)),
                      tabla.AsString("ABREV")}),
            std::string(textos::kSinClases));
        tabla.Delete();
    }
    tabla.Pack();
}

}  // namespace

void QuitarSinClases(ContextoImportacion& ctx, const PlantillaElegida& plantilla) {
    if (!plantilla.soloSusLineas) return;

    TablaDbf asigt, profesores, grupos;
    AbrirTabla(asigt, ctx.carpeta, TablaASIGT().nombre);
    AbrirTabla(profesores, ctx.carpeta, TablaPROFT().nombre);
    AbrirTabla(grupos, ctx.carpeta, TablaGRUPOST().nombre);

    // Occupation rows count for teachers as well as group rows.
    Conjunto gruposConClases, profesoresConClases;
    for (asigt.First(); !asigt.Eof(); asigt.Next()) {
        gruposConClases.insert(asigt.AsString("CGRUP"));
        profesoresConClases.insert(asigt.AsString("CPROF"));
    }

    for (grupos.First(); !grupos.Eof(); grupos.Next()) {
        if (gruposConClases.count(grupos.AsString("ABREV"))) continue;
        if (!ctx.dialogos.PreguntarQuitarSinClases(std::string(mensajes::importacion::kPreguntaQuitarSinClases))) {
            grupos.Cerrar();
            profesores.Cerrar();
            asigt.Cerrar();
            return;
        }
        break;
    }

    Podar(grupos, gruposConClases, ctx.avisos, {Categoria::GrupoQuitado, textos::kGrupo, "CLAVE", "DESCRIP"});
    grupos.Cerrar();
    Podar(profesores, profesoresConClases, ctx.avisos, {Categoria::DocenteQuitado, textos::kDocente, "DNI", "NOMBRE"});
    profesores.Cerrar();
    asigt.Cerrar();
}

}  // namespace ph
