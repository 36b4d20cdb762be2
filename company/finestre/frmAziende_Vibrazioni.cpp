// The company window's vibration-source page (tab 5).
#include "company/finestre/frmAziende_Vibrazioni.h"

#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/cRecord.h"
#include "core/modFunzioni.h"
#include "exposure/dati/cSorgVibra.h"
#include "exposure/dati/cTipoSorgVibra.h"
#include "forms/ControlliScheda.h"
#include "forms/frmSceltaGriglia.h"
#include "forms/modTextEditBox.h"
#include "forms/usrText.h"
#include "platform/regional/regional.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QTableView>

using namespace ControlliScheda;
using modFunzioni::Px;
using platform::regional::NumeroATesto;

PaginaVibrazioni::PaginaVibrazioni(QWidget* parent)
    : PaginaDettaglio(parent), sorgente_(std::make_unique<cSorgVibra>()), tipo_(std::make_unique<cTipoSorgVibra>())
{
    RiempiScheda(this, parent);
    GridSovi = ControlliScheda::Griglia("GridSovi", this, 90, 90, 12850, 3000);
    GridSovi->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The values show zeros as dashes.
    QVector<FormatoColonna> formati(7);
    for (int c = 3; c <= 6; ++c) formati[c] = {1, QStringLiteral("0.00;;\\---"), 1};
    Formati(GridSovi)->ImpostaFormati(formati);
    fraVibra = Riquadro("fraVibra", QString(), this, 90, 3200, 12850, 2600);
    txtSoviId = ControlliScheda::CampoNascosto(QStringLiteral("txtSoviId"), fraVibra);
    txtTiviId = ControlliScheda::CampoNascosto(QStringLiteral("txtTiviId"), fraVibra);
    // The type beside the description.
    Etichetta(QStringLiteral("Descrizione"), fraVibra, 120, 250, 1300);
    txtSoviDes = Campo(QStringLiteral("txtSoviDes"), fraVibra, 1450, 250, 5000);
    Etichetta(QStringLiteral("Tipologia"), fraVibra, 6600, 250, 900);
    lblTiviDes = Valore("lblTiviDes", fraVibra, 7550, 250, 3800);
    // Each system: the origin of its values, their description and figures.
    const char* const sistemi[] = {"Mano-Braccio", "Corpo Intero"};
    const char* const valoreAw[] = {"A(w)sum", "A(w)max"};
    for (int i = 0; i < 2; ++i) {
        const int top = 800 + i * 800;
        const size_t k = size_t(i);
        Etichetta(QString::fromLatin1(sistemi[i]), fraVibra, 120, top, 1300);
        txtDesVal[k] = Campo(Indice("txtDesVal", i), fraVibra, 3550, top, 1900);
        txtAwx[k] = Campo(Indice("txtAwx", i), fraVibra, 5550, top, 900);
        txtAwy[k] = Campo(Indice("txtAwy", i), fraVibra, 6550, top, 900);
        txtAwz[k] = Campo(Indice("txtAwz", i), fraVibra, 7550, top, 900);
        txtAw[k] = Campo(Indice("txtAw", i), fraVibra, 8550, top, 900);
        txtAbP[k] = Campo(Indice("txtAbP", i), fraVibra, 9550, top, 900);
        Etichetta(QStringLiteral("Valore proveniente da"), fraVibra, 1450, top - 270, 2050);
        cboAw[k] = new QComboBox(fraVibra);
        cboAw[k]->setObjectName(QStringLiteral("cboAw(%1)").arg(i));
        cboAw[k]->addItems({QStringLiteral("Costruttore"), QStringLiteral("Misurazioni"), QStringLiteral("Altro")});
        cboAw[k]->setCurrentIndex(-1);
        // Display only: the values change in the vibration-source window.
        cboAw[k]->setEnabled(false);
        Geo(cboAw[k], 1450, top, 2000, 300);
        Etichetta(QStringLiteral("Descrizione"), fraVibra, 3550, top - 270, 1900);
        Etichetta(QStringLiteral("Awx"), fraVibra, 5550, top - 270, 900);
        Etichetta(QStringLiteral("Awy"), fraVibra, 6550, top - 270, 900);
        Etichetta(QStringLiteral("Awz"), fraVibra, 7550, top - 270, 900);
        Etichetta(QString::fromLatin1(valoreAw[i]), fraVibra, 8550, top - 270, 900);
        Etichetta(QStringLiteral("AbP"), fraVibra, 9550, top - 270, 900);
    }
}

