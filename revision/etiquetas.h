#pragma once
// The labels the review's model shows the same way in the HTML page and in the desktop
// program's window (revision/etiquetas.cpp): what a timetable's cell and session row
// say, a teacher's figures, and the name of a row of changes without teacher or group.
#include "revision/revision.h"

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ph::revision {

// The centre as one line: its code and its name, a blank apart (either may be missing).
std::string CentroEnLinea(const Revision& r);
// The templates reviewed, ", " apart.
std::string PlantillasEnLinea(const Revision& r);

// Between the texts of one entry when they run on as one line.
inline constexpr std::string_view kSeparadorTextos = " · ";

// The texts of an entry in a cell that say something (the empty ones left out).
std::vector<std::string> TextosDe(const ElementoCelda& e);
// The same as one line, kSeparadorTextos apart.
std::string LineaDe(const ElementoCelda& e);

// A session row's times, "08:00–08:55"; empty when it has neither.
std::string HorasDe(const FilaSesion& s);
// The mark of a row at a session the template lacks; empty for the template's own rows.
std::string MarcaDe(const FilaSesion& s);

// A teacher's figures: "20 sesiones (18 con grupo, 2 de ocupación), 3 huecos, 5 días".
std::string TextoEstadistica(const EstadisticaDocente& e);

// The name shown for a row of changes: the teacher's or group's name, or "(sin docente)"
// or "(sin grupo)" for the row of the entries without one.
std::string NombreDeFila(const CambiosDe& c, TipoHorario tipo);

// The teachers' statistics by template and teacher, to find a teacher's timetable's.
class IndiceEstadisticas {
public:
    explicit IndiceEstadisticas(const Revision& r);
    // The statistics of a teacher's timetable; null for other timetables or none.
    const EstadisticaDocente* De(const Horario& h) const;

private:
    std::map<std::pair<std::string, std::string>, const EstadisticaDocente*> indice_;
};

}  // namespace ph::revision
