#pragma once
// The review's driver: reads a centre file and a schedule file and reviews one against
// the other (revision/revisar.cpp). What it gives back is the model of revision/revision.h.
#include "revision/revision.h"

#include <string>

namespace ph {
class DocumentoXml;
}

namespace ph::revision {

// Reviews the schedule file held in horarios against the centre file held in centro
// (both loaded by the XML engine and checked to have a «centro» root). idioma chooses the
// subjects' and occupations' names as the import does ("VALENCIÁ": _val, anything else
// _cas).
Revision Revisar(const DocumentoXml& centro, const DocumentoXml& horarios, const std::string& idioma);

// Loads both files and reviews them. A file that does not exist, is no XML or has no
// «centro» root raises ph::Error naming the file and the problem.
Revision RevisarArchivos(const std::string& rutaCentro, const std::string& rutaHorarios, const std::string& idioma);

// The schedule file that the export writes for a centre file (ResultadoSesionix<name>
// beside it).
std::string RutaHorariosDe(const std::string& rutaCentro);

}  // namespace ph::revision
