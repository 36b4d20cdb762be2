/*
 * Holds two steps shared by several windows: one selects the first row of a loaded grid and copies
 * it into the caller's widgets, the other opens a document window bound to the caller's company
 * object.
 */
#include "forms/AzioniAzienda.h"

#include "core/FinestraPrincipale.h"
#include "core/RegistroFinestre.h"
#include "core/modFunzioni.h"
#include "forms/FinestraComune.h"
#include "forms/IDocumentoAzienda.h"
#include "forms/TestoMessaggio.h"
#include "forms/usrText.h"
#include "platform/ui/dialoghi.h"

#include <QAbstractItemModel>
#include <QLabel>
#include <QTableView>

namespace ui = platform::ui;

namespace AzioniAzienda {

// The grid must already have a model, with the key in column 0 and the name in column 1. On false
// the field and label keep their earlier contents.
bool PrimoAmbiente(QTableView* griglia, usrText* txtAmbiId, QLabel* lblAmbi)
{
    QAbstractItemModel* modello = griglia->model();
    if (modello->rowCount() == 0) {
        ui::MsgBox(ModSicurCant::TestoMessaggio(117), ui::vbOKOnly | ui::vbInformation,
                   QStringLiteral("Gestione azienda"));
        return false;
    }
    griglia->setCurrentIndex(modello->index(0, 0));
    txtAmbiId->LetText(QString::number(qint64(modFunzioni::ValoreVal(modello->index(0, 0).data()))));
    lblAmbi->setText(modello->index(0, 1).data().toString());
    return true;
}

// The lambda captures azienda by reference, so the object must still be alive whenever the lambda
// runs.
void GeneraDocumento(cAziende& azienda, const QString& titolo)
{
    FinestraComune::ApriPreparata(
        titolo, RegistroFinestre::NomeInterfaccia(typeid(IDocumentoAzienda)),
        FinestraPrincipale::Come<IDocumentoAzienda>([&azienda](IDocumentoAzienda& d) { d.ImpostaAzienda(azienda); }),
        QStringLiteral("La generazione del documento non è ancora disponibile."));
}

} // namespace AzioniAzienda
