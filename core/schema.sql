-- Tables of the core services. Text columns compare without case, as Jet's
-- do; YESNO columns hold -1 or 0 (kept so by triggers the build adds).

-- User options: one row, PersCod = 1.
CREATE TABLE Opzioni (
    PersCod             INTEGER PRIMARY KEY,
    PersInputBackColor  INTEGER,
    PersFormatoCrono    SMALLINT,
    PersAltCrono        INTEGER,
    PersCostoUomo       DOUBLE,
    PersPercMaestranza  DOUBLE,
    PersMinRiferimento  SMALLINT
);

-- Program users; UtenPwd holds an encoded salted hash.
CREATE TABLE Utenti (
    UtenCod     TEXT(20) COLLATE NOCASE PRIMARY KEY,
    UtenPwd     TEXT(255) COLLATE NOCASE,
    UtenLiv     SMALLINT,
    UtenAttivo  YESNO NOT NULL DEFAULT 0
);

-- Record locks: one row per locked record; a record has one holder, a user
-- in one process (computer name and process id) of the record-lock library.
CREATE TABLE Semafori (
    SemaUtente   TEXT(50) COLLATE NOCASE,
    SemaTabella  TEXT(64) COLLATE NOCASE,
    SemaCodice   TEXT(255) COLLATE NOCASE,
    SemaComputer TEXT(255),
    SemaProcesso INTEGER
);
CREATE UNIQUE INDEX Semafori_Record ON Semafori (SemaTabella, SemaCodice);
