#pragma once
// What the review's tests share: the hand-worked school and schedule of
// tests/data/revision, schedules written on the spot, and findings and changes as lines of
// text that a test can type out.
#include "revision/resumen.h"
#include "revision/revisar.h"

#include "apoyo/apoyo.h"
#include "common/carpeta.h"
#include "common/xml.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ph::prueba {

inline std::string DatoRevision(const std::string& nombre) { return Unir(Unir(PH_DATOS, "revision"), nombre); }

// The review of the hand-worked school and schedule, with the window's language idioma.
inline revision::Revision RevisionDePrueba(const std::string& idioma = "VALENCIÁ") {
    return revision::RevisarArchivos(DatoRevision("centro.xml"), DatoRevision("horarios.xml"), idioma);
}

// The class names, written out here so that the tests do not take them from the program.
inline const char* ClaseEnTexto(revision::ClaseHallazgo c) {
    static const char* const nombres[] = {
        "plantilla_desconocida", "dia_no_valido",         "sesion_fuera_de_plantilla", "docente_vacio",
        "docente_desconocido",   "grupo_desconocido",     "curso_no_es_del_grupo",     "contenido_desconocido",
        "aula_desconocida",      "ocupacion_desconocida", "entrada_repetida",          "aula_vacia",
        "horas_distintas",       "docente_en_dos_sitios", "aula_en_dos_sitios",        "docente_sin_horario"};
    return nombres[static_cast<int>(c)];
}

// "clase plantilla|dia|sesion|grupo|curso|contenido|docente|aula|ocupacion"
inline std::string Linea(const revision::Hallazgo& h) {
    return std::string(ClaseEnTexto(h.clase)) + " " + h.plantilla + "|" + h.dia_semana + "|" + h.sesion_orden + "|" +
           h.grupo + "|" + h.curso + "|" + h.contenido + "|" + h.docente + "|" + h.aula + "|" + h.ocupacion;
}

// "alta|baja grupo|ocupacion plantilla|dia|sesion|grupo|curso|contenido|docente|aula|ocupacion"
inline std::string Linea(const revision::Cambio& c) {
    return std::string(c.alta ? "alta" : "baja") +
           (c.tipo == revision::TipoEntrada::Grupo ? " grupo " : " ocupacion ") + c.plantilla + "|" + c.dia_semana +
           "|" + c.sesion_orden + "|" + c.grupo + "|" + c.curso + "|" + c.contenido + "|" + c.docente + "|" + c.aula +
           "|" + c.ocupacion;
}

template <class T>
std::vector<std::string> Lineas(const std::vector<T>& v) {
    std::vector<std::string> r;
    for (const T& x : v) r.push_back(Linea(x));
    return r;
}

// A document of the vocabulary loaded from text (written to a temporary file first).
class DocumentoDeTexto {
public:
    explicit DocumentoDeTexto(const std::string& xml);
    const DocumentoXml& doc() const { return doc_; }

private:
    DocumentoXml doc_;
};

// A schedule file holding these horario_grupo and horario_ocupacion elements (their
// attributes written as given).
std::string Horarios(const std::vector<std::string>& grupos, const std::vector<std::string>& ocupaciones = {});

// The hand-worked centre file, loaded once.
const DocumentoXml& CentroDePrueba();

inline DocumentoDeTexto::DocumentoDeTexto(const std::string& xml) {
    CarpetaTemporal carpeta;
    const std::string ruta = carpeta / "documento.xml";
    EscribirArchivo(ruta, xml);
    if (!doc_.Cargar(ruta)) ADD_FAILURE() << "no se carga: " << doc_.MotivoFallo() << "\n" << xml;
}

inline std::string Horarios(const std::vector<std::string>& grupos, const std::vector<std::string>& ocupaciones) {
    std::string x =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<centro codigo=\"46999999\" curso=\"2025\">\n"
        "<horarios_grupo>\n";
    for (const std::string& g : grupos) x += "<horario_grupo " + g + "/>\n";
    x += "</horarios_grupo>\n<horarios_ocupaciones>\n";
    for (const std::string& o : ocupaciones) x += "<horario_ocupacion " + o + "/>\n";
    return x + "</horarios_ocupaciones>\n</centro>\n";
}

inline const DocumentoXml& CentroDePrueba() {
    static DocumentoXml doc;
    static const bool cargado = doc.Cargar(DatoRevision("centro.xml"));
    EXPECT_TRUE(cargado) << doc.MotivoFallo();
    return doc;
}

}  // namespace ph::prueba
