-- Tables of the construction-site register. Text columns compare without
-- case, as Jet's do; YESNO columns hold -1 or 0.

-- Sites (contracts in module 2): the code is given by the program (highest + 1).
-- The three date/day pairs exist twice: the site schedule (modules 10-14) and
-- the contract schedule (module 2, the ...Duvri columns).
CREATE TABLE Cantieri (
    CantCod                  INTEGER PRIMARY KEY,
    CantRaso                 TEXT(100) COLLATE NOCASE,
    CantInd                  TEXT(100) COLLATE NOCASE,
    CantComuCod              TEXT(4) COLLATE NOCASE,
    CantCap                  TEXT(5) COLLATE NOCASE,
    CantCitta                TEXT(100) COLLATE NOCASE,
    CantProv                 TEXT(2) COLLATE NOCASE,
    CantCommitt              TEXT(50) COLLATE NOCASE,
    CantDesAttivita          MEMO COLLATE NOCASE,
    CantDirLavori            TEXT(50) COLLATE NOCASE,
    CantRespLav              TEXT(50) COLLATE NOCASE,
    CantCoordProg            TEXT(50) COLLATE NOCASE,
    CantCoordEsec            TEXT(50) COLLATE NOCASE,
    CantMaxLavPresunti       INTEGER,
    CantImpLavori            DOUBLE,
    CantImpLavoriSic         DOUBLE,
    CantEntUomoGiorni        INTEGER,
    CantDataIniLav           DATETIME,
    CantDataFineLav          DATETIME,
    CantGiorniCantiere       INTEGER,
    CantDesColl              MEMO COLLATE NOCASE,
    CantDesArea              MEMO COLLATE NOCASE,
    CantDesOpere             MEMO COLLATE NOCASE,
    CantDesRischi            MEMO COLLATE NOCASE,
    CantDesRelaInte          MEMO COLLATE NOCASE,
    CantDesLavAppalto        MEMO COLLATE NOCASE,
    CantImprPrinc            INTEGER,
    CantDataIniLavDuvri      DATETIME,
    CantDataFineLavDuvri     DATETIME,
    CantGiorniCantiereDuvri  INTEGER
);

-- Document revisions of a site: one set per module, site and principal
-- company (0 outside module 2), ReviNum 0..5 the slot. ReviId lets a site
-- copy renew the keys.
CREATE TABLE Revisioni (
    ReviId         INTEGER PRIMARY KEY AUTOINCREMENT,
    ReviModulo     SMALLINT,
    ReviCantCod    INTEGER,
    ReviImprPrinc  INTEGER,
    ReviNum        SMALLINT,
    ReviDes        TEXT(255) COLLATE NOCASE,
    ReviData       DATETIME
);
CREATE INDEX Revisioni_Cantiere ON Revisioni (ReviCantCod, ReviModulo, ReviImprPrinc);

-- Companies of a site: CaisDuvri true on the principal company's own row
-- (CaisImprPrinc = CaisImprSub), false on a contractor's row. No key column:
-- a row is its four values.
CREATE TABLE Rel_Cantieri_Impr_Sub (
    CaisCantCod    INTEGER,
    CaisImprPrinc  INTEGER,
    CaisImprSub    INTEGER,
    CaisDuvri      YESNO NOT NULL DEFAULT 0
);
CREATE INDEX Rel_Cantieri_Impr_Sub_Cantiere ON Rel_Cantieri_Impr_Sub (CaisCantCod, CaisImprPrinc);

-- Workers and equipment a company brings to a site under a principal: one
-- row per item, the other id 0.
CREATE TABLE Rel_Lavo_Attr (
    RelaId         INTEGER PRIMARY KEY AUTOINCREMENT,
    RelaCodCant    INTEGER,
    RelaImprPrinc  INTEGER,
    RelaImprSub    INTEGER,
    RelaLavoId     INTEGER,
    RelaAttrId     INTEGER
);
CREATE INDEX Rel_Lavo_Attr_Cantiere ON Rel_Lavo_Attr (RelaCodCant, RelaImprPrinc, RelaImprSub);

-- Demolition activities ticked for a site and its demolition contractor
-- (DeatAdemId: Anag_Attivita_Demolizione.AdemId).
CREATE TABLE Demolizioni_Attivita (
    DeatId       INTEGER PRIMARY KEY AUTOINCREMENT,
    DeatCantCod  INTEGER,
    DeatImprCod  INTEGER,
    DeatAdemId   INTEGER
);
CREATE INDEX Demolizioni_Attivita_Cantiere ON Demolizioni_Attivita (DeatCantCod, DeatImprCod);
