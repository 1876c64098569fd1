// The technical notes of the help menu as PDF: one HTML source laid out by
// Qt's own rich text on A4 pages, numbered. The build runs it, on a machine
// that may have no display.
//
//   velto_nota_pdf <sorgente.html> <nota.pdf>
//
// The PDF is written whole to a temporary name and renamed, so a failed run
// leaves no half note behind; any failure gives a message and exit code 1.
#include <QFile>
#include <QGuiApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>
#include <cstdio>

namespace {

int Errore(const QString& testo) {
    std::fprintf(stderr, "velto_nota_pdf: %s\n", qUtf8Printable(testo));
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3)
        return Errore("uso: velto_nota_pdf <sorgente.html> <nota.pdf>");
    // Fonts need a GUI application; nothing is shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication applicazione(argc, argv);
    const QString nomeSorgente = QString::fromLocal8Bit(argv[1]);
    const QString nomeNota = QString::fromLocal8Bit(argv[2]);

    QFile sorgente(nomeSorgente);
    if (!sorgente.open(QIODevice::ReadOnly))
        return Errore(nomeSorgente + ": " + sorgente.errorString());
    QTextDocument documento;
    documento.setHtml(QString::fromUtf8(sorgente.readAll()));
    if (documento.isEmpty())
        return Errore(nomeSorgente + ": nessun testo");

    QSaveFile nota(nomeNota);
    if (!nota.open(QIODevice::WriteOnly))
        return Errore(nomeNota + ": " + nota.errorString());
    {
        QPdfWriter pdf(&nota);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(8, 8, 8, 8), QPageLayout::Millimeter);
        pdf.setTitle(documento.metaInformation(QTextDocument::DocumentTitle));
        pdf.setCreator("veltoprog");
        documento.print(&pdf);
    }  // the writer ends the PDF here
    if (!nota.commit())
        return Errore(nomeNota + ": " + nota.errorString());
    return 0;
}
