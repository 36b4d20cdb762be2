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
-- @csv Fattori_Frequenza_Azioni ../data/fattori_frequenza_azioni.csv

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
-- @csv Valori_Calcolo_Snook_Ciriello ../data/valori_calcolo_snook_ciriello.csv
