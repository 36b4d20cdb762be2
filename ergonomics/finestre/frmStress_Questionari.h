#pragma once
// The stress window's questionnaires tab: the group chosen on the left (the
// groups tab's grid, placed here), its questionnaires on the right, or every
// questionnaire of the company. A questionnaire is filled in its own window.
#include "ergonomics/finestre/frmStress_Pagina.h"

#include <memory>

class PaginaStressGruppi;
class QCheckBox;
class QGroupBox;
class QLabel;
class QTableView;
class cQuestionari;

class PaginaStressQuestionari : public PaginaStress {
    Q_OBJECT
public:
    PaginaStressQuestionari(IOspiteStress& ospite, PaginaStressGruppi& gruppi, QWidget* parent = nullptr);
    ~PaginaStressQuestionari() override;

    // Refused while the company has no group.
    bool Entra() override;
    void Carica() override { GrigliaQuest(); }
    usrText* CampoChiave() const override { return txtQuestId; }
    cRecord* Record() const override;
    void Mostra() override { MostraQuestionario(); }
    // The detail only shows: a questionnaire is deleted from the list.
    void Abilita(bool modifica) override;
    // The values shown emptied too.
    void Pulisci() override;
    // New opens the questionnaire window for the group chosen, which
    // stores it: nothing is saved here.
    bool Nuovo() override;
    bool Registra() override { return true; }
    bool Tutti() const override;

    void chkTuttiQuest_Click();
    void GridQuest_RowColChange();
    void GridQuest_DblClick();

    QLabel* lblGruppo;
    QTableView* GridQuest;
    QLabel* lblTotaleQuest;
    QCheckBox* chkTuttiQuest;
    QGroupBox* fraQuestionario;
    QLabel* lblMansione;
    QLabel* lblData;
    QLabel* lblRispNeg;
    // Hidden key of the current row.
    usrText* txtQuestId;

protected:
    // The group's counts follow.
    int EliminaRiga() override;

private:
    void GrigliaQuest();
    void MostraQuestionario();
    void ApriQuestionario();

    PaginaStressGruppi& gruppi_;
    std::unique_ptr<cQuestionari> questionario_;
};
