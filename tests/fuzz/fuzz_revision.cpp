/*
 * Fuzzer entry point: each input goes to ProbarRevision with a scratch folder.
 */
#include "fuzz_comun.h"
#include "objetivos.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n) {
    ph::fuzz::ProbarRevision(datos, n, ph::fuzz::Carpeta("revision"));
    return 0;
}
