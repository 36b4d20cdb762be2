-- Tables of manual handling, display screens, stress and chemical agents.
-- Text columns compare without case, as Jet's do; YESNO columns hold -1 or 0
-- whatever a statement writes (the record classes write 255 for true).

-- Gruppi_Stress: the stress groups of a company and the summary of their questionnaires.
CREATE TABLE Gruppi_Stress (
    GrupId             INTEGER PRIMARY KEY AUTOINCREMENT,
    GrupDittaCod       INTEGER,
    GrupDes            TEXT(255) COLLATE NOCASE,
    GrupTotQuest       INTEGER,
    GrupRispNegA       INTEGER,
    GrupRispNegB       INTEGER,
    GrupRispNegC       INTEGER,
    GrupIndStress      DOUBLE,
    GrupLivelloStress  TEXT(50) COLLATE NOCASE
);

-- Questionari: one filled stress questionnaire of a group, 19 yes/no answers.
CREATE TABLE Questionari (
    QuestId          INTEGER PRIMARY KEY AUTOINCREMENT,
    QuestDittaCod    INTEGER,
    QuestGrupId      INTEGER,
    QuestMansione    TEXT(100) COLLATE NOCASE,
    QuestData        DATETIME,
    QuestRisposta1   YESNO NOT NULL DEFAULT 0,
    QuestRisposta2   YESNO NOT NULL DEFAULT 0,
    QuestRisposta3   YESNO NOT NULL DEFAULT 0,
    QuestRisposta4   YESNO NOT NULL DEFAULT 0,
    QuestRisposta5   YESNO NOT NULL DEFAULT 0,
    QuestRisposta6   YESNO NOT NULL DEFAULT 0,
    QuestRisposta7   YESNO NOT NULL DEFAULT 0,
    QuestRisposta8   YESNO NOT NULL DEFAULT 0,
    QuestRisposta9   YESNO NOT NULL DEFAULT 0,
    QuestRisposta10  YESNO NOT NULL DEFAULT 0,
    QuestRisposta11  YESNO NOT NULL DEFAULT 0,
    QuestRisposta12  YESNO NOT NULL DEFAULT 0,
    QuestRisposta13  YESNO NOT NULL DEFAULT 0,
    QuestRisposta14  YESNO NOT NULL DEFAULT 0,
    QuestRisposta15  YESNO NOT NULL DEFAULT 0,
    QuestRisposta16  YESNO NOT NULL DEFAULT 0,
    QuestRisposta17  YESNO NOT NULL DEFAULT 0,
    QuestRisposta18  YESNO NOT NULL DEFAULT 0,
    QuestRisposta19  YESNO NOT NULL DEFAULT 0,
    QuestTotRispNeg  INTEGER,
    QuestTotRispPos  INTEGER
);

-- Sostanze: the chemical substances and preparations a company uses.
CREATE TABLE Sostanze (
    SostId              INTEGER PRIMARY KEY AUTOINCREMENT,
    SostDittaCod        INTEGER,
    SostDes             TEXT(255) COLLATE NOCASE,
    SostProduttore      TEXT(255) COLLATE NOCASE,
    SostAttivitaAss     TEXT(255) COLLATE NOCASE,
    SostIfu             SMALLINT,
    SostIfuVal          DOUBLE,
    SostIle             SMALLINT,
    SostIleVal          DOUBLE,
    SostSf              SMALLINT,
    SostSfVal           DOUBLE,
    SostTi              SMALLINT,
    SostTiVal           DOUBLE,
    SostTp              SMALLINT,
    SostTpVal           DOUBLE,
    SostDpt             SMALLINT,
    SostDptVal          DOUBLE,
    SostPcc             SMALLINT,
    SostPccVal          DOUBLE,
    SostIndicaRischio   DOUBLE,
    SostClasseRischio   TEXT(50) COLLATE NOCASE,
    SostCalcoloRischio  SMALLINT,
    SostLiMi            SMALLINT,
    SostLiMiVal         DOUBLE,
    SostLivEsp          DOUBLE,
    SostIGVal           DOUBLE,
    SostValPrev1        YESNO NOT NULL DEFAULT 0,
    SostValPrev2        YESNO NOT NULL DEFAULT 0,
    SostValPrev3        YESNO NOT NULL DEFAULT 0,
    SostValPrev4        YESNO NOT NULL DEFAULT 0,
    SostValPrev5        YESNO NOT NULL DEFAULT 0,
    SostValPrev6        YESNO NOT NULL DEFAULT 0
);

