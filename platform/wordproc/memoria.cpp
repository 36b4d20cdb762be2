// The memory of the document trees. A long document's tree takes a hundred
// megabytes or more in small pages of the XML library. From the C library
// those pages were memory never touched before, which the system gives one
// 4 KiB page at a time with a fault, and took back when the document closed,
// so every build of a long document paid all the faults again (on a busy
// machine a tenth of its time, against almost nothing for a short one, whose
// pages the C library still held). Here the tree pages come from regions of
// the layer's own; a freed page is reused by the next of its size, and when
// the last tree goes the regions stay, offered back to the system (it takes
// them only when it needs memory; until then the next build finds them
// ready, with no fault). A save serialises a part into blocks of the same
// regions, for the same reason.
#include "platform/wordproc/interno.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <sys/mman.h>
#include <unordered_map>
#include <vector>

namespace platform::wordproc::interno {

namespace {

constexpr size_t Regione = 8u << 20;      // taken from the system at a time
constexpr size_t MaxRegioni = 64;         // kept when the last tree goes
constexpr size_t MaxBlocco = 256u << 10;  // larger blocks come from malloc
constexpr size_t Grana = 64;
// Before each block: its size rounded to Grana, 0 for a block of malloc.
constexpr size_t Testa = 16;
// Under AddressSanitizer every block comes from malloc, so that it still
// sees each block's bounds.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool SoloMalloc = true;
#else
constexpr bool SoloMalloc = false;
#endif

struct Memoria {
    std::mutex m;
    std::vector<void*> regioni;
    size_t prossima = 0;    // regions carved so far, the last one being carved
    char* libero = nullptr; // the rest of the last one
    size_t resto = 0;
    std::unordered_map<size_t, std::vector<char*>> riusabili; // freed blocks by size
    size_t vivi = 0;                                           // blocks in use

    char* DaRegione(size_t n)
    {
        if (auto it = riusabili.find(n); it != riusabili.end() && !it->second.empty()) {
            char* b = it->second.back();
            it->second.pop_back();
            return b;
        }
        if (resto < n) {
            if (prossima == regioni.size()) {
                void* p = mmap(nullptr, Regione, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
                if (p == MAP_FAILED)
                    return nullptr;
                regioni.push_back(p);
            }
            libero = static_cast<char*>(regioni[prossima++]);
            resto = Regione;
        }
        char* b = libero;
        libero += n;
        resto -= n;
        return b;
    }

    // The last tree has gone: every block is free. The regions carved so far
    // are offered back to the system and carved again from the first; those
    // beyond MaxRegioni go.
    void Rilascia()
    {
        riusabili.clear();
        for (size_t i = 0; i < prossima && i < MaxRegioni; ++i) {
            const size_t fine = i + 1 == prossima ? Regione - resto : Regione;
#ifdef MADV_FREE
            madvise(regioni[i], fine, MADV_FREE);
#else
            (void)fine;
#endif
        }
        for (size_t i = MaxRegioni; i < regioni.size(); ++i)
            munmap(regioni[i], Regione);
        if (regioni.size() > MaxRegioni)
            regioni.resize(MaxRegioni);
        prossima = 0;
        libero = nullptr;
        resto = 0;
    }
};

Memoria& Stato()
{
    static Memoria* m = new Memoria; // never destroyed: trees may outlive static objects
    return *m;
}

void* Alloca(size_t dimensione)
{
    const size_t n = (dimensione + Testa + Grana - 1) & ~(Grana - 1);
    if (SoloMalloc || n > MaxBlocco) {
        char* b = static_cast<char*>(std::malloc(dimensione + Testa));
        if (!b)
            return nullptr;
        *reinterpret_cast<size_t*>(b) = 0;
        return b + Testa;
    }
    Memoria& m = Stato();
    std::lock_guard<std::mutex> l(m.m);
    char* b = m.DaRegione(n);
    if (!b)
        return nullptr;
    *reinterpret_cast<size_t*>(b) = n;
    ++m.vivi;
    return b + Testa;
}

void Libera(void* p)
{
    if (!p)
        return;
    char* b = static_cast<char*>(p) - Testa;
    const size_t n = *reinterpret_cast<size_t*>(b);
    if (n == 0) {
        std::free(b);
        return;
    }
    Memoria& m = Stato();
    std::lock_guard<std::mutex> l(m.m);
    m.riusabili[n].push_back(b);
    if (--m.vivi == 0)
        m.Rilascia();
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

} // namespace platform::wordproc::interno
