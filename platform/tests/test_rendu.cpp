#include <gtest/gtest.h>

#include "platform/rendu.hpp"

namespace {

struct Cas {
    const char* moteur;
    bool logiciel;
};

class RenduGl : public ::testing::TestWithParam<Cas> {};

TEST_P(RenduGl, SoftwareRenderersAreTold) {
    EXPECT_EQ(vor::rendu_gl_logiciel(GetParam().moteur), GetParam().logiciel) << GetParam().moteur;
}

INSTANTIATE_TEST_SUITE_P(
    Moteurs, RenduGl,
    ::testing::Values(
        // software
        Cas{"llvmpipe (LLVM 15.0.6, 256 bits)", true}, Cas{"LLVMPIPE (LLVM 11.0.1, 128 bits)", true},
        Cas{"softpipe", true}, Cas{"Software Rasterizer", true},
        Cas{"zink Vulkan 1.3(llvmpipe (LLVM 15.0.6, 256 bits) (MESA_LLVMPIPE))", true},
        Cas{"D3D12 (Microsoft Basic Render Driver)", true},
        // GPUs, including one whose string names its LLVM shader compiler, and virtual GPUs
        Cas{"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)", false},
        Cas{"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false}, Cas{"NVIDIA GeForce GTX 1650/PCIe/SSE2", false},
        Cas{"virgl (Mesa Intel(R) Xe Graphics (TGL GT2))", false}, Cas{"SVGA3D; build: RELEASE;  LLVM;", false},
        // unknown: the web view keeps its own choice
        Cas{"", false}));

}  // namespace
