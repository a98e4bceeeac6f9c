// include_layers ROOT: checks the include lines of the source tree at ROOT against its
// layers (include_layers.cpp); prints each problem and exits 1 if there is any.
#include "include_layers.h"

#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: include_layers ROOT\n";
        return 2;
    }
    const auto problems = tolmar::tools::includeLayerProblems(argv[1], tolmar::tools::treeLayers());
    for (const auto& p : problems)
        std::cout << p << '\n';
    return problems.empty() ? 0 : 1;
}
