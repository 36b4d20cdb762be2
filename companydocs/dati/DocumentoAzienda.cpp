#include "companydocs/dati/DocumentoAzienda.h"

#include "company/dati/cAziende.h"
#include "companydocs/dati/Capitoli.h"
#include "core/Globali.h"
#include "core/modFunzioni.h"
#include "platform/errore.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryFile>

namespace wp = platform::wordproc;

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

// A file error as the program numbers it (path/file access).
constexpr long ErrAccessoFile = 75;

} // namespace

QString TestoErrore(int codice, long numero, const QString& descrizione)
{
    const QString dettaglio = QStringLiteral("\r\r") + QString::number(numero) + u' ' + descrizione;
    switch (codice) {
    case ErrModelloPrincipale:
        return QStringLiteral("Il documento non potrà essere generato, impossibile trovare il modello principale o "
                              "secondario.");
    case ErrModelloSecondario:
        return QStringLiteral("Il documento non verrà generato interamente, impossibile trovare il modello secondario.");
    case ErrInizializzazione:
        return QStringLiteral("Il documento non potrà essere generato, errore in fase di inizializzazione.") + dettaglio;
    default:
        return QStringLiteral("Errore in fase di compilazione/stampa documento.") + dettaglio;
    }
}

const ModelloModulo* ImpostaModello(int modulo)
{
    for (const ModelloModulo& m : Modelli)
        if (m.modulo == modulo)
            return &m;
    return nullptr;
}

QString CartellaModelli(const QString& cartellaBin, int modulo)
{
    return QDir(cartellaBin).filePath(QStringLiteral("%1").arg(modulo, 2, 10, QChar(u'0'))) + u'/';
}

QString CartellaBin() { return QDir::cleanPath(DirDati + QStringLiteral("../Bin")); }

QString NomeProposto(int modulo, qint32 dittaCod)
{
    const ModelloModulo* m = ImpostaModello(modulo);
    return QString::fromUtf8(m ? m->prefissoFile : "") + QStringLiteral("%1").arg(dittaCod, 5, 10, QChar(u'0')) +
           QStringLiteral(".docx");
}

// ---- Documento ---------------------------------------------------------------

Documento::Documento(const cAziende& azienda, int modulo, const QString& cartellaModelli, Rapporto& rapporto)
    : azienda_(azienda), modulo_(modulo), cartella_(cartellaModelli), rapporto_(rapporto),
      word_(std::make_unique<wp::Application>())
{
    const ModelloModulo* m = ImpostaModello(modulo);
    nomeModello_ = QString::fromUtf8(m ? m->nomeModello : "princ.dat");
}

Documento::~Documento()
{
    if (word_)
        word_->Quit(wp::wdDoNotSaveChanges);
}

void Documento::ApriModello() { word_->Documents().Open(cartella_ + nomeModello_, true); }

qint32 Documento::Ditta() const { return azienda_.DittaCod; }

void Documento::Eventi()
{
    if (rapporto_.Annullato())
        throw Annullamento{};
}

bool Documento::EsisteModello(const QString& nome, bool secondario)
{
    if (modFunzioni::EsisteFile(cartella_ + nome))
        return true;
    const int codice = secondario ? ErrModelloSecondario : ErrModelloPrincipale;
    rapporto_.MostraErrore(codice, TestoErrore(codice));
    return false;
}

platform::db::Recordset Documento::Leggi(const QString& sql, const QVariantList& parametri) const
{
    if (!ConnessioneDati || !ConnessioneDati->IsOpen())
        throw platform::Errore(platform::db::ErrOggettoChiuso, QStringLiteral("Il database non è aperto."));
    return ConnessioneDati->Execute(sql, parametri);
}

QString Documento::Testo(const QVariant& valore) { return modFunzioni::NullAStringa(valore); }

wp::Document Documento::Attivo() const { return word_->ActiveDocument(); }
wp::Document Documento::Principale() const { return word_->Documents(nomeModello_); }
wp::Selection Documento::Selezione() const { return word_->Selection(); }

void Documento::SostituisciVariabili(const Sostituzioni& coppie)
{
    wp::Find trova = word_->Selection().Find();
    trova.ClearFormatting();
    trova.SetForward(true);
    trova.SetWrap(wp::wdFindContinue);
    trova.ExecuteAll(coppie);
}

void Documento::ScriviCella(int tabella, int riga, int colonna, const QString& testo)
{
    Attivo().Tables(tabella).Cell(riga, colonna).Range().SetText(testo);
}

void Documento::TestoDopoSegnalibro(const QString& segnalibro, const QString& testo)
{
    Attivo().Bookmarks(segnalibro).Range().InsertAfter(testo);
}

bool Documento::ApriScheda(const QString& nome)
{
    if (!EsisteModello(nome, true))
        return false;
    word_->Documents().Open(cartella_ + nome);
    return true;
}

void Documento::InserisciScheda(const QString& segnalibro, int modo)
{
    wp::Document scheda = word_->ActiveDocument();
    if (scheda.Name().compare(nomeModello_, Qt::CaseInsensitive) == 0)
        throw platform::Errore(wp::ErrComandoNonRiuscito, QStringLiteral("Nessuna scheda aperta da inserire."));
    scheda.Range().Cut();
    scheda.Close(wp::wdDoNotSaveChanges);
    wp::Document principale = Principale();
    principale.Activate();
    principale.Bookmarks(segnalibro).Select();
    wp::Selection sel = word_->Selection();
    if (modo & RigaSopra)
        sel.MoveUp(wp::wdLine, 1, wp::wdMove);
    sel.Paste();
    if (modo & InterruzionePagina)
        sel.InsertBreak();
}

