-- Lavoratori_Rumori: minutes per day that a worker spends at a noise source.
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

-- Lavoratori_Vibrazioni: a worker's exposure to a vibration source for one system ("M" or "C").
CREATE TABLE Lavoratori_Vibrazioni (
    LaviId        INTEGER PRIMARY KEY AUTOINCREMENT,
    LaviDittaCod  INTEGER,
    LaviLavoId    INTEGER,
    LaviSoviId    INTEGER,
    LaviRifAw     TEXT(1) COLLATE NOCASE,
    LaviTempo     SMALLINT,
    LaviCostante  DOUBLE
);
