// The interference risk document, the operational safety plan and the
// scaffolding and demolition plans of one fixture site, read back by table
// cell and text; every site module's document from one site; LibreOffice
// opens each.
#include "sitedocs/dati/PianiCantiere.h"

#include "platform/wordproc/wordproc.h"
#include "siteplan/dati/Interferenze.h"
#include "tests/documents/dati/documento_prova.h"
#include "tests/support/database_programma.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace wp = platform::wordproc;
using namespace sitedocs;
using tavro::test::CartellaBinCostruita;
using tavro::test::RapportoProva;

namespace {

class PianiCantiere : public tavro::test::DatabaseProgramma {
protected:
    void SetUp() override
    {
        DatabaseProgramma::SetUp();
        ASSERT_TRUE(QFile::exists(CartellaBinCostruita() + "/10/MO02.dat")) << "modelli non costruiti";
        richiesta.cantiere = 7;
        richiesta.principale = 3;
        Popola();
    }
    void Esegui(const QString& sql, const QVariantList& p = {}) { ConnessioneDati->Execute(sql, p); }
    void Lavoratore(int ditta, const QString& nome, int ps, int pi, int pont = 0, int demo = 0, int principale = 3)
    {
        Esegui("INSERT INTO Lavoratori_Tavro (LavoDittaCod, LavoRaso, LavoMans, LavoPrimoSoccorso, LavoPrevIncendi, "
               "LavoPonteggio, LavoDemolizione) VALUES (?, ?, ?, ?, ?, ?, ?)",
               {ditta, nome, "Mansione " + nome, ps, pi, pont, demo});
        Esegui("INSERT INTO Rel_Lavo_Attr (RelaCodCant, RelaImprPrinc, RelaImprSub, RelaLavoId, RelaAttrId) VALUES "
               "(7, ?, ?, ?, 0)",
               {principale, ditta, ConnessioneDati->UltimoId()});
    }
    void Attrezzatura(int ditta, const QString& des, const QString& ce, const QString& ver)
    {
        Esegui("INSERT INTO Attrezzature_Macchinari (AttrDittaCod, AttrDes, AttrMarchioCE, AttrVerifichePer) VALUES "
               "(?, ?, ?, ?)",
               {ditta, des, ce, ver});
        Esegui("INSERT INTO Rel_Lavo_Attr (RelaCodCant, RelaImprPrinc, RelaImprSub, RelaLavoId, RelaAttrId) VALUES "
               "(7, 3, ?, 0, ?)",
               {ditta, ConnessioneDati->UltimoId()});
    }
    void Attivita(const QString& des, const QString& ini, int impresa, int ponteggio = 0, int principale = 3)
    {
        Esegui("INSERT INTO Attivita_di_cantiere (AttiCantCod, AttiImprPrinc, AttiImprCod, AttiDes, AttiDataIni, "
               "AttiDataFine, AttiPonteggio) VALUES (7, ?, ?, ?, " +
                   ini + ", " + ini + ", ?)",
               {principale, impresa, des, ponteggio});
    }
    // Site (and contract) 7 under principal 3 with the contractors Edil Nord
    // (4), Scavi Sud (5) and the sub-contractors Beta (6) and Alfa (8).
    void Popola()
    {
        Esegui("INSERT INTO Cantieri (CantCod, CantInd, CantCitta, CantProv, CantCommitt, CantDirLavori, "
               "CantDesAttivita, CantDesOpere, CantDesRelaInte, CantDesLavAppalto, CantImpLavori, CantImpLavoriSic, "
               "CantImprPrinc) VALUES (7, 'Via Po 3', 'Asti', 'AT', 'Comune di Asti', 'Ing. Verdi', 'Nuova scuola', "
               "'Struttura in cemento', 'Relazione interferenze', 'Opere murarie', 125000.5, 0, 3)");
        for (auto [cod, raso] : {std::pair{3, "Principale Spa"}, {4, "Edil Nord"}, {5, "Scavi Sud"}, {6, "Beta"},
                                 {8, "Alfa"}})
            Esegui("INSERT INTO Aziende (DittaCod, DittaRaso, DittaInd, DittaCitta, DittaProv, DittaRapprLegale, "
                   "DittaDirTecnico) VALUES (?, ?, ?, 'Asti', 'AT', ?, ?)",
                   {cod, raso, QString("Via ") + raso, QString("Legale ") + raso, QString("Tecnico ") + raso});
        for (int sub : {3, 4, 5, 6, 8})
            Esegui("INSERT INTO Rel_Cantieri_Impr_Sub VALUES (7, 3, ?, ?)", {sub, sub == 3 ? -1 : 0});
        Lavoratore(4, "Rossi", -1, 0, -1);
        Lavoratore(4, "Bianchi", -1, -1, -1);
        Lavoratore(4, "Neri", 0, 0, 0);
        Lavoratore(5, "Alberti", 0, -1, 0, -1);
        Lavoratore(5, "Conti", -1, 0, 0, -1);
        Lavoratore(5, "Fuori", -1, -1, 0, -1, 9); // another principal
        Attrezzatura(4, "Gru", "C", "O");
        Attrezzatura(4, "Betoniera", "S", "");
        Attrezzatura(5, "Escavatore", "N", "X");
        Attivita("Scavo", "#2024-05-02#", 5);
        Attivita("Murature", "#2024-06-11#", 4, -1);
        Attivita("Allestimento", "#2024-05-01#", 4, -1);
        Attivita("Intonaci", "#2024-07-01#", 4);
        Attivita("Altro principale", "#2024-04-01#", 4, -1, 9);
    }
    // The built templates of Bin/10 in `bin`, all but one.
    static bool CopiaBinSenza(const QTemporaryDir& bin, const QString& escluso)
    {
        if (!QDir().mkpath(bin.filePath("10")))
            return false;
        for (const QFileInfo& f : QDir(CartellaBinCostruita() + "/10").entryInfoList(QDir::Files))
            if (f.fileName() != escluso && !QFile::copy(f.filePath(), bin.filePath("10/" + f.fileName())))
                return false;
        return true;
    }
    static QString Cella(wp::Document d, int t, int r, int c) { return d.Tables(t).Cell(r, c).Range().Text(); }
    static QStringList Colonna(wp::Document d, int t, int c, int da)
    {
        QStringList v;
        for (int r = da; r <= d.Tables(t).Rows().Count(); ++r)
            v << Cella(d, t, r, c);
        return v;
    }

