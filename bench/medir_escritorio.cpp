// medir_escritorio CENTRO.xml CARPETA [REPETICIONES]
//
// Times the desktop program's ITACA -> Sesionix transfer on a centre file as the main
// window runs it: with the program's own dialogs (DialogosQt), the template dialog
// included, every box answered at once ("Continuar", "Sí", "Aceptar"), the tables written
// into CARPETA. It runs it two ways, alternately: as the program does it, where the
// template dialog is handed the centre file the transfer has loaded, and with a template
// dialog that reads the file again from its path. Prints for each the median, minimum and
// maximum of the wall-clock and processor seconds. Run it with QT_QPA_PLATFORM=offscreen.
#include "DialogosQt.h"
#include "Modal.h"
#include "Plantihoras.h"

#include "import/importacion.h"
#include "transfer/estado_ventana.h"
#include "transfer/informe.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {

// Every box answered at once, as a person who accepts everything would.
int Responder(QDialog& d) {
    if (auto* m = qobject_cast<QMessageBox*>(&d))
        return m->icon() == QMessageBox::Question ? int(QMessageBox::Yes) : int(QMessageBox::Ok);
    d.show();
    if (auto* p = qobject_cast<TPlantillas*>(&d)) p->BitBtnContinuar->click();
    else d.accept();
    return d.result();
}

// The template dialog that reads the centre file again from its path.
class DialogosQtQueReleen : public DialogosQt {
public:
    using DialogosQt::DialogosQt;
    ph::EleccionPlantilla ElegirPlantillaEnDocumento(const ph::DocumentoXml&, const std::string& rutaCentro,
                                                     bool exportacion, const std::string& idioma) override {
        return ElegirPlantilla(rutaCentro, exportacion, idioma);
    }
};

struct Medida {
    double pared;
    double cpu;
};

Medida Medir(DialogosQt& dialogos, const std::string& centro, const std::string& carpeta) {
    ph::EstadoVentana estado;
    estado.filenameXML = centro;
    ph::Informe informe;
    const auto inicio = std::chrono::steady_clock::now();
    const std::clock_t cpu = std::clock();
    const ph::ResultadoTransferencia r = ph::ImportarDeItaca(estado, carpeta, dialogos, &informe);
    const Medida m{std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count(),
                   double(std::clock() - cpu) / CLOCKS_PER_SEC};
    if (!r.completada) {
        std::fprintf(stderr, "la transferencia no se completó: %s\n", r.mensaje.c_str());
        std::exit(1);
    }
    return m;
}

void Imprimir(const char* como, std::vector<Medida> v) {
    auto linea = [&](const char* que, double Medida::*campo) {
        std::vector<double> x;
        for (const Medida& m : v) x.push_back(m.*campo);
        std::sort(x.begin(), x.end());
        std::printf("| %s | %s | %.2f | %.2f | %.2f |\n", como, que, x[x.size() / 2], x.front(), x.back());
    };
    linea("pared", &Medida::pared);
    linea("procesador", &Medida::cpu);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fputs("uso: medir_escritorio CENTRO.xml CARPETA [REPETICIONES]\n", stderr);
        return 2;
    }
    const std::string centro = argv[1], carpeta = argv[2];
    const int veces = argc > 3 ? std::max(1, std::atoi(argv[3])) : 3;
    PonerPresentador(Responder);
    DialogosQt unaLectura(nullptr);
    DialogosQtQueReleen dosLecturas(nullptr);
    std::vector<Medida> una, dos;
    for (int i = 0; i < veces; ++i) {
        dos.push_back(Medir(dosLecturas, centro, carpeta));
        una.push_back(Medir(unaLectura, centro, carpeta));
    }
    std::printf("| diálogo de plantilla | segundos | mediana | mínimo | máximo |\n|---|---|---|---|---|\n");
    Imprimir("relee el archivo (antes)", dos);
    Imprimir("recibe el documento cargado (ahora)", una);
    return 0;
}
