/*
 * Moves a company's values between its record and the structure used by the company sheet. Scheda
 * fills the structure and RiportaScheda writes it back, field by field in the same order. Both go
 * through one table of member pointers for the two offices, so the pairing of office fields is
 * stated once. A field added to one function must be added to the other, or an edit is lost on the
 * way back.
 */
#include "company/dati/ModAziende.h"

#include "company/dati/cAziende.h"

namespace {

// The columns of both offices, in the order of the sheet's office fields.
struct Sede {
    // A member pointer names a field without an object; the record is supplied at the point of use
    // with the .* operator.
    QString cAziende::*ind;
    QString cAziende::*comuCod;
    QString cAziende::*cap;
    QString cAziende::*citta;
    QString cAziende::*prov;
};
// Entry 0 is the first office and entry 1 the one whose fields end in Oper. The pointers share one
// type, so a wrong order inside an entry would compile and mix up the fields.
constexpr Sede Sedi[2] = {
    {&cAziende::DittaInd, &cAziende::DittaComuCod, &cAziende::DittaCap, &cAziende::DittaCitta, &cAziende::DittaProv},
    {&cAziende::DittaIndOper, &cAziende::DittaComuCodOper, &cAziende::DittaCapOper, &cAziende::DittaCittaOper,
     &cAziende::DittaProvOper}};

} // namespace

namespace ModAziende {

DatiScheda Scheda(const cAziende& a)
{
    DatiScheda c;
    c.Raso = a.DittaRaso;
    for (size_t i = 0; i < 2; ++i) {
        // With i = 1 this reads DittaIndOper into Ind[1].
        c.Ind[i] = a.*Sedi[i].ind;
        c.ComuCod[i] = a.*Sedi[i].comuCod;
        c.Cap[i] = a.*Sedi[i].cap;
        c.Citta[i] = a.*Sedi[i].citta;
        c.Prov[i] = a.*Sedi[i].prov;
    }
    c.Piva = a.DittaPiva;
    c.Cofi = a.DittaCofi;
    c.TelFax = a.DittaTelFax;
    c.RapprLegale = a.DittaRapprLegale;
    c.RespServPrev = a.DittaRespServPrev;
    c.Attivita = a.DittaAttivita;
    c.DesAttivita = a.DittaDesAttivita;
    c.Medico = a.DittaMedico;
    c.RespLavSic = a.DittaRespLavSic;
    // Revision slots run from 0 to 5 in the record and in the sheet alike.
    for (int i = 0; i < 6; ++i) {
        c.DesRev[size_t(i)] = a.ReviDes(i);
        c.DataRev[size_t(i)] = a.ReviData(i);
    }
    return c;
}

void RiportaScheda(const DatiScheda& c, cAziende& a)
{
    a.DittaRaso = c.Raso;
    for (size_t i = 0; i < 2; ++i) {
        a.*Sedi[i].ind = c.Ind[i];
        a.*Sedi[i].comuCod = c.ComuCod[i];
        a.*Sedi[i].cap = c.Cap[i];
        a.*Sedi[i].citta = c.Citta[i];
        a.*Sedi[i].prov = c.Prov[i];
    }
    a.DittaPiva = c.Piva;
    a.DittaCofi = c.Cofi;
    a.DittaTelFax = c.TelFax;
    a.DittaRapprLegale = c.RapprLegale;
    a.DittaRespServPrev = c.RespServPrev;
    a.DittaAttivita = c.Attivita;
    a.DittaDesAttivita = c.DesAttivita;
    a.DittaMedico = c.Medico;
    a.DittaRespLavSic = c.RespLavSic;
    for (int i = 0; i < 6; ++i) {
        a.ReviDes(i) = c.DesRev[size_t(i)];
        a.ReviData(i) = c.DataRev[size_t(i)];
    }
}

} // namespace ModAziende
