#pragma once
// The review's three CSV files (revision/salida_csv.cpp): ';', UTF-8 with a byte-order
// mark, a header row, values as they stand in the files, stripped. Files are written
// atomically; a file that cannot be written raises ph::Error naming it.
#include "revision/revision.h"

#include <string>
#include <vector>

namespace ph::revision {

// gravedad;clase;plantilla;dia_semana;sesion_orden;grupo;curso;contenido;docente;aula;ocupacion;detalle
void GuardarCsvHallazgos(const Revision& r, const std::string& ruta);
// cambio;tipo;plantilla;dia_semana;sesion_orden;grupo;curso;contenido;docente;aula;ocupacion
void GuardarCsvCambios(const Revision& r, const std::string& ruta);
// plantilla;docente;nombre;sesiones_grupo;sesiones_ocupacion;sesiones;huecos;dias
void GuardarCsvDocentes(const Revision& r, const std::string& ruta);

}  // namespace ph::revision
