-- Lavoratori_Sostanze: the substances a worker is exposed to.
CREATE TABLE Lavoratori_Sostanze (
    LasoId        INTEGER PRIMARY KEY AUTOINCREMENT,
    LasoDittaCod  INTEGER,
    LasoLavoId    INTEGER,
    LasoSostId    INTEGER
);

-- Lavoratori_Postazioni_VDT: the display-screen workstations a worker uses, with weekly hours.
CREATE TABLE Lavoratori_Postazioni_VDT (
    LapvId        INTEGER PRIMARY KEY AUTOINCREMENT,
    LapvDittaCod  INTEGER,
    LapvLavoId    INTEGER,
    LapvVdtId     INTEGER,
    LapvTempo     SMALLINT
);
