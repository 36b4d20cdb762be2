#pragma once
// One work-related stress questionnaire: 19 questions answered "Si" or "No",
// a reference and a date. Opened modally by the stress window, which sets
// DittaCod, GrupId and QuestId (0 for a new questionnaire) before showing it.
// The save stores the questionnaire and recounts its group in one transaction.
#include "ergonomics/dati/IQuestionario.h"
#include "ergonomics/dati/cQuestionari.h"

#include "forms/DialogoFinestra.h"

#include <QDialog>
#include <array>
#include <memory>

class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class usrText;

class frmQuestionario : public DialogoFinestra, public IQuestionario {
    Q_OBJECT
    Q_PROPERTY(qint32 QuestId MEMBER QuestId)
    Q_PROPERTY(qint32 DittaCod MEMBER DittaCod)
    Q_PROPERTY(qint32 GrupId MEMBER GrupId)

public:
    static constexpr int NumeroDomande = cQuestionari::NumeroDomande;
    // The text of question i (1 to 19).
    static QString Domanda(int i);

    explicit frmQuestionario(QWidget* parent = nullptr);
    ~frmQuestionario() override;

    qint32 QuestId = 0;
    qint32 DittaCod = 0;
    qint32 GrupId = 0;
    void ImpostaQuestionario(qint32 ditta, qint32 gruppo, qint32 questionario) override
    {
        DittaCod = ditta;
        GrupId = gruppo;
        QuestId = questionario;
    }

    // Position, record object, every answer "Si", fields, then the stored
    // questionnaire. Runs once, when the window is first shown.
    Q_INVOKABLE void Form_Load() override;
    Q_INVOKABLE void SetCampi();

    usrText* txtMansione;
    usrText* txtData;
    // Control arrays, indexes 1 to 19 (0 unused).
    std::array<QFrame*, NumeroDomande + 1> fradom{};
    std::array<QRadioButton*, NumeroDomande + 1> optSi{};
    std::array<QRadioButton*, NumeroDomande + 1> optNo{};
    QPushButton* cmdRegistra;
    QPushButton* cmdUscita;

    cQuestionari& Questionario() { return *questionario_; }

public slots:
    void cmdRegistra_Click();
    void cmdUscita_Click();

protected:
private:
    void CaricaQuestionario();
    bool ControllaRisposte();
    void RegistraRisposte();
    // Stores the questionnaire and recounts its group; false when anything
    // failed, and then nothing of it is kept.
    bool SalvaInTransazione();

    std::unique_ptr<cQuestionari> questionario_;
    bool caricata_ = false;
};
