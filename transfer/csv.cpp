/*
 * Quotes a CSV field only when one of ';', '"', CR or LF would break it.
 */
#include "transfer/csv.h"

namespace ph {

std::string CampoCsv(std::string_view valor) {
    if (valor.find_first_of(";\"\r\n") == std::string_view::npos) return std::string(valor);
    std::string r = "\"";
    // Room for the two enclosing quotes.
    r.reserve(valor.size() + 2);
    for (char c : valor) {
        if (c == '"') r += '"';
        r += c;
    }
    return r + "\"";
}

}  // namespace ph
