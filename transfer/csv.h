#pragma once
// One value of the CSV files the program writes (the transfer report, the review's
// tables): values are separated by ';' and lines end in CR LF.
#include <string>
#include <string_view>

namespace ph {

// The value as a CSV field: as it stands when it holds no ';', no '"', no CR and no LF;
// otherwise between quotes, each of its quotes doubled ("a;b" -> "\"a;b\"",
// "di \"x\"" -> "\"di \"\"x\"\"\""). Nothing else is changed: blanks and other
// characters stay, so reading the field back gives the value.
std::string CampoCsv(std::string_view valor);

}  // namespace ph
