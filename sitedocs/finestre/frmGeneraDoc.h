#pragma once
// The site document window: builds the current module's site document for
// the site and principal contractor its caller hands over
// (IDocumentoCantiere); the log, the states and the save
// are those of every document window (FinestraGenerazione). The save dialog
// starts in the folder "DirDoc" of the settings (the program's "Documenti"
// the first time), created when missing, and remembers the folder of the
// file saved. A save ends with the message that the document is done; a
// window closed with no file saved says that no document was made.
#include "documents/finestre/FinestraGenerazione.h"
#include "sitedocs/dati/DocumentoCantiere.h"
#include "sitedocs/dati/IDocumentoCantiere.h"

class frmGeneraDoc : public FinestraGenerazione, public IDocumentoCantiere {
    Q_OBJECT
public:
    explicit frmGeneraDoc(QWidget* parent = nullptr);

    void ImpostaCantiere(qint32 CantCod, qint32 ImprPrinc, qint32 ImprCod, bool ElencoDuvri) override;

    void MostraErrore(int codice, const QString& messaggio) override;

protected:
    void Prepara() override;
    std::unique_ptr<documents::DocumentoCostruito> Genera() override;
    QString NomeProposto() const override;
    QString CartellaIniziale() override;
    void FileScelto(const QString& file) override;

private:
    void Chiusa();

    sitedocs::Richiesta richiesta_;
    bool costruito_ = false;
    bool errore_ = false; // a failure was reported during the build
    bool salvato_ = false;
};
