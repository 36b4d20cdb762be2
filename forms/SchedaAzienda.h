#pragma once
// The company sheet of the company and stress windows: name and both offices,
// tax data (first page), employer, safety roles and activity (second page)
// and the six revisions (last page). Each window hands over its own pages
// for the three parts; the sheet lays out its fields there with the same
// names and places in both windows, and tells each page its part.
#include "forms/DatiScheda.h"

#include <QObject>
#include <QString>
#include <array>
#include <memory>
#include <optional>

class PaginaSchedaAzienda;
class PulsanteElenco;
class QGroupBox;
class QLabel;
class QTextEdit;
class QWidget;
class cComuni;
class usrText;

class SchedaAzienda : public QObject {
    Q_OBJECT
public:
    SchedaAzienda(PaginaSchedaAzienda* paginaDati, PaginaSchedaAzienda* paginaAltriDati,
                  PaginaSchedaAzienda* paginaRevisioni, const QString& titoloRevisioni, QObject* parent);
    ~SchedaAzienda() override;

    // Lengths and kinds of the sheet's fields.
    void ImpostaCampi();

    // Shows the values; each municipality code also becomes its field's Tag,
    // the code last read.
    void Mostra(const DatiScheda& dati) const;
    // The values shown.
    DatiScheda Dati() const;
    // The revision rows numbered; with `dati`, its revisions shown in them.
    void MostraRevisioni(const std::optional<DatiScheda>& dati) const;
    // The page of the revisions.
    PaginaSchedaAzienda* PaginaRevisioni() const { return paginaRevisioni_; }

    // Every input field of the sheet but the name and the revisions, in one
    // list: the fields whose shown values the windows remember.
    QList<usrText*> Campi() const;
    // The frames of the first page on or off together.
    void AbilitaDati(bool attivi);
    // The municipality of office i (0 registered, 1 operating) from its
    // code: postal code, town and province; the code becomes the field's
    // Tag, the code last read. A code the municipalities lack stays as typed
    // and empties the other three.
    void LeggiComune(int i);
    // The municipalities' list for office i; the choice is read as above.
    void CercaComune(int i);

    // First page.
    QGroupBox* fraDett1; // "Dati legali"
    QGroupBox* fraDett2; // "Sede operativa"
    QGroupBox* fraDett3;
    usrText* txtRaso;
    std::array<usrText*, 2> txtInd{}, txtComuCod{}, txtCap{}, txtCitta{}, txtProv{};
    std::array<PulsanteElenco*, 2> cmdLook{}; // municipality lookups of both offices
    usrText* txtPiva;
    usrText* txtCofi;
    usrText* txtTelFax;
    // Second page.
    QGroupBox* Frame4;
    usrText* txtRapprLegale;
    usrText* txtAttivita;
    QTextEdit* txtDesAttivita;
    usrText* txtRespServPrev;
    usrText* txtMedico;
    usrText* txtRespLavSic;
    // Last page.
    std::array<QLabel*, 6> lblRev{};
    std::array<usrText*, 6> txtDesRev{}, txtDataRev{};

private:
    std::unique_ptr<cComuni> comune_;
    PaginaSchedaAzienda* paginaRevisioni_;
};
