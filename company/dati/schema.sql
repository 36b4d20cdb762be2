-- Tables of the company registry. Text columns compare without case, as
-- Jet's do; YESNO columns hold -1 or 0 (kept so by triggers the build adds).
-- Texts that may pass 255 characters are MEMO.

-- Companies: the code is given by the program (highest + 1), not by the database.
CREATE TABLE Aziende (
    DittaCod            INTEGER PRIMARY KEY,
    DittaRaso           TEXT(100) COLLATE NOCASE,
    DittaInd            TEXT(100) COLLATE NOCASE,
    DittaComuCod        TEXT(4) COLLATE NOCASE,
    DittaCap            TEXT(5) COLLATE NOCASE,
    DittaCitta          TEXT(100) COLLATE NOCASE,
    DittaProv           TEXT(2) COLLATE NOCASE,
    DittaPiva           TEXT(11) COLLATE NOCASE,
    DittaIndOper        TEXT(100) COLLATE NOCASE,
    DittaComuCodOper    TEXT(4) COLLATE NOCASE,
    DittaCapOper        TEXT(5) COLLATE NOCASE,
    DittaCittaOper      TEXT(100) COLLATE NOCASE,
    DittaProvOper       TEXT(2) COLLATE NOCASE,
    DittaCofi           TEXT(16) COLLATE NOCASE,
    DittaRapprLegale    TEXT(50) COLLATE NOCASE,
    DittaAttivita       MEMO COLLATE NOCASE,
    DittaDesAttivita    MEMO COLLATE NOCASE,
    DittaRespServPrev   TEXT(50) COLLATE NOCASE,
    DittaMedico         TEXT(50) COLLATE NOCASE,
    DittaRespLavSic     TEXT(50) COLLATE NOCASE,
    DittaStruIdRu       INTEGER,
    DittaPersQualifRu   TEXT(50) COLLATE NOCASE,
    DittaLuogoMisureRu  TEXT(50) COLLATE NOCASE,
    DittaDataMisureRu   DATETIME,
    DittaErrStruRu      DOUBLE,
    DittaStruIdVi       INTEGER,
    DittaPersQualifVi   TEXT(50) COLLATE NOCASE,
    DittaLuogoMisureVi  TEXT(50) COLLATE NOCASE,
    DittaDataMisureVi   DATETIME,
    DittaTelFax         TEXT(50) COLLATE NOCASE,
    DittaDirTecnico     TEXT(100) COLLATE NOCASE,
    DittaCapocantiere   TEXT(100) COLLATE NOCASE
);

-- Document revisions: per company and module, ReviNum 0..5 the slot. No
-- unique index: a company copy may bring duplicate rows, which are read.
CREATE TABLE Revisioni_Tavro (
    ReviId        INTEGER PRIMARY KEY AUTOINCREMENT,
    ReviDittaCod  INTEGER,
    ReviModulo    SMALLINT,
    ReviNum       SMALLINT,
    ReviDes       TEXT(255) COLLATE NOCASE,
    ReviData      DATETIME
);
CREATE INDEX Revisioni_Tavro_Ditta ON Revisioni_Tavro (ReviDittaCod, ReviModulo);