    Richiesta richiesta;
    RapportoProva rapporto;
    wp::Application word;
};

TEST_F(PianiCantiere, DuvriDelContratto)
{
    Esegui("INSERT INTO Interferenze (InteCantCod, InteImprPrinc, InteNumero, InteDataIni, InteDataFine, InteAtti, "
           "InteStato, InteComp) VALUES (7, 3, 1, #2024-05-01#, #2024-05-02#, '', 0, 'Compatibili')");
    for (auto [principale, fattore, costo] : {std::tuple{3, "Polveri", 100.5}, {3, "Rumore", 20.0}, {9, "Altro", 1000.0}})
        Esegui("INSERT INTO Fattori_Interferenze (FainCantCod, FainImprPrinc, FainInteId, FainFattore, FainMisure, "
               "FainCosto) VALUES (7, ?, 1, ?, 'Misura', ?)",
               {principale, fattore, costo});
    richiesta.modulo = 2;
    EXPECT_EQ(NomeProposto(2, 42), "Doc_DUVRI_00042.docx");
    auto doc = GeneraDuvri(richiesta, CartellaBinCostruita(), rapporto);
    ASSERT_TRUE(doc) << rapporto.messaggi.join("\n").toStdString();
    // the stored period is not one the activities' one-day dates give
    EXPECT_EQ(rapporto.messaggi, QStringList{TestoInterferenzeSuperate()});
    wp::Document d = word.Documents().Open(doc->Percorso(), true);
    const QString testo = d.Range().Text();
    EXPECT_FALSE(testo.contains("<vv_")) << testo.toStdString();
    EXPECT_TRUE(testo.contains("Committente dell'appalto: Principale Spa"));
    EXPECT_TRUE(testo.contains("(Legale Principale Spa)")); // <datore di lavoro impresa committente>
    EXPECT_TRUE(testo.contains("Opere murarie"));
    EXPECT_TRUE(testo.contains("Relazione interferenze"));
    EXPECT_EQ(Cella(d, 1, 2, 1), "Nuova scuola");
    EXPECT_EQ(Cella(d, 5, 2, 1), "Nuova scuola");
    EXPECT_EQ(Cella(d, 10, 2, 2), "€ 125000,5");
    EXPECT_EQ(Cella(d, 10, 3, 2), "0");
    // the contract's data are what the contract window holds: no client, works
    // director or coordinators, whatever the row keeps from a site
    EXPECT_EQ(Colonna(d, 4, 1, 1), (QStringList{"Luogo dei lavori", "Responsabile dei lavori",
                                                "Data di inizio dei lavori", "Durata prevista (giorni)"}));
    EXPECT_FALSE(testo.contains("Comune di Asti"));
    EXPECT_FALSE(testo.contains("Ing. Verdi"));
    EXPECT_EQ(Cella(d, 4, 4, 2), "0"); // no duration
    // every company of the contract, by company then name; another principal's left out
    EXPECT_EQ(Colonna(d, 6, 2, 2), (QStringList{"Bianchi", "Neri", "Rossi", "Alberti", "Conti"}));
    EXPECT_EQ(Colonna(d, 7, 2, 2), (QStringList{"Betoniera", "Gru", "Escavatore"}));
    EXPECT_EQ(Colonna(d, 8, 2, 2), (QStringList{"Bianchi", "Rossi", "Conti"}));
    EXPECT_EQ(Colonna(d, 9, 2, 2), (QStringList{"Bianchi", "Alberti"}));
    EXPECT_EQ(Colonna(d, 11, 1, 3), (QStringList{"Allestimento", "Scavo", "Murature", "Intonaci"}));
    EXPECT_EQ(Cella(d, 11, 4, 4), "Scavi Sud");
    // sub-contractor sheets by name, the principal's own row without one, then the interference sheet
    ASSERT_EQ(d.Tables().Count(), 11 + 4 + 5);
    // the total is the sum of the factors listed: another principal's interference 1 is not this one
    EXPECT_EQ(Cella(d, 16, 4, 2), "120,50");
    EXPECT_EQ(Colonna(d, 20, 1, 2), (QStringList{"Polveri", "Rumore"}));
    EXPECT_EQ(Colonna(d, 12, 2, 1).first(), "Alfa");
    EXPECT_EQ(Cella(d, 12, 2, 2), "Via Alfa - Asti - AT");
    EXPECT_EQ(Cella(d, 12, 4, 2), "Legale Alfa");
    EXPECT_EQ((QStringList{Cella(d, 13, 1, 2), Cella(d, 14, 1, 2), Cella(d, 15, 1, 2)}),
              (QStringList{"Beta", "Edil Nord", "Scavi Sud"}));
    EXPECT_TRUE(rapporto.log.contains("    Impresa :  Alfa ]"));
    EXPECT_TRUE(rapporto.log.contains(" Compilazione cronoprogramma attività  ....."));
}

TEST_F(PianiCantiere, DuvriSenzaAnagSubNessunDocumento)
{
    QTemporaryDir bin;
    ASSERT_TRUE(CopiaBinSenza(bin, "Anag_sub"));
    richiesta.modulo = 2;
    EXPECT_FALSE(GeneraDuvri(richiesta, bin.path(), rapporto));
    EXPECT_EQ(rapporto.codici, QList<int>{documents::ErrModelloSecondario});
}

TEST_F(PianiCantiere, PosDellImpresa)
{
    richiesta.modulo = 12;
    richiesta.impresa = 4;
    EXPECT_EQ(NomeProposto(12, 4), "Doc_POS_00004.docx");
    auto doc = GeneraPOS(richiesta, CartellaBinCostruita(), rapporto);
    ASSERT_TRUE(doc) << rapporto.messaggi.join("\n").toStdString();
    // each step logged once (both trained-worker lists have names)
    QStringList log = rapporto.log;
    EXPECT_EQ(log.removeDuplicates(), 0) << rapporto.log.join("\n").toStdString();
    EXPECT_TRUE(log.contains(" Compilazione addetti attività formative ....."));
    wp::Document d = word.Documents().Open(doc->Percorso(), true);
    const QString testo = d.Range().Text();
    EXPECT_FALSE(testo.contains("<vv")) << testo.toStdString();
    EXPECT_EQ(Cella(d, 4, 1, 2), "Edil Nord");
    EXPECT_EQ(Cella(d, 4, 8, 2), "Tecnico Edil Nord");
    EXPECT_TRUE(testo.contains("Struttura in cemento"));
    // all its activities of the site, whatever the principal
    const QStringList attivita{"Altro principale", "Allestimento", "Murature", "Intonaci"};
    EXPECT_EQ(Colonna(d, 3, 1, 2), attivita);
    EXPECT_EQ(Colonna(d, 6, 1, 2), attivita);
    EXPECT_EQ(Cella(d, 6, 3, 2), Cella(d, 6, 3, 3)); // one-day activities
    // workers of this principal with their roles; fitness
    EXPECT_EQ(Colonna(d, 5, 1, 2), (QStringList{"Bianchi", "Neri", "Rossi"}));
    EXPECT_EQ((QStringList{Cella(d, 5, 4, 3), Cella(d, 5, 4, 4)}), (QStringList{"Si", "No"}));
    EXPECT_EQ(Cella(d, 10, 4, 3), "Idoneo");
    EXPECT_TRUE(testo.contains("Addetti formati al primo soccorso:\rBianchi\rRossi\r")) << testo.toStdString();
    EXPECT_TRUE(testo.contains("e alla gestione delle emergenze:\rBianchi\rAddetti formati"));
    // machinery with the CE and inspection texts
    EXPECT_EQ(Colonna(d, 13, 1, 2), (QStringList{"Betoniera", "Gru"}));
    EXPECT_EQ((QStringList{Cella(d, 13, 3, 2), Cella(d, 13, 3, 3)}), (QStringList{"Conforme R.E.S.", "Omologazione"}));
    EXPECT_EQ(Cella(d, 13, 2, 3), "");
    // activity sheets only under the site's principal
    ASSERT_EQ(d.Tables().Count(), 13 + 3);
    EXPECT_EQ(Cella(d, 14, 1, 2), "Allestimento");
    EXPECT_EQ(Cella(d, 16, 1, 2), "Intonaci");
}

TEST_F(PianiCantiere, PimusConSchedaEDocumentiDelTipo)
{
    Esegui("INSERT INTO Ponteggi (PontCantCod, PontImprCod, PontGioPrev, PontPreposto, PontMarca, PontModello, "
           "PontNumAutMin, PontTipo, PontMontaggio, PontCarSito, PontAltezza, PontCorrispondenzaPSC) VALUES (7, 4, 12, "
           "'Sig. Gialli', 'Marca X', 'Modello Y', 'AUT-55', 3, 2, 'Sito in pendenza', 'Quindici metri', "
           "'Conforme al piano')");
    richiesta.modulo = 13;
    richiesta.impresa = 4;
    auto doc = GeneraPimus(richiesta, CartellaBinCostruita(), rapporto);
    ASSERT_TRUE(doc) << rapporto.messaggi.join("\n").toStdString();
    wp::Document d = word.Documents().Open(doc->Percorso(), true);
    const QString testo = d.Range().Text();
    EXPECT_FALSE(testo.contains("<vv")) << testo.toStdString();
    EXPECT_EQ(Cella(d, 6, 1, 2), "a tubi e giunti");
    EXPECT_EQ(Cella(d, 6, 2, 2), "Interamente progettato ai sensi dell'art. 32 del D.P.R. 164/56");
    EXPECT_EQ(Cella(d, 6, 8, 2), "12");
    EXPECT_TRUE(testo.contains("Caratteristiche del sito\rSito in pendenza\r"));
    EXPECT_TRUE(testo.contains("Altezza del ponteggio\rQuindici metri\r"));
    EXPECT_TRUE(testo.contains("coordinamento\rConforme al piano\r"));
    // activities of the site with the scaffolding, whatever the principal; its workers under this principal
    EXPECT_EQ(Colonna(d, 5, 1, 2), (QStringList{"Altro principale", "Allestimento", "Murature"}));
    EXPECT_EQ(Colonna(d, 7, 1, 3), (QStringList{"Bianchi", "Rossi"}));
    EXPECT_EQ(Colonna(d, 8, 1, 3), (QStringList{"Bianchi", "Rossi"}));
    // the type's three documents, each at its bookmark, their placeholders filled
    const qsizetype s = testo.indexOf("Scheda del ponteggio a tubi e giunti");
    const qsizetype m = testo.indexOf("Istruzioni di montaggio del ponteggio a tubi e giunti");
    const qsizetype a = testo.indexOf("Allegato: verifiche del ponteggio a tubi e giunti");
    EXPECT_TRUE(s > 0 && m > s && a > m) << s << ' ' << m << ' ' << a;
    EXPECT_FALSE(testo.contains("telai"));
    EXPECT_TRUE(testo.contains("Impresa: Edil Nord, Via Edil Nord. Datore di lavoro: Legale Edil Nord."));
    EXPECT_TRUE(testo.contains("Ponteggio Marca X Modello Y (autorizzazione n. AUT-55), cantiere di Via Po 3, Asti."));
}

TEST_F(PianiCantiere, PimusSenzaSchedaEImpresa)
{
    richiesta.modulo = 13;
    richiesta.impresa = 99;
    auto doc = GeneraPimus(richiesta, CartellaBinCostruita(), rapporto);
    ASSERT_TRUE(doc) << rapporto.messaggi.join("\n").toStdString();
    wp::Document d = word.Documents().Open(doc->Percorso(), true);
    const QString testo = d.Range().Text();
    // all 21 description marks emptied, company block emptied, no sub-document
    EXPECT_FALSE(testo.contains("<vv")) << testo.toStdString();
    EXPECT_EQ(Cella(d, 3, 1, 2), "");
    EXPECT_EQ(d.Tables().Count(), 10);
}

TEST_F(PianiCantiere, PimusDocumentoMancanteNessunDocumento)
{
    Esegui("INSERT INTO Ponteggi (PontCantCod, PontImprCod, PontTipo, PontMontaggio) VALUES (7, 4, 1, 1)");
    QTemporaryDir bin;
    ASSERT_TRUE(CopiaBinSenza(bin, "Montaggio_Telai.doc"));
    richiesta.modulo = 13;
    richiesta.impresa = 4;
    EXPECT_FALSE(GeneraPimus(richiesta, bin.path(), rapporto));
    ASSERT_EQ(rapporto.codici, QList<int>{documents::ErrCompilazione});
    EXPECT_TRUE(rapporto.messaggi.first().contains("Montaggio_Telai.doc"));
}

// The shipped catalogue, one row per demolition sheet of the template
// folder, and two rows of our own; the plan lists the ticked ones in the
// catalogue's display order.
TEST_F(PianiCantiere, PidemConSchedeOrdinate)
{
    Esegui("INSERT INTO Demolizioni (DemoCantCod, DemoImprCod, DemoGioPrev, DemoDes, DemoAreaCirc) VALUES (7, 5, 20, "
           "'Vecchio capannone', 'Zona agricola')");
    platform::db::Recordset spedito = ConnessioneDati->Execute(
        "SELECT AdemId, AdemDes, AdemDoc FROM Anag_Attivita_Demolizione ORDER BY AdemPrg");
    QStringList descrizioni;
    QList<qint64> id;
    for (; !spedito.Eof(); spedito.MoveNext()) {
        id << spedito.Fields(0).toLongLong();
        descrizioni << spedito.Fields(1).toString();
        EXPECT_TRUE(QFile::exists(CartellaBinCostruita() + "/10/" + spedito.Fields(2).toString()))
            << spedito.Fields(2).toString().toStdString();
    }
    ASSERT_EQ(descrizioni, (QStringList{"Rimozione della copertura", "Demolizione manuale di tramezzi e murature",
                                        "Demolizione meccanica con escavatore"}));
    Esegui("INSERT INTO Anag_Attivita_Demolizione (AdemDes, AdemDoc, AdemPrg) VALUES ('Vuota', '', 9)");
    const qint64 vuota = ConnessioneDati->UltimoId();
    Esegui("INSERT INTO Anag_Attivita_Demolizione (AdemDes, AdemDoc, AdemPrg) VALUES ('Mancante', 'Manca.doc', 0)");
    const qint64 mancante = ConnessioneDati->UltimoId();
    for (qint64 a : {id[2], vuota, id[0], mancante, id[1]})
        Esegui("INSERT INTO Demolizioni_Attivita (DeatCantCod, DeatImprCod, DeatAdemId) VALUES (7, 5, ?)", {a});
    richiesta.modulo = 14;
    richiesta.impresa = 5;
    EXPECT_EQ(NomeProposto(14, 7), "Doc_Pidem_00007.docx");
    auto doc = GeneraPidem(richiesta, CartellaBinCostruita(), rapporto);
    ASSERT_TRUE(doc) << rapporto.messaggi.join("\n").toStdString();
    // the missing and the empty sheet names are reported, the build goes on
    EXPECT_EQ(rapporto.messaggi, (QStringList{"Manca il documento Manca.doc", "Manca il documento "}));
    wp::Document d = word.Documents().Open(doc->Percorso(), true);
    const QString testo = d.Range().Text();
    EXPECT_FALSE(testo.contains("<vv")) << testo.toStdString();
    EXPECT_EQ(Cella(d, 3, 1, 2), "Scavi Sud");
    EXPECT_EQ(Cella(d, 5, 1, 2), "20");
    EXPECT_TRUE(testo.contains("Vecchio capannone"));
    EXPECT_TRUE(testo.contains("Zona agricola"));
    EXPECT_EQ(Colonna(d, 6, 1, 3), (QStringList{"Alberti", "Conti"}));
    EXPECT_EQ(Colonna(d, 7, 1, 3), QStringList{"Conti"});
    EXPECT_EQ(Colonna(d, 11, 1, 2), QStringList{"Escavatore"});
    EXPECT_EQ((QStringList{Cella(d, 11, 2, 2), Cella(d, 11, 2, 3)}), (QStringList{"No", ""}));
    EXPECT_EQ(Colonna(d, 10, 1, 2), QStringList{"Mancante"} + descrizioni + QStringList{"Vuota"});
    // the sheets in the same order, after the table
    const qsizetype copertura = testo.indexOf("La copertura è rimossa per prima");
    const qsizetype manuale = testo.indexOf("La demolizione procede dall'alto verso il basso");
    const qsizetype meccanica = testo.indexOf("L'escavatore con pinza o martello");
    EXPECT_TRUE(copertura > 0 && manuale > copertura && meccanica > manuale)
        << copertura << ' ' << manuale << ' ' << meccanica;
    EXPECT_TRUE(rapporto.log.contains(" -----> Scheda Rimozione della copertura"));
}

// An interference sheet of either document: the seven shared resources in
// the evaluation window's order, the two ticked ones reading "SI".
TEST_F(PianiCantiere, SchedaInterferenzaRisorseSpuntate)
{
    Esegui("INSERT INTO Interferenze (InteCantCod, InteImprPrinc, InteNumero, InteDataIni, InteDataFine, InteAtti, "
           "InteStato, InteComp, InteChk_2, InteChk_6) VALUES (7, 3, 1, #2024-05-01#, #2024-05-02#, '', 0, "
           "'Compatibili', -1, -1)");
    const QStringList risorse{"Mezzi e attrezzature", "Servizi", "Apprestamenti di sicurezza", "Prodotti usati",
                              "Aree di lavoro", "Accessi, piazzali, parcheggi", "Aree di stoccaggio"};
    for (int modulo : {10, 2}) {
        SCOPED_TRACE(modulo);
        richiesta.modulo = modulo;
        rapporto = RapportoProva{};
        auto doc = GeneraDocumentoCantiere(richiesta, CartellaBinCostruita(), rapporto);
        ASSERT_TRUE(doc) << rapporto.messaggi.join("\n").toStdString();
        wp::Document d = word.Documents().Open(doc->Percorso(), true);
        // the sheet's first table starts with the period; the resources are its third
        int periodo = 0;
        for (int t = 1; t <= d.Tables().Count() && !periodo; ++t)
            if (Cella(d, t, 1, 1) == "Inizio")
                periodo = t;
        ASSERT_GT(periodo, 0);
        EXPECT_EQ(Colonna(d, periodo + 2, 2, 1), risorse);
        EXPECT_EQ(Colonna(d, periodo + 2, 3, 1), (QStringList{"NO", "SI", "NO", "NO", "NO", "SI", "NO"}));
        d.Close(wp::wdDoNotSaveChanges);
    }
}

// The sheets print the interferences the chart stored; once the activities'
// dates no longer give those periods, the build ends with a warning and the
// document still prints what is stored.
TEST_F(PianiCantiere, InterferenzeSuperateAvvisate)
{
    Esegui("UPDATE Attivita_di_cantiere SET AttiDataFine = #2024-05-02# WHERE AttiDes = 'Allestimento'");
    ModInterferenze::Interferenze grafico(7, 3);
    ASSERT_TRUE(grafico.RilevaInterferenze());
    ASSERT_EQ(grafico.Nperiodi(), 1); // 2 May: Allestimento and Scavo
    ASSERT_TRUE(grafico.RegistraInterferenze());
    Esegui("UPDATE Interferenze SET InteStato = 0, InteComp = 'Compatibili'");
    for (bool spostata : {false, true}) {
        if (spostata)
            Esegui("UPDATE Attivita_di_cantiere SET AttiDataIni = #2024-05-10#, AttiDataFine = #2024-05-12# WHERE "
                   "AttiDes = 'Scavo'");
        for (int modulo : {10, 2}) {
            SCOPED_TRACE(testing::Message() << modulo << (spostata ? " spostata" : " invariata"));
            richiesta.modulo = modulo;
            rapporto = RapportoProva{};
            auto doc = GeneraDocumentoCantiere(richiesta, CartellaBinCostruita(), rapporto);
            ASSERT_TRUE(doc) << rapporto.messaggi.join("\n").toStdString();
            EXPECT_EQ(rapporto.messaggi, spostata ? QStringList{TestoInterferenzeSuperate()} : QStringList{});
            wp::Document d = word.Documents().Open(doc->Percorso(), true);
            EXPECT_TRUE(d.Range().Text().contains("Compatibili"));
            d.Close(wp::wdDoNotSaveChanges);
        }
    }
}

// Every site module's document from the same site, saved and opened by LibreOffice.
TEST_F(PianiCantiere, OgniModuloGeneraIlDocumento)
{
    Esegui("INSERT INTO Ponteggi (PontCantCod, PontImprCod, PontTipo, PontMontaggio) VALUES (7, 4, 2, 1)");
    Esegui("INSERT INTO Demolizioni (DemoCantCod, DemoImprCod, DemoDes) VALUES (7, 5, 'Capannone')");
    // names ending with a period: no sentence adds a second one
    for (auto [cod, raso] : {std::pair{3, "Principale S.r.l."}, {4, "Edil Nord S.r.l."}, {5, "Scavi Sud S.r.l."}})
        Esegui("UPDATE Aziende SET DittaRaso = ? WHERE DittaCod = ?", {raso, cod});
    const std::pair<int, int> moduli[] = {{2, 0}, {10, 0}, {12, 4}, {13, 4}, {14, 5}};
    for (auto [modulo, impresa] : moduli) {
        richiesta.modulo = modulo;
        richiesta.impresa = impresa;
        rapporto = RapportoProva{};
        auto doc = GeneraDocumentoCantiere(richiesta, CartellaBinCostruita(), rapporto);
        ASSERT_TRUE(doc) << modulo << ": " << rapporto.messaggi.join("\n").toStdString();
        const QString docx = Percorso(NomeProposto(modulo, modulo == 12 ? impresa : 7));
        doc->SalvaCome(docx);
        {
            const QString scritto = tavro::test::TestoConIntestazioni(docx);
            // the site plan names the site, not a firm
            const char* ditta = modulo == 14 ? "Scavi Sud S.r.l." : modulo >= 12 ? "Edil Nord S.r.l." : "Principale S.r.l.";
            EXPECT_TRUE(modulo == 10 || scritto.contains(ditta)) << modulo;
            EXPECT_FALSE(scritto.contains("S.r.l..")) << modulo << ": la frase finisce con il nome dell'impresa";
        }
        bool saltato = false;
        const QString testo = tavro::test::TestoDaLibreOffice(docx, Percorso(""), saltato);
        if (saltato)
            GTEST_SKIP() << "soffice o pdftotext non installati";
        EXPECT_TRUE(testo.contains("Rev. 00")) << modulo;
        EXPECT_FALSE(testo.contains("<vv_")) << modulo;
        EXPECT_FALSE(testo.contains("S.r.l..")) << modulo;
        if (modulo == 2) { // the principal of the contract in the page header
            EXPECT_TRUE(testo.contains("DUVRI - Principale S.r.l. - Rev. 00")) << testo.toStdString();
        }
    }
}

} // namespace

