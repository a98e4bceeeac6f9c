#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace tolmar::tools {

// Folders of a source tree by layer, the top layer first; folders of one row are
// peers. A file may include from a folder of a lower row, or from its own folder.
using LayerTable = std::vector<std::vector<std::string>>;

// The tree's own layers.
const LayerTable& treeLayers();

// Problems of the `#include "..."` lines of the .h/.cpp files under the table's folders
// below root: an include of a file in a folder of the same or a higher row, and every
// circle of files that include each other. An include names a file beside the including
// one or below root; names of neither kind (generated files) are passed over. Empty
// when the tree keeps its layers.
std::vector<std::string> includeLayerProblems(const std::filesystem::path& root, const LayerTable& layers);

} // namespace tolmar::tools
