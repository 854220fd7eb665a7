#pragma once

namespace Ostrel::App {

// The template's shop scene ("ShopScene", build index 6): gold and ticket cards and the free box.
// No game path loads it; the command line's --scene does.
class TemplateShopScene {
public:
    static constexpr int kBuildIndex = 6;
    static constexpr const char* kName = "ShopScene";

    static void Build();
};

}  // namespace Ostrel::App
