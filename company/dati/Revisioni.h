#pragma once
// The check of a company's revision rows (description and date as typed, six
// rows in order), shared by every window that edits them.
#include "core/cRecord.h"

#include <QList>
#include <QPair>
#include <QStringList>

#include <optional>

namespace ModAziende {

enum class EsitoRevisioni { Valide,
                            Incongruenti,
                            FuoriOrdine };

// Each row has both a description and a valid date or neither; a dated row
// after the first follows a dated row no later than itself. The first fault
// decides; rows out of order are shown (message 104), the other fault is left
// to the caller.
EsitoRevisioni ControllaRevisioni(const QStringList& descrizioni, const QStringList& date);

// How a window's check meets rows of one half only (a description without a
// valid date, or the reverse): refused in silence, or refused with "Dati
// revisioni errati o incongruenti".
enum class RigheIncongruenti { Taciute,
                               Dette };
// The rows may be stored (ControllaRevisioni finds them valid).
bool RevisioniAmmesse(const QStringList& descrizioni, const QStringList& date, RigheIncongruenti incongruenti);

// The revision rows a read gives (description and date as text, Null as
// ""), at most six in the order read; nullopt when the read failed (its
// warning shown). Shared by the company's and the site's records.
std::optional<QList<QPair<QString, QString>>> LeggiRigheRevisioni(const QString& sql);

} // namespace ModAziende

// The six revision slots of a record's document (a company's module, a site's
// module and principal), kept in a table of rows keyed by the owner's columns.
class RevisioniDocumento {
public:
    virtual ~RevisioniDocumento() = default;

    // Revision slots 0..5: description and date as text.
    Indicizzata<QString, 0, 5> ReviDes;
    Indicizzata<QString, 0, 5> ReviData;

    // Reloads the slots; a document with no rows gets its row 0 "Emissione"
    // dated today, stored at once.
    void LeggiRevisioni();

    // A revision reason of blanks only on an undated row: the company's
    // record refuses it, the site's lets it pass.
    enum class MotivoDiSpazi { Rifiutato,
                               Ammesso };
    // The check before a save: the name (`raso`) filled, then each of the six
    // revision slots with both a reason and a valid date or neither, a dated
    // slot after the first no earlier than the one before it. False after
    // the message of the first fault.
    bool ControllaDatiDocumento(const QString& raso, MotivoDiSpazi motivoDiSpazi);

protected:
    struct ChiaveRevisioni {
        QString tabella;
        QList<QPair<QString, qint64>> colonne; // in the order the statements name them
    };
    virtual ChiaveRevisioni RigheRevisioni() const = 0;
    // A read that finds no row stores row 0 "Emissione" (the document opened
    // in its own window); otherwise the slots stay empty.
    virtual bool EmissioneAllaLettura() const { return true; }

    void SvuotaRevisioni();
    void Emissione();
    QString SqlEliminaRevisioni() const;
    // The inserts of the slots up to the first without a valid date (slot 0
    // always, as "Emissione" when undated), each after the batch separator.
    QString SqlInserisciRevisioni();

private:
    void CreaPrimaRevisione();
    QString SqlInserisciRiga(const ChiaveRevisioni& c, int num) const;
};
