// The recomputation of a worker's stored results (one narrow read, one
// update of the result columns) against the record path of the evaluation
// window (the whole row read and saved, then each vibration system): every
// stored column, of every worker of a fixture company, the same.
#include "exposure/dati/ModTAVRO_Esposizione.h"
#include "tests/exposure/dati/esposizione.h"

#include <sqlite3.h>
#include <string>
#include <vector>

using namespace tavro::test;

namespace {

class RicalcoloTest : public Esposizione {
protected:
    // Every stored value of the workers' table, as SQLite keeps it:
    // "column=kind:value", row after row.
    std::vector<std::string> Righe()
    {
        std::vector<std::string> righe;
        sqlite3* db = ConnessioneDati->Handle();
        sqlite3_stmt* st = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, "SELECT * FROM Lavoratori_Tavro ORDER BY LavoId", -1, &st, nullptr), SQLITE_OK);
        while (sqlite3_step(st) == SQLITE_ROW) {
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                const int tipo = sqlite3_column_type(st, c);
                QString v;
                if (tipo == SQLITE_FLOAT) v = QString::number(sqlite3_column_double(st, c), 'g', 17);
                else if (tipo != SQLITE_NULL)
                    v = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)));
                righe.push_back(QStringLiteral("%1=%2:%3")
                                    .arg(QString::fromUtf8(sqlite3_column_name(st, c)))
                                    .arg(tipo)
                                    .arg(v)
                                    .toStdString());
            }
        }
        sqlite3_finalize(st);
        return righe;
    }

    void PerViaRecord(qint32 id, double u)
    {
        cLavoratori l;
        ASSERT_TRUE(l.Leggi(QString::number(id), 0));
        ModTAVRO::CalcolaEsposizioneRumore(l, u, l.LavoValRumore == QLatin1String("G"));
        ModTAVRO::CalcolaEsposizioneVibrazioni(Ditta, id, QStringLiteral("M"));
        ModTAVRO::CalcolaEsposizioneVibrazioni(Ditta, id, QStringLiteral("C"));
    }

    void Confronta(const std::vector<std::string>& attese)
    {
        const std::vector<std::string> ottenute = Righe();
        ASSERT_EQ(ottenute.size(), attese.size());
        for (size_t i = 0; i < attese.size(); ++i) EXPECT_EQ(ottenute[i], attese[i]);
    }

    // Results that neither path would leave behind; a weekly evaluation made
    // never evaluated (stored "S" again), a daily one kept.
    void Sporca()
    {
        QStringList set{QStringLiteral("LavoValRumore = IIf(LavoValRumore = 'G', 'G', '')"),
                        QStringLiteral("LavoLpeakMax = 1"),
                        QStringLiteral("LavoLexw = 1"), QStringLiteral("LavoELexw = 1"),
                        QStringLiteral("LavoDpiLex = 1"), QStringLiteral("LavoDpiLPeak = 1"),
                        QStringLiteral("LavoA8MB = 1"), QStringLiteral("LavoAbpMB = 1"),
                        QStringLiteral("LavoA8CI = 1"), QStringLiteral("LavoAbpCI = 1")};
        for (int d = 1; d <= 7; ++d)
            set << QStringLiteral("LavoMinTot%1 = 1, LavoLexD%1 = 1, LavoELexD%1 = 1").arg(d);
        ConnessioneDati->Execute(QStringLiteral("UPDATE Lavoratori_Tavro SET ") + set.join(QStringLiteral(", ")));
    }
};

