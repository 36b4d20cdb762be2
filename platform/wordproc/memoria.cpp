// The memory of the document trees. A long document's tree takes a hundred
// megabytes or more in small pages of the XML library. From the C library
// those pages were memory never touched before, which the system gives one
// 4 KiB page at a time with a fault, and took back when the document closed,
// so every build of a long document paid all the faults again (on a busy
// machine a tenth of its time, against almost nothing for a short one, whose
// pages the C library still held). Here the tree pages come from regions of
// the layer's own, and when the last tree goes the regions stay, offered back
// to the system (it takes them only when it needs memory; until then the
// next build finds them ready, with no fault). A save serialises a part into
// blocks of the same regions, for the same reason.
//
// Within the regions a freed block merges with the free blocks beside it and
// serves any request it can hold, so that a build that frees and asks again
// (strings that grow, sheets opened and closed) holds no more than the C
// library would. The free blocks are kept by size class, eight classes to a
// power of two: a request takes a block of its own class that holds it, or
// else one of a larger class, split.
#include "platform/wordproc/interno.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <sys/mman.h>
#include <vector>

namespace platform::wordproc::interno {

namespace {

constexpr size_t Regione = 8u << 20;     // taken from the system at a time
constexpr size_t MaxRegioni = 64;        // kept when the last tree goes
constexpr size_t MaxBlocco = 256u << 10; // larger blocks come from malloc
constexpr size_t Grana = 16;
constexpr size_t Testa = 16;     // before each block (Blocco)
constexpr size_t MinBlocco = 64; // a smaller rest stays with the block it is cut from
constexpr size_t InUso = 1;      // in Blocco::dim
// Under AddressSanitizer every block comes from malloc, so that it still
// sees each block's bounds.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool SoloMalloc = true;
#else
constexpr bool SoloMalloc = false;
#endif

// The head of a block. dim: its bytes with the head, multiple of Grana, InUso
// added while in use; 0 for a block of malloc. prima: the bytes of the block
// just before it in its region, 0 for the first. A region ends with a head of
// size 0 in use, so that no block merges past it.
struct Blocco {
    size_t dim;
    size_t prima;
};
static_assert(sizeof(Blocco) == Testa);

// A free block: its head, then the links of its class.
struct Libero : Blocco {
    Libero* succ;
    Libero* prec;
};

constexpr int Sotto = 3;                             // 2^Sotto classes to a power of two
constexpr int PrimaPotenza = 6;                      // log2(MinBlocco)
constexpr int Classi = (23 - PrimaPotenza) << Sotto; // up to Regione

// The class of a size of at least MinBlocco and below Regione.
int Classe(size_t n)
{
    const int p = 63 - __builtin_clzll(n);
    return ((p - PrimaPotenza) << Sotto) | int((n >> (p - Sotto)) & ((1u << Sotto) - 1));
}

Blocco* Dopo(Blocco* b) { return reinterpret_cast<Blocco*>(reinterpret_cast<char*>(b) + (b->dim & ~InUso)); }

std::atomic<bool> daMalloc{SoloMalloc};

struct Memoria {
    std::mutex m;
    std::vector<char*> regioni;
    std::array<Libero*, Classi> liberi{};
    std::array<uint64_t, (Classi + 63) / 64> pieni{}; // the classes with a free block
    size_t vivi = 0;                                  // blocks in use

    void Inserisci(Blocco* b)
    {
        auto* l = static_cast<Libero*>(b);
        const int c = Classe(l->dim);
        l->prec = nullptr;
        l->succ = liberi[c];
        if (l->succ)
            l->succ->prec = l;
        liberi[c] = l;
        pieni[c / 64] |= uint64_t(1) << (c % 64);
    }

    void Togli(Blocco* b)
    {
        auto* l = static_cast<Libero*>(b);
        const int c = Classe(l->dim);
        if (l->prec)
            l->prec->succ = l->succ;
        else
            liberi[c] = l->succ;
        if (l->succ)
            l->succ->prec = l->prec;
        if (!liberi[c])
            pieni[c / 64] &= ~(uint64_t(1) << (c % 64));
    }

    // The first class from c with a free block, or -1.
    int PrimaPiena(int c) const
    {
        for (int w = c / 64; w < int(pieni.size()); ++w) {
            uint64_t bit = pieni[w];
            if (w == c / 64)
                bit &= ~uint64_t(0) << (c % 64);
            if (bit)
                return w * 64 + __builtin_ctzll(bit);
        }
        return -1;
    }