namespace {

// The DUVRI as LibreOffice lays it out, "Relazione sulle interferenze" met
// at every height of a page (one activity more each time pushes it down by
// a row): no page shows only its header, and the heading stands on the page
// of the report it heads.
TEST_F(PianiCantiere, DuvriNessunaPaginaVuota)
{
    richiesta.modulo = 2;
    // from 30 activities more the programme ends on the page after it starts
    const int primo = 30, ultimo = 64;
    for (int n = 1; n < primo; ++n)
        Attivita(QString("Lavorazione %1").arg(n), "#2024-08-01#", 4);
    QStringList docx;
    for (int n = primo; n <= ultimo; ++n) {
        Attivita(QString("Lavorazione %1").arg(n), "#2024-08-01#", 4);
        rapporto = RapportoProva{};
        auto doc = GeneraDuvri(richiesta, CartellaBinCostruita(), rapporto);
        ASSERT_TRUE(doc) << rapporto.messaggi.join("\n").toStdString();
        docx << Percorso(QString("duvri_%1.docx").arg(n, 2, 10, QChar('0')));
        doc->SalvaCome(docx.last());
    }
    bool saltato = false;
    const QStringList testi = tavro::test::TestiDaLibreOffice(docx, Percorso(""), saltato);
    if (saltato)
        GTEST_SKIP() << "soffice o pdftotext non installati";
    for (int i = 0; i < testi.size(); ++i) {
        const int n = primo + i;
        const QStringList pagine = testi[i].split(u'\f');
        for (int p = 0; p < pagine.size(); ++p) {
            QStringList righe;
            for (const QString& r : pagine[p].split(u'\n'))
                if (!r.trimmed().isEmpty() && !r.contains("DUVRI - Principale Spa - Rev."))
                    righe << r.trimmed();
            // the text after the last form feed is what follows the last page
            if (p + 1 < pagine.size())
                EXPECT_FALSE(righe.isEmpty() || (righe.size() == 1 && righe[0].contains(QRegularExpression("^\\d+$"))))
                    << n << " attività in più: pagina " << p + 1 << " vuota";
            const int titolo = righe.indexOf(QRegularExpression("^\\d*\\.?\\d*\\s*Relazione sulle interferenze$"));
            if (titolo >= 0)
                EXPECT_LT(titolo + 1, righe.size())
                    << n << " attività in più: il titolo in fondo alla pagina " << p + 1 << ", senza la relazione";
        }
    }
}

} // namespace
