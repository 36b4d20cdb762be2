-- Noise and vibration: sources, hearing protectors, the workers' links,
-- vibration-source types and measuring-instrument sets. Keys are autonumbers
-- that are never given again, so rows left behind by a delete never attach
-- to a new key.

-- Noise sources of a company with their ten samples and statistics.
CREATE TABLE SorgentiRumore (
    SoruId        INTEGER PRIMARY KEY AUTOINCREMENT,
    SoruDittaCod  INTEGER,
    SoruDes       TEXT(50) COLLATE NOCASE,
    SoruMis1      DOUBLE,
    SoruMis2      DOUBLE,
    SoruMis3      DOUBLE,
    SoruMis4      DOUBLE,
    SoruMis5      DOUBLE,
    SoruMis6      DOUBLE,
    SoruMis7      DOUBLE,
    SoruMis8      DOUBLE,
    SoruMis9      DOUBLE,
    SoruMis10     DOUBLE,
    SoruLeq       DOUBLE,
    SoruELeq      DOUBLE,
    SoruLpeak     DOUBLE,
    SoruMedia     DOUBLE,
    SoruDevSt     DOUBLE,
    SoruNCamp     SMALLINT,
    SoruEA1       DOUBLE,
    -- Selected by the exposure query; nothing stores it.
    SoruErrStru   DOUBLE
);
CREATE INDEX SorgentiRumore_Ditta ON SorgentiRumore (SoruDittaCod);

-- Minutes per day of a worker at a noise source.
CREATE TABLE Lavoratori_Rumori (
    SolaId        INTEGER PRIMARY KEY AUTOINCREMENT,
    SolaDittaCod  INTEGER,
    SolaLavoId    INTEGER,
    SolaSoruId    INTEGER,
    SolaTempo1    SMALLINT,
    SolaTempo2    SMALLINT,
    SolaTempo3    SMALLINT,
    SolaTempo4    SMALLINT,
    SolaTempo5    SMALLINT,
    SolaTempo6    SMALLINT,
    SolaTempo7    SMALLINT
);
CREATE INDEX Lavoratori_Rumori_Lavoratore ON Lavoratori_Rumori (SolaLavoId);
CREATE INDEX Lavoratori_Rumori_Sorgente ON Lavoratori_Rumori (SolaSoruId);

-- Hearing protectors: one archive for every company.
CREATE TABLE Dispositivi_Attenuazione_Rumore (
    DpiId   INTEGER PRIMARY KEY AUTOINCREMENT,
    DpiDes  TEXT(80) COLLATE NOCASE,
    DpiH    DOUBLE,
    DpiM    DOUBLE,
    DpiL    DOUBLE,
    DpiSNR  DOUBLE
);

-- Vibration sources: company code 0 is the library.
CREATE TABLE SorgentiVibrazioni (
    SoviId        INTEGER PRIMARY KEY AUTOINCREMENT,
    SoviDittaCod  INTEGER,
    SoviDes       TEXT(100) COLLATE NOCASE,
    SoviTiviId    INTEGER,
    SoviMb        YESNO NOT NULL DEFAULT 0,
    SoviAwxMb     DOUBLE,
    SoviAwyMb     DOUBLE,
    SoviAwzMb     DOUBLE,
    SoviAwMb      DOUBLE,
    SoviTipoAwMb  TEXT(1) COLLATE NOCASE,
    SoviDesValMb  TEXT(100) COLLATE NOCASE,
    SoviCi        YESNO NOT NULL DEFAULT 0,
    SoviAwxCi     DOUBLE,
    SoviAwyCi     DOUBLE,
    SoviAwzCi     DOUBLE,
    SoviAwCi      DOUBLE,
    SoviTipoAwCi  TEXT(1) COLLATE NOCASE,
    SoviDesValCi  TEXT(100) COLLATE NOCASE,
    SoviAbPMb     DOUBLE,
    SoviAbPCi     DOUBLE
);
CREATE INDEX SorgentiVibrazioni_Ditta ON SorgentiVibrazioni (SoviDittaCod);

-- A worker's vibration source for one system ("M" hand-arm, "C" whole body).
CREATE TABLE Lavoratori_Vibrazioni (
    LaviId        INTEGER PRIMARY KEY AUTOINCREMENT,
    LaviDittaCod  INTEGER,
    LaviLavoId    INTEGER,
    LaviSoviId    INTEGER,
    LaviRifAw     TEXT(1) COLLATE NOCASE,
    LaviTempo     SMALLINT,
    LaviCostante  DOUBLE
);
CREATE INDEX Lavoratori_Vibrazioni_Lavoratore ON Lavoratori_Vibrazioni (LaviLavoId);
CREATE INDEX Lavoratori_Vibrazioni_Sorgente ON Lavoratori_Vibrazioni (LaviSoviId);

-- Types of vibration source (rows from data/tipologie_sorg_vibra.csv, see README).
CREATE TABLE Tipologie_Sorg_Vibra (
    TiviId   INTEGER PRIMARY KEY AUTOINCREMENT,
    TiviDes  TEXT(50) COLLATE NOCASE
);
-- @csv Tipologie_Sorg_Vibra ../../data/tipologie_sorg_vibra.csv

-- Measuring-instrument sets: "R" noise, "V" vibration.
CREATE TABLE Strumenti (
    StruId                  INTEGER PRIMARY KEY AUTOINCREMENT,
    StruTipo                TEXT(1) COLLATE NOCASE,
    StruFonoMarca           TEXT(50) COLLATE NOCASE,
    StruFonoModello         TEXT(50) COLLATE NOCASE,
    StruFonoMatricola       TEXT(50) COLLATE NOCASE,
    StruFonoDataTara        DATETIME,
    StruMicroMarca          TEXT(50) COLLATE NOCASE,
    StruMicroModello        TEXT(50) COLLATE NOCASE,
    StruMicroMatricola      TEXT(50) COLLATE NOCASE,
    StruMicroDataTara       DATETIME,
    StruCalibraMarca        TEXT(50) COLLATE NOCASE,
    StruCalibraModello      TEXT(50) COLLATE NOCASE,
    StruCalibraMatricola    TEXT(50) COLLATE NOCASE,
    StruCalibraDataTara     DATETIME,
    StruVibroMarca          TEXT(50) COLLATE NOCASE,
    StruVibroModello        TEXT(50) COLLATE NOCASE,
    StruVibroMatricola      TEXT(50) COLLATE NOCASE,
    StruVibroDataTara       DATETIME,
    StruAccelerMBMarca      TEXT(50) COLLATE NOCASE,
    StruAccelerMBModello    TEXT(50) COLLATE NOCASE,
    StruAccelerMBMatricola  TEXT(50) COLLATE NOCASE,
    StruAccelerMBDataTara   DATETIME,
    StruAccelerCIMarca      TEXT(50) COLLATE NOCASE,
    StruAccelerCIModello    TEXT(50) COLLATE NOCASE,
    StruAccelerCIMatricola  TEXT(50) COLLATE NOCASE,
    StruAccelerCIDataTara   DATETIME,
    StruPersQualif          TEXT(255) COLLATE NOCASE,
    StruLuogoMisure         TEXT(255) COLLATE NOCASE,
    StruDataMisure          DATETIME,
    StruErrore              DOUBLE
);