    // A region as one free block.
    void Prepara(char* r)
    {
        auto* b = reinterpret_cast<Blocco*>(r);
        b->dim = Regione - Testa;
        b->prima = 0;
        auto* fine = reinterpret_cast<Blocco*>(r + Regione - Testa);
        fine->dim = InUso;
        fine->prima = b->dim;
        Inserisci(b);
    }

    // A free block that holds n bytes: of n's own class (a few tried), or
    // the first of a larger class.
    Blocco* Cerca(size_t n)
    {
        const int c = Classe(n);
        int provati = 0;
        for (Libero* l = liberi[c]; l && provati < 8; l = l->succ, ++provati)
            if (l->dim >= n)
                return l;
        const int piu = c + 1 < Classi ? PrimaPiena(c + 1) : -1;
        return piu < 0 ? nullptr : liberi[piu];
    }

    char* DaRegione(size_t n)
    {
        Blocco* b = Cerca(n);
        if (!b) {
            void* p = mmap(nullptr, Regione, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (p == MAP_FAILED)
                return nullptr;
            regioni.push_back(static_cast<char*>(p));
            Prepara(regioni.back());
            b = Cerca(n);
        }
        Togli(b);
        if (b->dim - n >= MinBlocco) {
            auto* resto = reinterpret_cast<Blocco*>(reinterpret_cast<char*>(b) + n);
            resto->dim = b->dim - n;
            resto->prima = n;
            Dopo(resto)->prima = resto->dim;
            b->dim = n;
            Inserisci(resto);
        }
        b->dim |= InUso;
        ++vivi;
        return reinterpret_cast<char*>(b);
    }

    void Restituisci(Blocco* b)
    {
        b->dim &= ~InUso;
        if (Blocco* d = Dopo(b); !(d->dim & InUso)) {
            Togli(d);
            b->dim += d->dim;
        }
        if (b->prima) {
            auto* p = reinterpret_cast<Blocco*>(reinterpret_cast<char*>(b) - b->prima);
            if (!(p->dim & InUso)) {
                Togli(p);
                p->dim += b->dim;
                b = p;
            }
        }
        Dopo(b)->prima = b->dim;
        Inserisci(b);
        if (--vivi == 0)
            Rilascia();
    }

    // The last tree has gone: each region is one free block. They are
    // offered back to the system and made whole again; those beyond
    // MaxRegioni go.
    void Rilascia()
    {
        liberi.fill(nullptr);
        pieni.fill(0);
        for (size_t i = MaxRegioni; i < regioni.size(); ++i)
            munmap(regioni[i], Regione);
        if (regioni.size() > MaxRegioni)
            regioni.resize(MaxRegioni);
        for (char* r : regioni) {
#ifdef MADV_FREE
            madvise(r, Regione, MADV_FREE);
#endif
            Prepara(r); // written after the advice: the system keeps those two pages
        }
    }
};

Memoria& Stato()
{
    static Memoria* m = new Memoria; // never destroyed: trees may outlive static objects
    return *m;
}

void* Alloca(size_t dimensione)
{
    if (dimensione > SIZE_MAX - MaxBlocco)
        return nullptr;
    size_t n = (dimensione + Testa + Grana - 1) & ~(Grana - 1);
    if (n < MinBlocco)
        n = MinBlocco;
    if (daMalloc.load(std::memory_order_relaxed) || n > MaxBlocco) {
        char* b = static_cast<char*>(std::malloc(dimensione + Testa));
        if (!b)
            return nullptr;
        reinterpret_cast<Blocco*>(b)->dim = 0;
        return b + Testa;
    }
    Memoria& m = Stato();
    std::lock_guard<std::mutex> l(m.m);
    char* b = m.DaRegione(n);
    return b ? b + Testa : nullptr;
}

void Libera(void* p)
{
    if (!p)
        return;
    auto* b = reinterpret_cast<Blocco*>(static_cast<char*>(p) - Testa);
    if (b->dim == 0) {
        std::free(b);
        return;
    }
    Memoria& m = Stato();
    std::lock_guard<std::mutex> l(m.m);
    m.Restituisci(b);
}

// Before any tree exists (at start-up): a tree's pages must be freed by the
// functions that gave them.
[[maybe_unused]] const bool Impostata = [] {
    pugi::set_memory_management_functions(Alloca, Libera);
    return true;
}();

} // namespace

void* AllocaBlocco(size_t dimensione)
{
    return Alloca(dimensione);
}

void LiberaBlocco(void* p)
{
    Libera(p);
}

void BlocchiDaMalloc()
{
    daMalloc = true;
}

size_t MemoriaRegioni()
{
    Memoria& m = Stato();
    std::lock_guard<std::mutex> l(m.m);
    return m.regioni.size() * Regione;
}

} // namespace platform::wordproc::interno