TEST_F(RicalcoloTest, StessiValoriDellaViaRecord)
{
    const qint32 dpi = Protettore(25, 20);
    const qint32 dpiSparito = Protettore(30, 10);
    const qint32 s1 = SorgenteRumore(90.0, 0.5, 130.4), s2 = SorgenteRumore(79.9, 1.2, 141.6),
                 s3 = SorgenteRumore(101.3, 0.8, 137.5);
    const qint32 v1 = SorgenteVibrazioni(3.7, 12, 0.6, 1.1), v2 = SorgenteVibrazioni(6.1, 25, 1.4, 2.2);

    QList<qint32> lavoratori;
    // Weekly with a protector, every kind of link: lower-case and unknown
    // systems, negative and zero minutes, a link of another company.
    const qint32 a = Lavoratore(QStringLiteral("Settimanale"));
    CollegaRumore(a, s1, {240, 300, 0, 480, 120, 0, 60});
    CollegaRumore(a, s2, {100, 0, 480, 0, 60, 30, 0});
    CollegaRumore(a, s3, {10, 20, 30, -40, 50, 0, 0});
    CollegaVibrazioni(a, v1, "M", 120, 1.0);
    CollegaVibrazioni(a, v2, "m", 45, 0.8);
    CollegaVibrazioni(a, v1, "C", 200, 1.4);
    CollegaVibrazioni(a, v2, "X", 300);
    CollegaVibrazioni(a, v2, "C", 0);
    ConnessioneDati->Execute(QStringLiteral("UPDATE Lavoratori_Vibrazioni SET LaviDittaCod = 2 WHERE LaviRifAw = 'X'"));
    // Daily, without a protector, yes/no flags and texts of his own.
    const qint32 b = Lavoratore(QStringLiteral("Giornaliero"));
    CollegaRumore(b, s3, {400, 0, 0, 0, 0, 0, 0});
    CollegaRumore(b, s1, {80, 0, 0, 0, 0, 0, 0});
    CollegaVibrazioni(b, v2, "C", 480, 1.0);
    // A protector and a source that no longer exist; no links at all; never
    // evaluated.
    const qint32 c = Lavoratore(QStringLiteral("Protettore sparito"));
    CollegaRumore(c, s2, {480, 480, 480, 480, 480, 0, 0});
    const qint32 sparita = SorgenteRumore(95.0, 0.4, 139.0);
    CollegaRumore(c, sparita, {60, 60, 60, 60, 60, 0, 0});
    ConnessioneDati->Execute(QStringLiteral("DELETE FROM SorgentiRumore WHERE SoruId = ?"), {sparita});
    const qint32 d = Lavoratore(QStringLiteral("Senza collegamenti"));
    {
        auto l = Leggi(a);
        l->LavoDpiId = dpi;
        l->LavoValRumore = QStringLiteral("S");
        l->Aggiorna(QString::number(a), NomeUtente);
        l = Leggi(b);
        l->LavoValRumore = QStringLiteral("G");
        l->LavoPrimoSoccorso = true;
        l->LavoIntFattore(2) = true;
        l->LavoNote = QStringLiteral("Turno d'estate");
        l->Aggiorna(QString::number(b), NomeUtente);
        l = Leggi(c);
        l->LavoDpiId = dpiSparito;
        l->Aggiorna(QString::number(c), NomeUtente);
    }
    ConnessioneDati->Execute(QStringLiteral("DELETE FROM Dispositivi_Attenuazione_Rumore WHERE DpiId = ?"), {dpiSparito});
    lavoratori << a << b << c << d;

    for (qint32 id : lavoratori) PerViaRecord(id, 0.7);
    const std::vector<std::string> attese = Righe();
    ASSERT_EQ(attese.size(), 4u * 59); // four workers of 59 columns
    // Computed values, not the fixture's zeros: the comparison below means something.
    EXPECT_GT(Leggi(a)->LavoLexw, 80);
    EXPECT_GT(Leggi(a)->LavoDpiLex, 0);
    EXPECT_GT(Leggi(a)->LavoA8MB, 0);
    EXPECT_GT(Leggi(b)->LavoLexD(1), 90);

    Sporca();
    for (qint32 id : lavoratori) EXPECT_TRUE(ModTAVRO::RicalcolaLavoratore(Ditta, id, 0.7, ModTAVRO::Ricalcolo::Tutto));
    Confronta(attese);

    // Each part alone writes its own columns, and the same values.
    Sporca();
    for (qint32 id : lavoratori) {
        EXPECT_TRUE(ModTAVRO::RicalcolaLavoratore(Ditta, id, 0.7, ModTAVRO::Ricalcolo::Rumore));
        EXPECT_TRUE(ModTAVRO::RicalcolaLavoratore(Ditta, id, 0.7, ModTAVRO::Ricalcolo::Vibrazioni));
    }
    Confronta(attese);
    EXPECT_TRUE(Testi().isEmpty());
}

TEST_F(RicalcoloTest, LavoratoreInesistenteEChiaveDelProtettore)
{
    // A worker that does not exist is passed over, nothing written.
    EXPECT_TRUE(ModTAVRO::RicalcolaLavoratore(Ditta, 999, 0.7, ModTAVRO::Ricalcolo::Tutto));
    EXPECT_TRUE(ModTAVRO::RicalcolaLavoratore(Ditta, 999, 0.7, ModTAVRO::Ricalcolo::Vibrazioni));
    EXPECT_EQ(Conta(QStringLiteral("Lavoratori_Tavro")), 0);

    // A protector key stored as a decimal is read by the whole number the
    // record gives (2.5 reads 2, halves to even), as the record path does.
    const qint32 id = Lavoratore();
    Protettore(40, 30);
    const qint32 dpi = Protettore(25, 20);
    ASSERT_EQ(dpi, 2);
    CollegaRumore(id, SorgenteRumore(90.0, 0.5, 130), {240, 0, 0, 0, 0, 0, 0});
    ConnessioneDati->Execute(QStringLiteral("UPDATE Lavoratori_Tavro SET LavoDpiId = 2.5, LavoValRumore = 'G'"));
    EXPECT_TRUE(ModTAVRO::RicalcolaLavoratore(Ditta, id, 0.7, ModTAVRO::Ricalcolo::Rumore));
    const auto l = Leggi(id);
    EXPECT_DOUBLE_EQ(l->LavoDpiLex, 69.9); // 90 + 7 - 25 for 240 minutes: 69.0 + 0.9
    EXPECT_DOUBLE_EQ(l->LavoDpiLpeak, 110);
}

} // namespace
