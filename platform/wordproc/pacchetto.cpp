// The DOCX package: parts read into memory once, XML parts parsed on demand
// and written back, the whole package written to a temporary file, synced
// and moved into place so that a failed save or a power loss never leaves
// half a file.
#include "platform/wordproc/interno.h"

#include "platform/shell/shell.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <string_view>
#include <zip.h>

namespace platform::wordproc::interno {

namespace {

[[noreturn]] void Danneggiato(const QString& file, const QString& perche)
{
    Errore(ErrFileDanneggiato,
           QStringLiteral("Il file non è un documento valido o è danneggiato (%1): %2.")
               .arg(QFileInfo(file).fileName(), perche));
}

// libzip is loaded at the first package read or written: the program starts
// without it and the libraries it brings, which cost a start-up several
// milliseconds.
#define TAVRO_FUNZIONI_ZIP(X)                                                                                          \
    X(zip_open) X(zip_discard) X(zip_close) X(zip_get_num_entries) X(zip_stat_init) X(zip_stat_index)                  \
        X(zip_fopen_index) X(zip_fread) X(zip_fclose) X(zip_source_buffer) X(zip_source_free) X(zip_file_add)          \
            X(zip_set_file_compression) X(zip_strerror) X(zip_error_init_with_code) X(zip_error_strerror)              \
                X(zip_error_fini) X(zip_source_buffer_fragment)

struct LibZip {
#define TAVRO_PUNTATORE(f) decltype(&::f) f = nullptr;
    TAVRO_FUNZIONI_ZIP(TAVRO_PUNTATORE)
#undef TAVRO_PUNTATORE
    QString errore;
};

const LibZip& Zip()
{
    static const LibZip z = [] {
        LibZip l;
        void* h = dlopen(TAVRO_LIBZIP, RTLD_NOW | RTLD_LOCAL);
        if (!h) {
            l.errore = QString::fromLocal8Bit(dlerror());
            return l;
        }
#define TAVRO_SIMBOLO(f)                                                                                               \
    if (l.errore.isEmpty() && !(l.f = reinterpret_cast<decltype(l.f)>(dlsym(h, #f))))                                  \
        l.errore = QStringLiteral("manca la funzione " #f);
        TAVRO_FUNZIONI_ZIP(TAVRO_SIMBOLO)
#undef TAVRO_SIMBOLO
        return l;
    }();
    if (!z.errore.isEmpty())
        Errore(ErrComandoNonRiuscito, QStringLiteral("Impossibile leggere o scrivere documenti: la libreria %1 non si carica (%2).")
                                          .arg(QStringLiteral(TAVRO_LIBZIP), z.errore));
    return z;
}

} // namespace

void Errore(long numero, const QString& descrizione)
{
    throw platform::Errore(numero, descrizione);
}

std::string Minuscolo(const QString& s)
{
    return S(s.toLower());
}

pugi::xml_document* Pacchetto::Dom(const std::string& nome)
{
    auto it = parti.find(nome);
    if (it == parti.end())
        return nullptr;
    if (!it->second.dom) {
        auto dom = std::make_unique<pugi::xml_document>();
        auto r = dom->load_buffer(it->second.dati.data(), it->second.dati.size(), OpzioniParse);
        if (!r)
            Errore(ErrFileDanneggiato, QStringLiteral("Il file %1non è un documento valido o è danneggiato: la parte %2 "
                                                      "non si legge (%3).")
                                           .arg(file.isEmpty() ? QString() : QFileInfo(file).fileName() + u' ',
                                                Q(nome.c_str()), Q(r.description())));
        // The layer walks trees recursively: a part nested beyond any real
        // document is refused rather than risking the stack.
        struct Profondita : pugi::xml_tree_walker {
            bool troppa = false;
            bool for_each(pugi::xml_node&) override { return !(troppa = depth() > 400); }
        } p;
        dom->traverse(p);
        if (p.troppa)
            Errore(ErrFileDanneggiato, QStringLiteral("Il file %1non è un documento valido o è danneggiato: la parte %2 "
                                                      "è annidata troppo.")
                                           .arg(file.isEmpty() ? QString() : QFileInfo(file).fileName() + u' ',
                                                Q(nome.c_str())));
        // Private characters a file holds are held as a written value's
        // are, so that a save gives them back unchanged.
        if (it->second.dati.find("\xEE\x80") != std::string::npos)
            TieniCaratteriPrivati(*dom);
        it->second.dom = std::move(dom);
        it->second.dati.clear();
        it->second.dati.shrink_to_fit();
    }
    return it->second.dom.get();
}

pugi::xml_document* Pacchetto::NuovoDom(const std::string& nome)
{
    // Trees of parts are pointed into while a document is open: a part is
    // never made over an existing one.
    if (Esiste(nome))
        Errore(ErrComandoNonRiuscito, QStringLiteral("La parte %1 esiste già nel documento.").arg(Q(nome.c_str())));
    ordine.push_back(nome);
    auto& p = parti[nome];
    p.dati.clear();
    p.dom = std::make_unique<pugi::xml_document>();
    auto decl = p.dom->append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    decl.append_attribute("standalone") = "yes";
    return p.dom.get();
}

void Pacchetto::Aggiungi(const std::string& nome, std::string dati)
{
    if (!Esiste(nome))
        ordine.push_back(nome);
    auto& p = parti[nome];
    p.dom.reset();
    p.dati = std::move(dati);
}

void Pacchetto::Rimuovi(const std::string& nome)
{
    parti.erase(nome);
    std::erase(ordine, nome);
}

namespace {

// A part's text into `w`, with the standard declaration when the tree has
// none.
void Salva(const pugi::xml_document& dom, pugi::xml_writer& w)
{
    if (dom.first_child().type() != pugi::node_declaration) {
        static constexpr char dichiarazione[] = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
        w.write(dichiarazione, sizeof dichiarazione - 1);
    }
    dom.save(w, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
}

} // namespace

std::string Serializza(const pugi::xml_document& dom)
{
    std::string out;
    ScrittoreStringa w;
    w.out = &out;
    Salva(dom, w);
    RestituisciValori(out);
    return out;
}

namespace {

// A part as written into the package: an XML part serialised in blocks of
// the trees' memory (a long document's text, tens of megabytes grown in one
// string, would be memory faulted in anew at every save), or bytes whole.
struct Voce {
    std::string nome;
    std::string intera;
    std::vector<std::pair<char*, size_t>> blocchi;
    size_t dimensione = 0;
    Voce() = default;
    Voce(const Voce&) = delete;
    Voce& operator=(const Voce&) = delete;
    ~Voce()
    {
        for (const auto& b : blocchi)
            LiberaBlocco(b.first);
    }
};

struct ScrittoreBlocchi : pugi::xml_writer {
    Voce* v;
    void write(const void* data, size_t size) override
    {
        const char* da = static_cast<const char*>(data);
        while (size > 0) {
            if (v->blocchi.empty() || v->blocchi.back().second == MaxBloccoAlberi) {
                void* b = AllocaBlocco(MaxBloccoAlberi);
                if (!b)
                    throw std::bad_alloc();
                v->blocchi.emplace_back(static_cast<char*>(b), 0);
            }
            auto& [blocco, pieno] = v->blocchi.back();
            const size_t n = std::min(size, MaxBloccoAlberi - pieno);
            std::memcpy(blocco + pieno, da, n);
            pieno += n;
            da += n;
            size -= n;
            v->dimensione += n;
        }
    }
};

// Serializza into the blocks of v; a part holding private characters of the
// layer (a byte 0xEE followed by 0x80, across blocks too) is made whole and
// given back as Serializza gives it.
void SerializzaInBlocchi(const pugi::xml_document& dom, Voce& v)
{
    ScrittoreBlocchi w;
    w.v = &v;
    Salva(dom, w);
    bool privati = false;
    for (size_t i = 0; i < v.blocchi.size() && !privati; ++i) {
        const auto& [b, n] = v.blocchi[i];
        privati = std::string_view(b, n).find("\xEE\x80") != std::string_view::npos ||
                  (n > 0 && b[n - 1] == '\xEE' && i + 1 < v.blocchi.size() && v.blocchi[i + 1].first[0] == '\x80');
    }
    if (!privati)
        return;
    v.intera.reserve(v.dimensione);
    for (const auto& [b, n] : v.blocchi) {
        v.intera.append(b, n);
        LiberaBlocco(b);
    }
    v.blocchi.clear();
    RestituisciValori(v.intera);
    v.dimensione = v.intera.size();
}

} // namespace

Pacchetto LeggiPacchetto(const QString& file)
{
    const LibZip& zl = Zip();
    int errore = 0;
    zip_t* z = zl.zip_open(QFile::encodeName(file).constData(), ZIP_RDONLY, &errore);
    if (!z)
        Danneggiato(file, QStringLiteral("non è un pacchetto zip"));
    Pacchetto p;
    p.file = file;
    zip_uint64_t totale = 0;
    auto chiudi = qScopeGuard([&zl, z] { zl.zip_discard(z); });
    zip_int64_t n = zl.zip_get_num_entries(z, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        zl.zip_stat_init(&st);
        if (zl.zip_stat_index(z, i, 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME) || !(st.valid & ZIP_STAT_SIZE))
            Danneggiato(file, QStringLiteral("voce illeggibile"));
        std::string nome = st.name;
        if (nome.empty() || nome.back() == '/')
            continue;
        if (st.size > MaxParte || (totale += st.size) > MaxTotale)
            Danneggiato(file, QStringLiteral("parte troppo grande"));
        std::string dati;
        dati.resize(st.size);
        zip_file_t* f = zl.zip_fopen_index(z, i, 0);
        if (!f)
            Danneggiato(file, QStringLiteral("parte %1 illeggibile").arg(Q(nome.c_str())));
        zip_int64_t letti = st.size ? zl.zip_fread(f, dati.data(), st.size) : 0;
        zl.zip_fclose(f);
        if (letti < 0 || zip_uint64_t(letti) != st.size)
            Danneggiato(file, QStringLiteral("parte %1 illeggibile").arg(Q(nome.c_str())));
        p.Aggiungi(nome, std::move(dati));
    }
    return p;
}

void ScriviPacchetto(Pacchetto& p, const QString& file)
{
    // Serialise first: the buffers must live until zip_close.
    std::vector<std::unique_ptr<Voce>> voci;
    unsigned long long totale = 0;
    auto aggiungi = [&](const std::string& nome) {
        auto& parte = p.parti.at(nome);
        auto& v = *voci.emplace_back(std::make_unique<Voce>());
        v.nome = nome;
        if (parte.dom) {
            SerializzaInBlocchi(*parte.dom, v);
        } else {
            v.intera = parte.dati;
            v.dimensione = v.intera.size();
        }
        // never a file the layer would refuse to read back
        const auto n = v.dimensione;
        if (n > MaxParte || (totale += n) > MaxTotale)
            Errore(ErrComandoNonRiuscito, QStringLiteral("Impossibile scrivere il file %1: la parte %2 supera la dimensione massima.")
                                              .arg(file, Q(nome.c_str())));
    };
    if (p.Esiste("[Content_Types].xml"))
        aggiungi("[Content_Types].xml");
    for (const auto& nome : p.ordine)
        if (nome != "[Content_Types].xml")
            aggiungi(nome);

    const LibZip& zl = Zip();
    QFileInfo fi(file);
    const QString temp = platform::shell::TemporaneoAccanto(fi.absoluteFilePath());
    // What happened first, then the library's or the system's reason.
    auto nonScritto = [&](const QString& motivo) {
        QFile::remove(temp);
        Errore(ErrComandoNonRiuscito, QStringLiteral("Impossibile scrivere il file %1 (%2).").arg(file, motivo));
    };
    // Made first with the permissions of the file it replaces: the library
    // writes the package with those of the file it finds (a new one gets the
    // umask's), so a private document is never readable by others.
    if (const QString motivo = platform::shell::CreaTemporaneoAccanto(temp, fi.absoluteFilePath()); !motivo.isEmpty())
        nonScritto(motivo);
    int errore = 0;
    zip_t* z = zl.zip_open(QFile::encodeName(temp).constData(), ZIP_CREATE | ZIP_TRUNCATE, &errore);
    if (!z) {
        zip_error_t ze;
        zl.zip_error_init_with_code(&ze, errore);
        const QString motivo = QString::fromLocal8Bit(zl.zip_error_strerror(&ze));
        zl.zip_error_fini(&ze);
        nonScritto(motivo);
    }
    auto abbandona = [&] {
        const QString motivo = QString::fromLocal8Bit(zl.zip_strerror(z));
        zl.zip_discard(z);
        nonScritto(motivo);
    };
    for (const auto& v : voci) {
        const std::string& nome = v->nome;
        zip_source_t* s = nullptr;
        if (v->blocchi.empty()) {
            s = zl.zip_source_buffer(z, v->intera.data(), v->intera.size(), 0);
        } else {
            std::vector<zip_buffer_fragment_t> pezzi;
            for (const auto& [b, n] : v->blocchi)
                pezzi.push_back({reinterpret_cast<zip_uint8_t*>(b), n});
            s = zl.zip_source_buffer_fragment(z, pezzi.data(), pezzi.size(), 0);
        }
        zip_int64_t idx = s ? zl.zip_file_add(z, nome.c_str(), s, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) : -1;
        if (idx < 0) {
            if (s)
                zl.zip_source_free(s);
            abbandona();
        }
        // Pictures are already compressed.
        if (nome.rfind("word/media/", 0) == 0)
            zl.zip_set_file_compression(z, idx, ZIP_CM_STORE, 0);
    }
    if (zl.zip_close(z) != 0)
        abbandona();
    if (const QString motivo = platform::shell::SostituisciConTemporaneo(temp, fi.absoluteFilePath()); !motivo.isEmpty())
        nonScritto(motivo);
}

std::string ParteRelazioni(const std::string& parte)
{
    auto barra = parte.rfind('/');
    std::string cartella = barra == std::string::npos ? std::string() : parte.substr(0, barra + 1);
    std::string nome = barra == std::string::npos ? parte : parte.substr(barra + 1);
    return cartella + "_rels/" + nome + ".rels";
}

std::string RisolviTarget(const std::string& parte, const std::string& target)
{
    if (!target.empty() && target[0] == '/')
        return target.substr(1);
    auto barra = parte.rfind('/');
    std::string base = barra == std::string::npos ? std::string() : parte.substr(0, barra + 1);
    QString pulito = QDir::cleanPath(Q((base + target).c_str()));
    return S(pulito);
}

std::string ContentType(Pacchetto& p, const std::string& parte)
{
    auto* ct = p.Dom("[Content_Types].xml");
    if (!ct)
        return {};
    Nodo tipi = ct->child("Types");
    std::string assoluto = "/" + parte;
    for (Nodo o : tipi.children("Override"))
        if (QString::compare(Q(o.attribute("PartName").value()), Q(assoluto.c_str()), Qt::CaseInsensitive) == 0)
            return o.attribute("ContentType").value();
    auto punto = parte.rfind('.');
    std::string ext = punto == std::string::npos ? std::string() : parte.substr(punto + 1);
    for (Nodo d : tipi.children("Default"))
        if (QString::compare(Q(d.attribute("Extension").value()), Q(ext.c_str()), Qt::CaseInsensitive) == 0)
            return d.attribute("ContentType").value();
    return {};
}

void AssicuraContentType(Pacchetto& p, const std::string& parte, const std::string& tipo)
{
    auto* ct = p.Dom("[Content_Types].xml");
    if (!ct)
        return;
    Nodo tipi = ct->child("Types");
    std::string assoluto = "/" + parte;
    for (Nodo o : tipi.children("Override"))
        if (assoluto == o.attribute("PartName").value()) {
            o.attribute("ContentType").set_value(tipo.c_str());
            return;
        }
    Nodo o = tipi.append_child("Override");
    o.append_attribute("PartName") = assoluto.c_str();
    o.append_attribute("ContentType") = tipo.c_str();
}

} // namespace platform::wordproc::interno