-- Lavoratori_Sostanze: the substances a worker is exposed to.
CREATE TABLE Lavoratori_Sostanze (
    LasoId        INTEGER PRIMARY KEY AUTOINCREMENT,
    LasoDittaCod  INTEGER,
    LasoLavoId    INTEGER,
    LasoSostId    INTEGER
);

-- Postazioni_VDT: the display-screen workstations of a company.
CREATE TABLE Postazioni_VDT (
    VdtId        INTEGER PRIMARY KEY AUTOINCREMENT,
    VdtDittaCod  INTEGER,
    VdtDes       TEXT(255) COLLATE NOCASE,
    VdtAttivita  TEXT(255) COLLATE NOCASE
);

-- Lavoratori_Postazioni_VDT: a worker at a workstation, with the hours a week.
CREATE TABLE Lavoratori_Postazioni_VDT (
    LapvId        INTEGER PRIMARY KEY AUTOINCREMENT,
    LapvDittaCod  INTEGER,
    LapvLavoId    INTEGER,
    LapvVdtId     INTEGER,
    LapvTempo     SMALLINT
);

-- Lavoratori_MMC: a worker's manual-handling evaluations (lifting, push/pull/carry, check list).
CREATE TABLE Lavoratori_MMC (
    LammLavoId               INTEGER PRIMARY KEY,
    LammDittaCod             INTEGER,
    LammSessoEta             SMALLINT,
    LammAltezza              SMALLINT,
    LammDislocaVert          SMALLINT,
    LammDistOrizz            SMALLINT,
    LammAngolo               SMALLINT,
    LammGiudizio             SMALLINT,
    LammNumGesti             DOUBLE,
    LammFreqDurata           DOUBLE,
    LammFattPeso             SMALLINT,
    LammFattAltezza          DOUBLE,
    LammFattDislocaVert      DOUBLE,
    LammFattDistOrizz        DOUBLE,
    LammFattAngolo           DOUBLE,
    LammFattGiudizio         DOUBLE,
    LammFattFrequenza        DOUBLE,
    LammPesoSollevato        DOUBLE,
    LammPesoRaccNiosh        DOUBLE,
    LammIndiceNiosh          DOUBLE,
    LammSessoManiS           SMALLINT,
    LammDistanzaS            SMALLINT,
    LammFrequenzaS           SMALLINT,
    LammFiApplicataS         DOUBLE,
    LammFmApplicataS         DOUBLE,
    LammFiRaccomandataS      DOUBLE,
    LammFmRaccomandataS      DOUBLE,
    LammFiIndRischioS        DOUBLE,
    LammFmIndRischioS        DOUBLE,
    LammSessoManiT           SMALLINT,
    LammDistanzaT            SMALLINT,
    LammFrequenzaT           SMALLINT,
    LammFiApplicataT         DOUBLE,
    LammFmApplicataT         DOUBLE,
    LammFiRaccomandataT      DOUBLE,
    LammFmRaccomandataT      DOUBLE,
    LammFiIndRischioT        DOUBLE,
    LammFmIndRischioT        DOUBLE,
    LammSessoManiP           SMALLINT,
    LammDistanzaP            SMALLINT,
    LammFrequenzaP           SMALLINT,
    LammPesoTrasportato      DOUBLE,
    LammPesoRaccomandato     DOUBLE,
    LammPesoIndRischio       DOUBLE,
    LammIndiceMaxSnook       DOUBLE,
    LammAreaNiosh            TEXT(50) COLLATE NOCASE,
    LammAreaSnook            TEXT(50) COLLATE NOCASE,
    LammAreaOcra             TEXT(50) COLLATE NOCASE,
    LammOcraValore           DOUBLE,
    LammOcraDurataLavori     SMALLINT,
    LammOcraFattMoltiplica   DOUBLE,
    LammIndiceOcra           DOUBLE,
    LammOcraAttivita         TEXT(50) COLLATE NOCASE,
    LammOcraRecupero         SMALLINT,
    LammOcraFrequenza        SMALLINT,
    LammOcraForzaA           SMALLINT,
    LammOcraForzaB           SMALLINT,
    LammOcraForzaC           SMALLINT,
    LammOcraPosturaA         SMALLINT,
    LammOcraPosturaB         SMALLINT,
    LammOcraPosturaC         SMALLINT,
    LammOcraPosturaD         SMALLINT,
    LammOcraPosturaE         SMALLINT,
    LammOcraComplementA      SMALLINT,
    LammOcraComplementB      SMALLINT,
    LammOcraIndForzaA        SMALLINT,
    LammOcraIndForzaB        SMALLINT,
    LammOcraIndForzaC        SMALLINT,
    LammOcraIndPostura       SMALLINT,
    LammOcraValRecupero      DOUBLE,
    LammOcraValFrequenza     DOUBLE,
    LammOcraValForzaA        DOUBLE,
    LammOcraValForzaB        DOUBLE,
    LammOcraValForzaC        DOUBLE,
    LammOcraValPosturaA      DOUBLE,
    LammOcraValPosturaB      DOUBLE,
    LammOcraValPosturaC      DOUBLE,
    LammOcraValPosturaD      DOUBLE,
    LammOcraValPosturaE      DOUBLE,
    LammOcraValComplementA   DOUBLE,
    LammOcraValComplementB   DOUBLE
);