bool Documento::InserisciFile(const QString& nome)
{
    if (!EsisteModello(nome, true))
        return false;
    word_->Selection().InsertFile(cartella_ + nome);
    return true;
}

void Documento::AggiornaIndice() { Principale().TablesOfContents(1).Update(); }

void Documento::CompilaIntestazione()
{
    platform::db::Recordset rs = Leggi(QStringLiteral("SELECT TOP 1 ReviNum, ReviData FROM Revisioni_Tavro "
                                                      "WHERE ReviDittaCod = ? AND ReviModulo = ? ORDER BY ReviNum DESC"),
                                       {Ditta(), modulo_});
    wp::Document principale = Principale();
    principale.Bookmarks(QStringLiteral("book_Indice")).Select();
    wp::View vista = principale.ActiveWindow().View();
    vista.SetSeekView(wp::wdSeekCurrentPageHeader);
    Sostituzioni coppie{{QStringLiteral("<vv_NomeAzienda>"), azienda_.DittaRaso}};
    if (!rs.Eof()) {
        const qint64 numero = qint64(modFunzioni::ValoreVal(rs.Fields(QStringLiteral("ReviNum"))));
        const QVariant data = rs.Fields(QStringLiteral("ReviData"));
        const QDate giorno = data.isNull() ? QDate() : data.toDate();
        coppie << QPair<QString, QString>{QStringLiteral("<ReviN>"), QStringLiteral("%1").arg(numero, 2, 10, QChar(u'0'))}
               << QPair<QString, QString>{QStringLiteral("<ReviD>"),
                                          giorno.isValid() ? giorno.toString(QStringLiteral("dd.MM.yy")) : QString()};
    }
    SostituisciVariabili(coppie);
    vista.SetSeekView(wp::wdSeekMainDocument);
}

void Documento::SalvaCopia(const QString& file) { Principale().SaveAs(file); }

// ---- Elenco ------------------------------------------------------------------

void Elenco::Riga(const QStringList& celle)
{
    ++righe_;
    wp::Table t = doc_.Attivo().Tables(tabella_);
    if (righe_ == 1)
        t.SetRowTexts(intestazioni_ + 1, celle);
    else
        t.AddRowWithTexts(celle);
    doc_.Eventi();
}

// ---- DocumentoCostruito ------------------------------------------------------

DocumentoCostruito::DocumentoCostruito(std::unique_ptr<QTemporaryFile> file) : file_(std::move(file)) {}
DocumentoCostruito::~DocumentoCostruito() = default;

QString DocumentoCostruito::Percorso() const { return file_->fileName(); }

void DocumentoCostruito::SalvaCome(const QString& file) const
{
    QFile origine(file_->fileName());
    if (!origine.open(QIODevice::ReadOnly))
        throw platform::Errore(ErrAccessoFile, origine.errorString());
    const QByteArray dati = origine.readAll();
    QSaveFile uscita(file);
    if (!uscita.open(QIODevice::WriteOnly) || uscita.write(dati) != dati.size() || !uscita.commit())
        throw platform::Errore(ErrAccessoFile, QStringLiteral("Impossibile scrivere il file %1: %2")
                                                   .arg(QDir::toNativeSeparators(file), uscita.errorString()));
}

// ---- the build ---------------------------------------------------------------

std::unique_ptr<DocumentoCostruito> GeneraDocumento(const cAziende& azienda, int modulo, const QString& cartellaBin,
                                                    Rapporto& rapporto)
{
    const ModelloModulo* m = ImpostaModello(modulo);
    const QString cartella = CartellaModelli(cartellaBin, modulo);
    if (m)
        rapporto.ImpostaMassimo(m->massimo);
    if (!m || !modFunzioni::EsisteFile(cartella + QString::fromUtf8(m->nomeModello))) {
        rapporto.MostraErrore(ErrModelloPrincipale, TestoErrore(ErrModelloPrincipale));
        return nullptr;
    }
    rapporto.ScriviLog(QStringLiteral(" Fase di inizializzazione documento ....."), true);
    std::unique_ptr<Documento> doc;
    try {
        doc = std::make_unique<Documento>(azienda, modulo, cartella, rapporto);
    } catch (const platform::Errore& e) {
        rapporto.MostraErrore(ErrInizializzazione, TestoErrore(ErrInizializzazione, e.Number(), e.Description()));
        return nullptr;
    } catch (const std::exception& e) {
        rapporto.MostraErrore(ErrInizializzazione, TestoErrore(ErrInizializzazione, 0, QString::fromLocal8Bit(e.what())));
        return nullptr;
    }
    try {
        rapporto.ScriviLog(QStringLiteral(" Apertura del modello ....."), true);
        doc->ApriModello();
        rapporto.ImpostaAvanzamento(2);
        CompilaCapitoli(*doc);
        auto file = std::make_unique<QTemporaryFile>(QDir::temp().filePath(QStringLiteral("tavro_documento_XXXXXX.docx")));
        if (!file->open())
            throw platform::Errore(ErrAccessoFile, file->errorString());
        file->close();
        doc->SalvaCopia(file->fileName());
        rapporto.ScriviLog(QStringLiteral(" .....Compilazione terminata"), true);
        return std::make_unique<DocumentoCostruito>(std::move(file));
    } catch (const Annullamento&) {
        return nullptr;
    } catch (const platform::Errore& e) {
        rapporto.MostraErrore(ErrCompilazione, TestoErrore(ErrCompilazione, e.Number(), e.Description()));
    } catch (const std::exception& e) {
        rapporto.MostraErrore(ErrCompilazione, TestoErrore(ErrCompilazione, 0, QString::fromLocal8Bit(e.what())));
    }
    return nullptr;
}

} // namespace companydocs
