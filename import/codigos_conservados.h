#pragma once
// Codes that stay from run to run: what the stages learn from the code table
// (transfer/tabla_codigos.h) and what they tell it back.
//
// Before the first stage the driver reads the table (or, when the folder has none, the
// work tables of an earlier run) and hands the stages each item's earlier code and the
// codes that count as taken: every code of this centre the table holds, except those of
// items gone at a new school year. A stage gives an item its earlier code while that
// still fits; otherwise, and for a new item, its own rule gives a code that is neither
// given in this run nor taken. After the last stage the driver notes the outcome in the
// report and replaces the table.
#include "common/xml.h"
#include "transfer/informe.h"
#include "transfer/tabla_codigos.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace ph {

// Whether an item can keep its earlier code, and why not.
struct Conservacion {
    const std::string* anterior = nullptr;  // the earlier code; null for a new item
    bool conservado = false;
    std::string motivo;  // why the earlier code could not be kept
};

class MemoriaCodigos {
public:
    // The earlier code of the item; null when the table has none for it.
    const std::string* Anterior(ClaseCodigo clase, const std::string& identidad) const;
    // The item's earlier code, when it has one that fits (at most 10 characters, not
    // empty) and yaDado says no earlier item of this run has.
    Conservacion Conservar(ClaseCodigo clase, const std::string& identidad,
                           const std::function<bool(const std::string&)>& yaDado) const;
    // The codes that count as taken in the table of this kind (teachers; groups; rooms;
    // subjects and occupations, which share ASIGNOMT), as stored.
    const std::vector<std::string>& Reservados(ClaseCodigo clase) const;
    // Whether a subject or occupation code is taken in ASIGNOMT's comparison (exact).
    bool ReservadoEnNombres(const std::string& codigo) const { return reservadosNombres_.count(codigo) != 0; }

    // Notes the code an item was given.
    void Registrar(ClaseCodigo clase, const std::string& identidad, const std::string& nombre,
                   const std::string& codigo, const Conservacion& c);

    // Filled by the driver.
    void PonerAnterior(const FilaCodigo& fila);

    struct Dado {
        ClaseCodigo clase;
        std::string identidad, nombre, codigo;
        bool conservado = false;
        bool tenia = false;
        std::string anterior, motivo;
    };
    const std::vector<Dado>& Dados() const { return dados_; }

private:
    std::unordered_map<std::string, std::string> anteriores_;               // clase + '\n' + identidad -> code
    std::unordered_map<std::string, std::vector<std::string>> reservados_;  // by TablaDeClase
    std::unordered_set<std::string> reservadosNombres_;
    std::vector<Dado> dados_;
};

// The table's share of one run: held from before the first stage until the run ends.
class SesionCodigos {
public:
    // Holds and reads the folder's code table (or the work tables of an earlier run, when
    // it has none) for the centre of doc. empezarDeNuevo: the table's rows of this centre
    // are ignored, so the codes come out as in a first run.
    // The stages then learn the earlier codes from memoria, and note there what they gave.
    SesionCodigos(const std::string& carpeta, const DocumentoXml& doc, bool empezarDeNuevo, MemoriaCodigos& memoria);
    ~SesionCodigos();

    // After the last stage: notes the codes in the report and replaces the table. Items
    // that the work tables no longer hold (pruned for having no classes) are left out.
    void Terminar(const Anotador& avisos);

private:
    std::string carpeta_;
    std::unique_ptr<BloqueoCodigos> bloqueo_;
    LecturaCodigos lectura_;
    std::string centro_, curso_;
    std::vector<FilaCodigo> otras_;      // of other centres, as they were
    std::vector<FilaCodigo> propias_;    // of this centre, earlier codes
    std::vector<FilaCodigo> liberadas_;  // of items gone at a new school year
    MemoriaCodigos& memoria_;
};

}  // namespace ph