-- Workers, with the summaries of their exposures.
CREATE TABLE Lavoratori_Tavro (
    LavoId              INTEGER PRIMARY KEY AUTOINCREMENT,
    LavoDittaCod        INTEGER,
    LavoAmbiId          INTEGER,
    LavoRaso            TEXT(100) COLLATE NOCASE,
    LavoMans            TEXT(100) COLLATE NOCASE,
    LavoNote            MEMO COLLATE NOCASE,
    LavoPrimoSoccorso   YESNO NOT NULL DEFAULT 0,
    LavoPrevIncendi     YESNO NOT NULL DEFAULT 0,
    LavoMinTotMB        INTEGER,
    LavoA8MB            DOUBLE,
    LavoMinTotCI        INTEGER,
    LavoA8CI            DOUBLE,
    LavoIntFattore1     YESNO NOT NULL DEFAULT 0,
    LavoDesFattore1     MEMO COLLATE NOCASE,
    LavoIntFattore2     YESNO NOT NULL DEFAULT 0,
    LavoDesFattore2     MEMO COLLATE NOCASE,
    LavoIntFattore3     YESNO NOT NULL DEFAULT 0,
    LavoDesFattore3     MEMO COLLATE NOCASE,
    LavoRischioChimico  TEXT(20) COLLATE NOCASE,
    LavoValRumore       TEXT(1) COLLATE NOCASE,
    LavoMinTot1         SMALLINT,
    LavoLexD1           DOUBLE,
    LavoELexD1          DOUBLE,
    LavoMinTot2         SMALLINT,
    LavoLexD2           DOUBLE,
    LavoELexD2          DOUBLE,
    LavoMinTot3         SMALLINT,
    LavoLexD3           DOUBLE,
    LavoELexD3          DOUBLE,
    LavoMinTot4         SMALLINT,
    LavoLexD4           DOUBLE,
    LavoELexD4          DOUBLE,
    LavoMinTot5         SMALLINT,
    LavoLexD5           DOUBLE,
    LavoELexD5          DOUBLE,
    LavoMinTot6         SMALLINT,
    LavoLexD6           DOUBLE,
    LavoELexD6          DOUBLE,
    LavoMinTot7         SMALLINT,
    LavoLexD7           DOUBLE,
    LavoELexD7          DOUBLE,
    LavoLpeakMax        DOUBLE,
    LavoLexw            DOUBLE,
    LavoELexw           DOUBLE,
    LavoRumoVibra       YESNO NOT NULL DEFAULT 0,
    LavoDesRumoVibra    TEXT(50) COLLATE NOCASE,
    LavoRumoOto         YESNO NOT NULL DEFAULT 0,
    LavoDesRumoOto      MEMO COLLATE NOCASE,
    LavoSegnali         YESNO NOT NULL DEFAULT 0,
    LavoDesSegnali      MEMO COLLATE NOCASE,
    LavoDpiId           INTEGER,
    LavoDpiLex          DOUBLE,
    LavoDpiLPeak        DOUBLE,
    LavoTempoVdt        INTEGER,
    LavoRischioVdt      TEXT(20) COLLATE NOCASE,
    LavoAbpMB           DOUBLE,
    LavoAbpCI           DOUBLE,
    LavoPonteggio       YESNO NOT NULL DEFAULT 0,
    LavoDemolizione     YESNO NOT NULL DEFAULT 0
);
CREATE INDEX Lavoratori_Tavro_Ditta ON Lavoratori_Tavro (LavoDittaCod, LavoAmbiId);

-- Work environments: eleven risk flags (index = FariTipo) and the fire inputs.
CREATE TABLE Ambienti (
    AmbiId         INTEGER PRIMARY KEY AUTOINCREMENT,
    AmbiDittaCod   INTEGER,
    AmbiDes        TEXT(100) COLLATE NOCASE,
    AmbiAtt        MEMO COLLATE NOCASE,
    AmbiStruttura  YESNO NOT NULL DEFAULT 0,
    AmbiMacchine   YESNO NOT NULL DEFAULT 0,
    AmbiImpElet    YESNO NOT NULL DEFAULT 0,
    AmbiIncendio   YESNO NOT NULL DEFAULT 0,
    AmbiAgenChim   YESNO NOT NULL DEFAULT 0,
    AmbiAgenFisi   YESNO NOT NULL DEFAULT 0,
    AmbiAgenBiol   YESNO NOT NULL DEFAULT 0,
    AmbiAgenCanc   YESNO NOT NULL DEFAULT 0,
    AmbiOrgaLavo   YESNO NOT NULL DEFAULT 0,
    AmbiFattPsic   YESNO NOT NULL DEFAULT 0,
    AmbiFattErgo   YESNO NOT NULL DEFAULT 0,
    AmbiInfiamma   TEXT(100) COLLATE NOCASE,
    AmbiSvilInc    TEXT(100) COLLATE NOCASE,
    AmbiPropInc    TEXT(100) COLLATE NOCASE,
    AmbiLivRisInc  TEXT(50) COLLATE NOCASE
);
CREATE INDEX Ambienti_Ditta ON Ambienti (AmbiDittaCod);

