#pragma once
// Standard error caught in a file: what the code under test, or a library it calls such
// as libxml2, prints there while a CapturaError lives.
#include <string>

namespace ph::prueba {

// From construction, the process's standard error goes to the file ruta; Terminar() puts
// it back and gives what was written. Going out of scope puts it back too.
class CapturaError {
public:
    explicit CapturaError(const std::string& ruta);
    ~CapturaError();
    CapturaError(const CapturaError&) = delete;
    CapturaError& operator=(const CapturaError&) = delete;

    std::string Terminar();

private:
    void Devolver();

    std::string ruta_;
    int guardado_ = -1;
};

}  // namespace ph::prueba
