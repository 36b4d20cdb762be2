-- Tables of site planning and evaluation. Text columns compare without
-- case, as Jet's do; YESNO columns hold -1 or 0.

-- Activities (phases of work) of a site under a principal contractor
-- (AttiImprPrinc, 0 when none), each carried out by one company.
CREATE TABLE Attivita_di_cantiere (
    AttiCod         INTEGER PRIMARY KEY AUTOINCREMENT,
    AttiCantCod     INTEGER,
    AttiDes         TEXT(100) COLLATE NOCASE,
    AttiDataIni     DATETIME,
    AttiDataFine    DATETIME,
    AttiEffettuata  YESNO NOT NULL DEFAULT 0,
    AttiImprCod     INTEGER,
    AttiPonteggio   YESNO NOT NULL DEFAULT 0,
    AttiNote        MEMO COLLATE NOCASE,
    AttiImprPrinc   INTEGER
);
CREATE INDEX Attivita_di_cantiere_Cantiere ON Attivita_di_cantiere (AttiCantCod, AttiImprPrinc);

-- Risk sheets and graphic sheets linked to an activity.
CREATE TABLE Schede_Rischio_Cantiere (
    SricId       INTEGER PRIMARY KEY AUTOINCREMENT,
    SricCantCod  INTEGER,
    SricAttiCod  INTEGER,
    SricSkriCod  INTEGER
);
CREATE INDEX Schede_Rischio_Cantiere_Attivita ON Schede_Rischio_Cantiere (SricCantCod, SricAttiCod);
CREATE TABLE Schede_Grafici_Cantiere (
    SgrcId       INTEGER PRIMARY KEY AUTOINCREMENT,
    SgrcCantCod  INTEGER,
    SgrcAttiCod  INTEGER,
    SgrcSkgrCod  INTEGER
);
CREATE INDEX Schede_Grafici_Cantiere_Attivita ON Schede_Grafici_Cantiere (SgrcCantCod, SgrcAttiCod);

-- Interferences of a site and principal contractor: InteNumero 1..n in
-- period order; InteAtti the activity codes, each followed by a comma;
-- InteStato 0 evaluated, 1 forced, 2 not evaluated.
CREATE TABLE Interferenze (
    InteId         INTEGER PRIMARY KEY AUTOINCREMENT,
    InteCantCod    INTEGER,
    InteImprPrinc  INTEGER,
    InteNumero     SMALLINT,
    InteDataIni    DATETIME,
    InteDataFine   DATETIME,
    InteAtti       MEMO COLLATE NOCASE,
    InteStato      SMALLINT,
    InteComp       MEMO COLLATE NOCASE,
    InteMipr       MEMO COLLATE NOCASE,
    InteChk_1      YESNO NOT NULL DEFAULT 0,
    InteChk_2      YESNO NOT NULL DEFAULT 0,
    InteChk_3      YESNO NOT NULL DEFAULT 0,
    InteChk_4      YESNO NOT NULL DEFAULT 0,
    InteChk_5      YESNO NOT NULL DEFAULT 0,
    InteChk_6      YESNO NOT NULL DEFAULT 0,
    InteChk_7      YESNO NOT NULL DEFAULT 0
);
CREATE INDEX Interferenze_Cantiere ON Interferenze (InteCantCod, InteImprPrinc);

-- Risk factors of an interference (FainInteId = its InteNumero); site,
-- principal and number 0 make a catalogue row.
CREATE TABLE Fattori_Interferenze (
    FainId         INTEGER PRIMARY KEY AUTOINCREMENT,
    FainCantCod    INTEGER,
    FainImprPrinc  INTEGER,
    FainInteId     INTEGER,
    FainFattore    MEMO COLLATE NOCASE,
    FainMisure     MEMO COLLATE NOCASE,
    FainCosto      DOUBLE
);
CREATE INDEX Fattori_Interferenze_Cantiere ON Fattori_Interferenze (FainCantCod, FainImprPrinc, FainInteId);

-- Safety-cost items of a site; the site comes first and the key second.
CREATE TABLE Costi_Cantiere (
    CocaCantCod  INTEGER,
    CocaId       INTEGER PRIMARY KEY AUTOINCREMENT,
    CocaDes      MEMO COLLATE NOCASE,
    CocaQta      DOUBLE,
    CocaImpUni   DOUBLE,
    CocaImpTot   DOUBLE,
    CocaCosiId   INTEGER
);
CREATE INDEX Costi_Cantiere_Cantiere ON Costi_Cantiere (CocaCantCod);

-- Tie-rod clearance check, one row per site.
CREATE TABLE Tiranti_Aria (
    TiraCantCod     INTEGER PRIMARY KEY,
    TiraDistCalc    DOUBLE,
    TiraAltPunto    DOUBLE,
    TiraLunghCord   DOUBLE,
    TiraEstens      DOUBLE,
    TiraLarghImp    DOUBLE,
    TiraQuotaLav    DOUBLE,
    TiraCedim       DOUBLE,
    TiraDistOper    DOUBLE,
    TiraLunghLinea  DOUBLE,
    TiraNumOper     DOUBLE,
    TiraFreccia     DOUBLE,
    TiraTirante     DOUBLE
);