-- ---------------------------------------------------------------------------
-- Reference rows of the manual-handling evaluation (read only; sources in
-- the README). The keys are compared for equality with bound numbers, so
-- DulaNumAzioni and VascDistanza are DOUBLE (0.2, 7.5).

-- Frequency multiplier of the lifting index, one row per lifts a minute.
CREATE TABLE Fattori_Frequenza_Azioni (
    DulaNumAzioni      DOUBLE PRIMARY KEY,
    DulaFatt60Magg75   DOUBLE,
    DulaFatt120Magg75  DOUBLE,
    DulaFatt480Magg75  DOUBLE,
    DulaFatt60Min75    DOUBLE,
    DulaFatt120Min75   DOUBLE,
    DulaFatt480min75   DOUBLE
);
-- @csv Fattori_Frequenza_Azioni ../../data/fattori_frequenza_azioni.csv

-- Recommended forces (pushing "S", pulling "T") and weights (carrying "P")
-- by sex, hand height and distance; column j is the j-th frequency offered
-- for that distance.
CREATE TABLE Valori_Calcolo_Snook_Ciriello (
    VascAzione    TEXT(1) COLLATE NOCASE,
    VascSesso     TEXT(1) COLLATE NOCASE,
    VascAltMani   INTEGER,
    VascDistanza  DOUBLE,
    VascValFi1    DOUBLE,
    VascValFi2    DOUBLE,
    VascValFi3    DOUBLE,
    VascValFi4    DOUBLE,
    VascValFi5    DOUBLE,
    VascValFi6    DOUBLE,
    VascValFi7    DOUBLE,
    VascValFm1    DOUBLE,
    VascValFm2    DOUBLE,
    VascValFm3    DOUBLE,
    VascValFm4    DOUBLE,
    VascValFm5    DOUBLE,
    VascValFm6    DOUBLE,
    VascValFm7    DOUBLE,
    PRIMARY KEY (VascAzione, VascSesso, VascAltMani, VascDistanza)
);
-- @csv Valori_Calcolo_Snook_Ciriello ../../data/valori_calcolo_snook_ciriello.csv

-- Chemical-risk severity parameters (rows from data/param_rischiochim.csv, see README)
-- and the parameters ticked for each substance.
CREATE TABLE Param_RischioChim (
    ChimTipo  TEXT(2) COLLATE NOCASE,
    ChimDes   TEXT(255) COLLATE NOCASE,
    ChimVal   DOUBLE
);
-- @csv Param_RischioChim ../../data/param_rischiochim.csv

CREATE TABLE Sostanze_IndGrav (
    SoigDittaCod  INTEGER,
    SoigSostId    INTEGER,
    SoigIg        TEXT(255) COLLATE NOCASE,
    SoigIgVal     DOUBLE
);
