// Page layout by LibreOffice: the conversion, the reading of the PDF's named
// destinations, and the page numbers written into the page references.
#include "platform/wordproc/impaginazione.h"

#include "platform/shell/shell.h"
#include "platform/wordproc/interno.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <atomic>
#include <csignal>
#include <cstring>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <sys/types.h>
#include <unistd.h>
#include <vector>

namespace platform::wordproc {

using namespace interno;

namespace {

// ---- a reader of the PDF objects that hold pages and destinations ----------

struct ValorePdf {
    enum Tipo { Nullo, Numero, Nome, Stringa, Lista, Dizionario, Riferimento, Parola };
    Tipo tipo = Nullo;
    double numero = 0;
    QByteArray testo; // name (escapes decoded), string, keyword
    std::vector<ValorePdf> lista;
    std::vector<std::pair<QByteArray, ValorePdf>> voci;
    int oggetto = 0; // of a reference

    const ValorePdf* Voce(const char* chiave) const
    {
        for (const auto& [k, v] : voci)
            if (k == chiave)
                return &v;
        return nullptr;
    }
};

bool Spazio(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0'; }
bool Delimitatore(char c) { return std::strchr("()<>[]{}/%", c) != nullptr; }

int Esadecimale(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

class LettorePdf {
public:
    explicit LettorePdf(const QByteArray& d) : d_(d) { Indicizza(); }

    // The value of object n; null when it is missing or cannot be read.
    ValorePdf Oggetto(int n)
    {
        const auto it = posizioni_.constFind(n);
        if (it == posizioni_.constEnd())
            return {};
        qsizetype pos = *it;
        const ValorePdf numero = Leggi(pos, 0);
        Leggi(pos, 0); // generation
        const ValorePdf parola = Leggi(pos, 0);
        if (numero.tipo != ValorePdf::Numero || int(numero.numero) != n || parola.testo != "obj")
            return {};
        return Leggi(pos, 0);
    }
    // A reference followed (a few levels), any other value as it is.
    ValorePdf Risolvi(const ValorePdf& v)
    {
        ValorePdf r = v;
        for (int i = 0; i < 8 && r.tipo == ValorePdf::Riferimento; ++i)
            r = Oggetto(r.oggetto);
        return r;
    }
    ValorePdf Catalogo()
    {
        if (const ValorePdf* radice = trailer_.Voce("Root"))
            return Risolvi(*radice);
        for (auto it = posizioni_.constBegin(); it != posizioni_.constEnd(); ++it) {
            ValorePdf o = Oggetto(it.key());
            if (const ValorePdf* t = o.Voce("Type"); t && t->testo == "Catalog")
                return o;
        }
        return {};
    }

private:
    void SaltaSpazi(qsizetype& pos) const
    {
        while (pos < d_.size()) {
            if (d_[pos] == '%') {
                while (pos < d_.size() && d_[pos] != '\n' && d_[pos] != '\r')
                    ++pos;
            } else if (Spazio(d_[pos])) {
                ++pos;
            } else {
                break;
            }
        }
    }

    ValorePdf Leggi(qsizetype& pos, int profondita)
    {
        ValorePdf v;
        SaltaSpazi(pos);
        if (pos >= d_.size() || profondita > 64)
            return v;
        const char c = d_[pos];
        if (c == '<' && pos + 1 < d_.size() && d_[pos + 1] == '<') {
            v.tipo = ValorePdf::Dizionario;
            pos += 2;
            while (true) {
                SaltaSpazi(pos);
                if (pos + 1 >= d_.size())
                    return v;
                if (d_[pos] == '>' && d_[pos + 1] == '>') {
                    pos += 2;
                    return v;
                }
                ValorePdf chiave = Leggi(pos, profondita + 1);
                if (chiave.tipo != ValorePdf::Nome)
                    return v;
                v.voci.emplace_back(chiave.testo, Leggi(pos, profondita + 1));
            }
        }
        if (c == '<') {
            v.tipo = ValorePdf::Stringa;
            int alto = -1;
            for (++pos; pos < d_.size() && d_[pos] != '>'; ++pos) {
                const int h = Esadecimale(d_[pos]);
                if (h < 0)
                    continue;
                if (alto < 0) {
                    alto = h;
                } else {
                    v.testo.append(char(alto * 16 + h));
                    alto = -1;
                }
            }
            if (alto >= 0)
                v.testo.append(char(alto * 16));
            ++pos;
            return v;
        }
        if (c == '[') {
            v.tipo = ValorePdf::Lista;
            ++pos;
            while (true) {
                SaltaSpazi(pos);
                if (pos >= d_.size())
                    return v;
                if (d_[pos] == ']') {
                    ++pos;
                    return v;
                }
                const qsizetype prima = pos;
                v.lista.push_back(Leggi(pos, profondita + 1));
                if (pos == prima)
                    ++pos; // a stray delimiter
            }
        }
        if (c == '(') {
            v.tipo = ValorePdf::Stringa;
            int livello = 1;
            for (++pos; pos < d_.size(); ++pos) {
                char x = d_[pos];
                if (x == '\\' && pos + 1 < d_.size()) {
                    const char e = d_[++pos];
                    switch (e) {
                    case 'n': v.testo.append('\n'); break;
                    case 'r': v.testo.append('\r'); break;
                    case 't': v.testo.append('\t'); break;
                    case 'b': v.testo.append('\b'); break;
                    case 'f': v.testo.append('\f'); break;
                    case '\r':
                        if (pos + 1 < d_.size() && d_[pos + 1] == '\n')
                            ++pos;
                        break;
                    case '\n': break;
                    default:
                        if (e >= '0' && e <= '7') {
                            int ottale = e - '0';
                            for (int k = 0; k < 2 && pos + 1 < d_.size() && d_[pos + 1] >= '0' && d_[pos + 1] <= '7'; ++k)
                                ottale = ottale * 8 + (d_[++pos] - '0');
                            v.testo.append(char(ottale));
                        } else {
                            v.testo.append(e);
                        }
                    }
                    continue;
                }
                if (x == '(')
                    ++livello;
                else if (x == ')' && --livello == 0) {
                    ++pos;
                    return v;
                }
                v.testo.append(x);
            }
            return v;
        }
        if (c == '/') {
            v.tipo = ValorePdf::Nome;
            for (++pos; pos < d_.size() && !Spazio(d_[pos]) && !Delimitatore(d_[pos]); ++pos) {
                if (d_[pos] == '#' && pos + 2 < d_.size() && Esadecimale(d_[pos + 1]) >= 0 &&
                    Esadecimale(d_[pos + 2]) >= 0) {
                    v.testo.append(char(Esadecimale(d_[pos + 1]) * 16 + Esadecimale(d_[pos + 2])));
                    pos += 2;
                } else {
                    v.testo.append(d_[pos]);
                }
            }
            return v;
        }
        // a number, "n g R", or a keyword
        const qsizetype inizio = pos;
        while (pos < d_.size() && !Spazio(d_[pos]) && !Delimitatore(d_[pos]))
            ++pos;
        const QByteArray parola = d_.mid(inizio, pos - inizio);
        if (parola.isEmpty()) {
            ++pos; // a delimiter out of place
            return v;
        }
        bool numero = false;
        const double x = parola.toDouble(&numero);
        if (!numero) {
            v.tipo = ValorePdf::Parola;
            v.testo = parola;
            return v;
        }
        v.tipo = ValorePdf::Numero;
        v.numero = x;
        // "n g R": two whole numbers and R
        qsizetype dopo = pos;
        SaltaSpazi(dopo);
        const qsizetype g = dopo;
        while (dopo < d_.size() && d_[dopo] >= '0' && d_[dopo] <= '9')
            ++dopo;
        if (dopo > g && !parola.contains('.')) {
            qsizetype r = dopo;
            SaltaSpazi(r);
            if (r > dopo && r < d_.size() && d_[r] == 'R' && (r + 1 == d_.size() || Spazio(d_[r + 1]) || Delimitatore(d_[r + 1]))) {
                v.tipo = ValorePdf::Riferimento;
                v.oggetto = int(x);
                pos = r + 1;
            }
        }
        return v;
    }

    // Object positions from the cross-reference tables (the newest first,
    // following /Prev); a file without them is scanned for "n g obj".
    void Indicizza()
    {
        qsizetype xref = -1;
        const qsizetype sx = d_.lastIndexOf("startxref");
        if (sx >= 0) {
            qsizetype pos = sx + 9;
            const ValorePdf n = Leggi(pos, 0);
            if (n.tipo == ValorePdf::Numero)
                xref = qsizetype(n.numero);
        }
        QSet<qsizetype> visti;
        bool primo = true;
        while (xref >= 0 && xref < d_.size() && !visti.contains(xref) && d_.mid(xref, 4) == "xref") {
            visti.insert(xref);
            qsizetype pos = xref + 4;
            while (true) {
                ValorePdf a = Leggi(pos, 0);
                if (a.tipo == ValorePdf::Parola && a.testo == "trailer") {
                    ValorePdf t = Leggi(pos, 0);
                    if (primo)
                        trailer_ = t;
                    primo = false;
                    const ValorePdf* prec = t.Voce("Prev");
                    xref = prec && prec->tipo == ValorePdf::Numero ? qsizetype(prec->numero) : -1;
                    break;
                }
                ValorePdf quanti = Leggi(pos, 0);
                if (a.tipo != ValorePdf::Numero || quanti.tipo != ValorePdf::Numero || quanti.numero < 0 ||
                    quanti.numero > 10'000'000) {
                    xref = -1;
                    break;
                }
                for (int i = 0; i < int(quanti.numero); ++i) {
                    const ValorePdf off = Leggi(pos, 0);
                    Leggi(pos, 0);
                    const ValorePdf tipo = Leggi(pos, 0);
                    if (off.tipo != ValorePdf::Numero || tipo.tipo != ValorePdf::Parola) {
                        xref = -1;
                        break;
                    }
                    const int n = int(a.numero) + i;
                    if (tipo.testo == "n" && !posizioni_.contains(n))
                        posizioni_.insert(n, qsizetype(off.numero));
                }
                if (xref < 0)
                    break;
            }
        }
        if (!posizioni_.isEmpty())
            return;
        // No table: every "n g obj" at the start of a line, the last one of a
        // number winning, as in an updated file.
        for (qsizetype pos = d_.indexOf(" obj"); pos >= 0; pos = d_.indexOf(" obj", pos + 4)) {
            qsizetype i = pos;
            while (i > 0 && d_[i - 1] >= '0' && d_[i - 1] <= '9')
                --i;
            if (i == pos || i == 0 || d_[i - 1] != ' ')
                continue;
            qsizetype j = i - 1;
            while (j > 0 && d_[j - 1] >= '0' && d_[j - 1] <= '9')
                --j;
            if (j == i - 1 || (j > 0 && d_[j - 1] != '\n' && d_[j - 1] != '\r'))
                continue;
            posizioni_.insert(d_.mid(j, i - 1 - j).toInt(), j);
        }
        const qsizetype t = d_.lastIndexOf("trailer");
        if (t >= 0) {
            qsizetype pos = t + 7;
            trailer_ = Leggi(pos, 0);
        }
    }

    const QByteArray& d_;
    QHash<int, qsizetype> posizioni_;
    ValorePdf trailer_;
};

// Pages in order: object number -> page (from 1).
void ContaPagine(LettorePdf& pdf, const ValorePdf& nodo, int oggetto, QHash<int, int>& pagine, QSet<int>& visti,
                 int profondita)
{
    if (profondita > 64 || (oggetto && visti.contains(oggetto)))
        return;
    if (oggetto)
        visti.insert(oggetto);
    const ValorePdf* figli = nodo.Voce("Kids");
    if (!figli) {
        if (oggetto)
            pagine.insert(oggetto, int(pagine.size()) + 1);
        return;
    }
    const ValorePdf lista = pdf.Risolvi(*figli);
    for (const ValorePdf& f : lista.lista)
        if (f.tipo == ValorePdf::Riferimento)
            ContaPagine(pdf, pdf.Oggetto(f.oggetto), f.oggetto, pagine, visti, profondita + 1);
}

// The page of a destination: [page /XYZ ...], or << /D [...] >>.
int PaginaDestinazione(LettorePdf& pdf, const ValorePdf& v, const QHash<int, int>& pagine)
{
    ValorePdf d = pdf.Risolvi(v);
    if (d.tipo == ValorePdf::Dizionario)
        if (const ValorePdf* dd = d.Voce("D"))
            d = pdf.Risolvi(*dd);
    if (d.tipo != ValorePdf::Lista || d.lista.empty() || d.lista.front().tipo != ValorePdf::Riferimento)
        return 0;
    return pagine.value(d.lista.front().oggetto, 0);
}

// A name tree of destinations: /Names [key value ...] and /Kids.
void AlberoNomi(LettorePdf& pdf, const ValorePdf& nodo, const QHash<int, int>& pagine, QHash<QByteArray, int>& out,
                int profondita)
{
    if (profondita > 32)
        return;
    if (const ValorePdf* nomi = nodo.Voce("Names")) {
        const ValorePdf l = pdf.Risolvi(*nomi);
        for (size_t i = 0; i + 1 < l.lista.size(); i += 2)
            if (const int p = PaginaDestinazione(pdf, l.lista[i + 1], pagine))
                out.insert(l.lista[i].testo, p);
    }
    if (const ValorePdf* figli = nodo.Voce("Kids"))
        for (const ValorePdf& f : pdf.Risolvi(*figli).lista)
            AlberoNomi(pdf, pdf.Risolvi(f), pagine, out, profondita + 1);
}

// ---- LibreOffice ---------------------------------------------------------------

// The process groups of the LibreOffice instances running now. The end of the
// program stops them (a signal handler reads them: plain atomics).
constexpr int MassimoGruppi = 8;
std::atomic<pid_t> g_gruppi[MassimoGruppi];

void FermaGruppi()
{
    for (std::atomic<pid_t>& g : g_gruppi)
        if (const pid_t p = g.exchange(0); p > 0)
            ::kill(-p, SIGKILL);
}

// A signal that ends the program ends LibreOffice first: it runs in a group
// of its own and would go on (and re-create its profile under the umask once
// the folder is removed). Then the signal does what it did before.
constexpr int SegnaliFine[] = {SIGTERM, SIGINT, SIGHUP};
struct sigaction g_primaDi[std::size(SegnaliFine)];

extern "C" void AllaFine(int segnale)
{
    FermaGruppi();
    for (size_t i = 0; i < std::size(SegnaliFine); ++i)
        if (SegnaliFine[i] == segnale)
            ::sigaction(segnale, &g_primaDi[i], nullptr);
    ::raise(segnale); // delivered once this handler returns
}

// Installed before each start: whoever set a handler meanwhile is kept as
// the one to call after; a signal the program ignores stays ignored.
void ProteggiFine()
{
    for (size_t i = 0; i < std::size(SegnaliFine); ++i) {
        struct sigaction ora {};
        ::sigaction(SegnaliFine[i], nullptr, &ora);
        if (ora.sa_handler == SIG_IGN || (!(ora.sa_flags & SA_SIGINFO) && ora.sa_handler == AllaFine))
            continue;
        struct sigaction nostra {};
        nostra.sa_handler = AllaFine;
        sigemptyset(&nostra.sa_mask);
        nostra.sa_flags = SA_RESTART;
        ::sigaction(SegnaliFine[i], &nostra, &g_primaDi[i]);
    }
}

// The run's own folder for LibreOffice (0700, named so that the build of a
// later run removes it if this process is killed): one profile made at the
// first layout and reused by the next ones, each document in a folder of its
// own beside it. At the end of the program LibreOffice is stopped and the
// folder removed.
class CartellaDelProcesso {
public:
    static CartellaDelProcesso& Istanza()
    {
        static CartellaDelProcesso c;
        return c;
    }
    ~CartellaDelProcesso() { FermaGruppi(); }

    // The folder, made at the first call; empty when it cannot be made.
    QString Percorso()
    {
        const std::lock_guard<std::mutex> l(m_);
        if (!cartella_ || !cartella_->isValid())
            cartella_ = std::make_unique<QTemporaryDir>(shell::ModelloTemporaneo(QDir::tempPath(), PrefissoImpaginazione));
        return cartella_->isValid() ? cartella_->path() : QString();
    }
    // One layout at a time uses the shared profile.
    std::mutex profilo;

private:
    std::mutex m_;
    std::unique_ptr<QTemporaryDir> cartella_;
};

// LibreOffice in a process group of its own, so that stopping it stops the
// processes it starts as well.
class ProcessoImpaginazione {
public:
    ProcessoImpaginazione() { p_.setChildProcessModifier([] { ::setpgid(0, 0); }); }
    ~ProcessoImpaginazione()
    {
        if (p_.state() != QProcess::NotRunning) {
            if (const qint64 pid = p_.processId(); pid > 0)
                ::kill(-pid_t(pid), SIGKILL);
            p_.kill();
            p_.waitForFinished(5000);
        }
        if (posto_)
            posto_->store(0);
    }
    bool Avvia(int attesaMs)
    {
        ProteggiFine();
        p_.start();
        if (!p_.waitForStarted(attesaMs))
            return false;
        const auto pid = pid_t(p_.processId());
        for (std::atomic<pid_t>& g : g_gruppi) {
            pid_t libero = 0;
            if (g.compare_exchange_strong(libero, pid)) {
                posto_ = &g;
                break;
            }
        }
        return true;
    }
    QProcess& operator*() { return p_; }
    QProcess* operator->() { return &p_; }

private:
    QProcess p_;
    std::atomic<pid_t>* posto_ = nullptr;
};

// PDF export with every bookmark as a named destination.
const QString FiltroPdf = QStringLiteral(
    "pdf:writer_pdf_Export:{\"ExportBookmarksToPDFDestination\":{\"type\":\"boolean\",\"value\":\"true\"}}");

// ---- page references -------------------------------------------------------------

bool Sporco(Nodo n)
{
    const pugi::xml_attribute a = n.attribute("w:dirty");
    if (!a)
        return false;
    const std::string v = a.value();
    return v == "true" || v == "1" || v == "on";
}

// The name LibreOffice gives a bookmark among the PDF's destinations: letters,
// digits and "-" as they are, any other character as two hex digits.
QByteArray NomeDestinazione(const QString& segnalibro)
{
    static const char cifre[] = "0123456789ABCDEF";
    QByteArray out;
    for (const QChar c : segnalibro) {
        const char16_t u = c.unicode();
        if ((u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == '-') {
            out.append(char(u));
        } else {
            out.append(cifre[(u >> 4) & 15]);
            out.append(cifre[u & 15]);
        }
    }
    return out;
}

int PaginaSegnalibro(const QHash<QByteArray, int>& pagine, const QString& segnalibro)
{
    if (const int p = pagine.value(NomeDestinazione(segnalibro)))
        return p;
    return pagine.value(segnalibro.toUtf8());
}

// A complex field met while walking the text.
struct CampoAperto {
    Nodo inizio;
    QString codice;
    bool risultato = false;          // past its separator
    std::vector<Nodo> testi;         // w:t of its result
    int riferimenti = 0, irrisolti = 0; // page references inside it
};

// Walks the main text in order: every PAGEREF field (complex or simple)
// and the fields around them; with `pagine`, writes the pages found.
RiferimentiPagina Riferimenti(pugi::xml_document& dom, const QHash<QByteArray, int>* pagine)
{
    RiferimentiPagina conto;
    std::vector<CampoAperto> aperti;
    auto riferimento = [&](const QString& codice) -> std::optional<QString> {
        const QStringList parti = codice.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (parti.size() < 2 || parti[0].compare(QLatin1String("PAGEREF"), Qt::CaseInsensitive) != 0)
            return std::nullopt;
        return parti[1];
    };
    // The page of a reference, 0 when none; counts it.
    auto pagina = [&](const QString& segnalibro) {
        ++conto.totale;
        const int p = pagine ? PaginaSegnalibro(*pagine, segnalibro) : 0;
        if (!p)
            ++conto.senzaPagina;
        for (CampoAperto& a : aperti) {
            ++a.riferimenti;
            if (!p)
                ++a.irrisolti;
        }
        return p;
    };
    // Runs to add once the walk is over, for a reference with an empty
    // result: before `dopo` (the run of its end), or at the end of a simple
    // field; each reads the page.
    std::vector<std::pair<Nodo, int>> nuoviRun;
    auto scrivi = [&](const std::vector<Nodo>& testi, Nodo campo, Nodo dopo, int p) {
        if (!pagine || !p)
            return;
        if (testi.empty())
            nuoviRun.emplace_back(dopo ? dopo : campo, p);
        for (size_t i = 0; i < testi.size(); ++i)
            testi[i].text().set(i == 0 ? QByteArray::number(p).constData() : "");
        campo.remove_attribute("w:dirty");
    };

    struct Camminatore : pugi::xml_tree_walker {
        std::function<void(Nodo)> visita;
        bool for_each(pugi::xml_node& n) override
        {
            if (n.type() == pugi::node_element)
                visita(n);
            return true;
        }
    } cammino;
    cammino.visita = [&](Nodo n) {
        if (E(n, "w:fldChar")) {
            const std::string tipo = n.attribute("w:fldCharType").value();
            if (tipo == "begin") {
                aperti.push_back({n, {}, false, {}, 0, 0});
            } else if (tipo == "separate" && !aperti.empty()) {
                aperti.back().risultato = true;
            } else if (tipo == "end" && !aperti.empty()) {
                CampoAperto c = std::move(aperti.back());
                aperti.pop_back();
                if (const auto s = riferimento(c.codice))
                    scrivi(c.testi, c.inizio, n.parent(), pagina(*s));
                else if (pagine && c.riferimenti > 0 && c.irrisolti == 0)
                    c.inizio.remove_attribute("w:dirty"); // the contents, every page laid out
            }
        } else if (E(n, "w:instrText")) {
            if (!aperti.empty() && !aperti.back().risultato)
                aperti.back().codice += QString::fromUtf8(n.text().get());
        } else if (E(n, "w:t")) {
            if (!aperti.empty() && aperti.back().risultato)
                aperti.back().testi.push_back(n);
        } else if (E(n, "w:fldSimple")) {
            if (const auto s = riferimento(QString::fromUtf8(n.attribute("w:instr").value()))) {
                std::vector<Nodo> testi;
                for (const pugi::xpath_node& t : n.select_nodes(".//w:t"))
                    testi.push_back(t.node());
                scrivi(testi, n, Nodo(), pagina(*s));
            }
        }
    };
    dom.child("w:document").child("w:body").traverse(cammino);
    for (auto& [dove, p] : nuoviRun) {
        Nodo r = E(dove, "w:fldSimple") ? dove.append_child("w:r") : dove.parent().insert_child_before("w:r", dove);
        r.append_child("w:t").text().set(QByteArray::number(p).constData());
    }
    return conto;
}

// Any field of a story still marked to be refreshed.
bool CampiSporchi(pugi::xml_document& dom)
{
    struct Cerca : pugi::xml_tree_walker {
        bool trovato = false;
        bool for_each(pugi::xml_node& n) override
        {
            if ((E(n, "w:fldChar") || E(n, "w:fldSimple")) && Sporco(n))
                trovato = true;
            return !trovato;
        }
    } c;
    dom.traverse(c);
    return c.trovato;
}

} // namespace

QString ProgrammaImpaginazione()
{
    for (const char* nome : {"soffice", "libreoffice"})
        if (QString p = QStandardPaths::findExecutable(QString::fromLatin1(nome)); !p.isEmpty())
            return p;
    return QString();
}

QHash<QByteArray, int> PagineDestinazioni(const QByteArray& pdf)
{
    QHash<QByteArray, int> out;
    LettorePdf lettore(pdf);
    const ValorePdf catalogo = lettore.Catalogo();
    const ValorePdf* radicePagine = catalogo.Voce("Pages");
    if (!radicePagine || radicePagine->tipo != ValorePdf::Riferimento)
        return out;
    QHash<int, int> pagine;
    QSet<int> visti;
    ContaPagine(lettore, lettore.Oggetto(radicePagine->oggetto), radicePagine->oggetto, pagine, visti, 0);
    if (const ValorePdf* d = catalogo.Voce("Dests")) {
        const ValorePdf destinazioni = lettore.Risolvi(*d);
        for (const auto& [nome, valore] : destinazioni.voci)
            if (const int p = PaginaDestinazione(lettore, valore, pagine))
                out.insert(nome, p);
    }
    if (const ValorePdf* n = catalogo.Voce("Names"))
        if (const ValorePdf* d = lettore.Risolvi(*n).Voce("Dests"))
            AlberoNomi(lettore, lettore.Risolvi(*d), pagine, out, 0);
    return out;
}

QHash<QByteArray, int> ImpaginaConLibreOffice(const QString& programma, const QString& docx,
                                              const std::function<void()>& attesa, int limiteMs)
{
    CartellaDelProcesso& processo = CartellaDelProcesso::Istanza();
    const QString radice = processo.Percorso();
    std::optional<QTemporaryDir> lavoro;
    if (!radice.isEmpty())
        lavoro.emplace(QDir(radice).filePath(QStringLiteral("documento-XXXXXX")));
    if (!lavoro || !lavoro->isValid())
        Errore(ErrComandoNonRiuscito, QStringLiteral("Impossibile creare la cartella temporanea dell'impaginazione."));
    // Another layout of this process under way keeps the shared profile: this
    // one makes its own.
    std::unique_lock<std::mutex> condiviso(processo.profilo, std::try_to_lock);
    const QString profilo = condiviso.owns_lock() ? QDir(radice).filePath(QStringLiteral("profilo"))
                                                  : lavoro->filePath(QStringLiteral("profilo"));
    if (!QFileInfo(profilo).isDir() &&
        !QDir().mkdir(profilo, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
        Errore(ErrComandoNonRiuscito, QStringLiteral("Impossibile creare la cartella temporanea dell'impaginazione."));
    // A profile LibreOffice did not leave on a finished conversion (stopped,
    // failed) is made again by the next one.
    bool riuscita = false;
    const auto profiloSano = qScopeGuard([&] {
        if (!riuscita && condiviso.owns_lock())
            QDir(profilo).removeRecursively();
    });
    // LibreOffice picks its import filter from the extension.
    const QString copia = lavoro->filePath(QStringLiteral("documento.docx"));
    if (!QFile::copy(docx, copia))
        Errore(ErrComandoNonRiuscito, QStringLiteral("Impossibile copiare il documento da impaginare."));
    ProcessoImpaginazione lo;
    lo->setProgram(programma);
    lo->setArguments({QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profilo).toString(QUrl::FullyEncoded),
                      QStringLiteral("--headless"), QStringLiteral("--invisible"), QStringLiteral("--nologo"),
                      QStringLiteral("--norestore"), QStringLiteral("--nolockcheck"), QStringLiteral("--convert-to"),
                      FiltroPdf, QStringLiteral("--outdir"), lavoro->path(), copia});
    lo->setProcessChannelMode(QProcess::MergedChannels);
    lo->setWorkingDirectory(lavoro->path());
    if (!lo.Avvia(30000))
        Errore(ErrComandoNonRiuscito, QStringLiteral("LibreOffice non si avvia: %1").arg(lo->errorString()));
    QElapsedTimer tempo;
    tempo.start();
    QByteArray uscita;
    while (!lo->waitForFinished(100) && lo->state() != QProcess::NotRunning) {
        uscita += lo->readAll();
        if (attesa)
            attesa();
        if (tempo.elapsed() > limiteMs)
            Errore(ErrComandoNonRiuscito, QStringLiteral("LibreOffice non ha finito entro %1 secondi.").arg(limiteMs / 1000));
    }
    uscita += lo->readAll();
    QFile pdf(lavoro->filePath(QStringLiteral("documento.pdf")));
    if (lo->exitStatus() != QProcess::NormalExit || lo->exitCode() != 0 || !pdf.open(QIODevice::ReadOnly))
        Errore(ErrComandoNonRiuscito, QStringLiteral("LibreOffice non ha impaginato il documento (%1).")
                                          .arg(QString::fromLocal8Bit(uscita).simplified().left(300)));
    riuscita = true;
    const QHash<QByteArray, int> pagine = PagineDestinazioni(pdf.readAll());
    if (pagine.isEmpty())
        Errore(ErrComandoNonRiuscito, QStringLiteral("Il PDF di LibreOffice non riporta le pagine dei segnalibri."));
    return pagine;
}

RiferimentiPagina ContaRiferimentiPagina(const QString& docx)
{
    Pacchetto p = LeggiPacchetto(docx);
    pugi::xml_document* dom = p.Dom("word/document.xml");
    return dom ? Riferimenti(*dom, nullptr) : RiferimentiPagina{};
}

RiferimentiPagina ScriviNumeriPagina(const QString& docx, const QHash<QByteArray, int>& pagine)
{
    Pacchetto p = LeggiPacchetto(docx);
    pugi::xml_document* dom = p.Dom("word/document.xml");
    if (!dom)
        return {};
    const RiferimentiPagina conto = Riferimenti(*dom, &pagine);
    if (conto.totale > 0 && conto.senzaPagina == 0) {
        bool sporchi = false;
        for (const std::string& nome : p.ordine)
            if (nome.rfind("word/", 0) == 0 && nome.size() > 4 && nome.compare(nome.size() - 4, 4, ".xml") == 0 &&
                (nome == "word/document.xml" || nome.rfind("word/header", 0) == 0 || nome.rfind("word/footer", 0) == 0 ||
                 nome == "word/footnotes.xml" || nome == "word/endnotes.xml"))
                if (pugi::xml_document* storia = p.Dom(nome); storia && CampiSporchi(*storia))
                    sporchi = true;
        if (!sporchi)
            for (const std::string& nome : p.ordine)
                if (nome.rfind("word/", 0) == 0 && nome.size() >= 12 && nome.compare(nome.size() - 12, 12, "settings.xml") == 0)
                    if (pugi::xml_document* impostazioni = p.Dom(nome))
                        impostazioni->child("w:settings").remove_child("w:updateFields");
    }
    ScriviPacchetto(p, docx);
    return conto;
}

} // namespace platform::wordproc
