#pragma once
// The review's outputs: the summary lines, one self-contained HTML file (style inside, no
// script, nothing fetched; print styles put every timetable on its own A4 landscape page)
// and three CSV files (';', UTF-8 with a byte-order mark, a header row, values as they
// stand in the files, stripped). Files are written atomically; a file that cannot be
// written raises ph::Error naming it.
#include "revision/revision.h"

#include <string>
#include <vector>

namespace ph::revision {

// The summary in Spanish, one line each: the centre and templates, the entries read, the
// count of each class found (errors first), the altas and bajas.
std::vector<std::string> LineasResumen(const Revision& r);

// The whole review as one HTML document.
std::string HtmlRevision(const Revision& r);
void GuardarHtml(const Revision& r, const std::string& ruta);

// gravedad;clase;plantilla;dia_semana;sesion_orden;grupo;curso;contenido;docente;aula;ocupacion;detalle
void GuardarCsvHallazgos(const Revision& r, const std::string& ruta);
// cambio;tipo;plantilla;dia_semana;sesion_orden;grupo;curso;contenido;docente;aula;ocupacion
void GuardarCsvCambios(const Revision& r, const std::string& ruta);
// plantilla;docente;nombre;sesiones_grupo;sesiones_ocupacion;sesiones;huecos;dias
void GuardarCsvDocentes(const Revision& r, const std::string& ruta);

}  // namespace ph::revision