-- Machinery and equipment of a company.
CREATE TABLE Attrezzature_Macchinari (
    AttrId            INTEGER PRIMARY KEY AUTOINCREMENT,
    AttrDittaCod      INTEGER,
    AttrDes           TEXT(255) COLLATE NOCASE,
    AttrMarchioCE     TEXT(1) COLLATE NOCASE,
    AttrVerifichePer  TEXT(1) COLLATE NOCASE
);
CREATE INDEX Attrezzature_Macchinari_Ditta ON Attrezzature_Macchinari (AttrDittaCod);

-- Free texts of preventive measures, per module, company, environment and kind.
CREATE TABLE MisurePrevenzione (
    MiprId        INTEGER PRIMARY KEY AUTOINCREMENT,
    MiprModulo    SMALLINT,
    MiprDittaCod  INTEGER,
    MiprAmbiId    INTEGER,
    MiprTipo      INTEGER,
    MiprDes1      MEMO COLLATE NOCASE,
    MiprDes2      MEMO COLLATE NOCASE,
    MiprDes3      MEMO COLLATE NOCASE,
    MiprDes4      MEMO COLLATE NOCASE,
    MiprDes5      MEMO COLLATE NOCASE,
    MiprDes6      MEMO COLLATE NOCASE,
    MiprDes7      MEMO COLLATE NOCASE,
    MiprDes8      MEMO COLLATE NOCASE,
    MiprDes9      MEMO COLLATE NOCASE,
    MiprDes10     MEMO COLLATE NOCASE,
    MiprDes11     MEMO COLLATE NOCASE,
    MiprDes12     MEMO COLLATE NOCASE,
    MiprDes13     MEMO COLLATE NOCASE,
    MiprDes14     MEMO COLLATE NOCASE,
    MiprDes15     MEMO COLLATE NOCASE,
    MiprDes16     MEMO COLLATE NOCASE
);
CREATE INDEX MisurePrevenzione_Ditta ON MisurePrevenzione (MiprDittaCod, MiprModulo, MiprAmbiId, MiprTipo);

-- Risk factors of an environment per risk type; company 0 and environment 0
-- are the library of defaults.
CREATE TABLE Fattori_Rischio (
    FariId           INTEGER PRIMARY KEY AUTOINCREMENT,
    FariDittaCod     INTEGER,
    FariAmbiId       INTEGER,
    FariTipo         SMALLINT,
    FariFattore      MEMO COLLATE NOCASE,
    FariNote         MEMO COLLATE NOCASE,
    FariConseguenze  MEMO COLLATE NOCASE,
    FariMisure       MEMO COLLATE NOCASE,
    FariDpi          MEMO COLLATE NOCASE
);
CREATE INDEX Fattori_Rischio_Ambiente ON Fattori_Rischio (FariDittaCod, FariAmbiId, FariTipo);
-- The default risk factors, company 0 and environment 0 (rows from
-- data/fattori_rischio_default.csv, see README).
-- @csv Fattori_Rischio ../../data/fattori_rischio_default.csv

-- Library of general prevention and protection texts, per module, area
-- (band, area, group or tab of the window) and index of the text box.
CREATE TABLE MisurePrevenzioneProtezioneGen (
    MippId      INTEGER PRIMARY KEY AUTOINCREMENT,
    MippModulo  INTEGER,
    MippArea    SMALLINT,
    MippInd     INTEGER,
    MippDes     MEMO COLLATE NOCASE
);
CREATE INDEX MisurePrevenzioneProtezioneGen_Casella ON MisurePrevenzioneProtezioneGen (MippModulo, MippArea, MippInd);
