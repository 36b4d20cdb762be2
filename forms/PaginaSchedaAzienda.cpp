/*
 * Adapts one tab of the company sheet to the page interface of its window: most answers depend on
 * the part kept in parte_, while the fields stay with the sheet. ImpostaScheda must run before any
 * method that reads a field, because scheda_ starts null and is used unchecked. On the revisions
 * part Registra hands the save to the window, and DopoRegistra then shows the stored rows again.
 */
#include "forms/PaginaSchedaAzienda.h"

#include "forms/SchedaAzienda.h"
#include "forms/usrText.h"

PaginaSchedaAzienda::PaginaSchedaAzienda(IOspitePagina* ospite, QWidget* parent) : PaginaFinestra(parent, ospite) {}

void PaginaSchedaAzienda::ImpostaScheda(const SchedaAzienda* scheda, Parte parte)
{
    scheda_ = scheda;
    parte_ = parte;
}

void PaginaSchedaAzienda::ImpostaRevisioni(Registrati registrati, ControlloRevisioni controllo)
{
    registrati_ = std::move(registrati);
    controllo_ = std::move(controllo);
}

bool PaginaSchedaAzienda::ControllaRevisioni() const
{
    QStringList descrizioni, date;
    for (size_t i = 0; i < 6; ++i) {
        descrizioni << scheda_->txtDesRev[i]->text();
        date << scheda_->txtDataRev[i]->text();
    }
    // With no check installed the rows are accepted. Index i of both lists is the same revision
    // row.
    return !controllo_ || controllo_(descrizioni, date);
}

std::optional<PaginaFinestra::TastiRiga> PaginaSchedaAzienda::TastiRigaRecord() const
{
    if (parte_ != Parte::Revisioni) return std::nullopt;
    return TastiRiga{.salva = true, .elimina = false};
}

bool PaginaSchedaAzienda::Entra()
{
    if (parte_ != Parte::Revisioni) return true;
    MostraRevisioni();
    // Right of the rows.
    Ospite()->PosaTastiDettaglio(10650, 450);
    return true;
}

// Without a source, or when it has no values yet, the sheet gets nullopt: it numbers the rows and
// leaves their text alone.
void PaginaSchedaAzienda::MostraRevisioni() { scheda_->MostraRevisioni(registrati_ ? registrati_() : std::nullopt); }

usrText* PaginaSchedaAzienda::PrimoCampo() const
{
    switch (parte_) {
    case Parte::Dati: return scheda_->txtRaso;
    case Parte::Revisioni: return scheda_->txtDesRev[0];
    default: return nullptr;
    }
}

bool PaginaSchedaAzienda::Controlla() const
{
    switch (parte_) {
    case Parte::Dati: return !scheda_->txtRaso->text().trimmed().isEmpty();
    case Parte::Revisioni: return ControllaRevisioni();
    default: return true;
    }
}

// The other parts answer true without storing anything.
bool PaginaSchedaAzienda::Registra() { return parte_ != Parte::Revisioni || Ospite()->RegistraRecord(); }

void PaginaSchedaAzienda::DopoRegistra(int)
{
    if (parte_ == Parte::Revisioni) MostraRevisioni();
}

void PaginaSchedaAzienda::Fuoco()
{
    usrText* campo = parte_ == Parte::Dati        ? scheda_->txtRaso
                     : parte_ == Parte::AltriDati ? scheda_->txtRapprLegale
                                                  : nullptr;
    if (campo && campo->isEnabled()) campo->SetFocus();
}
