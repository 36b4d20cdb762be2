-- Italian regions and municipalities (rows from data/, see README).

CREATE TABLE Regioni (
    RegiCod  TEXT(1) COLLATE NOCASE PRIMARY KEY,
    RegiDes  TEXT(50) COLLATE NOCASE
);
-- @csv Regioni ../data/regioni.csv

CREATE TABLE Comuni (
    ComuCod     TEXT(4) COLLATE NOCASE PRIMARY KEY,
    ComuDes     TEXT(50) COLLATE NOCASE,
    ComuProv    TEXT(2) COLLATE NOCASE,
    ComuPreTel  TEXT(4) COLLATE NOCASE,
    ComuCap     TEXT(5) COLLATE NOCASE,
    ComuReg     TEXT(1) COLLATE NOCASE
);
-- @csv Comuni ../data/comuni.csv
