// The trees' memory: blocks of every size, freed and given again, keep what
// their users wrote, and a freed block serves a request of another size.
#include "platform/wordproc/interno.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <random>
#include <vector>

using namespace platform::wordproc::interno;

namespace {

// Blocks of the sizes the trees ask for, small and large (beyond the
// regions' largest they come from malloc), freed in random order: each
// keeps its bytes until it goes, aligned for any type.
TEST(MemoriaAlberi, BlocchiTengonoIlLoroContenuto)
{
    struct Dato {
        unsigned char* p;
        size_t n;
        unsigned char v;
    };
    auto intatto = [](const Dato& d) {
        for (size_t i = 0; i < d.n; i += 61)
            if (d.p[i] != d.v)
                return false;
        return d.p[d.n - 1] == d.v;
    };
    std::mt19937 caso(67);
    std::vector<Dato> vivi;
    for (int passo = 0; passo < 20000; ++passo) {
        if (vivi.size() < 300 && (vivi.empty() || caso() % 2)) {
            const size_t n = caso() % 3 == 0 ? 1 + caso() % (300u << 10) : 1 + caso() % 2000;
            auto* p = static_cast<unsigned char*>(AllocaBlocco(n));
            ASSERT_NE(p, nullptr);
            ASSERT_EQ(reinterpret_cast<uintptr_t>(p) % alignof(std::max_align_t), 0u);
            const auto v = static_cast<unsigned char>(passo);
            std::memset(p, v, n);
            vivi.push_back({p, n, v});
        } else {
            const size_t i = caso() % vivi.size();
            ASSERT_TRUE(intatto(vivi[i])) << "passo " << passo;
            LiberaBlocco(vivi[i].p);
            vivi[i] = vivi.back();
            vivi.pop_back();
        }
    }
    for (const Dato& d : vivi) {
        EXPECT_TRUE(intatto(d));
        LiberaBlocco(d.p);
    }
}

// A text that grows, each length given before the last one is freed (what
// a text set again and again asks): the freed blocks merge and serve the
// longer ones, so the regions do not grow by the sum of the lengths (half
// a gigabyte here).
TEST(MemoriaAlberi, BlocchiLiberatiServonoAltreDimensioni)
{
    const size_t prima = MemoriaRegioni();
    void* p = AllocaBlocco(1024);
    for (size_t n = 1024 + 64; n < (256u << 10) - 64; n += 64) {
        void* q = AllocaBlocco(n);
        LiberaBlocco(p);
        p = q;
    }
    LiberaBlocco(p);
    EXPECT_LE(MemoriaRegioni(), prima + (8u << 20));
}

} // namespace
