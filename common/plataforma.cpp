/*
 * Gives the program's arguments, environment variables and system error texts as UTF-8. The
 * Windows build goes through the wide-character calls and converts each UTF-16 result with AUtf8.
 * The other build returns argv and getenv as they are and has no system texts. ConTextoDelSistema,
 * shared by both builds, adds TextoDelSistema's line to a sentence only for a nonzero code whose
 * text is not empty.
 */
#include "common/plataforma.h"

#include "common/texto.h"

#include <cstdlib>

#ifdef _WIN32
#include <windows.h>
#include <shellapi.h>
#endif

namespace ph {

#ifdef _WIN32

namespace {
// Reads wchar_t as char16_t, which matches only because wchar_t is 16 bits on Windows.
std::string DeAncho(const wchar_t* t) { return AUtf8(std::u16string(reinterpret_cast<const char16_t*>(t))); }
}  // namespace

std::vector<std::string> ArgumentosDelPrograma(int, char**) {
    std::vector<std::string> r;
    int n = 0;
    wchar_t** lista = CommandLineToArgvW(GetCommandLineW(), &n);
    if (!lista) return r;
    // Starting at index 1 drops the program's name, as argv + 1 does in the other build.
    for (int i = 1; i < n; ++i) r.push_back(DeAncho(lista[i]));
    LocalFree(lista);
    return r;
}

std::optional<std::string> VariableDeEntorno(const char* nombre) {
    const std::u16string ancho = AUtf16(nombre);
    const wchar_t* v = _wgetenv(reinterpret_cast<const wchar_t*>(ancho.c_str()));
    if (!v) return std::nullopt;
    return DeAncho(v);
}

void PrepararConsola() {
    SetConsoleOutputCP(CP_UTF8);
    SetConsoleCP(CP_UTF8);
}

std::string TextoDelSistema(unsigned long codigo) {
    wchar_t* texto = nullptr;
    // Language 0: the thread's, then the user's, then the system's language.
    const DWORD n =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, DWORD(codigo), 0, reinterpret_cast<wchar_t*>(&texto), 0, nullptr);
    if (n == 0 || !texto) return {};
    std::string r = DeAncho(texto);
    LocalFree(texto);
    // One line: breaks inside become spaces, those at the end go.
    for (char& c : r)
        if (c == '\r' || c == '\n') c = ' ';
    while (!r.empty() && (r.back() == ' ' || r.back() == '\t')) r.pop_back();
    return r;
}

#else

std::vector<std::string> ArgumentosDelPrograma(int argc, char** argv) {
    // An argc of 0 gives an empty list instead of starting past argv's end.
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

std::optional<std::string> VariableDeEntorno(const char* nombre) {
    const char* v = std::getenv(nombre);
    if (!v) return std::nullopt;
    return std::string(v);
}

void PrepararConsola() {}

std::string TextoDelSistema(unsigned long) { return {}; }

#endif

std::string ConTextoDelSistema(const std::string& frase, unsigned long codigo) {
    // Code 0 stands for no error and is never looked up.
    const std::string sistema = codigo != 0 ? TextoDelSistema(codigo) : std::string();
    return sistema.empty() ? frase : frase + " " + sistema;
}

}  // namespace ph