-- Scaffolding sheet, one row per site: ten data columns and the 21
-- descriptive texts of the assembly plan.
CREATE TABLE Ponteggi (
    PontCantCod            INTEGER PRIMARY KEY,
    PontImprCod            INTEGER,
    PontGioPrev            INTEGER,
    PontPreposto           TEXT(50) COLLATE NOCASE,
    PontProgettista        TEXT(50) COLLATE NOCASE,
    PontMarca              TEXT(50) COLLATE NOCASE,
    PontModello            TEXT(50) COLLATE NOCASE,
    PontNumAutMin          TEXT(50) COLLATE NOCASE,
    PontTipo               SMALLINT,
    PontMontaggio          SMALLINT,
    PontCarSito            MEMO COLLATE NOCASE,
    PontLineeElettr        MEMO COLLATE NOCASE,
    PontTraffVeic          MEMO COLLATE NOCASE,
    PontInterfEst          MEMO COLLATE NOCASE,
    PontVieTransito        MEMO COLLATE NOCASE,
    PontAltezza            MEMO COLLATE NOCASE,
    PontIrrFacciate        MEMO COLLATE NOCASE,
    PontCondizAppo         MEMO COLLATE NOCASE,
    PontAncoraggi          MEMO COLLATE NOCASE,
    PontSostRibalt         MEMO COLLATE NOCASE,
    PontEventPonti         MEMO COLLATE NOCASE,
    PontAltro              MEMO COLLATE NOCASE,
    PontAllestArea         MEMO COLLATE NOCASE,
    PontAccessCant         MEMO COLLATE NOCASE,
    PontStoccMat           MEMO COLLATE NOCASE,
    PontDelimitRecinz      MEMO COLLATE NOCASE,
    PontApprovvig          MEMO COLLATE NOCASE,
    PontAreeStoccaggio     MEMO COLLATE NOCASE,
    PontModViaZona         MEMO COLLATE NOCASE,
    PontProcContr          MEMO COLLATE NOCASE,
    PontCorrispondenzaPSC  MEMO COLLATE NOCASE
);

-- Demolition sheet, one row per site.
CREATE TABLE Demolizioni (
    DemoCantCod   INTEGER PRIMARY KEY,
    DemoImprCod   INTEGER,
    DemoGioPrev   INTEGER,
    DemoDes       MEMO COLLATE NOCASE,
    DemoAreaCirc  MEMO COLLATE NOCASE
);

-- Catalogues: the key is the first column and the description the second
-- (the unit price third in Anag_Costi_Sicurezza); windows never write keys.
CREATE TABLE Anag_Attivita (
    AnatId      INTEGER PRIMARY KEY AUTOINCREMENT,
    AnatDes     TEXT(100) COLLATE NOCASE,
    anatcheck   YESNO NOT NULL DEFAULT 0
);
-- Document names are bare file names in the site template folder.
CREATE TABLE Anag_Schede_Rischio (
    SkriId      INTEGER PRIMARY KEY AUTOINCREMENT,
    SkriAnatId  INTEGER,
    SkriDes     TEXT(100) COLLATE NOCASE,
    SkriDoc     TEXT(50) COLLATE NOCASE
);
CREATE TABLE Anag_Schede_Grafici (
    SkgrId   INTEGER PRIMARY KEY AUTOINCREMENT,
    SkgrDes  TEXT(100) COLLATE NOCASE,
    SkgrDoc  TEXT(50) COLLATE NOCASE
);
CREATE TABLE Anag_Costi_Sicurezza (
    CosiId      INTEGER PRIMARY KEY AUTOINCREMENT,
    CosiDes     MEMO COLLATE NOCASE,
    CosiImpUni  DOUBLE
);
CREATE TABLE Compatibilita (
    CompId   INTEGER PRIMARY KEY AUTOINCREMENT,
    CompDes  MEMO COLLATE NOCASE
);
-- Demolition activities with their risk-sheet document, in AdemPrg order.
-- Read only: no window edits it.
CREATE TABLE Anag_Attivita_Demolizione (
    AdemId   INTEGER PRIMARY KEY AUTOINCREMENT,
    AdemDes  TEXT(100) COLLATE NOCASE,
    AdemDoc  TEXT(50) COLLATE NOCASE,
    AdemPrg  INTEGER
);
-- No window edits it: the program comes with one row for each demolition
-- sheet of the template folder (Bin/10), in the order the work proceeds.
INSERT INTO Anag_Attivita_Demolizione (AdemId, AdemDes, AdemDoc, AdemPrg) VALUES
    (1, 'Rimozione della copertura', 'Demo_Copertura.doc', 1),
    (2, 'Demolizione manuale di tramezzi e murature', 'Demo_Manuale.doc', 2),
    (3, 'Demolizione meccanica con escavatore', 'Demo_Meccanica.doc', 3);
-- Preventive measures against interferences (unrelated to the company
-- table MisurePrevenzione, whose prefix it shares).
CREATE TABLE Misure_Prevenzione_Cant (
    MiprId   INTEGER PRIMARY KEY AUTOINCREMENT,
    MiprDes  MEMO COLLATE NOCASE
);

-- Risk sheets with their activity, one row per sheet, the sheet first.
CREATE VIEW qSchedeAttivita AS
    SELECT SkriId, SkriDes, SkriDoc, SkriAnatId, AnatId, AnatDes
    FROM Anag_Schede_Rischio INNER JOIN Anag_Attivita ON Anag_Schede_Rischio.SkriAnatId = Anag_Attivita.AnatId;