PaginaVibrazioni::~PaginaVibrazioni() = default;

void PaginaVibrazioni::ImpostaCampi()
{
    const auto imposta = [](usrText* campo, int lunghezza, int preset, int decimali = 0) {
        modTextEditBox::Campo c;
        c.lunghezzaMax = lunghezza;
        c.gesData = preset;
        c.formato = 0;
        c.decimali = decimali;
        c.sfondo = modTextEditBox::GrigioSolaLettura;
        modTextEditBox::ImpostaCampo(*campo, c);
    };
    const int decimale = modTextEditBox::PresetDecimaleVirgola;
    imposta(txtSoviDes, 100, modTextEditBox::PresetTesto);
    for (size_t i = 0; i < 2; ++i) {
        imposta(txtDesVal[i], 100, modTextEditBox::PresetTesto);
        imposta(txtAwx[i], 5, decimale, 1);
        for (usrText* t : {txtAwy[i], txtAwz[i], txtAw[i], txtAbP[i]}) imposta(t, 5, decimale);
    }
    ImpostaColonne(GridSovi, {{"SoviId", "Codice", 800}, {"TiviDes", "Tipologia ", 3000}, {"SoviDes", "Marca - modello", 4600}, {"SoviAwMb", "A(w)sum", 1000}, {"SoviAwCi", "A(w)max", 1000}, {"SoviAbpMb", "Abp MB", 1000}, {"SoviAbpCi", "Abp CI", 1000}});
}

cRecord* PaginaVibrazioni::Record() const { return sorgente_.get(); }

void PaginaVibrazioni::Mostra()
{
    cSorgVibra& s = *sorgente_;
    s.Leggi(txtSoviId->text(), 0);
    txtSoviId->LetText(QString::number(s.SoviId));
    txtSoviDes->LetText(s.SoviDes);
    txtTiviId->LetText(QString::number(s.SoviTiviId));
    tipo_->Leggi(txtTiviId->text(), 0);
    txtTiviId->LetText(QString::number(tipo_->TiviId));
    lblTiviDes->setText(tipo_->TiviDes);
    for (int i = 0; i < 2; ++i) {
        const size_t k = size_t(i);
        cboAw[k]->setCurrentIndex(cSorgVibra::IndProvenienza(s.SoviTipoAw(i)));
        txtDesVal[k]->LetText(s.SoviDesVal(i));
        txtAwx[k]->LetText(NumeroATesto(s.SoviAwx(i)));
        txtAwy[k]->LetText(NumeroATesto(s.SoviAwy(i)));
        txtAwz[k]->LetText(NumeroATesto(s.SoviAwz(i)));
        txtAw[k]->LetText(NumeroATesto(s.SoviAw(i)));
        txtAbP[k]->LetText(NumeroATesto(s.SoviAbP(i)));
    }
}

void PaginaVibrazioni::Carica(qint64 ditta)
{
    const QString sql = QStringLiteral("Select SoviId, TiviDes, SoviDes, SoviAwMb, SoviAwCi, SoviAbpMb, SoviAbpCi  FROM "
                                       "SorgentiVibrazioni LEFT JOIN Tipologie_Sorg_Vibra ON "
                                       " SorgentiVibrazioni.SoviTiviId = Tipologie_Sorg_Vibra.TiviId "
                                       " Where SoviDittaCod = ") +
                        QString::number(ditta) + QStringLiteral(" Order by SoviId ");
    ModClassi::CaricaGriglia(GridSovi, sql, 0);
    // The rows to delete are chosen again after every reload.
    GridSovi->clearSelection();
    emit GrigliaCaricata();
}

void PaginaVibrazioni::Pulisci()
{
    for (QComboBox* c : cboAw) c->setCurrentIndex(-1);
    lblTiviDes->clear();
    PaginaDettaglio::Pulisci();
}
