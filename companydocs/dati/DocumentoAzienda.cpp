/*
 * Turns a module number and a company into a document. A constant table gives a module its main
 * template, file-name prefix and progress maximum, and the proposed name, the builder and the
 * generation all look their module up there. GeneraDocumento turns away a module without a row,
 * then makes a local Documento and hands Costruisci the row's maximum and a callback that fills
 * the chapters. The page header is a separate step, which reads the latest revision of the same
 * company and module.
 */
#include "companydocs/dati/DocumentoAzienda.h"

#include "company/dati/cAziende.h"
#include "companydocs/dati/Capitoli.h"
#include "core/Globali.h"
#include "core/modFunzioni.h"

#include <QDate>
#include <QDir>

namespace companydocs {

namespace {

constexpr ModelloModulo Modelli[] = {
    {1, "princ.dat", "Rischio_Master_", 14},
    {3, "princ.dat", "Rischio_Chim_", 13},
    {4, "princ.dat", "Rischio_Rum_", 13},
    {5, "princ.dat", "Rischio_Vibra_", 14},
    {6, "princn.dat", "Rischio_MMC_NIOSH_", 10},
    {7, "princ.dat", "Rischio_VDT_", 11},
    {8, "princ.dat", "Rischio_Inc_", 14},
    {9, "princ.dat", "PianoGestEmerg_", 10},
    {19, "princs.dat", "Rischio_MMC_SNOOK_", 10},
    {20, "princo.dat", "Rischio_MMC_OCRA_", 10},
    {22, "princ.dat", "DVR_stress_", 10},
};

} // namespace

const ModelloModulo* ImpostaModello(int modulo)
{
    for (const ModelloModulo& m : Modelli)
        if (m.modulo == modulo)
            return &m;
    return nullptr;
}

QString NomeProposto(int modulo, qint32 dittaCod)
{
    // Company 12 in module 22 gives "DVR_stress_00012.docx"; a module without a row loses the
    // prefix and gives "00012.docx". Five digits is a minimum width, so a longer code is written
    // whole.
    const ModelloModulo* m = ImpostaModello(modulo);
    return QString::fromUtf8(m ? m->prefissoFile : "") + QStringLiteral("%1").arg(dittaCod, 5, 10, QChar(u'0')) +
           QStringLiteral(".docx");
}

// The template name is needed before the members exist, hence the lookup inside the base
// initializer; its fallback keeps an unknown module from dereferencing nullptr. The company is
// held by reference and must outlive the builder.
Documento::Documento(const cAziende& azienda, int modulo, const QString& cartellaModelli, Rapporto& rapporto)
    : Costruttore(cartellaModelli,
                  QString::fromUtf8(ImpostaModello(modulo) ? ImpostaModello(modulo)->nomeModello : "princ.dat"),
                  rapporto, &TabelleNominate),
      azienda_(azienda), modulo_(modulo)
{
}

qint32 Documento::Ditta() const { return azienda_.DittaCod; }

void Documento::CompilaIntestazione()
{
    platform::db::Recordset rs = Leggi(QStringLiteral("SELECT TOP 1 ReviNum, ReviData FROM Revisioni_Tavro "
                                                      "WHERE ReviDittaCod = ? AND ReviModulo = ? ORDER BY ReviNum DESC"),
                                       {Ditta(), modulo_});
    Sostituzioni coppie{{QStringLiteral("<vv_NomeAzienda>"), azienda_.DittaRaso}};
    if (!rs.Eof()) {
        const qint64 numero = qint64(modFunzioni::ValoreVal(rs.Fields(QStringLiteral("ReviNum"))));
        const QVariant data = rs.Fields(QStringLiteral("ReviData"));
        // A null or invalid date still yields a pair, with empty text, so "<ReviD>" is blanked
        // whenever a revision exists.
        const QDate giorno = data.isNull() ? QDate() : data.toDate();
        coppie << QPair<QString, QString>{QStringLiteral("<ReviN>"), QStringLiteral("%1").arg(numero, 2, 10, QChar(u'0'))}
               << QPair<QString, QString>{QStringLiteral("<ReviD>"),
                                          giorno.isValid() ? giorno.toString(QStringLiteral("dd.MM.yy")) : QString()};
    }
    SostituisciInIntestazione(QStringLiteral("book_Indice"), coppie);
}

std::unique_ptr<DocumentoCostruito> GeneraDocumento(const cAziende& azienda, int modulo, const QString& cartellaBin,
                                                    Rapporto& rapporto)
{
    const ModelloModulo* m = ImpostaModello(modulo);
    if (!m) {
        rapporto.MostraErrore(ErrModelloPrincipale, TestoErrore(ErrModelloPrincipale));
        return nullptr;
    }
    Documento doc(azienda, modulo, CartellaModelli(cartellaBin, modulo), rapporto);
    return Costruisci(doc, m->massimo, [&doc] { CompilaCapitoli(doc); });
}

} // namespace companydocs
