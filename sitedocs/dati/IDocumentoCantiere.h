#pragma once
// The site document window as the site window opens it: it builds the
// current module's document of one site of one principal contractor. The
// window implements it (sitedocs/finestre/frmGeneraDoc.h); callers include
// this header, never the window's; no widget here.
#include <QtGlobal>

class IDocumentoCantiere {
public:
    virtual ~IDocumentoCantiere() = default;
    // `ImprCod`: module 12 the contractor, 13 and 14 the scaffolding or
    // demolition contractor; `ElencoDuvri`: the principal companies' tab is
    // the current one.
    virtual void ImpostaCantiere(qint32 CantCod, qint32 ImprPrinc, qint32 ImprCod, bool ElencoDuvri) = 0;
};
