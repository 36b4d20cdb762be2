#pragma once
// Copy of the default risk factors (the library rows, company 0 and
// environment 0) into an environment of a company.
#include <QtGlobal>

namespace ModTAVRO {

// Copies the library rows of one type (every type when tuttiTipi) to the
// company and environment; the rows the environment has are left as they
// are. A missing table skips its step; any other failure undoes the copy and
// is shown once. True when the copy was committed.
bool CopiaFattoriRischioDefault(qint32 dittaCod, bool tuttiTipi, qint16 tipo, qint32 ambiId);
// Whether the library holds a row of the type (false also when it cannot be
// read: then the copy could not run either).
bool EsistonoFattoriRischioDefault(qint16 tipo);

} // namespace ModTAVRO
