/*
 * Carries one site-document request from the caller to a saved file and tells the user how it
 * ended. ImpostaCantiere has to supply the site, principal and company before the build; Prepara
 * adds the current module and clears the outcome flags. Genera hands the request to
 * GeneraDocumentoCantiere with this window as the reporter, and FileScelto records the save. When
 * the dialog finishes, Chiusa reads the flags to decide whether to say that no document was made.
 */
#include "sitedocs/finestre/frmGeneraDoc.h"

#include "core/Globali.h"
#include "core/modAvvio.h"
#include "platform/settings/settings.h"
#include "platform/ui/dialoghi.h"

#include <QDir>
#include <QFileInfo>
#include <QProgressBar>

namespace ui = platform::ui;

namespace {

const QString Sezione = QStringLiteral("OpzioniDati");
const QString Chiave = QStringLiteral("DirDoc");

} // namespace

frmGeneraDoc::frmGeneraDoc(QWidget* parent) : FinestraGenerazione(parent)
{
    setObjectName(QStringLiteral("frmGeneraDoc"));
    // Every way of closing the window ends in finished, once.
    connect(this, &QDialog::finished, this, &frmGeneraDoc::Chiusa);
}

void frmGeneraDoc::ImpostaCantiere(qint32 CantCod, qint32 ImprPrinc, qint32 ImprCod, bool ElencoDuvri)
{
    richiesta_.cantiere = CantCod;
    richiesta_.principale = ImprPrinc;
    richiesta_.impresa = ImprCod;
    richiesta_.elencoDuvri = ElencoDuvri;
}

void frmGeneraDoc::Prepara()
{
    richiesta_.modulo = ModuloCorrente;
    // Without this reset, Chiusa would judge the new build by the outcome of an earlier one.
    costruito_ = errore_ = salvato_ = false;
}

std::unique_ptr<documents::DocumentoCostruito> frmGeneraDoc::Genera()
{
    auto documento = sitedocs::GeneraDocumentoCantiere(richiesta_, documents::CartellaBin(), *this);
    costruito_ = documento != nullptr;
    // The bar is filled even when the result is null, so a full bar does not mean success;
    // costruito_ does.
    ImpostaAvanzamento(ProgressBar->maximum());
    return documento;
}

void frmGeneraDoc::MostraErrore(int codice, const QString& messaggio)
{
    // Lets Chiusa tell a build that failed and was reported from one that was given up.
    errore_ = true;
    FinestraGenerazione::MostraErrore(codice, messaggio);
}

QString frmGeneraDoc::NomeProposto() const
{
    // Module 12 belongs to a contractor: with impresa 7 and cantiere 3 it passes 7, while the
    // other modules pass 3.
    return sitedocs::NomeProposto(richiesta_.modulo, richiesta_.modulo == 12 ? richiesta_.impresa : richiesta_.cantiere);
}

QString frmGeneraDoc::CartellaIniziale()
{
    QString cartella = platform::settings::GetSetting(RadiceImpostazioni, Sezione, Chiave).trimmed();
    if (cartella.isEmpty()) {
        cartella = QDir(modAvvio::CartellaProgramma()).filePath(QStringLiteral("Documenti"));
        // Stored before the folder is created; the home fallback below is not stored, so a later
        // call tries this folder again.
        platform::settings::SaveSetting(RadiceImpostazioni, Sezione, Chiave, cartella);
    }
    // A folder that cannot be made (read-only program folder, a removed
    // disk) leaves the user where files are always at hand.
    if (!QDir().mkpath(cartella))
        return QDir::homePath();
    return cartella;
}

void frmGeneraDoc::FileScelto(const QString& file)
{
    salvato_ = true;
    platform::settings::SaveSetting(RadiceImpostazioni, Sezione, Chiave, QFileInfo(file).absolutePath());
    ui::MsgBox(QStringLiteral("Elaborazione terminata. \r\nDocumento Word correttamente compilato."),
               ui::vbOKOnly | ui::vbInformation, ui::TitoloApplicazione);
}

void frmGeneraDoc::Chiusa()
{
    // A failed build has already said so in its report.
    if (salvato_ || (!costruito_ && errore_))
        return;
    ui::MsgBox(QStringLiteral("Elaborazione annullata. \r\nIl documento Word non è stato generato."),
               ui::vbOKOnly | ui::vbExclamation, ui::TitoloApplicazione);
}
