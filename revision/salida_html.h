#pragma once
// The review as one self-contained HTML file (revision/salida_html.cpp): style inside, no
// script, nothing fetched; print styles put every timetable on its own A4 landscape page.
// The file is written atomically; a file that cannot be written raises ph::Error naming it.
#include "revision/revision.h"

#include <string>
#include <vector>

namespace ph::revision {

// The whole review as one HTML document.
std::string HtmlRevision(const Revision& r);
void GuardarHtml(const Revision& r, const std::string& ruta);

}  // namespace ph::revision
