#pragma once
// The site document window: builds the current module's site document for
// the site and principal contractor its caller set (properties "CantCod",
// "ImprPrinc", "ImprCod", "ElencoDuvri"); the log, the states and the save
// are those of every document window (FinestraGenerazione). The save dialog
// starts in the folder "DirDoc" of the settings (the program's "Documenti"
// the first time) and remembers the folder of the file saved.
#include "companydocs/dati/FinestraGenerazione.h"
#include "sitedocs/dati/DocumentoCantiere.h"

class frmGeneraDoc : public FinestraGenerazione {
    Q_OBJECT
public:
    explicit frmGeneraDoc(QWidget* parent = nullptr);

protected:
    void Prepara() override;
    std::unique_ptr<companydocs::DocumentoCostruito> Genera() override;
    QString NomeProposto() const override;
    QString CartellaIniziale() override;
    void FileScelto(const QString& file) override;

private:
    sitedocs::Richiesta richiesta_;
};
