#include "sitedocs/finestre/frmGeneraDoc.h"

#include "companydocs/dati/DocumentoAzienda.h"
#include "core/Globali.h"
#include "core/modAvvio.h"
#include "platform/settings/settings.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString Sezione = QStringLiteral("OpzioniDati");
const QString Chiave = QStringLiteral("DirDoc");

} // namespace

frmGeneraDoc::frmGeneraDoc(QWidget* parent) : FinestraGenerazione(parent)
{
    setObjectName(QStringLiteral("frmGeneraDoc"));
}

void frmGeneraDoc::Prepara()
{
    richiesta_.modulo = ModuloCorrente;
    richiesta_.cantiere = property("CantCod").toInt();
    richiesta_.principale = property("ImprPrinc").toInt();
    richiesta_.impresa = property("ImprCod").toInt();
    richiesta_.elencoDuvri = property("ElencoDuvri").toBool();
}

std::unique_ptr<companydocs::DocumentoCostruito> frmGeneraDoc::Genera()
{
    return sitedocs::GeneraDocumentoCantiere(richiesta_, companydocs::CartellaBin(), *this);
}

QString frmGeneraDoc::NomeProposto() const
{
    return sitedocs::NomeProposto(richiesta_.modulo, richiesta_.modulo == 12 ? richiesta_.impresa : richiesta_.cantiere);
}

QString frmGeneraDoc::CartellaIniziale()
{
    QString cartella = platform::settings::GetSetting(RadiceImpostazioni, Sezione, Chiave).trimmed();
    if (cartella.isEmpty()) {
        cartella = QDir(modAvvio::CartellaProgramma()).filePath(QStringLiteral("Documenti"));
        platform::settings::SaveSetting(RadiceImpostazioni, Sezione, Chiave, cartella);
    }
    return cartella;
}

void frmGeneraDoc::FileScelto(const QString& file)
{
    platform::settings::SaveSetting(RadiceImpostazioni, Sezione, Chiave, QFileInfo(file).absolutePath());
}
