#pragma once
// "Copia azienda" / "Copia cantiere": copies a whole company (TipoCopia "D")
// or site ("C") under the next free code. The main window sets TipoCopia
// and shows it modally; it runs at most one copy and then closes.
#include "forms/DialogoFinestra.h"
#include "site/dati/ICopiaDittaCant.h"
#include "siteplan/dati/CopiaDittaCant.h"

#include <array>
#include <memory>

class QLabel;
class QPushButton;
class PulsanteElenco;
class cAziende;
class cCantieri;
class usrText;

class frmCopiaDittaCant : public DialogoFinestra, public ICopiaDittaCant {
    Q_OBJECT
    Q_PROPERTY(QString TipoCopia READ TipoCopia WRITE ImpostaTipoCopia)

public:
    explicit frmCopiaDittaCant(QWidget* parent = nullptr);
    ~frmCopiaDittaCant() override;

    QString TipoCopia() const { return tipoCopia_; }
    // Caption, title and code field of the kind.
    void ImpostaTipoCopia(const QString& tipo) override;

    void Form_Load() override;
    // Read the origin named by the code field and show its name.
    void LeggiAzienda();
    void LeggiCantiere();
    // The copies, with their closing message.
    void CopiaAzienda();
    void CopiaCantiere();

    QLabel* lblTitolo;
    usrText* txtCodice;
    PulsanteElenco* cmdLook;
    QLabel* lblFieldLabel;
    QLabel* lblRaso;
    std::array<QPushButton*, 2> cmdOper{};

public slots:
    void cmdOper_Click(int Index);
    void cmdLook_MouseDown();

private:
    bool Azienda() const { return tipoCopia_ == QLatin1String("D"); }
    void LeggiOrigine();
    qint32 Origine() const;
    void Messaggio(const CopiaDittaCant::Risultato& r, const QString& fatto);

    QString tipoCopia_ = QStringLiteral("C");
    bool caricata_ = false;
    // The code of the origin last read and shown, 0 when none.
    qint32 letta_ = 0;
    std::unique_ptr<cAziende> azienda_;
    std::unique_ptr<cCantieri> cantiere_;
};

QWidget* CreaFrmCopiaDittaCant();
