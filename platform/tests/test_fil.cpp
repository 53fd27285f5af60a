/*
 * Checks that vor::executer_sur_fil runs a function on another thread with the stack asked for,
 * and gives failures back as text. The first test measures the stack from inside that thread, the
 * second writes through most of it, and the third provokes failures. The value or error is
 * compared only after an ASSERT has settled which one the result holds.
 */
#include <gtest/gtest.h>
#include <pthread.h>

#include <stdexcept>
#include <string>

#include "platform/fil.hpp"

namespace {

// The defaults are failing values: if the measure is not taken, a size of 0 and "main thread" make
// the test fail.
struct Mesure {
    std::size_t pile = 0;
    bool fil_principal = true;
};

// The stack the calling thread really has, as the C library set it up.
Mesure mesurer(pthread_t principal) {
    pthread_attr_t attr;
    Mesure m;
    if (pthread_getattr_np(pthread_self(), &attr) == 0) {
        pthread_attr_getstacksize(&attr, &m.pile);
        pthread_attr_destroy(&attr);
    }
    m.fil_principal = pthread_equal(pthread_self(), principal) != 0;
    return m;
}

TEST(FilAPile, LaPileDemandeeEstCelleDuFil) {
    const pthread_t principal = pthread_self();
    struct Cas {
        std::size_t demandee;
    };
    for (const Cas c : {Cas{8u * 1024 * 1024}, Cas{1u * 1024 * 1024}, Cas{32u * 1024 * 1024}}) {
        SCOPED_TRACE(c.demandee);
        auto r = vor::executer_sur_fil<Mesure>(c.demandee, [&] { return mesurer(principal); });
        ASSERT_TRUE(r) << r.erreur();
        EXPECT_FALSE(r->fil_principal);
        // The library may round up to whole pages, never down.
        EXPECT_GE(r->pile, c.demandee);
        // The 64 KiB margin shows that the size asked for was really applied: for 8 MiB, 8388608
        // bytes, the stack must stay below 8454144.
        EXPECT_LT(r->pile, c.demandee + 64 * 1024);
    }
}

TEST(FilAPile, LaPileEstUtilisableJusquePresDeSaTaille) {
    // Seven MiB of the stack's eight written and read back.
    auto r = vor::executer_sur_fil<long>(8u * 1024 * 1024, [] {
        constexpr std::size_t n = 7u * 1024 * 1024;
        // volatile keeps the compiler from dropping the writes and reads that touch the stack.
        volatile char* zone = static_cast<volatile char*>(__builtin_alloca(n));
        // One byte per 4096 is enough to touch each page: 1792 writes, whose values wrap at 256.
        for (std::size_t i = 0; i < n; i += 4096) zone[i] = static_cast<char>(i / 4096);
        long somme = 0;
        for (std::size_t i = 0; i < n; i += 4096) somme += static_cast<unsigned char>(zone[i]);
        return somme;
    });
    ASSERT_TRUE(r) << r.erreur();
    long attendu = 0;
    for (std::size_t i = 0; i < 7u * 1024 * 1024; i += 4096) attendu += static_cast<unsigned char>(i / 4096);
    EXPECT_EQ(*r, attendu);
}

TEST(FilAPile, EchecsRendusEnTexte) {
    auto leve = vor::executer_sur_fil<int>(1024 * 1024, []() -> int { throw std::runtime_error("table illisible"); });
    ASSERT_FALSE(leve);
    EXPECT_EQ(leve.erreur(), "table illisible");

    // An int is no std::exception and has no text of its own, hence the fixed message.
    auto autre = vor::executer_sur_fil<int>(1024 * 1024, []() -> int { throw 3; });
    ASSERT_FALSE(autre);
    EXPECT_EQ(autre.erreur(), "erreur inconnue");

    // Below the smallest stack a thread may have: refused before any thread starts.
    bool lance = false;
    auto minuscule = vor::executer_sur_fil<int>(16, [&] {
        lance = true;
        return 0;
    });
    ASSERT_FALSE(minuscule);
    EXPECT_NE(minuscule.erreur().find("pile de 16 octets refusée"), std::string::npos) << minuscule.erreur();
    EXPECT_FALSE(lance);
}

}  // namespace
